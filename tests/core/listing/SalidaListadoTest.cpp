/*
 * Exercises the listing output: the text splitter PartirTexto, the SalidaListado sink that either
 * builds up screen text or sends lines to a printer, and the short date and time of RelojSistema.
 * The fixture fills an EstadoObra with known project, section and load-case values and pairs a
 * fixed clock with a recording printer, ImpresoraGrabadora. Tests compare that printer's
 * operations either as descriptions ("Linea |...|", "Negrita 1", "Tamano 14.0") or as plain line
 * texts. Headers are driven through CabeceraPagina, CabeceraCaso and the two table headers, and
 * the tests check both what is printed and what the sink writes back into the state:
 * LineasRestantes, LineasImpresas and UltimaAlturaListada. Looping tests build a fresh recorder
 * and sink per case so that one case's operations and page count do not leak into the next.
 */
#include "core/listing/SalidaListado.h"

#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/TextoPrueba.h"
#include "core/listing/AnchoListado.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::ImpresoraGrabadora;
using pruebas::TipoOperacion;

// Concatenates texto veces times, giving an empty string when veces is zero or negative because
// the loop never runs; it builds repeated multibyte letters, which std::string(n, c) cannot hold.
std::string Repite(const std::string &texto, int veces)
{
    std::string resultado;
    for (int i = 0; i < veces; ++i) {
        resultado += texto;
    }
    return resultado;
}

// --- PartirTexto -------------------------------------------------------------------------------

struct CasoPartir {
    // Label shown by SCOPED_TRACE so a failing case can be told apart in the loop.
    std::string nombre;
    std::string texto;
    // Width in characters, not bytes, as the two-byte cases show.
    int ancho;
    std::string linea;
    std::string resto;
};

TEST(PartirTexto, CortesDeLinea)
{
    // 69 letters put a following blank at character 70, inside the width of 72.
    const std::string a69(69, 'a');
    const std::vector<CasoPartir> casos = {
        {"texto corto entero", "HOLA.", 72, "HOLA.", ""},
        {"texto vacio", "", 72, "", ""},
        // 80 characters, the last blank at 70: line of 69, rest from 71.
        {"ultimo blanco en 70", a69 + " " + std::string(10, 'b'), 72, a69, std::string(10, 'b')},
        // The line keeps the blanks before the break; the rest loses its leading blanks.
        {"varios blancos", std::string(68, 'a') + "   " + std::string(20, 'b'), 72,
         std::string(68, 'a') + "  ", std::string(20, 'b')},
        {"CR LF en 10", "123456789\r\nresto del texto", 72, "123456789", "resto del texto"},
        {"CR solo", "abc\r  def  ", 72, "abc", "def"},
        {"CR al final", "abc\r", 72, "abc", ""},
        // A carriage return at w + 1 still breaks there.
        {"CR en w+1", std::string(72, 'a') + "\r\nz", 72, std::string(72, 'a'), "z"},
        // One beyond w + 1 is not looked at: the last blank breaks.
        {"CR pasado w+1", a69 + " bbbbbb\r\nz", 72, a69, "bbbbbb\r\nz"},
        {"palabra sin blancos", std::string(100, 'x'), 72, std::string(72, 'x'),
         std::string(28, 'x')},
        {"exacto al ancho", std::string(68, 'a') + " bcd", 72, std::string(68, 'a') + " bcd", ""},
        // Other control characters break a long text too.
        {"tabulador", std::string(60, 'a') + "\t" + std::string(20, 'b'), 72, std::string(60, 'a'),
         std::string(20, 'b')},
        // Widths count characters: 71 two-byte letters and a blank are 72 characters.
        {"caracteres de dos bytes", Repite("ñ", 71) + " fin", 72, Repite("ñ", 71), "fin"},
        {"palabra de dos bytes", Repite("Ñ", 80), 72, Repite("Ñ", 72), Repite("Ñ", 8)},
    };
    for (const CasoPartir &c : casos) {
        SCOPED_TRACE(c.nombre);
        // PartirTexto cuts the text in place: resto goes in as the whole text and comes out as
        // what is left after the line.
        std::string resto = c.texto;
        // Preset to junk so the empty-text case proves the line is overwritten, not appended to.
        std::string linea = "basura";
        PartirTexto(resto, linea, c.ancho);
        EXPECT_EQ(linea, c.linea);
        EXPECT_EQ(resto, c.resto);
    }
}

