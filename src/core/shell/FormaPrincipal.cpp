/*
 * Runs the main window: start-up, the menus and their dispatch. Arranca finds the data folder,
 * settles the language through ElIdioma, captions the menus, reads the default tables and arms the
 * one-off start-up warning timer; any failure is shown and ends start-up with false. The menu
 * items are enabled to match whether a project is open, and each click is forwarded to the
 * capture, window and command objects that Conecta hands in. Conecta must therefore run before any
 * click, the timer or a close. Everything shares EstadoObra: ejecucion holds the language, its
 * text offset and the application folder; obra and tablas hold the project and the defaults.
 */
#include "core/shell/FormaPrincipal.h"

#include "core/entry/CapturaDatos.h"
#include "core/entry/IdiomaPropio.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/shell/CarpetaDatos.h"
#include "core/shell/ComandosCalculo.h"
#include "core/shell/DatosPredeterminados.h"
#include "core/shell/frmTip.h"
#include "core/storage/Registro.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace dravek {

namespace {

constexpr std::int32_t TextoNoExisteFichero = 398;
constexpr std::int32_t TextoIdiomaSinElegir = 526;
constexpr std::int32_t TextoSinCarpetaDatos = 1720;

// The error_code overload never throws; an unreadable path or a directory both give false.
bool ExisteFichero(const std::string &ruta)
{
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error);
}

// The file the open project was read from or saved to; empty for a project never saved.
std::string FicheroEnTitulo(const DatosObra &obra)
{
    // A project started as new keeps no file here even when NombreFicheroObra holds text, so the
    // title and the modified test ignore it.
    const std::string ruta = Recorta(obra.NombreFicheroObra);
    return obra.AbrirObraExistente == Falso ? std::string() : ruta;
}

} // namespace

// Each language has its own help page, named by that language's text: with language 2 the offset
// is 5000, so the name is looked up 5000 entries further on.
std::string RutaAyuda(const std::string &rutaAplicacion, std::int32_t DesplazamientoIdioma)
{
    return rutaAplicacion + Texto(DesplazamientoIdioma, 433) + ".html";
}

FormaPrincipal::FormaPrincipal(EstadoObra &estado, Mensajes &mensajes,
                               AlmacenConfiguracion &almacen, TextosPlataforma &textos)
    : m_estado(estado), m_mensajes(mensajes), m_almacen(almacen), m_textosPlataforma(textos)
{
    m_menu.Caption = m_caption;
    m_menu.MnAbriFichero.Click = [this] { MnAbriFichero_Click(); };
    m_menu.MnNuevaObra.Click = [this] { MnNuevaObra_Click(); };
    m_menu.MnSeleccionarImpresora.Click = [this] { MnSeleccionarImpresora_Click(); };
    m_menu.MnImprimir.Click = [this] { MnImprimir_Click(); };
    m_menu.mnGrabaObra.Click = [this] { mnGrabaObra_Click(); };
    m_menu.mnCerrarObra.Click = [this] { mnCerrarObra_Click(); };
    m_menu.mnSalir.Click = [this] { mnSalir_Click(); };
    m_menu.mnNuevoTramo.Click = [this] { mnNuevoTramo_Click(); };
    m_menu.mnCancelar.Click = [this] { mnCancelar_Click(); };
    m_menu.mnGrabaTramo.Click = [this] { mnGrabaTramo_Click(); };
    m_menu.mnCalculaTramo.Click = [this] { mnCalculaTramo_Click(); };
    m_menu.mnAjustarArmaduras.Click = [this] { mnAjustarArmaduras_Click(); };
    m_menu.mnCalculoHidraulico.Click = [this] { mnCalculoHidraulico_Click(); };
    m_menu.mnMedidas.Click = [this] { mnMedidas_Click(); };
    m_menu.mnAyudaSobreAyuda.Click = [this] { mnAyudaSobreAyuda_Click(); };
    m_menu.mnAcercaDe.Click = [this] { mnAcercaDe_Click(); };
    m_menu.mnAdvertencia.Click = [this] { mnAdvertencia_Click(); };
}

