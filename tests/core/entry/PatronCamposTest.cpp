/*
 * Tests how the data window's text boxes react to what is written in them, to keys typed, to being
 * entered and left, and to a mouse choice. Each test builds a CapturaPrueba that holds the window
 * (captura), the project state (estado), a fake message box (mensajes) and a count of how often
 * stored overrides were voided (ajustes). Messages are answered in advance with responde, and
 * olvida clears the recorded ones. Because of that, each expected message must be answered before
 * the call that shows it.
 */
#include "core/entry/PatronCampos.h"

#include "apoyo/CapturaPrueba.h"
#include "core/entry/CamposCaptura.h"
#include "core/model/TextoPlano.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::CapturaPrueba;
using pruebas::MensajeMostrado;

// Ninguno leaves the run unmarked; Marca sets DatosModificados; Ajustes also voids the stored
// overrides once, but not while a run is loading.
enum class Cambio { Ninguno, Marca, Ajustes };

// What a change of each box's text does, whoever writes it.
TEST(Cambios, MarcanElTramoYAnulanLosAjustesSegunLaCaja)
{
    struct Caso {
        std::string caja;
        Cambio cambio;
    };
    std::vector<Caso> casos;
    for (const char *c :
         {"edAdato", "edCamMax", "edFck", "edFyk", "edFyd", "edGamaB", "edTipoControl",
          "edTipoCamisa", "edHr0", "edB0", "edGr0", "edFi0", "edHr1", "edQDato0", "edIAs",
          "edICar0", "edTipoApoyo0", "edTipoCuna0", "edTipoRelleno0", "edFYKPost",
          // The section decides the design too.
          "edEsp0", "edReci0", "edRece0", "edGc0", "edDi0"}) {
        casos.push_back({c, Cambio::Ajustes});
    }
    for (const char *c :
         {"edDelca", "edCoepre1", "edEs", "edEp", "edFckno", "edFckn", "edFckr", "edSf", "edRel",
          "edFic", "edFir", "edEpsc", "edEpsr", "edDescriTramo", "edSFck",
          // The run's pressures and heights are saved with the run; the stored overrides are
          // kept per pressure and height.
          "edPrs1Tram", "edPrs2Tram", "edPrs3Tram", "edPrsM1Tram", "edPrsM2Tram", "edHr0Final",
          "edHr0Delta"}) {
        casos.push_back({c, Cambio::Marca});
    }
    // The project's boxes mark the header instead (their own test); the rest are computed,
    // choose, or copy.
    for (const char *c : {"edPrs1", "edPrs2", "edPrs3", "edPrsM1", "edPrsM2", "edAlt1", "edAlt2",
                          "edAlt3", "edFct", "edDe0", "edTramo", "edIdioma", "edGamaY", "edGamaF",
                          "edObra", "edCliente", "edDescriTramo2"}) {
        casos.push_back({c, Cambio::Ninguno});
    }
    // Every box is tried outside and during a load: marking happens in both, while voiding
    // overrides and setting the automatic trench width happen only outside a load.
    for (const bool cargando : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.caja + (cargando ? " loading" : ""));
            // A fresh window per case, so flags and the ajustes count start at zero.
            CapturaPrueba p;
            p.estado.ejecucion.Cargando = cargando;
            auto &caja = dynamic_cast<ControlTexto &>(*p.captura.BuscaControl(c.caja));
            ponTexto(caja, "1");
            EXPECT_EQ(p.estado.ejecucion.DatosModificados, c.cambio != Cambio::Ninguno);
            EXPECT_EQ(p.ajustes.veces(), c.cambio == Cambio::Ajustes && !cargando ? 1 : 0);
            EXPECT_EQ(p.estado.ejecucion.SFckModificado, c.caja == "edSFck");
            // Writing edDi0 outside a load turns AnchoZanjaAutomatico to Verdadero; every other
            // case leaves it Falso.
            EXPECT_EQ(p.estado.tramo.AnchoZanjaAutomatico,
                      c.caja == "edDi0" && !cargando ? Verdadero : Falso);

            // The same text again changes nothing.
            p.estado.ejecucion.DatosModificados = false;
            ponTexto(caja, "1");
            EXPECT_FALSE(p.estado.ejecucion.DatosModificados);
        }
    }
}

