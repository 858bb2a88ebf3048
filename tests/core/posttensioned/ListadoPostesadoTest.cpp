// Listings of a post-tensioned case and run on the recording printer and the screen.
//
// The design state is set by hand to values with at most two decimals, so that every field can
// be written out here without rounding: MKS shows them as they are, SI divides stresses and
// moments by 10 (one more decimal) and multiplies axial forces by 10 (one decimal fewer). The
// stresses need not be those of a real pipe: the listings only place them. The expected lines
// follow the layouts column by column; blanks are counted with B(n).

#include "core/posttensioned/ListadoPostesado.h"

#include "apoyo/ContextoPrueba.h"
#include "apoyo/DepuracionGrabadora.h"
#include "apoyo/DisenoCasoGrabador.h"
#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/TextoPrueba.h"
#include "core/engine/ContextoCalculo.h"
#include "core/listing/AnchoListado.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"
#include "core/model/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::Fijo;
using pruebas::Guiones;
using pruebas::OperacionImpresora;
using pruebas::TipoOperacion;

// Tests the post-tensioned listings: the head lines of a hypothesis, the hypothesis report, its
// force table, the case summary, the tabular rows and the characteristics page. Each test fills
// the shared state `estado`, calls a listing through `contexto`, and compares what was recorded
// with layouts built column by column. It checks the recording printer's lines, bold flags and
// page breaks, the screen text in `salida`, and the page and line counters the listings advance.
// The fixture constructor sets the whole design state. Two derived fixtures set the counters and
// the stale radii that the tabular rows and the characteristics page start from. `Caso` is the
// case number passed to the listings and shown in the header as "CASO NUMERO 7".
constexpr std::int32_t Caso = 7;

// Each test starts from the same state filled here and edits only the fields it is about. The
// helpers below read the printer's recorded operations rather than the rendered page.
class ListadoPostesadoTest : public ::testing::Test,
                             protected pruebas::ContextoPrueba<pruebas::DepuracionGrabadora,
                                                               pruebas::DisenoCasoGrabador> {
protected:
    // The listing is set to Normal printing on page 3, so a report that opens a page is expected
    // to number it 4.
    ListadoPostesadoTest()
    {
        EstadoEjecucion &ejecucion = estado.ejecucion;
        ejecucion.DesplazamientoIdioma = 0;
        // MKS with a point as separator is what every expected number below is written in. The
        // units and separator entries of the page-by-page test switch these.
        ejecucion.SistemaUnidades = "MKS";
        ejecucion.SeparadorDecimalLocal = ".";

        DatosTramo &t = estado.tramo;
        // In the expected header this value follows the case number, as "7/   2".
        t.TramoActual = 2;
        // Fills the 40-column description field of the short page header, both on the report page
        // and on the characteristics page.
        t.ITIT = "Tramo postesado";
        t.Tipologia = 2211;
        t.EsArmado = Falso;
        // Type 1 keeps the three jacket lines of the characteristics page (cover, thickness,
        // modulus). Type 2 drops them, leaving 16 lines from RADIO INTERIOR on.
        t.TipoPostesado = 1;
        t.CalculoCargas = 1;
        // The run in calculation units: lengths in m, Delca in cm, stresses in kp/cm2.
        t.vDi = 1.0;
        t.vDE = 1.2;
        // 0.1 m here and the covers below give the characteristics page its 75.0 mm primary
        // thickness, which is 57.5 - 50 cm.
        t.ESP = 0.1;
        // 0.02 m is shown as 20.0 mm of inner cover, and RECE's 0.025 m as 25.0 mm of coating.
        t.RECI = 0.02;
        t.RECE = 0.025;
        // 0.15 cm is the jacket thickness, shown as 1.50 mm on the characteristics page and in the
        // tabular materials line.
        t.Delca = 0.15;
        // Printed as the jacket steel modulus: 2100000 kp/cm2 in MKS, 210000.0 MPa in SI. The
        // tabular materials line also shows this value rather than Ep.
        t.Es = 2.1e6;
        t.Ep = 2.0e6;
        // These three strengths are printed as they stand on the characteristics page (250, 500,
        // 350). The two tensile strengths there are computed from the last two.
        t.Fckno = 250;
        t.Fckn = 500;
        t.Fckr = 350;
        // The breaking and tensioning stresses, relaxation, creep and shrinkage coefficients all
        // appear unconverted in MKS, each with its own decimals.
        t.SFck = 17000;
        t.Sf = 11900;
        t.Rel = 5;
        t.Fic = 2.0;
        t.Fir = 2.5;
        t.Epsc = 0.0002;
        t.Epsr = 0.0003;

        DatosCaso &c = estado.caso;
        // Pressures in at: DP 4.00, MDP 5.00, STP 6.00, PP 12.00. SI divides them by 10 and shows
        // three decimals, for example 12 at gives 1.200 MPa.
        c.DP = 4;
        c.MDP = 5;
        c.STP = 6;
        c.PP = 12;
        // Shown as "HR= 2.500 m" in the report header and as "  2.50" in the tabular height
        // column.
        c.AlturaActual = 2.5;
        c.NumeroCaso = Caso;
        c.NuevaAltura = false;
        // Appears at the end of the tabular materials line, padded to 10 columns as "Embebida  ".
        c.TextoTipoCamisa = "Embebida";

        // Normal printing starting from page 3. Tests that need Tabular, Pantalla or the screen
        // change these through the helpers.
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = ClaseListado::Normal;
        estado.listado.NumeroPagina = 3;

        EstadoPostesado &p = estado.postesado;
        // Hypothesis 3 names the report's head line "3.- DP + CARGAS FIJAS + MOVILES". It also
        // gives the hypothesis shown in the Lame page's first line.
        p.NumeroHipotesis = 3;
        // 0.5 cm of wire diameter is shown as "5.0" in a 10-column field followed by " mm".
        p.FIPR = 0.5; // cm
        p.NESP = 21;
        // Entries 1 to 3 fill the CLAVE, RIÑONES and SOLERA columns of every force table. Entry 0
        // appears in no expected line.
        p.MomentoHipotesis = {0, 300, -250, 350};
        // Axial forces in the same order. SI multiplies them by 10 with one decimal, so -20 gives
        // -200.0.
        p.AxilHipotesis = {0, -20, -25, -18};

        DatosPostesado &d = p.datos;
        d.Fck0 = 250;
        d.Fckn = 500;
        d.Fckr = 350;
        // Shown in the tabular materials line as 22.50 (2.250 MPa in SI). The characteristics page
        // instead prints 22.45, computed from Fckr.
        d.FctkRevestimiento = 22.5;
        d.SFck = 17000;
        d.Sf = 11900;
        d.Ep = 2.0e6;
        d.Delca = 0.15;
        // Radii in cm used by the Lame page: rco is RadioNucleo plus (RelacionModulosCamisa - 1) x
        // Delca, and rro is RadioExterior plus the same amount.
        d.RadioInterior = 50;
        d.RadioCamisa = 51;
        d.RadioNucleo = 57.5;
        d.RadioExterior = 60;
        // With 7.5 the jacket adds (7.5 - 1) x 0.15 = 0.975 cm to both homogenized radii. The test
        // without a jacket sets it to 1 so that nothing is added.
        d.RelacionModulosCamisa = 7.5;
        // The four equivalence coefficients, printed with three decimals in the Lame block: 6.250,
        // 5.500, 6.750 and 0.875.
        d.ni = 6.25;
        d.n = 5.5;
        d.n1 = 6.75;
        d.n2 = 0.875;

        SeccionPostesado &s = p.seccion;
        // The three losses, shown in MKS as 412.50, 380.25 and 1500.75 kp/cm2 and in SI divided by
        // 10 with three decimals.
        s.PerdidaAcortamientoElastico = 412.5;
        s.PerdidaRelajacion = 380.25;
        s.PerdidaFluenciaRetraccion = 1500.75;
        s.TensionResidualAcero = 9606.5;
        // Initial primary stresses. The report compares them on the next line with -0.55 x Fck0 =
        // -137.50 kp/cm2.
        s.TensionInicialIntPrimario = -120.4;
        s.TensionInicialExtPrimario = -105.6;
        s.TensionFinalIntPrimario = -95.25;
        s.TensionFinalExtPrimario = -80.5;
        s.TensionFinalIntRevestimiento = -10.75;
        s.TensionFinalExtRevestimiento = -9.5;
        // Lame and geometric values go to the Lame page unconverted with three decimals, so Cr
        // shows as 1250.125 and D as 9876.500.
        s.A = 4.5;
        s.B = 5.5;
        s.C = 6.5;
        s.Ar = 10.25;
        s.Br = 11.25;
        s.Cr = 1250.125;
        s.k = 0.5;
        s.D = 9876.5;
        s.sro = 9.125;
        s.yi = 4.25;
        s.ye = 3.25;
        s.yr = 5.75;
        s.Io = 45.5;
        // Ring stresses per hypothesis column, again indexed from 1. They fill the "TENSIONES
        // kp/cm2" block of the report.
        s.TensionOvalIntPrimario = {0, 12.5, -10.25, 14.75};
        s.TensionOvalExtPrimario = {0, -11.5, 9.75, -13.25};
        s.TensionOvalIntRevestimiento = {0, 1.5, -1.25, 1.75};
        s.TensionOvalExtRevestimiento = {0, -2.5, 2.25, -2.75};
        s.TensionOvalAcero = {0, -60.5, 50.25, -70.75};

        // Stresses of the accepted hypothesis. Each total is the pressure stress plus the
        // ring-and-prestress one, for example 20.5 - 82.75 = -62.25 on the inner primary at CLAVE.
        // The listing only places the values.
        TensionesHipotesisPostesado &a = p.aceptada;
        a.NumeroHipotesis = 3;
        a.TensionPresionIntPrimario = 20.5;
        a.TensionPresionExtPrimario = 18.25;
        a.TensionPresionIntRevestimiento = 3.5;
        a.TensionPresionExtRevestimiento = 3.25;
        a.TensionPresionAcero = 110.75;
        a.TensionOvalPostesadoIntPrimario = {0, -82.75, -105.5, -80.5};
        a.TensionOvalPostesadoExtPrimario = {0, -92, -70.75, -93.75};
        a.TensionOvalPostesadoIntRevestimiento = {0, -9.25, -12, -9};
        a.TensionOvalPostesadoExtRevestimiento = {0, -12, -7.25, -12.25};
        // Steel values of four digits test that the 12-column fields hold them: "     9546.00".
        a.TensionOvalPostesadoAcero = {0, 9546, 9656.75, 9535.75};
        a.TensionTotalIntPrimario = {0, -62.25, -85, -60};
        a.TensionTotalExtPrimario = {0, -73.75, -52.5, -75.5};
        a.TensionTotalIntRevestimiento = {0, -5.75, -8.5, -5.5};
        a.TensionTotalExtRevestimiento = {0, -8.75, -4, -9};
        a.TensionTotalAcero = {0, 9656.75, 9767.5, 9646.5};
    }

    // Only the unit system changes. Printing state and listing kind stay as they are.
    void SI() { estado.ejecucion.SistemaUnidades = "SI"; }
    // Leaves TipoListado untouched, so the listings are expected to go to the screen whatever kind
    // is stored.
    void EnPantalla() { estado.listado.Imprimiendo = false; }
    // Switches back to printing and selects the kind, since EnPantalla may have cleared
    // Imprimiendo earlier in the same test.
    void Imprimiendo(ClaseListado clase)
    {
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = clase;
    }

    // The lines of a page from the first one that starts with inicio.
    std::vector<std::string> Desde(int pagina, const std::string &inicio) const
    {
        // Returns a copy of the page's tail from the first matching line. With no match it records
        // a non-fatal failure and returns an empty vector, so the caller's size check or order
        // check then fails too.
        const std::vector<std::string> todas = impresora.lineas(pagina);
        for (std::size_t i = 0; i < todas.size(); ++i) {
            if (todas[i].starts_with(inicio)) {
                return {todas.begin() + static_cast<std::ptrdiff_t>(i), todas.end()};
            }
        }
        ADD_FAILURE() << "no line starting |" << inicio << "| on page " << pagina;
        return {};
    }

    // Each expected line appears among the printed ones, in the order given.
    void ContieneEnOrden(const std::vector<std::string> &lineas,
                         const std::vector<std::string> &esperadas) const
    {
        // The index moves past each match, so a line expected twice must be printed twice. The
        // lines between matches are ignored. ASSERT_LT returns from this helper only, and the test
        // goes on with its next check.
        std::size_t i = 0;
        for (const std::string &esperada : esperadas) {
            while (i < lineas.size() && lineas[i] != esperada) {
                ++i;
            }
            ASSERT_LT(i, lineas.size()) << "missing or out of order: |" << esperada << "|";
            ++i;
        }
    }

    // Whether the printed line was in bold.
    bool EnNegrita(const std::string &linea) const
    {
        // Only the first recorded line with that exact text decides. A text printed twice with
        // different weights is judged by its first printing.
        for (const OperacionImpresora &op : impresora.operaciones()) {
            if (op.tipo == TipoOperacion::Linea && op.texto == linea) {
                return op.valores[1] != 0;
            }
        }
        // A text never printed counts as a failure as well as not bold, so a wrong expected text
        // cannot pass an EXPECT_FALSE silently.
        ADD_FAILURE() << "line not printed: |" << linea << "|";
        return false;
    }

    // Looks through every operation recorded since the last olvida. Any page break counts,
    // including one opened before any line.
    bool HayNuevaPagina() const
    {
        for (const OperacionImpresora &op : impresora.operaciones()) {
            if (op.tipo == TipoOperacion::NuevaPagina) {
                return true;
            }
        }
        return false;
    }
};

