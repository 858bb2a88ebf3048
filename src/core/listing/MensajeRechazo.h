#pragma once

#include "core/plataforma/Impresora.h"

#include <cstdint>
#include <string>

namespace dravek {

// What the engineer is told when the print system refused a document or could not be reached:
// the printer, the print system's own answer, and what to do. Empty when the printer reported
// no refusal, so that the caller tells its own failure instead.
std::string MensajeRechazo(std::int32_t DesplazamientoIdioma, const RechazoImpresora &rechazo);

} // namespace dravek
