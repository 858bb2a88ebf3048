#pragma once

// Text written piece after piece into room made ready once for many pieces instead of once for
// each: the end of a string (EscrituraTexto: the screen text, a debug line) or a printed line's
// own memory (LineaImpresa). Numbers, texts and blanks are written through Escritura, whatever
// holds the text.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace dravek {

class Escritura {
public:
    Escritura(const Escritura &) = delete;
    Escritura &operator=(const Escritura &) = delete;
    Escritura(Escritura &&) = delete;
    Escritura &operator=(Escritura &&) = delete;

    // Where the next piece goes, with room for n bytes from there on; Avanza then says where
    // the piece ended.
    char *Sitio(std::size_t n)
    {
        if (static_cast<std::size_t>(m_fin - m_p) < n) {
            Crece(n);
        }
        return m_p;
    }
    void Avanza(char *fin) { m_p = fin; }

    // Where the written text ends, and what is written from such a place on.
    std::size_t Escrito() const { return static_cast<std::size_t>(m_p - m_inicio); }
    std::string_view Desde(std::size_t inicio) const
    {
        return std::string_view(m_inicio + inicio, Escrito() - inicio);
    }

    // texto may be a view of what is already written here: it is copied before the room grows.
    void Anade(std::string_view texto)
    {
        // An empty view may have no bytes at all, which memcpy may not be given.
        if (texto.empty()) {
            return;
        }
        if (static_cast<std::size_t>(m_fin - m_p) < texto.size()) {
            AnadeCreciendo(texto);
            return;
        }
        std::memcpy(m_p, texto.data(), texto.size());
        m_p += texto.size();
    }
    void Anade(char c)
    {
        *Sitio(1) = c;
        ++m_p;
    }
    void AnadeBlancos(std::size_t n)
    {
        std::memset(Sitio(n), ' ', n);
        m_p += n;
    }

    // Everything written, from the start of the memory.
    std::string_view Escrita() const { return std::string_view(m_inicio, Escrito()); }

protected:
    Escritura() = default;
    ~Escritura() = default;

    // The memory now runs from inicio to fin, written up to p.
    void Apunta(char *inicio, char *p, char *fin)
    {
        m_inicio = inicio;
        m_p = p;
        m_fin = fin;
    }
    char *Inicio() const { return m_inicio; }

private:
    // Room for n more bytes past the end of what is written, the written text kept. Out of
    // line, so that the pieces written every time stay small enough to be inlined.
    virtual void Crece(std::size_t n) = 0;
    void AnadeCreciendo(std::string_view texto);

    char *m_inicio = nullptr; // the start of the memory
    char *m_p = nullptr;      // the end of what is written
    char *m_fin = nullptr;    // the end of the room
};

// Written straight into the end of a string, for a listing that writes many short pieces in a
// row (the case heading's table of forces); the string is cut to what was written when the
// writing ends. Nothing else may touch the string meanwhile.
class EscrituraTexto final : public Escritura {
public:
    // Room for holgura bytes is made at once; more is made whenever a piece asks for it.
    // Escrita() starts at the string's start, before the text written here.
    EscrituraTexto(std::string &destino, std::size_t holgura)
        : m_destino(destino), m_holgura(holgura)
    {
        const std::size_t inicio = m_destino.size();
        m_destino.resize(inicio + m_holgura);
        Apunta(m_destino.data(), m_destino.data() + inicio, m_destino.data() + m_destino.size());
    }
    ~EscrituraTexto() { m_destino.resize(Escrito()); }
    EscrituraTexto(const EscrituraTexto &) = delete;
    EscrituraTexto &operator=(const EscrituraTexto &) = delete;
    EscrituraTexto(EscrituraTexto &&) = delete;
    EscrituraTexto &operator=(EscrituraTexto &&) = delete;

private:
    void Crece(std::size_t n) override;

    std::string &m_destino;
    std::size_t m_holgura;
};

} // namespace dravek
