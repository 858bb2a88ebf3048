/*
 * Tests the protection measures window for chemical aggressiveness: its opening state, tab order,
 * how typed and pasted values are formatted or refused, the report, printing and closing, and the
 * notes file. Each window is built over a job state, a recorder of shown messages in strict script
 * mode, a fixed clock, a recording printer behind a listing output, and a fake print job.
 * Form_Load must run before cumplePeticionFoco, which applies the focus the window asked for. Any
 * test that expects a message queues its answer with responde before the action that shows it.
 */
#include "core/protection/Protecciones.h"

#include "apoyo/CarpetaPrueba.h"
#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/SeparadorPrueba.h"
#include "apoyo/TextoPrueba.h"
#include "apoyo/TrabajoFalso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::Guion;
using pruebas::ImpresoraGrabadora;
using pruebas::MensajeMostrado;
using pruebas::MensajesGrabadora;

// Builds the expected snapshot line of a text box; only the text and Locked vary, while Enabled,
// Visible and BackColor are fixed, so LineaCaja("txpH(1)", "") gives `txpH(1): Text="" Locked=0
// Enabled=1 Visible=1 BackColor=Editable`.
std::string LineaCaja(const std::string &nombre, const std::string &texto, bool bloqueada = false)
{
    return nombre + ": Text=\"" + texto + "\" Locked=" + (bloqueada ? "1" : "0") +
           " Enabled=1 Visible=1 BackColor=Editable";
}

// Expected snapshot line of a label, with its caption quoted.
std::string LineaRotulo(const std::string &nombre, const std::string &caption)
{
    return nombre + ": Caption=\"" + caption + "\" Enabled=1 Visible=1";
}

// Expected snapshot line of a button, including its tooltip text.
std::string LineaBoton(const std::string &nombre, const std::string &caption,
                       const std::string &ayuda)
{
    return nombre + ": Caption=\"" + caption + "\" Enabled=1 Visible=1 ToolTipText=\"" + ayuda +
           "\"";
}

// The window as it opens in Spanish with no notes file: the pH box took the focus.
std::vector<std::string> VentanaAbierta()
{
    // Instantanea is compared as a whole vector, so the order of these lines must match the
    // window's own order: caption, first frames, the locked note box, then the pH box already
    // holding 7.00.
    std::vector<std::string> v = {
        "Caption=\"Medidas de protección\"",
        LineaRotulo("Frame1", "Agresividad química"),
        LineaRotulo("Frame2", "Medio agresivo: agua exterior e interior"),
        LineaCaja("lbNota", "Ejemplo", true),
        LineaCaja("txpH(0)", "7.00"),
    };
    // The other eight inputs, indices 1 to 8, open empty; only the pH box starts with a value.
    for (int i = 1; i < 9; ++i) {
        v.push_back(LineaCaja("txpH(" + std::to_string(i) + ")", ""));
    }
    // Check1 starts unticked and the result box is locked and empty; the leading blanks in the
    // button captions are part of the expected text.
    const std::vector<std::string> resto = {
        LineaRotulo("Frame3", "Medio agresivo: terrenos"),
        "Check1: Value=0 Enabled=1 Visible=1 Caption=\"Alterna ciclos humedad/desecación o "
        "tuberias semienterradas\"",
        LineaRotulo("Frame4", "Medio agresivo: suelos con baja resistividad"),
        LineaRotulo("Frame5", "Medio agresivo: corrientes vagabundas"),
        LineaCaja("edResultadoAgres", "", true),
        LineaBoton("btCalculoAgres", "   Visualizar", "Realiza el calculo hidráulico"),
        LineaBoton("btImprimeAgres", "  Imprimir", "Imprime el resultado calculado"),
        LineaBoton("btCerrarAgres", "  Cerrar", "Vuelve atrás o cierra la ventana"),
    };
    v.insert(v.end(), resto.begin(), resto.end());
    // Nine name and unit pairs indexed like txpH; pH has no unit, and the trailing blank in "NH4
    // (+) " is expected as written.
    const std::vector<std::pair<std::string, std::string>> etiquetas = {
        {"pH", ""},
        {"CO2 agresivo", "mg/l"},
        {"NH4 (+) ", "mg/l"},
        {"Mg (2+)", "mg/l"},
        {"SO4 (2-) (agua exterior)", "mg/l"},
        {"SO4 (2-)", "mg/Kg"},
        {"Resistividad del terreno", "Ohmio x m"},
        {"Corriente", "mV"},
        {"SO4 (2-) (agua interior)", "mg/l"},
    };
    // Each index adds its name label and then its unit label, so the two kinds alternate in the
    // snapshot.
    for (std::size_t i = 0; i < etiquetas.size(); ++i) {
        const std::string n = "(" + std::to_string(i) + ")";
        v.push_back(LineaRotulo("lbAguas" + n, etiquetas[i].first));
        v.push_back(LineaRotulo("lbUnidadesAgres" + n, etiquetas[i].second));
    }
    // The focus line comes last and names the control that holds the focus.
    v.push_back("Foco=txpH(0)");
    return v;
}

