// The adjustment window's control handlers: moving between heights, pressures and rows of the
// trial, the covers and the direct selection typed in, and the ways out of the window.

#include "core/adjustment/EleccionGuardada.h"
#include "core/adjustment/PasosCaso.h"
#include "core/adjustment/TextosAjustes.h"
#include "core/adjustment/frAjustes.h"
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

// The window's messages and the captions its handlers name.
constexpr std::int32_t TextoArmaduraExteriorCm2 = 908;
constexpr std::int32_t TextoNoHayMasAlturas = 922;
constexpr std::int32_t TextoNoHayMasPresiones = 923;
constexpr std::int32_t TextoValorMedioUltimaFila = 924;
constexpr std::int32_t TextoSeleccionUltimaFila = 925;
constexpr std::int32_t TextoArmaduraInteriorNula = 926;
constexpr std::int32_t TextoArmaduraExteriorNula = 927;
constexpr std::int32_t TextoValorMedioPrimeraFila = 928;
constexpr std::int32_t TextoSeleccionPrimeraFila = 929;
constexpr std::int32_t TextoCamisaInterior = 930;
constexpr std::int32_t TextoRefuerzoInterior = 931;
constexpr std::int32_t TextoRecubrimientoExteriorAjuste = 932;
constexpr std::int32_t TextoDiametroNoComercial = 933;
constexpr std::int32_t TextoEspesorPared = 934;
constexpr std::int32_t TextoRecubrimientoInteriorAjuste = 935;
constexpr std::int32_t TextoRecubrimientosGruesos = 1702;
constexpr std::int32_t TextoDirectaPendiente = 1704;
constexpr std::int32_t TextoFilaNoAdmisible = 1709;

bool Iguales(const ArmaduraElegida &a, const ArmaduraElegida &b)
{
    return a.Camisa == b.Camisa && a.Refuerzo == b.Refuerzo && a.Exterior == b.Exterior;
}

} // namespace

void frAjustes::btAnteriorAltura_Click()
{
    PasaAltura(false);
}

void frAjustes::btSiguienteAltura_Click()
{
    PasaAltura(true);
}

void frAjustes::PasaAltura(bool siguiente)
{
    const std::optional<double> H =
        PasoAltura(Lee(tbHRaCalcular), m_estado.tramo.IncrementoAltura,
                   m_estado.calculo.AlturaInicial, m_estado.calculo.AlturaFinal, siguiente);
    if (!H) {
        Aviso(TextoNoHayMasAlturas, IconoMensaje::Exclamacion);
        return;
    }
    m_estado.caso.AlturaActual = *H;
    UsaRecubrimientosAlternativos = false;
    RangoAlturas(m_estado);
    PreparaLeyMDP(m_estado);
    m_estado.caso.AlturaActual = *H;
    const double P = Lee(tbPRSaCalcular);
    HRaCalcular = *H;
    PRSaCalcular = P;
    CalculaunTramoEspecifico();
}

void frAjustes::btAnteriorPresion_Click()
{
    PasaPresion(false);
}

void frAjustes::btSiguientePresion_Click()
{
    PasaPresion(true);
}

void frAjustes::PasaPresion(bool siguiente)
{
    const double H = Lee(tbHRaCalcular);
    const double P = Lee(tbPRSaCalcular);
    PreparaLeyMDP(m_estado);
    // A law without slope gives a step of 0, which is refused like the end of the range.
    const double s = IncrementoPresionVentana(m_estado);
    double b = siguiente ? m_estado.calculo.DPFinalLey : m_estado.calculo.DPInicialLey;
    if (m_estado.ejecucion.SistemaUnidades == "SI") {
        b *= FactorTensiones;
    }
    const std::optional<double> nueva = PasoPresion(P, s, b, siguiente);
    if (!nueva) {
        Aviso(TextoNoHayMasPresiones, IconoMensaje::Exclamacion);
        return;
    }
    m_estado.calculo.IncrementoPresion = s;
    m_estado.caso.AlturaActual = H;
    m_estado.caso.DP = *nueva;
    m_estado.calculo.PresionCaso = *nueva;
    UsaRecubrimientosAlternativos = false;
    RangoAlturas(m_estado);
    PreparaLeyMDP(m_estado);
    m_estado.caso.AlturaActual = H;
    PRSaCalcular = *nueva;
    HRaCalcular = H;
    CalculaunTramoEspecifico();
}

