// The blocks of a hypothesis page of the post-tensioned Normal listing: the losses and the
// prestress, the ring forces and stresses, the stresses under pressure and the totals, and the
// Lame page.

#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoRecurso.h"
#include "core/posttensioned/HojaPostesado.h"
#include "core/posttensioned/ListadoPostesado.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dravek::postesado {

namespace {

// The report's texts, by their numbers in the text table.

// Losses and prestress of a hypothesis page.
constexpr std::int32_t TextoPerdidas = 807;
constexpr std::int32_t TextoAcortamientoElastico = 808;
constexpr std::int32_t TextoRelajacion = 809;
constexpr std::int32_t TextoFluenciaRetraccion = 810;
constexpr std::int32_t TextoTensiones = 811;
constexpr std::int32_t TextoResidualAcero = 812;
constexpr std::int32_t TextoTensionesIniciales = 813;
constexpr std::int32_t TextoCaraInterior = 814;
constexpr std::int32_t TextoCaraExterior = 815;
constexpr std::int32_t TextoTensionesFinales = 816;
constexpr std::int32_t TextoNucleoInterior = 817;
constexpr std::int32_t TextoNucleoExterior = 818;
constexpr std::int32_t TextoRevestimientoInterior = 819;
constexpr std::int32_t TextoRevestimientoExterior = 820;
// Ring bending forces and stresses.
constexpr std::int32_t TextoEsfuerzosAnillo = 821;
constexpr std::int32_t TextoSeccionesOvalizacion = 822;
// The Lamé page.
constexpr std::int32_t TextoCoeficientesEquivalencia = 823;
constexpr std::int32_t TextoEquivalenciaInicial = 824;
constexpr std::int32_t TextoEquivalenciaNucleo = 825;
constexpr std::int32_t TextoEquivalenciaRevestimiento = 826;
constexpr std::int32_t TextoEquivalenciaHormigones = 827;
constexpr std::int32_t TextoCoeficientesLame = 828;
constexpr std::int32_t TextoLameA = 829;
constexpr std::int32_t TextoLameB = 830;
constexpr std::int32_t TextoLameC = 831;
constexpr std::int32_t TextoLameAr = 832;
constexpr std::int32_t TextoLameBr = 833;
constexpr std::int32_t TextoLameCrAntes = 834;
constexpr std::int32_t TextoLameCr = 835;
constexpr std::int32_t TextoLameKAntes = 836;
constexpr std::int32_t TextoLameK = 837;
constexpr std::int32_t TextoLameDAntes = 838;
constexpr std::int32_t TextoLameD = 839;
constexpr std::int32_t TextoPropiedadesGeometricas = 840;
constexpr std::int32_t TextoEspesorHomogeneizado = 841;
constexpr std::int32_t TextoDistanciaInterior = 842;
constexpr std::int32_t TextoDistanciaNucleo = 843;
constexpr std::int32_t TextoDistanciaRevestimiento = 844;
constexpr std::int32_t TextoInercia = 845;
constexpr std::int32_t TextoRadioNucleo = 846;
constexpr std::int32_t TextoRadioTotalAntes = 847;
constexpr std::int32_t TextoRadioTotal = 848;
// Five rows from here.
constexpr std::int32_t TextoFilasOvalizacion = 850;
constexpr std::int32_t TextoTituloTensiones = 855;
constexpr std::int32_t TextoCabeceraPresion = 856;
constexpr std::int32_t TextoSeccionesTensiones = 857;
constexpr std::int32_t TextoTotales = 863;

// Unit texts of the report. They follow the same test as the conversion of the values (exactly
// "SI"), so that a label never names a unit its numbers are not in.
struct UnidadesInforme {
    std::string tensiones;
    std::string momentos;
    std::string axiles;
};

// Picks the three unit labels for the stresses, moments and axial forces, in that order, matching
// the member order of UnidadesInforme; any false enSI gives the kp-based set.
UnidadesInforme Unidades(bool enSI)
{
    if (enSI) {
        return {"MPa", "N.m/cm", "N/cm"};
    }
    return {"kp/cm2", "kp.cm/cm", "kp/cm"};
}

// The lines of the losses and the prestress values, in the order printed, with their text and
// the blanks before the value; the 0.55*FCK0 line has no text. The titles go before the groups
// of values (losses, residual stress, initial stresses, final stresses).
struct FilaPerdidas {
    // The text number of the line's label; 0 marks the one line whose label is the literal
    // 0.55*FCK0 instead of a table text.
    std::int32_t texto;
    // Count of blanks written between the label and the number on that line.
    int blancos;
};
// Entry i goes with valores[i]; ListaPerdidasTensiones fills the eleven values in this same order,
// so index 6 (the 0.55*FCK0 line) carries the initial compression limit passed in by the caller.
constexpr std::array<FilaPerdidas, 11> FilasPerdidas = {{{TextoAcortamientoElastico, 6},
                                                         {TextoRelajacion, 6},
                                                         {TextoFluenciaRetraccion, 6},
                                                         {TextoResidualAcero, 6},
                                                         {TextoCaraInterior, 6},
                                                         {TextoCaraExterior, 6},
                                                         {0, 41},
                                                         {TextoNucleoInterior, 33},
                                                         {TextoNucleoExterior, 33},
                                                         {TextoRevestimientoInterior, 28},
                                                         {TextoRevestimientoExterior, 28}}};
// Indices 0 to 3 are the four group titles that ListaPerdidasTensiones prints, one before each
// range of value lines.
constexpr std::array<std::int32_t, 4> TitulosPerdidas = {
    TextoPerdidas, TextoTensiones, TextoTensionesIniciales, TextoTensionesFinales};

// The losses and the prestress of a case, the same on the page of each of its hypotheses: the
// titles first, then the values of FilasPerdidas.
struct EntradasPerdidas {
    FormaTextos forma;
    // Indexed like FilasPerdidas; the count follows that table, so adding a row there resizes this
    // array too.
    std::array<double, FilasPerdidas.size()> valores{}; // kp/cm2
    // Member-wise comparison: a change in any of the eleven values or in forma makes two entries
    // unequal.
    bool operator==(const EntradasPerdidas &) const = default;

