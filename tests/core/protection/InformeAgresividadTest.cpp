/*
 * Checks the aggressive-media report. Element values go to EscribeInformeAgresividad, which writes
 * the screen text and can also send it through SalidaListado to a recording printer.
 * CalculaAgresividad first reads and checks the text boxes, then writes and prints the same
 * report. Expected reports are built from the shared blocks Cabecera, InicioFactores and
 * InicioMedidas plus Factor lines, joined by Une, so each case spells out only the sections it
 * changes. The fixture holds the state, clock, printer and sink used by every call. The long-line
 * cutter BuscaBlanco and the line writer EscribeLineaAgres are checked on their own.
 */
#include "core/protection/InformeAgresividad.h"

#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/SeparadorPrueba.h"
#include "apoyo/TextoPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::Guiones;
using pruebas::ImpresoraGrabadora;
using pruebas::Lineas;
using pruebas::MensajeMostrado;
using pruebas::MensajesGrabadora;

// The Spanish texts of the report, typed out.
const std::string Titulo = "ANÁLISIS DE MEDIOS AGRESIVOS";
// Each underline matches its title in characters: Titulo has 28, Medidas 21 and Factores 31.
// Sales1/Sales2 and Junta1/Junta2 are split exactly where the printer cuts their joined line.
const std::string Factores = "Factores que deben considerarse";
const std::string Medidas = "MEDIDAS DE PROTECCION";
const std::string Aguas = "Medio agresivo: agua exterior e interior";
const std::string Terrenos = "Medio agresivo: terrenos";
const std::string BajaResistividad = "Medio agresivo: suelos con baja resistividad";
const std::string Vagabundas = "Medio agresivo: corrientes vagabundas";
const std::string Ciclos = "Alterna ciclos humedad/desecación o tuberias semienterradas";
const std::string TerrenosAguasTubo = "Terrenos y aguas exteriores al tubo";
const std::string SuelosBaja = "Suelos con baja resistividad";
const std::string Aislar = "Aislar la tubería mediante pintura adecuada";
// Sales1 is 54 characters, ending in a blank. That is the cut BuscaBlanco gives for Sales1 +
// Sales2, and the printed first half keeps that trailing blank.
const std::string Sales1 = "Los valores de resistividad  del terreno indican gran ";
const std::string Sales2 = "concentración de sales solubles. Aplicar entre 300 y 400 micras";
const std::string Existencia = "Existencia de corrientes vagabundas";
// Junta1 is 64 characters and ends in a blank, the cut position expected for Junta1 + Junta2.
const std::string Junta1 = "La discontinuidad de la junta elastica dificulta la circulación ";
const std::string Junta2 = "de corrientes y beneficia al tubo";
const std::string Eliminar = "Eliminar o controlar";
const std::string SinProteccion = "No es necesaria ninguna protección contra agresión química";

std::string Iguales(int n)
{
    return std::string(static_cast<std::size_t>(n), '=');
}

// The factor line: the name padded to 40 characters, " = ", the value in 8, a blank, the unit.
std::string Factor(const std::string &nombre, const std::string &numero, const std::string &unidad)
{
    // With an empty unit, as for pH, the line still ends in the separating blank. For example, pH
    // 6 gives "pH", 38 blanks, " = ", "    6.00" and a final blank.
    return pruebas::Fijo(nombre, 40) + " = " + pruebas::R(numero, 8) + " " + unidad;
}

std::vector<std::string> Cabecera()
{
    // Every report opens with these three lines, even one with no factors at all.
    return {Titulo, Iguales(28), ""};
}

std::vector<std::string> InicioFactores()
{
    // Appears only when at least one factor is listed: a report with every value at zero has
    // neither this block nor the measures title.
    return {Factores, Guiones(31)};
}

std::vector<std::string> InicioMedidas()
{
    // Comes after the listed factors even when no measure follows, as with pH 7 alone.
    return {"", Medidas, Iguales(21), ""};
}

