#pragma once

// How a listing writes its text goes by what the text is, never by what is quicker:
// - a line of a printed listing (Normal, Tabular, Pantalla, and the paper of the hydraulic
//   calculator and of the aggressiveness adviser): a LineaImpresa, built here and printed with
//   Imprime, or kept as its Escrita() when it is a kept text (TextosGuardados.h); a side tool's
//   line that its window shows too is built once and its Escrita() goes to both, so the two
//   cannot drift apart;
// - the screen listing: written straight into the sink's screen text (SalidaListado::Pantalla)
//   through an EscrituraTexto, a block of lines and their line ends at a time, or handed whole
//   to SalidaListado::EscribePantalla;
// - a kept text is built by its entradas' Construye the same way, by what it is.
// Strings joined with + and sNumeroDob are for texts that are none of these: messages, file
// names, the lines of a side tool's window that never go to paper.
//
// A printed line of a listing, built in memory of its own: its blanks, texts and numbers in
// place, then handed to the printer or kept. The usual line is written on the stack, a longer
// one grows into a string of its own; no line shares its memory, so two lines built at once
// cannot write over each other, and a line may be given a view of itself. A printed listing of
// a long run prints hundreds of lines a case: built by joining strings, each line asked for
// memory for each of its fields and gave it back once printed.

#include "core/listing/CamposTexto.h"
#include "core/listing/ClaveNumero.h"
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

// The memory of one line: room on the stack for the widest line of a listing, a string of its
// own past that.
class MemoriaLinea final : public Escritura {
public:
    MemoriaLinea() { Apunta(m_corta.data(), m_corta.data(), m_corta.data() + m_corta.size()); }
    ~MemoriaLinea() = default;
    MemoriaLinea(const MemoriaLinea &) = delete;
    MemoriaLinea &operator=(const MemoriaLinea &) = delete;
    MemoriaLinea(MemoriaLinea &&) = delete;
    MemoriaLinea &operator=(MemoriaLinea &&) = delete;

private:
    static constexpr std::size_t Holgura = 256;

    void Crece(std::size_t n) override
    {
        const std::size_t escrito = Escrito();
        // Out of the room on the stack, the written text moves into the string.
        if (Inicio() == m_corta.data()) {
            m_larga.assign(Escrita());
        }
        m_larga.resize(escrito + n + Holgura);
        Apunta(m_larga.data(), m_larga.data() + escrito, m_larga.data() + m_larga.size());
    }

    // Only the bytes written are ever read: the rest is left as it is.
    std::array<char, Holgura> m_corta;
    std::string m_larga;
};

class LineaImpresa {
public:
    LineaImpresa() = default;
    LineaImpresa(const LineaImpresa &) = delete;
    LineaImpresa &operator=(const LineaImpresa &) = delete;
    LineaImpresa(LineaImpresa &&) = delete;
    LineaImpresa &operator=(LineaImpresa &&) = delete;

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
    // n times c (a rule of dashes).
    LineaImpresa &Repite(char c, int n)
    {
        if (n > 0) {
            const auto cuantos = static_cast<std::size_t>(n);
            char *p = m_texto.Sitio(cuantos);
            std::memset(p, c, cuantos);
            m_texto.Avanza(p + cuantos);
        }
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

    // Prints the line on salida.
    void Imprime(SalidaListado &salida) const { salida.ImprimeLinea(m_texto.Escrita()); }

private:
    MemoriaLinea m_texto;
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