TEST(Teclas, LasCajasNumericasFiltranSusTeclas)
{
    const std::vector<std::string> filtradas = {
        "edCamMax",   "edFck",   "edFct",      "edFyk",       "edFyd",       "edEs",
        "edEp",       "edFckno", "edFckn",     "edFckr",      "edSf",        "edRel",
        "edFic",      "edFir",   "edEpsc",     "edEpsr",      "edSFck",      "edPrs1",
        "edPrs2",     "edPrsM2", "edPrs1Tram", "edPrs2Tram",  "edPrsM2Tram", "edAlt2",
        "edHr0Final", "edPrs3",  "edPrsM1",    "edPrsM1Tram", "edAlt1",      "edAlt3",
        "edHr0Delta", "edHr0",   "edDi0",      "edEsp0",      "edReci0",     "edRece0",
        "edDe0",      "edB0",    "edGr0",      "edFi0",       "edHr1",       "edQDato0",
        "edGc0"};
    int comparadas = 0;
    for (const std::string &nombre : filtradas) {
        SCOPED_TRACE(nombre);
        CapturaPrueba p;
        auto &caja = dynamic_cast<ControlTexto &>(*p.captura.BuscaControl(nombre));
        // The minus sign is refused aloud, naming the box's least value; the other keys that
        // make no number are dropped.
        p.mensajes.responde(RespuestaMensaje::Aceptar);
        // Traced: "1" kept, "a-+e " and the space dropped, "2" kept, "." shown as the decimal
        // comma, "5" kept, the second "," refused, "3" kept then erased by the backspace, "4"
        // kept, giving "12,54".
        teclea(caja, "1a-+e 2.5,3\b4");
        EXPECT_EQ(caja.Text(), "12,54");
        // Only the minus sign raises a message; the other refused keys are silent.
        ASSERT_EQ(p.mensajes.mostrados().size(), 1U);
        // The refusal begins with two table texts and then the box's least value.
        EXPECT_TRUE(p.mensajes.mostrados()[0].texto.starts_with(Texto(0, 287) + " (" +
                                                                Texto(0, 1124) + " "))
            << p.mensajes.mostrados()[0].texto;
        const std::string titulo = p.mensajes.mostrados()[0].titulo;
        EXPECT_FALSE(titulo.empty());
        // Titled as the same box titles its upper bound when it is left (a box whose leave
        // checks something else first in a fresh window, or nothing, has no such title).
        CapturaPrueba q;
        // This handler answers each message as it appears, so a leave that shows several messages
        // never runs out of answers.
        q.mensajes.alMostrar = [&q](const MensajeMostrado &) {
            q.mensajes.responde(RespuestaMensaje::Aceptar);
        };
        auto &otra = dynamic_cast<ControlTexto &>(*q.captura.BuscaControl(nombre));
        // Focus goes into the box first and the log is cleared, so only the leave's messages are
        // counted.
        q.captura.cambiaFoco(otra);
        q.mensajes.olvida();
        ponTexto(otra, "99999999");
        // Moving focus to edObra leaves the box and runs its upper-bound check on the oversized
        // value.
        q.captura.cambiaFoco(q.captura.edObra);
        // Boxes whose leave shows no upper-bound message are skipped rather than failed.
        if (q.mensajes.mostrados().empty() ||
            !q.mensajes.mostrados()[0].texto.starts_with(Recorta(Texto(0, 287)) + " (" +
                                                         Texto(0, 1123))) {
            continue;
        }
        ++comparadas;
        EXPECT_EQ(q.mensajes.mostrados()[0].titulo, titulo);
    }
    // At least 30 of the 43 filtered boxes must reach the comparison, so the title check cannot
    // pass by skipping nearly every box.
    EXPECT_GE(comparadas, 30);
    // Boxes without the filter take any key; their leave check refuses what is not a number.
    for (const std::string nombre : {"edAdato", "edGamaB", "edDelca", "edCoepre1", "edPrs3Tram",
                                     "edFYKPost", "edDescriTramo"}) {
        SCOPED_TRACE(nombre);
        CapturaPrueba p;
        auto &caja = dynamic_cast<ControlTexto &>(*p.captura.BuscaControl(nombre));
        // With no filter, the whole text arrives unchanged, minus sign included.
        teclea(caja, "1a-");
        EXPECT_EQ(caja.Text(), "1a-");
    }
}

