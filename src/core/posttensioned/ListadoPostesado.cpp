#include "core/posttensioned/ListadoPostesado.h"

#include "core/listing/ClaveNumero.h"
#include "core/listing/EscrituraTexto.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/posttensioned/mdPreten.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravek {

namespace {

constexpr std::string_view ClaveTensiones = "Kp/cm2->MPa";
constexpr std::string_view ClavePresiones = "at->MPa";
constexpr std::string_view ClaveMomentos = "kp.cm/cm->N.m/cm";
constexpr std::string_view ClaveAxiles = "kp/cm->N/cm";
constexpr std::string_view SinClave = "";

// The report's texts, by their numbers in the text table.
// "STP" and "=" among blanks.
constexpr std::int32_t TextoEtiquetaSTP = 550;
// Materials header of the Tabular listing.
constexpr std::int32_t TextoMaterialesPrimeraLinea = 805;
constexpr std::int32_t TextoMaterialesSegundaLinea = 806;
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
// The summary of a case.
constexpr std::int32_t TextoDiametroAlambre = 865;
constexpr std::int32_t TextoEspirasPorMetro = 866;
// The characteristics page.
constexpr std::int32_t TextoCaracteristicas = 869;
constexpr std::int32_t TextoRadioInterior = 870;
constexpr std::int32_t TextoEspesorNucleo = 871;
constexpr std::int32_t TextoRecubrimientoCamisa = 872;
constexpr std::int32_t TextoEspesorCamisa = 873;
constexpr std::int32_t TextoModuloCamisa = 874;
constexpr std::int32_t TextoEspesorRevestimiento = 875;
constexpr std::int32_t TextoFckNucleoZunchado = 876;
constexpr std::int32_t TextoFckNucleoFinal = 877;
constexpr std::int32_t TextoFckRevestimiento = 878;
constexpr std::int32_t TextoFctRevestimiento = 879;
constexpr std::int32_t TextoFluenciaNucleoListado = 880;
constexpr std::int32_t TextoFluenciaRevestimientoListado = 881;
constexpr std::int32_t TextoRetraccionNucleoListado = 882;
constexpr std::int32_t TextoRetraccionRevestimientoListado = 883;
constexpr std::int32_t TextoRoturaAlambre = 884;
constexpr std::int32_t TextoModuloAlambre = 885;
constexpr std::int32_t TextoRelajacionFinalListado = 886;
constexpr std::int32_t TextoTensionZunchado = 887;
constexpr std::int32_t TextoFctNucleoFinal = 1081;
// The head lines of a case's pages.
constexpr std::int32_t TextoAlambreCabeza = 894;
constexpr std::int32_t TextoEspirasCabeza = 895;
constexpr std::int32_t TextoPresionPrueba = 896;
constexpr std::int32_t TextoHipotesisDiseno = 897;

// The initial core stresses may reach 55% of the core strength at wrapping (compression).
constexpr double FraccionCompresionInicial = 0.55;

static_assert(CampoHipotesisPostesado.primero ==
              TextoHipotesisPostesado(HipotesisPostesado::HipotesisDPCargasFijas));
static_assert(CampoHipotesisPostesado.cuantos == NumeroHipotesisPostesado);

// Lines the materials header of the Tabular listing takes from the page budget.
constexpr std::int32_t LineasCabeceraMateriales = 6;

// Lines the summary of a case reserves on the Pantalla page.
constexpr std::int32_t LineasResumenPantalla = 6;

// The characteristics page has the header of the run's first case.
constexpr std::int32_t CasoCaracteristicas = 1;

std::string Guiones(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}

bool EsSI(const EstadoEjecucion &ejecucion)
{
    return ejecucion.SistemaUnidades == "SI";
}

// Unit texts of the report. They follow the same test as the conversion of the values (exactly
// "SI"), so that a label never names a unit its numbers are not in.
struct UnidadesInforme {
    std::string tensiones;
    std::string momentos;
    std::string axiles;
};

UnidadesInforme Unidades(bool enSI)
{
    if (enSI) {
        return {"MPa", "N.m/cm", "N/cm"};
    }
    return {"kp/cm2", "kp.cm/cm", "kp/cm"};
}

// Name of hypothesis h (texts 888 to 893); empty outside 1 to 6.
TextoTabla NombreHipotesis(std::int32_t idioma, std::int16_t h)
{
    if (h < 1 || h > NumeroHipotesisPostesado) {
        return TextoTabla(std::string_view());
    }
    return Texto(idioma, TextoHipotesisPostesado(static_cast<HipotesisPostesado>(h)));
}

bool ImprimiendoClase(const EstadoListado &listado, ClaseListado clase)
{
    return listado.Imprimiendo && listado.TipoListado == clase;
}

// The lines of one listing routine: texts, fields and headings, all through the listing sink.
class Hoja {
public:
    explicit Hoja(ContextoCalculo &contexto)
        : m_contexto(contexto), m_d(contexto.estado.ejecucion.DesplazamientoIdioma)
    {
    }

