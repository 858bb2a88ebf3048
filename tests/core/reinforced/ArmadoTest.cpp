#include "apoyo/AjustesGuardadosEnMemoria.h"
#include "apoyo/ContextoPrueba.h"
#include "apoyo/DepuracionGrabadora.h"
#include "apoyo/DisenoCasoGrabador.h"
#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/SeccionArmadoPrueba.h"
#include "apoyo/TextoPrueba.h"
#include "core/model/TextoRecurso.h"
#include "core/reinforced/AjustesGuardados.h"
#include "core/reinforced/CalculaArmado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::Cola;
using pruebas::Cuenta;
using pruebas::R;

// A label padded to its width.
std::string P(const std::string &texto, int ancho)
{
    return texto + B(ancho - static_cast<int>(texto.size()));
}

std::string T(std::int32_t n)
{
    return Texto(0, n);
}

bool TerminaEn(const std::string &texto, const std::string &final)
{
    return texto.size() >= final.size() &&
           texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

// The lines that follow the first line equal to `desde`, that one included, n in all.
std::vector<std::string> Bloque(const std::vector<std::string> &lineas, const std::string &desde,
                                std::size_t n)
{
    const auto i = std::find(lineas.begin(), lineas.end(), desde);
    if (i == lineas.end()) {
        return {};
    }
    const auto fin = std::min(lineas.end(), i + static_cast<std::ptrdiff_t>(n));
    return {i, fin};
}

constexpr double Tol = 1e-5; // cm2/m

// Areas of the bars, worked by hand: one turn of 8 mm is 0.502655 cm2/m.
constexpr double Cinco8 = 2.513274;     // five turns of 8 mm
constexpr double Siete8 = 3.518584;     // seven turns of 8 mm
constexpr double Veinte9x8 = 14.576990; // 29 turns of 8 mm
constexpr double Hoja15 = 15.0;         // the 1.5 mm sheet

// A case of a reinforced-concrete run in calculation units, the section of the worked examples
// of the section routines: FCK 300, GamaB 1.5, GamaF = GamaY = 1, Fyk 5100, Fyd 3400 (kp/cm2), a
// wall of 0.15 m with covers of 0.03 m, a concrete that never cracks; an inner diameter of 1 m
// (R = 0.5 m).
struct Banco : pruebas::ContextoPrueba<pruebas::DepuracionGrabadora, pruebas::DisenoCasoGrabador> {
    pruebas::AjustesGuardadosEnMemoria ajustes;

    Banco()
    {
        pruebas::PreparaSeccionEjemplo(estado);
        DatosTramo &t = estado.tramo;
        t.Tipologia = 1210;
        t.EsArmado = Verdadero;
        t.TramoActual = 7;
        t.vDi = 1.0;
        t.CAMMAX = 6;
        t.vICUNA = 1;
        t.CodigoColocacion = 12;
        t.TipoCargaConcentrada = 1;
        estado.caso.AlturaActual = 2.5;
        estado.listado.NumeroPagina = 1;
    }

    // Hypothesis 5 carries the forces of the bending examples (crown M 1.5 N -3, haunch M -1.2
    // N -4, invert M 1.0 N -2); every other hypothesis is free of forces. All pressures are
    // 1 at (ring tension 5 t/m): the fluid load case cancels that tension in hypotheses 3 to 5,
    // so that only hypothesis 1 keeps it.
    void EscenarioMDP()
    {
        estado.tramo.IndicadorCamisa = 0;
        DatosCaso &c = estado.caso;
        c.PP = c.PPNeta = c.DP = c.STP = c.MDP = 1;
        ResultadosCaso &r = estado.resultados;
        r.MomentosCaso = {};
        r.AxilesCaso = {};
        r.AxilesCaso[2] = {0, -5, -5, -5};
        r.MomentosCaso[11] = {0, 1.5, -1.2, 1.0};
        r.AxilesCaso[11] = {0, -3, -4, -2};
    }

    // No ring forces, a cylinder only, the factory test pressure PP alone.
    void EscenarioPresion(double PP)
    {
        estado.tramo.IndicadorCamisa = 2;
        DatosCaso &c = estado.caso;
        c.PP = c.PPNeta = PP;
        c.DP = c.STP = c.MDP = 0;
        estado.resultados.MomentosCaso = {};
        estado.resultados.AxilesCaso = {};
    }

    void Imprime(ClaseListado clase)
    {
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = clase;
    }

    void ConAjustes() { contexto.ajustes = &ajustes; }

    ErrorCalculo Calcula() { return CalculaArmado(contexto, 3); }
};

struct Fila {
    double interior;
    double exterior;
    double total;
    double IESP;
    double NESPIN;
    double NEXPEX;
    double CAMISA;
};

void ComparaFilas(const ResultadosCaso &r, const std::vector<Fila> &filas)
{
    for (std::size_t h = 1; h <= filas.size(); ++h) {
        SCOPED_TRACE("hipotesis " + std::to_string(h));
        const Fila &f = filas[h - 1];
        const auto &fila = r.ResultadosHipotesis[h];
        EXPECT_NEAR(fila[1], f.interior, Tol);
        EXPECT_NEAR(fila[2], f.exterior, Tol);
        EXPECT_NEAR(fila[3], f.total, Tol);
        EXPECT_EQ(fila[4], f.IESP);
        EXPECT_EQ(fila[5], f.NESPIN);
        EXPECT_EQ(fila[6], f.NEXPEX);
        EXPECT_EQ(fila[7], f.CAMISA);
    }
}

struct Disposicion {
    double CAMISA, FIIN, NESPIN, FIEX, NEXPEX;
};

void ComparaDisposicion(const ResultadosCaso &r, const Disposicion &d)
{
    EXPECT_EQ(r.CAMISA, d.CAMISA);
    EXPECT_EQ(r.FIIN, d.FIIN);
    EXPECT_EQ(r.NESPIN, d.NESPIN);
    EXPECT_EQ(r.FIEX, d.FIEX);
    EXPECT_EQ(r.NEXPEX, d.NEXPEX);
}

// The screen's strength line and result lines, values as they are shown (2 decimals).
std::string ResultadosEnPantalla(const std::string &interior, const std::string &exterior,
                                 const std::string &total)
{
    return "\n" + B(19) + "fck " + " 300.00 kp/cm2" + "    fyd " + "3400.00 kp/cm2" + "\n" + "\n" +
           B(14) + P("ARMADURA INTERIOR", 23) + B(2) + R(interior, 10) + " cm2/m\n" + B(14) +
           P("ARMADURA EXTERIOR", 23) + B(2) + R(exterior, 10) + " cm2/m\n" + B(14) +
           P("TOTAL ARMADURA", 23) + B(2) + R(total, 10) + " cm2/m\n";
}

std::vector<std::string> ResultadosPantallaImpresa(const std::string &interior,
                                                   const std::string &exterior,
                                                   const std::string &total)
{
    return {" ",
            B(18) + "fck " + "    300.00 kp/cm2" + B(3) + "fyd " + "   3400.00 kp/cm2",
            " ",
            B(18) + P("ARMADURA INTERIOR", 23) + B(2) + R(interior, 10) + " cm2/m",
            B(18) + P("ARMADURA EXTERIOR", 23) + B(2) + R(exterior, 10) + " cm2/m",
            B(18) + P("TOTAL ARMADURA", 23) + B(2) + R(total, 10) + " cm2/m"};
}

// --- The sweep of the hypotheses ----------------------------------------------------------------

TEST(CalculaArmado, BarridoConLaHipotesisMDPPesima)
{
    Banco b;
    b.EscenarioMDP();
    ASSERT_FALSE(b.Calcula());
    const ResultadosCaso &r = b.estado.resultados;

    // 1: PP 1 at on R 0.5 m over Fyd 3400 is 1.470588 cm2/m, half to each face; laid out as
    //    five turns of 8 mm on both. 2 to 4: no force, the bending minimum 1.882 outside and
    //    nothing inside, five turns of 8 mm on each face. 5: the bending examples, Afi 3.225
    //    (seven turns of 8 mm) and Afe 2.262 (five turns of 8 mm).
    const Fila minimo = {Cinco8, Cinco8, 2 * Cinco8, 0, 5, 5, 0};
    ComparaFilas(r, {{0.735294, 0.735294, 1.470588, 0, 5, 5, 0},
                     minimo,
                     minimo,
                     minimo,
                     {Siete8, Cinco8, Siete8 + Cinco8, 0, 7, 5, 0}});
    EXPECT_EQ(r.HipotesisPesima, 5);
    ComparaDisposicion(r, {0, 8, 7, 8, 5});
    EXPECT_NEAR(r.ArmaduraCalculadaCamisa, 0, Tol);
    EXPECT_NEAR(r.ArmaduraCalculadaRefuerzo, Siete8, Tol);
    EXPECT_NEAR(r.ArmaduraCalculadaExterior, Cinco8, Tol);
    // The forces of hypothesis 5, its axial forces without the 5 t/m of MDP.
    EXPECT_EQ(r.MomentosPesimos, (std::array<double, 4>{0, 1.5, -1.2, 1.0}));
    EXPECT_EQ(r.AxilesPesimos, (std::array<double, 4>{0, -8, -9, -7}));
    EXPECT_EQ(r.EstadoDiseno, 0);
    EXPECT_TRUE(r.PasadaDefinitiva);
    EXPECT_FALSE(r.HayAjusteGuardado);
    EXPECT_TRUE(TerminaEn(b.salida.TextoPantalla(), ResultadosEnPantalla("3.52", "2.51", "6.03")))
        << b.salida.TextoPantalla();
}

TEST(CalculaArmado, PresionPesimaDisponeSuPropiaArmadura)
{
    Banco b;
    b.EscenarioPresion(20);
    ASSERT_FALSE(b.Calcula());
    const ResultadosCaso &r = b.estado.resultados;

    // PP 20 at: 29.411765 cm2/m; the cylinder takes half raised to a sheet step (15), the
    // outer face the other 14.411765, which is laid out as 29 turns of 8 mm (14.576990).
    // Hypotheses 2 to 5: the 1.5 mm sheet and the bending minimum outside.
    const Fila sinFuerzas = {Hoja15, Cinco8, Hoja15 + Cinco8, 0, 0, 5, 1.5};
    ComparaFilas(r, {{Hoja15, 14.411765, 29.411765, 0, 0, 29, 1.5},
                     sinFuerzas,
                     sinFuerzas,
                     sinFuerzas,
                     sinFuerzas});
    EXPECT_EQ(r.HipotesisPesima, 1);
    ComparaDisposicion(r, {1.5, 0, 0, 8, 29});
    EXPECT_NEAR(r.ArmaduraCalculadaCamisa, Hoja15, Tol);
    EXPECT_NEAR(r.ArmaduraCalculadaRefuerzo, 0, Tol);
    EXPECT_NEAR(r.ArmaduraCalculadaExterior, Veinte9x8, Tol);
    // A pure tension: no moment, and no axial force once its own pressure is taken away.
    EXPECT_EQ(r.MomentosPesimos, (std::array<double, 4>{}));
    EXPECT_EQ(r.AxilesPesimos, (std::array<double, 4>{}));
    EXPECT_EQ(r.EstadoDiseno, 0);
    // The areas listed are those the pressure needs.
    EXPECT_TRUE(
        TerminaEn(b.salida.TextoPantalla(), ResultadosEnPantalla("15.00", "14.41", "29.41")));
}

TEST(CalculaArmado, EmpateDeTotalesLoGanaLaHipotesisPosterior)
{
    // PP 0: hypothesis 1 only has the 15 cm2/m of the thinnest sheet; 2 to 5 tie at 17.513.
    Banco b;
    b.EscenarioPresion(0);
    ASSERT_FALSE(b.Calcula());
    EXPECT_NEAR(b.estado.resultados.ResultadosHipotesis[1][3], Hoja15, Tol);
    EXPECT_EQ(b.estado.resultados.HipotesisPesima, 5);
}

// What a case leaves that a later case or the adjustment window could read.
struct Huella {
    std::array<double, 5> disposicion{};
    std::array<std::array<double, 11>, 7> filas{};
    std::array<double, 3> calculadas{};
    std::int16_t HipotesisPesima = 0;
    std::int16_t EstadoDiseno = 0;
    std::string pantalla;
    std::vector<std::string> depuracion;

    bool operator==(const Huella &) const = default;
};

TEST(CalculaArmado, ElResultadoNoDependeDelCasoAnterior)
{
    // The pressure case governed by hypothesis 1, calculated fresh, after a case of another
    // design, and after a case that left a large layout behind.
    enum class Anterior { Ninguno, OtroCaso, DisposicionGrande };
    std::vector<Huella> huellas;
    for (const Anterior anterior :
         {Anterior::Ninguno, Anterior::OtroCaso, Anterior::DisposicionGrande}) {
        SCOPED_TRACE(static_cast<int>(anterior));
        Banco b;
        ResultadosCaso &r = b.estado.resultados;
        if (anterior == Anterior::OtroCaso) {
            b.EscenarioMDP();
            ASSERT_FALSE(b.Calcula());
        } else if (anterior == Anterior::DisposicionGrande) {
            r.CAMISA = 4;
            r.FIIN = 12;
            r.NESPIN = 30;
            r.FIEX = 10;
            r.NEXPEX = 12;
            r.ArmaduraCalculadaCamisa = 40;
        }
        const std::size_t pantallaAntes = b.salida.TextoPantalla().size();
        b.depuracion.olvida();

        b.EscenarioPresion(20);
        ASSERT_FALSE(b.Calcula());
        ComparaDisposicion(r, {1.5, 0, 0, 8, 29});
        Huella h;
        h.disposicion = {r.CAMISA, r.FIIN, r.NESPIN, r.FIEX, r.NEXPEX};
        h.filas = r.ResultadosHipotesis;
        h.calculadas = {r.ArmaduraCalculadaCamisa, r.ArmaduraCalculadaRefuerzo,
                        r.ArmaduraCalculadaExterior};
        h.HipotesisPesima = r.HipotesisPesima;
        h.EstadoDiseno = r.EstadoDiseno;
        h.pantalla = b.salida.TextoPantalla().substr(pantallaAntes);
        h.depuracion = b.depuracion.lineas();
        huellas.push_back(h);
    }
    EXPECT_TRUE(huellas[1] == huellas[0]);
    EXPECT_TRUE(huellas[2] == huellas[0]);
}

// --- Debug lines --------------------------------------------------------------------------------

TEST(CalculaArmado, LineasDeDepuracion)
{
    const std::string igual = B(9) + std::string(60, '=');
    // "ICAMIS RADIO PRES " and the cylinder class end at column 30; R starts the zone at
    // column 43, the 0 the zone at column 57.
    const auto radio = [](const std::string &camisa) {
        return B(9) + "ICAMIS RADIO PRES " + camisa + B(12) + " .5 " + B(10) + " 0 ";
    };
    const std::string muro = B(9) + "ESP RECI RECE CAMISA " + " .15 " + " .03 " + " .03 ";
    const std::string barras = B(9) + "FIIN NESPIN FIEX NEXPEX  ";
    const std::string cuenta = B(9) + "NHIPO NSEC IESP CAMMAX " + " 5 " + " 3 " + " 0 " + " 6 ";

    {
        SCOPED_TRACE("hipotesis 5");
        Banco b;
        b.EscenarioMDP();
        ASSERT_FALSE(b.Calcula());
        const std::vector<std::string> esperadas = {igual,
                                                    radio(" 0 "),
                                                    muro + " 0 ",
                                                    barras + " 8  7  8  5 ",
                                                    cuenta,
                                                    muro + " 0 ",
                                                    barras + " 8  7  8  5 ",
                                                    cuenta};
        EXPECT_EQ(b.depuracion.lineas(), esperadas);
    }
    {
        // After the sweep the layout is that of hypothesis 5; once hypothesis 1 governs, its
        // own, and the ratio within its limit names its band.
        SCOPED_TRACE("hipotesis 1");
        Banco b;
        b.EscenarioPresion(20);
        ASSERT_FALSE(b.Calcula());
        const std::vector<std::string> esperadas = {
            igual,          radio(" 2 "),
            muro + " 1.5 ", barras + " 0  0  8  5 ",
            cuenta,         B(9) + "FCK <= 350# and ASCR <= 0.096",
            muro + " 1.5 ", barras + " 0  0  8  29 ",
            cuenta};
        EXPECT_EQ(b.depuracion.lineas(), esperadas);
    }
}

TEST(CalculaArmado, BandaDeLaCuantiaEnLaDepuracion)
{
    struct Caso {
        double FCK;
        std::string regla;
    };
    const std::vector<Caso> casos = {
        {350, "FCK <= 350# and ASCR <= 0.096"},
        {400, "350# < FCK And FCK <= 400# and ASCR <= ASC"},
        {450, "400# < FCK And FCK <= 500# and ASCR <= ASC"},
        {600, "500# < FCK And FCK <= 600# and ASCR <= ASC"},
        {700, "FCK > 600# and ASCR <= 0.33"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.FCK);
        Banco b;
        b.estado.tramo.FCK = c.FCK;
        b.EscenarioPresion(20);
        ASSERT_FALSE(b.Calcula());
        ASSERT_EQ(b.estado.resultados.HipotesisPesima, 1);
        ASSERT_EQ(b.depuracion.lineas().size(), 9U);
        EXPECT_EQ(b.depuracion.lineas()[5], B(9) + c.regla);
    }
}

// --- Listings of one case -----------------------------------------------------------------------

TEST(CalculaArmado, ListadoNormal)
{
    Banco b;
    b.EscenarioMDP();
    b.Imprime(ClaseListado::Normal);
    ASSERT_FALSE(b.Calcula());

    EXPECT_EQ(b.estado.listado.NumeroPagina, 2);
    ASSERT_FALSE(b.impresora.operaciones().empty());
    EXPECT_EQ(b.impresora.operaciones().front().tipo, pruebas::TipoOperacion::NuevaPagina);

    const std::string nulos = R("0.000", 10) + R("0.000", 10);
    const std::vector<std::string> informe = {
        B(17) + "fck      fct       fyd       e        ri       re",
        " ",
        B(10) + R("300", 10) + R("1000000.0", 10) + R("3400", 10) + R("0.150", 10) +
            R("0.030", 10) + R("0.030", 10),
        " ",
        " ",
        B(9) + "HIPOTESIS:    DP    = " + "  1.00 at",
        B(9) + "              MDP   = " + "  1.00 at",
        B(9) + "              STP   = " + "  1.00 at",
        B(9) + "              PP    = " + "  1.00 at",
        " ",
        B(7) + T(553),
        B(7) + T(554),
        B(7) + P("PP NETA", 26) + R("0.000", 10) + R("5.000", 10) + R("0.000", 10) +
            R("5.000", 10) + R("0.000", 10) + R("5.000", 10),
        B(7) + P("VACIO + TIERRAS + MOVILES", 26) + nulos + nulos + nulos,
        B(7) + P("STP + 1 M TIERRAS", 26) + nulos + nulos + nulos,
        B(7) + P("DP + FIJAS + MOVILES", 26) + nulos + nulos + nulos,
        B(7) + P("MDP + FIJAS", 26) + R("1.500", 10) + R("-3.000", 10) + R("-1.200", 10) +
            R("-4.000", 10) + R("1.000", 10) + R("-2.000", 10),
        " ",
        " ",
        B(19) + T(555),
        B(19) + T(556),
        B(19) + T(557),
        B(19) + T(558),
        B(19) + P("PP NETA", 26) + B(3) + "   1.5",
        B(19) + P("VACIO + TIERRAS + MOVILES", 26) + B(3) + "   5.0",
        B(19) + P("STP + 1 M TIERRAS", 26) + B(3) + "   5.0",
        B(19) + P("DP + FIJAS + MOVILES", 26) + B(3) + "   5.0",
        B(19) + P("MDP + FIJAS", 26) + B(3) + "   6.0",
        " ",
    };
    const std::vector<std::string> lineas = b.impresora.lineas();
    EXPECT_EQ(Bloque(lineas, informe.front(), informe.size()), informe);

    // The rule under the materials' heading: 2 mm below the print position, pen width 5.
    const auto &ops = b.impresora.operaciones();
    const auto recta = std::find_if(ops.begin(), ops.end(), [](const auto &op) {
        return op.tipo == pruebas::TipoOperacion::Recta;
    });
    ASSERT_NE(recta, ops.end());
    EXPECT_EQ((recta - 1)->Describe(), "Lapiz 5");
    EXPECT_EQ(recta->valores, (std::array<double, 4>{32, recta->y + 2, 155, recta->y + 2}));
    EXPECT_EQ(recta->texto, "0");

    // The results and the cracking check close the case; the largest stress is that of the
    // crown of hypothesis 5 (-1.92 axial, 38.02 bending, kp/cm2), the admissible one
    // 1e6 x 1.4 / 1.7.
    const std::vector<std::string> cierre = {
        "Linea | |",
        "Linea | |",
        "Linea | |",
        "Tamano 10.0",
        "Negrita 1",
        "Linea | |",
        "Linea |" + B(8) + P("ARMADURA INTERIOR", 23) + B(2) + R("3.5", 10) + " cm2/m|",
        "Linea |" + B(8) + P("ARMADURA EXTERIOR", 23) + B(2) + R("2.5", 10) + " cm2/m|",
        "Linea | |",
        "Linea |" + B(8) + P("TOTAL ARMADURA", 23) + B(2) + R("6.0", 10) + " cm2/m|",
        "Negrita 0",
        "Tamano 10.0",
        "Linea | |",
        "Linea | |",
        "Tamano 10.0",
        "Negrita 1",
        "Linea |" + B(8) + "COMPROBACION A FISURACION|",
        "Negrita 0",
        "Tamano 10.0",
        "Linea | |",
        "Linea |" + B(8) + "TENSION MAXIMA    =" + R("36.10", 10) + " kp/cm2|",
        "Linea |" + B(8) + "TENSION ADMISIBLE =" + R("823529.41", 10) + " kp/cm2|",
    };
    EXPECT_EQ(Cola(b.impresora.descripciones(), cierre.size()), cierre);
}

TEST(CalculaArmado, ListadoPantallaImpreso)
{
    Banco b;
    b.EscenarioMDP();
    b.Imprime(ClaseListado::Pantalla);
    ASSERT_FALSE(b.Calcula());
    EXPECT_EQ(Cola(b.impresora.lineas(), 6), ResultadosPantallaImpresa("3.52", "2.51", "6.03"));
    // The report of the Normal listing is not printed here.
    EXPECT_EQ(Cuenta(b.impresora.lineas(), T(555)), 0U);
    EXPECT_EQ(Cuenta(b.impresora.lineas(), "TENSION MAXIMA"), 0U);
    EXPECT_EQ(b.salida.TextoPantalla(), "");
}

TEST(CalculaArmado, ListadoEnPantallaNoImprime)
{
    Banco b;
    b.EscenarioMDP();
    ASSERT_FALSE(b.Calcula());
    EXPECT_TRUE(b.impresora.operaciones().empty());
    EXPECT_EQ(b.estado.listado.NumeroPagina, 1);
}

TEST(CalculaArmado, FilaTabular)
{
    // Columns 1-5 blank, 6-11 height, 14-24 DP, 25-30 cylinder, 35-39 spirals, 41-47 interior,
    // 50-59 exterior, 67-72 total.
    const auto fila = [](const std::string &altura, const std::string &dp) {
        // The spirals to one decimal, as the interior they make up with the cylinder.
        return B(5) + altura + B(2) + dp + B(4) + R("0.0", 6) + B(4) + R("3.5", 5) + B(1) +
               R("3.5", 7) + B(2) + R("2.5", 10) + B(7) + R("6.0", 6);
    };
    {
        SCOPED_TRACE("primera fila de una altura");
        Banco b;
        b.EscenarioMDP();
        b.Imprime(ClaseListado::Tabular);
        b.estado.listado.LineasRestantes = 10;
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.impresora.lineas(), (std::vector<std::string>{fila("  2.50", "   1.00")}));
        EXPECT_EQ(b.estado.listado.LineasRestantes, 9);
        EXPECT_EQ(b.estado.listado.UltimaAlturaListada, 2.5);

        SCOPED_TRACE("segunda fila de la misma altura");
        b.impresora.olvida();
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.impresora.lineas(), (std::vector<std::string>{fila(B(6), "   1.00")}));

        SCOPED_TRACE("fila que acaba la pagina");
        b.impresora.olvida();
        b.estado.listado.LineasRestantes = 1;
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.estado.listado.NumeroPagina, 2);
        EXPECT_EQ(b.impresora.operaciones().front().tipo, pruebas::TipoOperacion::NuevaPagina);
        // A new page: its page line leaves 44 lines, the table heading 5 less, and the first
        // row of the page shows its height.
        EXPECT_EQ(b.estado.listado.LineasRestantes, 39);
        const std::vector<std::string> lineas = b.impresora.lineas();
        ASSERT_GE(lineas.size(), 2U);
        EXPECT_EQ(lineas[lineas.size() - 2], B(5) + T(261));
        EXPECT_EQ(lineas.back(), fila("  2.50", "   1.00"));
    }
    {
        // In SI only the pressure is converted: 1 at is 0.1 MPa, with one decimal more.
        SCOPED_TRACE("SI");
        Banco b;
        b.EscenarioMDP();
        b.estado.ejecucion.SistemaUnidades = "SI";
        b.Imprime(ClaseListado::Tabular);
        b.estado.listado.LineasRestantes = 10;
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.impresora.lineas(), (std::vector<std::string>{fila("  2.50", "  0.100")}));
    }
}