// --- The sink ----------------------------------------------------------------------------------

class SalidaListadoTest : public ::testing::Test {
protected:
    SalidaListadoTest()
    {
        // Offset 0 selects the Spanish wording, so labels read "Pag.:" unless a test changes it.
        estado.ejecucion.DesplazamientoIdioma = 0;
        estado.ejecucion.SistemaUnidades = "MKS";
        estado.ejecucion.SeparadorDecimalLocal = ".";
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = ClaseListado::Normal;
        estado.obra.TIGEN = "CONDUCCION DE AGUA";
        estado.obra.Cliente = "Ayuntamiento";
        estado.tramo.ITIT = "Tramo A";
        // Appears in case lines as the "/   2" after the case number.
        estado.tramo.TramoActual = 2;
        estado.tramo.EsArmado = Verdadero;
        estado.tramo.CalculoCargas = 1;
        // DP and MDP appear as 6.00 and 6.60 at in MKS and as 0.600 and 0.660 MPa in SI in the
        // expected header lines.
        estado.caso.DP = 6.0;
        estado.caso.MDP = 6.6;
        estado.caso.AlturaActual = 2.5;
    }

    // Members are initialised in declaration order, so reloj and impresora must stay above salida,
    // which is built from both.
    EstadoObra estado;
    pruebas::RelojFijo reloj{"05/03/2024", "09:41"};
    ImpresoraGrabadora impresora;
    SalidaListado salida{reloj, impresora};
};

TEST_F(SalidaListadoTest, PantallaCreceLineaALinea)
{
    // The first argument is newlines written before the text and the last is newlines after it: 1
    // after CALCULANDO, 2 after the rule and 2 before "fin" give one newline, then four.
    salida.EscribePantalla(0, "  CALCULANDO", 1);
    salida.EscribePantalla(0, std::string(70, '='), 2);
    salida.EscribePantalla(2, "fin", 0);
    EXPECT_EQ(salida.TextoPantalla(), "  CALCULANDO\n" + std::string(70, '=') + "\n\n\n\nfin");
    // Screen writes never reach the printer.
    EXPECT_TRUE(impresora.operaciones().empty());

    salida.VaciaPantalla();
    EXPECT_EQ(salida.TextoPantalla(), "");
}

// Two printed lines built at once, the second printed before the first is finished, each keep
// their own text: neither writes over the other.
TEST_F(SalidaListadoTest, DosLineasALaVezNoSeMezclan)
{
    LineaImpresa primera;
    primera.Blancos(2).Texto("PRIMERA");
    LineaImpresa segunda;
    segunda.Texto("SEGUNDA").Entero(42, 5);
    // The recorder keeps lines in Imprime order, so SEGUNDA comes first; Entero(42, 5)
    // right-justifies 42 in five columns, giving three blanks.
    segunda.Imprime(salida);
    primera.Texto(" ACABADA").Imprime(salida);
    EXPECT_EQ(impresora.lineas(), (std::vector<std::string>{"SEGUNDA   42", "  PRIMERA ACABADA"}));
}

// A line handed a view of its own text writes it whole, also when that makes the line outgrow
// the room it started with.
TEST_F(SalidaListadoTest, LineaQueSeCopiaASiMisma)
{
    LineaImpresa corta;
    // Escrita hands back a view of the line's current text, which Texto must read before the line
    // grows.
    corta.Texto("abc").Texto(corta.Escrita());
    EXPECT_EQ(corta.Escrita(), "abcabc");

    const std::string trozo = Repite("0123456789", 20);
    LineaImpresa larga;
    // 200 characters, then doubled twice to 800: four copies, past the line's starting room.
    larga.Texto(trozo).Texto(larga.Escrita()).Texto(larga.Escrita());
    EXPECT_EQ(larga.Escrita(), Repite(trozo, 4));
    larga.Imprime(salida);
    EXPECT_EQ(impresora.lineas(), std::vector<std::string>{Repite(trozo, 4)});
}