// Replaces the line of the same control (or the focus line) in an expected snapshot.
void Cambia(std::vector<std::string> &instantanea, const std::string &linea)
{
    // The key is the text before the first ':' or '=', so "Foco=txpH(1)" keys as "Foco" and a
    // control line keys as its control name.
    const std::string nombre = linea.substr(0, linea.find_first_of(":="));
    for (std::string &l : instantanea) {
        // Only the first line with the same key is replaced, so the snapshot keeps its length and
        // order.
        if (l.substr(0, l.find_first_of(":=")) == nombre) {
            l = linea;
            return;
        }
    }
    // A line with no matching key records a non-fatal failure and leaves the snapshot unchanged.
    ADD_FAILURE() << "no line for " << nombre;
}

class ProteccionesTest : public ::testing::Test {
protected:
    // The application path must end in a slash because the notes file name is appended to it
    // directly, giving "/opt/dravek/Aguaspuras_esp.rtf".
    ProteccionesTest()
    {
        estado.ejecucion.RutaAplicacion = "/opt/dravek/";
        // Loading asks for focus on the pH box, and cumplePeticionFoco grants it, so every fixture
        // test starts there.
        ventana.Form_Load();
        ventana.cumplePeticionFoco();
    }

    // Gives the input box for an element index, such as ElementoMg.
    CajaTexto &Entrada(int i) { return ventana.txpH[static_cast<std::size_t>(i)]; }

    // The engineer clicks a button: the box that has the focus is checked first.
    void Pulsa(Boton &boton)
    {
        // cambiaFoco returns false when the box being left refuses its value; the button is then
        // not pressed. After a press, any focus the click asked for is applied.
        if (ventana.cambiaFoco(boton)) {
            pulsa(boton);
            ventana.cumplePeticionFoco();
        }
    }

    EstadoObra estado;
    // Strict mode: each test that expects a message queues an answer for it first.
    MensajesGrabadora mensajes{Guion::Estricto};
    pruebas::RelojFijo reloj;
    ImpresoraGrabadora impresora;
    // Members are built in declaration order, so the clock and printer exist before salida takes
    // them and everything exists before ventana is built last.
    SalidaListado salida{reloj, impresora};
    pruebas::TrabajoFalso impresion;
    Protecciones ventana{estado, mensajes, salida, impresion, AccesoEleccionImpresora::Directo};
};

