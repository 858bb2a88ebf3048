/*
 * Tests how a pipe wall's reinforcement is laid out and checked. DisponeArmadura turns a required
 * area per metre on one face into turns of 8, 10 or 12 mm bar, a sheet thickness, or both.
 * CompruebaArmado checks the steel ratio and cracking for both faces, raising the areas and laying
 * them out again. The fixture ArmadoTest shares a context (estado, salida, impresora) set up as a
 * screen run. Its helpers Dispone and Comprueba pass that context plus the wall geometry in ESP,
 * RECI, RECE and the tables M, N. Each case sets state, calls a helper, then reads the layouts,
 * estado.resultados, the screen text and the printer's recorded descriptions.
 */
#include "apoyo/ContextoPrueba.h"
#include "apoyo/TextoPrueba.h"
#include "core/reinforced/ComprobacionesArmado.h"
#include "core/reinforced/DisponeArmadura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;

// A screen listing in Spanish, MKS, a 15 cm wall with 3 cm covers of FCK 300 (calculation
// units: lengths in m, stresses in kp/cm2).
class ArmadoTest : public ::testing::Test, protected pruebas::ContextoPrueba<> {
protected:
    // Runs before every TEST_F, so each test starts from screen output with FCK 300. Tests that
    // need a listing call Imprimiendo afterwards.
    ArmadoTest()
    {
        estado.ejecucion.DesplazamientoIdioma = 0;
        estado.ejecucion.SistemaUnidades = "MKS";
        estado.ejecucion.SeparadorDecimalLocal = ".";
        estado.listado.Imprimiendo = false;
        estado.tramo.FCK = 300;
        // The cube root of 300² = 90000 is 44.814; times 0.45 this gives 20.166. Divided by 1.7,
        // that yields the 11.8625 admissible stress of the cracking cases with no moment.
        estado.tramo.Fct = 0.45 * std::cbrt(300.0 * 300.0); // 20.166
        // Class 3 with control 2 is the pair that CoeficienteFisuracion maps to 1.7, the c used in
        // the cracking hand calculations below.
        estado.tramo.ClaseFisuracion = 3;
        estado.tramo.TipoControl = 2;
    }

    // Moves output from the screen to the recorded printer. clase picks the listing layout.
    // definitiva marks the final pass, which the tests show decides whether a Normal listing
    // prints the layer warning and the ratio message.
    void Imprimiendo(ClaseListado clase, bool definitiva)
    {
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = clase;
        estado.resultados.PasadaDefinitiva = definitiva;
    }

    // Reorders the arguments for DisponeArmadura, putting the layout before the face. With the
    // default Escribir the layer warning is written at once. With Informar only d.VariasCapas is
    // set, as AvisoInformadoSeEscribeUnaSolaVez shows. A true ErrorCalculo means the area was
    // rejected.
    ErrorCalculo Dispone(double A, std::int16_t modo, double CAMMAX, std::int16_t cara,
                         DisposicionArmadura &d, AvisoCapas aviso = AvisoCapas::Escribir)
    {
        return DisponeArmadura(contexto, A, modo, CAMMAX, d, cara, aviso);
    }

    // NSEC is the number of sections read from row 2 of M and N. It defaults to 3, and the
    // cracking tests pass the size of their own table. IndicadorCamisa 1 skips the cracking check,
    // as CuantiaMaximaConCamisa shows.
    ErrorCalculo Comprueba(std::int16_t IndicadorCamisa, double Afi, double Afe,
                           DisposicionArmadura &interior, DisposicionArmadura &exterior,
                           std::int16_t &IESP, std::int16_t NSEC = 3)
    {
        ResultadoSeccion r = CompruebaArmado(contexto, ESP, RECI, RECE, M, N, 2, 2, NSEC,
                                             IndicadorCamisa, Afi, Afe, interior, exterior, 6.0);
        // IESP comes back through the reference so a test can see it change. It becomes 0 when
        // cracking is resolved and 1 when the thickness is insufficient.
        IESP = r.IESP;
        // r is local, so its error is moved out rather than copied.
        return std::move(r.error);
    }

    // Lengths in metres, 0.15 m wall with 0.03 m covers. DatosQueLasComprobacionesRechazan
    // overwrites them per case, and the rejection messages quote them in cm.
    double ESP = 0.15;
    double RECI = 0.03;
    double RECE = 0.03;
    // Value-initialised so every entry that a test does not set reads as zero. Tests that fill the
    // tables reset them per case with M = {}.
    TablaHipotesis M{};
    TablaHipotesis N{};
};

// Exact screen text of the warning. The screen wraps it as "\n  " + text + "\n".
const std::string AvisoExterior = "***  ARMADURA EXTERIOR EN MAS DE UNA CAPA  ***";
const std::string AvisoInterior = "***  ARMADURA INTERIOR EN MAS DE UNA CAPA  ***";

// --- Layout of one face ------------------------------------------------------------------------

struct CasoDisposicion {
    std::string nombre;
    double A; // cm2/m
    // SoloEspiras lays out turns only, and CamisaYEspiras a sheet and then turns for the rest.
    // Mode 2 and any other value, such as -1, lay out a sheet only.
    std::int16_t modo;
    // Upper bound on the sheet thickness in CamisaYEspiras. In sheet-only mode the 62 cm2 case
    // still gets 6.5 mm with CAMMAX 2.
    double CAMMAX; // mm
    std::int32_t espiras;
    double diametro; // mm
    // Each mm of sheet gives 10 cm2/m in these rows. The sheet is rounded to 0.5 mm, down when
    // turns make up the rest (37.3 → 3.5 mm) and up when it stands alone (21 → 2.5 mm), with 1.5
    // mm the least.
    double camisa;   // mm
    double area;     // cm2/m
    // Set when even the chosen bar's clear spacing, (100 - turns × diameter / 10) / turns cm, is
    // too narrow for one layer. It is true at 1.925 cm and false at 2.026 cm in these rows.
    bool variasCapas;
};

