/*
 * Tests the printer-choice window Impresoras as the engineer would use it. Ventana opens the
 * window over an in-memory printer service and a strict message recorder. LineaLista, LineaAceptar
 * and Abierta build the snapshot lines each test expects. Each test drives focus moves, typing,
 * spin clicks and "Aceptar", then checks three things: the recorded message boxes, the project
 * state's Printer, and whether the window unloaded. An answer for every box has to be queued with
 * responde before the action that shows the box, in the order the boxes appear.
 */
#include "core/shell/Impresoras.h"

#include "apoyo/MensajesGrabadora.h"
#include "apoyo/ServicioImpresorasEnMemoria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::Guion;
using pruebas::MensajeMostrado;
using pruebas::MensajesGrabadora;
using pruebas::ServicioImpresorasEnMemoria;

// Builds the previous printer choice kept in the project state. The defaults (empty name, not PDF,
// one copy) stand for "nothing chosen before", as the ListaYActual cases use them.
ImpresoraActual Actual(const std::string &nombre = "", bool pdf = false, std::int16_t copias = 1)
{
    ImpresoraActual actual;
    actual.DeviceName = nombre;
    actual.ArchivoPdf = pdf;
    actual.Copies = copias;
    return actual;
}

// The expected list lines and indexes refer to positions in this vector: 0 is "HP LaserJet 4", 1
// is "Canon iR-ADV" and 2 is "Oficina 2".
const std::vector<std::string> TresImpresoras = {"HP LaserJet 4", "Canon iR-ADV", "Oficina 2"};

// A window opened with the machine's printers; the engineer's moves go through the leave
// check as the view carries them. With the print service stopped the window's opening box is
// answered.
struct Ventana {
    // Form_Load runs only after the previous Printer, the service's answering state and any answer
    // for the opening box are in place, so the load sees all of them.
    explicit Ventana(ServicioImpresorasEnMemoria servicioInicial,
                     const ImpresoraActual &actual = Actual(), bool servicioResponde = true)
        : servicio(std::move(servicioInicial))
    {
        estado.Printer = actual;
        servicio.ponResponde(servicioResponde);
        if (!servicioResponde) {
            // A stopped service makes the window show one box while it opens. Its answer must be
            // queued before Form_Load or the strict recorder has nothing to give.
            mensajes.responde(RespuestaMensaje::Aceptar);
        }
        ventana.Form_Load();
        ventana.cumplePeticionFoco();
    }

    // Types a number of copies into the box (the focus goes there first).
    void Copias(const std::string &texto)
    {
        // cambiaFoco returns false when a leave check keeps the focus where it is. A failed ASSERT
        // here returns from Copias only, not from the calling test.
        ASSERT_TRUE(ventana.cambiaFoco(ventana.tbCopias));
        ponTexto(ventana.tbCopias, texto);
    }
    // Clicks "Aceptar": the box's leave check first.
    void Acepta()
    {
        // When the copies box's leave check refuses the move, the click is never made, as an
        // engineer's click would not reach the button either.
        if (ventana.cambiaFoco(ventana.btAceptar)) {
            pulsa(ventana.btAceptar);
        }
    }

    // Declaration order matters: estado, mensajes and servicio are initialised before ventana,
    // which is built from references to them.
    EstadoObra estado;
    MensajesGrabadora mensajes{Guion::Estricto};
    ServicioImpresorasEnMemoria servicio;
    Impresoras ventana{estado, mensajes, servicio};
};

// Joins the entries with "|" and names the selected one as Text. For example, ({"A", "B"}, 1)
// gives Text="B" ListIndex=1 List=[A|B]. An indice of -1 gives an empty Text. Any other indice
// must be inside the vector, because it is not bounds-checked.
std::string LineaLista(const std::vector<std::string> &entradas, int indice)
{
    std::string lista;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        lista += (i == 0 ? "" : "|") + entradas[i];
    }
    const std::string texto = indice >= 0 ? entradas[static_cast<std::size_t>(indice)] : "";
    return "ListaImpresoras: Text=\"" + texto + "\" ListIndex=" + std::to_string(indice) +
           " List=[" + lista + "] Locked=0 Enabled=1 Visible=1 BackColor=Editable";
}

// "Aceptar" with a printer selected, or disabled with the reason as its tip.
std::string LineaAceptar(bool elegida)
{
    return elegida ? "btAceptar: Caption=\"Aceptar\" Enabled=1 Visible=1 ToolTipText=\"\""
                   : "btAceptar: Caption=\"Aceptar\" Enabled=0 Visible=1 "
                     "ToolTipText=\"Elija una impresora de la lista\"";
}