// ---------------------------------------------------------------------------------------------
// Head lines of a hypothesis

TEST_F(ListadoPostesadoTest, CabezaDeHipotesisConYSinHipotesis)
{
    // Pressures are followed by " at" in MKS. The gap before STP is five blanks.
    const std::string presion = B(8) + "PRESION NETA PRUEBA FAB.(PP):" + B(1) + "12.00 at" + B(5) +
                                "STP:" + B(1) + "6.00 at";
    // The wire diameter is right-aligned in 10 columns and the spiral count in 4.
    const std::string alambre = B(8) + "DIAMETRO DEL ALAMBRE:" + B(1) + "       5.0" + " mm" +
                                B(6) + "NUMERO DE ESPIRAS POR METRO:" + B(1) + "  21";

    // Hypothesis 0 prints only the pressure line, the wire line and a blank, with no hypothesis
    // name.
    ListaHipotesis(contexto, 0);
    EXPECT_EQ(impresora.lineas(), (std::vector<std::string>{presion, alambre, " "}));
    EXPECT_TRUE(EnNegrita(presion));
    // After the call the printer is back at normal weight and 10 points, so later listings do not
    // inherit the bold of the pressure line.
    EXPECT_FALSE(impresora.negrita());
    EXPECT_EQ(impresora.tamanoFuente(), 10);

    // Clears the recorded operations so that the next comparison sees only the second call's
    // lines.
    impresora.olvida();
    ListaHipotesis(contexto, 6);
    // Every hypothesis name fills 32 columns after its "N.- " prefix, padded with blanks where
    // shorter.
    EXPECT_EQ(impresora.lineas(),
              (std::vector<std::string>{presion, alambre, " ",
                                        B(12) + "HIPOTESIS DE CALCULO:" + B(2) + "6.- " +
                                            "CARGAS FIJAS + MOVILES, Sin Pres",
                                        " "}));
}