// A whole project on screen is hundreds of thousands of lines; a sink that rewrote the text for
// every line would copy terabytes here and never finish.
TEST_F(SalidaListadoTest, PantallaLargaSeAnadeSinReescribir)
{
    const std::string linea(79, 'x');
    constexpr int Lineas = 200000;
    for (int i = 0; i < Lineas; ++i) {
        salida.EscribePantalla(0, linea, 1);
    }
    // Each line is 79 characters plus its newline, 80 bytes, so 200000 lines make 16 000 000
    // bytes.
    ASSERT_EQ(salida.TextoPantalla().size(), static_cast<std::size_t>(Lineas) * 80);
    // The first 81 bytes span the first line, its newline and the first letter of the second line.
    EXPECT_EQ(salida.TextoPantalla().substr(0, 81), linea + "\n" + "x");
}

TEST_F(SalidaListadoTest, SaltaLineasEnPantallaNoHaceNada)
{
    estado.listado.Imprimiendo = false;
    // With Imprimiendo false nothing is written to the printer or the screen.
    salida.SaltaLineas(estado, 3);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_EQ(salida.TextoPantalla(), "");

    estado.listado.Imprimiendo = true;
    salida.SaltaLineas(estado, 3);
    // On the printer each skipped line is recorded as a single blank.
    EXPECT_EQ(impresora.lineas(), std::vector<std::string>(3, " "));
}

TEST_F(SalidaListadoTest, CabeceraNormalConTituloEnOrden)
{
    estado.listado.NumeroPagina = 1;
    // The second argument is the case number and true asks for the title block with its rule; the
    // context test passes false and expects neither.
    salida.CabeceraPagina(estado, 1, true);

    // Up to the rule: 7 lines at 10 points (3.996 mm) and one at 14 points (5.595 mm) = 33.57 mm.
    const std::vector<std::string> esperado = {
        "Linea | |",
        "Linea | |",
        "Negrita 1",
        "Tamano 14.0",
        "Linea |" + B(49) + "Pag.:    1|",
        "Negrita 0",
        "Tamano 10.0",
        "Linea | |",
        "Linea | |",
        "Negrita 1",
        "Linea |" + B(10) + "CONDUCCION DE AGUA" + B(54) + "|",
        "Linea | |",
        "Linea |" + B(10) + "Cliente: Ayuntamiento" + B(28) + B(3) + "FECHA: 05/03/2024 09:41|",
        "Negrita 0",
        "Lapiz 5",
        "Recta (18.0, 36.6)-(185.0, 36.6) 0",
        "Linea | |",
        "Linea | |",
        "Tamano 10.0",
        "Negrita 1",
        "Linea |" + B(8) + "Tramo A" + B(33) + "|",
        "Negrita 0",
        "Linea | |",
        "Linea | |",
    };
    // Bold and size are switched around the page line and the title block, and the header ends at
    // 10 points without bold.
    EXPECT_EQ(impresora.descripciones(), esperado);
    EXPECT_EQ(impresora.pagina(), 1);
    // The title is split into lines without changing the stored TIGEN.
    EXPECT_EQ(estado.obra.TIGEN, "CONDUCCION DE AGUA");
}