// The fixture looks up two numeric fields and two code fields by box name; v and e are aliases
// into the fixture's own CapturaPrueba.
class Patron : public ::testing::Test {
protected:
    const CampoNumerico &fck = *BuscaCampo("edFck");
    const CampoNumerico &prs1 = *BuscaCampo("edPrs1");
    const CampoCodigo &control = *BuscaCampoCodigo("edTipoControl");
    const CampoCodigo &cargas = *BuscaCampoCodigo("edICar0");
    CapturaPrueba p;
    CapturaDatos &v = p.captura;
    EstadoObra &e = p.estado;
};

TEST_F(Patron, EntradaPoneElDefectoEnUnaCajaVacia)
{
    p.muestraSI(true);
    // With muestraSI(true), an empty edFck gets its default, shown through the mask and stored in
    // FCK.
    EntraCampoNumerico(v, fck);
    EXPECT_EQ(v.edFck.Text(), "35,0");
    EXPECT_EQ(e.tramo.FCK, 35.0);

    // A box that already holds text keeps it on entry.
    ponTexto(v.edFck, "40");
    EntraCampoNumerico(v, fck);
    EXPECT_EQ(v.edFck.Text(), "40");

    EntraCampoNumerico(v, prs1); // no default
    EXPECT_EQ(v.edPrs1.Text(), "");

    // A code box shows the text of its default entry and stores that entry's code.
    EntraCampoCodigo(v, cargas);
    EXPECT_EQ(v.edICar0.Text(), "Eje de 13 Toneladas");
    EXPECT_EQ(e.tramo.TipoCargaConcentrada, 2);
}

// One leave case: the text typed, whether it is accepted, and the variable, the box text and the
// message that follow.
struct Salida {
    std::string nombre;
    bool conDefecto; // edFck (default 350) or edPrs1 (none)
    std::string texto;
    bool aceptado;
    double valor; // the variable afterwards
    std::string mostrado;
    std::string mensaje;
};

