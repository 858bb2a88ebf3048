/*
 * Runs the adjustment window of one run. The constructor wires each control to its handler and
 * locks the boxes; Form_Load sets captions, checks the settings store and calculates the first
 * case. CalculaunTramoEspecifico reloads the run, calculates the case at HRaCalcular and
 * PRSaCalcular, and keeps what is shown in m_mostrado so a later failure can return to it.
 * CargaDatosIni fills row 0 with the calculated steel, rows 1-7 with trial rows and row
 * FilaDirecta with a direct selection, then sets the mode and runs Comprueba on
 * ArmaduraElegidaActual.
 */
#include "core/adjustment/frAjustes.h"

#include "core/adjustment/EleccionGuardada.h"
#include "core/adjustment/PasosCaso.h"
#include "core/adjustment/TextosAjustes.h"
#include "core/engine/CalculaCasos.h"
#include "core/engine/PresionesCaso.h"
#include "core/engine/UnidadesCalculo.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/LimitesFisicos.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/validation/FuncionesGenerales.h"
#include "core/validation/GeometriaEstandar.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace dravek {

namespace {

using ajustes::MascaraArmadura;
using ajustes::MascaraRecubrimiento;
using ajustes::TextoValorMedioTanteo;

// The window's captions and tooltips. The four steel columns (906-909) and the three sections
// (915-917) are consecutive texts, read from the first.
constexpr std::int32_t TextoTituloVentana = 900;
constexpr std::int32_t TextoArmadurasPosibles = 901;
constexpr std::int32_t TextoComprobacionArmaduras = 902;
constexpr std::int32_t TextoPresiones = 903;
constexpr std::int32_t TextoAlturas = 904;
constexpr std::int32_t TextoRecubrimientosAlternativos = 905;
constexpr std::int32_t TextoArmaduraCamisaCm2 = 906;
constexpr std::int32_t TextoResultadoCalculo = 910;
constexpr std::int32_t TextoSeleccionDirecta = 912;
constexpr std::int32_t TextoArmaduraNecesaria = 913;
constexpr std::int32_t TextoArmaduraDispuesta = 914;
constexpr std::int32_t TextoSeccionClave = 915;
constexpr std::int32_t TextoAlturaM = 918;
constexpr std::int32_t TextoPresionDP = 919;
constexpr std::int32_t TextoRecubrimientoInteriorCm = 920;
constexpr std::int32_t TextoRecubrimientoExteriorCm = 921;
constexpr std::int32_t AyudaAnulaSeleccionDirecta = 945;
constexpr std::int32_t AyudaSeleccionDirecta = 946;
constexpr std::int32_t AyudaVuelveATramos = 947;
constexpr std::int32_t AyudaBajaValorMedio = 948;
constexpr std::int32_t AyudaSubeValorMedio = 949;
constexpr std::int32_t AyudaCambiaRecubrimientos = 950;
constexpr std::int32_t AyudaRecubrimientosOrigen = 951;
constexpr std::int32_t AyudaAlturaAnterior = 952;
constexpr std::int32_t AyudaAlturaSiguiente = 953;
constexpr std::int32_t AyudaPresionAnterior = 954;
constexpr std::int32_t AyudaPresionSiguiente = 955;
constexpr std::int32_t AyudaAceptaRecubrimientos = 956;
constexpr std::int32_t AyudaAnulaRecubrimientos = 957;
constexpr std::int32_t AyudaGuardar = 1083;
// The notice's file name is itself a text of the language, appended to RutaAplicacion in
// Form_Load.
constexpr std::int32_t FicheroAvisoAjustes = 411;
constexpr std::int32_t TextoTraccionPuraNoPersonalizar = 1080;

// Texts of this window beyond the captions.
constexpr std::int32_t TextoAjustesIlegibles = 1700;
constexpr std::int32_t TextoTramoFueraDeLista = 1701;
constexpr std::int32_t TextoDepuracionFallida = 1703;
constexpr std::int32_t TextoAvisoIlegible = 1705;
constexpr std::int32_t TextoCasoAnterior = 1706;
constexpr std::int32_t TextoSinAjustes = 1707;
constexpr std::int32_t TextoArmaduraInsuficiente = 1708;
// Used in Comprueba as the warning tooltip of a section that has no value to check.
constexpr std::int32_t TextoNoComprobable = 1560;

} // namespace

