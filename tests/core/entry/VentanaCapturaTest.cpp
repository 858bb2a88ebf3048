// The data-entry window's unit switch, installation layout, tab checks, cradle, fill-soil,
// water-hammer and cylinder-steel fields, and its captions.

#include "apoyo/CapturaPrueba.h"
#include "core/entry/CamposCaptura.h"
#include "core/entry/CapturaDatos.h"
#include "core/model/TextoRecurso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::CapturaPrueba;
using pruebas::MensajeMostrado;

// The six picture files the installation layout can show. The tests expect ptColocacion to name
// one of them: Zanja1a.bmp for class 0 with the first cradle, and Zanja2a.bmp once the second
// cradle is picked.
constexpr const char *Figuras[] = {"Zanja1a.bmp", "ZanjaT1a.bmp", "Terrapl1.bmp",
                                   "Zanja2a.bmp", "ZanjaT2a.bmp", "Terrapl2.bmp"};

// Each test gets a fresh CapturaPrueba with all six pictures written as two-byte "BM" files and
// the window's captions set before the test body runs.
class Ventana : public ::testing::Test {
protected:
    Ventana()
    {
        // The pictures are written here so that every test starts with all six present.
        // ColocacionSinFiguraNiDiametroYMientrasCarga then removes one to reach the
        // missing-picture path.
        for (const char *f : Figuras) {
            std::ofstream(p.figura(f)) << "BM";
        }
        // The captions and lists must be set before any test reads a list item such as
        // edTipoCuna0.List(0) or a label caption.
        v.PonTextosCaptura();
    }

    // p is declared before v, e and t, so it is constructed first. The three references bind into
    // it and are valid only while p lives.
    CapturaPrueba p;
    CapturaDatos &v = p.captura;
    EstadoObra &e = p.estado;
    DatosTramo &t = p.estado.tramo;
};

// Every unit-dependent box with a value that its mask rounds in the other system.
struct CajaUnidades {
    // This is the control name given to BuscaCampo, which yields both the box and its
    // CampoNumerico.
    const char *caja;
    // The value as typed in MKS with a decimal comma. After the round trip the box must show it
    // again, unchanged.
    const char *textoMKS;
    // What the box must show in SI. The mask rounds, so "0,55" shows as "0,06" and "17004" as
    // "1700".
    const char *textoSI;
};