    // Builds 15 lines: the four titles at 0 to 3, each after 14 blanks, then the eleven value
    // lines at 4 to 14.
    std::array<std::string, TitulosPerdidas.size() + FilasPerdidas.size()> Construye() const
    {
        std::array<std::string, TitulosPerdidas.size() + FilasPerdidas.size()> lineas;
        for (std::size_t i = 0; i < TitulosPerdidas.size(); ++i) {
            LineaImpresa linea;
            lineas[i].assign(linea.Blancos(14).Texto(forma.T(TitulosPerdidas[i])).Escrita());
        }
        // One number key for all eleven values, so they share the stress format.
        const ClaveNumero tensiones = forma.Clave(ClaveTensiones);
        for (std::size_t i = 0; i < FilasPerdidas.size(); ++i) {
            LineaImpresa linea;
            linea.Blancos(8);
            // The sentinel 0 is tested before any table lookup, so text 0 is never looked up.
            if (FilasPerdidas[i].texto == 0) {
                linea.Texto("0.55*FCK0");
            } else {
                linea.Texto(forma.T(FilasPerdidas[i].texto));
            }
            // The value goes in a field 10 wide with 2 decimals, after the row's own count of
            // blanks.
            linea.Blancos(FilasPerdidas[i].blancos).Numero(tensiones, valores[i], 10, 2, true);
            // Value line i is stored after the titles, at 4+i; ListaPerdidasTensiones reads with
            // the same offset.
            lineas[TitulosPerdidas.size() + i].assign(linea.Escrita());
        }
        return lineas;
    }
};

// The stress rows of the pressure tables: the interior and exterior faces of core and coating,
// and the wire.
constexpr std::array<std::int32_t, 5> TextosFilasTension = {858, 859, 860, 861, 862};

// What the language and the units system alone decide of a hypothesis page, printed again on
// the page of every hypothesis.
struct EntradasPagina {
    // Passed to Texto to choose the language of every looked-up text.
    std::int32_t idioma = 0; // DesplazamientoIdioma
    bool enSI = false;
    bool operator==(const EntradasPagina &) const = default;

