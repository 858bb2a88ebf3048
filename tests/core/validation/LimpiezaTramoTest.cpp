/*
 * Checks how a run's capture window is cleared and the two sets of defaults laid on top of it.
 * Each test builds a CapturaPrueba and puts the window into a starting state with the same setters
 * the engineer's actions use. It then takes a snapshot, runs LimpiaDatosPantalla at some level and
 * possibly PonDefectosArmado or PonDefectosPostesado. Finally it compares the new snapshot with
 * hand-written expected lines and checks the stored run data in EstadoObra. Caja, Lista and
 * Etiqueta must print exactly the snapshot's format, so a change there breaks every expectation at
 * once.
 */
#include "core/entry/LimpiezaTramo.h"

#include "apoyo/CapturaPrueba.h"
#include "core/entry/MenuPrincipal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::CapturaPrueba;
using pruebas::CompruebaInstantanea;
using pruebas::Figuras;

// Expected snapshot lines, written out by hand.
std::string Caja(const std::string &nombre, const std::string &texto, bool visible = true,
                 bool cerrado = false, bool locked = false, bool enabled = true)
{
    // The parameters come in the order visible, cerrado, locked, enabled, but the text is printed
    // Locked, Enabled, Visible, BackColor. So Caja(n, "", true, true) is a visible,
    // closed-coloured box that is still unlocked and enabled.
    return nombre + ": Text=\"" + texto + "\" Locked=" + (locked ? "1" : "0") +
           " Enabled=" + (enabled ? "1" : "0") + " Visible=" + (visible ? "1" : "0") +
           " BackColor=" + (cerrado ? "Cerrado" : "Editable");
}

// An index of -1 with empty entries is how an emptied list with nothing chosen prints. Lists are
// always expected unlocked and enabled, so only visibility and colour vary.
std::string Lista(const std::string &nombre, const std::string &texto, int indice,
                  const std::string &entradas, bool visible = true, bool cerrado = false)
{
    // The entries go into List=[...] as given, so callers pass them already joined with "|", as
    // the constants below are.
    return nombre + ": Text=\"" + texto + "\" ListIndex=" + std::to_string(indice) + " List=[" +
           entradas + "] Locked=0 Enabled=1 Visible=" + (visible ? "1" : "0") +
           " BackColor=" + (cerrado ? "Cerrado" : "Editable");
}

// Labels are expected with an empty caption and enabled. Only whether each one is shown changes
// between cases.
std::string Etiqueta(int item, bool visible)
{
    return "lbEtiquetas(" + std::to_string(item) +
           "): Caption=\"\" Enabled=1 Visible=" + (visible ? "1" : "0");
}

// Each constant is a list's full entry text in display order, joined with "|". The index passed to
// Lista counts from 0 into it, so Lista(..., 2, Relleno) selects "Cohesivo, Arena Arcillosa".
const std::string Control = "Intenso|Normal";
const std::string Camisa = "Camisa y espiras|Sólo Camisa";
const std::string Cuna = "Granular, 90 grd|Hormigón, 120 grd";
const std::string Apoyo = "Relleno sin Compactar|Relleno Compactado";
const std::string Cargas = "No se considera|Eje de 7 Toneladas|Eje de 13 Toneladas|Carro de 60 "
                           "Toneladas|Tráfico ferroviario";
const std::string Relleno = "No cohesivo, Rocas Machacadas|No cohesivo, Rocas con Gravas|"
                            "Cohesivo, Arena Arcillosa|Cohesivo, Arcillas ordinarias|Cohesivo, "
                            "Arcillas plásticas";
const std::string Asiento = "Roca o suelo no asentable|Suelo Ordinario|Suelo Asentable";