TEST_F(ProteccionesTest, AbreConSusTextosYElPHEnfocado)
{
    EXPECT_EQ(ventana.Instantanea(), VentanaAbierta());
    EXPECT_EQ(ventana.FicheroNotas(), "/opt/dravek/Aguaspuras_esp.rtf");
    // The pH box is also the pending selection right after opening.
    EXPECT_EQ(ventana.SeleccionPendiente(), &Entrada(0));
    EXPECT_FALSE(ventana.Descargada());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(ProteccionesTest, OrdenDeTabulacion)
{
    std::vector<std::string> nombres;
    for (const Control *c : ventana.OrdenTabulacion()) {
        nombres.push_back(c->Name());
    }
    // The order is not the index order: txpH(8) comes between txpH(4) and txpH(5), Check1 sits
    // between txpH(5) and txpH(6), and neither the note box nor the result box is included.
    EXPECT_EQ(nombres,
              (std::vector<std::string>{"txpH(0)", "txpH(1)", "txpH(2)", "txpH(3)", "txpH(4)",
                                        "txpH(8)", "txpH(5)", "Check1", "txpH(6)", "txpH(7)",
                                        "btCalculoAgres", "btImprimeAgres", "btCerrarAgres"}));
}

TEST_F(ProteccionesTest, VisualizarEnSeguidaDaElInformeDelPHSolo)
{
    // With nothing edited, Visualizar reports only the pH, which at 7.00 needs no protection.
    Pulsa(ventana.btCalculoAgres);
    std::vector<std::string> esperado = VentanaAbierta();
    // Each underline has as many characters as its heading, for example 28 for "ANÁLISIS DE MEDIOS
    // AGRESIVOS"; the result box stays locked.
    Cambia(esperado,
           LineaCaja("edResultadoAgres",
                     "ANÁLISIS DE MEDIOS AGRESIVOS\n" + std::string(28, '=') +
                         "\n\nFactores que deben considerarse\n" + std::string(31, '-') +
                         "\n\nMedio agresivo: agua exterior e interior\npH" + pruebas::B(38) +
                         " =     7.00 \n\nMEDIDAS DE PROTECCION\n" + std::string(21, '=') +
                         "\n\nNo es necesaria ninguna protección contra agresión química\n",
                     true));
    // Pressing the button moves the focus onto it.
    Cambia(esperado, "Foco=btCalculoAgres");
    EXPECT_EQ(ventana.Instantanea(), esperado);
    // Visualizar writes to the screen only; nothing reaches the printer.
    EXPECT_TRUE(impresora.operaciones().empty());
    // The stored pH value is the opening 7.0.
    EXPECT_EQ(ventana.ValoresAgresividad()[ElementoPH], 7.0);
}

TEST_F(ProteccionesTest, UnaCajaVaciadaQuedaACeroYSoloLaVaciaSeRellena)
{
    // The pH box is emptied without being left; leaving it turns the empty text into 0.00.
    ponTexto(Entrada(0), "");
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(1)));
    std::vector<std::string> esperado = VentanaAbierta();
    Cambia(esperado, LineaCaja("txpH(0)", "0.00"));
    // The box that was entered was empty, so it is also filled with 0.00.
    Cambia(esperado, LineaCaja("txpH(1)", "0.00"));
    Cambia(esperado, "Foco=txpH(1)");
    EXPECT_EQ(ventana.Instantanea(), esperado);
    EXPECT_EQ(ventana.SeleccionPendiente(), &Entrada(1));

    // Back in the pH box showing 0.00: nothing is filled in.
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(0)));
    Cambia(esperado, "Foco=txpH(0)");
    EXPECT_EQ(ventana.Instantanea(), esperado);
    EXPECT_EQ(ventana.SeleccionPendiente(), &Entrada(0));
}

TEST_F(ProteccionesTest, LoTecleadoSeMuestraConDosDecimalesYElSeparadorDelUsuario)
{
    // coma selects a comma as the user's separator; teclas are the keys typed, tecleado is the
    // text while typing, mostrado is the text after leaving, and valor is the stored number.
    struct Caso {
        bool coma;
        std::string teclas;
        std::string tecleado;
        std::string mostrado;
        double valor;
    };
    // Worked cases: "1,5" with a dot separator shows "1.5"; in "3a+b.2.4" letters, '+' and the
    // second dot are dropped, leaving 3.24; "98\b7" has a backspace that deletes the 8, leaving
    // 97.
    const std::vector<Caso> casos = {
        {false, "12.5", "12.5", "12.50", 12.5},    {false, "1,5", "1.5", "1.50", 1.5},
        {false, "3a+b.2.4", "3.24", "3.24", 3.24}, {true, "12.5", "12,5", "12,50", 12.5},
        {true, "7,25", "7,25", "7,25", 7.25},      {false, "98\b7", "97", "97.00", 97},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas);
        // A fresh window per case lets the separator be set before Form_Load; the fixture's salida
        // is shared because nothing is printed.
        EstadoObra e;
        MensajesGrabadora m{Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        Protecciones v{e, m, salida, trabajo, AccesoEleccionImpresora::Directo};
        if (c.coma) {
            pruebas::PonSeparador(e.ejecucion, ',');
        }
        v.Form_Load();
        v.cumplePeticionFoco();
        ASSERT_TRUE(v.cambiaFoco(v.txpH[ElementoCO2]));
        // The box is emptied first so that the keys are not added to its existing text.
        ponTexto(v.txpH[ElementoCO2], "");
        teclea(v.txpH[ElementoCO2], c.teclas);
        EXPECT_EQ(v.txpH[ElementoCO2].Text(), c.tecleado);
        // Leaving the box formats it to two decimals with the user's separator.
        ASSERT_TRUE(v.cambiaFoco(v.txpH[ElementoNH4]));
        EXPECT_EQ(v.txpH[ElementoCO2].Text(), c.mostrado);
        EXPECT_DOUBLE_EQ(v.ValoresAgresividad()[ElementoCO2], c.valor);
    }
}