std::vector<std::string> Une(std::initializer_list<std::vector<std::string>> partes)
{
    // Keeps the parts in the order given, so each expectation reads top to bottom like the report.
    std::vector<std::string> todo;
    for (const std::vector<std::string> &p : partes) {
        pruebas::Anade(todo, p);
    }
    return todo;
}

class InformeAgresividadTest : public ::testing::Test {
protected:
    // SI is the default. The first test also runs MKS to show the lines do not change.
    InformeAgresividadTest() { estado.ejecucion.SistemaUnidades = "SI"; }

    // After this, numbers are written with ',' and the boxes are read with ',' too.
    void ConComa() { pruebas::PonSeparador(estado.ejecucion, ','); }

    // The screen report of the values, as lines.
    std::vector<std::string> Pantalla(const ValoresAgresion &v, bool ciclos = false,
                                      bool imprime = false)
    {
        // Starts non-empty so the comparisons prove the report replaces the text instead of
        // appending to it.
        std::string texto = "texto anterior";
        // Language 0 gives the Spanish labels typed out above. The printer status is kept in error
        // for the tests to check.
        error = EscribeInformeAgresividad(estado, salida, EtiquetasAgresividadIdioma(0), v, ciclos,
                                          imprime, texto);
        return Lineas(texto);
    }

    EstadoObra estado;
    pruebas::RelojFijo reloj;
    ImpresoraGrabadora impresora;
    // Declared after reloj and impresora, so both are constructed before salida is initialised
    // with them.
    SalidaListado salida{reloj, impresora};
    // Starts at -1, so a passing check proves the report set the status itself.
    int error = -1;
};

ValoresAgresion Todos()
{
    // Mg and the boxes not set here stay zero and are not listed.
    ValoresAgresion v{};
    v[ElementoPH] = 6;
    v[ElementoCO2] = 20;
    v[ElementoSulfatosExterior] = 1000;
    v[ElementoSulfatosTerreno] = 5000;
    v[ElementoResistividad] = 10;
    v[ElementoCorriente] = 300;
    v[ElementoSulfatosInterior] = 100;
    return v;
}

// The report of every medium with wet and dry cycles: waters of grade 1 (350 kg/m3) and
// outer-water sulphates of 1000 mg/l (sulphate-resisting cement).
std::vector<std::string> PantallaTodos(const std::string &coma)
{
    // Joins the integer and decimal parts with the given separator, so one expectation serves both
    // '.' and ','.
    const auto n = [&coma](const std::string &entero, const std::string &decimales) {
        return entero + coma + decimales;
    };
    // On screen the cycles line ends in two blanks, and the last measure is followed by an empty
    // line. The printed report drops both.
    return Une({
        Cabecera(),
        InicioFactores(),
        {"", Aguas, Factor("pH", n("6", "00"), ""), Factor("CO2 agresivo", n("20", "00"), "mg/l"),
         Factor("SO4 (2-) (agua exterior)", n("1000", "00"), "mg/l")},
        {"", Terrenos, Factor("SO4 (2-)", n("5000", "00"), "mg/Kg"), Ciclos + "  "},
        {"", BajaResistividad, Factor("Resistividad del terreno", n("10", "00"), "Ohmio x m")},
        {"", Vagabundas, Factor("Corriente", n("300", "00"), "mV"),
         Factor("SO4 (2-) (agua interior)", n("100", "00"), "mg/l")},
        InicioMedidas(),
        {TerrenosAguasTubo, "Dosificación de cemento " + B(6) + "  " + n("350", "00") + " kg/m3",
         "Relación a/c            " + B(6) + "    " + n("0", "50"),
         "Tipo de cemento         " + B(12) + "SR", "Necesidades adicionales " + B(12) + "No"},
        {"", SuelosBaja, Aislar, Sales1 + Sales2},
        {"", Existencia, Eliminar, ""},
    });
}

