#include "core/listing/MensajeRechazo.h"

#include "core/model/TextoRecurso.h"

namespace dravek {

namespace {

constexpr std::int32_t TextoNoEnviadoAImpresora = 1545;
constexpr std::int32_t TextoRespuestaSistemaImpresion = 1546;
constexpr std::int32_t TextoCompruebeImpresora = 1547;

} // namespace

std::string MensajeRechazo(std::int32_t DesplazamientoIdioma, const RechazoImpresora &rechazo)
{
    if (rechazo.impresora.empty() && rechazo.motivo.empty()) {
        return {};
    }
    const std::int32_t d = DesplazamientoIdioma;
    std::string mensaje = Texto(d, TextoNoEnviadoAImpresora) + " \"" + rechazo.impresora + "\".";
    // The print system's words come after the program's: they are in its own language.
    if (!rechazo.motivo.empty()) {
        mensaje += "\n" + Texto(d, TextoRespuestaSistemaImpresion) + " " + rechazo.motivo;
    }
    return mensaje + "\n" + Texto(d, TextoCompruebeImpresora);
}

} // namespace dravek