// Bar areas: 8 mm 0.502655, 10 mm 0.785398, 12 mm 1.130973 cm2.
TEST_F(ArmadoTest, DisposicionesDeUnaCara)
{
    // The turn count is A over the bar area, rounded up, and each bar is tried in turn. The least
    // laid area wins, with ties going to the larger bar. When its spacing is too narrow the next
    // larger bar is taken, so A 20 gets 26 × 10 mm (20.420) although 18 × 12 mm would give 20.358.
    const std::vector<CasoDisposicion> casos = {
        // Five turns are the least, whatever the area.
        {.nombre = "espiras, A 0",
         .A = 0,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 5,
         .diametro = 8,
         .camisa = 0,
         .area = 2.513,
         .variasCapas = false},
        {.nombre = "espiras, A negativa",
         .A = -4,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 5,
         .diametro = 8,
         .camisa = 0,
         .area = 2.513,
         .variasCapas = false},
        // 19.89 turns of 8 mm -> 20 (10.053); 10 mm 13 (10.210); 12 mm 9 (10.179); spacing 4.2 cm.
        {.nombre = "espiras, A 10",
         .A = 10,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 20,
         .diametro = 8,
         .camisa = 0,
         .area = 10.053,
         .variasCapas = false},
        // 20.014 turns of 8 mm: the 0.014 turn short is accepted and the area made up to A.
        {.nombre = "falta admitida",
         .A = 10.06,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 20,
         .diametro = 8,
         .camisa = 0,
         .area = 10.06,
         .variasCapas = false},
        // 18 x 8 mm and 8 x 12 mm both give 9.048 (10 mm: 12 turns, 9.425): the larger bar.
        {.nombre = "empate al mayor",
         .A = 9,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 8,
         .diametro = 12,
         .camisa = 0,
         .area = 9.048,
         .variasCapas = false},
        // 8 mm: 40 turns, spacing 1.7 cm; the next bar, 10 mm, 26 turns at 2.846 cm.
        {.nombre = "espiras, A 20",
         .A = 20,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 26,
         .diametro = 10,
         .camisa = 0,
         .area = 20.420,
         .variasCapas = false},
        // 35 turns of 8 mm leave exactly (100 - 28) / 35 = 2.057 cm.
        {.nombre = "separacion justa 8 mm",
         .A = 17.5,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 35,
         .diametro = 8,
         .camisa = 0,
         .area = 17.593,
         .variasCapas = false},
        // 31 turns of 12 mm: 2.026 cm, one layer.
        {.nombre = "espiras, A 35.06",
         .A = 35.06,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 31,
         .diametro = 12,
         .camisa = 0,
         .area = 35.060,
         .variasCapas = false},
        // 10 mm (46) least but 1.17 cm; 12 mm 32 turns at 1.925 cm: more than one layer.
        {.nombre = "espiras, A 36",
         .A = 36,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 32,
         .diametro = 12,
         .camisa = 0,
         .area = 36.191,
         .variasCapas = true},
        // Far beyond the old 10000 start: 8 mm 39789 and 12 mm 17684 turns tie at 20000.133.
        {.nombre = "area enorme",
         .A = 20000,
         .modo = SoloEspiras,
         .CAMMAX = 6,
         .espiras = 17684,
         .diametro = 12,
         .camisa = 0,
         .area = 20000.133,
         .variasCapas = true},
        {.nombre = "camisa, A 12",
         .A = 12,
         .modo = CamisaYEspiras,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 1.5,
         .area = 15,
         .variasCapas = false},
        {.nombre = "camisa, A 15",
         .A = 15,
         .modo = CamisaYEspiras,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 1.5,
         .area = 15,
         .variasCapas = false},
        // 35 from the sheet, 2.3 left: five turns of 8 mm.
        {.nombre = "camisa, A 37.3, CAMMAX 6",
         .A = 37.3,
         .modo = CamisaYEspiras,
         .CAMMAX = 6,
         .espiras = 5,
         .diametro = 8,
         .camisa = 3.5,
         .area = 37.513,
         .variasCapas = false},
        // 20 from a 2 mm sheet, 17.3 left: 35 turns of 8 mm.
        {.nombre = "camisa, A 37.3, CAMMAX 2",
         .A = 37.3,
         .modo = CamisaYEspiras,
         .CAMMAX = 2,
         .espiras = 35,
         .diametro = 8,
         .camisa = 2,
         .area = 37.593,
         .variasCapas = false},
        // No sheet at all: 33 turns of 12 mm (37.322) at 1.83 cm.
        {.nombre = "camisa, CAMMAX 0",
         .A = 37.3,
         .modo = CamisaYEspiras,
         .CAMMAX = 0,
         .espiras = 33,
         .diametro = 12,
         .camisa = 0,
         .area = 37.322,
         .variasCapas = true},
        // A 6 mm sheet (60) and 17631 turns of 12 mm for the remaining 19940.
        {.nombre = "camisa, A 20000",
         .A = 20000,
         .modo = CamisaYEspiras,
         .CAMMAX = 6,
         .espiras = 17631,
         .diametro = 12,
         .camisa = 6,
         .area = 20000.191,
         .variasCapas = true},
        {.nombre = "solo camisa, A 21",
         .A = 21,
         .modo = 2,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 2.5,
         .area = 25,
         .variasCapas = false},
        {.nombre = "solo camisa, A 20",
         .A = 20,
         .modo = 2,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 2.0,
         .area = 20,
         .variasCapas = false},
        {.nombre = "solo camisa, A 20.01",
         .A = 20.01,
         .modo = 2,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 2.5,
         .area = 25,
         .variasCapas = false},
        {.nombre = "solo camisa, A 7",
         .A = 7,
         .modo = 2,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 1.5,
         .area = 15,
         .variasCapas = false},
        {.nombre = "solo camisa sin CAMMAX",
         .A = 62,
         .modo = 2,
         .CAMMAX = 2,
         .espiras = 0,
         .diametro = 0,
         .camisa = 6.5,
         .area = 65,
         .variasCapas = false},
        {.nombre = "otro modo es solo camisa",
         .A = 21,
         .modo = -1,
         .CAMMAX = 6,
         .espiras = 0,
         .diametro = 0,
         .camisa = 2.5,
         .area = 25,
         .variasCapas = false},
    };
    for (const CasoDisposicion &c : casos) {
        SCOPED_TRACE(c.nombre);
        DisposicionArmadura d;
        // Preset to a nonzero count so the sheet-only rows prove the layout writes 0 turns rather
        // than keeping the old value.
        d.Espiras = 99;
        // Informar keeps the rows that need several layers from writing, which is why the screen
        // is still empty at the end.
        ASSERT_FALSE(Dispone(c.A, c.modo, c.CAMMAX, CaraExterior, d, AvisoCapas::Informar));
        EXPECT_EQ(d.Espiras, c.espiras);
        EXPECT_DOUBLE_EQ(d.Diametro, c.diametro);
        EXPECT_NEAR(d.Camisa, c.camisa, 1e-12);
        // Half a unit of the third decimal, matching the three decimals given in the table.
        EXPECT_NEAR(d.AreaDispuesta, c.area, 0.0005);
        // Holds in every row. For A 0 and A -4 it is trivially true, since five turns of 8 mm
        // still give 2.513.
        EXPECT_GE(d.AreaDispuesta, c.A);
        EXPECT_EQ(d.VariasCapas, c.variasCapas);
    }
    // No row wrote anything, not even the four with VariasCapas set.
    EXPECT_EQ(salida.TextoPantalla(), "");
}