frAjustes::frAjustes(EstadoObra &estado, ServiciosAjustes servicios)
    : m_estado(estado), m_s(servicios)
{
    // Each handler captures this, so every event runs on this window's state.
    btAnteriorAltura.Click = [this] { btAnteriorAltura_Click(); };
    btSiguienteAltura.Click = [this] { btSiguienteAltura_Click(); };
    btAnteriorPresion.Click = [this] { btAnteriorPresion_Click(); };
    btSiguientePresion.Click = [this] { btSiguientePresion_Click(); };
    btSubirValorMedio.Click = [this] { btSubirValorMedio_Click(); };
    btBajarValorMedio.Click = [this] { btBajarValorMedio_Click(); };
    btGuardar.Click = [this] { btGuardar_Click(); };
    btAceptarAjuste.Click = [this] { btAceptarAjuste_Click(); };
    btSalir.Click = [this] { btSalir_Click(); };
    btCambiarRecubrimientos.Click = [this] { btCambiarRecubrimientos_Click(); };
    btAceptarRecubrimientos.Click = [this] { btAceptarRecubrimientos_Click(); };
    btAnularRecubrimientos.Click = [this] { btAnularRecubrimientos_Click(); };
    btRecubrimientosOrigen.Click = [this] { btRecubrimientosOrigen_Click(); };
    btSeleccionDirecta.Click = [this] { btSeleccionDirecta_Click(); };
    btAnulaSeleccionDirecta.Click = [this] { btAnulaSeleccionDirecta_Click(); };
    // Cancelling a change of covers or a direct selection drops what its boxes hold: a box left
    // empty or beyond its bound must not keep the engineer from cancelling.
    btAnularRecubrimientos.CausesValidation = false;
    btAnulaSeleccionDirecta.CausesValidation = false;
    // The option array passes the clicked row, 0 to FilaDirecta.
    obSeleccion.Click = [this](int Index) { obSeleccion_Click(Index); };
    txRecInterior.GotFocus = [this] { txRecInterior_GotFocus(); };
    txRecExterior.GotFocus = [this] { txRecExterior_GotFocus(); };
    txRecInterior.Validate = [this](bool &Cancel) { txRecInterior_Validate(Cancel); };
    txRecExterior.Validate = [this](bool &Cancel) { txRecExterior_Validate(Cancel); };
    // Rows 0 to FilaDirecta inclusive: 0 is the calculated result, 1-7 the trial rows, FilaDirecta
    // the direct selection.
    for (int i = 0; i <= FilaDirecta; ++i) {
        txArmCamisa[i].GotFocus = [this, i] { txArmCamisa_GotFocus(i); };
        txArmRefuerzo[i].GotFocus = [this, i] { txArmRefuerzo_GotFocus(i); };
        txArmExterior[i].GotFocus = [this, i] { txArmExterior_GotFocus(i); };
        txArmCamisa[i].Validate = [this, i](bool &Cancel) { txArmCamisa_Validate(i, Cancel); };
        txArmRefuerzo[i].Validate = [this, i](bool &Cancel) { txArmRefuerzo_Validate(i, Cancel); };
        txArmExterior[i].Validate = [this, i](bool &Cancel) { txArmExterior_Validate(i, Cancel); };
        // Only row 8 is ever typed in, and only while a direct selection is open or accepted.
        for (CajaTexto *caja : {&txArmCamisa[i], &txArmRefuerzo[i], &txArmExterior[i]}) {
            caja->Enabled = false;
            caja->Locked = true;
        }
        txArmTotal[i].Enabled = false;
        txArmTotal[i].Locked = true;
    }
    // The table rows carry no reinforcing steel.
    for (int i = 1; i <= 7; ++i) {
        txArmRefuerzo[i].Visible = false;
    }
    // Height, pressure and both notices are shown only; the case is changed by the step buttons.
    for (CajaTexto *caja : {&txAltura, &txPresion, &edAvisoCaldera, &tbAviso}) {
        caja->Enabled = false;
        caja->Locked = true;
    }
    for (int i = 0; i < 3; ++i) {
        txArmDispuesta[i].Enabled = false;
        txArmNecesaria[i].Enabled = false;
        imAlerta[i].Visible = false;
    }
    // The hidden boxes hold the text of the height and pressure being calculated, rewritten on
    // every attempt.
    tbHRaCalcular.Visible = false;
    tbPRSaCalcular.Visible = false;
    txRecInterior.Enabled = false;
    txRecExterior.Enabled = false;
    tbAviso.Visible = false;
    edAvisoCaldera.Visible = false;
}