// The SI text is rounded, but the MKS values come back exactly. If the rounded text "0,06" were
// read back, edPrs3 would not return to 0,55.
TEST_F(Ventana, IdaYVueltaDeUnidadesSinCambiarNingunValor)
{
    const std::vector<CajaUnidades> cajas = {
        {"edPrs1", "12,34", "1,23"},     {"edPrs2", "15,00", "1,50"},
        {"edPrs3", "0,55", "0,06"},      {"edPrsM1", "13,57", "1,36"},
        {"edPrsM2", "16,50", "1,65"},    {"edPrs1Tram", "7,77", "0,78"},
        {"edPrs2Tram", "9,99", "1,00"},  {"edPrs3Tram", "0,25", "0,03"},
        {"edPrsM1Tram", "8,85", "0,89"}, {"edPrsM2Tram", "11,05", "1,11"},
        {"edFck", "355", "35,5"},        {"edFyk", "2105", "210,5"},
        {"edFyd", "1404", "140,4"},      {"edFYKPost", "2107", "210,7"},
        {"edEs", "2100005", "210001"},   {"edEp", "2000004", "200000"},
        {"edFckno", "303", "30,3"},      {"edFckn", "404", "40,4"},
        {"edFckr", "356", "35,6"},       {"edSFck", "17004", "1700"},
        {"edSf", "12755", "1276"},       {"edQDato0", "2,50", "0,03"},
    };
    // The boxes as the engineer typed them, each read into its variable.
    for (const CajaUnidades &c : cajas) {
        // Typing alone does not update the variable, so the variable is written straight after.
        ControlTexto &caja = BuscaCampo(c.caja)->control(v);
        ponTexto(caja, c.textoMKS);
        const CampoNumerico &campo = *BuscaCampo(caja.Name());
        // std::stod reads a point as the decimal separator in the default locale. The comma is
        // therefore swapped first, so "12,34" becomes 12.34.
        campo.variable.de(e) = std::stod([&] {
            std::string s = c.textoMKS;
            std::replace(s.begin(), s.end(), ',', '.');
            return s;
        }());
    }
    // edFct is typed as 22 but is not among the boxes. After each switch it shows a value derived
    // from Fck, "2,3" in SI and "23" in MKS, not the 22 typed here.
    ponTexto(v.edFct, "22");
    // The flags and the settings counter are cleared after the typing, so the final checks see
    // only what the unit switch does.
    e.ejecucion.DatosModificados = false;
    e.ejecucion.SFckModificado = false;
    p.ajustes.olvida();
    // These are the MKS values before the switch, to be compared within 1e-9 after the round trip.
    std::vector<double> antes;
    for (const CajaUnidades &c : cajas) {
        antes.push_back(BuscaCampo(c.caja)->variable.de(e));
    }

    // Option 0 is SI and option 1 is MKS.
    ponValor(v.rdSistemaUnidades, 0, true);
    EXPECT_EQ(e.ejecucion.SistemaUnidades, "SI");
    for (const CajaUnidades &c : cajas) {
        SCOPED_TRACE(c.caja);
        EXPECT_EQ(BuscaCampo(c.caja)->control(v).Text(), c.textoSI);
    }
    // 0.45 x 355^(2/3) = 22.57 kp/cm2, 2.257 MPa: the rule the calculation uses.
    EXPECT_NEAR(t.Fct, 2.257, 0.001);
    // 2.257 MPa is shown with one decimal, so it reads "2,3". Back in MKS, 22.57 kp/cm2 reads
    // "23".
    EXPECT_EQ(v.edFct.Text(), "2,3");
    // edQDato0 went in as 2.50 and reaches CargaVerticalTotal as 0.025 in SI.
    EXPECT_NEAR(t.CargaVerticalTotal, 0.025, 1e-12);

    ponValor(v.rdSistemaUnidades, 1, true);
    EXPECT_EQ(e.ejecucion.SistemaUnidades, "MKS");
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        const CajaUnidades &c = cajas[i];
        SCOPED_TRACE(c.caja);
        EXPECT_EQ(BuscaCampo(c.caja)->control(v).Text(), c.textoMKS);
        // The variable must match its value from before the round trip, not a value re-read from
        // the rounded SI text.
        EXPECT_NEAR(BuscaCampo(c.caja)->variable.de(e), antes[i], 1e-9);
    }
    EXPECT_EQ(v.edFct.Text(), "23");
    // A display change: no override voided, the run not marked, the header marked.
    EXPECT_EQ(p.ajustes.veces(), 0);
    EXPECT_FALSE(e.ejecucion.DatosModificados);
    EXPECT_FALSE(e.ejecucion.SFckModificado);
    EXPECT_TRUE(e.obra.CabeceraModificada);
    // No message box is raised by any of the 22 boxes in either direction.
    EXPECT_TRUE(p.mensajes.mostrados().empty());
}

// edFck was typed as 350 but not yet validated while FCK still holds 300. The switch converts the
// text, giving "35,0" and 35. The empty edFyk stays empty both ways, and Fyk drops from 2100 to 0.
TEST_F(Ventana, UnaCajaCambiadaSeLeeDeSuTextoYUnaVaciaSigueVacia)
{
    ponTexto(v.edFck, "350");
    t.FCK = 300; // the engineer typed 350 and has not left the box yet
    t.Fyk = 2100;
    ponValor(v.rdSistemaUnidades, 0, true);
    EXPECT_EQ(v.edFck.Text(), "35,0");
    EXPECT_DOUBLE_EQ(t.FCK, 35.0);
    EXPECT_EQ(v.edFyk.Text(), "");
    EXPECT_EQ(t.Fyk, 0.0);
    ponValor(v.rdSistemaUnidades, 1, true);
    EXPECT_EQ(v.edFyk.Text(), "");
}