// What a new run looks like after the full clearing and the reinforced-concrete defaults.
std::vector<std::string> NuevoTramoArmado(bool si, const std::string &figuraZanja)
{
    // Every line here is expected to match after the full clearing plus the reinforced-concrete
    // defaults, whatever the window showed before. Unit-dependent boxes take their text from si,
    // so the same list serves both systems.
    std::vector<std::string> l = {
        std::string("Caption=\"Captura de datos. Sistema unidades: ") +
            (si ? "Internacional(SI)" : "MKS") + "\"",
        "TabTipologia: Tab=0 Enabled=1 Visible=1",
        "TabPostesados: Tab=0 Enabled=1 Visible=1",
        "TabDatosColocacion: Tab=0 Enabled=1 Visible=1",
        Lista("edTramo", "", -1, ""),
        Caja("edDescriTramo", ""),
        Caja("edPrsM1Tram", ""),
        Caja("edPrsM2Tram", ""),
        Caja("edPrs1Tram", ""),
        Caja("edPrs2Tram", "", true, true),
        Caja("edPrs3Tram", "", true, true, true, false),
        "edIcontes0: Value=0 Enabled=1 Visible=1 Caption=\"\"",
        Caja("edAdato", "", false, true),
        Lista("edTipoControl", "Intenso", 0, Control),
        Lista("edTipoCamisa", "Sólo Camisa", 1, Camisa),
        Caja("edCamMax", "6,0"),
        Caja("edFck", si ? "35,0" : "350"),
        // What the calculation uses, 22.35 kp/cm2, also in SI.
        Caja("edFct", si ? "2,2" : "22"),
        Caja("edFyk", si ? "210,0" : "2100"),
        Caja("edFyd", si ? "140,0" : "1400"),
        Caja("edGamaB", "1,50"),
        Caja("edGamaY", ""),
        Caja("edGamaF", ""),
        "edIcontes1: Value=0 Enabled=1 Visible=1 Caption=\"\"",
        Caja("edCoepre1", "", false, true),
        Caja("edDelca", ""),
        "TipoCamisa: Value=-1 Enabled=1 Visible=1 Opciones=[\"\"/1/1|\"\"/1/1]",
        "ptPostesado: Picture=\"\" Enabled=1 Visible=1",
        // The laying page's run number and description only show the run's: closed for good.
        "edTramo2: Text=\"\" ListIndex=-1 List=[] Locked=1 Enabled=0 Visible=1 BackColor=Cerrado",
        Caja("edDescriTramo2", "", true, true, true, false),
        Lista("edDi0", "", -1, ""),
        Lista("edEsp0", "", -1, ""),
        Lista("edReci0", "", -1, ""),
        Lista("edRece0", "", -1, ""),
        Lista("edDe0", "", -1, ""),
        Caja("edGc0", "2,50"),
        "rdTipoColocacion: Value=0 Enabled=1 Visible=1 Opciones=[\"\"/1/1|\"\"/1/1|\"\"/1/1]",
        "ptColocacion: Picture=\"" + figuraZanja + "\" Enabled=1 Visible=1",
        Lista("edTipoCuna0", "Granular, 90 grd", 0, Cuna),
        Lista("edTipoApoyo0", "Relleno Compactado", 1, Apoyo),
        Caja("edHr0", ""),
        Caja("edHr0Final", ""),
        Caja("edHr0Delta", ""),
        Caja("edB0", ""),
        Caja("edGr0", "1,80"),
        Caja("edFi0", "30,00"),
        Lista("edTipoRelleno0", "Cohesivo, Arena Arcillosa", 2, Relleno),
        Caja("edHr1", "", false, true),
        Lista("edIAs", "", -1, Asiento, false, true),
        Caja("edQDato0", ""),
        Lista("edICar0", "Eje de 13 Toneladas", 2, Cargas),
        Caja("avCargas1", "", true, true),
        "btCancelar: Caption=\"Cancelar\" Enabled=1 Visible=1 ToolTipText=\"\"",
        "btAjustar: Caption=\"\" Enabled=1 Visible=1 ToolTipText=\"\"",
        Etiqueta(7, false),
        Etiqueta(8, false),
        Etiqueta(22, true),
        Etiqueta(26, true),
        Etiqueta(32, true),
        // The live load's caption: its box is shown with the 13-tonne axle.
        Etiqueta(34, true),
        Etiqueta(50, false),
        Etiqueta(53, false),
    };
    // The post-tensioned material boxes all end empty, visible and editable after the full
    // clearing. They are appended in a loop instead of spelling out twelve identical Caja calls.
    for (const char *c : {"edEs", "edEp", "edFckno", "edFckn", "edFckr", "edSFck", "edSf", "edRel",
                          "edFic", "edFir", "edEpsc", "edEpsr"}) {
        l.push_back(Caja(c, ""));
    }
    return l;
}

// The state the window is in before clearing: freshly opened, editing a lined post-tensioned run,
// or built without its picture files. In the last case every expected picture path is the empty
// string.
enum class Partida { VentanaNueva, TramoPostesadoRevestido, SinFiguras };