TEST_F(ListadoPostesadoTest, CabezaDeHipotesisEnSI)
{
    // In SI both pressures are divided by 10 and shown with three decimals in MPa. Hypothesis 2's
    // name is the SI one.
    SI();
    ListaHipotesis(contexto, 2);
    EXPECT_EQ(
        impresora.lineas(),
        (std::vector<std::string>{B(8) + "PRESION NETA PRUEBA FAB.(PP):" + B(1) + "1.200 MPa" +
                                      B(5) + "STP:" + B(1) + "0.600 MPa",
                                  B(8) + "DIAMETRO DEL ALAMBRE:" + B(1) + "       5.0" + " mm" +
                                      B(6) + "NUMERO DE ESPIRAS POR METRO:" + B(1) + "  21",
                                  " ",
                                  B(12) + "HIPOTESIS DE CALCULO:" + B(2) + "2.- " +
                                      "(MDP+0.1 MPa) + CARGAS FIJAS    ",
                                  " "}));
}

TEST_F(ListadoPostesadoTest, CabezaDeHipotesisSoloEnElListadoNormal)
{
    // Neither Tabular nor Pantalla printing writes the head lines, and neither does the screen.
    // The recorder is not cleared between calls, so the empty checks cover all three.
    for (const ClaseListado clase : {ClaseListado::Tabular, ClaseListado::Pantalla}) {
        Imprimiendo(clase);
        ListaHipotesis(contexto, 1);
    }
    EnPantalla();
    ListaHipotesis(contexto, 1);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_TRUE(salida.TextoPantalla().empty());
}

// ---------------------------------------------------------------------------------------------
// Report of a hypothesis, Normal printed listing

TEST_F(ListadoPostesadoTest, InformeNormalEnMKSEsUnaPaginaCompleta)
{
    // The report opens a new page. The listing counter goes from 3 to 4, and the recorder's first
    // page stays empty.
    ListaInformeHipotesis(contexto, Caso);

    EXPECT_EQ(estado.listado.NumeroPagina, 4);
    EXPECT_EQ(impresora.pagina(), 2);
    // The label is padded to 44 columns and followed by 6 blanks, so a 10-column value fills
    // columns 59 to 68.
    const auto P = [](const std::string &texto, const std::string &valor) {
        return B(8) + Fijo(texto, 44) + B(6) + valor;
    };
    const std::vector<std::string> esperadas{
        // Short page header of page 4 with this case's number.
        " ",
        " ",
        B(49) + "Pag.:" + "    4",
        " ",
        " ",
        B(8) + Fijo("Tramo postesado", 40) + B(24) + "HR=" + " 2.500" + " m",
        B(8) + "CASO NUMERO 7/   2 :      DP: 4.00 at" + B(5) + "MDP: 5.00 at",
        // Head lines.
        B(8) + "PRESION NETA PRUEBA FAB.(PP): 12.00 at" + B(5) + "STP: 6.00 at",
        B(8) + "DIAMETRO DEL ALAMBRE:        5.0 mm" + B(6) + "NUMERO DE ESPIRAS POR METRO:   21",
        " ",
        B(12) + "HIPOTESIS DE CALCULO:  3.- DP + CARGAS FIJAS + MOVILES     ",
        " ",
        // Losses and initial stresses: values in columns 59 to 68.
        " ",
        B(14) + "PERDIDAS DE  POSTESADO",
        " ",
        P("ACORTAMIENTO ELASTICO", "    412.50 kp/cm2"),
        P("RELAJACION", "    380.25 kp/cm2"),
        P("FLUENCIA Y RETRACCION", "   1500.75 kp/cm2"),
        " ",
        B(14) + "TENSIONES",
        " ",
        P("RESIDUAL EN EL ACERO DE POSTESADO", "   9606.50 kp/cm2"),
        " ",
        B(14) + "TENSIONES INICIALES EN EL PRIMARIO",
        " ",
        P("INTERIOR", "   -120.40 kp/cm2"),
        P("EXTERIOR", "   -105.60 kp/cm2"),
        B(8) + "0.55*FCK0" + B(41) + "   -137.50 kp/cm2",
        " ",
        B(14) + "TENSIONES FINALES",
        " ",
        B(8) + "INTERIOR PRIMARIO" + B(33) + "    -95.25 kp/cm2",
        B(8) + "EXTERIOR PRIMARIO" + B(33) + "    -80.50 kp/cm2",
        B(8) + "INTERIOR REVESTIMIENTO" + B(28) + "    -10.75 kp/cm2",
        B(8) + "EXTERIOR REVESTIMIENTO" + B(28) + "     -9.50 kp/cm2",
        // Ring forces: the three values end at columns 38, 53 and 68.
        " ",
        B(14) + "ESFUERZOS DE OVALIZACION",
        " ",
        B(33) + "CLAVE         RIÑONES         SOLERA",
        B(8) + "M kp.cm/cm     " + "         300.00" + "        -250.00" + "         350.00",
        B(8) + "N kp/cm        " + "         -20.00" + "         -25.00" + "         -18.00",
        // Ring stresses.
        " ",
        B(14) + "TENSIONES  kp/cm2  ",
        " ",
        B(8) + "INTERIOR PRIMARIO" + "        12.50" + "         -10.25" + "          14.75",
        B(8) + "EXTERIOR PRIMARIO" + "       -11.50" + "           9.75" + "         -13.25",
        B(8) + "INTERIOR REVESTIMIENTO" + "    1.50" + "          -1.25" + "           1.75",
        B(8) + "EXTERIOR REVESTIMIENTO" + "   -2.50" + "           2.25" + "          -2.75",
        B(8) + "ACERO DE POSTESADO " + "     -60.50" + "          50.25" + "         -70.75",
        // Pressure beside prestress plus ring stress: columns end at 39, 51, 65 and 77.
        " ",
        " ",
        B(24) + "T    E    N    S    I    O    N    E    S" + B(6) + "(kp/cm2)",
        " ",
        B(33) + "PRESION       OVALIZACION + POSTESADO FINAL",
        B(46) + "CLAVE       RIÑONES      SOLERA",
        B(8) + "INTERIOR PRIMARIO" + B(2) + "       20.50" + "      -82.75" + B(2) +
            "     -105.50" + "      -80.50",
        B(8) + "EXTERIOR PRIMARIO" + B(2) + "       18.25" + "      -92.00" + B(2) +
            "      -70.75" + "      -93.75",
        B(8) + "INTERIOR REVESTIMIENTO" + "     3.50" + "       -9.25" + B(2) + "      -12.00" +
            "       -9.00",
        B(8) + "EXTERIOR REVESTIMIENTO" + "     3.25" + "      -12.00" + B(2) + "       -7.25" +
            "      -12.25",
        B(8) + "ACERO DE POSTESADO " + "      110.75" + "     9546.00" + B(2) + "     9656.75" +
            "     9535.75",
        // Totals: columns end at 51, 65 and 77.
        " ",
        " ",
        B(54) + "TOTALES",
        B(46) + "CLAVE       RIÑONES      SOLERA",
        B(8) + "INTERIOR PRIMARIO" + B(14) + "      -62.25" + B(1) + "       -85.00" +
            "      -60.00",
        B(8) + "EXTERIOR PRIMARIO" + B(14) + "      -73.75" + B(1) + "       -52.50" +
            "      -75.50",
        B(8) + "INTERIOR REVESTIMIENTO" + B(9) + "       -5.75" + B(1) + "        -8.50" +
            "       -5.50",
        B(8) + "EXTERIOR REVESTIMIENTO" + B(9) + "       -8.75" + B(1) + "        -4.00" +
            "       -9.00",
        B(8) + "ACERO DE POSTESADO " + B(12) + "     9656.75" + B(1) + "      9767.50" +
            "     9646.50",
    };
    // The whole second printer page is compared line by line, so an extra, missing or shifted line
    // fails here.
    EXPECT_EQ(impresora.lineas(2), esperadas);
    EXPECT_TRUE(impresora.lineas(1).empty());

    // Headings bold, value lines not; the report leaves normal weight at 10 points.
    EXPECT_TRUE(EnNegrita(B(14) + "PERDIDAS DE  POSTESADO"));
    EXPECT_TRUE(EnNegrita(B(14) + "TENSIONES  kp/cm2  "));
    // A value line printed right after a bold heading must not carry the heading's weight.
    EXPECT_FALSE(EnNegrita(B(8) + "0.55*FCK0" + B(41) + "   -137.50 kp/cm2"));
    EXPECT_FALSE(impresora.negrita());
    EXPECT_EQ(impresora.tamanoFuente(), 10);
    // No force table of the screen and Pantalla listings.
    EXPECT_TRUE(salida.TextoPantalla().empty());
}