struct CasoAjuste {
    std::string nombre;
    double A;
    // Written into estado.resultados.ArmaduraCalculadaExterior before each call. It alone decides
    // the warning in this test, whichever face is laid out.
    double exteriorGuardada; // cm2/m
    std::int32_t espiras;
    double diametro;
    bool variasCapas;
};

// With a stored adjustment the least bar stands even when it does not fit; only a stored outer
// area above 35.06 warns, on either face.
TEST_F(ArmadoTest, ConAjusteGuardadoLaBarraElegidaSeQueda)
{
    // With a stored adjustment the spacing test no longer moves to a larger bar. A 20 keeps 40 × 8
    // mm at 1.7 cm, and A 36 keeps 46 × 10 mm at 1.17 cm.
    estado.resultados.HayAjusteGuardado = true;
    const std::vector<CasoAjuste> casos = {
        {.nombre = "no cabe, exterior 30",
         .A = 20,
         .exteriorGuardada = 30,
         .espiras = 40,
         .diametro = 8,
         .variasCapas = false},
        {.nombre = "no cabe, exterior 35.06",
         .A = 20,
         .exteriorGuardada = 35.06,
         .espiras = 40,
         .diametro = 8,
         .variasCapas = false},
        {.nombre = "no cabe, exterior 35.07",
         .A = 20,
         .exteriorGuardada = 35.07,
         .espiras = 40,
         .diametro = 8,
         .variasCapas = true},
        {.nombre = "cabe, exterior 40",
         .A = 10,
         .exteriorGuardada = 40,
         .espiras = 20,
         .diametro = 8,
         .variasCapas = false},
        {.nombre = "12 mm no cabe, exterior 30",
         .A = 36,
         .exteriorGuardada = 30,
         .espiras = 46,
         .diametro = 10,
         .variasCapas = false},
        // The least of all three stands: 8 mm 39789 and 12 mm 17684 turns tie, the larger bar.
        {.nombre = "area enorme",
         .A = 20000,
         .exteriorGuardada = 30,
         .espiras = 17684,
         .diametro = 12,
         .variasCapas = false},
    };
    // Both faces run the same rows with the same expectations, so the result cannot depend on the
    // face.
    for (const std::int16_t cara : {CaraInterior, CaraExterior}) {
        for (const CasoAjuste &c : casos) {
            SCOPED_TRACE(c.nombre + (cara == CaraInterior ? ", interior" : ", exterior"));
            // Reset on every pass because the fixture state survives from the previous row.
            estado.resultados.ArmaduraCalculadaExterior = c.exteriorGuardada;
            DisposicionArmadura d;
            // Informar, so the stored-area warning shows only in d.VariasCapas and nothing is
            // written.
            ASSERT_FALSE(Dispone(c.A, SoloEspiras, 6, cara, d, AvisoCapas::Informar));
            EXPECT_EQ(d.Espiras, c.espiras);
            EXPECT_DOUBLE_EQ(d.Diametro, c.diametro);
            EXPECT_EQ(d.VariasCapas, c.variasCapas);
        }
    }
}

// --- The "more than one layer" warning ---------------------------------------------------------

TEST_F(ArmadoTest, AvisoDeVariasCapasEnPantallaACadaLlamada)
{
    DisposicionArmadura d;
    // The default Escribir writes one warning per call that needs several layers, naming the face
    // it was given.
    ASSERT_FALSE(Dispone(36, SoloEspiras, 6, CaraExterior, d));
    ASSERT_FALSE(Dispone(36, SoloEspiras, 6, CaraInterior, d));
    // 35.06 fits one layer with 31 × 12 mm at 2.026 cm, so this call adds nothing to the screen.
    ASSERT_FALSE(Dispone(35.06, SoloEspiras, 6, CaraInterior, d));
    EXPECT_EQ(salida.TextoPantalla(),
              "\n  " + AvisoExterior + "\n" + "\n  " + AvisoInterior + "\n");
}

