#pragma once

// Fixed-width fields of the listings (monospaced font) and the one number formatter shared by
// listings, data-entry fields and files. Nothing here depends on the C locale: the decimal
// separator is always given by the caller.

#include "core/listing/DigitosDecimales.h"
#include "core/listing/EscrituraTexto.h"
#include "core/model/EstadoObra.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dravek {

// A number written plainly in its shortest exact form, with the user's separator: 275, 27,5.
std::string NumeroSimple(double valor, std::string_view separador);

// A whole number right-aligned to a width of characters: the digits with a leading minus sign
// when negative, blanks in front. A number wider than the column is returned whole.
std::string sNumeroEnt(std::int64_t valor, int ancho);

// A text left-aligned to a width counted in characters (UTF-8 code points, so "RIÑONES" is 7):
// padded with blanks, or cut to its first ancho characters.
std::string sTextoFijo(std::string_view texto, int ancho);

// The same appended to destino.
void AnadeTextoFijo(std::string &destino, std::string_view texto, int ancho);
void AnadeTextoFijo(Escritura &destino, std::string_view texto, int ancho);

// n blanks, none when n is 0 or less: the indents and gaps of the listing lines.
std::string Blancos(int n);

// A value through a Format-style mask: "#" an optional integer digit, "0" a required one, "."
// the decimal separator given (every place after it is a decimal printed). The "#" places
// never limit the integer part; at least one integer digit; no digit grouping; a minus sign in
// front of a negative number. "#####0.00" gives "0.50" for 0.5 and "1234567.00" for 1234567.
std::string FormateaMascara(double valor, std::string_view mascara, std::string_view separador);

// Value to show, its unit text and the decimals it is shown with.
struct UnidadConvertida {
    double valor = 0;
    std::string unidad;
    int decimales = 0;
};

// Converts a value in calculation units (MKS) for display by its conversion key: in SI
// (SistemaUnidades exactly "SI") the value is converted; in both systems the key gives the unit
// text and adjusts the decimals. Keys are matched exactly, case included. An unknown key gives
// -999999999 with no unit and the decimals unchanged, so the listing shows that number.
UnidadConvertida ConvierteUnidad(const EstadoEjecucion &ejecucion, double valor,
                                 std::string_view ClaveConversion, int decimales);

// A real number of a listing: converted by its key, formatted with the user's decimal separator
// (SeparadorDecimalLocal), right-aligned to a width (returned whole when wider), and, when
// conUnidad, followed by one blank and the unit text.
std::string sNumeroDob(const EstadoEjecucion &ejecucion, double valor, int ancho, int decimales,
                       std::string_view ClaveConversion, bool conUnidad);