std::string frAjustes::T(std::int32_t n) const
{
    return Texto(m_estado.ejecucion.DesplazamientoIdioma, n);
}

std::string frAjustes::Formatea(double valor, const char *mascara) const
{
    return FormateaMascara(valor, mascara, m_estado.ejecucion.SeparadorDecimalLocal);
}

// A text TextoANumero cannot read counts as 0.0, so an empty box reads as no steel.
double frAjustes::Lee(const CajaTexto &caja) const
{
    return TextoANumero(m_estado.ejecucion, caja.Text()).value_or(0.0);
}

void frAjustes::Aviso(std::int32_t texto, IconoMensaje icono)
{
    m_s.mensajes.Muestra(T(texto), BotonesMensaje::Aceptar, icono, T(TextoAvisoTitulo));
}

// A hidden button is also disabled, so PonModo needs one call per button.
void frAjustes::Muestra(Boton &boton, bool mostrado)
{
    boton.Visible = mostrado;
    boton.Enabled = mostrado;
}

// Both the trial rows and the check take their covers from here, so they always agree on which
// covers apply.
RecubrimientosComprobacion frAjustes::Recubrimientos() const
{
    if (UsaRecubrimientosAlternativos) {
        return {RecubrimientoInteriorAlternativo, RecubrimientoExteriorAlternativo};
    }
    return {m_estado.calculo.RecubrimientoInteriorTramo,
            m_estado.calculo.RecubrimientoExteriorTramo};
}