TEST_F(ArmadoTest, AvisoDeVariasCapasSegunListado)
{
    // The printed form of the warning: a blank line, bold on, the text, bold off and another blank
    // line.
    const std::vector<std::string> bloque = {
        "Linea | |", "Negrita 1", "Linea |" + B(10) + AvisoExterior + "|",
        "Negrita 0", "Linea | |",
    };
    struct Caso {
        std::string nombre;
        ClaseListado clase;
        bool definitiva;
        std::vector<std::string> esperado;
        // How far estado.listado.LineasImpresas grows. Only the Pantalla listing counts the 3
        // lines it prints.
        std::int32_t lineasPantalla;
    };
    // A Normal listing prints the warning only on the final pass, Pantalla prints it on both
    // passes, and Tabular never prints it.
    const std::vector<Caso> casos = {
        {"normal, barrido", ClaseListado::Normal, false, {}, 0},
        {"normal, pasada definitiva", ClaseListado::Normal, true, bloque, 0},
        {"pantalla, barrido", ClaseListado::Pantalla, false, bloque, 3},
        {"pantalla, pasada definitiva", ClaseListado::Pantalla, true, bloque, 3},
        {"tabular", ClaseListado::Tabular, true, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the recorded descriptions and the line count so each case sees only its own
        // output.
        impresora.olvida();
        estado.listado.LineasImpresas = 0;
        Imprimiendo(c.clase, c.definitiva);
        DisposicionArmadura d;
        ASSERT_FALSE(Dispone(36, SoloEspiras, 6, CaraExterior, d));
        EXPECT_TRUE(d.VariasCapas);
        EXPECT_EQ(impresora.descripciones(), c.esperado);
        EXPECT_EQ(estado.listado.LineasImpresas, c.lineasPantalla);
    }
    // With a listing active the warning goes only to the printer, never to the screen.
    EXPECT_EQ(salida.TextoPantalla(), "");
}

// A caller that lays a face out many times asks to be told and writes the warning once.
TEST_F(ArmadoTest, AvisoInformadoSeEscribeUnaSolaVez)
{
    DisposicionArmadura d;
    // Areas from 36 to 60.5 cm2/m, each needing more than one layer of 12 mm. Informar keeps all
    // 50 calls silent.
    for (int paso = 0; paso < 50; ++paso) {
        ASSERT_FALSE(
            Dispone(36 + paso * 0.5, SoloEspiras, 6, CaraInterior, d, AvisoCapas::Informar));
        ASSERT_TRUE(d.VariasCapas);
    }
    EXPECT_EQ(salida.TextoPantalla(), "");
    // The caller writes the warning itself, once, for the face it was told about.
    EscribeAvisoVariasCapas(contexto, CaraInterior);
    EXPECT_EQ(salida.TextoPantalla(), "\n  " + AvisoInterior + "\n");
}

// --- Areas that cannot be laid out -------------------------------------------------------------

TEST_F(ArmadoTest, AreasImposiblesSeRechazanConMensaje)
{
    struct Caso {
        std::string nombre;
        double A;
        std::int16_t modo;
        double CAMMAX;
        std::int16_t cara;
        std::string mensaje;
    };
    // Not-a-number and infinite inputs exercise the rejection path alongside counts too large to
    // hold.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Caso> casos = {
        {"A no es un numero", nan, SoloEspiras, 6, CaraInterior,
         "ARMADURA INTERIOR: Valor incorrecto"},
        {"A infinita", inf, CamisaYEspiras, 6, CaraExterior,
         "ARMADURA EXTERIOR: Valor incorrecto"},
        {"A infinita, solo camisa", inf, 2, 6, CaraExterior,
         "ARMADURA EXTERIOR: Valor incorrecto"},
        // 2e12 turns of 8 mm cannot be counted.
        {"espiras incontables", 1e12, SoloEspiras, 6, CaraInterior,
         "ARMADURA INTERIOR: Valor incorrecto"},
        {"CAMMAX negativo", 40, CamisaYEspiras, -1, CaraInterior,
         "Espesor Máximo de Camisa: Valor incorrecto"},
        {"CAMMAX no es un numero", 40, CamisaYEspiras, nan, CaraInterior,
         "Espesor Máximo de Camisa: Valor incorrecto"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every row writes a message, so the screen is emptied first to compare one message at a
        // time.
        salida.VaciaPantalla();
        // Seeded with nonzero values so the checks below prove a rejected call clears every field
        // of the layout.
        DisposicionArmadura d{
            .Espiras = 12, .Diametro = 10, .Camisa = 3, .AreaDispuesta = 40, .VariasCapas = true};
        const ErrorCalculo e = Dispone(c.A, c.modo, c.CAMMAX, c.cara, d);
        EXPECT_TRUE(e);
        EXPECT_EQ(e.mensaje, c.mensaje);
        // The screen form of a failure: a blank line, two spaces, and the message between double
        // asterisks.
        EXPECT_EQ(salida.TextoPantalla(), "\n  ** " + c.mensaje + " **\n");
        EXPECT_EQ(d.Espiras, 0);
        EXPECT_EQ(d.Diametro, 0);
        EXPECT_EQ(d.Camisa, 0);
        EXPECT_EQ(d.AreaDispuesta, 0);
        EXPECT_FALSE(d.VariasCapas);
    }
}

TEST_F(ArmadoTest, FalloEnListadoImpreso)
{
    // A Normal listing during the sweep, not the final pass. Unlike the layer warning, the failure
    // is printed here.
    Imprimiendo(ClaseListado::Normal, false);
    DisposicionArmadura d;
    // std::nan("") gives a quiet NaN, which triggers the same "Valor incorrecto" message as in the
    // previous test.
    EXPECT_TRUE(Dispone(std::nan(""), SoloEspiras, 6, CaraInterior, d));
    // Normal layout: blank line, message, two blank lines, with no bold.
    const std::vector<std::string> normal = {
        "Linea | |", "Linea |" + B(10) + "ARMADURA INTERIOR: Valor incorrecto|", "Linea | |",
        "Linea | |"};
    EXPECT_EQ(impresora.descripciones(), normal);

    // The Pantalla listing sets the failure in bold, one blank fewer than the Normal one.
    impresora.olvida();
    Imprimiendo(ClaseListado::Pantalla, false);
    EXPECT_TRUE(Dispone(std::nan(""), SoloEspiras, 6, CaraInterior, d));
    const std::vector<std::string> pantalla = {
        "Linea | |", "Negrita 1", "Linea |" + B(9) + "ARMADURA INTERIOR: Valor incorrecto|",
        "Negrita 0"};
    EXPECT_EQ(impresora.descripciones(), pantalla);

    impresora.olvida();
    // A Tabular listing prints nothing for the failure, even on the final pass. The true return
    // value is still checked.
    Imprimiendo(ClaseListado::Tabular, true);
    EXPECT_TRUE(Dispone(std::nan(""), SoloEspiras, 6, CaraInterior, d));
    EXPECT_TRUE(impresora.descripciones().empty());
}

// --- Maximum steel ratio -----------------------------------------------------------------------

TEST(CuantiaMaximaRetraccion, PorResistenciaDelHormigon)
{
    struct Caso {
        double FCK; // kp/cm2
        double ASC;
    };
    // The rows fit 0.096 up to 350 kp/cm2, then 0.00049 per kp/cm2 to 0.1205 at 400. From 0.125
    // just above 400 the rate is 0.00075 per kp/cm2 to 0.2 at 500. Then 0.0013 per kp/cm2 to 0.33
    // at 600, which also holds at 650.
    const std::vector<Caso> casos = {
        {250, 0.096},   {350, 0.096}, {375, 0.10825}, {400, 0.1205}, {400.0001, 0.125},
        {401, 0.12575}, {500, 0.2},   {550, 0.265},   {600, 0.33},   {650, 0.33},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.FCK);
        // The 1e-6 tolerance absorbs rounding in the interpolated values, such as 0.10825 at 375.
        EXPECT_NEAR(CuantiaMaximaRetraccion(c.FCK), c.ASC, 1e-6);
    }
}