void frAjustes::btBajarValorMedio_Click()
{
    MueveValorMedio(1);
}

void frAjustes::btSubirValorMedio_Click()
{
    MueveValorMedio(-1);
}

void frAjustes::MueveValorMedio(int paso)
{
    const int borde = paso > 0 ? 7 : 1;
    if (FilaValorMedio == borde) {
        Aviso(paso > 0 ? TextoValorMedioUltimaFila : TextoValorMedioPrimeraFila,
              IconoMensaje::Critico);
        return;
    }
    if (FilaSeleccionada == borde) {
        Aviso(paso > 0 ? TextoSeleccionUltimaFila : TextoSeleccionPrimeraFila,
              IconoMensaje::Critico);
        return;
    }
    obSeleccion[FilaValorMedio].Caption.clear();
    FilaValorMedio = static_cast<std::int16_t>(FilaValorMedio + paso);
    obSeleccion[FilaValorMedio].Caption = T(TextoValorMedioTanteo);
    if (FilaSeleccionada != 0) {
        FilaSeleccionada = static_cast<std::int16_t>(FilaSeleccionada + paso);
    }
    CargaDatosIniEnUniCalc();
}

bool frAjustes::GrabaUnTramoPresion()
{
    const bool eleccion = FilaSeleccionada > 0 || SeleccionDirectaActiva;
    // A row chosen under other covers may lie outside what the run's covers admit: it shows no
    // interior steel then, and the design would be told to use none.
    if (eleccion && !SeleccionDirectaActiva &&
        !m_filas.Admisible[static_cast<std::size_t>(FilaSeleccionada)]) {
        Aviso(TextoFilaNoAdmisible, IconoMensaje::Exclamacion);
        return false;
    }
    std::optional<AjusteGuardado> guardado;
    if (eleccion) {
        // A table row needs no exterior steel when no section asks for it; typed values passed
        // their own tests when they were accepted.
        const ArmaduraElegida &a = ArmaduraElegidaActual;
        guardado = AjusteGuardado{a.Camisa, a.Refuerzo, a.Exterior};
    }
    return m_s.obra.GrabaUnTramoPresion(m_estado.caso.DP, m_estado.tramo.TramoActual, HRaCalcular,
                                        guardado);
}

bool frAjustes::RehaceYGraba(bool graba)
{
    DatosTramo &t = m_estado.tramo;
    const DatosCalculo &c = m_estado.calculo;
    t.Delca = c.EspesorCamisaTramo;
    t.ESP = c.EspesorTramo;
    t.RECI = c.RecubrimientoInteriorTramo;
    t.RECE = c.RecubrimientoExteriorTramo;
    t.vICUNA = c.TipoCunaTramo;
    UsaRecubrimientosAlternativos = false;
    MuestraRecubrimientosTramo();
    GuardaUnidadesCalculo enUnidadesCalculo(m_estado);
    CargaDatosIni();
    return !graba || GrabaUnTramoPresion();
}

void frAjustes::btGuardar_Click()
{
    if (m_modo == Modo::DirectaAbierta ||
        (SeleccionDirectaActiva && !Iguales(ArmaduraDirecta, ArmaduraElegidaActual))) {
        Aviso(TextoDirectaPendiente, IconoMensaje::Exclamacion);
        return;
    }
    RehaceYGraba(true);
}