TEST_F(Patron, SalidaNumerica)
{
    const std::string incorrecto = "Valor incorrecto";
    const std::string noNumerico = "Seleccione un valor numérico ";
    const std::vector<Salida> casos = {
        {"accepted", true, "300", true, 300, "300", ""},
        // What the mask shows is what is kept: no digit hides behind it.
        {"more decimals than the mask shows", true, "300,4", true, 300, "300", ""},
        {"typed after the shown decimals", false, "0,5509", true, 0.55, "0,55", ""},
        {"empty with a default", true, "", false, 350, "350", incorrecto},
        {"below the minimum with a default", true, "0,0001", false, 350, "350", incorrecto},
        {"not a number with a default", true, "3x", false, 350, "350", noNumerico},
        {"pasted sign", true, "-300", false, 350, "350", noNumerico},
        {"pasted exponent", true, "3e2", false, 350, "350", noNumerico},
        {"not a number, no default: the old value", false, "abc", false, 2.5, "2,50", noNumerico},
        {"below the minimum, no default: it stays", false, "0,0004", false, 0, "0,00", incorrecto},
    };
    for (const Salida &c : casos) {
        SCOPED_TRACE(c.nombre);
        p.mensajes.olvida();
        // An answer is queued only when a message is expected, so an unexpected message finds
        // none.
        if (!c.mensaje.empty()) {
            p.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        const CampoNumerico &campo = c.conDefecto ? fck : prs1;
        // The variable is set to 2.5 first, so a rejected leave shows whether the old value or the
        // default remains.
        campo.variable.de(e) = 2.5;
        ponTexto(campo.control(v), c.texto);
        bool Cancel = false;
        // 0.001 is the least value here. Traced: "0,0001" is below it, so with a default the
        // variable returns to 350 shown "350"; "0,0004" in a box with no default leaves 0, shown
        // "0,00". "0,5509" keeps 0.55 because the mask shows two decimals.
        EXPECT_EQ(SaleCampoNumerico(v, campo, 0.001, 148, Cancel), c.aceptado);
        EXPECT_EQ(Cancel, !c.aceptado);
        EXPECT_DOUBLE_EQ(campo.variable.de(e), c.valor);
        EXPECT_EQ(campo.control(v).Text(), c.mostrado);
        std::vector<MensajeMostrado> esperados;
        if (!c.mensaje.empty()) {
            // Every expected message has an OK button, no icon and the field's title.
            esperados.push_back({c.mensaje, BotonesMensaje::Aceptar, IconoMensaje::Ninguno,
                                 "Característica del hormigón a compresión  "});
        }
        EXPECT_EQ(p.mensajes.mostrados(), esperados);
    }
}

TEST_F(Patron, SalidaDeUnaListaDeCodigos)
{
    const auto titulo = "Tipo de Control";
    bool Cancel = false;
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    // A box left empty is refused with "Dato Requerido"; the box and the code fall back to the
    // default entry, code 1.
    EXPECT_FALSE(SaleCampoCodigo(v, control, 219, Cancel));
    EXPECT_TRUE(Cancel);
    EXPECT_EQ(v.edTipoControl.Text(), "Intenso");
    EXPECT_EQ(e.tramo.TipoControl, 1);

    Cancel = false;
    // The lowercase text matches no entry, so it is refused and reset again.
    ponTexto(v.edTipoControl, "normal"); // compared exactly
    p.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(SaleCampoCodigo(v, control, 219, Cancel));
    EXPECT_TRUE(Cancel);
    EXPECT_EQ(v.edTipoControl.Text(), "Intenso");
    EXPECT_EQ(p.mensajes.mostrados(),
              (std::vector<MensajeMostrado>{
                  {"Dato Requerido", BotonesMensaje::Aceptar, IconoMensaje::Ninguno, titulo},
                  {"Valor incorrecto", BotonesMensaje::Aceptar, IconoMensaje::Ninguno, titulo}}));

    // A new code marks the run and voids its overrides; the same code again does neither.
    Cancel = false;
    e.ejecucion.DatosModificados = false;
    p.ajustes.olvida();
    ponTexto(v.edTipoControl, "Normal");
    // Writing the text already marks the run and voids overrides, so both are reset here to judge
    // only the leave.
    e.ejecucion.DatosModificados = false;
    p.ajustes.olvida();
    EXPECT_TRUE(SaleCampoCodigo(v, control, 219, Cancel));
    EXPECT_FALSE(Cancel);
    EXPECT_EQ(e.tramo.TipoControl, 2);
    EXPECT_TRUE(e.ejecucion.DatosModificados);
    EXPECT_EQ(p.ajustes.veces(), 1);
    e.ejecucion.DatosModificados = false;
    // Leaving again with the same code marks nothing and leaves the void count at 1.
    EXPECT_TRUE(SaleCampoCodigo(v, control, 219, Cancel));
    EXPECT_FALSE(e.ejecucion.DatosModificados);
    EXPECT_EQ(p.ajustes.veces(), 1);

    // The first entry of the live loads has the code 0, and is a valid choice.
    ponTexto(v.edICar0, "No se considera");
    // Code 2 is set first, so storing 0 shows the entry was accepted.
    e.tramo.TipoCargaConcentrada = 2;
    EXPECT_TRUE(SaleCampoCodigo(v, cargas, 242, Cancel));
    EXPECT_EQ(e.tramo.TipoCargaConcentrada, 0);
    EXPECT_FALSE(Cancel);
}

// Choosing with the mouse stores the choice at once; not while a run is being loaded.
TEST_F(Patron, ElegirConElRatonValidaEnElActo)
{
    // The box is wired as the window wires it: a click chooses from the list, and the choice is
    // then validated by the leave check.
    v.edTipoControl.Validate = [this](bool &Cancel) { SaleCampoCodigo(v, control, 219, Cancel); };
    v.edTipoControl.Click = [this] { EligeEnLista(v, v.edTipoControl); };
    e.tramo.TipoControl = 1;
    // During a load the mouse choice is not stored.
    e.ejecucion.Cargando = true;
    ponIndice(v.edTipoControl, 1);
    EXPECT_EQ(e.tramo.TipoControl, 1);
    e.ejecucion.Cargando = false;
    // Index 0 first, so moving to index 1 is a real change that stores code 2 without any message.
    ponIndice(v.edTipoControl, 0);
    ponIndice(v.edTipoControl, 1);
    EXPECT_EQ(e.tramo.TipoControl, 2);
    EXPECT_TRUE(p.mensajes.mostrados().empty());
}

} // namespace
} // namespace dravek