// The window opens only if the store reads and the first case calculates; m_descargada marks a
// refusal, m_abierta a success.
void frAjustes::Form_Load()
{
    const std::string &unidades = m_estado.ejecucion.SistemaUnidades;
    Caption = T(TextoTituloVentana);
    frArmDisponibles.Caption = T(TextoArmadurasPosibles);
    Frame1.Caption = T(TextoComprobacionArmaduras);
    Frame2.Caption = T(TextoPresiones);
    Frame3.Caption = T(TextoAlturas);
    frrecubrimientos.Caption = T(TextoRecubrimientosAlternativos);
    for (int i = 0; i < 4; ++i) {
        lbArmadura(i).Caption = T(TextoArmaduraCamisaCm2 + i);
    }
    obSeleccion[0].Caption = T(TextoResultadoCalculo);
    for (int i = 1; i <= 7; ++i) {
        obSeleccion[i].Caption = T(TextoValorMedioTanteo);
    }
    obSeleccion[FilaDirecta].Caption = T(TextoSeleccionDirecta);
    lbArmadura(6).Caption = T(TextoArmaduraNecesaria);
    lbArmadura(7).Caption = T(TextoArmaduraDispuesta);
    for (int i = 0; i < 3; ++i) {
        lbPosicion(i).Caption = T(TextoSeccionClave + i);
    }
    Label1.Caption = T(TextoAlturaM);
    // The pressure unit follows the unit system: MPa in SI, at otherwise.
    Label2.Caption = T(TextoPresionDP) + (unidades == "SI" ? " (MPa)" : " (at)");
    lbArmadura(4).Caption = T(TextoRecubrimientoInteriorCm);
    lbArmadura(5).Caption = T(TextoRecubrimientoExteriorCm);
    ponTexto(edAvisoCaldera, T(TextoTraccionPuraNoPersonalizar));

    btAnulaSeleccionDirecta.ToolTipText = T(AyudaAnulaSeleccionDirecta);
    btSeleccionDirecta.ToolTipText = T(AyudaSeleccionDirecta);
    btAceptarAjuste.ToolTipText = T(AyudaVuelveATramos);
    btSalir.ToolTipText = T(AyudaVuelveATramos);
    btGuardar.ToolTipText = T(AyudaGuardar);
    btBajarValorMedio.ToolTipText = T(AyudaBajaValorMedio);
    btSubirValorMedio.ToolTipText = T(AyudaSubeValorMedio);
    btCambiarRecubrimientos.ToolTipText = T(AyudaCambiaRecubrimientos);
    btRecubrimientosOrigen.ToolTipText = T(AyudaRecubrimientosOrigen);
    btAnteriorAltura.ToolTipText = T(AyudaAlturaAnterior);
    btSiguienteAltura.ToolTipText = T(AyudaAlturaSiguiente);
    btAnteriorPresion.ToolTipText = T(AyudaPresionAnterior);
    btSiguientePresion.ToolTipText = T(AyudaPresionSiguiente);
    btAceptarRecubrimientos.ToolTipText = T(AyudaAceptaRecubrimientos);
    btAnularRecubrimientos.ToolTipText = T(AyudaAnulaRecubrimientos);

    // Without its store the window has nothing to keep a choice in: it does not open.
    AjustesGuardados *ajustes = m_s.obra.Ajustes();
    if (ajustes == nullptr) {
        // A refusal has been told where it arose.
        if (!m_s.obra.AjustesRehusados()) {
            m_s.mensajes.Muestra(T(TextoSinAjustes), BotonesMensaje::Aceptar,
                                 IconoMensaje::Exclamacion, T(TextoAvisoTitulo));
        }
        m_descargada = true;
        return;
    }
    // A run number no run has reads the whole file and matches nothing.
    if (ajustes->BuscaAjusteGuardado(-1, -1, -1) == AjustesIlegibles) {
        m_s.mensajes.Muestra(T(TextoAjustesIlegibles) + " " + ajustes->NombreFicheroAjustes(),
                             BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                             T(TextoAvisoTitulo));
        m_descargada = true;
        return;
    }

    // The notice is optional: a missing one shows nothing, a damaged one is told.
    tbAviso.Visible = false;
    const std::string aviso = m_estado.ejecucion.RutaAplicacion + T(FicheroAvisoAjustes);
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a path that cannot be checked
    // is treated as no notice.
    if (std::filesystem::exists(aviso, error)) {
        if (const std::optional<DocumentoRico> documento = LeeFicheroTextoRico(aviso)) {
            m_aviso = *documento;
            ponTexto(tbAviso, m_aviso.TextoPlano());
        } else {
            m_s.mensajes.Muestra(T(TextoAvisoIlegible) + " " + aviso, BotonesMensaje::Aceptar,
                                 IconoMensaje::Exclamacion, T(TextoAvisoTitulo));
        }
    }

    // The height range and the DP-MDP law must be ready before the first case takes AlturaInicial
    // and DPInicialLey.
    RangoAlturas(m_estado);
    PreparaLeyMDP(m_estado);
    HRaCalcular = m_estado.calculo.AlturaInicial;
    PRSaCalcular = m_estado.calculo.DPInicialLey;
    // PRSaCalcular is held in the units that IncrementoPresionVentana's step uses, which also
    // multiplies by FactorTensiones in SI.
    if (unidades == "SI") {
        PRSaCalcular *= FactorTensiones;
    }
    if (!CalculaunTramoEspecifico()) {
        m_descargada = true;
        return;
    }
    m_abierta = true;
}