// RevisaUnidades(1) while MKS is already in force leaves the text, the variable and the header
// flag alone and rewrites only the captions.
TEST_F(Ventana, ElSistemaVigenteSoloCambiaLosRotulos)
{
    ponTexto(v.edFck, "350");
    t.FCK = 350;
    e.obra.CabeceraModificada = false;
    v.RevisaUnidades(1);
    EXPECT_EQ(v.edFck.Text(), "350");
    EXPECT_EQ(t.FCK, 350.0);
    EXPECT_FALSE(e.obra.CabeceraModificada);
    EXPECT_EQ(v.Caption, "Captura de datos. Sistema unidades: MKS");
    EXPECT_EQ(v.frDatosPresion.Caption, "Datos por defecto de Presión interior (Atmósferas)");
    // The label ends with the default in the current system: 350 in MKS and 35 after switching to
    // SI.
    EXPECT_EQ(v.lbEtiquetas(CapturaDatos::EtiquetaFck).Caption,
              "Característica del hormigón a compresión  (350)");
    ponValor(v.rdSistemaUnidades, 0, true);
    EXPECT_EQ(v.lbEtiquetas(CapturaDatos::EtiquetaFck).Caption,
              "Característica del hormigón a compresión  (35)");
    // The defaults as their boxes write them: no group separator, which a reader of a decimal
    // comma takes for a decimal one.
    EXPECT_EQ(v.lbEtiquetas(76).Caption, "De rotura del alambre de postesar (1700)");
    // Only the tail is compared. substr(size - 8) is exactly the eight characters of "(210000)",
    // and the MKS checks take nine for "(2100000)".
    const std::string es = v.lbEtiquetas(72).Caption;
    EXPECT_EQ(es.substr(es.size() - 8), "(210000)");
    const std::string ep = v.lbEtiquetas(77).Caption;
    EXPECT_EQ(ep.substr(ep.size() - 8), "(200000)");
    ponValor(v.rdSistemaUnidades, 1, true);
    EXPECT_EQ(v.lbEtiquetas(76).Caption, "De rotura del alambre de postesar (17000)");
    const std::string esMKS = v.lbEtiquetas(72).Caption;
    EXPECT_EQ(esMKS.substr(esMKS.size() - 9), "(2100000)");
    const std::string epMKS = v.lbEtiquetas(77).Caption;
    EXPECT_EQ(epMKS.substr(epMKS.size() - 9), "(2000000)");
}

// One row per installation class. Each row gives the visibility of the B0, fill-soil and hr1
// boxes, the support and settlement texts, the code and settlement index derived, and the picture
// shown.
struct CasoColocacion {
    int clase;
    const char *B0;
    bool B0Visible;
    bool rellenoVisible;
    bool hr1Visible;
    const char *apoyo;
    bool asentamientoVisible;
    const char *asentamiento;
    std::int16_t codigo;
    std::int16_t indiceAsentamiento;
    const char *figura;
};

