#pragma once

// Lines of a listing kept from one case or page to the next instead of being built again for
// each: what only the run, the language or the case decide.
//
// A kept block cannot show another case's figures: it is built by one function, Construye(),
// of one small value that holds everything the block prints (its "entradas": the language, the
// units system and separator, the figures), and is kept under a copy of that value, compared
// whole by its defaulted ==. Construye() is a member of that value and sees nothing else, so a
// figure it prints is in the value, and so in the comparison: printing a new figure means adding
// it to the value. The value holds copies, never views or pointers into the state, so that the
// kept copy cannot change with the state.
//
// The tests turn on a check (DRAVEK_COMPRUEBA_TEXTOS set in the environment, which the test
// build sets for every test): each time a kept block is reused it is built again from the value
// and compared, and a difference stops the program at once, naming the block and both texts.

#include "core/listing/ClaveNumero.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/EstadoObra.h"
#include "core/model/TextoRecurso.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace dravek {

// How a kept block writes: the language of its texts, the units system and the decimal
// separator of its numbers. Part of the entradas of a block that prints both.
struct FormaTextos {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    bool enSI = false;       // SistemaUnidades exactly "SI", as the conversion of the values
    std::string separador;   // SeparadorDecimalLocal

    static FormaTextos De(const EstadoEjecucion &ejecucion)
    {
        return {ejecucion.DesplazamientoIdioma, ejecucion.SistemaUnidades == "SI",
                ejecucion.SeparadorDecimalLocal};
    }
    bool operator==(const FormaTextos &) const = default;

    TextoTabla T(std::int32_t n) const { return Texto(idioma, n); }
    // The key of the numbers of a conversion: it refers to this value, which must outlive it.
    ClaveNumero Clave(std::string_view ClaveConversion) const
    {
        return ClaveNumero(enSI, separador, ClaveConversion);
    }
};

// A text held in place in a kept text or in an entradas value: building or copying one asks
// for no memory, as a field whose figure changes from case to case, or the value of a block
// made for every case, is built or copied each time. One longer than its room, which a usual
// figure or title never is, goes into a string of its own.
template <std::size_t Sitio> class TextoEnSitio {
public:
    TextoEnSitio() = default;
    explicit TextoEnSitio(std::string_view texto) { Asigna(texto); }

    void Asigna(std::string_view texto)
    {
        if (texto.size() <= m_corto.size()) {
            // An empty view may have no bytes at all, which memcpy may not be given.
            if (!texto.empty()) {
                std::memcpy(m_corto.data(), texto.data(), texto.size());
            }
            m_largo = texto.size();
            m_enCadena = false;
        } else {
            m_cadena.assign(texto);
            m_enCadena = true;
        }
    }
    operator std::string_view() const
    {
        return m_enCadena ? std::string_view(m_cadena) : std::string_view(m_corto.data(), m_largo);
    }
    bool operator==(const TextoEnSitio &otro) const
    {
        return std::string_view(*this) == std::string_view(otro);
    }

private:
    std::array<char, Sitio> m_corto{};
    std::size_t m_largo = 0;
    bool m_enCadena = false;
    std::string m_cadena; // empty but for a text longer than the room
};

// The texts an entradas value builds.
template <typename Entradas>
using TextosDe = decltype(std::declval<const Entradas &>().Construye());

// Whether the environment asks for the check of kept texts.
bool ComprobacionTextosPedida();

// Stops the program: a kept text differs from the one its value builds now.
[[noreturn]] void TextoGuardadoDistinto(const char *bloque, std::size_t linea,
                                        std::string_view guardado, std::string_view nuevo);

// One block of kept texts, built for one entradas type at a time.
class TextosGuardados {
public:
    // The texts of entradas: those kept when they were built from an equal value, else built
    // now and kept under a copy of entradas.
    template <typename Entradas> const TextosDe<Entradas> &Para(const Entradas &entradas)
    {
        if (m_tipo == &Etiqueta<Entradas>) {
            auto &guardados = static_cast<GuardadosDe<Entradas> &>(*m_guardados);
            if (guardados.entradas == entradas) {
                if (m_comprueba) {
                    Comprueba<Entradas>(guardados.textos, entradas.Construye());
                }
                return guardados.textos;
            }
            guardados.entradas = entradas;
            guardados.textos = entradas.Construye();
            return guardados.textos;
        }
        // Asked here rather than when the block is made: made by the dozen with the state of a
        // calculation, a call there led GCC 12 to false overlap warnings (-Wrestrict) on the
        // strings a test fixture assigns after it.
        m_comprueba = ComprobacionTextosPedida();
        auto nuevos = std::make_unique<GuardadosDe<Entradas>>(entradas, entradas.Construye());
        const TextosDe<Entradas> &textos = nuevos->textos;
        m_guardados = std::move(nuevos);
        m_tipo = &Etiqueta<Entradas>;
        return textos;
    }

private:
    struct Guardados {
        virtual ~Guardados() = default;
    };
    template <typename Entradas> struct GuardadosDe final : Guardados {
        GuardadosDe(const Entradas &e, TextosDe<Entradas> t) : entradas(e), textos(std::move(t)) {}
        Entradas entradas;
        TextosDe<Entradas> textos;
    };
    // One object for each entradas type, whose address names the type.
    template <typename Entradas> static constexpr char Etiqueta = 0;

    template <typename Entradas>
    static void Comprueba(const TextosDe<Entradas> &guardados, const TextosDe<Entradas> &nuevos)
    {
        for (std::size_t i = 0; i < guardados.size(); ++i) {
            if (guardados[i] != nuevos[i]) {
                TextoGuardadoDistinto(typeid(Entradas).name(), i, guardados[i], nuevos[i]);
            }
        }
    }

    const char *m_tipo = nullptr; // the address of Etiqueta of the kept entradas type
    std::unique_ptr<Guardados> m_guardados;
    bool m_comprueba = false; // the tests' check, asked for when the first texts are built
};

} // namespace dravek