// Returns false on any failure, after Form_Load has already shown the reason or the steps below
// have.
bool frAjustes::CalculaunTramoEspecifico()
{
    // On the first case nothing is shown yet, so a failure has nothing to return to; later
    // failures restore the previous case's state, height and pressure and say so.
    const bool habiaCaso = m_abierta;
    const auto falla = [&] {
        if (habiaCaso) {
            m_estado.caso = m_mostrado.caso;
            m_estado.calculo = m_mostrado.calculo;
            m_estado.resultados = m_mostrado.resultados;
            HRaCalcular = m_mostrado.H;
            PRSaCalcular = m_mostrado.P;
            ponTexto(tbHRaCalcular,
                     NumeroSimple(HRaCalcular, m_estado.ejecucion.SeparadorDecimalLocal));
            ponTexto(tbPRSaCalcular,
                     NumeroSimple(PRSaCalcular, m_estado.ejecucion.SeparadorDecimalLocal));
            Aviso(TextoCasoAnterior, IconoMensaje::Exclamacion);
        }
        // m_ajustesCaso is held only while a case is calculated and its saved choice is looked up.
        m_ajustesCaso = nullptr;
        return false;
    };

    ponTexto(tbHRaCalcular, NumeroSimple(HRaCalcular, m_estado.ejecucion.SeparadorDecimalLocal));
    ponTexto(tbPRSaCalcular, NumeroSimple(PRSaCalcular, m_estado.ejecucion.SeparadorDecimalLocal));
    // The case is calculated for the screen: the listing is not printing and its page count starts
    // from 0.
    m_estado.listado.Imprimiendo = false;
    m_estado.listado.NumeroPagina = 0;

    // The run is reloaded by its place in the list, which its number need not be.
    const std::int16_t tramo = m_estado.tramo.TramoActual;
    const int posicion = m_s.obra.PosicionTramo(tramo);
    // A position below 1 means the run's number is not in the list.
    if (posicion < 1) {
        m_s.mensajes.Muestra(T(TextoTramoFueraDeLista) + " " + std::to_string(tramo),
                             BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                             T(TextoAvisoTitulo));
        return falla();
    }
    if (!m_s.obra.CargaTramo(posicion)) {
        return falla();
    }
    // The run keeps the number it was asked by, whatever the reload by position leaves in
    // TramoActual.
    m_estado.tramo.TramoActual = tramo;
    // Reloading for the calculation is not an edit, so the data stays unmodified.
    m_estado.ejecucion.DatosModificados = false;
    if (!m_s.obra.ValidaDatosTramo()) {
        return falla();
    }
    m_estado.obra.TIGEN = m_s.obra.TituloObra();
    m_estado.tramo.ITIT = m_s.obra.DescripcionTramo();
    m_ajustesCaso = m_s.obra.Ajustes();
    if (m_ajustesCaso == nullptr) {
        m_s.mensajes.Muestra(T(TextoSinAjustes), BotonesMensaje::Aceptar,
                             IconoMensaje::Exclamacion, T(TextoAvisoTitulo));
        return falla();
    }

    // The guard lasts to the end of this method, so CargaDatosIni below also runs in calculation
    // units.
    GuardaUnidadesCalculo enUnidadesCalculo(m_estado);
    ErrorCalculo error;
    // A thrown exception becomes an ordinary ErrorCalculo, so both kinds of failure take the same
    // path and the same rollback.
    try {
        ContextoCalculo contexto{m_estado, m_s.salida, m_s.depuracion, m_s.diseno, m_ajustesCaso};
        std::int32_t caso = 1;
        error = CalculaCasos(contexto, caso, HRaCalcular, PRSaCalcular);
    } catch (const std::exception &e) {
        error = ErrorCalculo::Con(T(TextoErrorInesperado) + " " + e.what());
    }
    if (error) {
        m_s.mensajes.Muestra(error.mensaje, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                             "");
        return falla();
    }
    m_estado.caso.AlturaActual = HRaCalcular;

    // A new case drops alternative covers and shows the run's own covers again.
    UsaRecubrimientosAlternativos = false;
    MuestraRecubrimientosTramo();
    // The pure tension notice shows only when hypothesis 1 governs, as in CargaDatosIni's row 0.
    edAvisoCaldera.Visible = m_estado.resultados.HipotesisPesima == 1;
    // Row 4 is the middle of rows 1-7, so the trial rows start centred on their mean value.
    FilaValorMedio = 4;
    FilaSeleccionada = 0;
    // Asks CargaDatosIni to look up the saved choice for this case once.
    RecuperaAjusteGuardado = true;
    m_modo = Modo::Normal;
    CargaDatosIni();
    m_ajustesCaso = nullptr;
    // Only a successful case becomes the one a later failure returns to.
    m_mostrado = {HRaCalcular, PRSaCalcular, m_estado.caso, m_estado.calculo, m_estado.resultados};
    return true;
}

