/*
 * Writes the reinforced-concrete design's lines to the listing in use. Most exported calls first
 * read EstadoListado: whether it is printing (Imprimiendo) and which kind (TipoListado). When not
 * printing they write screen lines through SalidaListado::EscribePantalla; when printing they
 * print LineaImpresa lines, or return for kinds their block does not cover. A Bloque built per
 * call bundles the context, state, output sink and language offset that the helpers share.
 * ListaResultadosArmado sends a case's results to the Normal block, the Pantalla lines, the screen
 * lines or one Tabular row. State written here includes the page number, the remaining lines of a
 * Tabular page and the last height listed.
 */
#include "core/reinforced/ListadoArmado.h"

#include "core/listing/CamposTexto.h"
#include "core/listing/ClaveNumero.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"
#include "core/reinforced/DisponeArmadura.h"
#include "core/reinforced/ListadoAvisos.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dravek {

namespace {

// The materials' heading of a case on the Normal listing.
constexpr std::int32_t TextoColumnasMateriales = 546;
// The pressures of the hypotheses.
constexpr std::int32_t TextoHipotesisDP = 548;
constexpr std::int32_t TextoHipotesisMDP = 549;
constexpr std::int32_t TextoHipotesisSTP = 550;
constexpr std::int32_t TextoHipotesisPP = 551;
// The heading of the hypotheses' forces.
constexpr std::int32_t TextoSeccionesEsfuerzos = 553;
constexpr std::int32_t TextoColumnasEsfuerzos = 554;
// The heading of the hypotheses' total reinforcement, four lines.
constexpr std::int32_t TextoTotalesArmadura = 555;
constexpr std::int32_t TextoTotalesTotal = 556;
constexpr std::int32_t TextoTotalesHipotesis = 557;
constexpr std::int32_t TextoTotalesRaya = 558;
// The units after the reinforcement results: of the Normal listing, of the screen and the
// Pantalla listing, and of the total on all three.
constexpr std::int32_t TextoUnidadInteriorNormal = 570;
constexpr std::int32_t TextoUnidadExteriorNormal = 571;
constexpr std::int32_t TextoUnidadInterior = 574;
constexpr std::int32_t TextoUnidadExterior = 575;
constexpr std::int32_t TextoUnidadTotal = 577;
// The cracking check of a pipe without a cylinder.
constexpr std::int32_t TextoComprobacionFisuracion = 578;
constexpr std::int32_t TextoTensionMaxima = 579;
constexpr std::int32_t TextoTensionAdmisible = 580;
constexpr std::int32_t TextoUnidadTensionMaxima = 581;
constexpr std::int32_t TextoUnidadTensionAdmisible = 582;
// The strengths before the results: on the screen, and on the Pantalla listing.
constexpr std::int32_t TextoFckEnPantalla = 583;
constexpr std::int32_t TextoFydEnPantalla = 584;
constexpr std::int32_t TextoFck = 585;
constexpr std::int32_t TextoFyd = 586;
constexpr std::int32_t TextoEspesorInsuficiente = 565;
constexpr std::int32_t TextoEspesorInsuficienteResaltado = 566;
constexpr std::int32_t TextoEspesorInsuficientePantalla = 567;
constexpr std::int32_t TextoArmaduraMayorMaxima = 670;
constexpr std::int32_t TextoPorRetraccionLisas = 671;
constexpr std::int32_t TextoArmaduraMayorMaximaResaltado = 672;
constexpr std::int32_t TextoCuantia = 675;
constexpr std::int32_t TextoMomentoTope = 1082;

// True only while printing and on the given listing kind. On the screen pass Imprimiendo is false,
// so every Normal-only call that uses this returns at once.
bool Imprime(const EstadoObra &estado, ClaseListado clase)
{
    return estado.listado.Imprimiendo && estado.listado.TipoListado == clase;
}

// The calls of one block share these.
class Bloque {
public:
    // The language offset is copied once, while the references stay bound to the context, so the
    // context must outlive the Bloque.
    explicit Bloque(ContextoCalculo &contexto)
        : m_contexto(contexto), m_estado(contexto.estado), m_salida(contexto.salida),
          m_d(contexto.estado.ejecucion.DesplazamientoIdioma)
    {
    }