TEST_F(ListadoPostesadoTest, InformeNormalEnSI)
{
    // In SI, stresses are divided by 10 with three decimals, so 412.5 kp/cm2 shows as 41.250 MPa.
    // The Desde/ContieneEnOrden pair checks a sample of lines in order.
    SI();
    ListaInformeHipotesis(contexto, Caso);

    ContieneEnOrden(
        Desde(2, B(8) + "PRESION NETA"),
        {
            B(8) + "PRESION NETA PRUEBA FAB.(PP): 1.200 MPa" + B(5) + "STP: 0.600 MPa",
            B(8) + Fijo("ACORTAMIENTO ELASTICO", 44) + B(6) + "    41.250 MPa",
            B(8) + Fijo("EXTERIOR", 44) + B(6) + "   -10.560 MPa",
            // -0.55 x 250 kp/cm2 = -137.5 kp/cm2 = -13.75 MPa.
            B(8) + "0.55*FCK0" + B(41) + "   -13.750 MPa",
            B(8) + "EXTERIOR REVESTIMIENTO" + B(28) + "    -0.950 MPa",
            // Moments divided by 10 with one more decimal, axial forces times 10 with one fewer.
            B(8) + "M N.m/cm       " + "         30.000" + "        -25.000" + "         35.000",
            B(8) + "N N/cm         " + "         -200.0" + "         -250.0" + "         -180.0",
            B(14) + "TENSIONES  MPa     ",
            B(8) + "ACERO DE POSTESADO " + "     -6.050" + "          5.025" + "         -7.075",
            B(24) + "T    E    N    S    I    O    N    E    S" + B(6) + "(MPa)",
            B(8) + "INTERIOR REVESTIMIENTO" + "    0.350" + "      -0.925" + B(2) +
                "      -1.200" + "      -0.900",
            B(8) + "INTERIOR PRIMARIO" + B(14) + "      -6.225" + B(1) + "       -8.500" +
                "      -6.000",
            B(8) + "ACERO DE POSTESADO " + B(12) + "     965.675" + B(1) + "      976.750" +
                "     964.650",
        });
}

// The lines a page keeps for the next ones (those of the case, its pressures and wire, its
// losses, the names of the hypotheses, the forces) follow every value they show: a page printed
// after another with one value changed is the page a fresh listing prints with it.
TEST_F(ListadoPostesadoTest, UnaPaginaTrasOtraMuestraSusPropiosValores)
{
    // Each change edits one field of a state. `caso` defaults to Caso, and only the case-number
    // entry passes a different number to the listing instead of editing the state.
    struct Cambio {
        const char *nombre;
        std::function<void(EstadoObra &)> cambia;
        std::int32_t caso = Caso;
    };
    // One entry per value the page shows that a maintainer could forget to reread after a previous
    // page: header, pressures, wire, losses, strength, forces, hypothesis name, units and
    // separator.
    const std::vector<Cambio> cambios = {
        {"case number", [](EstadoObra &) {}, Caso + 1},
        {"run number", [](EstadoObra &e) { e.tramo.TramoActual = 3; }},
        {"description", [](EstadoObra &e) { e.tramo.ITIT = "Otro tramo"; }},
        {"fill height", [](EstadoObra &e) { e.caso.AlturaActual = 3; }},
        {"DP", [](EstadoObra &e) { e.caso.DP = 4.5; }},
        {"MDP", [](EstadoObra &e) { e.caso.MDP = 5.5; }},
        {"PP", [](EstadoObra &e) { e.caso.PP = 13; }},
        {"STP", [](EstadoObra &e) { e.caso.STP = 7; }},
        {"PP not set", [](EstadoObra &e) { e.postesado.FalloPP = "PP NO VALIDA"; }},
        {"wire", [](EstadoObra &e) { e.postesado.FIPR = 0.6; }},
        {"spirals", [](EstadoObra &e) { e.postesado.NESP = 22; }},
        {"loss", [](EstadoObra &e) { e.postesado.seccion.PerdidaRelajacion = 381; }},
        {"final stress",
         [](EstadoObra &e) { e.postesado.seccion.TensionFinalExtRevestimiento = -9.75; }},
        {"core strength", [](EstadoObra &e) { e.postesado.datos.Fck0 = 260; }},
        {"moment", [](EstadoObra &e) { e.postesado.MomentoHipotesis[2] = -251; }},
        {"axial force", [](EstadoObra &e) { e.postesado.AxilHipotesis[3] = -18.5; }},
        {"hypothesis", [](EstadoObra &e) { e.postesado.NumeroHipotesis = 4; }},
        {"units", [](EstadoObra &e) { e.ejecucion.SistemaUnidades = "SI"; }},
        {"separator", [](EstadoObra &e) { e.ejecucion.SeparadorDecimalLocal.assign(1, ','); }},
    };
    // Resets the page counter to 3 and clears the recorder before each call, so that both pages
    // compared start from the same counter and only the call's own lines are returned.
    const auto pagina = [](pruebas::ContextoPrueba<> &c, std::int32_t caso) {
        c.estado.listado.NumeroPagina = 3;
        c.impresora.olvida();
        ListaInformeHipotesis(c.contexto, caso);
        return c.impresora.lineas();
    };
    for (const Cambio &cambio : cambios) {
        // This context prints a first page with the original values and is then changed and prints
        // a second. Whatever the listing keeps from its first page would show up in the second.
        pruebas::ContextoPrueba<> seguido(estado);
        const std::vector<std::string> primera = pagina(seguido, Caso);
        cambio.cambia(seguido.estado);
        const std::vector<std::string> segunda = pagina(seguido, cambio.caso);

        // A changed copy of the fixture's state, printed once in a new context, gives the page the
        // second one must equal.
        EstadoObra cambiado = estado;
        cambio.cambia(cambiado);
        pruebas::ContextoPrueba<> nuevo(cambiado);
        EXPECT_EQ(segunda, pagina(nuevo, cambio.caso)) << cambio.nombre;
        // The change must also alter the page. Otherwise equality would hold even if the value
        // were never printed.
        EXPECT_NE(segunda, primera) << cambio.nombre << " shows nowhere on the page";
    }
}

