#pragma once

// The conversion key of a listing's numbers, looked up once for the many numbers a listing
// writes with it, and the number fields written with it straight into the text.

#include "core/listing/CampoNumero.h"
#include "core/listing/EscrituraTexto.h"
#include "core/model/EstadoObra.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravek {

// A conversion key of sNumeroDob looked up once, with the units system and the decimal
// separator of the moment, for a listing that writes many numbers with it. It refers to the
// key's table and to ejecucion's separator, which must outlive it.
class ClaveNumero {
public:
    ClaveNumero(const EstadoEjecucion &ejecucion, std::string_view ClaveConversion);
    // The same for the units system (enSI: SistemaUnidades exactly "SI") and a separator,
    // which must outlive it.
    ClaveNumero(bool enSI, std::string_view separador, std::string_view ClaveConversion);

    // The room to make ready in a text for one field: all the usual field takes (its blanks,
    // number and unit); a wider one makes more room as it is written.
    static constexpr std::size_t BytesCampo = campo_numero::BytesCampo;

    // What sNumeroDob gives for the same arguments, appended to destino.
    void Anade(std::string &destino, double valor, int ancho, int decimales,
               bool conUnidad = false) const;

    // The same written straight into the text. The usual field (no unit, a one-byte separator,
    // the number within its width) is written here from its end, with no call; any other goes
    // through AnadeGeneral.
    void Anade(Escritura &destino, double valor, int ancho, int decimales,
               bool conUnidad = false) const
    {
        if (!conUnidad && m_separadorSimple && ancho <= campo_numero::AnchoMaximo) {
            const Convertido c =
                m_talCual ? Convertido{valor, decimales} : Convierte(valor, decimales);
            const int d = std::max(c.decimales, 0);
            std::uint64_t n = 0;
            if (campo_numero::RedondeoDirecto(std::fabs(c.valor), d, n) &&
                campo_numero::CabeEnAncho(n, d, ancho)) {
                char *const p = destino.Sitio(campo_numero::BytesCampo);
                const bool menos = std::signbit(c.valor) && n != 0;
                const campo_numero::SeparadorSimple separador{m_separador[0]};
                constexpr std::uint64_t Mayor32 = 0xFFFFFFFFU;
                destino.Avanza(n <= Mayor32 ? campo_numero::EscribeCampo<true>(
                                                  p, static_cast<std::uint32_t>(n), menos, d,
                                                  ancho, separador, {}, false)
                                            : campo_numero::EscribeCampo<true>(
                                                  p, n, menos, d, ancho, separador, {}, false));
                return;
            }
        }
        AnadeGeneral(destino, valor, ancho, decimales, conUnidad);
    }

    // A value converted for display by the key, and the decimals it is shown with; its unit is
    // Unidad(). The one place the keys' arithmetic is done: sNumeroDob and ConvierteUnidad
    // convert through it too.
    struct Convertido {
        double valor;
        int decimales;
    };
    Convertido Convierte(double valor, int decimales) const
    {
        if (m_desconocida) {
            return {ValorClaveDesconocida, decimales};
        }
        if (!m_soloSiHay || decimales > 0) {
            decimales += m_decimalesDeMas;
        }
        if (m_divide) {
            return {valor / m_factor, decimales};
        }
        return {m_multiplica ? valor * m_factor : valor, decimales};
    }
    std::string_view Unidad() const { return m_unidad; }

private:
    // Any field of Anade: the usual one written from the rounded whole number after its digits
    // are counted, the others the long way.
    [[gnu::noinline]] void AnadeGeneral(Escritura &destino, double valor, int ancho, int decimales,
                                        bool conUnidad) const;

    // What an unknown key shows.
    static constexpr double ValorClaveDesconocida = -999999999.0;

    bool m_desconocida = false;
    bool m_divide = false;
    bool m_multiplica = false;
    double m_factor = 1;
    // The decimals asked for change by this many; when m_soloSiHay, only when some are asked.
    int m_decimalesDeMas = 0;
    bool m_soloSiHay = false;
    // A known key that leaves the value and the decimals as they are (the empty key, and in
    // MKS every key but "at->MPa"): nothing to work out.
    bool m_talCual = false;
    std::string_view m_unidad;
    std::string_view m_separador;
    std::size_t m_bytesDeMasSeparador = 0; // bytes of the separator beyond its characters
    bool m_separadorCorto = true;          // short enough for the field written straight
    bool m_separadorSimple = true;         // one byte, one character: "." or ","
};

} // namespace dravek
