#pragma once

#include "core/plataforma/Impresora.h"
#include "core/plataforma/Mensajes.h"

#include <cstdint>
#include <string>

namespace dravek {

// What the engineer is told when the print system refused a document, could not be reached or
// no longer has the printer named: the printer, the print system's own answer, and what to do,
// ending with pasos, the steps to another printer from the window the engineer is in. Empty
// when the printer reported no refusal, so that the caller tells its own failure instead.
std::string MensajeRechazo(std::int32_t DesplazamientoIdioma, const RechazoImpresora &rechazo,
                           const std::string &pasos);

// The steps to another printer from the listing window, whose menus cannot be reached while it
// is open: close it, choose the printer in the main menu, calculate again (the run, or the
// whole project for its print) and print. One line each.
std::string PasosOtraImpresoraListado(std::int32_t DesplazamientoIdioma, bool obraCompleta);

// How the main menu's printer choice ("Obras -> Seleccionar Impresora") is reached from a side
// tool's window, which opens with or without a project: the item is enabled only while a
// project tied to a file is open.
enum class AccesoEleccionImpresora : std::int16_t {
    Directo,      // a project with its file is open: the item is enabled
    AbriendoObra, // no project is open: one must be opened first
    GrabandoObra, // a new project never saved: saving it enables the item
};

// The same from a side tool's window (the hydraulic calculator, the protection adviser): close
// it, reach the printer choice from where the main menu stands, choose, open the window again.
std::string PasosOtraImpresoraVentana(std::int32_t DesplazamientoIdioma,
                                      AccesoEleccionImpresora acceso);

// Title of every refused print's message box, whichever window printed.
std::string TituloRechazo(std::int32_t DesplazamientoIdioma);

// Shows the refusal as every window shows it: one box, one title, the exclamation icon, an OK
// button. False, with nothing shown, when the printer reported no refusal (MensajeRechazo is
// empty), so that the caller tells its own failure instead.
bool MuestraRechazo(Mensajes &mensajes, std::int32_t DesplazamientoIdioma,
                    const RechazoImpresora &rechazo, const std::string &pasos);

// Why a listing goes to a PDF file rather than to a printer, as its save dialog says it.
enum class CausaFicheroPdf : std::int16_t {
    SinImpresora,      // the print service answers and has no printer
    SinServicio,       // the print service does not answer
    PdfElegido,        // the engineer chose the PDF printer in the printer choice
    SinPredeterminada, // printers, but none chosen and none the system's default
};

// The title of the PDF file's save dialog: the cause, then what to do.
std::string TituloDialogoPdf(std::int32_t DesplazamientoIdioma, CausaFicheroPdf causa);

} // namespace dravek