// The snapshot of a freshly opened window, with the focus on the list. With elegida false,
// "Aceptar" is expected disabled with its tip.
std::vector<std::string> Abierta(const std::string &lista, const std::string &copias,
                                 bool elegida = true)
{
    return {
        "Caption=\"Impresoras del sistema\"",
        lista,
        "lbCopias: Caption=\"Nº de copias\" Enabled=1 Visible=1",
        "tbCopias: Text=\"" + copias + "\" Locked=0 Enabled=1 Visible=1 BackColor=Editable",
        "spCopias: Enabled=1 Visible=1",
        LineaAceptar(elegida),
        "Foco=ListaImpresoras",
    };
}

// The list shows the installed printers in the platform's order and selects the current one:
// the one chosen before, else the system's default; with none installed, the PDF printer.
TEST(Impresoras, ListaYActual)
{
    struct Caso {
        const char *nombre;
        std::vector<std::string> instaladas;
        std::string predeterminada;
        ImpresoraActual actual;
        std::vector<std::string> lista;
        int seleccion;
    };
    // The selection index is -1 whenever neither the previous name nor a default matches an
    // installed printer. A previous PDF choice does not select anything either once printers
    // exist.
    const std::vector<Caso> casos = {
        {"three, the second chosen before", TresImpresoras, "Oficina 2",
         Actual("Canon iR-ADV", false, 4), TresImpresoras, 1},
        {"three, none chosen: the default", TresImpresoras, "Oficina 2", Actual(), TresImpresoras,
         2},
        {"one", {"HP LaserJet 4"}, "HP LaserJet 4", Actual(), {"HP LaserJet 4"}, 0},
        {"the chosen one has gone", TresImpresoras, "", Actual("Vieja"), TresImpresoras, -1},
        {"no default", TresImpresoras, "", Actual(), TresImpresoras, -1},
        {"none installed", {}, "", Actual(), {"Fichero PDF"}, 0},
        {"the PDF printer before, printers now", TresImpresoras, "HP LaserJet 4", Actual("", true),
         TresImpresoras, -1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The service is brace-initialised from the installed names and the default name.
        Ventana v({caso.instaladas, caso.predeterminada}, caso.actual);
        // The copies box shows the previous Copies as text: for example "4" in the first case, and
        // "1" from the Actual() default in the others.
        EXPECT_EQ(v.ventana.Instantanea(),
                  Abierta(LineaLista(caso.lista, caso.seleccion),
                          std::to_string(caso.actual.Copies), caso.seleccion >= 0));
        EXPECT_TRUE(v.mensajes.mostrados().empty());
        // Only an empty list asks whether the print service answers.
        EXPECT_EQ(v.servicio.preguntasServicio, caso.instaladas.empty() ? 1 : 0);
    }
}

// Accepting makes the selected printer, with the copies of the box, the one every later print
// uses, and tells so; the window closes.
TEST(Impresoras, AceptarEstableceLaImpresora)
{
    {
        SCOPED_TRACE("one copy");
        Ventana v({TresImpresoras, "HP LaserJet 4"});
        // Selects row 1, "Canon iR-ADV", over the default "HP LaserJet 4", so the message proves
        // that the selected row wins.
        ponIndice(v.ventana.ListaImpresoras, 1);
        // One copy shows only the confirmation box, so a single Aceptar answer is queued.
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{{"Se usará la impresora: Canon iR-ADV",
                                                 BotonesMensaje::Aceptar,
                                                 IconoMensaje::Informacion, ""}}));
        EXPECT_EQ(v.estado.Printer.DeviceName, "Canon iR-ADV");
        EXPECT_FALSE(v.estado.Printer.ArchivoPdf);
        EXPECT_EQ(v.estado.Printer.Copies, 1);
        EXPECT_TRUE(v.ventana.Descargada());
    }
    {
        SCOPED_TRACE("three copies, Yes");
        Ventana v({TresImpresoras, "HP LaserJet 4"});
        v.Copias("3");
        // More than one copy first asks Yes/No. The Si is queued ahead of the Aceptar because
        // answers are consumed in the order the boxes show.
        v.mensajes.responde(RespuestaMensaje::Si);
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{
                      {"¿ Quiere imprimir 3 copias ?", BotonesMensaje::SiNo,
                       IconoMensaje::Pregunta, "AVISO"},
                      {"Se imprimiran 3 por la impresora: HP LaserJet 4", BotonesMensaje::Aceptar,
                       IconoMensaje::Informacion, ""},
                  }));
        EXPECT_EQ(v.estado.Printer.DeviceName, "HP LaserJet 4");
        EXPECT_EQ(v.estado.Printer.Copies, 3);
        EXPECT_TRUE(v.ventana.Descargada());
    }
    {
        SCOPED_TRACE("the most copies a printer takes");
        Ventana v({TresImpresoras, "Oficina 2"});
        // 32767 is the largest std::int16_t, the type Actual gives Copies.
        v.Copias("32767");
        v.mensajes.responde(RespuestaMensaje::Si);
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.estado.Printer.Copies, 32767);
        EXPECT_EQ(v.mensajes.mostrados().back().texto,
                  "Se imprimiran 32767 por la impresora: Oficina 2");
    }
    {
        SCOPED_TRACE("no printer installed: the PDF printer");
        // No printers installed and no default: the list holds only "Fichero PDF".
        Ventana v({{}, ""});
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{{"Se usará la impresora: Fichero PDF",
                                                 BotonesMensaje::Aceptar,
                                                 IconoMensaje::Informacion, ""}}));
        EXPECT_TRUE(v.estado.Printer.ArchivoPdf);
        // Choosing the PDF printer is recorded through ArchivoPdf, with DeviceName left empty.
        EXPECT_EQ(v.estado.Printer.DeviceName, "");
        EXPECT_TRUE(v.ventana.Descargada());
    }
}

