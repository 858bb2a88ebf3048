#include "core/posttensioned/ListadoPostesado.h"

#include "core/listing/EscrituraTexto.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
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

    TextoTabla T(std::int32_t n) const { return Texto(m_d, n); }
    std::string Campo(const CampoTextos &campo, int n) const
    {
        return TextoEnCampo(m_d, campo, n);
    }

    TextoTabla Nombre(std::int16_t h) const { return NombreHipotesis(m_d, h); }

    std::string F(double valor, int ancho, int decimales, std::string_view clave = SinClave,
                  bool conUnidad = false) const
    {
        return sNumeroDob(m_contexto.estado.ejecucion, valor, ancho, decimales, clave, conUnidad);
    }
    // The same with the unit appended.
    std::string FU(double valor, int ancho, int decimales, std::string_view clave) const
    {
        return F(valor, ancho, decimales, clave, true);
    }

    // The keys of the report's numbers, each looked up at its first number.
    const ClaveNumero &Tensiones() { return Clave(m_tensiones, ClaveTensiones); }
    const ClaveNumero &Presiones() { return Clave(m_presiones, ClavePresiones); }
    const ClaveNumero &Momentos() { return Clave(m_momentos, ClaveMomentos); }
    const ClaveNumero &Axiles() { return Clave(m_axiles, ClaveAxiles); }
    const ClaveNumero &SinUnidad() { return Clave(m_sinUnidad, SinClave); }

    // A line of the printed listing, written in place.
    LineaImpresa L() { return {}; }
    void Linea(const std::string &linea) { salida().ImprimeLinea(linea); }
    void Salta(int n) { salida().SaltaLineas(estado(), n); }
    void Pantalla(int antes, const std::string &texto, int despues)
    {
        salida().EscribePantalla(antes, texto, despues);
    }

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
    void Titulo(const std::string &linea)
    {
        EmpiezaTitulo();
        Linea(linea);
        AcabaTitulo();
    }
    // The heading of text n after that many blanks.
    void Titulo(int blancos, std::int32_t n)
    {
        EmpiezaTitulo();
        L().Blancos(blancos).Texto(T(n)).Imprime(salida());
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
constexpr std::array<FilaPerdidas, 11> FilasPerdidas = {{{808, 6},
                                                         {809, 6},
                                                         {810, 6},
                                                         {812, 6},
                                                         {814, 6},
                                                         {815, 6},
                                                         {0, 41},
                                                         {817, 33},
                                                         {818, 33},
                                                         {819, 28},
                                                         {820, 28}}};
constexpr std::array<std::int32_t, 4> TitulosPerdidas = {807, 811, 813, 816};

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
        linea(TituloEsfuerzos, 14, 821);
        linea(CabeceraEsfuerzos, 33, 822);
        {
            LineaImpresa l;
            fijos[TituloOvalizacion].assign(l.Blancos(14)
                                                .Texto(Texto(idioma, 811))
                                                .Blancos(2)
                                                .TextoFijo(unidades.tensiones, 8)
                                                .Escrita());
        }
        for (std::size_t i = 0; i < 5; ++i) {
            linea(FilasOvalizacion + i, 8, static_cast<std::int32_t>(850 + i));
        }
        {
            LineaImpresa l;
            fijos[TituloPresion].assign(l.Blancos(24)
                                            .Texto(Texto(idioma, 855))
                                            .Blancos(6)
                                            .Texto("(")
                                            .Texto(unidades.tensiones)
                                            .Texto(")")
                                            .Escrita());
        }
        linea(CabeceraPresion, 33, 856);
        linea(Secciones, 46, 857);
        constexpr std::array<int, 5> AntesPresion = {2, 2, 0, 0, 0};
        constexpr std::array<int, 5> AntesTotal = {14, 14, 9, 9, 12};
        for (std::size_t i = 0; i < 5; ++i) {
            LineaImpresa l;
            fijos[FilasPresion + i].assign(l.Blancos(8)
                                               .Texto(Texto(idioma, TextosFilasTension[i]))
                                               .Blancos(AntesPresion[i])
                                               .Escrita());
        }
        linea(TituloTotales, 54, 863);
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
        hoja.Linea(Blancos(14) + hoja.T(texto));
        hoja.impresora().PonNegrita(false);
        hoja.Salta(1);
    };
    const auto valor = [&hoja](std::int32_t texto, int blancos, double x) {
        hoja.Linea(Blancos(8) + hoja.T(texto) + Blancos(blancos) + hoja.F(x, 10, 3));
    };
    const auto texto = [&hoja](std::int32_t n) { hoja.Linea(Blancos(8) + hoja.T(n)); };

    grupo(823);
    valor(824, 3, dt.ni);
    valor(825, 3, dt.n);
    valor(826, 3, dt.n1);
    valor(827, 3, dt.n2);
    hoja.Salta(2);

    grupo(828);
    valor(829, 3, sc.A);
    valor(830, 3, sc.B);
    valor(831, 3, sc.C);
    valor(832, 3, sc.Ar);
    valor(833, 3, sc.Br);
    texto(834);
    valor(835, 3, sc.Cr);
    texto(836);
    valor(837, 3, sc.k);
    texto(838);
    valor(839, 3, sc.D);
    hoja.Salta(2);

    grupo(840);
    valor(841, 2, sc.sro);
    valor(842, 2, sc.yi);
    valor(843, 2, sc.ye);
    valor(844, 2, sc.yr);
    valor(845, 2, sc.Io);
    valor(846, 2, rco);
    texto(847);
    valor(848, 2, rro);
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
    hoja.Linea(Blancos(12) + hoja.T(805));
    hoja.Linea(Blancos(12) + hoja.T(806));
    if (EsSI(estado.ejecucion)) {
        hoja.Linea(Blancos(12) + Blancos(3) +
                   "(MPa)      (MPa)     (MPa)     (MPa)        (MPa)      (MPa)       (MPa)    "
                   "(mm)" +
                   Blancos(13));
    } else {
        hoja.Linea(Blancos(12) + Blancos(1) +
                   "(kp/cm2)   (kp/cm2)  (kp/cm2)  (kp/cm2)     (kp/cm2)    (kp/cm2)    (kp/cm2)  "
                   "(mm)" +
                   Blancos(13));
    }
    hoja.Linea(Blancos(12) + Guiones(96));
    impresora.PonNegrita(false);

    // The column is headed as the cylinder steel's modulus, so it shows Es; the wire's modulus
    // has its own line on the characteristics page.
    hoja.Linea(Blancos(9) + hoja.F(dt.Fck0, 10, 0, ClaveTensiones) + Blancos(1) +
               hoja.F(dt.Fckn, 10, 0, ClaveTensiones) + hoja.F(dt.Fckr, 10, 0, ClaveTensiones) +
               Blancos(1) + hoja.F(dt.FctkRevestimiento, 10, 2, ClaveTensiones) + Blancos(3) +
               hoja.F(estado.tramo.Es, 10, 0, ClaveTensiones) + Blancos(1) +
               hoja.F(dt.SFck, 10, 0, ClaveTensiones) + Blancos(2) +
               hoja.F(dt.Sf, 10, 0, ClaveTensiones) + hoja.F(dt.Delca * 10, 9, 2) + Blancos(2) +
               sTextoFijo(estado.caso.TextoTipoCamisa, CampoTipoCamisa.ancho));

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
        std::string etiquetaSTP(forma.T(550));
        std::erase(etiquetaSTP, '=');
        const ClaveNumero presiones = forma.Clave(ClavePresiones);
        const ClaveNumero sinUnidad = forma.Clave(SinClave);
        std::array<std::string, 2> cabeza;
        {
            LineaImpresa linea;
            linea.Blancos(8).Texto(forma.T(896)).Blancos(1);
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
            .Texto(forma.T(894))
            .Blancos(1)
            .Numero(sinUnidad, FIPR * 10, 10, 1)
            .Texto(" mm")
            .Blancos(6)
            .Texto(forma.T(895))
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
        .Texto(Texto(idioma, 897))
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
                "\n" + Texto(idioma, 629) + NombreHipotesis(idioma, k) + "\n" +
                Texto(idioma, 630) + "\n" + Texto(idioma, 631) + "\n" +
                Texto(idioma, enSI ? 632 : 633) + "\n" + Blancos(1) + Guiones(17) + Blancos(1) +
                Guiones(17) + Blancos(1) + Guiones(17) + "\n";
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
                                    2 * NumeroSecciones * (campo_numero::BytesCampo + 1) + 1);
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
        hoja.Linea(Blancos(47) + hoja.T(634));
        hoja.Linea(Blancos(44) + hoja.T(635));
        hoja.Linea(Blancos(16) + hoja.T(si ? 636 : 637));
        hoja.Linea(Blancos(11) + Guiones(26) + Blancos(2) + Guiones(18) + Blancos(2) +
                   Guiones(18) + Blancos(2) + Guiones(18));
    }
    std::string fila = Blancos(11) + hoja.Campo(CampoHipotesisPostesado, h);
    for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
        fila += Blancos(1) + hoja.F(p.MomentoHipotesis[s], 9, 2, ClaveMomentos) + Blancos(1) +
                hoja.F(p.AxilHipotesis[s], 9, 2, ClaveAxiles);
    }
    hoja.Linea(fila);
}

