// A load table longer than its page, in every language: runs of 30 and 60 fill heights printed
// with the real designs in the Normal listing, with and without the Lamé coefficients. Every
// page with words begins with its page number line, the pages numbered one after another; the
// table goes on on pages of its own under the page header, its heading continued and its
// column titles; its rows are all there, once each, in the order of the heights, with the same
// figures as on a page no row can run past. Then the page number line past 9 999 and past
// 32 767 pages, on a run printed from there.

#include "IdiomasPrueba.h"
#include "apoyo/ContextoPrueba.h"
#include "apoyo/TextoPrueba.h"
#include "apoyo/TramoPrueba.h"
#include "core/design/DisenoTubo.h"
#include "core/engine/TablaCargas.h"
#include "core/listing/AnchoListado.h"
#include "core/model/EstadoObra.h"
#include "core/model/TextoRecurso.h"
#include "core/model/Utf8.h"
#include "core/plataforma/Impresora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::Idioma;
using pruebas::Idiomas;

const std::string Ruta = DRAVEK_DATOS_PROGRAMA "/";

struct TramoLargo {
    const char *nombre;
    bool postesado;
    bool enSI;
    bool lame;
    int alturas; // fill heights: 30 from 1 m by 1 m, 60 from 1 m by 0.5 m
};

const std::vector<TramoLargo> Tramos = {
    {"reinforced, 30 heights, Normal", false, false, false, 30},
    {"reinforced SI, 60 heights, Normal", false, true, false, 60},
    {"post-tensioned, 30 heights, Normal", true, false, false, 30},
    {"post-tensioned SI, 60 heights, Normal", true, true, false, 60},
    {"post-tensioned, 30 heights, Coef. Lame", true, false, true, 30},
    {"post-tensioned, 60 heights, Coef. Lame", true, false, true, 60},
};

// The heights of the table's rows: 1 m of fill, then the run's.
std::vector<std::string> AlturasEsperadas(const TramoLargo &t)
{
    std::vector<std::string> alturas = {" 1.00"};
    const double paso = t.alturas == 30 ? 1.0 : 0.5;
    for (int k = 0; k < t.alturas; ++k) {
        char texto[16];
        std::snprintf(texto, sizeof texto, "%5.2f", 1.0 + paso * k);
        alturas.emplace_back(texto);
    }
    return alturas;
}

// A printed page: its number (from 1, as the printer counted) and its lines.
using Paginas = std::map<int, std::vector<std::string>>;

// One DP per height keeps the runs short; the table is what is looked at.
void PreparaTramo(EstadoObra &e, const TramoLargo &t, const Idioma &idioma)
{
    pruebas::PreparaTramoArmado(e, t.enSI, Ruta);
    if (t.postesado) {
        pruebas::HazTramoPostesado(e, t.enSI, Ruta);
    }
    DatosTramo &tramo = e.tramo;
    tramo.DPFinalTramo = tramo.DPInicialTramo;
    tramo.MDPFinalTramo = tramo.MDPInicialTramo;
    tramo.AlturaInicialTramo = 1;
    tramo.IncrementoAltura = t.alturas == 30 ? 1.0 : 0.5;
    tramo.AlturaFinalTramo = 1 + tramo.IncrementoAltura * (t.alturas - 1);
    e.listado.ListadoLame = t.lame;
    e.ejecucion.Idioma = static_cast<std::int16_t>(idioma.desplazamiento / 5000 + 1);
    e.ejecucion.DesplazamientoIdioma = idioma.desplazamiento;
}

struct Impreso {
    Paginas paginas;
    // The page number lines with the size they were printed at, points.
    std::vector<std::pair<std::string, double>> lineasPagina;
    std::int64_t NumeroPagina = 0; // the counter after the run
};

// The page number line: blanks, the page label with its colon, blanks and the number.
const std::regex LineaPagina(R"(^ {30,}\S+: +([0-9]+)$)");