void frAjustes::MuestraRecubrimientosTramo()
{
    ponTexto(txRecInterior,
             Formatea(m_estado.calculo.RecubrimientoInteriorTramo, MascaraRecubrimiento));
    ponTexto(txRecExterior,
             Formatea(m_estado.calculo.RecubrimientoExteriorTramo, MascaraRecubrimiento));
}

// Expects calculation units; callers outside one use CargaDatosIniEnUniCalc.
void frAjustes::CargaDatosIni()
{
    // Read before the flag is cleared at the end, so later reloads such as a change of covers keep
    // the current choice.
    const bool primera = RecuperaAjusteGuardado;
    const double DP = m_estado.caso.DP;
    // DP is held multiplied by FactorTensiones in SI, so it is divided back for display.
    ponTexto(txPresion,
             Formatea(m_estado.ejecucion.SistemaUnidades == "SI" ? DP / FactorTensiones : DP,
                      MascaraArmadura));
    ponTexto(txAltura, Formatea(m_estado.caso.AlturaActual, MascaraArmadura));

    m_filas = CalculaFilasTanteo(m_estado, Recubrimientos(), FilaValorMedio);
    for (int i = 1; i <= 7; ++i) {
        const auto f = static_cast<std::size_t>(i);
        // Only rows that CalculaFilasTanteo marks as trials get the mean-value caption; the others
        // get a blank one.
        obSeleccion[i].Caption = m_filas.EsTanteo[f] ? T(TextoValorMedioTanteo) : std::string(" ");
        ponTexto(txArmCamisa[i], Formatea(m_filas.V[f], MascaraArmadura));
        ponTexto(txArmExterior[i], Formatea(m_filas.E[f], MascaraArmadura));
        ponTexto(txArmTotal[i], Formatea(m_filas.V[f] + m_filas.E[f], MascaraArmadura));
    }

    const ResultadosCaso &r = m_estado.resultados;
    if (r.HipotesisPesima == 1) {
        // Under pure tension row 0 takes hypothesis 1's entries 1, 2 and 3 as jacket, exterior and
        // total.
        const auto &h1 = r.ResultadosHipotesis[1];
        ponTexto(txArmCamisa[0], Formatea(h1[1], MascaraArmadura));
        // Pure tension has no bars: a zero written as every other figure of the row.
        ponTexto(txArmRefuerzo[0], Formatea(0.0, MascaraArmadura));
        ponTexto(txArmExterior[0], Formatea(h1[2], MascaraArmadura));
        ponTexto(txArmTotal[0], Formatea(h1[3], MascaraArmadura));
    } else {
        ponTexto(txArmCamisa[0], Formatea(r.ArmaduraCalculadaCamisa, MascaraArmadura));
        ponTexto(txArmRefuerzo[0], Formatea(r.ArmaduraCalculadaRefuerzo, MascaraArmadura));
        ponTexto(txArmExterior[0], Formatea(r.ArmaduraCalculadaExterior, MascaraArmadura));
        ponTexto(txArmTotal[0], Formatea(r.ArmaduraCalculadaCamisa + r.ArmaduraCalculadaRefuerzo +
                                             r.ArmaduraCalculadaExterior,
                                         MascaraArmadura));
    }

    if (primera) {
        FilaSeleccionada = 0;
        SeleccionDirectaActiva = false;
        ArmaduraDirecta = {};
        if (m_ajustesCaso != nullptr) {
            // A result of k > 0 is the saved entry for this DP, run and height; anything else
            // leaves row 0 selected.
            const std::int16_t k = m_ajustesCaso->BuscaAjusteGuardado(
                DP, m_estado.tramo.TramoActual, m_estado.caso.AlturaActual);
            const std::optional<AjusteGuardado> guardado =
                k > 0 ? m_ajustesCaso->LeeAjusteGuardado(k) : std::nullopt;
            if (guardado) {
                const EleccionRestaurada e =
                    RecuperaEleccion(m_estado.ejecucion, *guardado, m_filas);
                FilaSeleccionada = e.FilaSeleccionada;
                SeleccionDirectaActiva = e.SeleccionDirectaActiva;
                // Only a direct selection brings its own areas; a table row's areas are read from
                // the row by UbicaEleccion.
                if (e.SeleccionDirectaActiva) {
                    ArmaduraElegidaActual = e.Directa;
                }
            }
        }
    }
    UbicaEleccion();
    RecuperaAjusteGuardado = false;
    // The mode is set after the choice is placed, since PonModo reads SeleccionDirectaActiva and
    // m_filas.
    PonModo(Modo::Normal);
    Comprueba();
}