// nombre doubles as the gtest case name, so it must stay made of letters, digits and underscores.
struct CasoLimpieza {
    std::string nombre;
    bool si;
    Partida partida;
};

class LimpiezaCompleta : public ::testing::TestWithParam<CasoLimpieza> {};

// The full clearing and the reinforced-concrete defaults, as the new-run command runs them:
// every control and variable of a run not entered yet, whatever was shown before.
TEST_P(LimpiezaCompleta, DejaUnTramoNuevoDeHormigonArmado)
{
    const CasoLimpieza &c = GetParam();
    // Only the SinFiguras case builds the window without pictures. That changes the expected
    // ptColocacion picture below to "".
    CapturaPrueba p(c.partida == Partida::SinFiguras ? Figuras::Ausentes : Figuras::Presentes);
    CapturaDatos &v = p.captura;
    EstadoObra &e = p.estado;
    p.muestraSI(c.si);
    if (c.partida == Partida::TramoPostesadoRevestido) {
        // A lined post-tensioned run with its section, heights and load, being edited.
        ponPestana(v.TabTipologia, 1);
        ponValor(v.TipoCamisa, 1, true);
        ASSERT_EQ(e.tramo.Tipologia, 2221);
        ponTexto(v.edDi0, "1,000");
        // Each box is given text and its stored value is set beside it, so the clearing is shown
        // to reset both the screen and the run data.
        e.tramo.vDi = 1.0;
        ponTexto(v.edHr0, "5,00");
        ponTexto(v.edHr0Final, "8,00");
        ponTexto(v.edHr0Delta, "1,00");
        e.tramo.AlturaInicialTramo = 5;
        e.tramo.AlturaFinalTramo = 8;
        e.tramo.IncrementoAltura = 1;
        e.caso.AlturaActual = 5;
        // A typed total load: the live load does not apply and its choice is hidden.
        ponTexto(v.edQDato0, "3,00");
        e.tramo.CargaVerticalTotal = 3;
        e.tramo.CalculoCargas = 0;
        v.edICar0.Visible = false;
        v.edICar0.BackColor = ColorFondo::Cerrado;
        v.lbEtiquetas(34).Visible = false;
        e.caso.vQ = 3;
        ponTexto(v.edTramo, "4");
        e.tramo.TramoActual = 4;
        e.ejecucion.ModoCaptura = "MODIFICACIONES";
        e.ejecucion.DatosModificados = true;
    }
    // Seeded in every case, including the fresh window, so the later check can show that the full
    // clearing leaves this value and its box untouched.
    e.tramo.FykPost = 1234;
    ponTexto(v.edFYKPost, "1234");
    // Forgets anything recorded during setup, so the count checked at the end covers only the
    // clearing and the defaults.
    p.ajustes.olvida();
    // Taken after all setup, so the comparison is made against exactly the state the clearing
    // starts from.
    const auto antes = v.Instantanea();

    // The defaults are laid onto the run the full clearing has just emptied, the same order the
    // new-run command uses. Neither call may show a message.
    LimpiaDatosPantalla(v, NivelLimpiezaTramo::Completa);
    PonDefectosArmado(v);

    EXPECT_TRUE(p.mensajes.mostrados().empty());
    CompruebaInstantanea(
        antes, v.Instantanea(),
        NuevoTramoArmado(c.si, c.partida == Partida::SinFiguras ? "" : p.figura("Zanja1a.bmp")));
    // SI values are the MKS ones divided by ten. For example, FCK is 350 in MKS and 350 / 10 = 35
    // in SI, which the box shows as "35,0".
    const double F = c.si ? 10.0 : 1.0;
    const DatosTramo &t = e.tramo;
    EXPECT_EQ(t.Tipologia, 1210);
    EXPECT_EQ(t.EsArmado, Verdadero);
    EXPECT_EQ(t.ClaseFisuracion, 3);
    EXPECT_EQ(t.TipoPostesado, 0);
    EXPECT_EQ(t.TipoControl, 1);
    EXPECT_EQ(t.IndicadorCamisa, 2);
    EXPECT_EQ(t.CAMMAX, 6.0);
    EXPECT_DOUBLE_EQ(t.FCK, 350 / F);
    // This check fixes the formula and the next one fixes the number. 350 squared is 122500, its
    // cube root is about 49.66, and 0.45 times that is about 22.35. The box shows this as "22" in
    // MKS and "2,2" in SI.
    EXPECT_NEAR(t.Fct, 0.45 * std::cbrt(350.0 * 350.0) / F, 1e-12);
    EXPECT_NEAR(t.Fct, 22.35 / F, 0.01 / F);
    EXPECT_DOUBLE_EQ(t.Fyk, 2100 / F);
    EXPECT_DOUBLE_EQ(t.Fyd, 1400 / F);
    EXPECT_EQ(t.GamaB, 1.5);
    EXPECT_EQ(t.GamaY, 1.1);
    EXPECT_EQ(t.GamaF, 1.5);
    EXPECT_EQ(t.FijaArmaduraExterior, Falso);
    EXPECT_EQ(t.ArmaduraExteriorMaxima, 0);
    EXPECT_EQ(t.FijaPresionPrimario, Falso);
    // Every post-tensioned material value and the primary pressure coefficient must be zero. The
    // armado defaults set none of them.
    for (const double x : {t.CoefPresionPrimario, t.Delca, t.Es, t.Ep, t.Fckno, t.Fckn, t.Fckr,
                           t.SFck, t.Sf, t.Rel, t.Fic, t.Fir, t.Epsc, t.Epsr}) {
        EXPECT_EQ(x, 0);
    }
    EXPECT_EQ(t.FykPost, 1234); // the cylinder steel stays until the post-tensioned defaults
    EXPECT_EQ(v.edFYKPost.Text(), "1234");
    // Pressures, section, trench and load values are all zeroed. This includes vDi and
    // CargaVerticalTotal, which the post-tensioned setup had set.
    for (const double x : {t.MDPInicialTramo, t.MDPFinalTramo, t.DPInicialTramo, t.DPFinalTramo,
                           t.IncrementoPresionTramo, t.vDi, t.ESP, t.RECI, t.RECE, t.vDE,
                           t.AnchoZanja, t.DistanciaTerrenoNatural, t.CargaVerticalTotal}) {
        EXPECT_EQ(x, 0);
    }
    // A new run does not inherit the heights of the run shown before.
    EXPECT_EQ(t.AlturaInicialTramo, 0);
    EXPECT_EQ(t.AlturaFinalTramo, 0);
    EXPECT_EQ(t.IncrementoAltura, 0);
    EXPECT_EQ(e.caso.AlturaActual, 0);
    EXPECT_EQ(e.caso.vQ, 0);
    // The stored defaults must agree with what the boxes show: 2.5 with "2,50", 1.8 with "1,80"
    // and 30 with "30,00". The placement and fill codes go with the first placement option and the
    // third fill entry.
    EXPECT_EQ(t.vGAMAB, 2.5);
    EXPECT_EQ(t.IndiceColocacion, 0);
    EXPECT_EQ(t.CodigoColocacion, 12);
    EXPECT_EQ(t.vICUNA, 1);
    EXPECT_EQ(t.vGAMAT, 1.8);
    EXPECT_EQ(t.AnguloRozamiento, 30);
    EXPECT_EQ(t.TipoRelleno, 21);
    EXPECT_EQ(t.IndiceAsentamiento, 0);
    // The 13-tonne axle the box shows is the one held.
    EXPECT_EQ(t.TipoCargaConcentrada, 2);
    // The capture mode is reset to a single space, not to an empty string.
    EXPECT_EQ(e.ejecucion.ModoCaptura, " ");
    EXPECT_FALSE(e.ejecucion.DatosModificados);
    EXPECT_EQ(e.frFiguras.ptPostesado, "");
    // The shared figure record must hold the same path the picture box shows, which is "" when the
    // window has no pictures.
    EXPECT_EQ(e.frFiguras.ptColocacion, v.ptColocacion.Picture);
    EXPECT_TRUE(p.menu.mnAjustarArmaduras.Enabled);
    // Starting a new run voids nothing stored for the run shown before.
    EXPECT_EQ(p.ajustes.veces(), 0);
}