TEST_F(InformeAgresividadTest, TodosLosMediosLineaALineaEnSIyMKS)
{
    // SCOPED_TRACE names the unit system in any failure inside the loop.
    for (const char *sistema : {"SI", "MKS"}) {
        SCOPED_TRACE(sistema);
        // The report converts no unit: both systems give the same lines.
        estado.ejecucion.SistemaUnidades = sistema;
        EXPECT_EQ(Pantalla(Todos(), true), PantallaTodos("."));
        EXPECT_EQ(error, SinErrorImpresora);
    }
    // Neither report asked for printing, so the printer must have recorded no operation.
    EXPECT_TRUE(impresora.operaciones().empty());
}

TEST_F(InformeAgresividadTest, ConElSeparadorDelUsuario)
{
    ConComa();
    EXPECT_EQ(Pantalla(Todos(), true), PantallaTodos(","));
}

TEST_F(InformeAgresividadTest, ImpresoTodosLosMedios)
{
    // Passing imprime as true also sends the report to the printer; the screen text must stay the
    // same as without printing.
    const std::vector<std::string> pantalla = Pantalla(Todos(), true, true);
    EXPECT_EQ(pantalla, PantallaTodos("."));
    EXPECT_EQ(error, SinErrorImpresora);

    // The bars make trailing blanks visible in the printed lines.
    const auto L = [](const std::string &texto) { return "Linea |" + texto + "|"; };
    // Blank lines reach the printer as a single space.
    const std::string blanco = L(" ");
    // Orientation comes first, then four blank lines, then the font setup. Only the title and its
    // underline are bold. The blank after the measures underline and the final empty line have no
    // printed counterpart. Sales1 + Sales2 is printed as two lines, cut where BuscaBlanco answers
    // 54.
    const std::vector<std::string> esperado = {
        "Orientacion 1",
        blanco,
        blanco,
        blanco,
        blanco,
        "Fuente Courier New",
        "Tamano 10.0",
        "Negrita 1",
        L(Titulo),
        L(Iguales(28)),
        "Negrita 0",
        blanco,
        L(Factores),
        L(Guiones(31)),
        blanco,
        L(Aguas),
        L(Factor("pH", "6.00", "")),
        L(Factor("CO2 agresivo", "20.00", "mg/l")),
        L(Factor("SO4 (2-) (agua exterior)", "1000.00", "mg/l")),
        blanco,
        L(Terrenos),
        L(Factor("SO4 (2-)", "5000.00", "mg/Kg")),
        L(Ciclos),
        blanco,
        L(BajaResistividad),
        L(Factor("Resistividad del terreno", "10.00", "Ohmio x m")),
        blanco,
        L(Vagabundas),
        L(Factor("Corriente", "300.00", "mV")),
        L(Factor("SO4 (2-) (agua interior)", "100.00", "mg/l")),
        blanco,
        L(Medidas),
        L(Iguales(21)),
        L(TerrenosAguasTubo),
        L("Dosificación de cemento " + B(6) + "  350.00 kg/m3"),
        L("Relación a/c            " + B(6) + "    0.50"),
        L("Tipo de cemento         " + B(12) + "SR"),
        L("Necesidades adicionales " + B(12) + "No"),
        blanco,
        L(SuelosBaja),
        L(Aislar),
        L(Sales1),
        L(Sales2),
        blanco,
        L(Existencia),
        L(Eliminar),
        "FinDocumento",
    };
    EXPECT_EQ(impresora.descripciones(), esperado);
    // The sink stays on the printer, the font regular.
    EXPECT_TRUE(estado.listado.Imprimiendo);
    EXPECT_FALSE(impresora.negrita());
    EXPECT_EQ(impresora.orientacion(), Orientacion::Vertical);

    // A later report on screen only leaves the printer alone.
    impresora.olvida();
    EXPECT_EQ(Pantalla(Todos(), true, false), PantallaTodos("."));
    EXPECT_TRUE(impresora.operaciones().empty());
}

