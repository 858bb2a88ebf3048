#include "core/listing/MensajeRechazo.h"

#include "core/model/TextoRecurso.h"

#include <algorithm>

namespace dravek {

namespace {

constexpr std::int32_t TextoImprimir = 507;
constexpr std::int32_t TextoSalir = 508;
constexpr std::int32_t TextoMenuObras = 1046;
constexpr std::int32_t TextoMenuAbrirObra = 1047;
constexpr std::int32_t TextoMenuSeleccionarImpresora = 1049;
constexpr std::int32_t TextoMenuImprimirObra = 1050;
constexpr std::int32_t TextoMenuGrabarObra = 1051;
constexpr std::int32_t TextoMenuTramos = 1054;
constexpr std::int32_t TextoMenuCalcularTramo = 1058;
constexpr std::int32_t TextoFicheroPdf = 1400;
constexpr std::int32_t TextoSinImpresoraGuardePdf = 1523;
constexpr std::int32_t TextoNoEnviadoAImpresora = 1545;
constexpr std::int32_t TextoRespuestaSistemaImpresion = 1546;
constexpr std::int32_t TextoServicioNoResponde = 1548;
constexpr std::int32_t TextoImpresoraYaNoExiste = 1549;
constexpr std::int32_t TextoCompruebeImpresora = 1550;
constexpr std::int32_t TextoCompruebeServicio = 1551;
constexpr std::int32_t TextoParaOtraImpresora = 1552;
constexpr std::int32_t TextoCierreVentanaCon = 1553;
constexpr std::int32_t TextoElijaImpresoraEn = 1554;
constexpr std::int32_t TextoCalculeDeNuevoCon = 1555;
constexpr std::int32_t TextoYPulse = 1556;
constexpr std::int32_t TextoCierreVentana = 1557;
constexpr std::int32_t TextoAbraDeNuevo = 1558;
constexpr std::int32_t TextoSinServicioGuardePdf = 1559;
constexpr std::int32_t TextoTituloRechazo = 1561;
constexpr std::int32_t TextoAbraObraCon = 1562;
constexpr std::int32_t TextoGrabeObraCon = 1563;
constexpr std::int32_t TextoYElijaImpresoraEn = 1564;
constexpr std::int32_t TextoAbraEstaVentana = 1565;
constexpr std::int32_t TextoImpresoraElegidaEs = 1566;
constexpr std::int32_t TextoGuardePdf = 1567;
constexpr std::int32_t TextoSinPredeterminadaGuardePdf = 1568;

// A caption as the engineer reads it on screen, in quotes: without its access-key mark.
std::string Rotulo(std::int32_t d, std::int32_t texto)
{
    std::string rotulo(Texto(d, texto));
    std::erase(rotulo, '&');
    return "\"" + rotulo + "\"";
}

// A menu command as the engineer reaches it: its menu, then the command.
std::string Menu(std::int32_t d, std::int32_t menu, std::int32_t orden)
{
    std::string menuSolo(Texto(d, menu));
    std::erase(menuSolo, '&');
    std::string ordenSola(Texto(d, orden));
    std::erase(ordenSola, '&');
    return "\"" + menuSolo + " \u2192 " + ordenSola + "\"";
}

std::string PasoElegirImpresora(std::int32_t d)
{
    return "- " + Texto(d, TextoElijaImpresoraEn) + " " +
           Menu(d, TextoMenuObras, TextoMenuSeleccionarImpresora) + ";";
}

} // namespace

std::string MensajeRechazo(std::int32_t DesplazamientoIdioma, const RechazoImpresora &rechazo,
                           const std::string &pasos)
{
    if (rechazo.impresora.empty() && rechazo.motivo.empty()) {
        return {};
    }
    const std::int32_t d = DesplazamientoIdioma;
    std::int32_t causa = TextoNoEnviadoAImpresora;
    std::int32_t consejo = TextoCompruebeImpresora;
    switch (rechazo.causa) {
    case CausaRechazo::Rechazado:
        break;
    case CausaRechazo::SinServicio:
        causa = TextoServicioNoResponde;
        consejo = TextoCompruebeServicio;
        break;
    case CausaRechazo::NoExiste:
        causa = TextoImpresoraYaNoExiste;
        consejo = TextoParaOtraImpresora;
        break;
    }
    std::string mensaje = Texto(d, causa) + " \"" + rechazo.impresora + "\".";
    // The print system's words come after the program's: they are in its own language.
    if (!rechazo.motivo.empty()) {
        mensaje += "\n" + Texto(d, TextoRespuestaSistemaImpresion) + " " + rechazo.motivo;
    }
    mensaje += "\n" + Texto(d, consejo);
    if (!pasos.empty()) {
        mensaje += "\n" + pasos;
    }
    return mensaje;
}

std::string PasosOtraImpresoraListado(std::int32_t DesplazamientoIdioma, bool obraCompleta)
{
    const std::int32_t d = DesplazamientoIdioma;
    const std::string calculo = obraCompleta ? Menu(d, TextoMenuObras, TextoMenuImprimirObra)
                                             : Menu(d, TextoMenuTramos, TextoMenuCalcularTramo);
    return "- " + Texto(d, TextoCierreVentanaCon) + " " + Rotulo(d, TextoSalir) + ";\n" +
           PasoElegirImpresora(d) + "\n- " + Texto(d, TextoCalculeDeNuevoCon) + " " + calculo +
           " " + Texto(d, TextoYPulse) + " " + Rotulo(d, TextoImprimir) + ".";
}

std::string PasosOtraImpresoraVentana(std::int32_t DesplazamientoIdioma,
                                      AccesoEleccionImpresora acceso)
{
    const std::int32_t d = DesplazamientoIdioma;
    const std::string cierre = "- " + Texto(d, TextoCierreVentana) + ";\n";
    if (acceso == AccesoEleccionImpresora::Directo) {
        return cierre + PasoElegirImpresora(d) + "\n- " + Texto(d, TextoAbraDeNuevo) + ".";
    }
    // The printer choice is disabled until the project has a file: the step that enables it
    // comes first. "Open it again" would then read as the project: the window is named.
    const std::string primero =
        acceso == AccesoEleccionImpresora::AbriendoObra
            ? Texto(d, TextoAbraObraCon) + " " + Menu(d, TextoMenuObras, TextoMenuAbrirObra)
            : Texto(d, TextoGrabeObraCon) + " " + Menu(d, TextoMenuObras, TextoMenuGrabarObra);
    return cierre + "- " + primero + " " + Texto(d, TextoYElijaImpresoraEn) + " " +
           Menu(d, TextoMenuObras, TextoMenuSeleccionarImpresora) + ";\n- " +
           Texto(d, TextoAbraEstaVentana) + ".";
}

std::string TituloRechazo(std::int32_t DesplazamientoIdioma)
{
    return Texto(DesplazamientoIdioma, TextoTituloRechazo);
}

bool MuestraRechazo(Mensajes &mensajes, std::int32_t DesplazamientoIdioma,
                    const RechazoImpresora &rechazo, const std::string &pasos)
{
    const std::string mensaje = MensajeRechazo(DesplazamientoIdioma, rechazo, pasos);
    if (mensaje.empty()) {
        return false;
    }
    mensajes.Muestra(mensaje, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion,
                     TituloRechazo(DesplazamientoIdioma));
    return true;
}

std::string TituloDialogoPdf(std::int32_t DesplazamientoIdioma, CausaFicheroPdf causa)
{
    const std::int32_t d = DesplazamientoIdioma;
    switch (causa) {
    case CausaFicheroPdf::SinServicio:
        return Texto(d, TextoSinServicioGuardePdf);
    case CausaFicheroPdf::PdfElegido:
        return Texto(d, TextoImpresoraElegidaEs) + " \"" + Texto(d, TextoFicheroPdf) +
               "\": " + Texto(d, TextoGuardePdf);
    case CausaFicheroPdf::SinPredeterminada:
        return Texto(d, TextoSinPredeterminadaGuardePdf);
    case CausaFicheroPdf::SinImpresora:
        break;
    }
    return Texto(d, TextoSinImpresoraGuardePdf);
}

} // namespace dravek
