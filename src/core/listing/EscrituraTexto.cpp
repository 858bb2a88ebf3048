#include "core/listing/EscrituraTexto.h"

namespace dravek {

void Escritura::AnadeCreciendo(std::string_view texto)
{
    // The view may lie in the memory the growing moves.
    const std::string copia(texto);
    std::memcpy(Sitio(copia.size()), copia.data(), copia.size());
    m_p += copia.size();
}

void EscrituraTexto::Crece(std::size_t n)
{
    const std::size_t escrito = Escrito();
    m_destino.resize(escrito + n + m_holgura);
    Apunta(m_destino.data(), m_destino.data() + escrito, m_destino.data() + m_destino.size());
}

} // namespace dravek