    // Fills the fixed lines into named slots of a CuantosFijos array; the row slots of the
    // pressure and total tables hold only the label and the blanks, and the numbers are appended
    // per hypothesis by ListaTensionesPresion and ListaTensionesTotales.
    std::array<std::string, CuantosFijos> Construye() const
    {
        std::array<std::string, CuantosFijos> fijos;
        const UnidadesInforme unidades = Unidades(enSI);
        // Writes slot i as the given blanks followed by text number texto in the current language.
        const auto linea = [&](std::size_t i, int blancos, std::int32_t texto) {
            LineaImpresa l;
            fijos[i].assign(l.Blancos(blancos).Texto(Texto(idioma, texto)).Escrita());
        };
        linea(TituloEsfuerzos, 14, TextoEsfuerzosAnillo);
        linea(CabeceraEsfuerzos, 33, TextoSeccionesOvalizacion);
        {
            LineaImpresa l;
            // The unit label sits in a fixed 8-wide field after the title, taken from the same
            // enSI test as the numbers.
            fijos[TituloOvalizacion].assign(l.Blancos(14)
                                                .Texto(Texto(idioma, TextoTensiones))
                                                .Blancos(2)
                                                .TextoFijo(unidades.tensiones, 8)
                                                .Escrita());
        }
        // The five ring rows use consecutive texts from 850 and consecutive slots; for i = 2 the
        // slot is FilasOvalizacion+2 and the text 852.
        for (std::size_t i = 0; i < 5; ++i) {
            linea(FilasOvalizacion + i, 8, static_cast<std::int32_t>(TextoFilasOvalizacion + i));
        }
        {
            LineaImpresa l;
            // Here the unit is written in parentheses after six blanks, not in a fixed field.
            fijos[TituloPresion].assign(l.Blancos(24)
                                            .Texto(Texto(idioma, TextoTituloTensiones))
                                            .Blancos(6)
                                            .Texto("(")
                                            .Texto(unidades.tensiones)
                                            .Texto(")")
                                            .Escrita());
        }
        linea(CabeceraPresion, 33, TextoCabeceraPresion);
        linea(Secciones, 46, TextoSeccionesTensiones);
        // Blanks after each row label before its numbers, one per row of TextosFilasTension; for
        // row 0 the pressure prefix gets 2 blanks and the totals prefix 14.
        constexpr std::array<int, 5> AntesPresion = {2, 2, 0, 0, 0};
        constexpr std::array<int, 5> AntesTotal = {14, 14, 9, 9, 12};
        for (std::size_t i = 0; i < 5; ++i) {
            LineaImpresa l;
            // Only the label and its padding are stored; no number is written here.
            fijos[FilasPresion + i].assign(l.Blancos(8)
                                               .Texto(Texto(idioma, TextosFilasTension[i]))
                                               .Blancos(AntesPresion[i])
                                               .Escrita());
        }
        // The totals title goes after 54 blanks, as one more fixed line.
        linea(TituloTotales, 54, TextoTotales);
        for (std::size_t i = 0; i < 5; ++i) {
            LineaImpresa l;
            fijos[FilasTotales + i].assign(l.Blancos(8)
                                               .Texto(Texto(idioma, TextosFilasTension[i]))
                                               .Blancos(AntesTotal[i])
                                               .Escrita());
        }
        return fijos;
    }
};

// The two rows of a hypothesis' forces: its moments and axial forces at the three sections. A
// hypothesis' forces are those of the fill height, the same for every pressure of it.
struct EntradasEsfuerzos {
    FormaTextos forma;
    std::array<double, NumeroSecciones> momentos{}; // kp.cm/cm
    std::array<double, NumeroSecciones> axiles{};   // kp/cm
    bool operator==(const EntradasEsfuerzos &) const = default;