    // T gives a std::string for building screen lines, and V gives the same resource as a
    // TextoTabla for LineaImpresa::Texto.
    std::string T(std::int32_t n) const { return Texto(m_d, n); }
    TextoTabla V(std::int32_t n) const { return Texto(m_d, n); }
    // F is the string form of a number used on screen lines, as ListaCuantiaExcesiva does with the
    // steel ratio; it formats through the run's execution settings.
    std::string F(double valor, int ancho, int decimales, std::string_view clave = "",
                  bool conUnidad = false) const
    {
        return sNumeroDob(m_estado.ejecucion, valor, ancho, decimales, clave, conUnidad);
    }
    // A line of the printed listing, written in place.
    LineaImpresa L() { return {}; }
    void Salta(int n) { m_salida.SaltaLineas(m_estado, n); }
    void Pantalla(int antes, const std::string &texto, int despues)
    {
        m_salida.EscribePantalla(antes, texto, despues);
    }
    void Negrita(bool negrita) { m_salida.impresora().PonNegrita(negrita); }
    void Tamano(double puntos) { m_salida.impresora().PonTamanoFuente(puntos); }

    ContextoCalculo &contexto() { return m_contexto; }
    EstadoObra &estado() { return m_estado; }
    SalidaListado &salida() { return m_salida; }
    std::int32_t d() const { return m_d; }

private:
    ContextoCalculo &m_contexto;
    EstadoObra &m_estado;
    SalidaListado &m_salida;
    std::int32_t m_d;
};

// "ARMADURA INTERIOR        ..." : the label in its field, 2 blanks, the value, the unit.
void ImprimeResultado(Bloque &b, const ClaveNumero &sinUnidad, int sangria,
                      const CampoTextos &rotulo, int entrada, double valor, int decimales,
                      std::int32_t unidad)
{
    // The value takes 10 columns with the given decimals and no conversion key (sinUnidad), and
    // the unit text follows it with no blank.
    b.L()
        .Blancos(sangria)
        .Campo(b.d(), rotulo, entrada)
        .Blancos(2)
        .Numero(sinUnidad, valor, 10, decimales)
        .Texto(b.V(unidad))
        .Imprime(b.salida());
}

// On the Normal listing it prints either the limit-moment warning or the three areas in bold:
// interior, exterior, then the total set off by a blank line. After that, and only for a pipe
// without a cylinder (IndicadorCamisa 0), it prints the cracking check with the maximum and
// admissible stresses to two decimals.
void ListaResultadosNormal(Bloque &b, const ResultadoArmado &r)
{
    const EstadoObra &estado = b.estado();
    const ClaveNumero sinUnidad(estado.ejecucion, "");
    // A refused section gets the warning instead of the areas, so the Normal block never shows
    // values for it; the cracking check below is still decided on its own.
    if (estado.resultados.MomentoTopeSuperado) {
        ListaMomentoTope(b.contexto());
    } else {
        b.Salta(3);
        b.Tamano(10);
        b.Negrita(true);
        b.Salta(1);
        ImprimeResultado(b, sinUnidad, 8, CampoRotuloNormal, 1, r.ArmaduraInterior, 1,
                         TextoUnidadInteriorNormal);
        ImprimeResultado(b, sinUnidad, 8, CampoRotuloNormal, 2, r.ArmaduraExterior, 1,
                         TextoUnidadExteriorNormal);
        b.Salta(1);
        ImprimeResultado(b, sinUnidad, 8, CampoRotuloTotal, 1, r.ArmaduraTotal, 1,
                         TextoUnidadTotal);
        // Bold is switched off before the cracking block; that block's heading turns it on for its
        // one line only, and the stress values print in regular weight.
        b.Negrita(false);
        b.Tamano(10);
    }
    if (estado.tramo.IndicadorCamisa == 0) {
        b.Salta(2);
        b.Tamano(10);
        b.Negrita(true);
        b.L().Blancos(8).Texto(b.V(TextoComprobacionFisuracion)).Imprime(b.salida());
        b.Negrita(false);
        b.Tamano(10);
        b.Salta(1);
        // The stresses use no conversion key: they print as held in the results, each in 10
        // columns to two decimals.
        b.L()
            .Blancos(8)
            .Texto(b.V(TextoTensionMaxima))
            .Numero(sinUnidad, estado.resultados.TensionMaxima, 10, 2)
            .Texto(b.V(TextoUnidadTensionMaxima))
            .Imprime(b.salida());
        b.L()
            .Blancos(8)
            .Texto(b.V(TextoTensionAdmisible))
            .Numero(sinUnidad, estado.resultados.TensionAdmisible, 10, 2)
            .Texto(b.V(TextoUnidadTensionAdmisible))
            .Imprime(b.salida());
    }
}

// The line of ImprimeResultado written into linea, for the screen, which gets these every case.
const std::string &LineaResultado(std::string &linea, Bloque &b, int sangria,
                                  const CampoTextos &rotulo, int entrada, double valor,
                                  int decimales, std::int32_t unidad)
{
    // assign clears the buffer before each line, so the three calls in ListaResultadosEnPantalla
    // can share one string. Each returned reference must reach Pantalla before the next call
    // overwrites it.
    linea.assign(static_cast<std::size_t>(sangria), ' ');
    AnadeTextoEnCampo(linea, b.d(), rotulo, entrada);
    linea.append(2, ' ');
    // The number takes 10 columns without conversion, as ImprimeResultado prints it, so the screen
    // and printed lines line up the same way.
    ClaveNumero(b.estado().ejecucion, "").Anade(linea, valor, 10, decimales);
    linea += b.T(unidad);
    return linea;
}

// The screen lines when not printing: the concrete and steel strengths converted by the
// "Kp/cm2->MPa" key with their unit, then the limit-moment warning if any, then the three areas to
// two decimals. Unlike the Normal block, the areas appear here even when the limit moment was
// exceeded.
void ListaResultadosEnPantalla(Bloque &b, const ResultadoArmado &r)
{
    const DatosTramo &tramo = b.estado().tramo;
    // Built in the context's line buffer, whose memory is kept from case to case.
    std::string &linea = b.contexto().memoria.linea;
    const ClaveNumero tensiones(b.estado().ejecucion, "Kp/cm2->MPa");
    linea.assign(19, ' ');
    linea += b.T(TextoFckEnPantalla);
    tensiones.Anade(linea, tramo.FCK, 7, 2, true);
    linea += b.T(TextoFydEnPantalla);
    tensiones.Anade(linea, tramo.Fyd, 7, 2, true);
    b.Pantalla(1, linea, 1);
    if (b.estado().resultados.MomentoTopeSuperado) {
        ListaMomentoTope(b.contexto());
    }
    b.Pantalla(1,
               LineaResultado(linea, b, 14, CampoRotuloPantalla, 1, r.ArmaduraInterior, 2,
                              TextoUnidadInterior),
               1);
    // The exterior and total lines pass 0 as antes, while the interior line passes 1, so the three
    // areas form one group after the strengths.
    b.Pantalla(0,
               LineaResultado(linea, b, 14, CampoRotuloPantalla, 2, r.ArmaduraExterior, 2,
                              TextoUnidadExterior),
               1);
    b.Pantalla(
        0, LineaResultado(linea, b, 14, CampoRotuloTotal, 1, r.ArmaduraTotal, 2, TextoUnidadTotal),
        1);
}

// On the Pantalla listing, CabeceraCaso is called twice: with 2 before the strengths line, and
// with 4 before the areas when an override is used or 6 otherwise.
void ListaResultadosPantalla(Bloque &b, const ResultadoArmado &r)
{
    EstadoObra &estado = b.estado();
    const DatosTramo &tramo = estado.tramo;
    b.salida().CabeceraCaso(estado, 2);
    b.Salta(1);
    const ClaveNumero tensiones(estado.ejecucion, "Kp/cm2->MPa");
    b.L()
        .Blancos(18)
        .Texto(b.V(TextoFck))
        .Numero(tensiones, tramo.FCK, 10, 2, true)
        .Blancos(3)
        .Texto(b.V(TextoFyd))
        .Numero(tensiones, tramo.Fyd, 10, 2, true)
        .Imprime(b.salida());
    if (estado.resultados.MomentoTopeSuperado) {
        ListaMomentoTope(b.contexto());
    }

    // A stored override shows as typed, with one decimal; a cylinder without spirals has a
    // total of one decimal.
    int decimales = 2;
    int decimalesTotal = estado.resultados.NESPIN > 0 ? 2 : 1;
    // For example, NESPIN 0 with no override gives the faces 2 decimals and the total 1. Any
    // override gives 1 decimal to all three, whatever NESPIN is.
    if (r.hayAjuste) {
        decimales = 1;
        decimalesTotal = 1;
    }
    b.salida().CabeceraCaso(estado, r.hayAjuste ? 4 : 6);
    b.Salta(1);
    const ClaveNumero sinUnidad(estado.ejecucion, "");
    ImprimeResultado(b, sinUnidad, 18, CampoRotuloPantalla, 1, r.ArmaduraInterior, decimales,
                     TextoUnidadInterior);
    ImprimeResultado(b, sinUnidad, 18, CampoRotuloPantalla, 2, r.ArmaduraExterior, decimales,
                     TextoUnidadExterior);
    ImprimeResultado(b, sinUnidad, 18, CampoRotuloTotal, 1, r.ArmaduraTotal, decimalesTotal,
                     TextoUnidadTotal);
}

// One row per case on the Tabular listing, which pages itself: when the remaining-line counter
// runs out, a new page gets its page header and table header before the row is printed.
void ListaFilaTabular(Bloque &b, std::int32_t numeroCaso, const ResultadoArmado &r)
{
    EstadoObra &estado = b.estado();
    EstadoListado &listado = estado.listado;
    const ResultadosCaso &res = estado.resultados;

    // The counter is decremented before the check, so a counter of 1 goes to 0 and starts the new
    // page for this very row.
    --listado.LineasRestantes;
    if (listado.LineasRestantes <= 0) {
        ++listado.NumeroPagina;
        b.salida().impresora().NuevaPagina();
        b.salida().CabeceraPagina(estado, numeroCaso, true);
        b.salida().CabeceraTablaArmado(estado);
    }

    const ClaveNumero sinUnidad(estado.ejecucion, "");
    LineaImpresa fila = b.L();
    fila.Blancos(5);
    // Rows of one fill height show it on their first row only. Exact comparison on purpose:
    // both values are copies of the same height.
    if (estado.caso.AlturaActual != listado.UltimaAlturaListada) {
        fila.Numero(sinUnidad, estado.caso.AlturaActual, 6, 2);
        // UltimaAlturaListada lives in the listing state and persists across cases, so the
        // following rows of the same height print 6 blanks in place of the height.
        listado.UltimaAlturaListada = estado.caso.AlturaActual;
    } else {
        fila.Blancos(6);
    }

    // Each column keeps one format whether the row is designed or a stored override, so that
    // the pressures and areas of a column are read alike: the pressure as the designed rows
    // print it, the reinforcement to one decimal as every other area of the row.
    fila.Blancos(2)
        .Numero(ClaveNumero(estado.ejecucion, "at->MPa"), estado.caso.DP, 7, 1)
        .Blancos(4);
    // The cylinder's area, then the bars' when there are any.
    const auto camisaRefuerzo = [&](double camisa, bool hayRefuerzo, double refuerzo) {
        fila.Numero(sinUnidad, camisa, 6, 1).Blancos(4);
        // The 5 blanks for a row without bars keep the interior, exterior and total columns
        // aligned with rows that have them.
        if (hayRefuerzo) {
            fila.Numero(sinUnidad, refuerzo, 5, 1);
        } else {
            fila.Blancos(5);
        }
    };
    // An override has bars when its Refuerzo is nonzero, and a designed row has bars when NESPIN >
    // 0. For example, an override with Refuerzo 0 leaves the bars column blank.
    if (r.hayAjuste) {
        camisaRefuerzo(r.ajuste.Camisa, r.ajuste.Refuerzo != 0, r.ajuste.Refuerzo);
    } else {
        camisaRefuerzo(res.ArmaduraCalculadaCamisa, res.NESPIN > 0, res.ArmaduraCalculadaRefuerzo);
    }
    fila.Blancos(1)
        .Numero(sinUnidad, r.ArmaduraInterior, 7, 1)
        .Blancos(2)
        .Numero(sinUnidad, r.ArmaduraExterior, 10, 1)
        .Blancos(7)
        .Numero(sinUnidad, r.ArmaduraTotal, 6, 1);
    // A refused section is no design: the row says so, as a failed post-tensioned row does.
    if (res.MomentoTopeSuperado) {
        // The warning text follows the total after 4 blanks. This row is the only place the
        // Tabular listing shows the limit moment, because ListaMomentoTope skips Tabular.
        fila.Blancos(4).Texto(b.V(TextoMomentoTope));
    }
    fila.Imprime(b.salida());
}

} // namespace