TEST_F(InformeAgresividadTest, PHSoloDeUnaVentanaRecienAbierta)
{
    ValoresAgresion v{};
    // Only pH is filled and the cycles flag is off. A pH of 7 is listed but asks for no measure,
    // so the report ends with SinProteccion.
    v[ElementoPH] = 7;
    EXPECT_EQ(Pantalla(v), Une({Cabecera(),
                                InicioFactores(),
                                {"", Aguas, Factor("pH", "7.00", "")},
                                InicioMedidas(),
                                {SinProteccion, ""}}));
}

TEST_F(InformeAgresividadTest, CasosDeLasMedidas)
{
    struct Caso {
        std::string nombre;
        ValoresAgresion valores;
        bool ciclos;
        std::vector<std::string> informe;
    };
    // Builds the values from (index, value) pairs; every element not named stays zero.
    const auto v = [](std::initializer_list<std::pair<int, double>> dados) {
        ValoresAgresion valores{};
        for (const auto &[i, x] : dados) {
            valores[static_cast<std::size_t>(i)] = x;
        }
        return valores;
    };
    // Each argument already carries its leading blanks, because the alignment depends on the
    // value's width.
    const auto cemento = [](const std::string &dosificacion, const std::string &relacion,
                            const std::string &tipo, const std::string &adicionales) {
        return std::vector<std::string>{
            TerrenosAguasTubo, "Dosificación de cemento " + B(6) + dosificacion + " kg/m3",
            "Relación a/c            " + B(6) + relacion,
            "Tipo de cemento         " + B(12) + tipo,
            "Necesidades adicionales " + B(12) + adicionales};
    };
    // The cases sit on both sides of each threshold: pH 3.99 against 4.2, current 200 against
    // 200.01, resistivity 15 against 14.99, and soil sulphates 2000 against 20000. Interior
    // sulphates are listed with the waters unless a current is given; then they follow it under
    // stray currents. A current up to 200 only adds the joint note, so SinProteccion still closes
    // the report when no other measure applies.
    const std::vector<Caso> casos = {
        {"ningun factor: sin lista ni titulo de medidas", v({}), false,
         Une({Cabecera(), {SinProteccion, ""}})},
        {"pH justo bajo 4.0: grado 3", v({{ElementoPH, 3.99}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Aguas, Factor("pH", "3.99", "")},
              InicioMedidas(),
              cemento("  400.00", "    0.45", "Normal", "Sí"),
              {""}})},
        // An empty pH box (0) is no pH: not listed, and the waters are not aggressive.
        {"sulfatos interiores 100 con pH 0", v({{ElementoSulfatosInterior, 100}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Aguas, Factor("SO4 (2-) (agua interior)", "100.00", "mg/l")},
              InicioMedidas(),
              {SinProteccion, ""}})},
        {"pH 7, corriente 50 e interior 100",
         v({{ElementoPH, 7}, {ElementoCorriente, 50}, {ElementoSulfatosInterior, 100}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Aguas, Factor("pH", "7.00", ""), "", Vagabundas,
               Factor("Corriente", "50.00", "mV"),
               Factor("SO4 (2-) (agua interior)", "100.00", "mg/l")},
              InicioMedidas(),
              {Existencia, Junta1 + Junta2, "", SinProteccion, ""}})},
        {"corriente 200: sin medida", v({{ElementoCorriente, 200}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Vagabundas, Factor("Corriente", "200.00", "mV")},
              InicioMedidas(),
              {Existencia, Junta1 + Junta2, "", SinProteccion, ""}})},
        {"corriente sobre 200", v({{ElementoCorriente, 200.01}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Vagabundas, Factor("Corriente", "200.01", "mV")},
              InicioMedidas(),
              {Existencia, Eliminar, ""}})},
        {"resistividad 15: listada, sin medida", v({{ElementoResistividad, 15}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", BajaResistividad, Factor("Resistividad del terreno", "15.00", "Ohmio x m")},
              InicioMedidas(),
              {SinProteccion, ""}})},
        {"resistividad justo bajo 15", v({{ElementoResistividad, 14.99}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", BajaResistividad, Factor("Resistividad del terreno", "14.99", "Ohmio x m")},
              InicioMedidas(),
              {SuelosBaja, Aislar, Sales1 + Sales2, ""}})},
        {"terreno 2000: listado, nada mas", v({{ElementoSulfatosTerreno, 2000}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Terrenos, Factor("SO4 (2-)", "2000.00", "mg/Kg")},
              InicioMedidas(),
              {SinProteccion, ""}})},
        {"terreno 20000 con ciclos", v({{ElementoSulfatosTerreno, 20000}}), true,
         Une({Cabecera(),
              InicioFactores(),
              {"", Terrenos, Factor("SO4 (2-)", "20000.00", "mg/Kg"), Ciclos + "  "},
              InicioMedidas(),
              cemento("  400.00", "    0.45", "SR", "Sí"),
              {""}})},
        // Waters of grade 2 already ask for 400 kg/m3; the outer-water sulphates still ask for
        // the sulphate-resisting cement.
        {"aguas grado 2 con exterior 1000",
         v({{ElementoPH, 4.2}, {ElementoSulfatosExterior, 1000}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Aguas, Factor("pH", "4.20", ""),
               Factor("SO4 (2-) (agua exterior)", "1000.00", "mg/l")},
              InicioMedidas(),
              cemento("  400.00", "    0.45", "SR", "No"),
              {""}})},
        {"cemento, baja resistividad y corriente 100",
         v({{ElementoMg, 400}, {ElementoResistividad, 3}, {ElementoCorriente, 100}}), false,
         Une({Cabecera(),
              InicioFactores(),
              {"", Aguas, Factor("Mg (2+)", "400.00", "mg/l"), "", BajaResistividad,
               Factor("Resistividad del terreno", "3.00", "Ohmio x m"), "", Vagabundas,
               Factor("Corriente", "100.00", "mV")},
              InicioMedidas(),
              cemento("  350.00", "    0.50", "Normal", "No"),
              {"", SuelosBaja, Aislar, Sales1 + Sales2, "", Existencia, Junta1 + Junta2, ""}})},
    };
    for (const Caso &c : casos) {
        // SCOPED_TRACE names the failing case.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Pantalla(c.valores, c.ciclos), c.informe);
    }
}