TEST_F(SalidaListadoTest, TituloEnLineasDe72)
{
    struct Caso {
        std::string nombre;
        std::string titulo;
        std::vector<std::string> lineas;
    };
    const std::string a69(69, 'a');
    // 2000 words of 7 letters: 9 words to a line (71 characters, the 72nd a blank), and the
    // last two words on a line of their own.
    const std::string nuevePalabras = Repite("abcdefg ", 8) + "abcdefg";
    // 2000 words are 222 full lines of 9 words plus 2 words; each title line is 10 blanks and the
    // text padded to 72 characters, so 71 letters and blanks take one more blank.
    std::vector<std::string> muchasLineas(222, B(10) + nuevePalabras + B(1));
    // 15 characters plus 57 blanks fill the 72; the blank after the last word adds no empty line.
    muchasLineas.push_back(B(10) + "abcdefg abcdefg" + B(57));
    const std::vector<Caso> casos = {
        {"titulo vacio", "", {B(82)}},
        {"titulo de muchas lineas", Repite("abcdefg ", 2000), muchasLineas},
        {"titulo largo",
         a69 + " " + std::string(10, 'b'),
         {B(10) + a69 + B(3), B(10) + std::string(10, 'b') + B(62)}},
        {"dos parrafos", "OBRA\r\nFASE 2", {B(10) + "OBRA" + B(68), B(10) + "FASE 2" + B(66)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        estado.obra.TIGEN = c.titulo;
        estado.listado.NumeroPagina = 1;
        listado.CabeceraPagina(estado, 1, true);
        const std::vector<std::string> lineas = grabadora.lineas();
        // Two blanks, the page line, two blanks, then the title.
        ASSERT_GE(lineas.size(), 5 + c.lineas.size() + 1);
        // The cast to long keeps the iterator offset signed.
        const std::vector<std::string> titulo(
            lineas.begin() + 5, lineas.begin() + 5 + static_cast<long>(c.lineas.size()));
        EXPECT_EQ(titulo, c.lineas);
        // One blank line always follows the title, however many lines it took.
        EXPECT_EQ(lineas[5 + c.lineas.size()], " ");
        EXPECT_EQ(estado.obra.TIGEN, c.titulo);
    }
}

// The line or lines that tell where the page is in the run, by page, kind of run, kind of load
// and whether the case opens a fill height.
TEST_F(SalidaListadoTest, LineasDeContextoDeLaCabeceraNormal)
{
    struct Caso {
        std::string nombre;
        std::int32_t pagina;
        bool armado;
        std::int16_t calculoCargas;
        bool nuevaAltura;
        std::string sistema;
        std::vector<std::string> contexto;
    };
    // Section name ITIT between 8 and 33 blanks.
    const std::string descripcion = B(8) + "Tramo A" + B(33);
    // HR shows AlturaActual 2.5 with three decimals, 24 blanks after the description.
    const std::string altura = descripcion + B(24) + "HR= 2.500 m";
    const std::string casoMKS =
        B(8) + "CASO NUMERO 3/   2 :      DP: 6.00 at" + B(5) + "MDP: 6.60 at";
    const std::string casoSI =
        B(8) + "CASO NUMERO 3/   2 :      DP: 0.600 MPa" + B(5) + "MDP: 0.660 MPa";
    // With a given load the description is merged into the case line instead of standing on its
    // own.
    const std::string casoCargaDada = B(8) + "CASO NUMERO 3/   2 : " + descripcion.substr(8) +
                                      B(6) + "DP: 6.00 at" + B(5) + "MDP: 6.60 at";
    const std::vector<Caso> casos = {
        {.nombre = "pagina 1",
         .pagina = 1,
         .armado = true,
         .calculoCargas = 1,
         .nuevaAltura = false,
         .sistema = "MKS",
         .contexto = {descripcion}},
        {.nombre = "pagina 2",
         .pagina = 2,
         .armado = true,
         .calculoCargas = 1,
         .nuevaAltura = false,
         .sistema = "MKS",
         .contexto = {descripcion}},
        {.nombre = "pagina 3 postesado",
         .pagina = 3,
         .armado = false,
         .calculoCargas = 1,
         .nuevaAltura = false,
         .sistema = "MKS",
         .contexto = {descripcion}},
        {.nombre = "cargas calculadas, nueva altura",
         .pagina = 3,
         .armado = true,
         .calculoCargas = 1,
         .nuevaAltura = true,
         .sistema = "MKS",
         .contexto = {altura}},
        {.nombre = "cargas calculadas, otro caso",
         .pagina = 4,
         .armado = false,
         .calculoCargas = 1,
         .nuevaAltura = false,
         .sistema = "MKS",
         .contexto = {altura, casoMKS}},
        {.nombre = "cargas calculadas, otro caso, SI",
         .pagina = 4,
         .armado = true,
         .calculoCargas = 1,
         .nuevaAltura = false,
         .sistema = "SI",
         .contexto = {altura, casoSI}},
        {.nombre = "carga dada, nueva altura",
         .pagina = 5,
         .armado = true,
         .calculoCargas = 0,
         .nuevaAltura = true,
         .sistema = "MKS",
         .contexto = {descripcion}},
        {.nombre = "carga dada, otro caso",
         .pagina = 5,
         .armado = false,
         .calculoCargas = 0,
         .nuevaAltura = false,
         .sistema = "MKS",
         .contexto = {casoCargaDada}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        estado.listado.NumeroPagina = c.pagina;
        estado.tramo.EsArmado = c.armado ? Verdadero : Falso;
        estado.tramo.CalculoCargas = c.calculoCargas;
        estado.caso.NuevaAltura = c.nuevaAltura;
        estado.ejecucion.SistemaUnidades = c.sistema;
        listado.CabeceraPagina(estado, 3, false);

        // The number is right-justified in five columns after the label: page 3 gets four blanks,
        // page 12 three.
        const std::string pagina =
            B(49) + "Pag.:" + std::string(c.pagina < 10 ? 4 : 3, ' ') + std::to_string(c.pagina);
        std::vector<std::string> esperado = {" ", " ", pagina, " ", " "};
        esperado.insert(esperado.end(), c.contexto.begin(), c.contexto.end());
        // Only the reinforced-concrete run adds two blank lines after the context lines.
        if (c.armado) {
            esperado.insert(esperado.end(), {" ", " "});
        }
        EXPECT_EQ(grabadora.lineas(), esperado);
        // Whatever the context, the header leaves the printer without bold and at 10 points.
        EXPECT_FALSE(grabadora.negrita());
        EXPECT_DOUBLE_EQ(grabadora.tamanoFuente(), 10.0);
    }
}

TEST_F(SalidaListadoTest, CabeceraTabularReiniciaElPresupuesto)
{
    estado.listado.TipoListado = ClaseListado::Tabular;
    estado.listado.NumeroPagina = 7;
    // Set low to show the tabular header resets the count to 44 instead of adding to it.
    estado.listado.LineasRestantes = 3;
    salida.CabeceraPagina(estado, 1, true);

    const std::vector<std::string> esperado = {
        "Linea | |",
        "Linea | |",
        "Linea | |",
        "Linea | |",
        "Negrita 1",
        "Tamano 12.0",
        "Linea |" + B(100) + "Pag.:    7|",
        "Linea | |",
        "Negrita 0",
        "Tamano 10.0",
    };
    EXPECT_EQ(impresora.descripciones(), esperado);
    EXPECT_EQ(estado.listado.LineasRestantes, 44);
}

// Both printed listings label the page number with the language's own word and a colon, at
// the same place: the Spanish one keeps "Pag.:".
// The kinds whose pages carry a page number line, with the blanks before its label.
struct ListadoPaginado {
    // Blanks before the page label, which also fix where the line ends.
    ClaseListado tipo;
    int blancos;
    const char *nombre;
};
// Shared by the label test and the five-digit test so both cover the same two printed kinds.
const ListadoPaginado ListadosPaginados[] = {{ClaseListado::Normal, 49, "Normal"},
                                             {ClaseListado::Tabular, 100, "Tabular"}};

TEST_F(SalidaListadoTest, EtiquetaDePaginaEnCadaIdiomaYCadaListado)
{
    struct Caso {
        std::int32_t desplazamiento;
        const char *etiqueta;
    };
    const Caso casos[] = {
        {0, "Pag.:"}, {5000, "Page:"}, {10000, "Pàg.:"}, {15000, "Pág.:"}, {20000, "Page:"}};
    for (const ListadoPaginado &listado : ListadosPaginados) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(listado.nombre) + ", " + c.etiqueta);
            ImpresoraGrabadora grabadora;
            SalidaListado sink{reloj, grabadora};
            estado.listado.TipoListado = listado.tipo;
            estado.ejecucion.DesplazamientoIdioma = c.desplazamiento;
            estado.listado.NumeroPagina = 12;
            sink.CabeceraPagina(estado, 1, false);
            const std::string linea = "Linea |" + B(listado.blancos) + c.etiqueta + "   12|";
            const std::vector<std::string> descripciones = grabadora.descripciones();
            // Exactly one page line with the label, not just one or more.
            EXPECT_EQ(std::count(descripciones.begin(), descripciones.end(), linea), 1);
        }
    }
}