// On the Normal listing, each call starts a new page, increasing NumeroPagina before NuevaPagina.
// It then prints the materials heading, a rule under it, and one row of strengths and geometry.
void ListaCabeceraArmado(ContextoCalculo &contexto, std::int32_t numeroCaso)
{
    EstadoObra &estado = contexto.estado;
    if (!Imprime(estado, ClaseListado::Normal)) {
        return;
    }
    Bloque b(contexto);
    Impresora &impresora = contexto.salida.impresora();
    const DatosTramo &tramo = estado.tramo;

    ++estado.listado.NumeroPagina;
    impresora.NuevaPagina();
    contexto.salida.CabeceraPagina(estado, numeroCaso, false);
    b.L().Blancos(17).Texto(b.V(TextoColumnasMateriales)).Imprime(b.salida());
    impresora.PonGrosorLapiz(5);
    // The rule is drawn 2 mm below the current vertical position, so it falls under the heading
    // line just printed.
    const double y = impresora.PosicionVertical() + 2; // mm
    impresora.Linea(32, y, 155, y, 0);
    b.Salta(1);
    const ClaveNumero tensiones(estado.ejecucion, "Kp/cm2->MPa");
    const ClaveNumero sinUnidad(estado.ejecucion, "");
    // Each field is 10 columns wide. FCK and Fyd have 0 decimals and Fct has 1, all converted by
    // the strength key. ESP, RECI and RECE have 3 decimals and no conversion.
    b.L()
        .Blancos(10)
        .Numero(tensiones, tramo.FCK, 10, 0)
        .Numero(tensiones, tramo.Fct, 10, 1)
        .Numero(tensiones, tramo.Fyd, 10, 0)
        .Numero(sinUnidad, tramo.ESP, 10, 3)
        .Numero(sinUnidad, tramo.RECI, 10, 3)
        .Numero(sinUnidad, tramo.RECE, 10, 3)
        .Imprime(b.salida());
}