// Only the file name is shown, never its folder: "a/b/obra1.dat" gives "<caption> - obra1.dat".
std::string FormaPrincipal::TituloMarco() const
{
    const std::string ruta = FicheroEnTitulo(m_estado.obra);
    if (!ObraAbierta() || ruta.empty()) {
        return m_caption;
    }
    return m_caption + " - " + std::filesystem::path(ruta).filename().string();
}

// A new project that has never been saved never counts as modified here, whatever its flags say.
bool FormaPrincipal::ObraModificada() const
{
    return ObraAbierta() && !FicheroEnTitulo(m_estado.obra).empty() &&
           (m_estado.ejecucion.DatosModificados || m_estado.obra.CabeceraModificada);
}

void FormaPrincipal::Conecta(ObraEnCaptura &obra, VentanasPrincipal &ventanas,
                             ComandosCaptura &comandos)
{
    m_obra.Pon(obra);
    m_ventanas.Pon(ventanas);
    m_comandos.Pon(comandos);
}

// Kept apart from the capture commands so that PonTextosMenu can recaption the listing window
// these commands own.
void FormaPrincipal::Conecta(ObraEnCaptura &obra, VentanasPrincipal &ventanas,
                             ComandosCalculo &calculo)
{
    Conecta(obra, ventanas, static_cast<ComandosCaptura &>(calculo));
    m_calculo.Pon(calculo);
}

// Returns the language read from the settings (1 when none or refused), even when the help-file
// fallback below resets ejecucion to Spanish. Arranca words its no-data-folder message with that
// returned language.
std::int16_t FormaPrincipal::ElIdioma()
{
    EstadoEjecucion &ejecucion = m_estado.ejecucion;
    // -1 marks "not yet chosen": an empty setting and a refused one both leave it, and both end up
    // storing the default below.
    ejecucion.Idioma = -1;
    const std::string s = IdiomaPropio(m_almacen, m_mensajes, 0, "LEELO");
    if (!s.empty()) {
        // Exactly one digit of a language the table has: " 1", "01" and a language beyond
        // the table's are refused, never shown as missing texts.
        if (s.size() == 1 && s[0] >= '1' && s[0] - '0' <= CuentaIdiomas()) {
            ejecucion.Idioma = static_cast<std::int16_t>(s[0] - '0');
        } else {
            // Always Spanish, its button too: no language is in force yet.
            m_textosPlataforma.PonIdioma(1);
            m_mensajes.Muestra(Texto(0, TextoIdiomaSinElegir), BotonesMensaje::Aceptar,
                               IconoMensaje::Ninguno, "");
        }
    }
    // A refused value is overwritten too, so the refusal message is seen only once.
    if (ejecucion.Idioma == -1) {
        ejecucion.Idioma = 1;
        // The default is stored quietly: a store that cannot keep it (the listing tool runs
        // without settings) costs nothing but asking again at the next start.
        CreaClaveRegistro(m_almacen, ClaveRegistroPrograma, RaizRegistro::MaquinaLocal);
        GrabaValorRegistro(m_almacen, RaizRegistro::MaquinaLocal, ClaveRegistroPrograma,
                           ValorRegistroIdioma, std::string("1"), TipoTexto);
    }
    const std::int16_t elegido = ejecucion.Idioma;
    // Each language's texts start 5000 entries after the previous one's: language 3 gives offset
    // 10000.
    ejecucion.DesplazamientoIdioma = (ejecucion.Idioma - 1) * 5000;
    m_ficheroAyuda = RutaAyuda(ejecucion.RutaAplicacion, ejecucion.DesplazamientoIdioma);
    // The stored language stays: the next start tries it again.
    if (!ExisteFichero(m_ficheroAyuda)) {
        ejecucion.Idioma = 1;
        ejecucion.DesplazamientoIdioma = 0;
        m_ficheroAyuda = RutaAyuda(ejecucion.RutaAplicacion, 0);
    }
    return elegido;
}

// Leaves only opening, starting a project and leaving enabled; the runs menu and everything that
// needs a project are off.
void FormaPrincipal::MenuSinObra()
{
    m_menu.MnAbriFichero.Enabled = true;
    m_menu.MnNuevaObra.Enabled = true;
    m_menu.mnSalir.Enabled = true;
    m_menu.mnCerrarObra.Enabled = false;
    m_menu.mnGrabaObra.Enabled = false;
    m_menu.MnImprimir.Enabled = false;
    m_menu.MnSeleccionarImpresora.Enabled = false;
    m_menu.mnTramos.Enabled = false;
}