// Five cases: both unit systems from a fresh window, both from the edited post-tensioned run, and
// MKS without pictures.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimpiezaCompleta,
    ::testing::Values(CasoLimpieza{"MKS_nueva", false, Partida::VentanaNueva},
                      CasoLimpieza{"SI_nueva", true, Partida::VentanaNueva},
                      CasoLimpieza{"MKS_postesado", false, Partida::TramoPostesadoRevestido},
                      CasoLimpieza{"SI_postesado", true, Partida::TramoPostesadoRevestido},
                      CasoLimpieza{"MKS_sin_figuras", false, Partida::SinFiguras}),
    [](const auto &caso) { return caso.param.nombre; });

// The post-tensioned defaults on a cleared run, in each unit system.
TEST(PonDefectosPostesado, MaterialesYCamisaEmbebida)
{
    // Both unit systems run in one test. The trace tells which of the two produced a failure.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "MKS");
        CapturaPrueba p;
        CapturaDatos &v = p.captura;
        p.muestraSI(si);
        // The full clearing first gives a known empty run. The lines after it then dirty exactly
        // the state the post-tensioned defaults must put back.
        LimpiaDatosPantalla(v, NivelLimpiezaTramo::Completa);
        p.estado.tramo.FijaPresionPrimario = Verdadero;
        ponValor(v.edIcontes1, EstadoCasilla::Marcada);
        ponTexto(v.edCoepre1, "1,5");
        v.edCoepre1.Visible = true;
        ponPestana(v.TabPostesados, 3);
        p.estado.ejecucion.DatosModificados = true;
        const auto antes = v.Instantanea();

        // Only the lines listed below may change. The snapshot taken before this call holds the
        // dirtied state.
        PonDefectosPostesado(v);

        // The tension figure appears twice, in the edSf box and inside label 78's caption, so both
        // are built from one string.
        const std::string sf = si ? "1275" : "12750";
        CompruebaInstantanea(
            antes, v.Instantanea(),
            {
                "edIcontes1: Value=0 Enabled=1 Visible=1 Caption=\"\"",
                Caja("edCoepre1", "", false, true),
                Caja("edDelca", "1,50"),
                "TipoCamisa: Value=0 Enabled=1 Visible=1 Opciones=[\"\"/1/1|\"\"/1/1]",
                "ptPostesado: Picture=\"" + p.figura("Lur2211.bmp") + "\" Enabled=1 Visible=1",
                "TabPostesados: Tab=0 Enabled=1 Visible=1",
                Caja("edRel", "2,00"),
                Caja("edFic", "1,500"),
                Caja("edFir", "0,750"),
                Caja("edEpsc", "0,0002"),
                Caja("edEpsr", "0,0003"),
                Caja("edFYKPost", si ? "210,0" : "2100"),
                Caja("edEs", si ? "210000" : "2100000"),
                Caja("edEp", si ? "200000" : "2000000"),
                Caja("edFckno", si ? "30,0" : "300"),
                Caja("edFckn", si ? "40,0" : "400"),
                Caja("edFckr", si ? "35,0" : "350"),
                Caja("edSFck", si ? "1700" : "17000"),
                Caja("edSf", sf),
                "lbEtiquetas(78): Caption=\"Tensión de tesado (" + sf + ")\" Enabled=1 Visible=1",
                Etiqueta(7, false),
            });
        const DatosTramo &t = p.estado.tramo;
        const double F = si ? 10.0 : 1.0;
        EXPECT_EQ(t.Tipologia, 2211); // through the embedded cylinder's click
        EXPECT_EQ(t.FijaPresionPrimario, Falso);
        EXPECT_EQ(t.CoefPresionPrimario, 0);
        EXPECT_EQ(t.Delca, 1.5);
        EXPECT_DOUBLE_EQ(t.FykPost, 2100 / F);
        EXPECT_DOUBLE_EQ(t.Es, 2100000 / F);
        EXPECT_DOUBLE_EQ(t.Ep, 2000000 / F);
        EXPECT_DOUBLE_EQ(t.Fckno, 300 / F);
        EXPECT_DOUBLE_EQ(t.Fckn, 400 / F);
        EXPECT_DOUBLE_EQ(t.Fckr, 350 / F);
        EXPECT_DOUBLE_EQ(t.SFck, 17000 / F);
        EXPECT_DOUBLE_EQ(t.Sf, 12750 / F);
        EXPECT_EQ(t.Rel, 2.0);
        EXPECT_EQ(t.Fic, 1.5);
        EXPECT_EQ(t.Fir, 0.75);
        EXPECT_EQ(t.Epsc, 0.0002);
        EXPECT_EQ(t.Epsr, 0.0003);
        EXPECT_EQ(p.estado.frFiguras.ptPostesado, p.figura("Lur2211.bmp"));
        // The defaults count as no change by the engineer, even though the flag was set just
        // before.
        EXPECT_FALSE(p.estado.ejecucion.DatosModificados);
        EXPECT_TRUE(p.mensajes.mostrados().empty());
    }
}