TEST_F(ProteccionesTest, UnTextoPegadoNoNumericoSeRechaza)
{
    // 450 is accepted on leaving, and entering the exterior sulphates box fills it with 0.00.
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoMg)));
    ponTexto(Entrada(ElementoMg), "450");
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoSulfatosExterior)));
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoMg)));
    ponTexto(Entrada(ElementoMg), "abc");
    ventana.OlvidaSeleccion();

    // The answer is queued before the non-numeric message appears.
    mensajes.responde(RespuestaMensaje::Aceptar);
    // Leaving is refused; the message title is the input's label.
    EXPECT_FALSE(ventana.cambiaFoco(Entrada(ElementoSulfatosInterior)));
    EXPECT_EQ(mensajes.mostrados(), (std::vector<MensajeMostrado>{
                                        {"Seleccione un valor numérico ", BotonesMensaje::Aceptar,
                                         IconoMensaje::Ninguno, "Mg (2+)"}}));
    std::vector<std::string> esperado = VentanaAbierta();
    // The refused box shows its last accepted value again, and the box entered earlier keeps its
    // 0.00.
    Cambia(esperado, LineaCaja("txpH(3)", "450.00"));
    Cambia(esperado, LineaCaja("txpH(4)", "0.00"));
    Cambia(esperado, "Foco=txpH(3)");
    EXPECT_EQ(ventana.Instantanea(), esperado);
    // The stored magnesium value stays at the last accepted 450.
    EXPECT_EQ(ventana.ValoresAgresividad()[ElementoMg], 450.0);
    EXPECT_EQ(ventana.SeleccionPendiente(), &Entrada(ElementoMg));
}

