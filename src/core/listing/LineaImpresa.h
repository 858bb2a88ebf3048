#pragma once

// A printed line of a listing written straight into the sink's line, whose memory is kept from
// line to line: its blanks, texts and numbers in place, then handed to the printer. A printed
// listing of a long run prints hundreds of lines a case; built by joining strings, each line
// asked for memory for each of its fields and gave it back once printed.

#include "core/listing/CamposTexto.h"
#include "core/listing/EscrituraTexto.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/SalidaListado.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dravek {

// One line at a time: a line is printed before the next is started.
class LineaImpresa {
public:
    explicit LineaImpresa(SalidaListado &salida)
        : m_salida(salida),
          m_texto(salida.SitioLinea(), Holgura, EscrituraTexto::EncimaDelAnterior{})
    {
    }

    LineaImpresa &Blancos(int n)
    {
        if (n > 0) {
            m_texto.AnadeBlancos(static_cast<std::size_t>(n));
        }
        return *this;
    }
    LineaImpresa &Texto(std::string_view texto)
    {
        m_texto.Anade(texto);
        return *this;
    }
    // sTextoFijo(texto, ancho).
    LineaImpresa &TextoFijo(std::string_view texto, int ancho)
    {
        AnadeTextoFijo(m_texto, texto, ancho);
        return *this;
    }
    // TextoEnCampo(DesplazamientoIdioma, campo, n).
    LineaImpresa &Campo(std::int32_t DesplazamientoIdioma, const CampoTextos &campo, int n)
    {
        if (n < 1 || n > campo.cuantos) {
            return Blancos(campo.ancho);
        }
        return TextoFijo(dravek::Texto(DesplazamientoIdioma, campo.primero + n - 1), campo.ancho);
    }
    // What sNumeroDob writes with the key of clave.
    LineaImpresa &Numero(const ClaveNumero &clave, double valor, int ancho, int decimales,
                         bool conUnidad = false)
    {
        clave.Anade(m_texto, valor, ancho, decimales, conUnidad);
        return *this;
    }
    // The same without the blanks at either end (Recorta), laid out to ancho first.
    LineaImpresa &NumeroRecortado(const ClaveNumero &clave, double valor, int ancho, int decimales,
                                  bool conUnidad = false);
    // sNumeroEnt(valor, ancho).
    LineaImpresa &Entero(std::int64_t valor, int ancho);

    // What is written so far.
    std::string_view Escrita() const { return m_texto.Escrita(); }

    // Prints the line; nothing more is written to it.
    void Imprime() { m_salida.ImprimeLinea(m_texto.Escrita()); }

private:
    // Room made at once: the widest line of a listing.
    static constexpr std::size_t Holgura = 256;

    SalidaListado &m_salida;
    EscrituraTexto m_texto;
};

inline LineaImpresa &LineaImpresa::NumeroRecortado(const ClaveNumero &clave, double valor,
                                                   int ancho, int decimales, bool conUnidad)
{
    const std::size_t inicio = m_texto.Escrito();
    clave.Anade(m_texto, valor, ancho, decimales, conUnidad);
    const std::string_view escrito = m_texto.Desde(inicio);
    const std::string_view recortado = SinBlancos(escrito);
    if (recortado.size() != escrito.size()) {
        char *p = m_texto.Sitio(0) - escrito.size();
        std::memmove(p, recortado.data(), recortado.size());
        m_texto.Avanza(p + recortado.size());
    }
    return *this;
}

inline LineaImpresa &LineaImpresa::Entero(std::int64_t valor, int ancho)
{
    // As sNumeroEnt, without a string of its own.
    std::array<char, 24> cifras{};
    const auto escrito = std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor);
    const auto n = static_cast<std::size_t>(escrito.ptr - cifras.data());
    if (ancho > 0 && n < static_cast<std::size_t>(ancho)) {
        m_texto.AnadeBlancos(static_cast<std::size_t>(ancho) - n);
    }
    m_texto.Anade(std::string_view(cifras.data(), n));
    return *this;
}

} // namespace dravek