// Clearing the materials only, as a change of typology does: the section, installation, fill
// and loads stay; level 2 keeps the cylinder choice and its picture.
TEST(LimpiaDatosPantalla, SoloMateriales)
{
    // Level 1 clears the cylinder choice and its picture as well; level 2 keeps them. Every other
    // line expected below is the same for both levels.
    for (const auto nivel :
         {NivelLimpiezaTramo::Materiales, NivelLimpiezaTramo::MaterialesConCamisa}) {
        const bool conCamisa = nivel == NivelLimpiezaTramo::MaterialesConCamisa;
        SCOPED_TRACE(conCamisa ? "level 2" : "level 1");
        CapturaPrueba p;
        CapturaDatos &v = p.captura;
        // A full clearing gives a known start. The typology, section and height set after it are
        // what the lighter levels must leave alone.
        LimpiaDatosPantalla(v, NivelLimpiezaTramo::Completa);
        ponPestana(v.TabTipologia, 1);
        ponValor(v.TipoCamisa, 1, true);
        ponTexto(v.edDi0, "1,200");
        ponTexto(v.edHr0, "4,00");
        p.estado.tramo.AlturaInicialTramo = 4;
        p.estado.ejecucion.DatosModificados = true;
        const auto antes = v.Instantanea();

        LimpiaDatosPantalla(v, nivel);

        // edDi0 and edHr0 are not listed, so the comparison expects their typed text to survive
        // both levels.
        std::vector<std::string> cambios = {
            "edIcontes1: Value=0 Enabled=1 Visible=1 Caption=\"\"",
            Caja("edCoepre1", "", false, true),
            Caja("edDelca", ""),
            "TabPostesados: Tab=0 Enabled=1 Visible=1",
        };
        for (const char *c : {"edEs", "edEp", "edFckno", "edFckn", "edFckr", "edSFck", "edSf",
                              "edRel", "edFic", "edFir", "edEpsc", "edEpsr", "edCamMax", "edFck",
                              "edFct", "edFyk", "edFyd", "edGamaB"}) {
            cambios.push_back(Caja(c, ""));
        }
        // Only level 1 empties the cylinder option and the post-tensioned picture.
        if (!conCamisa) {
            cambios.push_back(
                "TipoCamisa: Value=-1 Enabled=1 Visible=1 Opciones=[\"\"/1/1|\"\"/1/1]");
            cambios.push_back("ptPostesado: Picture=\"\" Enabled=1 Visible=1");
        }
        CompruebaInstantanea(antes, v.Instantanea(), cambios);
        EXPECT_EQ(p.estado.tramo.AlturaInicialTramo, 4);
        // The stored typology stays 2221 at both levels, even where level 1 has emptied the
        // cylinder option on screen.
        EXPECT_EQ(p.estado.tramo.Tipologia, 2221);
        EXPECT_EQ(p.estado.tramo.Es, 0);
        // Clearing at either level leaves the run unmodified.
        EXPECT_FALSE(p.estado.ejecucion.DatosModificados);
    }
}

