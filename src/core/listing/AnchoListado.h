#pragma once

// How wide and how tall each printed kind of the calculation listing is laid out: the widest
// line its layout can build, in columns of Courier New at 10 points (a line of n characters at
// 12 points takes 1.2 n columns), and its longest page. The printer is told them at the start
// of the document, so that it can place every page of the document the same way with that line
// and that page on the paper.

#include "core/model/EstadoObra.h"
#include "core/plataforma/Impresora.h"

namespace dravek {

// Normal: the case line under every page header, its 40-character description between the case
// and run numbers and both pressures at their full field widths with their units (107 columns
// with a one-digit case number and the usual pressures, 112 with a three-digit one).
inline constexpr int ColumnasListadoNormal = 112;
// Tabular (landscape): the rule under the run heading, 5 blanks and 127 dashes, and the page
// line, 110 characters at 12 points.
inline constexpr int ColumnasListadoTabular = 132;
// Pantalla: the ring-force tables of a post-tensioned pipe end at column 97; the case header of
// a new page takes 95 with a five-digit case number.
inline constexpr int ColumnasListadoPantalla = 97;

constexpr int ColumnasListado(ClaseListado clase)
{
    switch (clase) {
    case ClaseListado::Normal:
        return ColumnasListadoNormal;
    case ClaseListado::Tabular:
        return ColumnasListadoTabular;
    case ClaseListado::Pantalla:
        return ColumnasListadoPantalla;
    }
    return ColumnasListadoNormal;
}

// The same in millimetres, as the printer takes it.
constexpr double AnchoListado(ClaseListado clase)
{
    return ColumnasListado(clase) * AnchoCaracterFuente(10);
}

// The longest page of the Normal listing with the Lamé coefficients: the Lamé page of a
// post-tensioned hypothesis, which holds its report whole (the hypothesis's stress tables
// follow the coefficients on it). The short page header with the two-line context of a case
// after the first of its height (2 blank lines, the page number line at 14 points, 2 blank
// lines, 2 lines), the hypothesis's heading and the report: 74 lines, where the old page held
// 71 with a line at 14 points. Every other page of every kind fits the old page.
inline constexpr int LineasPaginaLame = 74;

// How tall the pages of a printed kind are laid out, mm (0: the old page's printable height).
constexpr double AltoListado(ClaseListado clase, bool lame)
{
    return clase == ClaseListado::Normal && lame
               ? (LineasPaginaLame - 1) * AltoLineaFuente(10) + AltoLineaFuente(14)
               : 0.0;
}

// The printer readied for a listing of the kind chosen, before its first line: the page's
// orientation (landscape for the Tabular kind), the widest line and the longest page.
inline void PreparaImpresoraListado(Impresora &impresora, const EstadoListado &listado)
{
    impresora.PonOrientacion(listado.TipoListado == ClaseListado::Tabular ? Orientacion::Horizontal
                                                                          : Orientacion::Vertical);
    impresora.PonAnchoListado(AnchoListado(listado.TipoListado));
    impresora.PonAltoListado(AltoListado(listado.TipoListado, listado.ListadoLame));
}

} // namespace dravek