// --- Stored overrides ---------------------------------------------------------------------------

TEST(CalculaArmado, AjusteGuardadoSustituyeLasAreasListadas)
{
    // Stored for DP 1.04 at, run 7, height 2.54 m: a 2 mm sheet (20), 3 of spirals, 4 outside.
    const auto prepara = [](Banco &b) {
        b.EscenarioMDP();
        b.ConAjustes();
        b.ajustes.Anade({1.04, 7, 2.54, {20, 3, 4}});
    };
    {
        SCOPED_TRACE("pantalla");
        Banco b;
        prepara(b);
        ASSERT_FALSE(b.Calcula());
        ASSERT_EQ(b.ajustes.busquedas().size(), 1U);
        EXPECT_EQ(b.ajustes.busquedas()[0].DP, 1);
        EXPECT_EQ(b.ajustes.busquedas()[0].Tramo, 7);
        EXPECT_EQ(b.ajustes.busquedas()[0].Altura, 2.5);
        EXPECT_EQ(b.ajustes.lecturas(), (std::vector<std::int16_t>{1}));
        const ResultadosCaso &r = b.estado.resultados;
        EXPECT_TRUE(r.HayAjusteGuardado);
        // The design itself is untouched by the override.
        EXPECT_EQ(r.HipotesisPesima, 5);
        EXPECT_NEAR(r.ResultadosHipotesis[5][3], Siete8 + Cinco8, Tol);
        EXPECT_NEAR(r.ArmaduraCalculadaCamisa, 0, Tol);
        EXPECT_NEAR(r.ArmaduraCalculadaRefuerzo, Siete8, Tol);
        EXPECT_NEAR(r.ArmaduraCalculadaExterior, Cinco8, Tol);
        EXPECT_TRUE(
            TerminaEn(b.salida.TextoPantalla(), ResultadosEnPantalla("23.00", "4.00", "27.00")));
    }
    {
        SCOPED_TRACE("pantalla impresa, una sola cifra decimal");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Pantalla);
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(Cola(b.impresora.lineas(), 6), ResultadosPantallaImpresa("23.0", "4.0", "27.0"));
    }
    {
        SCOPED_TRACE("normal");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Normal);
        ASSERT_FALSE(b.Calcula());
        const std::vector<std::string> lineas = b.impresora.lineas();
        EXPECT_EQ(Cuenta(lineas, B(8) + P("TOTAL ARMADURA", 23) + B(2) + R("27.0", 10)), 1U);
    }
    {
        SCOPED_TRACE("tabular");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Tabular);
        b.estado.listado.LineasRestantes = 10;
        ASSERT_FALSE(b.Calcula());
        // DP as on a designed row (width 7, 2 decimals in MKS, 4 blanks), so that one column
        // never mixes 1.000 and 1.00; the stored sheet and spirals.
        EXPECT_EQ(
            b.impresora.lineas(),
            (std::vector<std::string>{B(5) + "  2.50" + B(2) + "   1.00" + B(4) + R("20.0", 6) +
                                      B(4) + R("3.0", 5) + B(1) + R("23.0", 7) + B(2) +
                                      R("4.0", 10) + B(7) + R("27.0", 6)}));
    }
}