// The listing window's print button for the run, with the counter at primeraPagina before it
// (0: a listing of its own) and the pages altoPagina mm tall when given.
Impreso Imprime(const TramoLargo &t, const Idioma &idioma, ClaseListado clase,
                std::optional<double> altoPagina, std::int64_t primeraPagina = 0)
{
    pruebas::ContextoPrueba<pruebas::DepuracionNula, DisenoTubo> c;
    PreparaTramo(c.estado, t, idioma);
    EstadoListado &listado = c.estado.listado;
    listado.Imprimiendo = true;
    listado.TipoListado = clase;
    listado.NumeroPagina = primeraPagina;
    PreparaImpresoraListado(c.impresora, listado);
    if (altoPagina) {
        c.impresora.PonAltoListado(*altoPagina);
    }
    {
        std::int32_t numeroCaso = 1;
        const GuardaUnidadesCalculo unidades(c.estado);
        EXPECT_EQ(CalculaCasos(c.contexto, numeroCaso, -1, -1).mensaje, "");
    }
    Impreso impreso;
    impreso.NumeroPagina = listado.NumeroPagina;
    EXPECT_EQ(c.impresora.FinDocumento(), SinErrorImpresora);
    for (const pruebas::OperacionImpresora &op : c.impresora.operaciones()) {
        if (op.tipo == pruebas::TipoOperacion::Linea) {
            impreso.paginas[op.pagina].push_back(op.texto);
            if (std::regex_match(op.texto, LineaPagina)) {
                impreso.lineasPagina.emplace_back(op.texto, op.valores[0]);
            }
        }
    }
    return impreso;
}

// The run's description, as PreparaTramoArmado names it.
const std::string Descripcion = "TRAMO 3 - CRUCE DE LA CARRETERA";

// The heading of the post-tensioning characteristics' page.
constexpr std::int32_t TextoCaracteristicasPostesado = 869;

bool ConPalabras(const std::string &linea)
{
    return linea.find_first_not_of(' ') != std::string::npos;
}

// The column titles of the table in the language, with their units between rules.
std::vector<std::string> TitulosTabla(const Idioma &idioma, bool enSI)
{
    const std::string regla =
        B(8) + "----- --------------- --------------- --------------- --------------- " +
        "---------------";
    const std::string unidades = enSI ? "  M     kN/m2    kN/m   kN/m2    kN/m   kN/m2    kN/m   "
                                        "kN/m2    kN/m   kN/m2    kN/m"
                                      : "  M      T/m2     T/m    T/m2     T/m    T/m2     T/m    "
                                        "T/m2     T/m    T/m2     T/m";
    return {B(8) + std::string(Texto(idioma.desplazamiento, 393)),
            B(8) + std::string(Texto(idioma.desplazamiento, 394)), regla, B(8) + unidades, regla};
}

// The table's pages: each page that holds its column titles, with the lines under them.
struct PaginaTabla {
    int pagina;
    std::vector<std::string> antes; // the lines above the titles
    std::vector<std::string> filas; // the lines under them that hold words
};

std::vector<PaginaTabla> PaginasTabla(const Paginas &paginas,
                                      const std::vector<std::string> &titulos)
{
    std::vector<PaginaTabla> tabla;
    for (const auto &[pagina, lineas] : paginas) {
        for (std::size_t i = 0; i + titulos.size() <= lineas.size(); ++i) {
            if (!std::equal(titulos.begin(), titulos.end(),
                            lineas.begin() + static_cast<std::ptrdiff_t>(i))) {
                continue;
            }
            const auto inicio = lineas.begin() + static_cast<std::ptrdiff_t>(i);
            PaginaTabla p{pagina, {lineas.begin(), inicio}, {}};
            for (std::size_t k = i + titulos.size(); k < lineas.size(); ++k) {
                if (ConPalabras(lineas[k])) {
                    p.filas.push_back(lineas[k]);
                }
            }
            tabla.push_back(std::move(p));
            break;
        }
    }
    return tabla;
}