TEST_F(ListadoPostesadoTest, PaginaLameEnElListadoNormal)
{
    // Asks for the Lame page, which the Normal printed listing adds after the report page.
    estado.listado.ListadoLame = true;
    // The printer readied as the print command readies it for this kind.
    PreparaImpresoraListado(impresora, estado.listado);
    // Expected result: the counter goes from 3 to 5 and the recorder fills pages 2 and 3. Page 3
    // holds exactly LineasPaginaLame lines, so its content ends without an automatic break.
    ListaInformeHipotesis(contexto, Caso);

    // One page for the report and one for the Lame coefficients with the stress tables after
    // them, whole: no page the printer would start by itself, without header or number. The
    // case is not the first of its height, so the Lame page is the longest the kind prints.
    EXPECT_EQ(estado.listado.NumeroPagina, 5);
    EXPECT_EQ(impresora.pagina(), 3);
    EXPECT_EQ(impresora.lineas(3).size(), static_cast<std::size_t>(LineasPaginaLame));
    // The first page ends with the ring forces; the stress tables follow the Lame block.
    EXPECT_EQ(impresora.lineas(2).back(), B(8) + "N kp/cm        " + "         -20.00" +
                                              "         -25.00" + "         -18.00");
    // The third line of the Lame page carries its number, 5, as in the report page's short header.
    EXPECT_EQ(impresora.lineas(3)[2], B(49) + "Pag.:" + "    5");

    // Values with 3 decimals, unconverted, in columns 82 to 91.
    const auto V = [](const std::string &texto, int blancos, const std::string &valor) {
        return B(8) + texto + B(blancos) + valor;
    };
    // rco = 57.5 + (7.5 - 1) x 0.15 = 58.475 cm; rro = 60 + 0.975 = 60.975 cm.
    const std::vector<std::string> lame{
        B(12) + "HIPOTESIS DE CALCULO:  3.- DP + CARGAS FIJAS + MOVILES     ",
        " ",
        " ",
        B(14) + "COEFICIENTES DE EQUIVALENCIA",
        " ",
        V("Inicial entre el Hormigón del núcleo y el alambre de pretensar .. (ni)", 3,
          "     6.250"),
        V("Entre el Hormigón del núcleo y el alambre de pretensar .......... (n) ", 3,
          "     5.500"),
        V("Entre el Hormigón del revestimiento y el alambre de pretensar ... (n1)", 3,
          "     6.750"),
        V("Entre el Hormigon del núcleo y el del revestimiento ............. (n2)", 3,
          "     0.875"),
        " ",
        " ",
        B(14) + "COEFICIENTES DE LAME",
        " ",
        V("Del núcleo ...................................................... (A) ", 3,
          "     4.500"),
        V("Del núcleo ...................................................... (B) ", 3,
          "     5.500"),
        V("Del núcleo ...................................................... (C) ", 3,
          "     6.500"),
        V("Del revestimiento ............................................... (Ar)", 3,
          "    10.250"),
        V("Del revestimiento ............................................... (Br)", 3,
          "    11.250"),
        B(8) + "Obtenido a partir de la sección de alambre de pretensado",
        V("transversal ..................................................... (Cr)", 3,
          "  1250.125"),
        B(8) + "Obtenido a partir de los coeficientes de LAME del núcleo y del",
        V("revestimiento ................................................... (k) ", 3,
          "     0.500"),
        B(8) + "Obtenido a partir de los coeficientes de LAME y de la sección de",
        V("armadura de pretensado transversal .............................. (D) ", 3,
          "  9876.500"),
        " ",
        " ",
        B(14) + "CARACTERISTICAS GEOMETRICAS",
        " ",
        V("Espesor homogeneizado del tubo revestido ........................ (sro)", 2,
          "     9.125"),
        V("Distancia de la fibra neutra a la cara interior del tubo ........ (yi) ", 2,
          "     4.250"),
        V("Distancia de la fibra neutra a la cara exterior del núcleo ...... (ye) ", 2,
          "     3.250"),
        V("Distancia de la fibra neutra a la cara exterior del revestimiento (yr) ", 2,
          "     5.750"),
        V("Momento de inercia de la sección homogeneizada del tubo ......... (Io) ", 2,
          "    45.500"),
        V("Radio exterior del núcleo, homogeneizado con la camisa de chapa . (rco)", 2,
          "    58.475"),
        B(8) + "Radio exterior del núcleo, homogeneizado con la camisa de chapa,",
        V("incluida el revestimiento ....................................... (rro)", 2,
          "    60.975"),
        " ",
        B(14) + "TENSIONES  kp/cm2  ",
    };
    // The comparison starts from the hypothesis line that opens the block, so the page header
    // lines above it are not part of it.
    const std::vector<std::string> pagina = Desde(3, B(12) + "HIPOTESIS DE CALCULO");
    ASSERT_GE(pagina.size(), lame.size());
    EXPECT_EQ(std::vector<std::string>(pagina.begin(),
                                       pagina.begin() + static_cast<std::ptrdiff_t>(lame.size())),
              lame);
    // Only value lines end in 0 or 5. The check counts UTF-8 characters, since the accented
    // letters in the labels take two bytes each and a byte count would exceed 91.
    for (const std::string &linea : lame) {
        if (linea.ends_with("0") || linea.ends_with("5")) {
            EXPECT_EQ(CuentaCaracteresUtf8(linea), 91U) << linea;
        }
    }
    EXPECT_TRUE(EnNegrita(B(14) + "COEFICIENTES DE LAME"));
    // The Lame page ends with the steel totals row, so the stress and total tables all fit after
    // the Lame block.
    EXPECT_EQ(impresora.lineas(3).back(), B(8) + "ACERO DE POSTESADO " + B(12) + "     9656.75" +
                                              B(1) + "      9767.50" + "     9646.50");
}

TEST_F(ListadoPostesadoTest, SinCamisaLosRadiosHomogeneizadosSonLosDelTubo)
{
    estado.listado.ListadoLame = true;
    // With a ratio of 1 the jacket term (1 - 1) x 0.15 is 0, so rco equals RadioNucleo (57.5) and
    // rro equals RadioExterior (60).
    estado.postesado.datos.RelacionModulosCamisa = 1;
    ListaInformeHipotesis(contexto, Caso);
    ContieneEnOrden(
        impresora.lineas(3),
        {B(8) + "Radio exterior del núcleo, homogeneizado con la camisa de chapa . (rco)" + B(2) +
             "    57.500",
         B(8) + "incluida el revestimiento ....................................... (rro)" + B(2) +
             "    60.000"});
}

// ---------------------------------------------------------------------------------------------
// Report of a hypothesis on the screen and the Pantalla listing: its force table alone

TEST_F(ListadoPostesadoTest, InformeEnPantallaEsLaTablaDeEsfuerzos)
{
    // One row per unit system: the units line and the values line that system prints under the
    // same headings.
    struct Fila {
        const char *sistema;
        std::string unidades;
        std::string valores;
    };
    const std::vector<Fila> filas{
        {"MKS", " (kp.cm/cm)(kp/cm) (kp.cm/cm)(kp/cm) (kp.cm/cm)(kp/cm) ",
         B(1) + "  300.00" + B(1) + "  -20.00" + B(1) + " -250.00" + B(1) + "  -25.00" + B(1) +
             "  350.00" + B(1) + "  -18.00"},
        {"SI", "  (N.m/cm)  (N/cm)  (N.m/cm)  (N/cm)  (N.m/cm)  (N/cm) ",
         B(1) + "  30.000" + B(1) + "  -200.0" + B(1) + " -25.000" + B(1) + "  -250.0" + B(1) +
             "  35.000" + B(1) + "  -180.0"},
    };
    for (const Fila &fila : filas) {
        SCOPED_TRACE(fila.sistema);
        estado.ejecucion.SistemaUnidades = fila.sistema;
        // Clears the screen text left by the previous system's pass, since the comparison is
        // against the whole text.
        salida.VaciaPantalla();
        EnPantalla();
        // Lame asked for: still no Lame block off the Normal printed listing.
        estado.listado.ListadoLame = true;
        ListaInformeHipotesis(contexto, Caso);

        // The screen table is the hypothesis name, the three column headings, the units line,
        // three 17-dash rules and one line of values. SI shows moments divided by 10 and axial
        // forces multiplied by 10.
        EXPECT_EQ(salida.TextoPantalla(),
                  "\n   HIPOTESIS : DP + CARGAS FIJAS + MOVILES     \n"
                  "         CLAVE            RIÑONES           SOLERA     \n"
                  "      M        N        M        N        M        N   \n" +
                      fila.unidades + "\n" + B(1) + Guiones(17) + B(1) + Guiones(17) + B(1) +
                      Guiones(17) + "\n" + fila.valores + "\n");
        // Nothing goes to the printer, and the page counter stays at 3 because the screen report
        // opens no page.
        EXPECT_TRUE(impresora.operaciones().empty());
        EXPECT_EQ(estado.listado.NumeroPagina, 3);
    }
}