void ListaEsfuerzosArmado(ContextoCalculo &contexto, const TablaHipotesis &MomentosPorHipotesis,
                          const TablaHipotesis &AxilesPorHipotesis)
{
    const EstadoObra &estado = contexto.estado;
    if (!Imprime(estado, ClaseListado::Normal)) {
        return;
    }
    Bloque b(contexto);
    const DatosCaso &caso = estado.caso;
    // Each pressure is converted by the "at->MPa" key and printed with its unit, one line per
    // hypothesis.
    b.Salta(2);
    const ClaveNumero presion(estado.ejecucion, "at->MPa");
    const auto presiones = [&](std::int32_t texto, double valor) {
        b.L().Blancos(9).Texto(b.V(texto)).Numero(presion, valor, 6, 1, true).Imprime(b.salida());
    };
    presiones(TextoHipotesisDP, caso.DP);
    presiones(TextoHipotesisMDP, caso.MDP);
    presiones(TextoHipotesisSTP, caso.STP);
    presiones(TextoHipotesisPP, caso.PP);

    b.Salta(1);
    b.L().Blancos(7).Texto(b.V(TextoSeccionesEsfuerzos)).Imprime(b.salida());
    b.L().Blancos(7).Texto(b.V(TextoColumnasEsfuerzos)).Imprime(b.salida());
    const ClaveNumero momentos(estado.ejecucion, "mT->mkN");
    const ClaveNumero axiles(estado.ejecucion, "T->kN");
    // Both tables are read from index 1, hypotheses 1..NumeroHipotesisArmado and sections
    // 1..NumeroSecciones. Each row holds the hypothesis name, then a moment and axial pair of 10
    // columns each for every section.
    for (std::int16_t h = 1; h <= NumeroHipotesisArmado; ++h) {
        LineaImpresa fila = b.L();
        fila.Blancos(7).Campo(b.d(), CampoHipotesisArmado, h);
        const auto hh = static_cast<std::size_t>(h);
        for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
            fila.Numero(momentos, MomentosPorHipotesis[hh][s], 10, 3)
                .Numero(axiles, AxilesPorHipotesis[hh][s], 10, 3);
        }
        fila.Imprime(b.salida());
    }
}

