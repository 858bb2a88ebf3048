#pragma once

// Where every listing of a calculation goes: the text of the screen listing window, or the
// printer in one of the three printed kinds (Normal, Tabular, Pantalla), with the page layout
// they share. The selection and the page counters are in EstadoObra::listado.

#include "core/listing/TextosGuardados.h"
#include "core/model/EstadoObra.h"
#include "core/plataforma/Impresora.h"
#include "core/plataforma/Reloj.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dravek {

// Splits the head line off a text of at most ancho characters (UTF-8 characters, not bytes):
// at a carriage return within the first ancho + 1 characters (a line feed right after it goes
// too), else, when the text is longer, at the last blank or control character among the first
// ancho; a word with no such character is cut at ancho. resto keeps what follows, without
// leading and trailing blanks.
void PartirTexto(std::string &resto, std::string &linea, int ancho);

class LineaImpresa;

// The page number line of the Normal and Tabular listings, written into linea: blancos blanks,
// the page label of the language, ":" and the page number right-justified in 5 columns. A
// number of five digits or more is set one blank apart from the label, and the line keeps its
// length: the blanks before the label give way to the number. Returns linea.
LineaImpresa &LineaNumeroPagina(LineaImpresa &linea, int blancos, std::string_view etiqueta,
                                std::int64_t pagina);

// The start of a case's title on the Pantalla listing, written into linea: the case's number,
// the run's and the run's title. Returns linea, for the rest of the line.
LineaImpresa &EmpiezaTituloCasoPantalla(LineaImpresa &linea, const EstadoObra &estado);

class SalidaListado {
public:
    // Both must outlive the listing.
    SalidaListado(const Reloj &reloj, Impresora &impresora)
        : m_reloj(reloj), m_impresora(impresora)
    {
    }

    Impresora &impresora() { return m_impresora; }

    // The screen listing grows for a whole command and is emptied by the next one.
    const std::string &TextoPantalla() const { return m_pantalla; }
    void VaciaPantalla() { m_pantalla.clear(); }
    // The screen text itself, for a listing that writes its lines and numbers straight into it
    // rather than through a line of its own.
    std::string &Pantalla() { return m_pantalla; }
    // Room for this many more bytes of screen text, made ready at once: a long run, whose
    // cases write the same text each, asks for all it will write after its first cases.
    void ReservaPantalla(std::size_t bytes);

    // Appends to the screen text, whatever Imprimiendo says: a line feed per blank line before,
    // the text, a line feed per line end after.
    void EscribePantalla(int lineasAntes, std::string_view texto, int finesDespues);

    // Prints one line, first starting a new page when the line would run past the bottom: the
    // old printer did that by itself, without a page header and without counting a page number,
    // and the Normal listing relies on it. Every printed line of the listings goes through here.
    // Never at the top of a page, so a line taller than a page cannot start pages forever.
    void ImprimeLinea(std::string_view linea)
    {
        m_impresora.ImprimeLineaPaginada(linea, ToleranciaPagina);
    }

    // Whether n more lines of the current font fit on the printer's page below what it holds, as
    // the paging rule reckons a line: a block that must not be broken where the listing puts no
    // page header asks before its lines, and starts a headed page itself when they do not fit.
    bool CabenLineas(int n) const
    {
        return !EmpiezaPaginaAntes(m_impresora.PosicionVertical(), n * m_impresora.AltoLinea(),
                                   m_impresora.AltoPagina(), ToleranciaPagina);
    }

    // n lines of one blank on the printer; nothing on the screen. Here, so that each blank
    // line is one call from the listing to the printer: a printed case skips some hundred.
    void SaltaLineas(const EstadoObra &estado, int n)
    {
        if (estado.listado.Imprimiendo) {
            LineasEnBlanco(n);
        }
    }

    // Page header of the Normal listing, page line of the Tabular one (which starts the page's
    // line budget); nothing on the Pantalla listing or the screen. The caller starts the page
    // and counts NumeroPagina.
    void CabeceraPagina(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo);
    // The short page header of a page that belongs to the whole run rather than to a case (the
    // post-tensioning characteristics): its context line is the run's description alone, as on
    // the run's first pages, wherever the page falls (a long load table, an earlier run of the
    // project push it on).
    void CabeceraPaginaTramo(EstadoObra &estado, std::int32_t numeroCaso);

    // Pantalla listing: room for a block of n lines, on a new page with a case header when the
    // block does not fit in the page's 72 lines.
    void CabeceraCaso(EstadoObra &estado, std::int32_t lineas);

    // Headings of the summary tables of the Tabular listing; the first row under either shows
    // its height even when the row above the heading had the same one.
    void CabeceraTablaArmado(EstadoObra &estado);
    void CabeceraTablaPostesado(EstadoObra &estado);

private:
    // Rounding of the summed line heights must not push the last line of a full page over.
    static constexpr double ToleranciaPagina = 1e-9; // mm

    void LineasEnBlanco(int n)
    {
        // One blank: a printed listing skips lines by the thousand.
        constexpr std::string_view LineaEnBlanco = " ";
        for (int i = 0; i < n; ++i) {
            ImprimeLinea(LineaEnBlanco);
        }
    }
    static void ListaAlturaBajoCabecera(EstadoObra &estado);
    void Cabecera(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo,
                  bool paginaDelTramo);
    void CabeceraNormal(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo,
                        bool paginaDelTramo);
    void CabeceraTabular(EstadoObra &estado);

    const Reloj &m_reloj;
    Impresora &m_impresora;
    std::string m_pantalla;
    TextosGuardados m_lineasCaso; // the lines of the case under the last Normal page header
};

} // namespace dravek