TEST_F(ArmadoTest, CuantiaMaximaConCamisa)
{
    struct Caso {
        std::string nombre;
        double FCK;
        // Afi and Afe are passed to the check. Pi and Pe become the layouts' AreaDispuesta.
        double Afi, Afe, Pi, Pe; // cm2/m
        bool excede;
    };
    // Strips of 2 x 3 cm x 100 cm = 600 cm2 for the faces, 1500 cm2 for the 15 cm wall.
    const std::vector<Caso> casos = {
        // 144 / 1500 = 0.096
        {.nombre = "total igual al limite pasa",
         .FCK = 300,
         .Afi = 10,
         .Afe = 5,
         .Pi = 100,
         .Pe = 44,
         .excede = false},
        // 0.0963
        {.nombre = "total sobre el limite",
         .FCK = 300,
         .Afi = 10,
         .Afe = 5,
         .Pi = 100,
         .Pe = 44.5,
         .excede = true},
        {.nombre = "interior igual al limite pasa",
         .FCK = 300,
         .Afi = 57.6,
         .Afe = 5,
         .Pi = 20,
         .Pe = 5,
         .excede = false},
        {.nombre = "interior sobre el limite",
         .FCK = 300,
         .Afi = 57.7,
         .Afe = 5,
         .Pi = 20,
         .Pe = 5,
         .excede = true},
        {.nombre = "exterior sobre el limite",
         .FCK = 300,
         .Afi = 10,
         .Afe = 57.7,
         .Pi = 20,
         .Pe = 5,
         .excede = true},
        // limit 0.1205
        {.nombre = "FCK 400 admite 0.12",
         .FCK = 400,
         .Afi = 10,
         .Afe = 5,
         .Pi = 150,
         .Pe = 30,
         .excede = false},
        {.nombre = "FCK 350 no",
         .FCK = 350,
         .Afi = 10,
         .Afe = 5,
         .Pi = 150,
         .Pe = 30,
         .excede = true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        salida.VaciaPantalla();
        // The limit follows estado.tramo.FCK at the time of the call. FCK 400 allows 180 / 1500 =
        // 0.12 against 0.1205, while 350 gives 0.096 and fails.
        estado.tramo.FCK = c.FCK;
        estado.resultados.EstadoDiseno = 0;
        // Sentinel values that the check must leave untouched, since IndicadorCamisa 1 skips the
        // cracking check.
        estado.resultados.TensionMaxima = 123;
        estado.resultados.TensionAdmisible = 45;
        DisposicionArmadura interior{
            .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = c.Pi, .VariasCapas = false};
        DisposicionArmadura exterior{
            .Espiras = 5, .Diametro = 8, .Camisa = 0, .AreaDispuesta = c.Pe, .VariasCapas = false};
        std::int16_t IESP = 0;
        // An excess is not an error: the call still returns false, sets EstadoDiseno to 2 and
        // writes the message to the screen.
        ASSERT_FALSE(Comprueba(1, c.Afi, c.Afe, interior, exterior, IESP));
        EXPECT_EQ(estado.resultados.EstadoDiseno, c.excede ? 2 : 0);
        EXPECT_EQ(salida.TextoPantalla().empty(), !c.excede);
        // A pipe with a cylinder has no cracking check.
        EXPECT_EQ(estado.resultados.TensionMaxima, 123);
        EXPECT_EQ(estado.resultados.TensionAdmisible, 45);
        // The ratio check never changes the laid areas.
        EXPECT_DOUBLE_EQ(interior.AreaDispuesta, c.Pi);
        EXPECT_DOUBLE_EQ(exterior.AreaDispuesta, c.Pe);
    }
}

TEST_F(ArmadoTest, MensajeDeCuantiaSegunListado)
{
    const std::string m672 =
        "** ARMADURA MAYOR QUE LA MAXIMA RECOMENDADA POR RETRACCION PARA ARMADURAS LISAS **";
    // Three of the printed lines below carry this total, with the ratio given to four decimals.
    const std::string total = "As/Acr tot.=   0.0963"; // 144.5 / 1500
    struct Caso {
        std::string nombre;
        ClaseListado clase;
        bool definitiva;
        std::vector<std::string> esperado;
    };
    // On a Normal final pass the message is split over two lines after a blank. On a Pantalla
    // sweep it prints as one bold line. Normal on the sweep and Tabular print nothing, although
    // EstadoDiseno is still set.
    const std::vector<Caso> casos = {
        {"normal, barrido", ClaseListado::Normal, false, {}},
        {"normal, pasada definitiva",
         ClaseListado::Normal,
         true,
         {"Linea | |", "Linea | |",
          "Linea |" + B(10) + "ARMADURA MAYOR QUE LA MAXIMA RECOMENDADA|",
          "Linea |" + B(10) + "POR RETRACCION PARA ARMADURAS LISAS|", "Linea | |",
          "Linea |" + B(10) + total + "|"}},
        {"pantalla, barrido",
         ClaseListado::Pantalla,
         false,
         {"Linea | |", "Negrita 1", "Linea |" + B(9) + m672 + "|", "Negrita 0",
          "Linea |" + B(9) + total + "|"}},
        {"tabular", ClaseListado::Tabular, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        impresora.olvida();
        Imprimiendo(c.clase, c.definitiva);
        estado.resultados.EstadoDiseno = 0;
        DisposicionArmadura interior{
            .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 100, .VariasCapas = false};
        DisposicionArmadura exterior{
            .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 44.5, .VariasCapas = false};
        std::int16_t IESP = 0;
        // IndicadorCamisa 2 runs the same ratio check and message as 1.
        ASSERT_FALSE(Comprueba(2, 10, 5, interior, exterior, IESP));
        EXPECT_EQ(estado.resultados.EstadoDiseno, 2);
        EXPECT_EQ(impresora.descripciones(), c.esperado);
    }

    // Back to the screen, where the message and the total appear unindented, one per line.
    estado.listado.Imprimiendo = false;
    DisposicionArmadura interior{
        .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 100, .VariasCapas = false};
    DisposicionArmadura exterior{
        .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 44.5, .VariasCapas = false};
    std::int16_t IESP = 0;
    ASSERT_FALSE(Comprueba(1, 10, 5, interior, exterior, IESP));
    EXPECT_EQ(salida.TextoPantalla(), "\n" + m672 + "\n" + total + "\n");
}

// --- Cracking check ----------------------------------------------------------------------------

TEST(CoeficienteFisuracion, PorClaseYControl)
{
    // Control 2 gives 1.5, 1.6 and 1.7 for classes 1 to 3. Control 1 gives 0.1 less for the
    // classes checked, and a class outside 1 to 3 gives 0.
    EXPECT_DOUBLE_EQ(CoeficienteFisuracion(1, 2), 1.5);
    EXPECT_DOUBLE_EQ(CoeficienteFisuracion(2, 2), 1.6);
    EXPECT_DOUBLE_EQ(CoeficienteFisuracion(3, 2), 1.7);
    EXPECT_DOUBLE_EQ(CoeficienteFisuracion(3, 1), 1.6);
    EXPECT_DOUBLE_EQ(CoeficienteFisuracion(1, 1), 1.4);
    EXPECT_EQ(CoeficienteFisuracion(0, 2), 0);
    EXPECT_EQ(CoeficienteFisuracion(4, 2), 0);
}

// h 15 cm, covers 3 cm, Pi 10, Pe 5, M 0.3 t.m/m, N 2 t/m, Fct 20.166, c 1.7.
TEST(Fisuracion, SeccionHomogeneizadaYTensiones)
{
    // The expected values fit a weight of 11 on each cm2 of steel. Ah = 1500 + 11 × 15 = 1665. yg
    // = (11250 + 110 × 3 + 55 × 12) / 1665 = 7.3514, measured from the inner face.
    const SeccionHomogeneizada s = Homogeneiza(15, 3, 3, 10, 5);
    EXPECT_NEAR(s.Ah, 1665, 1e-9);
    EXPECT_NEAR(s.yg, 7.3514, 1e-4);
    // 28125 for the concrete about its middle, + 1500 × 0.1486² = 33.1, + 110 × 4.3514² = 2082.8,
    // + 55 × 4.6486² = 1188.5, giving 31429.4.
    EXPECT_NEAR(s.I, 31429.46, 0.01);

    const double Fct = 0.45 * std::cbrt(300.0 * 300.0);
    const TensionesFisuracion t = TensionesSeccion(s, 15, 0.3, 2, Fct, 1.7);
    // sM = 0.3 × 100000 × 7.3514 / 31429.46, in kp/cm2.
    EXPECT_NEAR(t.sM, 7.017, 0.001);
    EXPECT_NEAR(t.sN, 1.201, 0.001);
    // 1.2753 lies on the straight line between 1.25 at q 5 and 1.4 at q 10: 1.25 + 0.15 × 0.842 /
    // 5.
    EXPECT_NEAR(t.f, 1.2753, 0.0001); // q = 5.842
    // sa = Fct × f / c = 20.166 × 1.2753 / 1.7.
    EXPECT_NEAR(t.sa, 15.128, 0.001);
    // s = sM + sN = 7.017 + 1.201.
    EXPECT_NEAR(t.s, 8.218, 0.001);

    struct Caso {
        std::string nombre;
        double M, N, f;
    };
    // sN = 2000 / 1665 = 1.2012; M > 0 bends the inner face (yg 7.3514), M <= 0 the outer
    // (h - yg = 7.6486): q = M / 0.0051446 or -M / 0.0049447.
    const std::vector<Caso> casos = {
        {"comprimida", 0.3, -2, 1.4},
        {"sin axil", 0.3, 0, 1.4},
        {"q 5 justo", 5 * 1.2012012 * 31429.459 / 7.3513514 / 100000, 2, 1.25},
        {"q 10 justo", 10 * 1.2012012 * 31429.459 / 7.3513514 / 100000, 2, 1.4},
        {"q 2, cara exterior", -2 * 1.2012012 * 31429.459 / 7.6486486 / 100000, 2, 1.1},
        {"sin momento", 0, 2, 1.0},
    };
    // Only M and N change between rows. The section, Fct and c are fixed, so each row isolates how
    // f is chosen.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(TensionesSeccion(s, 15, c.M, c.N, Fct, 1.7).f, c.f, 1e-6);
    }
}

struct CasoFisuracion {
    std::string nombre;
    std::vector<std::array<double, 2>> secciones; // M t.m/m, N t/m of hypothesis 2
    std::int32_t espirasInterior;
    std::int32_t espirasExterior;
    double Pi, Pe;        // cm2/m laid out in the end
    double tensionMaxima; // kp/cm2
    double tensionAdmisible;
    // Read from estado.resultados.TensionAdmisibleMinima: the smallest sa over the sections
    // examined.
    double admisibleMinima;
};

// Starting from 20 turns of 8 mm inside (10.053) and 10 outside (5.027), Fct 20.166, c 1.7
// (class 3, normal control). Hand calculation of each restart with the section formulas.
TEST_F(ArmadoTest, FisuracionAnadeAceroHastaQueNoFisura)
{
    const std::vector<CasoFisuracion> casos = {
        // Crown: s 16.628 > sa 16.608 (q >= 10); with 10.553 inside it passes; laid out again
        // as 21 turns (10.556). Pass 2: crown 16.543 under 16.608; the haunch (q 1.84) gives
        // the smallest admissible 14.271.
        {.nombre = "interior",
         .secciones = {{0.66, 2}, {-0.2, 2}, {0.1, -1}},
         .espirasInterior = 21,
         .espirasExterior = 10,
         .Pi = 10.5558,
         .Pe = 5.0265,
         .tensionMaxima = 16.5433,
         .tensionAdmisible = 16.6076,
         .admisibleMinima = 14.2705},
        // Haunch, outer face: s 16.647 > 16.608; 5.527 outside passes, laid out as 11 turns.
        {.nombre = "exterior",
         .secciones = {{-0.635, 2}},
         .espirasInterior = 20,
         .espirasExterior = 11,
         .Pi = 10.0531,
         .Pe = 5.5292,
         .tensionMaxima = 16.5541,
         .tensionAdmisible = 16.6076,
         .admisibleMinima = 16.6076},
        // No moment, N 20: sa = 20.166 / 1.7 = 11.863; s 12.006, then 11.927: both faces twice.
        {.nombre = "sin momento",
         .secciones = {{0, 20}},
         .espirasInterior = 22,
         .espirasExterior = 12,
         .Pi = 11.0584,
         .Pe = 6.0319,
         .tensionMaxima = 11.8492,
         .tensionAdmisible = 11.8625,
         .admisibleMinima = 11.8625},
    };
    for (const CasoFisuracion &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Reset per case so a shorter table does not inherit the previous case's sections.
        M = {};
        N = {};
        for (std::size_t s = 0; s < c.secciones.size(); ++s) {
            // Sections go into row 2 from index 1, and the call is told how many with NSEC.
            M[2][s + 1] = c.secciones[s][0];
            N[2][s + 1] = c.secciones[s][1];
        }
        DisposicionArmadura interior{.Espiras = 20,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 10.0531,
                                     .VariasCapas = false};
        DisposicionArmadura exterior{.Espiras = 10,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 5.0265,
                                     .VariasCapas = false};
        // Preset to 3 so the test shows the check writes 0 when cracking is resolved.
        std::int16_t IESP = 3;
        ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP,
                               static_cast<std::int16_t>(c.secciones.size())));
        EXPECT_EQ(IESP, 0);
        EXPECT_EQ(interior.Espiras, c.espirasInterior);
        EXPECT_EQ(exterior.Espiras, c.espirasExterior);
        EXPECT_DOUBLE_EQ(interior.Diametro, 8);
        EXPECT_DOUBLE_EQ(exterior.Diametro, 8);
        // Each restart adds 0.5 cm2/m to the failing face: 10.053 becomes 10.553, laid out as 21 ×
        // 8 mm = 10.556.
        EXPECT_NEAR(interior.AreaDispuesta, c.Pi, 1e-4);
        EXPECT_NEAR(exterior.AreaDispuesta, c.Pe, 1e-4);
        EXPECT_NEAR(estado.resultados.TensionMaxima, c.tensionMaxima, 1e-4);
        EXPECT_NEAR(estado.resultados.TensionAdmisible, c.tensionAdmisible, 1e-4);
        EXPECT_NEAR(estado.resultados.TensionAdmisibleMinima, c.admisibleMinima, 1e-4);
        // A cracking check that ends with a solution is not a design failure.
        EXPECT_EQ(estado.resultados.EstadoDiseno, 0);
    }
    EXPECT_EQ(salida.TextoPantalla(), "");
}