TEST_F(InformeAgresividadTest, ImpresoSinMedidasTrasLaCorriente)
{
    ValoresAgresion v{};
    // A current of exactly 200 is not over the limit, so the joint note is printed with no removal
    // measure.
    v[ElementoCorriente] = 200;
    Pantalla(v, false, true);
    // Junta1 + Junta2, one line on screen, is printed as two lines. The last printed line is
    // SinProteccion, with no trailing blank line.
    const std::vector<std::string> esperado = {
        " ",         " ",         " ",         " ",
        Titulo,      Iguales(28), " ",         Factores,
        Guiones(31), " ",         Vagabundas,  Factor("Corriente", "200.00", "mV"),
        " ",         Medidas,     Iguales(21), Existencia,
        Junta1,      Junta2,      " ",         SinProteccion,
    };
    // lineas() holds only the printed text, without the font or orientation operations.
    EXPECT_EQ(impresora.lineas(), esperado);
}

TEST(BuscaBlanco, CorteDeLasLineasLargas)
{
    struct Caso {
        std::string nombre;
        std::string texto;
        int posicion;
    };
    // Each "ñ" takes more than one byte in UTF-8, so the case shows that positions count
    // characters.
    std::string enes;
    for (int i = 0; i < 60; ++i) {
        enes += "ñ";
    }
    // Positions count from 1 and go up to 65. A 65-character text needs no cut (-1). A blank at 65
    // or earlier is the cut, the last such blank when there are several. With no blank in the
    // first 65 characters, the cut falls at 65.
    const std::vector<Caso> casos = {
        {"65 caracteres", std::string(64, 'a') + " ", -1},
        {"66 sin blancos", std::string(66, 'a'), 65},
        {"blanco en 65", std::string(64, 'a') + " " + std::string(10, 'b'), 65},
        {"blanco solo en 66", std::string(65, 'a') + " b", 65},
        {"el ultimo blanco", "a b" + std::string(70, 'c'), 2},
        {"cuenta caracteres, no bytes", enes + " " + std::string(10, 'x'), 61},
        {"texto de las sales solubles", Sales1 + Sales2, 54},
        {"texto de la junta", Junta1 + Junta2, 64},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(BuscaBlanco(c.texto), c.posicion);
    }
}