void frAjustes::btAceptarAjuste_Click()
{
    // Values typed and not accepted are neither stored nor dropped behind the engineer's back.
    if (m_modo == Modo::DirectaAbierta ||
        (SeleccionDirectaActiva && !Iguales(ArmaduraDirecta, ArmaduraElegidaActual))) {
        Aviso(TextoDirectaPendiente, IconoMensaje::Exclamacion);
        return;
    }
    if (!RehaceYGraba(true)) {
        return;
    }
    Cierra();
}

void frAjustes::btSalir_Click()
{
    RehaceYGraba(false);
    Cierra();
}

void frAjustes::Form_QueryUnload()
{
    if (!m_descargada) {
        btSalir_Click();
    }
}

void frAjustes::Cierra()
{
    m_descargada = true;
}

void frAjustes::btCambiarRecubrimientos_Click()
{
    // Editing starts from the covers in force, which the boxes show.
    const RecubrimientosComprobacion enUso = Recubrimientos();
    RecubrimientoInteriorAlternativo = enUso.Interior;
    RecubrimientoExteriorAlternativo = enUso.Exterior;
    PonModo(Modo::Recubrimientos);
}

void frAjustes::btAceptarRecubrimientos_Click()
{
    TerminaRecubrimientos(true);
}

void frAjustes::btAnularRecubrimientos_Click()
{
    TerminaRecubrimientos(false);
}

void frAjustes::TerminaRecubrimientos(bool acepta)
{
    if (acepta &&
        !RecubrimientosCaben(RecubrimientoInteriorAlternativo, RecubrimientoExteriorAlternativo,
                             m_estado.calculo.EspesorTramo)) {
        // Naming the thickness compared with, as the boxes name their bounds.
        m_s.mensajes.Muestra(
            T(TextoRecubrimientosGruesos) + " (" +
                Recorta(Formatea(m_estado.calculo.EspesorTramo, MascaraRecubrimiento)) + ")",
            BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, T(TextoAvisoTitulo));
        return;
    }
    UsaRecubrimientosAlternativos = acepta;
    // What the boxes show is what the check uses.
    const RecubrimientosComprobacion enUso = Recubrimientos();
    ponTexto(txRecInterior, Formatea(enUso.Interior, MascaraRecubrimiento));
    ponTexto(txRecExterior, Formatea(enUso.Exterior, MascaraRecubrimiento));
    PonModo(Modo::Normal);
    CargaDatosIniEnUniCalc();
}

void frAjustes::btRecubrimientosOrigen_Click()
{
    UsaRecubrimientosAlternativos = false;
    MuestraRecubrimientosTramo();
    CargaDatosIniEnUniCalc();
}

void frAjustes::txRecInterior_GotFocus()
{
    m_seleccion = &txRecInterior;
}

void frAjustes::txRecExterior_GotFocus()
{
    m_seleccion = &txRecExterior;
}