// The steps run in order: the language must be settled before PonTextosMenu, which recomputes the
// offset from it. A false return means the engineer has already been told why.
bool FormaPrincipal::Arranca(const std::string &carpetaPrograma, LocalUsuario &local)
{
    EstadoEjecucion &ejecucion = m_estado.ejecucion;
    const CarpetaDatos datos = BuscaCarpetaDatos(carpetaPrograma);
    // With no data folder found, the last folder searched still gives ElIdioma and the help path
    // somewhere to look.
    ejecucion.RutaAplicacion = datos.carpeta.empty() ? datos.buscadas.back() : datos.carpeta;

    const std::int16_t elegido = ElIdioma();
    PonTextosMenu();
    PonSeparadorDecimal(ejecucion, local);
    MenuSinObra();

    if (datos.carpeta.empty()) {
        // Without the data folder no help file is found in any language, so the fallback to
        // Spanish says nothing of the engineer's: the text table is compiled in, and the
        // message and its button are worded in the language the settings chose.
        m_textosPlataforma.PonIdioma(elegido);
        // The offset is rebuilt from the chosen language here, because ElIdioma has already fallen
        // back to Spanish in ejecucion.
        std::string texto = Texto((elegido - 1) * 5000, TextoSinCarpetaDatos);
        for (const std::string &carpeta : datos.buscadas) {
            texto += "\n" + carpeta;
        }
        m_mensajes.Muestra(texto, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, "");
        return false;
    }

    const std::string logo = Texto(ejecucion.DesplazamientoIdioma, 406);
    if (!ExisteFichero(ejecucion.RutaAplicacion + logo)) {
        m_mensajes.Muestra(Texto(ejecucion.DesplazamientoIdioma, TextoNoExisteFichero) + " " +
                               logo,
                           BotonesMensaje::Aceptar, IconoMensaje::Ninguno, "");
        return false;
    }
    // Set only once the logo exists; Picture and FicherosIcono return nothing while this is empty,
    // which is the case whenever start-up stopped before this point.
    m_picture = ejecucion.RutaAplicacion + logo;

    using Lector = ErrorDatosPredeterminados (*)(const std::string &, const EstadoEjecucion &,
                                                 TablasPredeterminadas &);
    // Both tables are read in this order, and the first one that fails stops start-up with its own
    // message.
    const std::vector<Lector> lectores = {LeeGeometriaPredeterminada, LeeArmadurasPredeterminadas};
    for (Lector lee : lectores) {
        const ErrorDatosPredeterminados e =
            lee(ejecucion.RutaAplicacion, ejecucion, m_estado.tablas);
        if (e.hayError) {
            m_mensajes.Muestra(e.texto, e.botones, e.icono, e.titulo);
            return false;
        }
    }
    // The hidden picture window that the printed listing paints from starts with the section
    // of a reinforced-concrete pipe; a missing file only leaves that picture blank on paper.
    m_estado.frFiguras.ptArmado =
        ejecucion.RutaAplicacion + Texto(ejecucion.DesplazamientoIdioma, 420);
    // Arms the start-up warning one second after ArrancaTimer1 runs; Timer1_Timer clears it again.
    Timer1Interval = 1000; // ms
    const ErrorDatosPredeterminados e =
        LeeLimiteAnchoZanja(ejecucion.RutaAplicacion, ejecucion, m_estado.tablas);
    if (e.hayError) {
        m_mensajes.Muestra(e.texto, e.botones, e.icono, e.titulo);
        return false;
    }
    return true;
}

// The logo of the language now in force when that file exists, else the one found at start-up.
// This covers a later language change to a language whose logo is missing.
std::string FormaPrincipal::Picture() const
{
    if (m_picture.empty()) {
        return {};
    }
    const EstadoEjecucion &ejecucion = m_estado.ejecucion;
    const std::string logo = ejecucion.RutaAplicacion + Texto(ejecucion.DesplazamientoIdioma, 406);
    return ExisteFichero(logo) ? logo : m_picture;
}