TEST(CalculaArmado, AjusteGuardadoConRegistrosVacios)
{
    // Empty records read as 0: no sheet and no spirals stored leave an interior of 0, and the
    // Tabular row leaves the spirals column blank.
    Banco b;
    b.EscenarioMDP();
    b.ConAjustes();
    b.ajustes.Anade({1, 7, 2.5, {0, 0, 6}});
    b.Imprime(ClaseListado::Tabular);
    b.estado.listado.LineasRestantes = 10;
    ASSERT_FALSE(b.Calcula());
    EXPECT_EQ(b.impresora.lineas(),
              (std::vector<std::string>{B(5) + "  2.50" + B(2) + "   1.00" + B(4) + R("0.0", 6) +
                                        B(4) + B(5) + B(1) + R("0.0", 7) + B(2) + R("6.0", 10) +
                                        B(7) + R("6.0", 6)}));
}

TEST(CalculaArmado, SinAjusteDelCaso)
{
    struct Caso {
        std::string nombre;
        bool conFichero;
        std::vector<pruebas::EntradaAjuste> entradas;
    };
    const std::vector<Caso> casos = {
        {"sin fichero de ajustes", false, {}},
        {"fichero vacio", true, {}},
        // Another run and a free entry: neither is read.
        {"otro tramo y una entrada libre", true, {{1, 8, 2.5, {20, 3, 4}}, {0, 0, 0, {}}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.EscenarioMDP();
        if (c.conFichero) {
            b.ConAjustes();
        }
        for (const pruebas::EntradaAjuste &e : c.entradas) {
            b.ajustes.Anade(e);
        }
        ASSERT_FALSE(b.Calcula());
        EXPECT_FALSE(b.estado.resultados.HayAjusteGuardado);
        EXPECT_TRUE(b.ajustes.lecturas().empty());
        EXPECT_TRUE(
            TerminaEn(b.salida.TextoPantalla(), ResultadosEnPantalla("3.52", "2.51", "6.03")));
    }
}

TEST(CalculaArmado, AjusteGuardadoConLaPresionPesima)
{
    // Hypothesis 1 governs: the stored areas replace its own, the ratio is checked on them,
    // and the layer warning of the Normal listing follows the stored outer area, strictly
    // above 35.06.
    struct Caso {
        double exterior;
        std::size_t avisos;
    };
    for (const Caso &c : {Caso{35.06, 0}, Caso{35.07, 1}}) {
        SCOPED_TRACE(c.exterior);
        Banco b;
        b.EscenarioPresion(20);
        b.ConAjustes();
        b.ajustes.Anade({0, 7, 2.5, {20, 0, c.exterior}});
        b.Imprime(ClaseListado::Normal);
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.estado.resultados.HipotesisPesima, 1);
        EXPECT_EQ(
            Cuenta(b.impresora.lineas(), B(10) + "***  ARMADURA EXTERIOR EN MAS DE UNA CAPA  ***"),
            c.avisos);
        // 20 + 35.06 over a wall of 1500 cm2 is within 0.096.
        EXPECT_EQ(b.depuracion.lineas()[5], B(9) + "FCK <= 350# and ASCR <= 0.096");
        EXPECT_EQ(
            Cuenta(b.impresora.lineas(), B(8) + P("ARMADURA INTERIOR", 23) + B(2) + R("20.0", 10)),
            1U);
    }
}

TEST(CalculaArmado, FicheroDeAjustesIlegibleDetieneElCalculo)
{
    struct Caso {
        std::string nombre;
        bool ficheroIlegible;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"fichero", true,
         "ERROR al Abrir el fichero /obras/obra.dpe\nNo se puede leer como fichero de ajustes de "
         "armadura: no es un fichero, no hay permiso para leerlo, o no cabe en la memoria. "
         "Quítelo de la carpeta o cámbiele el nombre, o dele permiso de lectura, y vuelva a "
         "calcular."},
        {"entrada", false, "ERROR al decodificar el fichero /obras/obra.dpe"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.EscenarioMDP();
        pruebas::AjustesGuardadosEnMemoria ajustes("/obras/obra.dpe");
        pruebas::EntradaAjuste entrada{1, 7, 2.5, {20, 3, 4}};
        entrada.legible = false;
        ajustes.Anade(entrada);
        if (c.ficheroIlegible) {
            ajustes.Ilegible();
        }
        b.contexto.ajustes = &ajustes;
        const ErrorCalculo error = b.Calcula();
        ASSERT_TRUE(error);
        EXPECT_EQ(error.mensaje, c.mensaje);
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), c.mensaje), 1U);
        EXPECT_FALSE(b.estado.resultados.HayAjusteGuardado);
    }
}