TEST_F(Ventana, CadaClaseDeColocacion)
{
    // Classes 0 and 1 both get the width 2,080 from vDE 1.0. Class 2 clears B0 and the support,
    // and shows the settlement list with code 31 and index 2.
    const CasoColocacion casos[] = {
        // The settlement list is hidden, not emptied, when a trench follows the embankment.
        {0, "2,080", true, true, false, "Relleno Compactado", false, "Suelo Ordinario", 0, 0,
         "Zanja1a.bmp"},
        {1, "2,080", true, false, true, "Relleno Compactado", false, "", 0, 0, "ZanjaT1a.bmp"},
        {2, "", false, false, true, "", true, "Suelo Ordinario", 31, 2, "Terrapl1.bmp"},
    };
    for (const CasoColocacion &c : casos) {
        SCOPED_TRACE(c.clase);
        // Each class builds its own CapturaPrueba, so one layout cannot leak into the next. The
        // fixture's p is not used here.
        CapturaPrueba q;
        for (const char *f : Figuras) {
            std::ofstream(q.figura(f)) << "BM";
        }
        CapturaDatos &w = q.captura;
        w.PonTextosCaptura();
        ponTexto(w.edDi0, "0,800");
        q.estado.tramo.vDE = 1.0;
        // The first cradle, vICUNA 1, selects the "1" pictures, such as Zanja1a.bmp and
        // Terrapl1.bmp.
        ponTexto(w.edTipoCuna0, w.edTipoCuna0.List(0));
        q.estado.tramo.vICUNA = 1;
        // Start from another kind so that the choice is a change.
        ponValor(w.rdTipoColocacion, c.clase == 0 ? 2 : 0, true);
        // hr1 and the distance are set, and B0 and the support emptied, just before the chosen
        // class. The checks then show what the layout itself fills in or clears.
        ponTexto(w.edHr1, "1,000");
        q.estado.tramo.DistanciaTerrenoNatural = 1;
        ponTexto(w.edB0, "");
        ponTexto(w.edTipoApoyo0, "");
        ponValor(w.rdTipoColocacion, c.clase, true);

        const DatosTramo &u = q.estado.tramo;
        EXPECT_EQ(u.IndiceColocacion, c.clase);
        EXPECT_EQ(w.edB0.Text(), c.B0);
        EXPECT_EQ(w.edB0.Visible, c.B0Visible);
        EXPECT_EQ(w.edTipoRelleno0.Visible, c.rellenoVisible);
        EXPECT_EQ(w.edHr1.Visible, c.hr1Visible);
        // hr1 keeps "1,000" only where it is visible (classes 1 and 2). Class 0 empties it and
        // zeroes DistanciaTerrenoNatural.
        EXPECT_EQ(w.edHr1.Text(), c.hr1Visible ? "1,000" : "");
        EXPECT_EQ(w.edTipoApoyo0.Text(), c.apoyo);
        EXPECT_EQ(w.edIAs.Visible, c.asentamientoVisible);
        EXPECT_EQ(w.edIAs.Text(), c.asentamiento);
        EXPECT_EQ(u.CodigoColocacion, c.codigo);
        EXPECT_EQ(u.IndiceAsentamiento, c.indiceAsentamiento);
        EXPECT_EQ(w.ptColocacion.Picture, q.figura(c.figura));
        EXPECT_EQ(q.estado.frFiguras.ptColocacion, q.figura(c.figura));
        if (c.clase == 2) {
            EXPECT_EQ(u.AnchoZanja, 0.0);
            EXPECT_EQ(u.TipoRelleno, 0);
            // In an embankment, B0 is closed as well as hidden, and the trench width and fill-soil
            // type go to 0.
            EXPECT_EQ(w.edB0.BackColor, ColorFondo::Cerrado);
        } else {
            // 1.4 x 1.0 + 0.68 m
            EXPECT_DOUBLE_EQ(u.AnchoZanja, 2.08);
        }
        if (c.clase == 0) {
            EXPECT_EQ(u.DistanciaTerrenoNatural, 0.0);
        } else {
            // The hr label ends in two quotes for class 1 and one quote for class 2.
            EXPECT_EQ(w.lbEtiquetas(50).Caption,
                      std::string("Distancia de la Generatriz superior del Tubo a la superficie "
                                  "del terreno natural hr") +
                          (c.clase == 1 ? "'' (m):" : "' (m):"));
        }
    }
}

TEST_F(Ventana, ColocacionSinFiguraNiDiametroYMientrasCarga)
{
    // Only the picture for class 1 with the first cradle is removed, so choosing class 1 must cope
    // with its absence.
    std::filesystem::remove(p.figura("ZanjaT1a.bmp"));
    ponTexto(v.edTipoCuna0, v.edTipoCuna0.List(0));
    ponValor(v.rdTipoColocacion, 1, true);
    // A missing picture shows none, and the layout goes on; no diameter, no trench width.
    EXPECT_EQ(v.ptColocacion.Picture, "");
    // vDE is never set in this fixture, so no width is computed and B0 stays empty, while the
    // support is still filled.
    EXPECT_EQ(v.edB0.Text(), "");
    EXPECT_EQ(v.edTipoApoyo0.Text(), "Relleno Compactado");

    // A width typed by hand survives the move from class 1 to class 0.
    ponTexto(v.edB0, "3,000");
    ponValor(v.rdTipoColocacion, 0, true);
    EXPECT_EQ(v.edB0.Text(), "3,000"); // kept between the trench kinds

    // While Cargando is set, choosing class 2 changes nothing on the window but the option control
    // itself. That control is the only difference CompruebaInstantanea is told to allow.
    e.ejecucion.Cargando = true;
    const auto antes = v.Instantanea();
    ponValor(v.rdTipoColocacion, 2, true);
    pruebas::CompruebaInstantanea(antes, v.Instantanea(),
                                  {"rdTipoColocacion: Value=2 Enabled=1 Visible=1 "
                                   "Opciones=[\"ZANJA\"/1/1|\"ZANJATERRAPLENADA\"/1/1|"
                                   "\"TERRAPLEN\"/1/1]"});
}