TEST(PaginasTablaCargas, LaTablaSigueEnPaginasConCabeceraYTitulos)
{
    const std::regex &cabecera = LineaPagina;
    for (const TramoLargo &t : Tramos) {
        const std::vector<std::string> alturas = AlturasEsperadas(t);
        std::vector<std::string> filasEspanol;
        for (const Idioma &idioma : Idiomas) {
            SCOPED_TRACE(std::string(t.nombre) + ", " + idioma.nombre);
            const Impreso impreso = Imprime(t, idioma, ClaseListado::Normal, std::nullopt);
            ASSERT_FALSE(impreso.paginas.empty());

            // Every page with words is headed with its number, the numbers one after another.
            std::int64_t numero = 0;
            for (const auto &[pagina, lineas] : impreso.paginas) {
                const auto primera = std::find_if(lineas.begin(), lineas.end(), ConPalabras);
                if (primera == lineas.end()) {
                    continue;
                }
                std::smatch m;
                ASSERT_TRUE(std::regex_match(*primera, m, cabecera))
                    << "page " << pagina << " begins with |" << *primera << "|";
                EXPECT_EQ(std::stoll(m[1].str()), ++numero) << "page " << pagina;
            }
            EXPECT_EQ(numero, impreso.NumeroPagina);

            // The table: its first page, the report's second, then pages of its own, one after
            // the other, each carrying the page header, the heading continued and the titles.
            const std::vector<PaginaTabla> tabla =
                PaginasTabla(impreso.paginas, TitulosTabla(idioma, t.enSI));
            ASSERT_GE(tabla.size(), t.alturas == 30 ? 2U : 3U);
            EXPECT_EQ(tabla.front().pagina, 2);
            const std::string continuacion =
                B(14) + std::string(Texto(idioma.desplazamiento, TextoDatosHipotesis)) + " (" +
                std::string(Texto(idioma.desplazamiento, TextoContinuacion)) + ")";
            std::vector<std::string> filas;
            for (std::size_t k = 0; k < tabla.size(); ++k) {
                const PaginaTabla &p = tabla[k];
                SCOPED_TRACE("table page " + std::to_string(p.pagina));
                EXPECT_EQ(p.pagina, tabla.front().pagina + static_cast<int>(k));
                ASSERT_FALSE(p.filas.empty());
                if (k > 0) {
                    std::vector<std::string> palabras;
                    for (const std::string &linea : p.antes) {
                        if (ConPalabras(linea)) {
                            palabras.push_back(linea);
                        }
                    }
                    // The page number line, the run's context line or lines, the heading
                    // continued.
                    ASSERT_GE(palabras.size(), 3U);
                    EXPECT_TRUE(std::regex_match(palabras.front(), cabecera));
                    EXPECT_EQ(palabras[1].rfind(B(8) + Descripcion, 0), 0U) << palabras[1];
                    EXPECT_LE(palabras.size(), 4U);
                    EXPECT_EQ(palabras.back(), continuacion);
                }
                filas.insert(filas.end(), p.filas.begin(), p.filas.end());
            }
            // Every row once, in the order of the heights, and nothing else under the titles.
            std::vector<std::string> alturasListadas;
            for (const std::string &fila : filas) {
                alturasListadas.push_back(fila.substr(8, 5));
            }
            EXPECT_EQ(alturasListadas, alturas);

            // The same rows, figure by figure, as on a page the table cannot run past.
            const Impreso entero = Imprime(t, idioma, ClaseListado::Normal, 1e9);
            const std::vector<PaginaTabla> sinCortes =
                PaginasTabla(entero.paginas, TitulosTabla(idioma, t.enSI));
            ASSERT_EQ(sinCortes.size(), 1U);
            EXPECT_EQ(filas, sinCortes.front().filas);
            // And in every language the figures of the Spanish listing.
            if (filasEspanol.empty()) {
                filasEspanol = filas;
            }
            EXPECT_EQ(filas, filasEspanol);
        }
    }
}