// --- Warnings and failures ----------------------------------------------------------------------

TEST(CalculaArmado, MaximaExteriorInalcanzableConLasElevacionesNoDecideElCaso)
{
    // A cylinder-only pipe of 1.7 m (R 0.85 m) with a 0.128 m wall (z = 0.068 m) and an outer
    // maximum of 5 cm2/m. The live load bends every section by -1.155 t.m/m; with DP 5 at
    // (42.5 t/m) hypothesis 4 is T- alone, whose moment share 1.155 / 0.068 / 3.4 = 4.9957
    // cm2/m lies just under 5: the outer face reaches 5 only with some 14450 cm2/m inside,
    // beyond the 5000 the raises can add (5.008 there).
    Banco b;
    b.EscenarioPresion(20);
    DatosTramo &t = b.estado.tramo;
    t.vDi = 1.7;
    t.ESP = 0.128;
    t.FijaArmaduraExterior = Verdadero;
    t.ArmaduraExteriorMaxima = 5;
    b.estado.caso.DP = 5;
    b.estado.resultados.MomentosCaso[4] = {0, -1.155, -1.155, -1.155};
    ASSERT_FALSE(b.Calcula());
    const ResultadosCaso &r = b.estado.resultados;

    // 1: PP 20 at on R 0.85 m, 50 cm2/m: 5 outside (the maximum), 45 as a 4.5 mm sheet; the
    //    outer 5 laid out as ten turns of 8 mm. 2: the live load's bending alone, Afe 3.565,
    //    five turns of 10 mm (3.927), the 1.5 mm sheet inside. 3 and 5: no force. 4: not
    //    raised: the 1.5 mm sheet, and the outer face's 9.997 from it as twenty turns of 8 mm.
    const double Cinco10 = 3.926991;
    const double Veinte8 = 10.053096;
    const Fila sinFuerzas = {Hoja15, Cinco8, Hoja15 + Cinco8, 0, 0, 5, 1.5};
    ComparaFilas(r, {{45, 5, 50, 0, 0, 10, 4.5},
                     {Hoja15, Cinco10, Hoja15 + Cinco10, 0, 0, 5, 1.5},
                     sinFuerzas,
                     {Hoja15, Veinte8, Hoja15 + Veinte8, 0, 0, 20, 1.5},
                     sinFuerzas});
    // The pressure governs, as it does once hypothesis 4 keeps a sane layout.
    EXPECT_EQ(r.HipotesisPesima, 1);
    ComparaDisposicion(r, {4.5, 0, 0, 8, 10});
    EXPECT_EQ(r.EstadoDiseno, 0);
    // Said once, by hypothesis 4 of the sweep; no ratio breach from an absurd cylinder.
    const std::string &pantalla = b.salida.TextoPantalla();
    EXPECT_EQ(Cuenta(pantalla, "  ** " + T(661) + " **"), 1U);
    EXPECT_EQ(Cuenta(pantalla, T(672)), 0U);
    EXPECT_TRUE(TerminaEn(pantalla, ResultadosEnPantalla("45.00", "5.00", "50.00"))) << pantalla;
}

