#pragma once

// The printer as the listings use it. Coordinates are millimetres from the top-left corner of
// the printable area; text is UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace dravek {

// Failure numbers of a printer operation, as the listings report them.
inline constexpr int SinErrorImpresora = 0;
// The printer's own error: the operation that failed may be skipped and printing go on.
inline constexpr int ErrorPropioImpresora = 482;
// A picture file that cannot be read; any number other than 482 ends the printed listing.
inline constexpr int ErrorImagenNoValida = 481;

// Why the print system did not take a document, as the engineer is told it.
enum class CausaRechazo : std::int16_t {
    Rechazado,   // the printer's queue refused it, or it could not be handed over
    SinServicio, // the print service could not be reached
    NoExiste,    // the printer named is no longer installed
};

// A print system's refusal of a document, or its silence: the printer the document was for,
// the reason in the print system's own words (which the program cannot translate) and what kind
// of refusal it was.
struct RechazoImpresora {
    std::string impresora;
    std::string motivo;
    CausaRechazo causa = CausaRechazo::Rechazado;
    bool operator==(const RechazoImpresora &) const = default;
};

enum class Orientacion : std::int16_t { Vertical = 1, Horizontal = 2 };

// The page the listings were laid out for: A4 with the 1/6 in (4.23 mm) unprintable margin of
// the laser printers of the time. Every printer uses this geometry, so the paging decided by
// the listing is the paging on paper.
inline constexpr double AnchoHoja = 210.0;            // mm
inline constexpr double AltoHoja = 297.0;             // mm
inline constexpr double MargenImpresora = 25.4 / 6.0; // mm, on each side

// Printable height: 288.5 mm portrait, 201.5 mm landscape.
constexpr double AltoPaginaImprimible(Orientacion orientacion)
{
    const double alto = orientacion == Orientacion::Horizontal ? AnchoHoja : AltoHoja;
    return alto - 2.0 * MargenImpresora;
}

// Printable width of the old page: 201.5 mm portrait, 288.5 mm landscape. The listings were laid
// out for it; a kind laid out wider says how wide (Impresora::PonAnchoListado).
constexpr double AnchoPaginaImprimible(Orientacion orientacion)
{
    const double ancho = orientacion == Orientacion::Horizontal ? AltoHoja : AnchoHoja;
    return ancho - 2.0 * MargenImpresora;
}

// Height of a printed line: Courier New's line spacing is 2320/2048 em (ascent 1705 and descent
// 615 font units), so 10 points take 3.996 mm. That gives 72 lines to a portrait page (the
// budget of the Pantalla listing) and 50 to a landscape page (the Tabular budget).
constexpr double AltoLineaFuente(double puntos)
{
    return puntos * 25.4 / 72.0 * 2320.0 / 2048.0;
}

// The paging rule of a printed listing: a line of altoLinea mm that would start at y mm goes
// to a new page first when it would run more than tolerancia mm past a page of altoPagina mm,
// though never at the top of a page, so that a line taller than a page cannot start pages
// forever. Every printer pages by it, the tests' recording printer too.
constexpr bool EmpiezaPaginaAntes(double y, double altoLinea, double altoPagina, double tolerancia)
{
    return y > 0 && y + altoLinea > altoPagina + tolerancia;
}

// Width of a character of Courier New, whose every character advances 1229/2048 em: 2.117 mm at
// 10 points, so that a 97-character line takes 205 mm.
constexpr double AnchoCaracterFuente(double puntos)
{
    return puntos * 25.4 / 72.0 * 1229.0 / 2048.0;
}

// Pen width unit: one dot of a 600 dpi printer, so the usual width 5 draws 0.21 mm.
inline constexpr double MilimetrosPorPuntoLapiz = 25.4 / 600.0;

// A printer starts each document portrait, one copy, Courier New 10 regular, at the top.
class Impresora {
public:
    virtual ~Impresora() = default;