// The layout of the raised areas is final: its layer warning is reported, not written.
TEST_F(ArmadoTest, FisuracionInformaDelAvisoDeCapas)
{
    DisposicionArmadura interior{
        .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 36, .VariasCapas = false};
    DisposicionArmadura exterior{
        .Espiras = 0, .Diametro = 0, .Camisa = 0, .AreaDispuesta = 20, .VariasCapas = false};
    std::int16_t IESP = 0;
    // With NSEC 0 no section is checked, yet the starting areas are still laid out with the final
    // layout's rules.
    ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 0));
    // The same layouts as A 36 and A 20 in DisposicionesDeUnaCara: 12 mm in several layers and 10
    // mm in one.
    EXPECT_EQ(interior.Espiras, 32);
    EXPECT_DOUBLE_EQ(interior.Diametro, 12);
    EXPECT_TRUE(interior.VariasCapas);
    EXPECT_EQ(exterior.Espiras, 26);
    EXPECT_DOUBLE_EQ(exterior.Diametro, 10);
    EXPECT_FALSE(exterior.VariasCapas);
    // The layer warning is only reported through VariasCapas. Nothing is written.
    EXPECT_EQ(salida.TextoPantalla(), "");
    // No section looked at: the smallest admissible stress keeps its start.
    EXPECT_EQ(estado.resultados.TensionMaxima, 0);
    EXPECT_EQ(estado.resultados.TensionAdmisibleMinima, 1.0e20);
}