// A value beyond the physical bounds of its input (a negative one pasted, a pH of 657 from a
// lost decimal separator) is refused naming the bound passed, titled with the input's name; the
// box shows again the value it held and keeps the focus.
TEST_F(ProteccionesTest, UnValorFueraDeSusLimitesSeRechazaNombrandoElLimite)
{
    struct Caso {
        int elemento;
        std::string pegado;
        std::string mensaje;
        std::string titulo;
    };
    // Each pasted value passes one bound, and the message names that bound: 14.01 is just above
    // the pH maximum, and "1e6" is read as a number and refused by its maximum rather than as
    // non-numeric.
    const std::vector<Caso> casos = {
        {ElementoPH, "657", "Valor incorrecto (máximo 14)", "pH"},
        {ElementoPH, "14.01", "Valor incorrecto (máximo 14)", "pH"},
        {ElementoResistividad, "-3", "Valor incorrecto (mínimo 0)", "Resistividad del terreno"},
        {ElementoCO2, "100000.5", "Valor incorrecto (máximo 100000)", "CO2 agresivo"},
        {ElementoSulfatosInterior, "1e6", "Valor incorrecto (máximo 100000)",
         "SO4 (2-) (agua interior)"},
        {ElementoSulfatosTerreno, "1000001", "Valor incorrecto (máximo 1000000)", "SO4 (2-)"},
        {ElementoCorriente, "100001", "Valor incorrecto (máximo 100000)", "Corriente"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pegado);
        EstadoObra e;
        MensajesGrabadora m{Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        Protecciones v{e, m, salida, trabajo, AccesoEleccionImpresora::Directo};
        v.Form_Load();
        v.cumplePeticionFoco();
        CajaTexto &caja = v.txpH[static_cast<std::size_t>(c.elemento)];
        ASSERT_TRUE(v.cambiaFoco(caja));
        // The text is taken after entering the box, so it includes anything filled in on entry.
        const std::string antes = caja.Text();
        ponTexto(caja, c.pegado);
        v.OlvidaSeleccion();
        m.responde(RespuestaMensaje::Aceptar);
        // Leaving for the Visualizar button is refused, so the button gets neither the focus nor
        // the click.
        EXPECT_FALSE(v.cambiaFoco(v.btCalculoAgres));
        EXPECT_EQ(m.mostrados(),
                  (std::vector<MensajeMostrado>{
                      {c.mensaje, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, c.titulo}}));
        EXPECT_EQ(caja.Text(), antes);
        EXPECT_EQ(v.Foco(), &caja);
        EXPECT_EQ(v.SeleccionPendiente(), &caja);
        // The stored value stays at its opening value: 7.0 for pH and 0.0 for the others.
        EXPECT_EQ(v.ValoresAgresividad()[static_cast<std::size_t>(c.elemento)],
                  c.elemento == ElementoPH ? 7.0 : 0.0);
    }
}

// The bounds themselves are accepted.
TEST_F(ProteccionesTest, LosLimitesSeAdmiten)
{
    // The bounds are inclusive: pH accepts both 0 and 14, and the terrain sulphates and
    // resistivity accept 1000000, while the others stop at 100000.
    const std::vector<std::pair<int, std::string>> casos = {
        {ElementoPH, "14"},
        {ElementoPH, "0"},
        {ElementoMg, "100000"},
        {ElementoSulfatosTerreno, "1000000"},
        {ElementoResistividad, "1000000"},
        {ElementoCorriente, "100000"},
    };
    // All cases reuse the fixture window, leaving each box for the Visualizar button.
    for (const auto &[elemento, texto] : casos) {
        SCOPED_TRACE(texto);
        CajaTexto &caja = Entrada(elemento);
        ASSERT_TRUE(ventana.cambiaFoco(caja));
        ponTexto(caja, texto);
        EXPECT_TRUE(ventana.cambiaFoco(ventana.btCalculoAgres));
    }
    // None of the bound values produces a message.
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// A minus sign is refused with the input's message, not dropped while its digits are kept (a
// typed -5 became 5).
TEST_F(ProteccionesTest, UnSignoMenosSeRechazaConSuMensaje)
{
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoCorriente)));
    ponTexto(Entrada(ElementoCorriente), "");
    // The answer is queued before typing because the minus is refused on its key, not when the box
    // is left.
    mensajes.responde(RespuestaMensaje::Aceptar);
    teclea(Entrada(ElementoCorriente), "-5");
    EXPECT_EQ(mensajes.mostrados(), (std::vector<MensajeMostrado>{
                                        {"Valor incorrecto (mínimo 0)", BotonesMensaje::Aceptar,
                                         IconoMensaje::Ninguno, "Corriente"}}));
    // The minus is not kept, and the digit typed after it stays.
    EXPECT_EQ(Entrada(ElementoCorriente).Text(), "5");
}

// Cerrar is reached whatever a box holds, without its check: the window closes.
TEST_F(ProteccionesTest, CerrarDesdeUnaCajaRechazadaCierra)
{
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoResistividad)));
    ponTexto(Entrada(ElementoResistividad), "-3");
    // Moving to Cerrar succeeds even though the box holds -3, and no message is shown.
    EXPECT_TRUE(ventana.cambiaFoco(ventana.btCerrarAgres));
    Pulsa(ventana.btCerrarAgres);
    EXPECT_TRUE(ventana.Descargada());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(ProteccionesTest, UnaCajaSinComprobarRechazaElInforme)
{
    // A report asked for while the box being typed in was never left (a shortcut key).
    ponTexto(Entrada(0), "7.0.0");
    mensajes.responde(RespuestaMensaje::Aceptar);
    // The report checks the box itself and refuses the invalid text "7.0.0".
    pulsa(ventana.btCalculoAgres);
    EXPECT_EQ(mensajes.mostrados(), (std::vector<MensajeMostrado>{{"Seleccione un valor numérico ",
                                                                   BotonesMensaje::Aceptar,
                                                                   IconoMensaje::Ninguno, "pH"}}));
    // Nothing is written to the result box, the focus request goes back to the pH box, and nothing
    // is printed.
    EXPECT_EQ(ventana.edResultadoAgres.Text(), "");
    EXPECT_EQ(ventana.PeticionFoco(), &Entrada(0));
    EXPECT_TRUE(impresora.operaciones().empty());
}