// Page numbers under 10 000 right-justified in 5 columns right after the label, as always; a
// larger one one blank apart from it, the blanks before the label giving way, so that the line
// keeps its length and ends where every other page's does: inside the width the kind gives the
// printer, at the size the line is printed.
TEST_F(SalidaListadoTest, NumeroDePaginaDeCincoCifrasApartadoDeSuEtiqueta)
{
    struct Caso {
        std::int64_t pagina;
        const char *numero; // as the line ends, after the label
    };
    const Caso casos[] = {
        {1, "    1"},
        {9999, " 9999"},
        {10000, " 10000"},
        {32767, " 32767"},
        {32768, " 32768"},
        {99999, " 99999"},
        {100000, " 100000"},
        {2147483648, " 2147483648"},
        {9223372036854775807, " 9223372036854775807"},
    };
    const char *etiquetas[] = {"Pag.:", "Page:", "Pàg.:", "Pág.:", "Page:"};
    for (const ListadoPaginado &listado : ListadosPaginados) {
        for (int idioma = 0; idioma < 5; ++idioma) {
            for (const Caso &c : casos) {
                SCOPED_TRACE(std::string(listado.nombre) + ", " + etiquetas[idioma] + " " +
                             std::to_string(c.pagina));
                ImpresoraGrabadora grabadora;
                SalidaListado sink{reloj, grabadora};
                estado.listado.TipoListado = listado.tipo;
                estado.ejecucion.DesplazamientoIdioma = 5000 * idioma;
                estado.listado.NumeroPagina = c.pagina;
                sink.CabeceraPagina(estado, 1, false);
                const std::string numero = c.numero;
                // The label's colon, then the number: five columns, or a blank and its digits.
                const int masLarga = std::max(static_cast<int>(numero.size()) - 5, 0);
                const std::string esperada =
                    B(listado.blancos - masLarga) + etiquetas[idioma] + numero;
                std::vector<pruebas::OperacionImpresora> lineas;
                // Other header lines hold colons too ("Cliente:", "FECHA:"), so a line counts only
                // if it also carries this language's label.
                for (const pruebas::OperacionImpresora &op : grabadora.operaciones()) {
                    if (op.tipo == TipoOperacion::Linea &&
                        op.texto.find(':') != std::string::npos &&
                        op.texto.find(etiquetas[idioma]) != std::string::npos) {
                        lineas.push_back(op);
                    }
                }
                ASSERT_EQ(lineas.size(), 1U);
                EXPECT_EQ(lineas[0].texto, esperada);
                // Counted in characters, since "Pàg.:" and "Pág.:" hold a two-byte letter.
                const std::size_t largo = CuentaCaracteresUtf8(lineas[0].texto);
                EXPECT_EQ(largo, static_cast<std::size_t>(listado.blancos + 5 + 5));
                // The first value recorded with the line is passed to AnchoCaracterFuente; the
                // line's characters at that width must fit the kind's width, with 1e-9 for
                // rounding.
                EXPECT_LE(static_cast<double>(largo) * AnchoCaracterFuente(lineas[0].valores[0]),
                          AnchoListado(listado.tipo) + 1e-9);
            }
        }
    }
}