TEST(CalculaArmado, PresionPesimaSinCamisaNoCompruebaLaCuantia)
{
    // PP 100 at without a cylinder: 147.06 cm2/m over 1500 cm2 would be above 0.096, but with
    // no sheet (CAMISA 0) hypothesis 1 has no ratio check, hence no warning and no band line.
    Banco b;
    b.EscenarioPresion(100);
    b.estado.tramo.IndicadorCamisa = 0;
    ASSERT_FALSE(b.Calcula());
    EXPECT_EQ(b.estado.resultados.HipotesisPesima, 1);
    EXPECT_EQ(b.estado.resultados.CAMISA, 0);
    EXPECT_EQ(b.estado.resultados.EstadoDiseno, 0);
    EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), T(672)), 0U);
    EXPECT_EQ(b.depuracion.lineas().size(), 8U);
    EXPECT_TRUE(
        TerminaEn(b.salida.TextoPantalla(), ResultadosEnPantalla("73.53", "73.53", "147.06")));
}

TEST(CalculaArmado, CuantiaExcesivaDeLaPresionSegunListado)
{
    // PP 100 at: 147.06 cm2/m on a wall of 1500 cm2 is a ratio of 0.0980, above 0.096. The
    // outer 87.06 cm2/m needs more than one layer.
    const std::string cuantia = "As/Acr tot.=" + R("0.0980", 9);
    const std::string capas = "***  ARMADURA EXTERIOR EN MAS DE UNA CAPA  ***";
    const std::string aviso = T(672);
    ASSERT_EQ(aviso, "** ARMADURA MAYOR QUE LA MAXIMA RECOMENDADA POR RETRACCION PARA "
                     "ARMADURAS LISAS **");

    const auto calcula = [](Banco &b) {
        b.EscenarioPresion(100);
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.estado.resultados.HipotesisPesima, 1);
        EXPECT_EQ(b.estado.resultados.EstadoDiseno, 2);
        // No band line: the ratio is not within it.
        EXPECT_EQ(b.depuracion.lineas().size(), 8U);
    };
    {
        SCOPED_TRACE("pantalla");
        Banco b;
        calcula(b);
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), "\n" + aviso + "\n" + cuantia + "\n"), 1U);
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), capas), 0U);
    }
    {
        SCOPED_TRACE("normal");
        Banco b;
        b.Imprime(ClaseListado::Normal);
        calcula(b);
        const std::vector<std::string> lineas = b.impresora.lineas();
        const std::vector<std::string> esperadas = {B(10) + T(670), B(10) + T(671), " ",
                                                    B(10) + cuantia};
        EXPECT_EQ(Bloque(lineas, B(10) + T(670), 4), esperadas);
        EXPECT_EQ(Bloque(lineas, B(10) + capas, 2),
                  (std::vector<std::string>{B(10) + capas, " "}));
    }
    {
        SCOPED_TRACE("pantalla impresa");
        Banco b;
        b.Imprime(ClaseListado::Pantalla);
        calcula(b);
        const std::vector<std::string> lineas = b.impresora.lineas();
        EXPECT_EQ(Bloque(lineas, B(9) + aviso, 2),
                  (std::vector<std::string>{B(9) + aviso, B(9) + cuantia}));
        EXPECT_EQ(Cuenta(lineas, capas), 0U);
    }
    {
        SCOPED_TRACE("tabular");
        Banco b;
        b.Imprime(ClaseListado::Tabular);
        b.estado.listado.LineasRestantes = 10;
        calcula(b);
        EXPECT_EQ(b.impresora.lineas().size(), 1U);
    }
}