TEST(EscribeLineaAgres, SaltosAntesYDespues)
{
    std::string texto = "a";
    // Traced: "a" gets two newlines, then "b", then one newline, giving "a\n\nb\n". The next call
    // adds only "c".
    EscribeLineaAgres(texto, 2, "b", 1);
    EscribeLineaAgres(texto, 0, "c", 0);
    EXPECT_EQ(texto, "a\n\nb\nc");
}

// --- Reading the boxes --------------------------------------------------------------------------

class CalculaAgresividadTest : public InformeAgresividadTest {
protected:
    InformeAgresividad Calcula(bool imprime)
    {
        // Reads entradas, checks every box, and on success writes the screen report into
        // resultado; imprime also sends it to the printer.
        return CalculaAgresividad(estado, salida, mensajes, EtiquetasAgresividadIdioma(0),
                                  entradas, imprime, AccesoEleccionImpresora::Directo, resultado);
    }

    MensajesGrabadora mensajes;
    EntradasAgresividad entradas;
    // Starts non-empty so a rejected input can be seen to leave it untouched.
    std::string resultado = "informe anterior";
};

TEST_F(CalculaAgresividadTest, LeeLasCajasConElSeparadorDelUsuario)
{
    ConComa();
    // The boxes are pH, CO2, NH4, an unfilled one, outer-water sulphates, soil sulphates,
    // resistivity, current and interior sulphates. Surrounding blanks are accepted. Empty or blank
    // boxes count as no value and are not listed. Check1 turns on the cycles line.
    entradas.txpH = {" 6,00 ", "20", "", "  ", "1000,00", "5000", "10", "300", "100"};
    entradas.Check1 = true;
    const InformeAgresividad informe = Calcula(false);
    EXPECT_EQ(informe.resultado, ResultadoAgresividad::Escrito);
    EXPECT_EQ(Lineas(resultado), PantallaTodos(","));
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(CalculaAgresividadTest, UnaCajaIncorrectaNoEscribeNada)
{
    struct Caso {
        std::size_t elemento;
        std::string texto;
        std::string mensaje;
        std::string titulo;
    };
    // Covers text that is not a number, a value below the minimum, a value above the pH maximum,
    // and an overflowing 1e999, which is reported as not numeric. The message title is the box's
    // label, trailing blank included.
    const std::vector<Caso> casos = {
        {2, "abc", "Seleccione un valor numérico ", "NH4 (+) "},
        {6, "-1", "Valor incorrecto (mínimo 0)", "Resistividad del terreno"},
        {0, "15", "Valor incorrecto (máximo 14)", "pH"},
        {8, "1e999", "Seleccione un valor numérico ", "SO4 (2-) (agua interior)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // Resets all boxes so each case has exactly one bad box.
        entradas = {};
        entradas.txpH[c.elemento] = c.texto;
        mensajes.olvida();
        const InformeAgresividad informe = Calcula(true);
        // Even with imprime set, a bad box stops everything: one message, the box's index in
        // elementoIncorrecto, no text and no printer operation.
        EXPECT_EQ(informe.resultado, ResultadoAgresividad::EntradaIncorrecta);
        EXPECT_EQ(informe.elementoIncorrecto, static_cast<int>(c.elemento));
        ASSERT_EQ(mensajes.mostrados().size(), 1U);
        EXPECT_EQ(mensajes.mostrados()[0].texto, c.mensaje);
        EXPECT_EQ(mensajes.mostrados()[0].titulo, c.titulo);
        EXPECT_EQ(resultado, "informe anterior");
        EXPECT_TRUE(impresora.operaciones().empty());
    }
}

// A printer that fails the document it was given.
class ImpresoraQueFalla : public ImpresoraGrabadora {
public:
    int FinDocumento() override
    {
        // Still records the end of the document, then reports its own error code in place of
        // success.
        static_cast<void>(ImpresoraGrabadora::FinDocumento());
        return ErrorPropioImpresora;
    }
};

TEST(CalculaAgresividadImpresora, UnFalloSeAvisaYElInformeQuedaEnPantalla)
{
    EstadoObra estado;
    pruebas::RelojFijo reloj;
    ImpresoraQueFalla impresora;
    SalidaListado salida{reloj, impresora};
    MensajesGrabadora mensajes;
    EntradasAgresividad entradas;
    // Only the pH box is filled; the others stay empty and are read as zero.
    entradas.txpH[ElementoPH] = "7.00";
    std::string resultado;
    const InformeAgresividad informe =
        CalculaAgresividad(estado, salida, mensajes, EtiquetasAgresividadIdioma(0), entradas, true,
                           AccesoEleccionImpresora::Directo, resultado);
    // A printer failure does not lose the report: the screen text below is still written in full.
    EXPECT_EQ(informe.resultado, ResultadoAgresividad::FalloImpresora);
    ASSERT_EQ(mensajes.mostrados().size(), 1U);
    // The failure is shown once, with an empty title and only an Aceptar button.
    EXPECT_EQ(mensajes.mostrados()[0].texto, "ERROR:482\nal imprimir");
    EXPECT_EQ(mensajes.mostrados()[0].titulo, "");
    EXPECT_EQ(mensajes.mostrados()[0].botones, BotonesMensaje::Aceptar);
    EXPECT_EQ(Lineas(resultado), Une({Cabecera(),
                                      InicioFactores(),
                                      {"", Aguas, Factor("pH", "7.00", "")},
                                      InicioMedidas(),
                                      {SinProteccion, ""}}));
}

// A print queue that refuses the report is named with its answer, in place of the number.
TEST(CalculaAgresividadImpresora, UnRechazoDeLaColaLaNombra)
{
    EstadoObra estado;
    pruebas::RelojFijo reloj;
    pruebas::ImpresoraGrabadora impresora;
    // The queue refuses the end of the document, giving the queue name and its system answer.
    impresora.RechazaFinDocumento({"Oficina", "Destination \"Oficina\" is not accepting jobs."});
    SalidaListado salida{reloj, impresora};
    MensajesGrabadora mensajes;
    EntradasAgresividad entradas;
    entradas.txpH[ElementoPH] = "7.00";
    std::string resultado;
    const InformeAgresividad informe =
        CalculaAgresividad(estado, salida, mensajes, EtiquetasAgresividadIdioma(0), entradas, true,
                           AccesoEleccionImpresora::Directo, resultado);
    EXPECT_EQ(informe.resultado, ResultadoAgresividad::FalloImpresora);
    ASSERT_EQ(mensajes.mostrados().size(), 1U);
    // The message quotes the queue name and the answer, then says how to pick another printer.
    EXPECT_EQ(mensajes.mostrados()[0].texto,
              "No se ha podido enviar el listado a la impresora \"Oficina\".\n"
              "Respuesta del sistema de impresión: Destination \"Oficina\" is not accepting "
              "jobs.\nCompruebe la impresora e imprima de nuevo, o imprima en otra:\n"
              "- cierre esta ventana;\n"
              "- elija la impresora en \"Obras \u2192 Seleccionar Impresora\";\n"
              "- ábrala de nuevo e imprima.");
    // As with a failing printer, the screen report is still written.
    EXPECT_FALSE(resultado.empty());
}

} // namespace
} // namespace dravek