std::vector<std::string> FormaPrincipal::FicherosIcono() const
{
    if (m_picture.empty()) {
        return {};
    }
    const std::string &carpeta = m_estado.ejecucion.RutaAplicacion;
    return {carpeta + "iconos/dravek-48.png", carpeta + "iconos/dravek-128.png",
            carpeta + "iconos/dravek-256.png"};
}

// A zero interval stops the timer instead, so after the first tick the warning is not shown again.
void FormaPrincipal::ArrancaTimer1(Temporizador &temporizador)
{
    if (Timer1Interval > 0) {
        temporizador.Programa(Timer1Interval, [this] { Timer1_Timer(); });
    } else {
        temporizador.Detiene();
    }
}

void FormaPrincipal::Timer1_Timer()
{
    // Cleared first, so the warning fires once even if showing it takes a while.
    Timer1Interval = 0;
    // A setting that is not a whole number shows nothing and is passed over silently.
    if (PreparaAdvertenciaInicio(m_estado.ejecucion, m_almacen)) {
        m_ventanas->MuestraAviso(m_estado.ejecucion.ModoAdvertencia);
    }
}

void FormaPrincipal::PonTextosMenu()
{
    EstadoEjecucion &ejecucion = m_estado.ejecucion;
    // Recomputed here because the language list changes Idioma and then calls this, relying on it
    // to bring the offset along.
    ejecucion.DesplazamientoIdioma = (ejecucion.Idioma - 1) * 5000;
    const std::pair<ElementoMenu *, std::int32_t> textos[] = {
        {&m_menu.MnArchivo, 1046},         {&m_menu.MnAbriFichero, 1047},
        {&m_menu.MnNuevaObra, 1048},       {&m_menu.MnSeleccionarImpresora, 1049},
        {&m_menu.MnImprimir, 1050},        {&m_menu.mnGrabaObra, 1051},
        {&m_menu.mnCerrarObra, 1052},      {&m_menu.mnSalir, 1053},
        {&m_menu.mnTramos, 1054},          {&m_menu.mnNuevoTramo, 1055},
        {&m_menu.mnCancelar, 1056},        {&m_menu.mnGrabaTramo, 1057},
        {&m_menu.mnCalculaTramo, 1058},    {&m_menu.mnAjustarArmaduras, 1059},
        {&m_menu.mnOtras, 1060},           {&m_menu.mnCalculoHidraulico, 1061},
        {&m_menu.mnMedidas, 1062},         {&m_menu.mnAyuda, 1063},
        {&m_menu.mnAyudaSobreAyuda, 1065}, {&m_menu.mnAcercaDe, 1066},
        {&m_menu.mnAdvertencia, 1067},
    };
    for (const auto &[elemento, n] : textos) {
        elemento->Caption = Texto(ejecucion.DesplazamientoIdioma, n);
    }
    // A listing window left loaded and hidden keeps no captions of the language before.
    if (m_calculo.Dada()) {
        m_calculo->PonTextosListado();
    }
    // Start-up and the language list both caption the menus: the desktop's buttons and
    // dialogs follow them into the same language.
    m_textosPlataforma.PonIdioma(ejecucion.Idioma);
}

void FormaPrincipal::GrabaIdioma(std::int16_t Idioma)
{
    // The store's own messages are worded in the language in force before the change, through the
    // current offset.
    IdiomaPropio(m_almacen, m_mensajes, m_estado.ejecucion.DesplazamientoIdioma, "GRABALO",
                 std::to_string(Idioma));
}

bool FormaPrincipal::PuedeCerrarObra()
{
    // The engineer may save or drop what changed.
    return m_obra->PermiteCerrar();
}

// Closing the main window is allowed only on the same terms as closing the project.
bool FormaPrincipal::MDIForm_QueryUnload()
{
    return PuedeCerrarObra();
}

void FormaPrincipal::MnAbriFichero_Click()
{
    m_estado.obra.AbrirObraExistente = Verdadero;
    m_obra->CargaCaptura();
    // Any name other than a single space counts as an opened project; otherwise the capture just
    // loaded is unloaded again and the menus go back to having no project.
    if (m_estado.obra.NombreFicheroObra != " ") {
        m_menu.mnTramos.Enabled = true;
        m_menu.mnCerrarObra.Enabled = true;
        m_menu.mnGrabaObra.Enabled = true;
        m_menu.MnImprimir.Enabled = true;
        m_menu.MnSeleccionarImpresora.Enabled = true;
        m_menu.MnNuevaObra.Enabled = false;
        m_menu.MnAbriFichero.Enabled = false;
    } else {
        m_obra->DescargaCaptura();
        MenuSinObra();
    }
}