void ListaCabeceraTotales(ContextoCalculo &contexto)
{
    if (!Imprime(contexto.estado, ClaseListado::Normal)) {
        return;
    }
    Bloque b(contexto);
    b.Salta(2);
    for (const std::int32_t texto :
         {TextoTotalesArmadura, TextoTotalesTotal, TextoTotalesHipotesis, TextoTotalesRaya}) {
        // All four heading lines start at column 19, the same indent as the total rows that
        // ListaTotalHipotesis prints under them.
        b.L().Blancos(19).Texto(b.V(texto)).Imprime(b.salida());
    }
}

void ListaTotalHipotesis(ContextoCalculo &contexto, std::int16_t NHIPO, double ArmaduraTotal)
{
    if (!Imprime(contexto.estado, ClaseListado::Normal)) {
        return;
    }
    Bloque b(contexto);
    // The hypothesis name comes from CampoHipotesisArmado entry NHIPO, followed by 3 blanks and
    // the total to one decimal in 6 columns.
    b.L()
        .Blancos(19)
        .Campo(b.d(), CampoHipotesisArmado, NHIPO)
        .Blancos(3)
        .Numero(ClaveNumero(contexto.estado.ejecucion, ""), ArmaduraTotal, 6, 1)
        .Imprime(b.salida());
}