// Whatever refuses the acceptance leaves the window open and the printer as it was.
TEST(Impresoras, AceptarRechazado)
{
    // The state before each case. The checks at the end expect it untouched by every refusal.
    const ImpresoraActual antes = Actual("Oficina 2", false, 2);
    struct Caso {
        const char *nombre;
        std::string copias;
        std::vector<RespuestaMensaje> respuestas;
        std::vector<MensajeMostrado> mensajes;
    };
    // 0, -2 and an empty box pass the box's own leave check (see ComprobacionDeLaCaja). Acceptance
    // then refuses all three with this one box.
    const MensajeMostrado mayorQueCero{"Seleccione un valor mayor que 0 ", BotonesMensaje::Aceptar,
                                       IconoMensaje::Ninguno, "Numero de copias"};
    const std::vector<Caso> casos = {
        {"three copies, No",
         "3",
         {RespuestaMensaje::No},
         {{"¿ Quiere imprimir 3 copias ?", BotonesMensaje::SiNo, IconoMensaje::Pregunta,
           "AVISO"}}},
        {"0", "0", {RespuestaMensaje::Aceptar}, {mayorQueCero}},
        {"-2", "-2", {RespuestaMensaje::Aceptar}, {mayorQueCero}},
        {"empty", "", {RespuestaMensaje::Aceptar}, {mayorQueCero}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Ventana v({TresImpresoras, ""}, antes);
        // Row 0, "HP LaserJet 4", differs from the previous "Oficina 2", so a wrongful acceptance
        // would show in the state.
        ponIndice(v.ventana.ListaImpresoras, 0);
        v.Copias(caso.copias);
        for (const RespuestaMensaje r : caso.respuestas) {
            v.mensajes.responde(r);
        }
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados(), caso.mensajes);
        EXPECT_FALSE(v.ventana.Descargada());
        EXPECT_EQ(v.estado.Printer.DeviceName, "Oficina 2");
        EXPECT_EQ(v.estado.Printer.Copies, 2);
    }
    {
        SCOPED_TRACE("no row selected: Aceptar cannot be pressed till one is");
        Ventana v({TresImpresoras, ""});
        // With no row selected, the button snapshot expects it disabled with the reason as its
        // tip. Pressing it then shows nothing and leaves the window open.
        EXPECT_EQ(v.ventana.btAceptar.Estado(), LineaAceptar(false));
        v.Acepta();
        EXPECT_TRUE(v.mensajes.mostrados().empty());
        EXPECT_FALSE(v.ventana.Descargada());
        EXPECT_EQ(v.estado.Printer.DeviceName, "");
        // Selecting row 2 enables the button. The next press then sets "Oficina 2" and unloads the
        // window.
        ponIndice(v.ventana.ListaImpresoras, 2);
        EXPECT_EQ(v.ventana.btAceptar.Estado(), LineaAceptar(true));
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.estado.Printer.DeviceName, "Oficina 2");
        EXPECT_TRUE(v.ventana.Descargada());
    }
    {
        SCOPED_TRACE("the printer was removed while the window was open");
        Ventana v({TresImpresoras, ""}, antes);
        ponIndice(v.ventana.ListaImpresoras, 0);
        // Removes the selected "HP LaserJet 4" from the service after the window listed it. The
        // list still shows it, and acceptance is expected to report the printer as gone.
        v.servicio.ponInstaladas({"Canon iR-ADV", "Oficina 2"});
        v.Copias("1");
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{
                      {"error: 482\nDescripción: La impresora ya no está instalada: HP LaserJet 4",
                       BotonesMensaje::Aceptar, IconoMensaje::Ninguno, ""}}));
        EXPECT_FALSE(v.ventana.Descargada());
        EXPECT_EQ(v.estado.Printer.DeviceName, "Oficina 2");
        EXPECT_EQ(v.estado.Printer.Copies, 2);
    }
}