    // Two rows, M then N: label, one blank, the unit in a 13-wide field, then one 15-wide number
    // with 2 decimals per section.
    std::array<std::string, 2> Construye() const
    {
        // Units come from forma.enSI, the same flag the number keys are built from.
        const UnidadesInforme unidades = Unidades(forma.enSI);
        const auto fila = [](std::string_view nombre, const std::string &unidad,
                             const ClaveNumero &clave,
                             const std::array<double, NumeroSecciones> &x) {
            LineaImpresa linea;
            linea.Blancos(8).Texto(nombre).Blancos(1).TextoFijo(unidad, 13);
            for (const double v : x) {
                linea.Numero(clave, v, 15, 2);
            }
            return std::string(linea.Escrita());
        };
        return {fila("M", unidades.momentos, forma.Clave(ClaveMomentos), momentos),
                fila("N", unidades.axiles, forma.Clave(ClaveAxiles), axiles)};
    }
};

} // namespace

// Losses, residual wire stress, initial core stresses with their limit and final stresses.
void ListaPerdidasTensiones(Hoja &hoja, double LimiteCompresionInicial)
{
    const SeccionPostesado &sc = hoja.estado().postesado.seccion;
    // The eleven values follow FilasPerdidas: three losses, the residual wire stress, the two
    // initial core faces, the limit, then the four final faces.
    const EntradasPerdidas entradas{
        FormaTextos::De(hoja.estado().ejecucion),
        {sc.PerdidaAcortamientoElastico, sc.PerdidaRelajacion, sc.PerdidaFluenciaRetraccion,
         sc.TensionResidualAcero, sc.TensionInicialIntPrimario, sc.TensionInicialExtPrimario,
         LimiteCompresionInicial, sc.TensionFinalIntPrimario, sc.TensionFinalExtPrimario,
         sc.TensionFinalIntRevestimiento, sc.TensionFinalExtRevestimiento}};
    // The fifteen lines come back by reference from the run's memory and are only read below.
    const auto &lineas = hoja.contexto().memoria.perdidasPostesado.Para(entradas);
    // Each title is printed with one blank line before and after it.
    const auto titulo = [&](std::size_t i) {
        hoja.Salta(1);
        hoja.Titulo(lineas[i]);
        hoja.Salta(1);
    };
    const auto valores = [&](std::size_t desde, std::size_t hasta) {
        for (std::size_t i = desde; i < hasta; ++i) {
            hoja.Linea(lineas[TitulosPerdidas.size() + i]);
        }
    };
    titulo(0);
    valores(0, 3);
    titulo(1);
    valores(3, 4);
    titulo(2);
    valores(4, 7);
    titulo(3);
    valores(7, 11);
}

// Returns the fixed lines for the run's language and units system by reference from memory;
// callers pass them to the ring, pressure and totals listings.
const FijosHipotesis &FijosPagina(Hoja &hoja)
{
    const EstadoEjecucion &ejecucion = hoja.estado().ejecucion;
    return hoja.contexto().memoria.paginaHipotesisPostesado.Para(
        EntradasPagina{ejecucion.DesplazamientoIdioma, EsSI(ejecucion)});
}

void ListaEsfuerzosOvalizacion(Hoja &hoja, const FijosHipotesis &fijos)
{
    // Reads the current hypothesis number and its per-section forces from the post-tensioned
    // state.
    const EstadoPostesado &p = hoja.estado().postesado;
    hoja.Salta(1);
    hoja.Titulo(fijos[TituloEsfuerzos]);
    hoja.Salta(1);
    hoja.Linea(fijos[CabeceraEsfuerzos]);

    // The two rows of each hypothesis are kept from its last page.
    const bool conNumero = p.NumeroHipotesis >= 1 && p.NumeroHipotesis <= NumeroHipotesisPostesado;
    EntradasEsfuerzos entradas{FormaTextos::De(hoja.estado().ejecucion), {}, {}};
    // MomentoHipotesis and AxilHipotesis are read from index 1; section s goes to index s-1, so
    // section 1 lands at 0.
    for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
        entradas.momentos[s - 1] = p.MomentoHipotesis[s];
        entradas.axiles[s - 1] = p.AxilHipotesis[s];
    }
    // One store per hypothesis number; the two rows returned are M then N.
    const auto &filas = hoja.contexto()
                            .memoria
                            .esfuerzosHipotesisPostesado[static_cast<std::size_t>(
                                conNumero ? p.NumeroHipotesis : 0)]
                            .Para(entradas);
    hoja.Linea(filas[0]);
    hoja.Linea(filas[1]);
}