TEST(CalculaArmado, MomentoTopeEnCualquierListado)
{
    // A crown moment of 12 t.m/m in the earth load case is above the limit moment 10.08 in
    // hypotheses 2 and 4; hypothesis 5 governs and is designed, yet the case is not.
    const std::string tope = "*** MOMENTO MAYOR QUE MOMENTO TOPE ***";
    const auto prepara = [](Banco &b) {
        b.EscenarioMDP();
        b.estado.resultados.MomentosCaso[3] = {0, 12, 0, 0};
    };
    {
        SCOPED_TRACE("pantalla");
        Banco b;
        prepara(b);
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.estado.resultados.HipotesisPesima, 5);
        EXPECT_TRUE(b.estado.resultados.MomentoTopeSuperado);
        EXPECT_EQ(b.estado.resultados.EstadoDiseno, 4);
        // Twice in the sweep, once more at the results.
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), tope), 3U);
        const std::string resultados = ResultadosEnPantalla("3.52", "2.51", "6.03");
        const std::string fuerza = resultados.substr(0, resultados.find("\n\n") + 1);
        EXPECT_TRUE(TerminaEn(b.salida.TextoPantalla(),
                              fuerza + "\n  " + tope + "\n" + resultados.substr(fuerza.size())));
    }
    {
        SCOPED_TRACE("normal");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Normal);
        ASSERT_FALSE(b.Calcula());
        EXPECT_EQ(b.estado.resultados.EstadoDiseno, 4);
        const std::vector<std::string> lineas = b.impresora.lineas();
        // No result block; the refusal stands in its place, before the cracking check.
        EXPECT_EQ(Cuenta(lineas, B(8) + "TOTAL ARMADURA"), 0U);
        EXPECT_EQ(Cuenta(lineas, tope), 3U);
        const std::vector<std::string> cola = Cola(lineas, 9);
        EXPECT_EQ(cola[0], " ");
        EXPECT_EQ(cola[1], B(10) + tope);
        EXPECT_EQ(cola[2], " ");
        EXPECT_EQ(cola[5], B(8) + "COMPROBACION A FISURACION");
    }
    {
        SCOPED_TRACE("pantalla impresa");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Pantalla);
        ASSERT_FALSE(b.Calcula());
        const std::vector<std::string> lineas = b.impresora.lineas();
        EXPECT_EQ(Cuenta(lineas, tope), 3U);
        std::vector<std::string> esperadas = ResultadosPantallaImpresa("3.52", "2.51", "6.03");
        esperadas.insert(esperadas.begin() + 2, {" ", B(10) + tope, " "});
        EXPECT_EQ(Cola(lineas, esperadas.size()), esperadas);
    }
    {
        SCOPED_TRACE("tabular");
        Banco b;
        prepara(b);
        b.Imprime(ClaseListado::Tabular);
        b.estado.listado.LineasRestantes = 10;
        ASSERT_FALSE(b.Calcula());
        ASSERT_EQ(b.impresora.lineas().size(), 1U);
        EXPECT_TRUE(TerminaEn(b.impresora.lineas()[0], R("6.0", 6) + B(4) + tope));
    }
}