void ListaFinBarrido(ContextoCalculo &contexto)
{
    if (!Imprime(contexto.estado, ClaseListado::Normal)) {
        return;
    }
    // This is the single blank line that closes the sweep of totals on the Normal listing.
    contexto.salida.SaltaLineas(contexto.estado, 1);
}

// There is no check of the listing kind here. With Cualquiera, ListaAvisoResaltado writes on the
// screen, on Pantalla after a case header, and on Normal at every pass; only Tabular skips it.
void ListaMomentoTope(ContextoCalculo &contexto)
{
    const std::int32_t d = contexto.estado.ejecucion.DesplazamientoIdioma;
    ListaAvisoResaltado(contexto, Texto(d, TextoMomentoTope), PasadaNormal::Cualquiera);
}

// On the screen it writes the highlighted text and the ratio to 4 decimals in 9 columns. On Normal
// it writes only on the passes EscribeEnNormal allows, with plain lines. On Pantalla the warning
// follows a case header in bold. Tabular gets nothing.
void ListaCuantiaExcesiva(ContextoCalculo &contexto, double ASCR, PasadaNormal pasada)
{
    EstadoObra &estado = contexto.estado;
    Bloque b(contexto);
    if (!estado.listado.Imprimiendo) {
        b.Pantalla(1, b.T(TextoArmaduraMayorMaximaResaltado), 1);
        b.Pantalla(0, b.T(TextoCuantia) + b.F(ASCR, 9, 4), 1);
        return;
    }
    const auto texto = [&b](int sangria, std::int32_t n) {
        b.L().Blancos(sangria).Texto(b.V(n)).Imprime(b.salida());
    };
    const auto cuantia = [&b, &estado, ASCR](int sangria) {
        b.L()
            .Blancos(sangria)
            .Texto(b.V(TextoCuantia))
            .Numero(ClaveNumero(estado.ejecucion, ""), ASCR, 9, 4)
            .Imprime(b.salida());
    };
    switch (estado.listado.TipoListado) {
    case ClaseListado::Normal:
        if (EscribeEnNormal(estado, pasada)) {
            b.Salta(2);
            texto(10, TextoArmaduraMayorMaxima);
            texto(10, TextoPorRetraccionLisas);
            b.Salta(1);
            cuantia(10);
        }
        break;
    case ClaseListado::Pantalla:
        contexto.salida.CabeceraCaso(estado, 4);
        b.Salta(1);
        b.Negrita(true);
        texto(9, TextoArmaduraMayorMaximaResaltado);
        b.Negrita(false);
        cuantia(9);
        break;
    case ClaseListado::Tabular:
        break;
    }
}

