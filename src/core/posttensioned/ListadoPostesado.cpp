#include "core/posttensioned/ListadoPostesado.h"

#include "core/engine/ImprimeDatosCaso.h"
#include "core/listing/ClaveNumero.h"
#include "core/listing/EscrituraTexto.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/posttensioned/HojaPostesado.h"
#include "core/posttensioned/mdPreten.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravek {

// The blocks and the sheet the pages are assembled from.
using namespace postesado;

namespace {

// The report's texts, by their numbers in the text table.
// "STP" and "=" among blanks.
constexpr std::int32_t TextoEtiquetaSTP = 550;
// Materials header of the Tabular listing.
constexpr std::int32_t TextoMaterialesPrimeraLinea = 805;
constexpr std::int32_t TextoMaterialesSegundaLinea = 806;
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
        LineaImpresa raya;
        hoja.Imprime(RayaEsfuerzosImpresos(raya.Blancos(11)));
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

    hoja.NuevaPaginaTramo(CasoCaracteristicas);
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