TEST_F(ListadoPostesadoTest, InformePantallaImpresoSoloCabeceraEnLaHipotesis1)
{
    // Pantalla printing writes one row per hypothesis. Lame is requested to show it adds nothing
    // here either.
    Imprimiendo(ClaseListado::Pantalla);
    estado.listado.ListadoLame = true;
    estado.postesado.NumeroHipotesis = 1;
    ListaInformeHipotesis(contexto, Caso);
    estado.postesado.NumeroHipotesis = 2;
    // The changed moments test wide and zero values: -1234.5 needs the full 10-column field, 0
    // prints as 0.00 and 0.25 keeps both decimals.
    estado.postesado.MomentoHipotesis = {0, -1234.5, 0, 0.25};
    ListaInformeHipotesis(contexto, Caso);

    // The names fill columns 12 to 37, the numbers end at 47, 57, ... 97.
    const std::vector<std::string> esperadas{
        B(47) + "CLAVE              RIÑONES              SOLERA",
        B(44) + "M         N         M         N         M         N",
        B(16) +
            "TUBO                   (kp.cm/cm) (kp/cm)  (kp.cm/cm) (kp/cm)  (kp.cm/cm) (kp/cm)",
        B(11) + Guiones(26) + B(2) + Guiones(18) + B(2) + Guiones(18) + B(2) + Guiones(18),
        B(11) + "DP + CARGAS FIJAS         " + "    300.00" + "    -20.00" + "   -250.00" +
            "    -25.00" + "    350.00" + "    -18.00",
        B(11) + "(MDP+0.1 MPa) + CARGAS FIJ" + "  -1234.50" + "    -20.00" + "      0.00" +
            "    -25.00" + "      0.25" + "    -18.00",
    };
    // Only hypothesis 1 prints the four heading lines. Hypothesis 2 adds its row alone, with its
    // name cut to 26 columns.
    EXPECT_EQ(impresora.lineas(), esperadas);
    // 11 blanks, 26 columns of name and six 10-column numbers make 97 characters.
    EXPECT_EQ(CuentaCaracteresUtf8(esperadas[4]), 97U);
    EXPECT_FALSE(HayNuevaPagina());
    EXPECT_EQ(estado.listado.NumeroPagina, 3);
    EXPECT_EQ(estado.listado.LineasImpresas, 0);
    EXPECT_TRUE(salida.TextoPantalla().empty());
}

TEST_F(ListadoPostesadoTest, InformePantallaImpresoEnSI)
{
    SI();
    Imprimiendo(ClaseListado::Pantalla);
    estado.postesado.NumeroHipotesis = 1;
    // Called directly rather than through the report, with hypothesis 1 so that the heading is
    // printed: four heading lines and one row.
    ListaEsfuerzosHipotesis(contexto);
    const std::vector<std::string> lineas = impresora.lineas();
    ASSERT_EQ(lineas.size(), 5U);
    // In SI the units line's labels shift to sit over the narrower numbers, giving a different
    // layout than MKS.
    EXPECT_EQ(lineas[2], B(16) + "TUBO                    (N.m/cm)   (N/cm)   (N.m/cm)   (N/cm)  "
                                 " (N.m/cm)   (N/cm)");
    // SI rows divide moments by 10 with three decimals and multiply axial forces by 10 with one,
    // all in the same 10-column fields.
    EXPECT_EQ(lineas[4], B(11) + "DP + CARGAS FIJAS         " + "    30.000" + "    -200.0" +
                             "   -25.000" + "    -250.0" + "    35.000" + "    -180.0");
}

TEST_F(ListadoPostesadoTest, InformeTabularNoEscribeNada)
{
    // In the Tabular kind none of the three per-hypothesis or summary listings writes, and the
    // page counter stays at 3.
    Imprimiendo(ClaseListado::Tabular);
    ListaInformeHipotesis(contexto, Caso);
    ListaEsfuerzosHipotesis(contexto);
    ListaResumenPostesado(contexto);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_TRUE(salida.TextoPantalla().empty());
    EXPECT_EQ(estado.listado.NumeroPagina, 3);
}

// ---------------------------------------------------------------------------------------------
// Summary of a case

TEST_F(ListadoPostesadoTest, ResumenEnPantalla)
{
    struct Fila {
        const char *sistema;
        std::string presion;
    };
    // On the screen the summary shows PP in kp/cm2, not in at as the head lines do. SI again
    // divides by 10 with three decimals.
    for (const Fila &fila : {Fila{"MKS", "  12.00 kp/cm2"}, Fila{"SI", "  1.200 MPa"}}) {
        SCOPED_TRACE(fila.sistema);
        estado.ejecucion.SistemaUnidades = fila.sistema;
        salida.VaciaPantalla();
        EnPantalla();
        // The summary goes to the screen only. The printer check below confirms that nothing was
        // recorded.
        ListaResumenPostesado(contexto);
        // The texts' own trailing blanks separate the first two numbers; a blank line before PP.
        EXPECT_EQ(salida.TextoPantalla(),
                  B(14) + "DIAMETRO DEL ALAMBRE          " + "  5.0" + "  mm\n" + B(14) +
                      "NUMERO DE ESPIRAS POR METRO " + "   21" + "\n\n" + B(14) +
                      "PRESION NETA PRUEBA FAB.(PP):" + B(5) + fila.presion + "\n");
        EXPECT_TRUE(impresora.operaciones().empty());
    }
}

TEST_F(ListadoPostesadoTest, ResumenPantallaImpreso)
{
    // Starting at 60 printed lines, the summary is expected to fit on the current page.
    Imprimiendo(ClaseListado::Pantalla);
    estado.listado.LineasImpresas = 60;
    ListaResumenPostesado(contexto);
    EXPECT_EQ(impresora.lineas(),
              (std::vector<std::string>{
                  " ",
                  B(14) + "DIAMETRO DEL ALAMBRE          " + B(5) + "  5.0" + "  mm",
                  B(14) + "NUMERO DE ESPIRAS POR METRO " + B(5) + "   21",
                  B(14) + "PRESION NETA PRUEBA FAB.(PP):" + B(10) + "  12.00 kp/cm2",
              }));
    // The summary adds 6 to the line counter, although four lines are recorded.
    EXPECT_EQ(estado.listado.LineasImpresas, 66);

    // Six more lines would pass the 72 of the page: new page with the case header first.
    impresora.olvida();
    // 67 + 6 = 73 passes 72, so this call breaks the page. The first call's 60 + 6 = 66 did not.
    estado.listado.LineasImpresas = 67;
    ListaResumenPostesado(contexto);
    EXPECT_TRUE(HayNuevaPagina());
    // After the break, the counter holds only the summary's 6 lines.
    EXPECT_EQ(estado.listado.LineasImpresas, 6);
    EXPECT_EQ(impresora.lineas().back(),
              B(14) + "PRESION NETA PRUEBA FAB.(PP):" + B(10) + "  12.00 kp/cm2");
}

// ---------------------------------------------------------------------------------------------
// Tabular listing

class TabularPostesadoTest : public ListadoPostesadoTest {
protected:
    // Tabular printing on page 1 with 33 lines left and the first case pending. The first row of a
    // test therefore prints the materials block and the table heading before itself.
    TabularPostesadoTest()
    {
        Imprimiendo(ClaseListado::Tabular);
        estado.listado.NumeroPagina = 1;
        estado.listado.LineasRestantes = 33; // after the run's block
        estado.caso.PrimerCaso = true;
    }

    // With no failure the row still ends in the four blanks before the message column.
    static std::string Fila(const std::string &altura, const std::string &DP,
                            const std::string &PP, const std::string &fallo = "")
    {
        // Height 33-38, DP 42-47, wire 53-57, turns 62-66, PP 75-80, failure from 85.
        return B(32) + altura + B(3) + DP + B(5) + "  5.0" + B(4) + "   21" + B(8) + PP + B(4) +
               fallo;
    }

    // Four heading lines: two of titles, the units line and a 55-star rule, all indented 31
    // columns.
    std::vector<std::string> CabeceraTabla(const std::string &unidades) const
    {
        return {
            B(31) + " Altura             Diámetro  Espiras/  Presión prueba ",
            B(31) + " relleno  Presión   Alambre    metro      Fabrica(PP)  ",
            B(31) + unidades,
            B(31) + std::string(55, '*'),
        };
    }
};