TEST_F(SalidaListadoTest, CabeceraPaginaNadaEnPantallaNiEnPantallaImpresa)
{
    estado.listado.TipoListado = ClaseListado::Pantalla;
    // A screen listing and a printed kind while not printing both leave the printer and screen
    // untouched.
    salida.CabeceraPagina(estado, 1, true);
    estado.listado.TipoListado = ClaseListado::Normal;
    estado.listado.Imprimiendo = false;
    salida.CabeceraPagina(estado, 1, true);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_EQ(salida.TextoPantalla(), "");
}

TEST_F(SalidaListadoTest, CabeceraCasoSoloCuandoElBloqueNoCabe)
{
    struct Caso {
        std::int32_t impresas;
        std::int32_t bloque;
        bool paginaNueva;
        std::int32_t contador;
    };
    // The case number and DP with three decimals go into the case header line.
    estado.listado.TipoListado = ClaseListado::Pantalla;
    estado.caso.NumeroCaso = 4;
    const std::string cabecera =
        B(9) + "CASO NUMERO: 4/   2 : Tramo A" + B(33) + B(7) + "DP: 6.000 at";
    for (const Caso &c :
         std::vector<Caso>{{60, 13, true, 13}, {60, 12, false, 72}, {0, 5, false, 5}}) {
        SCOPED_TRACE(std::to_string(c.impresas) + " + " + std::to_string(c.bloque));
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        estado.listado.LineasImpresas = c.impresas;
        listado.CabeceraCaso(estado, c.bloque);
        EXPECT_EQ(estado.listado.LineasImpresas, c.contador);
        if (c.paginaNueva) {
            EXPECT_EQ(grabadora.descripciones(),
                      (std::vector<std::string>{"NuevaPagina", "Linea | |", "Linea | |",
                                                "Linea |" + cabecera + "|"}));
            EXPECT_EQ(grabadora.pagina(), 2);
        } else {
            EXPECT_TRUE(grabadora.operaciones().empty());
        }
    }
}