// Prints a whole new Normal page for the case: the hypothesis list, then three groups of values
// under bold titles, separated by two blank lines.
void PaginaLame(Hoja &hoja, std::int32_t numeroCaso)
{
    const EstadoPostesado &p = hoja.estado().postesado;
    const DatosPostesado &dt = p.datos;
    const SeccionPostesado &sc = p.seccion;
    // Outer radii of core and pipe with the steel cylinder homogenised into the core, cm.
    const double rco = dt.RadioNucleo + (dt.RelacionModulosCamisa - 1.0) * dt.Delca;
    const double rro = dt.RadioExterior + (dt.RelacionModulosCamisa - 1.0) * dt.Delca;

    // The page is opened before ListaHipotesis so the hypothesis list heads it.
    hoja.NuevaPaginaNormal(numeroCaso);
    ListaHipotesis(hoja.contexto(), p.NumeroHipotesis);
    hoja.Salta(1);
    // The font size stays as the head lines left it.
    const auto grupo = [&hoja](std::int32_t texto) {
        // Bold is switched on only for the group title and off again before the blank line.
        hoja.impresora().PonNegrita(true);
        hoja.Imprime(hoja.L().Blancos(14).Texto(hoja.T(texto)));
        hoja.impresora().PonNegrita(false);
        hoja.Salta(1);
    };
    // Prints a value line: 8 blanks, the label, the given blanks, then the number without a unit,
    // 10 wide with 3 decimals.
    const auto valor = [&hoja](std::int32_t texto, int blancos, double x) {
        hoja.Imprime(hoja.L()
                         .Blancos(8)
                         .Texto(hoja.T(texto))
                         .Blancos(blancos)
                         .Numero(hoja.SinUnidad(), x, 10, 3));
    };
    // A label-only line; it precedes the value lines of Cr, k, D and the total radius.
    const auto texto = [&hoja](std::int32_t n) {
        hoja.Imprime(hoja.L().Blancos(8).Texto(hoja.T(n)));
    };

    grupo(TextoCoeficientesEquivalencia);
    valor(TextoEquivalenciaInicial, 3, dt.ni);
    valor(TextoEquivalenciaNucleo, 3, dt.n);
    valor(TextoEquivalenciaRevestimiento, 3, dt.n1);
    valor(TextoEquivalenciaHormigones, 3, dt.n2);
    hoja.Salta(2);

    grupo(TextoCoeficientesLame);
    valor(TextoLameA, 3, sc.A);
    valor(TextoLameB, 3, sc.B);
    valor(TextoLameC, 3, sc.C);
    valor(TextoLameAr, 3, sc.Ar);
    valor(TextoLameBr, 3, sc.Br);
    texto(TextoLameCrAntes);
    valor(TextoLameCr, 3, sc.Cr);
    texto(TextoLameKAntes);
    valor(TextoLameK, 3, sc.k);
    texto(TextoLameDAntes);
    valor(TextoLameD, 3, sc.D);
    hoja.Salta(2);

    grupo(TextoPropiedadesGeometricas);
    // The geometric group uses 2 blanks before its numbers where the other groups use 3.
    valor(TextoEspesorHomogeneizado, 2, sc.sro);
    valor(TextoDistanciaInterior, 2, sc.yi);
    valor(TextoDistanciaNucleo, 2, sc.ye);
    valor(TextoDistanciaRevestimiento, 2, sc.yr);
    valor(TextoInercia, 2, sc.Io);
    valor(TextoRadioNucleo, 2, rco);
    texto(TextoRadioTotalAntes);
    valor(TextoRadioTotal, 2, rro);
}