bool frAjustes::ValidaRecubrimiento(CajaTexto &caja, double &valor, std::int32_t titulo,
                                    bool exterior)
{
    const EstadoEjecucion &e = m_estado.ejecucion;
    const DatosTramo &t = m_estado.tramo;
    // Read as the box shows it once left: no digit hides behind the mask.
    const std::string texto =
        TextoSegunMascara(caja.Text(), MascaraRecubrimiento, e.SeparadorDecimalLocal);
    const double anterior = valor;
    double leido = valor;
    if (!ValidaNumero(e, m_s.mensajes, -std::numeric_limits<double>::infinity(), texto, leido,
                      T(titulo))) {
        return false;
    }
    // A cover below the least is refused naming it, as one past the wall names its most: 0
    // (the standard cover) for a commercial diameter, else the least cover any box takes.
    const double minimo = t.DiametroComercial == Falso ? 0.001 : 0.0;
    if (leido < minimo) {
        const double cota = t.DiametroComercial == Falso
                                ? std::max(minimo, Limite(Magnitud::Recubrimiento).minimo)
                                : minimo;
        m_s.mensajes.Muestra(MensajeCota(e, false, cota), BotonesMensaje::Aceptar,
                             IconoMensaje::Ninguno, T(titulo));
        valor = anterior;
        ponTexto(caja, Formatea(valor, MascaraRecubrimiento));
        return false;
    }
    valor = leido;
    if (valor < 0.001) {
        // A commercial diameter takes the standard cover of its typology.
        double ESP = t.ESP;
        double interior = RecubrimientoInteriorAlternativo;
        double exteriorTabla = RecubrimientoExteriorAlternativo;
        const ResultadoGeometria r = BuscaGeometriaRecomendada(
            m_estado.tablas, e, m_s.mensajes, ESP, interior, exteriorTabla, t.Tipologia, t.vDi,
            exterior ? ModoGeometria::RecubrimientoExterior
                     : ModoGeometria::RecubrimientoInterior);
        if (r != ResultadoGeometria::Encontrado) {
            m_s.mensajes.Muestra(T(TextoDiametroNoComercial), BotonesMensaje::Aceptar,
                                 IconoMensaje::Ninguno, T(TextoEspesorPared));
            return false;
        }
        valor = exterior ? exteriorTabla : interior;
    }
    // Refused as soon as the box is left, naming the bound: a cover past the wall was refused
    // only by the sum of both at the tick, without a figure.
    const double maximo = RecubrimientoMaximoPared(m_estado.calculo.EspesorTramo);
    bool valido = true;
    if (valor > maximo) {
        m_s.mensajes.Muestra(MensajeCota(e, true, maximo), BotonesMensaje::Aceptar,
                             IconoMensaje::Ninguno, T(titulo));
        valido = false;
    } else {
        valido = CompruebaLimiteFisico(e, m_s.mensajes, Magnitud::Recubrimiento, valor, T(titulo));
    }
    if (!valido) {
        // The box shows what it holds again, not the number it refused.
        valor = anterior;
        ponTexto(caja, Formatea(valor, MascaraRecubrimiento));
    }
    return valido;
}

void frAjustes::txRecExterior_Validate(bool &Cancel)
{
    if (!ValidaRecubrimiento(txRecExterior, RecubrimientoExteriorAlternativo,
                             TextoRecubrimientoExteriorAjuste, true)) {
        Cancel = true;
        m_seleccion = &txRecExterior;
        return;
    }
    if (m_estado.tramo.Tipologia == 2221) {
        RecubrimientoInteriorAlternativo = m_estado.tramo.ESP - RecubrimientoExteriorAlternativo;
        ponTexto(txRecInterior, Formatea(RecubrimientoInteriorAlternativo, "#####0.0"));
    }
    ponTexto(txRecExterior, Formatea(RecubrimientoExteriorAlternativo, "#####0.0"));
}

void frAjustes::txRecInterior_Validate(bool &Cancel)
{
    if (!ValidaRecubrimiento(txRecInterior, RecubrimientoInteriorAlternativo,
                             TextoRecubrimientoInteriorAjuste, false)) {
        Cancel = true;
        m_seleccion = &txRecInterior;
        return;
    }
    ponTexto(txRecInterior, Formatea(RecubrimientoInteriorAlternativo, "#####0.0"));
}

void frAjustes::obSeleccion_Click(int Index)
{
    if (m_porCodigo) {
        return;
    }
    if (Index == FilaDirecta) {
        PonModo(Modo::DirectaAbierta);
        return;
    }
    EligeFila(Index);
}

void frAjustes::EligeFila(int fila)
{
    LeeFila(fila);
    ArmaduraDirecta = {};
    SeleccionDirectaActiva = false;
    MuestraDirecta(ArmaduraDirecta);
    FilaSeleccionada = static_cast<std::int16_t>(fila);
    PonModo(Modo::Normal);
    Comprueba();
}