    ContextoCalculo &contexto() { return m_contexto; }
    EstadoObra &estado() { return m_contexto.estado; }
    SalidaListado &salida() { return m_contexto.salida; }
    Impresora &impresora() { return m_contexto.salida.impresora(); }

    std::int32_t d() const { return m_d; }
    TextoTabla T(std::int32_t n) const { return Texto(m_d, n); }

    // The keys of the report's numbers, each looked up at its first number.
    const ClaveNumero &Tensiones() { return Clave(m_tensiones, ClaveTensiones); }
    const ClaveNumero &Presiones() { return Clave(m_presiones, ClavePresiones); }
    const ClaveNumero &Momentos() { return Clave(m_momentos, ClaveMomentos); }
    const ClaveNumero &Axiles() { return Clave(m_axiles, ClaveAxiles); }
    const ClaveNumero &SinUnidad() { return Clave(m_sinUnidad, SinClave); }

    // A line of the printed listing, built in place; printed by Imprime.
    LineaImpresa L() { return {}; }
    void Imprime(const LineaImpresa &linea) { linea.Imprime(salida()); }
    // A kept line.
    void Linea(std::string_view linea) { salida().ImprimeLinea(linea); }
    void Salta(int n) { salida().SaltaLineas(estado(), n); }

    // A heading: bold at 10 points, then back to normal weight at 10 points.
    void EmpiezaTitulo()
    {
        impresora().PonNegrita(true);
        impresora().PonTamanoFuente(10);
    }
    void AcabaTitulo()
    {
        impresora().PonNegrita(false);
        impresora().PonTamanoFuente(10);
    }
    void Titulo(std::string_view linea)
    {
        EmpiezaTitulo();
        Linea(linea);
        AcabaTitulo();
    }

    // A new page of the Normal listing under the short page header.
    void NuevaPaginaNormal(std::int32_t numeroCaso)
    {
        ++estado().listado.NumeroPagina;
        impresora().NuevaPagina();
        salida().CabeceraPagina(estado(), numeroCaso, false);
    }

private:
    const ClaveNumero &Clave(std::optional<ClaveNumero> &clave, std::string_view nombre)
    {
        if (!clave) {
            clave.emplace(m_contexto.estado.ejecucion, nombre);
        }
        return *clave;
    }

    ContextoCalculo &m_contexto;
    std::int32_t m_d;
    std::optional<ClaveNumero> m_tensiones;
    std::optional<ClaveNumero> m_presiones;
    std::optional<ClaveNumero> m_momentos;
    std::optional<ClaveNumero> m_axiles;
    std::optional<ClaveNumero> m_sinUnidad;
};

// The lines of the losses and the prestress values, in the order printed, with their text and
// the blanks before the value; the 0.55*FCK0 line has no text. The titles go before the groups
// of values (losses, residual stress, initial stresses, final stresses).
struct FilaPerdidas {
    std::int32_t texto;
    int blancos;
};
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
constexpr std::array<std::int32_t, 4> TitulosPerdidas = {
    TextoPerdidas, TextoTensiones, TextoTensionesIniciales, TextoTensionesFinales};

// The losses and the prestress of a case, the same on the page of each of its hypotheses: the
// titles first, then the values of FilasPerdidas.
struct EntradasPerdidas {
    FormaTextos forma;
    std::array<double, FilasPerdidas.size()> valores{}; // kp/cm2
    bool operator==(const EntradasPerdidas &) const = default;

