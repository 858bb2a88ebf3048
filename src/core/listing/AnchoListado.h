#pragma once

// How wide each printed kind of the calculation listing is laid out: the widest line its layout
// can build, in columns of Courier New at 10 points (a line of n characters at 12 points takes
// 1.2 n columns). The printer is told it at the start of the document, so that it can place
// every page of the document the same way with that line on the paper.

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

} // namespace dravek