TEST_F(TabularPostesadoTest, CabeceraDeMaterialesYFilasEnMKSyEnSI)
{
    struct Sistema {
        const char *sistema;
        std::string unidadesMateriales;
        std::string materiales;
        std::string unidadesTabla;
        std::string DP1, DP2, PP;
    };
    // SI divides strengths, modulus and stresses by 10 and shows one more decimal, for example 250
    // to 25.0 and 2100000 to 210000.0. The jacket thickness in mm stays 1.50.
    const std::vector<Sistema> casos{
        {"MKS",
         B(1) +
             "(kp/cm2)   (kp/cm2)  (kp/cm2)  (kp/cm2)     (kp/cm2)    (kp/cm2)    (kp/cm2)  (mm)" +
             B(13),
         // Fckno, Fckn, Fckr, Fctk of the coating, Es (not Ep), SFck, Sf, cylinder in mm.
         B(9) + "       250" + B(1) + "       500" + "       350" + B(1) + "     22.50" + B(3) +
             "   2100000" + B(1) + "     17000" + B(2) + "     11900" + "     1.50" + B(2) +
             "Embebida  ",
         "   (m)     (at)      (mm)                   (at)", " 4.000", " 5.000", "12.000"},
        {"SI",
         B(3) +
             "(MPa)      (MPa)     (MPa)     (MPa)        (MPa)      (MPa)       (MPa)    (mm)" +
             B(13),
         B(9) + "      25.0" + B(1) + "      50.0" + "      35.0" + B(1) + "     2.250" + B(3) +
             "  210000.0" + B(1) + "    1700.0" + B(2) + "    1190.0" + "     1.50" + B(2) +
             "Embebida  ",
         "   (m)     (MPa)     (mm)                   (MPa)", "0.4000", "0.5000", "1.2000"},
    };
    // Each pass resets every counter and flag the first pass changes, so the second system starts
    // from the same point.
    for (const Sistema &c : casos) {
        SCOPED_TRACE(c.sistema);
        estado.ejecucion.SistemaUnidades = c.sistema;
        impresora.olvida();
        estado.caso.PrimerCaso = true;
        estado.caso.DP = 4;
        estado.listado.LineasRestantes = 33;
        // A last listed height of 0 differs from 2.5, so the first row shows its height.
        estado.listado.UltimaAlturaListada = 0;

        ListaFilaTabularPostesado(contexto, Caso);
        estado.caso.DP = 5; // a second pressure at the same height
        // The second row at the same height leaves the height field as six blanks.
        ListaFilaTabularPostesado(contexto, Caso + 1);

        std::vector<std::string> esperadas{
            B(12) + " Fck Prim.  Fck Prim.   Fck       Fct     Módulo Elast. Tensión Rot. "
                    "Tensión  Espesor Tipo de   ",
            B(12) + "Al zunchar    Final   Revestim. Revestim. Acero camisa  Acero Post.  "
                    "Tesado   Camisa  Camisa    ",
            B(12) + c.unidadesMateriales,
            B(12) + Guiones(96),
            c.materiales,
            " ",
        };
        for (const std::string &linea : CabeceraTabla(c.unidadesTabla)) {
            esperadas.push_back(linea);
        }
        esperadas.push_back(Fila("  2.50", c.DP1, c.PP));
        esperadas.push_back(Fila(B(6), c.DP2, c.PP));
        EXPECT_EQ(impresora.lineas(), esperadas);
        // 12 blanks and 96 columns, the same width as the dash rule under it.
        EXPECT_EQ(CuentaCaracteresUtf8(esperadas[2]), 12U + 96U);

        // Headings and the table heading in bold, the materials line and the rows not.
        EXPECT_TRUE(EnNegrita(esperadas[0]));
        EXPECT_TRUE(EnNegrita(esperadas[3]));
        EXPECT_FALSE(EnNegrita(esperadas[4]));
        EXPECT_TRUE(EnNegrita(esperadas[6]));
        EXPECT_FALSE(EnNegrita(esperadas[10]));
        EXPECT_FALSE(impresora.negrita());

        // The first row clears PrimerCaso, so the next call prints only its row.
        EXPECT_FALSE(estado.caso.PrimerCaso);
        // 33 - 6 (materials) - 4 (table heading) - 2 rows.
        EXPECT_EQ(estado.listado.LineasRestantes, 21);
        // The last height listed is kept for the next row's blank-height test.
        EXPECT_EQ(estado.listado.UltimaAlturaListada, 2.5);
    }
}

TEST_F(TabularPostesadoTest, FilaDeUnCasoFallidoLlevaSuMensaje)
{
    // Not the first case, so only the row itself is printed.
    estado.caso.PrimerCaso = false;
    // PP 0 is printed as " 0.000" in the row, beside the failure message taken from the results.
    estado.caso.PP = 0;
    estado.resultados.MensajeFallo = "ESPESOR DE TUBO INSUFICIENTE";
    ListaFilaTabularPostesado(contexto, Caso);

    const std::vector<std::string> lineas = impresora.lineas();
    ASSERT_EQ(lineas.size(), 1U);
    EXPECT_EQ(lineas[0], Fila("  2.50", " 4.000", " 0.000", "ESPESOR DE TUBO INSUFICIENTE"));
    // find returns a zero-based index, so 84 is column 85, where the message starts.
    EXPECT_EQ(lineas[0].find("ESPESOR"), 84U); // column 85
}

TEST_F(TabularPostesadoTest, LaPrimeraFilaDeUnaPaginaNuevaMuestraSuAltura)
{
    estado.caso.PrimerCaso = false;
    // Two lines left: the first row fits and the second forces a new page.
    estado.listado.LineasRestantes = 2;
    estado.listado.UltimaAlturaListada = 0;
    ListaFilaTabularPostesado(contexto, Caso);
    estado.caso.DP = 5;
    ListaFilaTabularPostesado(contexto, Caso);

    EXPECT_EQ(estado.listado.NumeroPagina, 2);
    // Page 1 gets only the first row, since the materials block was already printed in an earlier
    // call.
    EXPECT_EQ(impresora.lineas(1), (std::vector<std::string>{Fila("  2.50", " 4.000", "12.000")}));
    // The new page begins with four blanks, the page number line after 100 blanks, and a blank
    // line before the table heading is repeated.
    std::vector<std::string> pagina2{" ", " ", " ", " ", B(100) + "Pag.:" + "    2", " "};
    for (const std::string &linea :
         CabeceraTabla("   (m)     (at)      (mm)                   (at)")) {
        pagina2.push_back(linea);
    }
    // Same height as the last row of the previous page, shown again under the new heading.
    pagina2.push_back(Fila("  2.50", " 5.000", "12.000"));
    EXPECT_EQ(impresora.lineas(2), pagina2);
    // 50 - 6 (page line) - 4 (table heading); the row that opened the page is not counted.
    EXPECT_EQ(estado.listado.LineasRestantes, 40);

    // The next row of the same height, on the same page, leaves it blank again.
    ListaFilaTabularPostesado(contexto, Caso);
    // The third row is on the same page as the second, at the same height, so the height field is
    // blank again.
    EXPECT_EQ(impresora.lineas(2).back(), Fila(B(6), " 5.000", "12.000"));
}

TEST_F(TabularPostesadoTest, UnTramoNuevoEmpiezaMostrandoSuAltura)
{
    // The previous run's last row was at this same height.
    estado.listado.UltimaAlturaListada = 2.5;
    ListaFilaTabularPostesado(contexto, Caso);
    EXPECT_EQ(impresora.lineas().back(), Fila("  2.50", " 4.000", "12.000"));
}

TEST_F(TabularPostesadoTest, FueraDelListadoTabularSoloBajaPrimerCaso)
{
    // Normal and Pantalla printing only clear PrimerCaso. The recorder is not cleared, so the
    // empty checks below cover these two calls too.
    for (const ClaseListado clase : {ClaseListado::Normal, ClaseListado::Pantalla}) {
        Imprimiendo(clase);
        estado.caso.PrimerCaso = true;
        ListaFilaTabularPostesado(contexto, Caso);
        EXPECT_FALSE(estado.caso.PrimerCaso);
    }
    EnPantalla();
    ListaFilaTabularPostesado(contexto, Caso);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_TRUE(salida.TextoPantalla().empty());
    // No row was written, so the 33 lines left are untouched.
    EXPECT_EQ(estado.listado.LineasRestantes, 33);
}

// ---------------------------------------------------------------------------------------------
// Characteristics page of a run

class CaracteristicasTest : public ListadoPostesadoTest {
protected:
    CaracteristicasTest()
    {
        // The characteristics page opens a new one, so it is expected to be numbered 3.
        estado.listado.NumeroPagina = 2;
        // What the case loop left from the previous run: not this run's radii.
        estado.calculo.RadioInterior = 40;
        estado.calculo.RadioCamisa = 41;
        estado.calculo.RadioNucleo = 47;
        estado.calculo.RadioExterior = 50;
    }