    std::array<std::string, TitulosPerdidas.size() + FilasPerdidas.size()> Construye() const
    {
        std::array<std::string, TitulosPerdidas.size() + FilasPerdidas.size()> lineas;
        for (std::size_t i = 0; i < TitulosPerdidas.size(); ++i) {
            LineaImpresa linea;
            lineas[i].assign(linea.Blancos(14).Texto(forma.T(TitulosPerdidas[i])).Escrita());
        }
        const ClaveNumero tensiones = forma.Clave(ClaveTensiones);
        for (std::size_t i = 0; i < FilasPerdidas.size(); ++i) {
            LineaImpresa linea;
            linea.Blancos(8);
            if (FilasPerdidas[i].texto == 0) {
                linea.Texto("0.55*FCK0");
            } else {
                linea.Texto(forma.T(FilasPerdidas[i].texto));
            }
            linea.Blancos(FilasPerdidas[i].blancos).Numero(tensiones, valores[i], 10, 2, true);
            lineas[TitulosPerdidas.size() + i].assign(linea.Escrita());
        }
        return lineas;
    }
};

// Losses, residual wire stress, initial core stresses with their limit and final stresses.
void ListaPerdidasTensiones(Hoja &hoja, double LimiteCompresionInicial)
{
    const SeccionPostesado &sc = hoja.estado().postesado.seccion;
    const EntradasPerdidas entradas{
        FormaTextos::De(hoja.estado().ejecucion),
        {sc.PerdidaAcortamientoElastico, sc.PerdidaRelajacion, sc.PerdidaFluenciaRetraccion,
         sc.TensionResidualAcero, sc.TensionInicialIntPrimario, sc.TensionInicialExtPrimario,
         LimiteCompresionInicial, sc.TensionFinalIntPrimario, sc.TensionFinalExtPrimario,
         sc.TensionFinalIntRevestimiento, sc.TensionFinalExtRevestimiento}};
    const auto &lineas = hoja.contexto().memoria.perdidasPostesado.Para(entradas);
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

// The fixed lines of a hypothesis page and the heads of its rows of values, in the order
// below; Secciones heads the sections' columns of both tables of pressure stresses.
enum FijoPagina : std::size_t {
    TituloEsfuerzos,
    CabeceraEsfuerzos,
    TituloOvalizacion,
    FilasOvalizacion, // five rows from here
    TituloPresion = FilasOvalizacion + 5,
    CabeceraPresion,
    Secciones,
    FilasPresion, // five rows from here
    TituloTotales = FilasPresion + 5,
    FilasTotales, // five rows from here
    CuantosFijos = FilasTotales + 5,
};

// The stress rows of the pressure tables: the interior and exterior faces of core and coating,
// and the wire.
constexpr std::array<std::int32_t, 5> TextosFilasTension = {858, 859, 860, 861, 862};

// What the language and the units system alone decide of a hypothesis page, printed again on
// the page of every hypothesis.
struct EntradasPagina {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    bool enSI = false;
    bool operator==(const EntradasPagina &) const = default;

    std::array<std::string, CuantosFijos> Construye() const
    {
        std::array<std::string, CuantosFijos> fijos;
        const UnidadesInforme unidades = Unidades(enSI);
        const auto linea = [&](std::size_t i, int blancos, std::int32_t texto) {
            LineaImpresa l;
            fijos[i].assign(l.Blancos(blancos).Texto(Texto(idioma, texto)).Escrita());
        };
        linea(TituloEsfuerzos, 14, TextoEsfuerzosAnillo);
        linea(CabeceraEsfuerzos, 33, TextoSeccionesOvalizacion);
        {
            LineaImpresa l;
            fijos[TituloOvalizacion].assign(l.Blancos(14)
                                                .Texto(Texto(idioma, TextoTensiones))
                                                .Blancos(2)
                                                .TextoFijo(unidades.tensiones, 8)
                                                .Escrita());
        }
        for (std::size_t i = 0; i < 5; ++i) {
            linea(FilasOvalizacion + i, 8, static_cast<std::int32_t>(TextoFilasOvalizacion + i));
        }
        {
            LineaImpresa l;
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
        constexpr std::array<int, 5> AntesPresion = {2, 2, 0, 0, 0};
        constexpr std::array<int, 5> AntesTotal = {14, 14, 9, 9, 12};
        for (std::size_t i = 0; i < 5; ++i) {
            LineaImpresa l;
            fijos[FilasPresion + i].assign(l.Blancos(8)
                                               .Texto(Texto(idioma, TextosFilasTension[i]))
                                               .Blancos(AntesPresion[i])
                                               .Escrita());
        }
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

using FijosHipotesis = std::array<std::string, CuantosFijos>;

const FijosHipotesis &FijosPagina(Hoja &hoja)
{
    const EstadoEjecucion &ejecucion = hoja.estado().ejecucion;
    return hoja.contexto().memoria.paginaHipotesisPostesado.Para(
        EntradasPagina{ejecucion.DesplazamientoIdioma, EsSI(ejecucion)});
}

// The two rows of a hypothesis' forces: its moments and axial forces at the three sections. A
// hypothesis' forces are those of the fill height, the same for every pressure of it.
struct EntradasEsfuerzos {
    FormaTextos forma;
    std::array<double, NumeroSecciones> momentos{}; // kp.cm/cm
    std::array<double, NumeroSecciones> axiles{};   // kp/cm
    bool operator==(const EntradasEsfuerzos &) const = default;

    std::array<std::string, 2> Construye() const
    {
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

void ListaEsfuerzosOvalizacion(Hoja &hoja, const FijosHipotesis &fijos)
{
    const EstadoPostesado &p = hoja.estado().postesado;
    hoja.Salta(1);
    hoja.Titulo(fijos[TituloEsfuerzos]);
    hoja.Salta(1);
    hoja.Linea(fijos[CabeceraEsfuerzos]);

    // The two rows of each hypothesis are kept from its last page.
    const bool conNumero = p.NumeroHipotesis >= 1 && p.NumeroHipotesis <= NumeroHipotesisPostesado;
    EntradasEsfuerzos entradas{FormaTextos::De(hoja.estado().ejecucion), {}, {}};
    for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
        entradas.momentos[s - 1] = p.MomentoHipotesis[s];
        entradas.axiles[s - 1] = p.AxilHipotesis[s];
    }
    const auto &filas = hoja.contexto()
                            .memoria
                            .esfuerzosHipotesisPostesado[static_cast<std::size_t>(
                                conNumero ? p.NumeroHipotesis : 0)]
                            .Para(entradas);
    hoja.Linea(filas[0]);
    hoja.Linea(filas[1]);
}

void PaginaLame(Hoja &hoja, std::int32_t numeroCaso)
{
    const EstadoPostesado &p = hoja.estado().postesado;
    const DatosPostesado &dt = p.datos;
    const SeccionPostesado &sc = p.seccion;
    // Outer radii of core and pipe with the steel cylinder homogenised into the core, cm.
    const double rco = dt.RadioNucleo + (dt.RelacionModulosCamisa - 1.0) * dt.Delca;
    const double rro = dt.RadioExterior + (dt.RelacionModulosCamisa - 1.0) * dt.Delca;

    hoja.NuevaPaginaNormal(numeroCaso);
    ListaHipotesis(hoja.contexto(), p.NumeroHipotesis);
    hoja.Salta(1);
    // The font size stays as the head lines left it.
    const auto grupo = [&hoja](std::int32_t texto) {
        hoja.impresora().PonNegrita(true);
        hoja.Imprime(hoja.L().Blancos(14).Texto(hoja.T(texto)));
        hoja.impresora().PonNegrita(false);
        hoja.Salta(1);
    };
    const auto valor = [&hoja](std::int32_t texto, int blancos, double x) {
        hoja.Imprime(hoja.L()
                         .Blancos(8)
                         .Texto(hoja.T(texto))
                         .Blancos(blancos)
                         .Numero(hoja.SinUnidad(), x, 10, 3));
    };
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
    const ClaveNumero &tensiones = hoja.Tensiones();
    const auto linea = [&](std::size_t i, const ValoresSeccion &x, int ancho) {
        hoja.L()
            .Texto(fijos[FilasOvalizacion + i])
            .Numero(tensiones, x[1], ancho, 2)
            .Numero(tensiones, x[2], 15, 2)
            .Numero(tensiones, x[3], 15, 2)
            .Imprime(hoja.salida());
    };
    linea(0, sc.TensionOvalIntPrimario, 13);
    linea(1, sc.TensionOvalExtPrimario, 13);
    linea(2, sc.TensionOvalIntRevestimiento, 8);
    linea(3, sc.TensionOvalExtRevestimiento, 8);
    linea(4, sc.TensionOvalAcero, 11);
}

// Pressure stress beside the final prestress plus the ring stress, per section.
void ListaTensionesPresion(Hoja &hoja, const FijosHipotesis &fijos)
{
    const TensionesHipotesisPostesado &t = hoja.estado().postesado.aceptada;
    hoja.Salta(2);
    hoja.Linea(fijos[TituloPresion]);
    hoja.Salta(1);
    hoja.Linea(fijos[CabeceraPresion]);
    hoja.Linea(fijos[Secciones]);
    const ClaveNumero &tensiones = hoja.Tensiones();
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
    linea(0, 12, t.TensionPresionIntPrimario, t.TensionOvalPostesadoIntPrimario);
    linea(1, 12, t.TensionPresionExtPrimario, t.TensionOvalPostesadoExtPrimario);
    linea(2, 9, t.TensionPresionIntRevestimiento, t.TensionOvalPostesadoIntRevestimiento);
    linea(3, 9, t.TensionPresionExtRevestimiento, t.TensionOvalPostesadoExtRevestimiento);
    linea(4, 12, t.TensionPresionAcero, t.TensionOvalPostesadoAcero);
}

void ListaTensionesTotales(Hoja &hoja, const FijosHipotesis &fijos)
{
    const TensionesHipotesisPostesado &t = hoja.estado().postesado.aceptada;
    hoja.Salta(2);
    hoja.Linea(fijos[TituloTotales]);
    hoja.Linea(fijos[Secciones]);
    const ClaveNumero &tensiones = hoja.Tensiones();
    const auto linea = [&](std::size_t i, const ValoresSeccion &x) {
        hoja.L()
            .Texto(fijos[FilasTotales + i])
            .Numero(tensiones, x[1], 12, 2)
            .Blancos(1)
            .Numero(tensiones, x[2], 13, 2)
            .Numero(tensiones, x[3], 12, 2)
            .Imprime(hoja.salida());
    };
    linea(0, t.TensionTotalIntPrimario);
    linea(1, t.TensionTotalExtPrimario);
    linea(2, t.TensionTotalIntRevestimiento);
    linea(3, t.TensionTotalExtRevestimiento);
    linea(4, t.TensionTotalAcero);
}

// Materials header of the Tabular listing, once per run, ending in the table heading.
void CabeceraMateriales(Hoja &hoja)
{
    EstadoObra &estado = hoja.estado();
    const DatosPostesado &dt = estado.postesado.datos;
    Impresora &impresora = hoja.impresora();

    impresora.PonNegrita(true);
    impresora.PonTamanoFuente(10);
    hoja.Imprime(hoja.L().Blancos(12).Texto(hoja.T(TextoMaterialesPrimeraLinea)));
    hoja.Imprime(hoja.L().Blancos(12).Texto(hoja.T(TextoMaterialesSegundaLinea)));
    if (EsSI(estado.ejecucion)) {
        hoja.Imprime(hoja.L()
                         .Blancos(12 + 3)
                         .Texto("(MPa)      (MPa)     (MPa)     (MPa)        (MPa)      (MPa)  "
                                "     (MPa)    (mm)")
                         .Blancos(13));
    } else {
        hoja.Imprime(hoja.L()
                         .Blancos(12 + 1)
                         .Texto("(kp/cm2)   (kp/cm2)  (kp/cm2)  (kp/cm2)     (kp/cm2)    (kp/cm2)"
                                "    (kp/cm2)  (mm)")
                         .Blancos(13));
    }
    hoja.Imprime(hoja.L().Blancos(12).Repite('-', 96));
    impresora.PonNegrita(false);

    // The column is headed as the cylinder steel's modulus, so it shows Es; the wire's modulus
    // has its own line on the characteristics page.
    const ClaveNumero &tensiones = hoja.Tensiones();
    hoja.Imprime(hoja.L()
                     .Blancos(9)
                     .Numero(tensiones, dt.Fck0, 10, 0)
                     .Blancos(1)
                     .Numero(tensiones, dt.Fckn, 10, 0)
                     .Numero(tensiones, dt.Fckr, 10, 0)
                     .Blancos(1)
                     .Numero(tensiones, dt.FctkRevestimiento, 10, 2)
                     .Blancos(3)
                     .Numero(tensiones, estado.tramo.Es, 10, 0)
                     .Blancos(1)
                     .Numero(tensiones, dt.SFck, 10, 0)
                     .Blancos(2)
                     .Numero(tensiones, dt.Sf, 10, 0)
                     .Numero(hoja.SinUnidad(), dt.Delca * 10, 9, 2)
                     .Blancos(2)
                     .TextoFijo(estado.caso.TextoTipoCamisa, CampoTipoCamisa.ancho));

    impresora.PonNegrita(true);
    hoja.Salta(1);
    estado.listado.LineasRestantes -= LineasCabeceraMateriales;
    hoja.salida().CabeceraTablaPostesado(hoja.estado());
}

// The two lines that head every page of a case in the report (a dozen): its test pressure or
// the reason it has none, its STP, its wire and turns per metre.
struct EntradasCabeza {
    FormaTextos forma;
    double PP = 0;       // at
    double STP = 0;      // at
    double FIPR = 0;     // cm
    double NESP = 0;     // turns per metre
    std::string falloPP; // why the test pressure could not be set; empty when it was
    bool operator==(const EntradasCabeza &) const = default;

    std::array<std::string, 2> Construye() const
    {
        // Text 550 is "STP" and "=" among blanks in every language: the label goes without them.
        std::string etiquetaSTP(forma.T(TextoEtiquetaSTP));
        std::erase(etiquetaSTP, '=');
        const ClaveNumero presiones = forma.Clave(ClavePresiones);
        const ClaveNumero sinUnidad = forma.Clave(SinClave);
        std::array<std::string, 2> cabeza;
        {
            LineaImpresa linea;
            linea.Blancos(8).Texto(forma.T(TextoPresionPrueba)).Blancos(1);
            // A test pressure that could not be set shows its failure text, never a number.
            if (falloPP.empty()) {
                linea.NumeroRecortado(presiones, PP, 7, 1, true);
            } else {
                linea.Texto(falloPP);
            }
            linea.Blancos(5)
                .Texto(Recorta(etiquetaSTP))
                .Texto(":")
                .Blancos(1)
                .NumeroRecortado(presiones, STP, 7, 1, true);
            cabeza[0].assign(linea.Escrita());
        }
        LineaImpresa linea;
        linea.Blancos(8)
            .Texto(forma.T(TextoAlambreCabeza))
            .Blancos(1)
            .Numero(sinUnidad, FIPR * 10, 10, 1)
            .Texto(" mm")
            .Blancos(6)
            .Texto(forma.T(TextoEspirasCabeza))
            .Blancos(1)
            .Numero(sinUnidad, NESP, 4, 0);
        cabeza[1].assign(linea.Escrita());
        return cabeza;
    }
};

// The line naming hypothesis n.
LineaImpresa &NombraHipotesis(LineaImpresa &linea, std::int32_t idioma, std::int16_t n)
{
    return linea.Blancos(12)
        .Texto(Texto(idioma, TextoHipotesisDiseno))
        .Blancos(2)
        .Entero(n, 1)
        .Texto(".- ")
        .Texto(NombreHipotesis(idioma, n));
}

// The lines naming each hypothesis, which only the language decides.
struct EntradasNombres {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    bool operator==(const EntradasNombres &) const = default;

    std::array<std::string, NumeroHipotesisPostesado> Construye() const
    {
        std::array<std::string, NumeroHipotesisPostesado> nombres;
        for (std::int16_t n = 1; n <= NumeroHipotesisPostesado; ++n) {
            LineaImpresa linea;
            nombres[static_cast<std::size_t>(n - 1)].assign(
                NombraHipotesis(linea, idioma, n).Escrita());
        }
        return nombres;
    }
};

// The headings of the forces of each hypothesis on the screen (entry 0: none named), which
// the language and the units system decide.
struct EntradasCabecerasEsfuerzos {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    bool enSI = false;
    bool operator==(const EntradasCabecerasEsfuerzos &) const = default;

    std::array<std::string, NumeroHipotesisPostesado + 1> Construye() const
    {
        std::array<std::string, NumeroHipotesisPostesado + 1> cabeceras;
        for (std::int16_t k = 0; k <= NumeroHipotesisPostesado; ++k) {
            cabeceras[static_cast<std::size_t>(k)] =
                "\n" + Texto(idioma, TextoHipotesisEsfuerzos) + NombreHipotesis(idioma, k) + "\n" +
                Texto(idioma, TextoSeccionesEsfuerzos) + "\n" +
                Texto(idioma, TextoColumnasEsfuerzos) + "\n" +
                Texto(idioma, enSI ? TextoUnidadesEsfuerzosSI : TextoUnidadesEsfuerzosMKS) + "\n" +
                Blancos(1) + Guiones(17) + Blancos(1) + Guiones(17) + Blancos(1) + Guiones(17) +
                "\n";
        }
        return cabeceras;
    }
};

} // namespace

void ListaHipotesis(ContextoCalculo &contexto, std::int16_t h)
{
    if (!ImprimiendoClase(contexto.estado.listado, ClaseListado::Normal)) {
        return;
    }
    Hoja hoja(contexto);
    const EstadoObra &estado = contexto.estado;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const EstadoPostesado &p = estado.postesado;
    Impresora &impresora = hoja.impresora();

    impresora.PonNegrita(true);
    impresora.PonTamanoFuente(10);
    const auto &cabeza = contexto.memoria.cabezaHipotesisPostesado.Para(EntradasCabeza{
        FormaTextos::De(ejecucion), estado.caso.PP, estado.caso.STP, p.FIPR, p.NESP, p.FalloPP});
    hoja.Linea(cabeza[0]);
    hoja.Linea(cabeza[1]);
    if (h > 0) {
        hoja.Salta(1);
        if (h <= NumeroHipotesisPostesado) {
            const auto &nombres = contexto.memoria.nombresHipotesisPostesado.Para(
                EntradasNombres{ejecucion.DesplazamientoIdioma});
            hoja.Linea(nombres[static_cast<std::size_t>(h - 1)]);
        } else {
            LineaImpresa linea;
            NombraHipotesis(linea, ejecucion.DesplazamientoIdioma, h).Imprime(hoja.salida());
        }
    }
    impresora.PonNegrita(false);
    impresora.PonTamanoFuente(10);
    hoja.Salta(1);
}

void ListaInformeHipotesis(ContextoCalculo &contexto, std::int32_t numeroCaso)
{
    Hoja hoja(contexto);
    EstadoObra &estado = contexto.estado;
    const EstadoListado &listado = estado.listado;
    const bool normal = ImprimiendoClase(listado, ClaseListado::Normal);
    const double LimiteCompresionInicial =
        -FraccionCompresionInicial * estado.postesado.datos.Fck0;

    if (!listado.Imprimiendo || listado.TipoListado == ClaseListado::Pantalla) {
        ListaEsfuerzosHipotesis(contexto);
        return;
    }
    if (!normal) {
        return;
    }
    hoja.NuevaPaginaNormal(numeroCaso);
    ListaHipotesis(contexto, estado.postesado.NumeroHipotesis);
    ListaPerdidasTensiones(hoja, LimiteCompresionInicial);
    const FijosHipotesis &fijos = FijosPagina(hoja);
    ListaEsfuerzosOvalizacion(hoja, fijos);
    if (listado.ListadoLame) {
        PaginaLame(hoja, numeroCaso);
    }
    ListaTensionesOvalizacion(hoja, fijos);
    ListaTensionesPresion(hoja, fijos);
    ListaTensionesTotales(hoja, fijos);
}

void ListaEsfuerzosHipotesis(ContextoCalculo &contexto)
{
    Hoja hoja(contexto);
    const EstadoObra &estado = contexto.estado;
    const EstadoPostesado &p = estado.postesado;
    const std::int16_t h = p.NumeroHipotesis;
    const bool si = EsSI(estado.ejecucion);

    if (!estado.listado.Imprimiendo) {
        // The heading of each hypothesis is kept for the language and the units system; the
        // row is written straight into the screen text.
        const auto &cabeceras = contexto.memoria.esfuerzosPostesado.Para(
            EntradasCabecerasEsfuerzos{estado.ejecucion.DesplazamientoIdioma, si});
        // Outside 1 to 6 the heading names no hypothesis, as entry 0.
        const bool conNombre = h >= 1 && h <= NumeroHipotesisPostesado;
        const std::string &cabecera = cabeceras[conNombre ? static_cast<std::size_t>(h) : 0];
        const ClaveNumero momentos(estado.ejecucion, ClaveMomentos);
        const ClaveNumero axiles(estado.ejecucion, ClaveAxiles);
        EscrituraTexto pantalla(hoja.salida().Pantalla(),
                                cabecera.size() +
                                    2 * NumeroSecciones * (ClaveNumero::BytesCampo + 1) + 1);
        pantalla.Anade(cabecera);
        for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
            pantalla.Anade(' ');
            momentos.Anade(pantalla, p.MomentoHipotesis[s], 8, 2);
            pantalla.Anade(' ');
            axiles.Anade(pantalla, p.AxilHipotesis[s], 8, 2);
        }
        pantalla.Anade('\n');
        return;
    }
    if (estado.listado.TipoListado != ClaseListado::Pantalla) {
        return;
    }
    // The six rows of a case stand under one heading; they are not counted on the page.
    if (h == 1) {
        hoja.Imprime(hoja.L().Blancos(47).Texto(hoja.T(TextoSeccionesEsfuerzosImpresos)));
        hoja.Imprime(hoja.L().Blancos(44).Texto(hoja.T(TextoColumnasEsfuerzosImpresos)));
        hoja.Imprime(hoja.L().Blancos(16).Texto(
            hoja.T(si ? TextoUnidadesEsfuerzosImpresosSI : TextoUnidadesEsfuerzosImpresosMKS)));
        hoja.Imprime(hoja.L()
                         .Blancos(11)
                         .Repite('-', 26)
                         .Blancos(2)
                         .Repite('-', 18)
                         .Blancos(2)
                         .Repite('-', 18)
                         .Blancos(2)
                         .Repite('-', 18));
    }
    LineaImpresa fila;
    fila.Blancos(11).Campo(hoja.d(), CampoHipotesisPostesado, h);
    for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
        fila.Blancos(1)
            .Numero(hoja.Momentos(), p.MomentoHipotesis[s], 9, 2)
            .Blancos(1)
            .Numero(hoja.Axiles(), p.AxilHipotesis[s], 9, 2);
    }
    hoja.Imprime(fila);
}

void ListaResumenPostesado(ContextoCalculo &contexto)
{
    Hoja hoja(contexto);
    EstadoObra &estado = contexto.estado;
    const std::string &falloPP = estado.postesado.FalloPP;

    if (!estado.listado.Imprimiendo) {
        // Every case: written straight into the screen text.
        const TextoTabla alambre = hoja.T(TextoDiametroAlambre);
        const TextoTabla espiras = hoja.T(TextoEspirasPorMetro);
        const TextoTabla presion = hoja.T(TextoPresionPrueba);
        EscrituraTexto pantalla(hoja.salida().Pantalla(), alambre.size() + espiras.size() +
                                                              presion.size() + falloPP.size() +
                                                              3 * ClaveNumero::BytesCampo + 64);
        pantalla.AnadeBlancos(14);
        pantalla.Anade(alambre);
        hoja.SinUnidad().Anade(pantalla, estado.postesado.FIPR * 10, 5, 1);
        pantalla.Anade("  mm\n");
        pantalla.AnadeBlancos(14);
        pantalla.Anade(espiras);
        hoja.SinUnidad().Anade(pantalla, estado.postesado.NESP, 5, 0);
        pantalla.Anade("\n\n");
        pantalla.AnadeBlancos(14);
        pantalla.Anade(presion);
        pantalla.AnadeBlancos(5);
        if (falloPP.empty()) {
            hoja.Tensiones().Anade(pantalla, estado.caso.PP, 7, 2, true);
        } else {
            pantalla.Anade(falloPP);
        }
        pantalla.Anade('\n');
        return;
    }
    if (estado.listado.TipoListado != ClaseListado::Pantalla) {
        return;
    }
    hoja.salida().CabeceraCaso(estado, LineasResumenPantalla);
    hoja.Salta(1);
    hoja.Imprime(hoja.L()
                     .Blancos(14)
                     .Texto(hoja.T(TextoDiametroAlambre))
                     .Blancos(5)
                     .Numero(hoja.SinUnidad(), estado.postesado.FIPR * 10, 5, 1)
                     .Texto("  mm"));
    hoja.Imprime(hoja.L()
                     .Blancos(14)
                     .Texto(hoja.T(TextoEspirasPorMetro))
                     .Blancos(5)
                     .Numero(hoja.SinUnidad(), estado.postesado.NESP, 5, 0));
    LineaImpresa presion;
    presion.Blancos(14).Texto(hoja.T(TextoPresionPrueba)).Blancos(10);
    if (falloPP.empty()) {
        presion.Numero(hoja.Tensiones(), estado.caso.PP, 7, 2, true);
    } else {
        presion.Texto(falloPP);
    }
    hoja.Imprime(presion);
}

void ListaFilaTabularPostesado(ContextoCalculo &contexto, std::int32_t numeroCaso)
{
    Hoja hoja(contexto);
    EstadoObra &estado = contexto.estado;
    EstadoListado &listado = estado.listado;
    const DatosCaso &caso = estado.caso;
    const bool tabular = ImprimiendoClase(listado, ClaseListado::Tabular);

    if (estado.caso.PrimerCaso) {
        estado.caso.PrimerCaso = false;
        if (tabular) {
            CabeceraMateriales(hoja);
        }
    }
    if (!tabular) {
        return;
    }

    --listado.LineasRestantes;
    if (listado.LineasRestantes <= 0) {
        ++listado.NumeroPagina;
        hoja.impresora().NuevaPagina();
        hoja.salida().CabeceraPagina(estado, numeroCaso, true);
        hoja.salida().CabeceraTablaPostesado(hoja.estado());
    }

    LineaImpresa fila;
    fila.Blancos(32);
    // Rows of one fill height show it on their first row only.
    if (caso.AlturaActual != listado.UltimaAlturaListada) {
        fila.Numero(hoja.SinUnidad(), caso.AlturaActual, 6, 2);
        listado.UltimaAlturaListada = caso.AlturaActual;
    } else {
        fila.Blancos(6);
    }
    fila.Blancos(3)
        .Numero(hoja.Presiones(), caso.DP, 6, 2)
        .Blancos(5)
        .Numero(hoja.SinUnidad(), estado.postesado.FIPR * 10, 5, 1)
        .Blancos(4)
        .Numero(hoja.SinUnidad(), estado.postesado.NESP, 5, 0)
        .Blancos(8);
    // A failed test pressure leaves its column blank; the row's failure text says why.
    if (estado.postesado.FalloPP.empty()) {
        fila.Numero(hoja.Presiones(), caso.PP, 6, 2);
    } else {
        fila.Blancos(6);
    }
    hoja.Imprime(fila.Blancos(4).Texto(estado.resultados.MensajeFallo));
}

void ListaCaracteristicasPostesado(ContextoCalculo &contexto)
{
    EstadoObra &estado = contexto.estado;
    if (!ImprimiendoClase(estado.listado, ClaseListado::Normal)) {
        return;
    }
    Hoja hoja(contexto);
    const DatosTramo &tramo = estado.tramo;
    // The radii the case loop will hand to this run's design, cm, from the diameters and covers
    // in m: the loop sets its own copies only after this page.
    const double RadioExterior = 50 * tramo.vDE;
    const double RadioInterior = 50 * tramo.vDi;
    const double RadioCamisa = RadioInterior + 100 * tramo.RECI;
    const double RadioNucleo = RadioExterior - 100 * tramo.RECE;
    // The design works these out again for every case.
    const double FctkPrimario = ResistenciaTraccionHormigon(tramo.Fckn);
    const double FctkRevestimiento = ResistenciaTraccionHormigon(tramo.Fckr);

    hoja.NuevaPaginaNormal(CasoCaracteristicas);
    hoja.Salta(3);
    hoja.Salta(1);
    hoja.Titulo(hoja.L().Blancos(14).Texto(hoja.T(TextoCaracteristicas)).Escrita());
    hoja.Salta(1);

    // A value in the units of tras ("mm" among blanks, "%"), or none, then a stress with its
    // unit.
    const auto valor = [&hoja](std::int32_t texto, double x, int decimales,
                               std::string_view tras = {}) {
        hoja.Imprime(hoja.L()
                         .Blancos(8)
                         .Texto(hoja.T(texto))
                         .Blancos(5)
                         .Numero(hoja.SinUnidad(), x, 10, decimales)
                         .Texto(tras));
    };
    const auto tension = [&hoja](std::int32_t texto, double x, int decimales) {
        hoja.Imprime(hoja.L()
                         .Blancos(8)
                         .Texto(hoja.T(texto))
                         .Blancos(5)
                         .Numero(hoja.Tensiones(), x, 10, decimales, true));
    };
    constexpr std::string_view Milimetros = " mm     ";
    const bool conCamisa = tramo.TipoPostesado == 1;
    valor(TextoRadioInterior, 10 * RadioInterior, 1, Milimetros);
    valor(TextoEspesorNucleo, 10 * (RadioNucleo - RadioInterior), 1, Milimetros);
    if (conCamisa) {
        valor(TextoRecubrimientoCamisa, 10 * (RadioCamisa - RadioInterior), 1, Milimetros);
        valor(TextoEspesorCamisa, 10 * tramo.Delca, 2, Milimetros);
        tension(TextoModuloCamisa, tramo.Es, 0);
    }
    valor(TextoEspesorRevestimiento, 10 * (RadioExterior - RadioNucleo), 1, Milimetros);
    tension(TextoFckNucleoZunchado, tramo.Fckno, 0);
    tension(TextoFckNucleoFinal, tramo.Fckn, 0);
    tension(TextoFctNucleoFinal, FctkPrimario, 0);
    tension(TextoFckRevestimiento, tramo.Fckr, 0);
    tension(TextoFctRevestimiento, FctkRevestimiento, 2);
    valor(TextoFluenciaNucleoListado, tramo.Fic, 2);
    valor(TextoFluenciaRevestimientoListado, tramo.Fir, 2);
    valor(TextoRetraccionNucleoListado, tramo.Epsc, 5);
    valor(TextoRetraccionRevestimientoListado, tramo.Epsr, 5);
    tension(TextoRoturaAlambre, tramo.SFck, 0);
    tension(TextoModuloAlambre, tramo.Ep, 0);
    valor(TextoRelajacionFinalListado, tramo.Rel, 2, " %");
    tension(TextoTensionZunchado, tramo.Sf, 2);
}

} // namespace dravek