void frAjustes::CargaDatosIniEnUniCalc()
{
    GuardaUnidadesCalculo enUnidadesCalculo(m_estado);
    CargaDatosIni();
}

// The choice is selected again where it is held: row 8 for a direct selection, else row
// FilaSeleccionada, whose areas are now the chosen ones.
void frAjustes::UbicaEleccion()
{
    if (SeleccionDirectaActiva) {
        ArmaduraDirecta = ArmaduraElegidaActual;
        MuestraDirecta(ArmaduraDirecta);
        // ArmaduraElegidaActual keeps the areas typed earlier, and row FilaDirecta shows them.
        SeleccionaPorCodigo(FilaDirecta);
        return;
    }
    // Without a direct selection, row FilaDirecta shows zeros.
    ArmaduraDirecta = {};
    MuestraDirecta(ArmaduraDirecta);
    SeleccionaPorCodigo(FilaSeleccionada);
    // The areas are read back from the boxes, so they carry the mask's two decimals: 3.456 shown
    // as 3.46 becomes 3.46.
    LeeFila(FilaSeleccionada);
}

void frAjustes::SeleccionaPorCodigo(int fila)
{
    // m_porCodigo is true only while ponValor runs, marking the selection as made by code and not
    // by the engineer.
    m_porCodigo = true;
    ponValor(obSeleccion, fila, true);
    m_porCodigo = false;
}

void frAjustes::LeeFila(int fila)
{
    ArmaduraElegidaActual.Camisa = Lee(txArmCamisa[fila]);
    // Only row 0 has reinforcing steel; the trial rows carry none.
    ArmaduraElegidaActual.Refuerzo = fila == 0 ? Lee(txArmRefuerzo[0]) : 0.0;
    ArmaduraElegidaActual.Exterior = Lee(txArmExterior[fila]);
}

void frAjustes::MuestraDirecta(const ArmaduraElegida &valores)
{
    ponTexto(txArmCamisa[FilaDirecta], Formatea(valores.Camisa, MascaraArmadura));
    ponTexto(txArmRefuerzo[FilaDirecta], Formatea(valores.Refuerzo, MascaraArmadura));
    ponTexto(txArmExterior[FilaDirecta], Formatea(valores.Exterior, MascaraArmadura));
    ponTexto(txArmTotal[FilaDirecta],
             Formatea(valores.Camisa + valores.Refuerzo + valores.Exterior, MascaraArmadura));
}