void ListaVariasCapasExterior(ContextoCalculo &contexto)
{
    // The warning of the layouts, which on the Normal listing of the final pass is this block.
    if (Imprime(contexto.estado, ClaseListado::Normal) &&
        contexto.estado.resultados.PasadaDefinitiva) {
        EscribeAvisoVariasCapas(contexto, CaraExterior);
    }
}

// On the screen this is one line after two blanks. On Normal it is a fresh page with its header
// and the warning in bold at 14 points, with the size set back to 10 afterwards. On Pantalla it is
// a bold line after a case header. Tabular gets no line.
void ListaEspesorInsuficiente(ContextoCalculo &contexto, std::int32_t numeroCaso)
{
    EstadoObra &estado = contexto.estado;
    Bloque b(contexto);
    if (!estado.listado.Imprimiendo) {
        b.Pantalla(1, Blancos(2) + b.T(TextoEspesorInsuficienteResaltado), 1);
        return;
    }
    switch (estado.listado.TipoListado) {
    case ClaseListado::Normal:
        ++estado.listado.NumeroPagina;
        contexto.salida.impresora().NuevaPagina();
        contexto.salida.CabeceraPagina(estado, numeroCaso, false);
        b.Negrita(true);
        b.Tamano(14);
        b.L().Blancos(9).Texto(b.V(TextoEspesorInsuficiente)).Imprime(b.salida());
        b.Tamano(10);
        b.Negrita(false);
        break;
    case ClaseListado::Pantalla:
        contexto.salida.CabeceraCaso(estado, 2);
        b.Salta(1);
        b.Negrita(true);
        b.L().Blancos(9).Texto(b.V(TextoEspesorInsuficientePantalla)).Imprime(b.salida());
        b.Negrita(false);
        break;
    case ClaseListado::Tabular:
        break;
    }
}

// This goes to the screen when not printing, and otherwise by listing kind. The Tabular row needs
// the case number for the header of any new page it starts.
void ListaResultadosArmado(ContextoCalculo &contexto, std::int32_t numeroCaso,
                           const ResultadoArmado &resultado)
{
    Bloque b(contexto);
    const EstadoListado &listado = contexto.estado.listado;
    if (!listado.Imprimiendo) {
        ListaResultadosEnPantalla(b, resultado);
        return;
    }
    switch (listado.TipoListado) {
    case ClaseListado::Normal:
        ListaResultadosNormal(b, resultado);
        break;
    case ClaseListado::Pantalla:
        ListaResultadosPantalla(b, resultado);
        break;
    case ClaseListado::Tabular:
        ListaFilaTabular(b, numeroCaso, resultado);
        break;
    }
}

} // namespace dravek