TEST_F(Ventana, AlSalirDeLaPestanaDeObra)
{
    struct Caso {
        const char *prs1, *prs2, *prs3;
        const char *titulo;
        const char *foco;
    };
    // The cases are a malformed initial pressure "1,2,3", a malformed final one "1,,", and a zero
    // step between the different ends 1 and 5. Each raises one message and keeps tab 0. Focus goes
    // to edPrs1 for the first two and to edPrs3 for the zero step.
    const Caso casos[] = {
        {"1,2,3", "", "", "Presión inicial", "edPrs1"},
        {"1", "1,,", "", "Presión final", "edPrs1"},
        {"1", "5", "0", "Incremento de Presión", "edPrs3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        CapturaPrueba q;
        CapturaDatos &w = q.captura;
        w.PonTextosCaptura();
        ponTexto(w.edPrs1, c.prs1);
        ponTexto(w.edPrs2, c.prs2);
        ponTexto(w.edPrs3, c.prs3);
        // The answer is queued before the tab change so that the message raised during it is
        // answered.
        q.mensajes.responde(RespuestaMensaje::Aceptar);
        ponPestana(w.TabPrincipal, 1);
        ASSERT_EQ(q.mensajes.mostrados().size(), 1u);
        EXPECT_EQ(q.mensajes.mostrados()[0].titulo, c.titulo);
        EXPECT_EQ(w.TabPrincipal.Tab(), 0);
        EXPECT_EQ(w.PeticionFoco(), w.BuscaControl(c.foco));
    }
    // Equal ends: the step is not looked at.
    ponTexto(v.edPrs1, "5");
    ponTexto(v.edPrs2, "5");
    ponPestana(v.TabPrincipal, 1);
    EXPECT_EQ(v.TabPrincipal.Tab(), 1);
    EXPECT_EQ(v.PeticionFoco(), &v.edTramo);
    EXPECT_TRUE(p.mensajes.mostrados().empty());
}

TEST_F(Ventana, AlEntrarEnLaPestanaDeColocacion)
{
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    // With no segment number the move to tab 2 is refused with one message. The tab falls back to
    // 1, with focus on edTramo.
    ponPestana(v.TabPrincipal, 2);
    ASSERT_EQ(p.mensajes.mostrados().size(), 1u);
    EXPECT_EQ(p.mensajes.mostrados()[0],
              (MensajeMostrado{"Debe seleccionar un Tramo", BotonesMensaje::Aceptar,
                               IconoMensaje::Ninguno, ""}));
    EXPECT_EQ(v.TabPrincipal.Tab(), 1);
    EXPECT_EQ(v.PeticionFoco(), &v.edTramo);

    p.mensajes.olvida();
    // Segment 3 has ends 4 and 8 but no step, so one message is raised, the tab stays 1 and focus
    // goes to edPrs1Tram.
    ponTexto(v.edTramo, "3");
    ponTexto(v.edPrs1Tram, "4");
    ponTexto(v.edPrs2Tram, "8");
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    ponPestana(v.TabPrincipal, 2);
    EXPECT_EQ(v.TabPrincipal.Tab(), 1);
    EXPECT_EQ(v.PeticionFoco(), &v.edPrs1Tram);
    EXPECT_EQ(p.mensajes.mostrados().size(), 1u);

    p.mensajes.olvida();
    // With a step of 1 in ALTAS mode, tab 2 opens. The description is copied to edDescriTramo2,
    // the caption gains the mode, and both unit options are disabled.
    ponTexto(v.edPrs3Tram, "1");
    ponTexto(v.edDescriTramo, "Tramo norte");
    e.ejecucion.ModoCaptura = "ALTAS";
    ponPestana(v.TabPrincipal, 2);
    EXPECT_EQ(v.TabPrincipal.Tab(), 2);
    EXPECT_EQ(v.edDescriTramo2.Text(), "Tramo norte");
    EXPECT_EQ(v.Caption, "Captura de datos (Alta de Tramo). Sistema unidades: MKS");
    EXPECT_FALSE(v.rdSistemaUnidades[0].Enabled);
    EXPECT_FALSE(v.rdSistemaUnidades[1].Enabled);
    EXPECT_EQ(v.PeticionFoco(), &v.rdTipoColocacion);

    // The project tab shows no run, but the run is still in capture: the caption says so.
    ponPestana(v.TabPrincipal, 0);
    EXPECT_EQ(v.Caption, "Captura de datos (Alta de Tramo). Sistema unidades: MKS");
    EXPECT_FALSE(v.rdSistemaUnidades[0].Enabled);
    // The caption is rebuilt on a tab change. Passing through tab 1 back to 0 picks up
    // MODIFICACIONES as "Modificación de Tramo".
    e.ejecucion.ModoCaptura = "MODIFICACIONES";
    ponPestana(v.TabPrincipal, 1);
    ponPestana(v.TabPrincipal, 0);
    EXPECT_EQ(v.Caption, "Captura de datos (Modificación de Tramo). Sistema unidades: MKS");
    // A blank mode " " re-enables the unit options at the next tab change.
    e.ejecucion.ModoCaptura = " ";
    ponPestana(v.TabPrincipal, 1);
    EXPECT_TRUE(v.rdSistemaUnidades[0].Enabled);
    EXPECT_TRUE(p.mensajes.mostrados().empty());
}

TEST_F(Ventana, AlEntrarEnLasCargas)
{
    struct Caso {
        // hr0 and hrFinal are the segment's initial and final heights. B is the trench width and
        // codigo the installation code.
        double hr0, hrFinal, vDE, B;
        std::int16_t codigo;
        const char *mensaje; // empty: no message
        int pestana;
        const char *foco;
        bool nota;
    };
    const Caso casos[] = {
        {.hr0 = 0,
         .hrFinal = 0,
         .vDE = 1.2,
         .B = 2,
         .codigo = 12,
         .mensaje = "No ha seleccionado Alturas de cálculo del Relleno (mts.)",
         .pestana = 1,
         .foco = "edHr0",
         .nota = false},
        {.hr0 = 2,
         .hrFinal = 6,
         .vDE = 0,
         .B = 2,
         .codigo = 12,
         .mensaje = "No ha seleccionado Diámetro Exterior (mts)",
         .pestana = 0,
         .foco = "edDi0",
         .nota = false},
        {.hr0 = 2,
         .hrFinal = 6,
         .vDE = 1.2,
         .B = 0,
         .codigo = 12,
         .mensaje = "No ha seleccionado Ancho de Zanja (mts.)",
         .pestana = 1,
         .foco = "edB0",
         .nota = false},
        // an embankment needs no trench width
        {.hr0 = 2,
         .hrFinal = 6,
         .vDE = 1.2,
         .B = 0,
         .codigo = 31,
         .mensaje = "",
         .pestana = 2,
         .foco = nullptr,
         .nota = false},
        // 6 m above 5 diameters and 5 m
        {.hr0 = 2,
         .hrFinal = 6,
         .vDE = 1.1,
         .B = 2,
         .codigo = 12,
         .mensaje = "",
         .pestana = 2,
         .foco = nullptr,
         .nota = true},
        // exactly 5 m
        {.hr0 = 2,
         .hrFinal = 5,
         .vDE = 0.9,
         .B = 2,
         .codigo = 12,
         .mensaje = "",
         .pestana = 2,
         .foco = nullptr,
         .nota = false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        SCOPED_TRACE(c.vDE);
        CapturaPrueba q;
        CapturaDatos &w = q.captura;
        w.PonTextosCaptura();
        DatosTramo &u = q.estado.tramo;
        u.AlturaInicialTramo = c.hr0;
        u.AlturaFinalTramo = c.hrFinal;
        u.vDE = c.vDE;
        u.AnchoZanja = c.B;
        u.CodigoColocacion = c.codigo;
        // An answer is queued only when a message is expected, so an unexpected message would show
        // up in mostrados().
        if (*c.mensaje != '\0') {
            q.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        // Subtab 2 is the loads page. On a refusal the subtab moves to pestana (1 or 0), and focus
        // goes to the named box.
        ponPestana(w.TabDatosColocacion, 2);
        if (*c.mensaje != '\0') {
            ASSERT_EQ(q.mensajes.mostrados().size(), 1u);
            EXPECT_EQ(q.mensajes.mostrados()[0].texto, c.mensaje);
            EXPECT_EQ(w.PeticionFoco(), w.BuscaControl(c.foco));
        } else {
            EXPECT_TRUE(q.mensajes.mostrados().empty());
        }
        EXPECT_EQ(w.TabDatosColocacion.Tab(), c.pestana);
        // The note appears only when hrFinal is strictly above both 5 x vDE and 5 m. With 6 m and
        // vDE 1.1, 6 > 5.5 and 6 > 5, so the note shows. With 5 m and vDE 0.9, 5 is not above 5,
        // so it does not.
        if (c.nota) {
            EXPECT_EQ(w.avCargas1.BackColor, ColorFondo::Aviso);
            // rfind with position 0 returns 0 only for a prefix, so only the note's opening words
            // are checked.
            EXPECT_EQ(w.avCargas1.Text().rfind("En el cálculo de las cargas verticales", 0), 0u);
        } else {
            EXPECT_EQ(w.avCargas1.Text(), "");
        }
    }
}

TEST_F(Ventana, Cuna)
{
    ponValor(v.rdTipoColocacion, 0, true);
    p.ajustes.olvida();
    e.ejecucion.DatosModificados = false;
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    bool Cancel = false;
    // Class 0 was chosen with no cradle, so validation cancels with "Dato Requerido". The box is
    // then filled with the first cradle, and the class-0 first-cradle picture is shown.
    v.edTipoCuna0_Validate(Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_EQ(p.mensajes.mostrados().back(),
              (MensajeMostrado{"Dato Requerido", BotonesMensaje::Aceptar, IconoMensaje::Ninguno,
                               "Tipo de Apoyo"}));
    EXPECT_EQ(v.edTipoCuna0.Text(), "Granular, 90 grd");
    EXPECT_EQ(v.ptColocacion.Picture, p.figura("Zanja1a.bmp"));

    p.mensajes.responde(RespuestaMensaje::Aceptar);
    // The text differs only in case from the list item "Hormigón, 120 grd". It is refused with
    // "Valor incorrecto", and vICUNA stays 1.
    ponTexto(v.edTipoCuna0, "hormigón, 120 grd");
    Cancel = false;
    v.edTipoCuna0_Validate(Cancel);
    EXPECT_EQ(p.mensajes.mostrados().back().texto, "Valor incorrecto");
    EXPECT_EQ(t.vICUNA, 1);

    p.ajustes.olvida();
    e.ejecucion.DatosModificados = false;
    // Picking index 1 from the list sets vICUNA to 2, switches to the "2" picture, marks the data
    // modified and touches the settings at least once.
    ponIndice(v.edTipoCuna0, 1);
    EXPECT_EQ(t.vICUNA, 2);
    EXPECT_EQ(v.ptColocacion.Picture, p.figura("Zanja2a.bmp"));
    EXPECT_EQ(e.frFiguras.ptColocacion, p.figura("Zanja2a.bmp"));
    EXPECT_TRUE(e.ejecucion.DatosModificados);
    EXPECT_GE(p.ajustes.veces(), 1);
}

TEST_F(Ventana, RellenoGolpeDeArieteYAceroDeLaCamisa)
{
    ponValor(v.rdTipoColocacion, 0, true);
    ponTexto(v.edTipoRelleno0, "Cohesivo, Arcillas plásticas");
    bool Cancel = false;
    // In a trench, the fill-soil text found in the list is stored as its code, 23, with no cancel.
    v.edTipoRelleno0_Validate(Cancel);
    EXPECT_FALSE(Cancel);
    EXPECT_EQ(t.TipoRelleno, 23);

    ponValor(v.rdTipoColocacion, 2, true);
    ponTexto(v.edTipoRelleno0, "arena");
    t.TipoRelleno = 12;
    // Cancel is not reset here. It was false from the previous validation.
    v.edTipoRelleno0_Validate(Cancel);
    EXPECT_EQ(t.TipoRelleno, 12); // not a trench: left alone, silently

    // A new project: "No" asks, and No puts "Si" back.
    ponValor(v.rdGolpeAriete, 0, true);
    p.mensajes.responde(RespuestaMensaje::No);
    ponValor(v.rdGolpeAriete, 1, true);
    // Value(0) true means the first option, "Si", is selected again after the No answer.
    EXPECT_TRUE(v.rdGolpeAriete.Value(0));
    EXPECT_EQ(p.mensajes.mostrados().back().titulo, "AVISO");
    EXPECT_TRUE(e.obra.CabeceraModificada);

    // The steel's default in the system shown; 0 is refused and the default comes back.
    p.muestraSI(true);
    // In SI, focusing the box writes the default "210,0". After the refusal of 0 that text is put
    // back, and FykPost holds 210.0.
    v.edFYKPost_GotFocus();
    EXPECT_EQ(v.edFYKPost.Text(), "210,0");
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    ponTexto(v.edFYKPost, "0");
    Cancel = false;
    v.edFYKPost_Validate(Cancel);
    EXPECT_TRUE(Cancel);
    EXPECT_EQ(p.mensajes.mostrados().back().texto, "Valor incorrecto");
    EXPECT_EQ(v.edFYKPost.Text(), "210,0");
    EXPECT_DOUBLE_EQ(t.FykPost, 210.0);
}

TEST_F(Ventana, TextosEnDosIdiomas)
{
    EXPECT_EQ(v.TabPrincipal.TabCaption[0], "Datos de la &Obra");
    EXPECT_EQ(v.frDatosArmado.Caption, "Coeficientes");
    EXPECT_EQ(v.TabPostesados.TabCaption[3], "Coe&ficientes");
    // Index 0 of edIdioma is Spanish, shown in Spanish as "Español".
    EXPECT_EQ(v.edIdioma.ListIndex(), 0);
    EXPECT_EQ(v.edIdioma.Text(), "Español");
    EXPECT_EQ(v.edTipoCuna0.List(1), "Hormigón, 120 grd");
    EXPECT_EQ(v.frDatosPresion.Caption, "Datos por defecto de Presión interior (Atmósferas)");
    EXPECT_EQ(v.TextosAyuda.at("edTramo"),
              "Número de Tramo. En ALTAS se rellena pulsando NUEVO TRAMO");

    ponTexto(v.edPrs1, "3,00");
    e.obra.DPInicialObra = 3;
    // PonTextosCaptura can run again. With Idioma 2 it sets the offset 5000, rewrites the tab
    // captions and the language list in English and selects index 1.
    e.ejecucion.Idioma = 2;
    v.PonTextosCaptura();
    EXPECT_EQ(e.ejecucion.DesplazamientoIdioma, 5000);
    EXPECT_EQ(v.edIdioma.Text(), "English");
    EXPECT_EQ(v.edIdioma.List(0), "Spanish");
    EXPECT_EQ(v.edIdioma.ListIndex(), 1);
    EXPECT_EQ(v.TabPrincipal.TabCaption[0], TextoRecurso(5151));
    // The unit system and the values stay.
    EXPECT_EQ(e.ejecucion.SistemaUnidades, "MKS");
    EXPECT_EQ(v.edPrs1.Text(), "3,00");
    EXPECT_EQ(e.obra.DPInicialObra, 3.0);
}

} // namespace
} // namespace dravek