// The post-tensioning characteristics belong to the whole run: their page is headed by the
// run's description alone, as the run's first pages are, wherever it falls: on page 3 after a
// table that fits, after the table's own pages, or further on in a project printed whole.
TEST(PaginasTablaCargas, LasCaracteristicasDePostesadoSinAlturaNiCaso)
{
    struct Caso {
        const char *nombre;
        TramoLargo tramo;
        std::int64_t primeraPagina; // the counter before the run
        int pagina;                 // of the printer, that holds the characteristics
        std::int64_t numero;        // the page number it prints
    };
    const std::vector<Caso> casos = {
        {"a table that fits", {"3 heights", true, false, false, 3}, 0, 3, 3},
        {"after the table's page of its own", Tramos[2], 0, 4, 4},
        {"after the table's pages of their own, Coef. Lame", Tramos[5], 0, 5, 5},
        // A later run starts on a new sheet: the printer's first page is the earlier run's.
        {"a later run of a project", {"3 heights", true, false, false, 3}, 20, 4, 23},
    };
    for (const Caso &c : casos) {
        for (const Idioma &idioma : Idiomas) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + idioma.nombre);
            const Impreso impreso =
                Imprime(c.tramo, idioma, ClaseListado::Normal, std::nullopt, c.primeraPagina);
            const std::string titulo =
                B(14) + std::string(Texto(idioma.desplazamiento, TextoCaracteristicasPostesado));
            std::vector<int> conTitulo;
            for (const auto &[pagina, lineas] : impreso.paginas) {
                if (std::find(lineas.begin(), lineas.end(), titulo) != lineas.end()) {
                    conTitulo.push_back(pagina);
                }
            }
            ASSERT_EQ(conTitulo, std::vector<int>{c.pagina});
            // Its words down to the heading: the page line, the description, the heading.
            std::vector<std::string> palabras;
            for (const std::string &linea : impreso.paginas.at(c.pagina)) {
                if (ConPalabras(linea)) {
                    palabras.push_back(linea.substr(0, linea.find_last_not_of(' ') + 1));
                }
                if (linea == titulo) {
                    break;
                }
            }
            ASSERT_EQ(palabras.size(), 3U);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(palabras[0], m, LineaPagina)) << palabras[0];
            EXPECT_EQ(std::stoll(m[1].str()), c.numero);
            EXPECT_EQ(palabras[1], B(8) + Descripcion);
            // The pages of the cases keep their fill height.
            const auto &siguiente = impreso.paginas.at(c.pagina + 1);
            EXPECT_TRUE(std::any_of(siguiente.begin(), siguiente.end(), [](const std::string &l) {
                return l.find("HR=") != std::string::npos;
            }));
        }
    }
}

// A listing that reaches page 10 000, 32 768 or 2^31 (a whole project printed may): the
// counter set near there, as a long listing leaves it, then a run printed in each kind that
// numbers its pages. The pages go on being numbered one after another, never negative; every
// number keeps a blank from its label, and every page number line is as long as page 1's, so
// that it ends where it always did, inside the width the kind gives the printer.
TEST(PaginasTablaCargas, NumerosDePaginaPasadoEl9999)
{
    struct Desde {
        ClaseListado clase;
        std::int64_t pagina; // the counter before the run
        std::string primera; // the first page number line of the run, in Spanish
    };
    const std::vector<Desde> casos = {
        {ClaseListado::Normal, 9997, B(49) + "Pag.: 9998"},
        {ClaseListado::Normal, 32765, B(48) + "Pag.: 32766"},
        {ClaseListado::Normal, 2147483645, B(43) + "Pag.: 2147483646"},
        {ClaseListado::Tabular, 9998, B(100) + "Pag.: 9999"},
        {ClaseListado::Tabular, 32766, B(99) + "Pag.: 32767"},
    };
    const TramoLargo &tramo = Tramos[1]; // 60 heights: pages enough in either kind
    for (const Desde &c : casos) {
        for (const Idioma &idioma : Idiomas) {
            SCOPED_TRACE(std::to_string(c.pagina) + ", kind " +
                         std::to_string(static_cast<int>(c.clase)) + ", " + idioma.nombre);
            const Impreso impreso = Imprime(tramo, idioma, c.clase, std::nullopt, c.pagina);
            ASSERT_GE(impreso.lineasPagina.size(), 3U);
            const std::size_t largo = c.clase == ClaseListado::Normal ? 49 + 5 + 5 : 100 + 5 + 5;
            std::int64_t numero = c.pagina;
            for (const auto &[linea, tamano] : impreso.lineasPagina) {
                std::smatch m;
                ASSERT_TRUE(std::regex_match(linea, m, LineaPagina)) << linea;
                EXPECT_EQ(std::stoll(m[1].str()), ++numero) << linea;
                EXPECT_EQ(CuentaCaracteresUtf8(linea), largo) << linea;
                EXPECT_LE(static_cast<double>(CuentaCaracteresUtf8(linea)) *
                              AnchoCaracterFuente(tamano),
                          AnchoListado(c.clase) + 1e-9)
                    << linea;
            }
            EXPECT_EQ(numero, impreso.NumeroPagina);
            EXPECT_GT(numero, c.pagina + 2);
            if (idioma.desplazamiento == 0) {
                EXPECT_EQ(impreso.lineasPagina.front().first, c.primera);
            }
        }
    }
}

} // namespace
} // namespace dravek
