#pragma once

// The internals of a listing's number field, written straight into the text by ClaveNumero:
// the value rounded to the whole number of its digits, the digits written back from the end of
// the field, the field's one layout. They sit in a header because the usual field is written
// inline where a listing writes its numbers by the dozen (a call for each made the Normal
// listing of a reinforced-concrete run some 2.6 % dearer in instructions). Only ClaveNumero.h
// includes this: numbers are written through ClaveNumero or LineaImpresa::Numero.

#include "core/listing/DigitosDecimales.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dravek::campo_numero {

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

} // namespace dravek::campo_numero