// The pieces of a listing's number written straight into the text; used by ClaveNumero, whose
// fields a case writes by the dozen.
namespace campo_numero {

// Exact powers of ten, for the decimals a listing asks (a handful at most).
inline constexpr std::array<double, 16> PotenciasDiez = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Above this the units of magnitud x 10^decimales may already lie past the 15th significant
// digit, and the product may not hold its fraction exactly.
inline constexpr double LimiteRedondeoDirecto = 4e12;

// The value is first taken to 15 significant digits and then rounded half away from zero on
// that decimal form, as the old runtime's formatting did: 2.675 (stored as 2.67499999...) gives
// 2.68 and 1.005 gives 1.01 with 2 decimals. Deliberate.
//
// The direct way: y = magnitud x 10^decimales in floating point. The 15-digit form and the
// rounded product both lie within 0.62 x 10^(e + decimales - 14) of the exact magnitud x
// 10^decimales (e the place of its first digit), which is below y x 1e-14; a fraction of y
// farther than y x 1e-13 from a half therefore rounds the same way as the 15-digit form would.
// False when that cannot be told (and for a value that is not finite).
inline bool RedondeoDirecto(double magnitud, int decimales, std::uint64_t &redondeado)
{
    if (decimales < 0 || decimales >= static_cast<int>(PotenciasDiez.size())) {
        return false;
    }
    const double y = magnitud * PotenciasDiez[static_cast<std::size_t>(decimales)];
    if (!(y < LimiteRedondeoDirecto)) {
        return false;
    }
    // 0 <= y < 4e12: dropping the fraction is the floor, and exact. Through a signed whole
    // number, which the processor converts to in one instruction.
    const auto entero = static_cast<std::uint64_t>(static_cast<std::int64_t>(y));
    const double fraccion = y - static_cast<double>(entero);
    if (std::abs(fraccion - 0.5) <= y * 1e-13) {
        return false;
    }
    redondeado = entero + (fraccion > 0.5 ? 1U : 0U);
    return true;
}

// The same the long way, through the 15 digits: for the values on or next to a half. False
// when the rounded number would not fit 19 digits.
bool RedondeoQuinceDigitos(double magnitud, int decimales, std::uint64_t &redondeado);

// Fields written this way: at most this wide, a separator and a unit at most this long, at
// most this many decimals.
inline constexpr int AnchoMaximo = 64;
inline constexpr std::size_t PiezaMaxima = 16;
inline constexpr int DecimalesMaximos = 19;
// Bytes a field may take from where it starts: its blanks, or 20 digits, a minus sign and a
// separator; a blank and a unit; the fixed-size fill of the blanks.
inline constexpr std::size_t BytesCampo = 128;

// Digits of n, at least one.
inline int CuentaCifras(std::uint64_t n)
{
    int cifras = 1;
    for (; n >= 10000; n /= 10000) {
        cifras += 4;
    }
    return cifras + (n >= 10 ? 1 : 0) + (n >= 100 ? 1 : 0) + (n >= 1000 ? 1 : 0);
}

// Writes the last two digits of n just before p and returns where they start.
template <typename Entero> inline char *ParAntes(char *p, Entero n)
{
    constexpr Entero Cien = 100;
    p -= 2;
    std::memcpy(p, ParesDigitos.data() + 2 * (n % Cien), 2);
    return p;
}

// The digits of n (magnitude x 10^decimales) written back from q, the separator (written by
// ponSeparador, back from where it is given) before the decimals when there are any, and at
// least one integer digit. Returns where they start.
template <typename Entero, typename PonSeparador>
inline char *CifrasAntes(char *q, Entero n, int decimales, PonSeparador ponSeparador)
{
    int porEscribir = decimales;
    for (; porEscribir >= 2; porEscribir -= 2) {
        q = ParAntes(q, n);
        n /= 100;
    }
    if (porEscribir == 1) {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimales > 0) {
        q = ponSeparador(q);
    }
    while (n >= 100) {
        q = ParAntes(q, n);
        n /= 100;
    }
    if (n >= 10) {
        q = ParAntes(q, n);
    } else {
        *--q = static_cast<char>('0' + n);
    }
    return q;
}

// The decimal separator of a field, written back from where its decimals start: the usual "."
// or "," (one byte, one character), its size known where the field is written...
struct SeparadorSimple {
    char c;
    std::size_t Bytes() const { return 1; }
    std::size_t BytesDeMas() const { return 0; }
    char *Antes(char *q) const
    {
        *--q = c;
        return q;
    }
};

// ... or any other: up to PiezaMaxima bytes, BytesDeMas of them beyond its characters.
struct SeparadorLargo {
    std::string_view texto;
    std::size_t bytesDeMas;
    std::size_t Bytes() const { return texto.size(); }
    std::size_t BytesDeMas() const { return bytesDeMas; }
    char *Antes(char *q) const
    {
        if (texto.size() == 1) {
            *--q = texto[0];
        } else {
            q -= texto.size();
            std::memcpy(q, texto.data(), texto.size());
        }
        return q;
    }
};

// The layout of every number field of a listing, the one rule for all the ways its number is
// written: blanks in front up to ancho characters (none when the number is wider: it is
// written whole), the number, then one blank and the unit when conUnidad.
//
// The blanks in front of a number of caracteres characters.
inline std::size_t BlancosDelante(std::size_t caracteres, int ancho)
{
    const std::size_t columnas = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
    return caracteres < columnas ? columnas - caracteres : 0;
}

// What follows the number ending at fin; returns the end of the field.
inline char *PonUnidad(char *fin, std::string_view unidad, bool conUnidad)
{
    if (conUnidad) {
        *fin++ = ' ';
        // An empty unit may have no bytes at all, which memcpy may not be given.
        if (!unidad.empty()) {
            std::memcpy(fin, unidad.data(), unidad.size());
            fin += unidad.size();
        }
    }
    return fin;
}

// The field of sNumeroDob for the rounded whole number n = magnitude x 10^decimales (0 <=
// decimales <= DecimalesMaximos), laid out as above and written from p on (BytesCampo bytes of
// room): the minus sign, at least one integer digit, the separator and the decimals. Returns
// its end. Entero holds n: the digits of a number that fits 32 bits are found by 32-bit
// arithmetic, a few instructions fewer for every two of them.
//
// Lleno: the caller knows the number is no wider than ancho (CabeEnAncho, one byte a
// character, no unit), so that the field ends at ancho bytes exactly and is written back from
// there without its digits counted first: the usual field, written by the dozen.
template <bool Lleno, typename Entero, typename Separador>
inline char *EscribeCampo(char *p, Entero n, bool menos, int decimales, int ancho,
                          const Separador &separador, std::string_view unidad, bool conUnidad)
{
    char *fin = nullptr;
    if constexpr (Lleno) {
        fin = p + ancho;
    } else {
        const int cifras = CuentaCifras(n);
        const auto enteros = static_cast<std::size_t>(cifras > decimales ? cifras - decimales : 1);
        const auto d = static_cast<std::size_t>(decimales);
        const std::size_t bytesNumero =
            (menos ? 1 : 0) + enteros + (d > 0 ? separador.Bytes() : 0) + d;
        const std::size_t caracteres = bytesNumero - (d > 0 ? separador.BytesDeMas() : 0);
        fin = p + BlancosDelante(caracteres, ancho) + bytesNumero;
    }
    // The blanks in one fixed-size fill: 16 bytes for the usual field, all it may take for a
    // wider one.
    constexpr int AnchoUsual = 16;
    if (ancho <= AnchoUsual) {
        std::memset(p, ' ', static_cast<std::size_t>(AnchoUsual));
    } else {
        std::memset(p, ' ', static_cast<std::size_t>(AnchoMaximo));
    }
    char *const q =
        CifrasAntes(fin, n, decimales, [&separador](char *r) { return separador.Antes(r); });
    if (menos) {
        q[-1] = '-';
    }
    return PonUnidad(fin, unidad, conUnidad);
}

// Whole powers of ten, one for every count of digits a field may have room for: a number below
// CotasCifras[k] has at most k digits. Past 10^19, above every 64-bit number, the largest.
inline constexpr std::array<std::uint64_t, AnchoMaximo> CotasCifras = [] {
    std::array<std::uint64_t, AnchoMaximo> cotas{};
    std::uint64_t potencia = 1;
    for (std::size_t k = 0; k < cotas.size(); ++k) {
        constexpr std::size_t CifrasMaximas = 19;
        cotas[k] = k <= CifrasMaximas ? potencia : ~std::uint64_t{0};
        if (k < CifrasMaximas) {
            potencia *= 10;
        }
    }
    return cotas;
}();

// Whether the field of n (magnitude x 10^decimales), a minus sign in front or not, fills no
// more than ancho characters (ancho <= AnchoMaximo) with a one-character separator: then it
// fills ancho exactly, its blanks in front, and is written from its end without its digits
// counted first.
inline bool CabeEnAncho(std::uint64_t n, int decimales, int ancho)
{
    // Columns left for the digits once the minus sign and the separator have theirs.
    const int columnas = ancho - 1 - (decimales > 0 ? 1 : 0);
    if (columnas <= decimales) {
        // Not even the integer digit before the decimals.
        return false;
    }
    return n < CotasCifras[static_cast<std::size_t>(columnas)];
}

} // namespace campo_numero

// A conversion key of sNumeroDob looked up once, with the units system and the decimal
// separator of the moment, for a listing that writes many numbers with it. It refers to the
// key's table and to ejecucion's separator, which must outlive it.
class ClaveNumero {
public:
    ClaveNumero(const EstadoEjecucion &ejecucion, std::string_view ClaveConversion);
    // The same for the units system (enSI: SistemaUnidades exactly "SI") and a separator,
    // which must outlive it.
    ClaveNumero(bool enSI, std::string_view separador, std::string_view ClaveConversion);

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
    void AnadeLargo(Escritura &destino, const Convertido &c, int ancho, bool conUnidad) const;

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