// 5000 t/m of tension on a 15 cm wall: after 10000 restarts (5000 cm2/m more on each face) the
// axial stress alone is still about 45 kp/cm2 against 11.86 admissible.
TEST_F(ArmadoTest, FisuracionSinSolucionTerminaElCaso)
{
    // One section, index 1 of row 2, with no moment and a large axial value.
    N[2][1] = 5000;
    for (const ClaseListado clase : {ClaseListado::Normal, ClaseListado::Pantalla}) {
        SCOPED_TRACE(static_cast<int>(clase));
        impresora.olvida();
        Imprimiendo(clase, false);
        DisposicionArmadura interior{.Espiras = 20,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 10.0531,
                                     .VariasCapas = false};
        DisposicionArmadura exterior{.Espiras = 10,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 5.0265,
                                     .VariasCapas = false};
        std::int16_t IESP = 0;
        // Running out of restarts is not an error. It is reported through IESP 1 and the message.
        ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 1));
        EXPECT_EQ(IESP, 1);
        // The layouts return to their starting values, not the last raised areas.
        EXPECT_EQ(interior.Espiras, 20);
        EXPECT_DOUBLE_EQ(interior.AreaDispuesta, 10.0531);
        EXPECT_DOUBLE_EQ(exterior.AreaDispuesta, 5.0265);
        const double maxima = estado.resultados.TensionMaxima;
        // The last computed stress is kept, and is finite despite the raised areas.
        EXPECT_TRUE(std::isfinite(maxima));
        EXPECT_GT(maxima, 40);
        // With no moment, f is 1 and sa is Fct / 1.7.
        EXPECT_NEAR(estado.resultados.TensionAdmisible, 11.8625, 1e-4);
        const std::vector<std::string> lineas = impresora.lineas();
        ASSERT_GE(lineas.size(), 2U);
        // The second recorded line, leading blanks stripped, is the message in both listings.
        EXPECT_EQ(lineas[1].substr(lineas[1].find_first_not_of(' ')),
                  "COMPROBACION A FISURACION: ESPESOR DE TUBO INSUFICIENTE");
    }
    estado.listado.Imprimiendo = false;
    DisposicionArmadura interior{
        .Espiras = 20, .Diametro = 8, .Camisa = 0, .AreaDispuesta = 10.0531, .VariasCapas = false};
    DisposicionArmadura exterior{
        .Espiras = 10, .Diametro = 8, .Camisa = 0, .AreaDispuesta = 5.0265, .VariasCapas = false};
    std::int16_t IESP = 0;
    ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 1));
    // On the screen the message takes the failure form of two asterisks each side.
    EXPECT_EQ(salida.TextoPantalla(),
              "\n  ** COMPROBACION A FISURACION: ESPESOR DE TUBO INSUFICIENTE **\n");
}