TEST_F(ProteccionesTest, ImprimirEscribeElMismoInformeEnPantalla)
{
    // Setting terrain sulphates to 20000 and ticking Check1 produces a report with protection
    // measures.
    ASSERT_TRUE(ventana.cambiaFoco(Entrada(ElementoSulfatosTerreno)));
    ponTexto(Entrada(ElementoSulfatosTerreno), "20000");
    ASSERT_TRUE(ventana.cambiaFoco(ventana.Check1));
    ponValor(ventana.Check1, EstadoCasilla::Marcada);
    Pulsa(ventana.btImprimeAgres);

    const std::string pantalla = ventana.edResultadoAgres.Text();
    std::vector<std::string> impresas;
    // Printed lines made of a single blank are skipped so they can be compared with the non-empty
    // screen lines.
    for (const std::string &l : impresora.lineas()) {
        if (l != " ") {
            impresas.push_back(l);
        }
    }
    std::vector<std::string> enPantalla;
    for (const std::string &l : pruebas::Lineas(pantalla)) {
        if (!l.empty()) {
            // The check box's caption carries two blanks on screen only.
            enPantalla.push_back(l.ends_with("semienterradas  ") ? l.substr(0, l.size() - 2) : l);
        }
    }
    EXPECT_EQ(impresas, enPantalla);
    // Each measure line of the report appears exactly once.
    EXPECT_EQ(
        pruebas::Cuenta(pantalla, "Dosificación de cemento" + pruebas::B(9) + "400.00 kg/m3"), 1U);
    EXPECT_EQ(pruebas::Cuenta(pantalla, "Tipo de cemento" + pruebas::B(21) + "SR\n"), 1U);
    EXPECT_EQ(pruebas::Cuenta(pantalla, "Necesidades adicionales" + pruebas::B(13) + "Sí\n"), 1U);
    // The printed document ends with FinDocumento.
    EXPECT_EQ(impresora.descripciones().back(), "FinDocumento");
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// A printer that cannot finish the document.
class ImpresoraQueFalla : public ImpresoraGrabadora {
public:
    // The base call still records the operation, but the error code is returned, so the printed
    // lines exist although the document failed.
    int FinDocumento() override
    {
        static_cast<void>(ImpresoraGrabadora::FinDocumento());
        return ErrorPropioImpresora;
    }
};

TEST(ProteccionesImpresora, UnFalloDeImpresoraSeAvisaYLaVentanaSigueAbierta)
{
    EstadoObra estado;
    MensajesGrabadora mensajes{Guion::Estricto};
    pruebas::RelojFijo reloj;
    ImpresoraQueFalla impresora;
    SalidaListado salida{reloj, impresora};
    pruebas::TrabajoFalso trabajo;
    Protecciones ventana{estado, mensajes, salida, trabajo, AccesoEleccionImpresora::Directo};
    ventana.Form_Load();
    ventana.cumplePeticionFoco();

    // The answer is queued for the print error message.
    mensajes.responde(RespuestaMensaje::Aceptar);
    // Leaving the pH box succeeds because it holds the valid 7.00.
    ASSERT_TRUE(ventana.cambiaFoco(ventana.btImprimeAgres));
    pulsa(ventana.btImprimeAgres);
    // The error message shows the printer's code and has an empty title.
    EXPECT_EQ(mensajes.mostrados(),
              (std::vector<MensajeMostrado>{{"ERROR:482\nal imprimir", BotonesMensaje::Aceptar,
                                             IconoMensaje::Ninguno, ""}}));
    EXPECT_FALSE(ventana.Descargada());
    // The report was still written to the screen before the failed print.
    EXPECT_TRUE(ventana.edResultadoAgres.Text().starts_with("ANÁLISIS DE MEDIOS AGRESIVOS\n"));
}

// The report prints through the job that readies the chosen printer: a cancelled choice of
// file prints nothing, a failed document is dropped.
TEST(ProteccionesImpresora, ImprimirPasaPorElTrabajoDeImpresion)
{
    // acepta says whether the fake job accepts the printer choice, falla selects the failing
    // printer, abortados is the expected abort count, and impreso says whether printer operations
    // are expected.
    struct Caso {
        const char *nombre;
        bool acepta;
        bool falla;
        int abortados;
        bool impreso;
    };
    // A cancelled choice starts the job but prints nothing and aborts nothing; a failed document
    // still records its operations and is aborted once.
    const std::vector<Caso> casos = {
        {"impreso", true, false, 0, true},
        {"cancelado", false, false, 0, false},
        {"fallido", true, true, 1, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EstadoObra estado;
        MensajesGrabadora mensajes{Guion::Estricto};
        pruebas::RelojFijo reloj;
        ImpresoraQueFalla fallida;
        ImpresoraGrabadora buena;
        // Both printers live for the whole iteration, so the reference stays valid while salida
        // uses it.
        ImpresoraGrabadora &impresora = caso.falla ? fallida : buena;
        SalidaListado salida{reloj, impresora};
        pruebas::TrabajoFalso trabajo;
        trabajo.acepta = caso.acepta;
        Protecciones ventana{estado, mensajes, salida, trabajo, AccesoEleccionImpresora::Directo};
        ventana.Form_Load();
        ventana.cumplePeticionFoco();
        // Only the failing case shows a message, so only it queues an answer.
        if (caso.falla) {
            mensajes.responde(RespuestaMensaje::Aceptar);
        }
        ASSERT_TRUE(ventana.cambiaFoco(ventana.btImprimeAgres));
        pulsa(ventana.btImprimeAgres);
        // In every case the job is started exactly once.
        EXPECT_EQ(trabajo.empezados, 1);
        EXPECT_EQ(trabajo.abortados, caso.abortados);
        EXPECT_EQ(!impresora.operaciones().empty(), caso.impreso);
        EXPECT_EQ(mensajes.mostrados().size(), caso.falla ? 1U : 0U);
        EXPECT_FALSE(ventana.Descargada());
    }
}

TEST_F(ProteccionesTest, CerrarDescargaLaVentana)
{
    // The fixture starts in the valid pH box, so the focus moves and the click unloads the window.
    Pulsa(ventana.btCerrarAgres);
    EXPECT_TRUE(ventana.Descargada());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// The notes file of the language replaces the example when it reads as rich text; a truncated
// one leaves the example, and neither says anything.
TEST(ProteccionesNotas, FicheroDeNotas)
{
    namespace fs = std::filesystem;
    const fs::path carpeta = pruebas::CarpetaPrueba("dravek_protecciones_notas");
    // A rich text note with a bold group, two paragraph breaks and an escaped character; the
    // expected text shows the breaks as newlines and the escape as ó.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Aguas puras:} pH bajo."
                            "\\par Ver la instrucci\\'f3n.\\par}";
    struct Caso {
        const char *nombre;
        std::string contenido;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {"whole", rtf, "Aguas puras: pH bajo.\nVer la instrucción."},
        {"truncated", rtf.substr(0, 40), "Ejemplo"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Form_Load reads it; each case overwrites it.
        std::ofstream(carpeta / "Aguaspuras_esp.rtf", std::ios::binary) << caso.contenido;
        EstadoObra estado;
        estado.ejecucion.RutaAplicacion = carpeta.string() + "/";
        MensajesGrabadora mensajes{Guion::Estricto};
        pruebas::RelojFijo reloj;
        ImpresoraGrabadora impresora;
        SalidaListado salida{reloj, impresora};
        pruebas::TrabajoFalso trabajo;
        Protecciones ventana{estado, mensajes, salida, trabajo, AccesoEleccionImpresora::Directo};
        // Only Form_Load is needed, because the note is read while loading and no focus is
        // involved.
        ventana.Form_Load();
        EXPECT_EQ(ventana.lbNota.Text(), caso.texto);
        EXPECT_EQ(ventana.Nota().TextoPlano(), caso.texto);
        // Only a loaded rich text note starts with a bold run; the example note does not.
        EXPECT_EQ(ventana.Nota().parrafos.front().tramos.front().atributos.negrita,
                  caso.texto != "Ejemplo");
    }
    // The folder is removed after all the cases.
    fs::remove_all(carpeta);
}

} // namespace
} // namespace dravek
