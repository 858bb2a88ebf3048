#pragma once

#include "core/plataforma/Impresora.h"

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

// The same from a side tool's window (the hydraulic calculator, the protection adviser).
std::string PasosOtraImpresoraVentana(std::int32_t DesplazamientoIdioma);

} // namespace dravek