void frAjustes::PonModo(Modo modo)
{
    m_modo = modo;
    const bool normal = modo == Modo::Normal;
    // Row 0 is open in Normal mode; a trial row only when m_filas marks it admissible; FilaDirecta
    // is left out here.
    for (int i = 0; i < FilaDirecta; ++i) {
        obSeleccion[i].Enabled =
            normal && (i == 0 || m_filas.Admisible[static_cast<std::size_t>(i)]);
    }
    // The direct option stays open while a direct selection is being typed, and only a change of
    // covers shuts it.
    obSeleccion[FilaDirecta].Enabled = modo != Modo::Recubrimientos;
    // The direct boxes are editable while a selection is open, or in Normal mode once one has been
    // accepted.
    const bool directa = modo == Modo::DirectaAbierta || (normal && SeleccionDirectaActiva);
    for (CajaTexto *caja :
         {&txArmCamisa[FilaDirecta], &txArmRefuerzo[FilaDirecta], &txArmExterior[FilaDirecta]}) {
        caja->Enabled = directa;
        caja->Locked = !directa;
    }
    for (Boton *boton :
         {&btSalir, &btGuardar, &btAnteriorPresion, &btSiguientePresion, &btSubirValorMedio,
          &btBajarValorMedio, &btCambiarRecubrimientos, &btRecubrimientosOrigen}) {
        Muestra(*boton, normal);
    }
    // A single fill height, e.g. AlturaInicial 3 and AlturaFinal 3, hides both height buttons.
    const bool alturas = normal && m_estado.calculo.AlturaInicial < m_estado.calculo.AlturaFinal;
    Muestra(btAnteriorAltura, alturas);
    Muestra(btSiguienteAltura, alturas);
    Muestra(btSeleccionDirecta, directa);
    Muestra(btAnulaSeleccionDirecta, directa);
    const bool recubrimientos = modo == Modo::Recubrimientos;
    Muestra(btAceptarRecubrimientos, recubrimientos);
    Muestra(btAnularRecubrimientos, recubrimientos);
    tbAviso.Visible = recubrimientos;
    txRecInterior.Enabled = recubrimientos;
    txRecExterior.Enabled = recubrimientos;
    // The accept button is shown in every mode.
    Muestra(btAceptarAjuste, true);
}

void frAjustes::Comprueba()
{
    {
        // The guard's scope ends before the display loop, so only the calculation runs in
        // calculation units.
        GuardaUnidadesCalculo enUnidadesCalculo(m_estado);
        m_comprobacion = Calculo_Arm_Necesaria(m_estado, ArmaduraElegidaActual, Recubrimientos(),
                                               m_s.comprobacion);
    }
    // One row per section; the check returns the position, provided and needed steel, and whether
    // to warn.
    for (int i = 0; i < 3; ++i) {
        const FilaComprobacion &fila = m_comprobacion.filas[static_cast<std::size_t>(i)];
        lbPosicion(i).Caption = fila.Posicion;
        ponTexto(txArmDispuesta[i], fila.Dispuesta);
        ponTexto(txArmNecesaria[i], fila.Necesaria);
        imAlerta[i].Visible = fila.Alerta;
        // The warning says what it warns of: too little steel, or a section without a value.
        imAlerta[i].ToolTipText =
            fila.Comprobable ? T(TextoArmaduraInsuficiente) : T(TextoNoComprobable);
    }
    // Told once: every check would fail the same way.
    if (m_comprobacion.DepuracionFallida && !m_depuracionAvisada) {
        m_depuracionAvisada = true;
        m_s.mensajes.Muestra(
            T(TextoDepuracionFallida) + " " + std::string(NombreFicheroDepuracionAjuste),
            BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, T(TextoAvisoTitulo));
    }
}

} // namespace dravek