TEST(CalculaArmado, ParedDemasiadoDelgadaTerminaElCaso)
{
    struct Caso {
        std::string nombre;
        void (*prepara)(Banco &);
    };
    const std::vector<Caso> casos = {
        // 0.05 m of wall under covers of 0.03 m: no room between the layers.
        {"muro sin brazo",
         [](Banco &b) {
             b.EscenarioMDP();
             b.estado.tramo.ESP = 0.05;
         }},
        // A concrete that cracks whatever steel is added: the cracking check gives up on the
        // bending examples in the earth load case (hypotheses 2 and 4).
        {"fisuracion sin solucion",
         [](Banco &b) {
             b.EscenarioMDP();
             b.estado.tramo.Fct = 1e-6;
             b.estado.resultados.MomentosCaso[3] = {0, 1.5, -1.2, 1.0};
             b.estado.resultados.AxilesCaso[3] = {0, -3, -4, -2};
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            SCOPED_TRACE("pantalla");
            Banco b;
            c.prepara(b);
            ASSERT_FALSE(b.Calcula());
            const ResultadosCaso &r = b.estado.resultados;
            EXPECT_EQ(r.EstadoDiseno, 1);
            // The sweep stops at the first hypothesis the wall cannot carry.
            EXPECT_EQ(r.HipotesisPesima, 2);
            EXPECT_EQ(r.ResultadosHipotesis[2][4], 1);
            for (std::size_t h = 3; h <= 5; ++h) {
                EXPECT_EQ(r.ResultadosHipotesis[h], (std::array<double, 11>{}));
            }
            EXPECT_EQ(r.MomentosPesimos, r.MomentosCaso[3]);
            EXPECT_TRUE(
                TerminaEn(b.salida.TextoPantalla(), "\n  ** ESPESOR DE TUBO INSUFICIENTE **\n"));
            EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), "TOTAL ARMADURA"), 0U);
            // The case heading is there, before the failure.
            EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), T(618)), 1U);
            // The thickness flag stands in the debug lines of the end of the case.
            ASSERT_EQ(b.depuracion.lineas().size(), 8U);
            EXPECT_EQ(b.depuracion.lineas()[7],
                      B(9) + "NHIPO NSEC IESP CAMMAX " + " 5 " + " 3 " + " 1 " + " 6 ");
        }
        {
            SCOPED_TRACE("normal");
            Banco b;
            c.prepara(b);
            b.Imprime(ClaseListado::Normal);
            ASSERT_FALSE(b.Calcula());
            // The case's report page, then a page of its own for the failure.
            EXPECT_EQ(b.estado.listado.NumeroPagina, 3);
            const std::vector<std::string> cola = Cola(b.impresora.descripciones(), 5);
            EXPECT_EQ(cola,
                      (std::vector<std::string>{"Negrita 1", "Tamano 14.0",
                                                "Linea |" + B(9) + "ESPESOR DE TUBO INSUFICIENTE|",
                                                "Tamano 10.0", "Negrita 0"}));
            EXPECT_EQ(Cuenta(b.impresora.lineas(), B(8) + "TOTAL ARMADURA"), 0U);
        }
        {
            SCOPED_TRACE("pantalla impresa");
            Banco b;
            c.prepara(b);
            b.Imprime(ClaseListado::Pantalla);
            ASSERT_FALSE(b.Calcula());
            const std::vector<std::string> cola = Cola(b.impresora.descripciones(), 4);
            EXPECT_EQ(cola, (std::vector<std::string>{
                                "Linea | |", "Negrita 1",
                                "Linea |" + B(9) + "ESPESOR DE TUBO INSUFICIENTE|", "Negrita 0"}));
        }
        {
            SCOPED_TRACE("tabular");
            Banco b;
            c.prepara(b);
            b.Imprime(ClaseListado::Tabular);
            b.estado.listado.LineasRestantes = 10;
            ASSERT_FALSE(b.Calcula());
            EXPECT_EQ(b.estado.resultados.EstadoDiseno, 1);
            EXPECT_TRUE(b.impresora.lineas().empty());
            EXPECT_EQ(b.estado.listado.LineasRestantes, 10);
        }
    }
}