// Opening a window clears it with the loading flag set: no click handler starts a change of its
// own, and the run still ends reinforced concrete with its lists.
TEST(LimpiaDatosPantalla, AlAbrirLaVentana)
{
    CapturaPrueba p;
    // A geometry table with a single entry. The thickness list the clearing fills can then be
    // checked to hold exactly one item.
    pruebas::PonGeometria(p.estado.tablas, {{1000, {}, {30, 30, 100}, {}, {}, {}}});
    // The loading flag is set only around the clearing and reset straight after, so nothing later
    // in the test runs as if the window were still loading.
    p.estado.ejecucion.Cargando = true;
    LimpiaDatosPantalla(p.captura, NivelLimpiezaTramo::Completa);
    p.estado.ejecucion.Cargando = false;
    EXPECT_EQ(p.estado.tramo.Tipologia, 1210);
    EXPECT_EQ(p.captura.edEsp0.ListCount(), 1);
    EXPECT_EQ(p.captura.edEsp0.List(0), "10,0");
    // No defaults are called here, so the strength box stays empty and its stored value 0. The
    // clearing alone fills no material.
    EXPECT_EQ(p.captura.edFck.Text(), "");
    EXPECT_EQ(p.estado.tramo.FCK, 0);
    EXPECT_FALSE(p.estado.ejecucion.DatosModificados);
}

} // namespace
} // namespace dravek