void frAjustes::btSeleccionDirecta_Click()
{
    if (ArmaduraDirecta.Camisa == 0 && ArmaduraDirecta.Refuerzo == 0) {
        Aviso(TextoArmaduraInteriorNula, IconoMensaje::Exclamacion);
        return;
    }
    if (ArmaduraDirecta.Exterior == 0) {
        Aviso(TextoArmaduraExteriorNula, IconoMensaje::Exclamacion);
        return;
    }
    ArmaduraElegidaActual = ArmaduraDirecta;
    SeleccionDirectaActiva = true;
    MuestraDirecta(ArmaduraDirecta);
    PonModo(Modo::Normal);
    Comprueba();
}

void frAjustes::btAnulaSeleccionDirecta_Click()
{
    // The row chosen before, held by its index, even when the rows now in force do not offer
    // it (its option is enabled for it): the ways out store it only if the run's covers do.
    const int fila = FilaSeleccionada;
    SeleccionaPorCodigo(fila);
    EligeFila(fila);
    obSeleccion[fila].Enabled = true;
}

void frAjustes::txArmCamisa_GotFocus(int Index)
{
    if (Index == FilaDirecta) {
        m_seleccion = &txArmCamisa[Index];
    }
}

void frAjustes::txArmRefuerzo_GotFocus(int Index)
{
    if (Index == FilaDirecta) {
        m_seleccion = &txArmRefuerzo[Index];
    }
}

void frAjustes::txArmExterior_GotFocus(int Index)
{
    if (Index == FilaDirecta) {
        m_seleccion = &txArmExterior[Index];
    }
}

void frAjustes::ValidaDirecta(int Index, CajaTexto &caja, double &valor, const std::string &titulo,
                              bool &Cancel)
{
    if (Index != FilaDirecta) {
        return;
    }
    const EstadoEjecucion &e = m_estado.ejecucion;
    const double anterior = valor;
    const auto rehusa = [&] {
        valor = 0;
        ponTexto(caja, Formatea(valor, MascaraArmadura));
        Cancel = true;
        m_seleccion = &caja;
    };
    // Read as the box shows it once left: no digit hides behind the mask.
    const std::string texto =
        TextoSegunMascara(caja.Text(), MascaraArmadura, e.SeparadorDecimalLocal);
    if (!ValidaNumero(e, m_s.mensajes, -std::numeric_limits<double>::infinity(), texto, valor,
                      titulo)) {
        rehusa();
        return;
    }
    if (texto != caja.Text()) {
        ponTexto(caja, texto);
    }
    if (valor < 0) {
        // Named as the most is.
        m_s.mensajes.Muestra(MensajeCota(e, false, 0.0), BotonesMensaje::Aceptar,
                             IconoMensaje::Ninguno, titulo);
        rehusa();
        return;
    }
    const double maximo = ArmaduraMaximaPared(m_estado.calculo.EspesorTramo);
    if (valor > maximo) {
        m_s.mensajes.Muestra(MensajeCota(e, true, maximo), BotonesMensaje::Aceptar,
                             IconoMensaje::Ninguno, titulo);
        // The box shows what it held before, not the number it refused.
        valor = anterior;
        ponTexto(caja, Formatea(valor, MascaraArmadura));
        Cancel = true;
        m_seleccion = &caja;
    }
}

void frAjustes::txArmCamisa_Validate(int Index, bool &Cancel)
{
    ValidaDirecta(Index, txArmCamisa[Index], ArmaduraDirecta.Camisa, T(TextoCamisaInterior),
                  Cancel);
}

void frAjustes::txArmRefuerzo_Validate(int Index, bool &Cancel)
{
    ValidaDirecta(Index, txArmRefuerzo[Index], ArmaduraDirecta.Refuerzo, T(TextoRefuerzoInterior),
                  Cancel);
}

void frAjustes::txArmExterior_Validate(int Index, bool &Cancel)
{
    // The table has no caption for the exterior box: its column head names it.
    ValidaDirecta(Index, txArmExterior[Index], ArmaduraDirecta.Exterior,
                  Recorta(T(TextoArmaduraExteriorCm2)), Cancel);
}

} // namespace dravek