TEST_F(SalidaListadoTest, CabeceraTablaArmado)
{
    struct Caso {
        std::string sistema;
        double ultimaAltura;
        std::string unidades;
        double ultimaDespues;
    };
    // When the last listed height equals AlturaActual it becomes 999 after the header; a different
    // one, 2.0, is left as it was.
    const std::vector<Caso> casos = {
        {"SI", 2.5, "   (m)   (MPa)     (cm2/m)  (cm2/m) (cm2/m)     (cm2/m)      (cm2/m) ", 999},
        {"MKS", 2.0, "   (m)    (at)     (cm2/m)  (cm2/m) (cm2/m)     (cm2/m)      (cm2/m) ", 2.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sistema);
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        estado.ejecucion.SistemaUnidades = c.sistema;
        estado.listado.TipoListado = ClaseListado::Tabular;
        estado.listado.LineasRestantes = 30;
        estado.listado.UltimaAlturaListada = c.ultimaAltura;
        estado.caso.AlturaActual = 2.5;
        listado.CabeceraTablaArmado(estado);

        const std::vector<std::string> esperado = {
            "Negrita 1",
            "Tamano 10.0",
            "Linea |" + B(5) + B(19) + "+------ Armadura ------+ +- Armadura -+" + B(11) + "|",
            "Linea |" + B(5) +
                " Altura            +       Interior       + +  Exterior  +   Armadura|",
            "Linea |" + B(5) +
                " relleno Presión   Camisa  Refuerzo  Total                    Total  |",
            "Linea |" + B(5) + c.unidades + "|",
            "Linea |" + B(5) + std::string(69, '*') + "|",
            "Negrita 0",
        };
        EXPECT_EQ(grabadora.descripciones(), esperado);
        // The five header lines come off the remaining budget: 30 to 25.
        EXPECT_EQ(estado.listado.LineasRestantes, 25);
        EXPECT_DOUBLE_EQ(estado.listado.UltimaAlturaListada, c.ultimaDespues);
    }
}