    // Taken when the document starts (the orientation also at a new page); the listing sets
    // them before its first line.
    virtual void PonOrientacion(Orientacion orientacion) = 0;
    virtual void PonCopias(int copias) = 0;
    // How far from the left edge the document's widest line can reach, mm at the fonts it
    // prints with (its pictures and rules reach no further): a listing laid out wider than the
    // old page's printable width (AnchoPaginaImprimible) says so before its first line. A
    // printer that places its pages inside margins of its own fits that width and the page's
    // printable height on the paper, the same for every page of the document; the listing's
    // paging and lines stay as they are. Until said, and again after each document, the old
    // page's printable width.
    virtual void PonAnchoListado(double milimetros) { static_cast<void>(milimetros); }
    // How tall a page of the document is laid out, mm at the fonts it prints with: a listing
    // whose longest page runs past the old page's printable height (AltoPaginaImprimible) says
    // so before its first line (0: that height). Every printer pages by it (AltoPagina), so that
    // such a page is not broken by the paging rule where the listing put no page header; a
    // printer that places its pages inside margins of its own fits it on the paper with the
    // width, the same for every page of the document. Until said, and again after each
    // document, the old page's printable height.
    virtual void PonAltoListado(double milimetros) = 0;
    // Paper a listing whose lines begin at the left edge keeps bare before them, mm at its
    // fonts, so that they begin where the other listings' lines, which start with blanks, do.
    // A printer that places its pages inside margins of its own adds it to its left margin;
    // the listing's lines stay as they are. Until said, and again after each document, none.
    virtual void PonSangriaListado(double milimetros) { static_cast<void>(milimetros); }

    // Font of the lines printed next.
    virtual void PonNombreFuente(const std::string &nombre) = 0;
    virtual void PonTamanoFuente(double puntos) = 0;
    virtual void PonNegrita(bool negrita) = 0;
    virtual void PonSubrayado(bool subrayado) = 0;

    // Prints the line at the left edge and the current vertical position, then moves that
    // position down by AltoLinea(). A printer never starts a page by itself: the listing does
    // (SalidaListado::ImprimeLinea), so every line is meant to go through the listing.
    virtual void ImprimeLinea(std::string_view linea) = 0;
    // A line as a listing prints it (SalidaListado::ImprimeLinea): first a new page when the
    // line would run more than tolerancia mm past the bottom of this one, though never at the
    // top of a page, then the line. The same as those calls one by one, which it makes; a
    // printer that knows its own position and sizes may do it in one step.
    virtual void ImprimeLineaPaginada(std::string_view linea, double tolerancia)
    {
        if (EmpiezaPaginaAntes(PosicionVertical(), AltoLinea(), AltoPagina(), tolerancia)) {
            NuevaPagina();
        }
        ImprimeLinea(linea);
    }
    virtual double PosicionVertical() const = 0; // mm
    virtual void PonPosicionVertical(double y) = 0;
    virtual double AltoLinea() const = 0;  // mm the next line takes with the current font
    virtual double AltoPagina() const = 0; // printable height of the current page, mm

    // Straight line between two points; colour as red + 256 green + 65536 blue, 0 black.
    virtual void PonGrosorLapiz(int puntos) = 0;
    virtual void Linea(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;

    // A picture file with its top-left corner at (x, y), at its own size or scaled into a
    // rectangle. An empty file name is the empty picture and paints nothing. The result is
    // SinErrorImpresora or the failure number.
    [[nodiscard]] virtual int DibujaImagen(const std::string &fichero, double x, double y) = 0;
    [[nodiscard]] virtual int DibujaImagenEnRectangulo(const std::string &fichero, double x,
                                                       double y, double ancho, double alto) = 0;

    virtual void NuevaPagina() = 0;
    // Hands the document over (or writes the file). The result is SinErrorImpresora or the
    // first failure of the document, which was then not printed whole.
    [[nodiscard]] virtual int FinDocumento() = 0;
    // After a FinDocumento that failed because the print system refused the document or could
    // not be reached: its answer, so that the engineer learns which printer and why. Empty
    // (no printer named) for any other failure, and after a document handed over.
    virtual RechazoImpresora Rechazo() const { return {}; }
};

} // namespace dravek