void ListaResumenPostesado(ContextoCalculo &contexto)
{
    Hoja hoja(contexto);
    EstadoObra &estado = contexto.estado;
    const std::string &falloPP = estado.postesado.FalloPP;

    if (!estado.listado.Imprimiendo) {
        // Every case: written straight into the screen text.
        const TextoTabla alambre = hoja.T(865);
        const TextoTabla espiras = hoja.T(866);
        const TextoTabla presion = hoja.T(896);
        EscrituraTexto pantalla(hoja.salida().Pantalla(), alambre.size() + espiras.size() +
                                                              presion.size() + falloPP.size() +
                                                              3 * campo_numero::BytesCampo + 64);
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
    const std::string alambre = hoja.F(estado.postesado.FIPR * 10, 5, 1) + "  mm";
    const std::string espiras = hoja.F(estado.postesado.NESP, 5, 0);
    const std::string presion =
        falloPP.empty() ? hoja.FU(estado.caso.PP, 7, 2, ClaveTensiones) : falloPP;
    hoja.salida().CabeceraCaso(estado, LineasResumenPantalla);
    hoja.Salta(1);
    hoja.Linea(Blancos(14) + hoja.T(865) + Blancos(5) + alambre);
    hoja.Linea(Blancos(14) + hoja.T(866) + Blancos(5) + espiras);
    hoja.Linea(Blancos(14) + hoja.T(896) + Blancos(10) + presion);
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

    // Rows of one fill height show it on their first row only.
    std::string altura = Blancos(6);
    if (caso.AlturaActual != listado.UltimaAlturaListada) {
        altura = hoja.F(caso.AlturaActual, 6, 2);
        listado.UltimaAlturaListada = caso.AlturaActual;
    }
    // A failed test pressure leaves its column blank; the row's failure text says why.
    const std::string presion =
        estado.postesado.FalloPP.empty() ? hoja.F(caso.PP, 6, 2, ClavePresiones) : Blancos(6);
    hoja.Linea(Blancos(32) + altura + Blancos(3) + hoja.F(caso.DP, 6, 2, ClavePresiones) +
               Blancos(5) + hoja.F(estado.postesado.FIPR * 10, 5, 1) + Blancos(4) +
               hoja.F(estado.postesado.NESP, 5, 0) + Blancos(8) + presion + Blancos(4) +
               estado.resultados.MensajeFallo);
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
    const std::string mm = sTextoFijo(" mm" + Blancos(5), 8);

    hoja.NuevaPaginaNormal(CasoCaracteristicas);
    hoja.Salta(3);
    hoja.Salta(1);
    hoja.Titulo(Blancos(14) + hoja.T(869));
    hoja.Salta(1);

    const auto linea = [&hoja](std::int32_t texto, const std::string &valor) {
        hoja.Linea(Blancos(8) + hoja.T(texto) + Blancos(5) + valor);
    };
    const auto tension = [&hoja](double valor, int decimales) {
        return hoja.FU(valor, 10, decimales, ClaveTensiones);
    };
    const bool conCamisa = tramo.TipoPostesado == 1;
    linea(870, hoja.F(10 * RadioInterior, 10, 1) + mm);
    linea(871, hoja.F(10 * (RadioNucleo - RadioInterior), 10, 1) + mm);
    if (conCamisa) {
        linea(872, hoja.F(10 * (RadioCamisa - RadioInterior), 10, 1) + mm);
        linea(873, hoja.F(10 * tramo.Delca, 10, 2) + mm);
        linea(874, tension(tramo.Es, 0));
    }
    linea(875, hoja.F(10 * (RadioExterior - RadioNucleo), 10, 1) + mm);
    linea(876, tension(tramo.Fckno, 0));
    linea(877, tension(tramo.Fckn, 0));
    linea(1081, tension(FctkPrimario, 0));
    linea(878, tension(tramo.Fckr, 0));
    linea(879, tension(FctkRevestimiento, 2));
    linea(880, hoja.F(tramo.Fic, 10, 2));
    linea(881, hoja.F(tramo.Fir, 10, 2));
    linea(882, hoja.F(tramo.Epsc, 10, 5));
    linea(883, hoja.F(tramo.Epsr, 10, 5));
    linea(884, tension(tramo.SFck, 0));
    linea(885, tension(tramo.Ep, 0));
    linea(886, hoja.F(tramo.Rel, 10, 2) + Blancos(1) + "%");
    linea(887, tension(tramo.Sf, 2));
}

} // namespace dravek