TEST_F(SalidaListadoTest, CabeceraTablaPostesado)
{
    struct Caso {
        std::string sistema;
        double ultimaAltura;
        double ultimaDespues;
    };
    // As under the reinforced-concrete heading, a first row at the height last listed shows it.
    for (const Caso &c : {Caso{"SI", 2.5, 999}, Caso{"MKS", 2.0, 2.0}}) {
        const std::string &sistema = c.sistema;
        SCOPED_TRACE(sistema);
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        estado.ejecucion.SistemaUnidades = sistema;
        estado.listado.LineasRestantes = 30;
        estado.listado.UltimaAlturaListada = c.ultimaAltura;
        estado.caso.AlturaActual = 2.5;
        listado.CabeceraTablaPostesado(estado);

        // Only the pressure columns change with the unit system: MPa for SI, at for MKS.
        const std::string unidades = sistema == "SI"
                                         ? "   (m)     (MPa)     (mm)                   (MPa)"
                                         : "   (m)     (at)      (mm)                   (at)";
        const std::vector<std::string> esperado = {
            B(31) + " Altura             Diámetro  Espiras/  Presión prueba ",
            B(31) + " relleno  Presión   Alambre    metro      Fabrica(PP)  ",
            B(31) + unidades,
            B(31) + std::string(55, '*'),
        };
        EXPECT_EQ(grabadora.lineas(), esperado);
        EXPECT_EQ(grabadora.operaciones().back().Describe(), "Negrita 0");
        // Four header lines, so 30 drops to 26.
        EXPECT_EQ(estado.listado.LineasRestantes, 26);
        EXPECT_DOUBLE_EQ(estado.listado.UltimaAlturaListada, c.ultimaDespues);
    }
}

// The printer never breaks a page itself: a listing that runs past the bottom continues on a
// new page, with no header. 288.5 mm of portrait page hold 72 lines of 3.996 mm, 201.5 mm of
// landscape page hold 50.
TEST_F(SalidaListadoTest, PaginaLlenaContinuaEnLaSiguiente)
{
    struct Caso {
        Orientacion orientacion;
        int lineas;
        int primeraPagina;
    };
    for (const Caso &c :
         std::vector<Caso>{{Orientacion::Vertical, 80, 72}, {Orientacion::Horizontal, 60, 50}}) {
        SCOPED_TRACE(c.primeraPagina);
        ImpresoraGrabadora grabadora;
        SalidaListado listado(reloj, grabadora);
        grabadora.PonOrientacion(c.orientacion);
        listado.SaltaLineas(estado, c.lineas);
        EXPECT_EQ(grabadora.pagina(), 2);
        EXPECT_EQ(grabadora.lineas(1).size(), static_cast<std::size_t>(c.primeraPagina));
        EXPECT_EQ(grabadora.lineas(2).size(),
                  static_cast<std::size_t>(c.lineas - c.primeraPagina));
    }
    // Running onto a new page leaves the state's page counter at 0, since no header is printed.
    EXPECT_EQ(estado.listado.NumeroPagina, 0);
}

// A line at 14 points needs more room than one at 10: it goes to the next page where a line at
// 10 points would still fit.
TEST_F(SalidaListadoTest, LineaGrandeAlFinalDeLaPagina)
{
    // 71 lines use 283.7 mm of the 288.5 mm, so the 5.6 mm line at 14 points cannot fit.
    salida.SaltaLineas(estado, 71); // 283.7 mm; 4.8 mm left
    impresora.PonTamanoFuente(14);  // 5.6 mm
    salida.ImprimeLinea("TITULO");
    EXPECT_EQ(impresora.lineas(2), std::vector<std::string>{"TITULO"});
}

TEST(RelojSistema, FechaYHoraCortas)
{
    const RelojSistema reloj;
    // Only the shape is checked, since the system clock changes: two digits, two digits and a
    // four-digit year, and two digits for hour and minute.
    EXPECT_TRUE(std::regex_match(reloj.FechaCorta(), std::regex(R"(\d\d/\d\d/\d{4})")))
        << reloj.FechaCorta();
    EXPECT_TRUE(std::regex_match(reloj.HoraCorta(), std::regex(R"(\d\d:\d\d)")))
        << reloj.HoraCorta();
}

} // namespace
} // namespace dravek