TEST(CalculaArmado, DatoQueLaValidacionDebioRechazar)
{
    struct Caso {
        std::string nombre;
        void (*prepara)(Banco &);
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"acero sin resistencia de calculo", [](Banco &b) { b.estado.tramo.Fyd = 0; },
         T(294) + ": Valor incorrecto"},
        {"diametro que no es un numero",
         [](Banco &b) { b.estado.tramo.vDi = std::numeric_limits<double>::quiet_NaN(); },
         "ERROR: ESFUERZOS DE OVALIZACION"},
        {"camisa maxima negativa con espiras",
         [](Banco &b) {
             b.estado.tramo.IndicadorCamisa = 1;
             b.estado.tramo.CAMMAX = -1;
         },
         T(290) + ": Valor incorrecto"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.EscenarioMDP();
        c.prepara(b);
        const ErrorCalculo error = b.Calcula();
        ASSERT_TRUE(error);
        EXPECT_EQ(error.mensaje, c.mensaje);
        // Said once, and no case heading after it.
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), c.mensaje), 1U);
        EXPECT_EQ(Cuenta(b.salida.TextoPantalla(), T(618)), 0U);
        const ResultadosCaso &r = b.estado.resultados;
        std::vector<double> valores = {r.CAMISA,
                                       r.FIIN,
                                       r.NESPIN,
                                       r.FIEX,
                                       r.NEXPEX,
                                       r.ArmaduraCalculadaCamisa,
                                       r.ArmaduraCalculadaRefuerzo,
                                       r.ArmaduraCalculadaExterior};
        for (const auto &fila : r.ResultadosHipotesis) {
            valores.insert(valores.end(), fila.begin(), fila.end());
        }
        for (const double v : valores) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
}

// --- The adjustments file's name ----------------------------------------------------------------

TEST(DerivaNombreFicheroAjustes, NuncaEsElFicheroDeLaObra)
{
    struct Caso {
        std::string obra;
        std::string ajustes;
    };
    const std::vector<Caso> casos = {
        {"obra.dvk", "obra.dpe"},
        {"/home/ana/obras/Canal Norte.dvk", "/home/ana/obras/Canal Norte.dpe"},
        {"OBRA.DVK", "OBRA.dpe"},
        {"obra.Dvk", "obra.dpe"},
        {"obra", "obra.dpe"},
        {"obra.dvk.bak", "obra.dvk.bak.dpe"},
        {"obra.dpe", "obra.dpe.dpe"},
        // A folder's name is never touched.
        {"/datos/copia.dvk/obra.dvk", "/datos/copia.dvk/obra.dpe"},
        {"C:\\obras.dvk\\obra.DVK", "C:\\obras.dvk\\obra.dpe"},
        {"/datos/copia.dvk/obra", "/datos/copia.dvk/obra.dpe"},
        // No project file: no adjustments file.
        {"", ""},
        {" ", ""},
        {"/datos/obras/", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.obra);
        const std::string ajustes = DerivaNombreFicheroAjustes(c.obra);
        EXPECT_EQ(ajustes, c.ajustes);
        if (!ajustes.empty()) {
            EXPECT_NE(ajustes, c.obra);
        }
    }
}

} // namespace
} // namespace dravek