TEST_F(ArmadoTest, ListadoDeArmaduraSinFisuracion)
{
    // Only a Normal listing on the final pass prints the layout table.
    Imprimiendo(ClaseListado::Normal, true);
    DisposicionArmadura interior{
        .Espiras = 20, .Diametro = 8, .Camisa = 0, .AreaDispuesta = 10.0531, .VariasCapas = false};
    DisposicionArmadura exterior{
        .Espiras = 10, .Diametro = 8, .Camisa = 0, .AreaDispuesta = 5.0265, .VariasCapas = false};
    std::int16_t IESP = 0;
    // NSEC 0, so the layouts are printed exactly as given.
    ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 0));
    // A bold heading, then per face the diameter, turns per metre, and total to one decimal:
    // 10.0531 prints as 10.1 and 5.0265 as 5.0.
    const std::vector<std::string> esperado = {
        "Linea | |",
        "Linea | |",
        "Tamano 10.0",
        "Negrita 1",
        "Linea |" + B(8) + "ARMADURA SIN FISURACION|",
        "Tamano 10.0",
        "Negrita 0",
        "Linea | |",
        "Linea |" + B(8) + "INTERIOR :  DIAMETRO    8 mm|",
        "Linea |" + B(8) + B(12) + "ESPIRAS   20 por metro|",
        "Linea |" + B(8) + B(12) + "TOTAL     10.1 cm2|",
        "Linea | |",
        "Linea |" + B(8) + "EXTERIOR :  DIAMETRO    8 mm|",
        "Linea |" + B(8) + B(12) + "ESPIRAS   10 por metro|",
        "Linea |" + B(8) + B(12) + "TOTAL      5.0 cm2|",
    };
    EXPECT_EQ(impresora.descripciones(), esperado);

    // Pantalla and Tabular print no table on either pass.
    for (const bool definitiva : {false, true}) {
        for (const ClaseListado clase : {ClaseListado::Pantalla, ClaseListado::Tabular}) {
            impresora.olvida();
            Imprimiendo(clase, definitiva);
            ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 0));
            EXPECT_TRUE(impresora.descripciones().empty());
        }
    }
    impresora.olvida();
    // A Normal sweep pass also prints nothing.
    Imprimiendo(ClaseListado::Normal, false);
    ASSERT_FALSE(Comprueba(0, 1, 1, interior, exterior, IESP, 0));
    EXPECT_TRUE(impresora.descripciones().empty());
}

TEST_F(ArmadoTest, DatosQueLasComprobacionesRechazan)
{
    struct Caso {
        std::string nombre;
        std::int16_t IndicadorCamisa;
        double ESP, RECI, RECE, Fct;
        std::int16_t ClaseFisuracion;
        std::string mensaje;
    };
    // The geometry is rejected even with IndicadorCamisa 1, which skips cracking. Fct and the
    // cracking class are checked with IndicadorCamisa 0.
    const std::vector<Caso> casos = {
        {.nombre = "espesor 0",
         .IndicadorCamisa = 1,
         .ESP = 0,
         .RECI = 0.03,
         .RECE = 0.03,
         .Fct = 20,
         .ClaseFisuracion = 3,
         .mensaje = "Espesor (cm.): Valor incorrecto"},
        {.nombre = "recubrimiento interior 0",
         .IndicadorCamisa = 1,
         .ESP = 0.15,
         .RECI = 0,
         .RECE = 0.03,
         .Fct = 20,
         .ClaseFisuracion = 3,
         .mensaje = "Recubrimiento Interior (cm.): Valor incorrecto"},
        {.nombre = "recubrimiento exterior 0",
         .IndicadorCamisa = 0,
         .ESP = 0.15,
         .RECI = 0.03,
         .RECE = 0,
         .Fct = 20,
         .ClaseFisuracion = 3,
         .mensaje = "Recubrimiento Exterior (cm.): Valor incorrecto"},
        {.nombre = "Fct 0",
         .IndicadorCamisa = 0,
         .ESP = 0.15,
         .RECI = 0.03,
         .RECE = 0.03,
         .Fct = 0,
         .ClaseFisuracion = 3,
         .mensaje = "Caracteristica de Hormigón a Tracción Incorrecto"},
        {.nombre = "Fct no es un numero",
         .IndicadorCamisa = 0,
         .ESP = 0.15,
         .RECI = 0.03,
         .RECE = 0.03,
         .Fct = std::nan(""),
         .ClaseFisuracion = 3,
         .mensaje = "Caracteristica de Hormigón a Tracción Incorrecto"},
        {.nombre = "clase de fisuracion 0",
         .IndicadorCamisa = 0,
         .ESP = 0.15,
         .RECI = 0.03,
         .RECE = 0.03,
         .Fct = 20,
         .ClaseFisuracion = 0,
         .mensaje = "COMPROBACION A FISURACION: Valor incorrecto"},
    };
    // One section with a moment and an axial value, so the cracking path would run if the data
    // passed.
    M[2][1] = 0.3;
    N[2][1] = 2;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        salida.VaciaPantalla();
        ESP = c.ESP;
        RECI = c.RECI;
        RECE = c.RECE;
        // Set directly, replacing the value the fixture derived from FCK.
        estado.tramo.Fct = c.Fct;
        estado.tramo.ClaseFisuracion = c.ClaseFisuracion;
        estado.resultados.EstadoDiseno = 0;
        estado.resultados.TensionMaxima = 0;
        DisposicionArmadura interior{.Espiras = 20,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 10.0531,
                                     .VariasCapas = false};
        DisposicionArmadura exterior{.Espiras = 10,
                                     .Diametro = 8,
                                     .Camisa = 0,
                                     .AreaDispuesta = 5.0265,
                                     .VariasCapas = false};
        std::int16_t IESP = 0;
        // Afi and Afe of 1 keep the ratio check from firing before the rejected datum is found.
        const ErrorCalculo e = Comprueba(c.IndicadorCamisa, 1, 1, interior, exterior, IESP, 1);
        EXPECT_TRUE(e);
        EXPECT_EQ(e.mensaje, c.mensaje);
        EXPECT_EQ(salida.TextoPantalla(), "\n  ** " + c.mensaje + " **\n");
        // A rejection leaves EstadoDiseno and TensionMaxima as seeded.
        EXPECT_EQ(estado.resultados.EstadoDiseno, 0);
        EXPECT_EQ(estado.resultados.TensionMaxima, 0);
    }
}

} // namespace
} // namespace dravek