// A print service that does not answer lists no printer, as one without printers does: the
// window says the service is what is wrong, never that the printer is gone, and the printer
// stays as it was.
TEST(Impresoras, ServicioDeImpresionParado)
{
    // "ColaB" is at index 1 of colas, so the window opens with it selected, as the first check
    // confirms.
    const ImpresoraActual antes = Actual("ColaB", false, 2);
    const std::vector<std::string> colas = {"ColaA", "ColaB"};
    {
        SCOPED_TRACE("stopped while the window is open");
        Ventana v({colas, ""}, antes);
        EXPECT_EQ(v.ventana.ListaImpresoras.ListIndex(), 1);
        // The service stops after the list was filled. Acceptance must then blame the service
        // rather than report "ColaB" as missing.
        v.servicio.ponResponde(false);
        v.Copias("1");
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(
            v.mensajes.mostrados(),
            (std::vector<MensajeMostrado>{
                {"El servicio de impresión no responde: no se puede elegir la impresora "
                 "\"ColaB\".\nCompruebe que el servicio de impresión está en marcha y "
                 "pulse de nuevo \"Aceptar\".",
                 BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Impresoras del sistema"}}));
        EXPECT_FALSE(v.ventana.Descargada());
        EXPECT_EQ(v.estado.Printer.DeviceName, "ColaB");
        EXPECT_EQ(v.estado.Printer.Copies, 2);

        // Started again: the same press chooses it.
        v.mensajes.olvida();
        v.servicio.ponResponde(true);
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados().size(), 1U);
        EXPECT_EQ(v.estado.Printer.DeviceName, "ColaB");
        // Copies becomes 1 because the box still holds the "1" typed before the failed press.
        EXPECT_EQ(v.estado.Printer.Copies, 1);
        EXPECT_TRUE(v.ventana.Descargada());
    }
    {
        SCOPED_TRACE("stopped when the window opens");
        // Opening with the service stopped: the list falls back to "Fichero PDF" alone. The copies
        // box still shows the previous 2.
        Ventana v({colas, ""}, antes, false);
        EXPECT_EQ(
            v.mensajes.mostrados(),
            (std::vector<MensajeMostrado>{
                {"El servicio de impresión no responde: no se pueden mostrar las "
                 "impresoras instaladas.\nCompruebe que el servicio de impresión está en "
                 "marcha y vuelva a abrir esta ventana, o elija \"Fichero PDF\".",
                 BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Impresoras del sistema"}}));
        EXPECT_EQ(v.ventana.Instantanea(), Abierta(LineaLista({"Fichero PDF"}, 0), "2"));
        v.mensajes.olvida();
        // Two copies ask Yes/No before the final box, so Si is queued first.
        v.mensajes.responde(RespuestaMensaje::Si);
        v.mensajes.responde(RespuestaMensaje::Aceptar);
        v.Acepta();
        EXPECT_EQ(v.mensajes.mostrados().back().texto, "Se imprimiran 2 por la impresora: "
                                                       "Fichero PDF");
        EXPECT_TRUE(v.estado.Printer.ArchivoPdf);
    }
    {
        SCOPED_TRACE("the English wording");
        EstadoObra estado;
        // Sets the language offset on the state before the window is built. The same box is then
        // expected with its English wording and title.
        estado.ejecucion.DesplazamientoIdioma = 5000;
        MensajesGrabadora mensajes{Guion::Estricto};
        ServicioImpresorasEnMemoria servicio({colas, ""});
        // Built without Ventana, because the language has to be set before construction. The press
        // below uses pulsa directly, so no leave check runs.
        Impresoras ventana{estado, mensajes, servicio};
        ventana.Form_Load();
        // Row 0, so the box names "ColaA".
        ponIndice(ventana.ListaImpresoras, 0);
        servicio.ponResponde(false);
        mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(ventana.btAceptar);
        EXPECT_EQ(mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{
                      {"The print service cannot be reached: unable to choose the printer "
                       "\"ColaA\".\nCheck that the print service is running, then press "
                       "\"OK\".",
                       BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "System Printers"}}));
    }
}

// Leaving the copies box: a number that is not whole, not a number, or more than the printer
// can count keeps the focus there with its text to be selected; a whole number passes, however
// small (acceptance refuses those).
TEST(Impresoras, ComprobacionDeLaCaja)
{
    struct Caso {
        std::string copias;
        std::string mensaje; // empty: it passes
    };
    // "1e9" is a number but too large, while "1e999" counts as not numeric. "2.0" and " 7 " pass
    // as whole numbers. "-2.5" gets the whole-number message rather than a range one.
    const std::vector<Caso> casos = {
        {"2.5", "Seleccione un valor entero "},
        {"2,5", "Seleccione un valor entero "},
        {"-2.5", "Seleccione un valor entero "},
        {"abc", "Seleccione un valor numérico "},
        {"3x", "Seleccione un valor numérico "},
        {"32768", "El número de copias no puede pasar de 32767"},
        {"1e9", "El número de copias no puede pasar de 32767"},
        {"1e999", "Seleccione un valor numérico "},
        {"32767", ""},
        {"", ""},
        {"  ", ""},
        {"0", ""},
        {"-2", ""},
        {" 7 ", ""},
        {"2.0", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE("\"" + caso.copias + "\"");
        Ventana v({TresImpresoras, "HP LaserJet 4"});
        v.Copias(caso.copias);
        if (!caso.mensaje.empty()) {
            v.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        // Moving the focus to the list runs the copies box's leave check. The move succeeds only
        // when the text passes.
        const bool movido = v.ventana.cambiaFoco(v.ventana.ListaImpresoras);
        EXPECT_EQ(movido, caso.mensaje.empty());
        if (caso.mensaje.empty()) {
            EXPECT_TRUE(v.mensajes.mostrados().empty());
            // A null pending selection means no text selection was asked for.
            EXPECT_EQ(v.ventana.SeleccionPendiente(), nullptr);
        } else {
            EXPECT_EQ(v.mensajes.mostrados(),
                      (std::vector<MensajeMostrado>{{caso.mensaje, BotonesMensaje::Aceptar,
                                                     IconoMensaje::Ninguno, "Numero de copias"}}));
            EXPECT_EQ(v.ventana.Foco(), &v.ventana.tbCopias);
            EXPECT_EQ(v.ventana.SeleccionPendiente(), &v.ventana.tbCopias);
        }
        // The check never changes the typed text, whether it passes or not.
        EXPECT_EQ(v.ventana.tbCopias.Text(), caso.copias);
    }
}

// The spin button steps the copies by one, never below 1 going down nor beyond what the
// printer counts going up, and its writes are not checked as the engineer's typing is.
TEST(Impresoras, BotonDeGiro)
{
    struct Caso {
        std::string antes;
        bool arriba;
        std::string despues;
    };
    // The expected values fit rounding half to even before the step: 2.5 becomes 2 then 3, and 3.5
    // becomes 4 then 5. Down from 1, 0 or -3 leaves the text unchanged. Up from 99999 leaves it
    // unchanged, while down from 99999 gives 32767. Empty or non-numeric text going up gives 1.
    const std::vector<Caso> casos = {
        {"", true, "1"},           {"abc", true, "1"},         {"1", false, "1"},
        {"0", false, "0"},         {"-3", false, "-3"},        {"5", false, "4"},
        {"5", true, "6"},          {"2.5", true, "3"},         {"3.5", true, "5"},
        {"32766", true, "32767"},  {"32767", true, "32767"},   {"99999", true, "99999"},
        {"99999", false, "32767"}, {"-99999", true, "-32768"}, {"1e300", false, "32767"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE("\"" + caso.antes + "\" " + (caso.arriba ? "up" : "down"));
        Ventana v({TresImpresoras, "HP LaserJet 4"});
        // ponTexto writes without a focus change, so no leave check runs before the spin.
        ponTexto(v.ventana.tbCopias, caso.antes);
        caso.arriba ? giraArriba(v.ventana.spCopias) : giraAbajo(v.ventana.spCopias);
        EXPECT_EQ(v.ventana.tbCopias.Text(), caso.despues);
        // The spin's writes leave ComprobarCopias set, and show no box.
        EXPECT_TRUE(v.ventana.ComprobarCopias);
        EXPECT_TRUE(v.mensajes.mostrados().empty());
    }
}

} // namespace
} // namespace dravek