void FormaPrincipal::MnNuevaObra_Click()
{
    // Printing and the printer choice stay off for a new project; AccesoImpresoras tells the
    // windows that saving it is the way to reach them.
    m_menu.MnNuevaObra.Enabled = false;
    m_menu.MnAbriFichero.Enabled = false;
    m_menu.MnImprimir.Enabled = false;
    m_menu.MnSeleccionarImpresora.Enabled = false;
    m_menu.mnCerrarObra.Enabled = true;
    m_menu.mnGrabaObra.Enabled = true;
    m_estado.obra.AbrirObraExistente = Falso;
    m_menu.mnTramos.Enabled = true;
    m_obra->CargaCaptura();
}

AccesoEleccionImpresora FormaPrincipal::AccesoImpresoras() const
{
    // Directo when the printer choice is enabled; otherwise GrabandoObra while a project is open
    // (saving it will enable printing), and AbriendoObra when no project is open.
    if (m_menu.MnSeleccionarImpresora.Enabled) {
        return AccesoEleccionImpresora::Directo;
    }
    // A project open without a file yet (a new one): saving it enables the printer choice.
    return m_menu.mnGrabaObra.Enabled ? AccesoEleccionImpresora::GrabandoObra
                                      : AccesoEleccionImpresora::AbriendoObra;
}

void FormaPrincipal::MnSeleccionarImpresora_Click()
{
    m_ventanas->MuestraImpresoras();
}

void FormaPrincipal::MnImprimir_Click()
{
    m_comandos->ImprimeObra();
}

void FormaPrincipal::mnGrabaObra_Click()
{
    if (m_obra->ValidaPresionesAlturasObra()) {
        m_obra->GrabaObra();
    }
}

void FormaPrincipal::mnCerrarObra_Click()
{
    // A refusal (the engineer cancelled saving or dropping the changes) leaves the project and the
    // menus as they were.
    if (!PuedeCerrarObra()) {
        return;
    }
    m_obra->DescargaCaptura();
    MenuSinObra();
}

void FormaPrincipal::mnSalir_Click()
{
    // As with closing, a refusal keeps the program running.
    if (!PuedeCerrarObra()) {
        return;
    }
    m_ventanas->Termina();
}

void FormaPrincipal::mnNuevoTramo_Click()
{
    // The capture may not be loaded; when it is, it is brought to tab 1 before the new run starts.
    if (CapturaDatos *captura = m_obra->Captura(); captura && captura->TabPrincipal.Tab() != 1) {
        ponPestana(captura->TabPrincipal, 1);
    }
    m_obra->NuevoTramo();
}

void FormaPrincipal::mnCancelar_Click()
{
    m_obra->CancelaCapturaTramo();
}

void FormaPrincipal::mnGrabaTramo_Click()
{
    m_obra->ConfirmaGrabaTramo();
}

void FormaPrincipal::mnCalculaTramo_Click()
{
    m_comandos->CalculaTramo();
}

void FormaPrincipal::mnAjustarArmaduras_Click()
{
    m_comandos->AjustaArmaduras();
}

void FormaPrincipal::mnCalculoHidraulico_Click()
{
    m_ventanas->MuestraCalculoHidraulico(AccesoImpresoras());
}

void FormaPrincipal::mnMedidas_Click()
{
    m_ventanas->MuestraProtecciones(AccesoImpresoras());
}

void FormaPrincipal::mnAyudaSobreAyuda_Click()
{
    // Uses the help path settled at start-up, which is the Spanish one when the chosen language's
    // file was missing.
    m_ventanas->MuestraIndiceAyuda(m_ficheroAyuda);
}

void FormaPrincipal::mnAcercaDe_Click()
{
    m_ventanas->MuestraAcercaDe();
}

void FormaPrincipal::mnAdvertencia_Click()
{
    m_ventanas->MuestraAviso(m_estado.ejecucion.ModoAdvertencia);
}

} // namespace dravek