    static std::string L(const std::string &texto, const std::string &valor)
    {
        // The label is padded to 45 columns and followed by 5 blanks, so values start at column
        // 59, as in the report page.
        return B(8) + Fijo(texto, 45) + B(5) + valor;
    }
    // Lengths are followed by " mm" and five blanks.
    static inline const std::string mm = " mm     ";
};

TEST_F(CaracteristicasTest, PaginaDeCaracteristicasEnMKS)
{
    // Expected result: page counter 2 becomes 3, and the recorder's second page holds the whole
    // page. Its first page stays empty.
    ListaCaracteristicasPostesado(contexto);

    EXPECT_EQ(estado.listado.NumeroPagina, 3);
    EXPECT_EQ(impresora.pagina(), 2);
    // Page 3 of a post-tensioned run: the short header shows the run's description.
    const std::vector<std::string> esperadas{
        " ",
        " ",
        B(49) + "Pag.:" + "    3",
        " ",
        " ",
        B(8) + Fijo("Tramo postesado", 40),
        " ",
        " ",
        " ",
        " ",
        B(14) + "CARACTERISTICAS DE POSTESADO",
        " ",
        // Inner diameter 1.0 m, outer 1.2 m, covers 2 and 2.5 cm: radii 50, 51, 57.5, 60 cm.
        L("RADIO INTERIOR", "     500.0" + mm),
        L("ESPESOR DEL PRIMARIO", "      75.0" + mm),
        L("RECUBRIMIENTO INTERIOR DE LA CAMISA", "      20.0" + mm),
        L("ESPESOR DE LA CAMISA", "      1.50" + mm),
        L("MODULO DE ELASTICIDAD ACERO CAMISA", "   2100000 kp/cm2"),
        L("ESPESOR DEL REVESTIMIENTO", "      25.0" + mm),
        L("FCK PRIMARIO AL ZUNCHAR", "       250 kp/cm2"),
        L("FCK PRIMARIO FINAL", "       500 kp/cm2"),
        // 0.452 x 500^(2/3) = 28.47 (the square-root rule would give 28.62, shown 29).
        L("FCT,K PRIMARIO FINAL", "        28 kp/cm2"),
        L("FCK REVESTIMIENTO", "       350 kp/cm2"),
        // 0.452 x 350^(2/3) = 22.448.
        L("FCT,K REVESTIMIENTO", "     22.45 kp/cm2"),
        L("COEFICIENTE DE FLUENCIA PRIMARIO", "      2.00"),
        L("COEFICIENTE DE FLUENCIA REVESTIMIENTO", "      2.50"),
        L("COEFICIENTE RETRACCION PRIMARIO", "   0.00020"),
        L("COEFICIENTE RETRACCION REVESTIMIENTO", "   0.00030"),
        L("TENSION DE ROTURA DEL ACERO DE POSTESAR", "     17000 kp/cm2"),
        L("MODULO DE ELASTICIDAD ACERO DE POSTESAR", "   2000000 kp/cm2"),
        L("RELAJACION FINAL", "      5.00 %"),
        L("TENSION DE TESADO", "  11900.00 kp/cm2"),
    };
    // The whole page is compared, so adding, dropping or reordering a characteristic fails here.
    EXPECT_EQ(impresora.lineas(2), esperadas);
    EXPECT_TRUE(EnNegrita(B(14) + "CARACTERISTICAS DE POSTESADO"));
    // Normal weight and 10 points are restored after the bold heading.
    EXPECT_FALSE(impresora.negrita());
    EXPECT_EQ(impresora.tamanoFuente(), 10);
}

TEST_F(CaracteristicasTest, PaginaDeCaracteristicasEnSI)
{
    SI();
    estado.tramo.Fckn = 510; // 1.28 x 510^(1/2) = 28.906 kp/cm2 = 2.89 MPa
    ListaCaracteristicasPostesado(contexto);
    // In SI the lengths stay in mm and the percentage stays a percentage. Strengths, moduli and
    // stresses are divided by 10.
    ContieneEnOrden(impresora.lineas(2),
                    {
                        L("RADIO INTERIOR", "     500.0" + mm),
                        L("ESPESOR DE LA CAMISA", "      1.50" + mm),
                        L("MODULO DE ELASTICIDAD ACERO CAMISA", "  210000.0 MPa"),
                        L("FCK PRIMARIO AL ZUNCHAR", "      25.0 MPa"),
                        L("FCK PRIMARIO FINAL", "      51.0 MPa"),
                        L("FCT,K PRIMARIO FINAL", "       2.9 MPa"),
                        L("FCT,K REVESTIMIENTO", "     2.245 MPa"),
                        L("COEFICIENTE RETRACCION PRIMARIO", "   0.00020"),
                        L("MODULO DE ELASTICIDAD ACERO DE POSTESAR", "  200000.0 MPa"),
                        L("RELAJACION FINAL", "      5.00 %"),
                        L("TENSION DE TESADO", "  1190.000 MPa"),
                    });
}

TEST_F(CaracteristicasTest, SinCamisaSonDieciseisLineas)
{
    // Type 2 has no jacket. The revestimiento thickness comes right after the primary thickness,
    // and the count drops from 19 to 16.
    estado.tramo.TipoPostesado = 2;
    ListaCaracteristicasPostesado(contexto);
    const std::vector<std::string> lineas = Desde(2, B(8) + "RADIO INTERIOR");
    ASSERT_EQ(lineas.size(), 16U);
    EXPECT_EQ(lineas[1], L("ESPESOR DEL PRIMARIO", "      75.0" + mm));
    EXPECT_EQ(lineas[2], L("ESPESOR DEL REVESTIMIENTO", "      25.0" + mm));
}

TEST_F(CaracteristicasTest, SoloEnElListadoNormalImpreso)
{
    // Tabular and Pantalla printing, and the screen, write nothing and do not advance the page
    // counter from 2.
    for (const ClaseListado clase : {ClaseListado::Tabular, ClaseListado::Pantalla}) {
        Imprimiendo(clase);
        ListaCaracteristicasPostesado(contexto);
    }
    EnPantalla();
    ListaCaracteristicasPostesado(contexto);
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_TRUE(salida.TextoPantalla().empty());
    EXPECT_EQ(estado.listado.NumeroPagina, 2);
}

// ---------------------------------------------------------------------------------------------
// A value that is not a number never reaches the paper as one

TEST_F(ListadoPostesadoTest, NingunListadoEscribeNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Lame is on so that the infinite k, which only the Lame block prints, is also written.
    estado.listado.ListadoLame = true;
    estado.postesado.seccion.PerdidaRelajacion = nan;
    estado.postesado.seccion.k = std::numeric_limits<double>::infinity();
    estado.postesado.aceptada.TensionTotalAcero[2] = nan;
    estado.postesado.MomentoHipotesis[1] = nan;
    estado.tramo.Fckn = -1; // a strength no validated run has: its tensile strength is no number
    ListaInformeHipotesis(contexto, Caso);
    ListaCaracteristicasPostesado(contexto);
    EnPantalla();
    // The report is listed again on the screen so that the screen text is searched as well.
    ListaInformeHipotesis(contexto, Caso);

    // Screen text and every recorded printer line are joined so that one search covers every
    // output.
    std::string todo = salida.TextoPantalla();
    for (const std::string &linea : impresora.lineas()) {
        todo += linea + "\n";
    }
    // The usual spellings of not-a-number and infinity must appear nowhere.
    for (const char *palabra : {"nan", "NAN", "NaN", "inf", "INF"}) {
        EXPECT_EQ(todo.find(palabra), std::string::npos) << palabra;
    }
    // The NaN relaxation loss fills its 10-column value field with asterisks and keeps its unit.
    EXPECT_NE(todo.find(B(8) + Fijo("RELAJACION", 44) + B(6) + "********** kp/cm2"),
              std::string::npos);
}

} // namespace
} // namespace dravek