// Ring stresses of the hypothesis' forces at the three sections.
void ListaTensionesOvalizacion(Hoja &hoja, const FijosHipotesis &fijos)
{
    const SeccionPostesado &sc = hoja.estado().postesado.seccion;
    hoja.Salta(1);
    hoja.Titulo(fijos[TituloOvalizacion]);
    hoja.Salta(1);
    // The stress key is taken once and used for every number of the table.
    const ClaveNumero &tensiones = hoja.Tensiones();
    // ValoresSeccion is read at indices 1 to 3, one per section; only the first field width varies
    // by row, the next two are 15.
    const auto linea = [&](std::size_t i, const ValoresSeccion &x, int ancho) {
        hoja.L()
            .Texto(fijos[FilasOvalizacion + i])
            .Numero(tensiones, x[1], ancho, 2)
            .Numero(tensiones, x[2], 15, 2)
            .Numero(tensiones, x[3], 15, 2)
            .Imprime(hoja.salida());
    };
    // First widths are 13 for the core faces, 8 for the coating faces and 11 for the wire.
    linea(0, sc.TensionOvalIntPrimario, 13);
    linea(1, sc.TensionOvalExtPrimario, 13);
    linea(2, sc.TensionOvalIntRevestimiento, 8);
    linea(3, sc.TensionOvalExtRevestimiento, 8);
    linea(4, sc.TensionOvalAcero, 11);
}

// Pressure stress beside the final prestress plus the ring stress, per section.
void ListaTensionesPresion(Hoja &hoja, const FijosHipotesis &fijos)
{
    // Reads the accepted stresses of the hypothesis, shared with the totals listing.
    const TensionesHipotesisPostesado &t = hoja.estado().postesado.aceptada;
    // Two blank lines separate this table from the ring stresses above it.
    hoja.Salta(2);
    hoja.Linea(fijos[TituloPresion]);
    hoja.Salta(1);
    hoja.Linea(fijos[CabeceraPresion]);
    hoja.Linea(fijos[Secciones]);
    const ClaveNumero &tensiones = hoja.Tensiones();
    // P is the pressure stress, printed first; S gives the combined stress of each section, with
    // two blanks before the second section.
    const auto linea = [&](std::size_t i, int ancho, double P, const ValoresSeccion &S) {
        hoja.L()
            .Texto(fijos[FilasPresion + i])
            .Numero(tensiones, P, ancho, 2)
            .Numero(tensiones, S[1], 12, 2)
            .Blancos(2)
            .Numero(tensiones, S[2], 12, 2)
            .Numero(tensiones, S[3], 12, 2)
            .Imprime(hoja.salida());
    };
    // The pressure field is 12 wide for the core faces and the wire and 9 for the coating faces.
    linea(0, 12, t.TensionPresionIntPrimario, t.TensionOvalPostesadoIntPrimario);
    linea(1, 12, t.TensionPresionExtPrimario, t.TensionOvalPostesadoExtPrimario);
    linea(2, 9, t.TensionPresionIntRevestimiento, t.TensionOvalPostesadoIntRevestimiento);
    linea(3, 9, t.TensionPresionExtRevestimiento, t.TensionOvalPostesadoExtRevestimiento);
    linea(4, 12, t.TensionPresionAcero, t.TensionOvalPostesadoAcero);
}

// Prints the total stress of each row at the three sections under the totals title and the shared
// sections header.
void ListaTensionesTotales(Hoja &hoja, const FijosHipotesis &fijos)
{
    const TensionesHipotesisPostesado &t = hoja.estado().postesado.aceptada;
    hoja.Salta(2);
    hoja.Linea(fijos[TituloTotales]);
    hoja.Linea(fijos[Secciones]);
    const ClaveNumero &tensiones = hoja.Tensiones();
    // Fields are 12, then one blank and 13, then 12, with 2 decimals, after the row prefix built
    // by EntradasPagina.
    const auto linea = [&](std::size_t i, const ValoresSeccion &x) {
        hoja.L()
            .Texto(fijos[FilasTotales + i])
            .Numero(tensiones, x[1], 12, 2)
            .Blancos(1)
            .Numero(tensiones, x[2], 13, 2)
            .Numero(tensiones, x[3], 12, 2)
            .Imprime(hoja.salida());
    };
    // Rows 0 to 4 match the five TextosFilasTension labels in order: core and coating faces, then
    // the wire.
    linea(0, t.TensionTotalIntPrimario);
    linea(1, t.TensionTotalExtPrimario);
    linea(2, t.TensionTotalIntRevestimiento);
    linea(3, t.TensionTotalExtRevestimiento);
    linea(4, t.TensionTotalAcero);
}

} // namespace dravek::postesado
