// The hydraulic calculator window as outcomes: after each action, the whole window (every
// control's state) and every message box shown. The message boxes are held to a strict script:
// a box the test did not expect fails it. The user's separator is a comma.

#include "core/hydraulics/CalculoHidraulico.h"

#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/SeparadorPrueba.h"
#include "apoyo/TextoPrueba.h"
#include "apoyo/TrabajoFalso.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::B;
using pruebas::MensajeMostrado;
using Lineas = std::vector<std::string>;

// Drives the hydraulic calculation window through focus changes, typing, option choices and button
// presses, and checks the outcome against whole-window snapshots, recorded message boxes, printer
// operations and computed data. A snapshot is a list of strings, one per control, built by Caja,
// Rotulo, Formulas and Datos and indexed by Linea. A test copies Abierta and overwrites only the
// lines its action should change. Each message answer is queued with responde before the action
// that shows its box. Tests that need a fresh message script or print job build their own window
// on the fixture's shared state and listing output.
const std::string NotaHormigon =
    "Valor para hormigón de cualquier edad sin considerar pérdidas localizadas por cambios de "
    "dirección, piezas especiales etc.\r\n\r\nPara considerar éstas de forma aproximada puede "
    "multiplicarse por 2 el coeficiente propuesto por defecto. En este caso la diferencia de "
    "rugosidad del material influye muy poco y por tanto la pérdida de carga aproximada calculada "
    "sería válida para cualquier material";
// Help text the snapshot expects in lbTextoAyuda once Hazen-Williams is chosen, in place of
// NotaHormigon.
const std::string NotaHazen =
    "Fórmula aproximada que engloba pérdidas de carga localizadas medias, válida para cualquier "
    "material, para mayor precisión emplear las fórmulas de Colebrook o Darcy";
// These captions serve twice: as label texts in snapshots, and as message titles or the end of the
// "Debe capturar un valor para" texts, so a changed caption must match in both places.
const std::string Ka = "Rugosidad equivalente en arena en mm (Ka)";
const std::string Ks = "Rugosidad absoluta en mm (Ks)";
const std::string Cwh = "Coeficiente Cwh";
const std::string Pendiente = "Pendiente (m/m)";
const std::string Caudal = "Caudal (m3/seg)";

// Line of each control in the window's snapshot.
enum Linea {
    // Counts from 0 in the same order as Abierta's entries, so LnFoco is 16, the last of its 17
    // lines. A control added to the snapshot needs its entry here at the same position, or every
    // indexed overwrite lands on the wrong line.
    LnVentana,
    LnFrTipoCalculo,
    LnRdTipoCalculo,
    LnFrRugosidad,
    LnLbRugosidad,
    LnTxRugosidad,
    LnLbOmision,
    LnLbTextoAyuda,
    LnFrTipoDato,
    LnRdTipoDato,
    LnLbDatorigen,
    LnTxDatoOrigen,
    LnEdPantallaCh,
    LnBtCalculo,
    LnBtImprime,
    LnBtCerrar,
    LnFoco,
};

// Builds the snapshot line of a text box. Only Text and Locked vary; Enabled, Visible and
// BackColor=Editable are fixed, so locked boxes such as lbTextoAyuda and edPantallaCh also expect
// Editable.
std::string Caja(const std::string &nombre, const std::string &texto, bool bloqueada = false)
{
    return nombre + ": Text=\"" + texto + "\" Locked=" + (bloqueada ? "1" : "0") +
           " Enabled=1 Visible=1 BackColor=Editable";
}

// Snapshot line for frames and labels, which show a caption and no text.
std::string Rotulo(const std::string &nombre, const std::string &caption)
{
    return nombre + ": Caption=\"" + caption + "\" Enabled=1 Visible=1";
}

// Formula option group line. Value is the option's position in the list, so Darcy-Weissbach,
// selected at opening, is 1.
std::string Formulas(int seleccionada)
{
    return "rdTipoCalculo: Value=" + std::to_string(seleccionada) +
           " Enabled=1 Visible=1 Opciones=[\"PRANDTL - COLEBROOK\"/1/1|\"DARCY - "
           "WEISSBACH\"/1/1|\"HAZEN - WILLIAMS\"/1/1]";
}

// Datum kind option group line. Value 0 is Pendiente and 1 is Caudal, as Abierta and
// CambiarElTipoDeDatoLoVacia expect.
std::string Datos(int seleccionada)
{
    return "rdTipoDato: Value=" + std::to_string(seleccionada) +
           " Enabled=1 Visible=1 Opciones=[\"Pendiente\"/1/1|\"Caudal\"/1/1]";
}

// The window right after opening.
const Lineas Abierta = {
    "Caption=\"Cálculo hidráulico\"",
    Rotulo("frTipoCalculo", "Método de cálculo"),
    Formulas(1),
    Rotulo("frRugosidad", ""),
    Rotulo("lbRugosidad", Ka),
    Caja("txRugosidad", "0,050"),
    Rotulo("lbOmision", "(0,050)"),
    Caja("lbTextoAyuda", NotaHormigon, true),
    Rotulo("frTipoDato", "Tipo de dato origen"),
    Datos(0),
    Rotulo("lbDatorigen", Pendiente),
    Caja("txDatoOrigen", ""),
    Caja("edPantallaCh", "", true),
    "btCalculoHidraulico: Caption=\"   Calcular\" Enabled=1 Visible=1 "
    "ToolTipText=\"Realiza el calculo hidráulico\"",
    "btImprimeCh: Caption=\"  Imprimir\" Enabled=1 Visible=1 "
    "ToolTipText=\"Imprime el resultado calculado\"",
    "btCerrarHidraulico: Caption=\"  Cerrar\" Enabled=1 Visible=1 "
    "ToolTipText=\"Vuelve atrás o cierra la ventana\"",
    "Foco=-",
};

// The error box the window shows for a missing value or a failed print: OK button, exclamation
// icon, title "Error".
MensajeMostrado CajaError(const std::string &texto)
{
    return {texto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Error"};
}

// Each test gets a fresh fixture, so the window, recorders and shared state start clean for every
// test.
class CalculoHidraulicoTest : public ::testing::Test {
protected:
    // Language offset and comma separator are set before Form_Load, because the opening texts the
    // snapshot expects, such as "0,050", already use the comma.
    CalculoHidraulicoTest()
    {
        estado.ejecucion.DesplazamientoIdioma = 0;
        pruebas::PonSeparador(estado.ejecucion, ',');
        v.Form_Load();
    }

    // The engineer types a text into a field (replacing what it held) and leaves it for the
    // next one; false when the leave was refused.
    bool Escribe(CajaTexto &caja, const std::string &texto, Control &siguiente)
    {
        // A refused entry records a failure but still goes on to type and leave, so the later
        // checks still run.
        EXPECT_TRUE(v.cambiaFoco(caja));
        ponTexto(caja, texto);
        return v.cambiaFoco(siguiente);
    }

    // A box of the script shows and is answered OK.
    void Espera(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            mensajes.responde(RespuestaMensaje::Aceptar);
        }
    }

    // Shared by the fixture's window and by every window a test builds in its loops; no test
    // resets it between cases.
    EstadoObra estado;
    pruebas::RelojFijo reloj;
    pruebas::ImpresoraGrabadora impresora;
    // Declared after reloj and impresora because members are built in declaration order and the
    // listing takes both by reference.
    SalidaListado listado{reloj, impresora};
    // Strict script: a box shown without an answer queued by responde fails the test, so every
    // expected box is preceded by Espera or responde.
    pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
    pruebas::TrabajoFalso impresion;
    // Declared last so that the state, messages, listing and print job it receives are already
    // built.
    CalculoHidraulico v{estado, mensajes, listado, impresion, AccesoEleccionImpresora::Directo};
};

TEST_F(CalculoHidraulicoTest, AbreConDarcyPendienteYRugosidadPorOmision)
{
    EXPECT_EQ(v.Instantanea(), Abierta);
    // 0.05 is the value behind the opening text "0,050", and the empty datum field reads as 0.
    EXPECT_EQ(v.Rugosidad(), 0.05);
    EXPECT_EQ(v.DatoOrigen(), 0.0);
    EXPECT_FALSE(v.Descargada());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(CalculoHidraulicoTest, CadaFormulaPoneSuRugosidadYSuNota)
{
    // Whatever was typed is replaced by the formula's default.
    EXPECT_TRUE(Escribe(v.txRugosidad, "0,2", v.btCalculoHidraulico));
    // The 0,2 typed here proves the next formula choice overwrites a user's value, not just the
    // opening default.
    EXPECT_EQ(v.Rugosidad(), 0.2);

    ponValor(v.rdTipoCalculo, FormulaPrandtlColebrook, true);
    Lineas esperada = Abierta;
    esperada[LnRdTipoCalculo] = Formulas(0);
    esperada[LnLbRugosidad] = Rotulo("lbRugosidad", Ks);
    esperada[LnTxRugosidad] = Caja("txRugosidad", "0,060");
    esperada[LnLbOmision] = Rotulo("lbOmision", "(0,060)");
    // Choosing an option does not move focus, so it stays on the button where Escribe left it.
    esperada[LnFoco] = "Foco=btCalculoHidraulico";
    EXPECT_EQ(v.Instantanea(), esperada);
    EXPECT_EQ(v.Rugosidad(), 0.06);

    ponValor(v.rdTipoCalculo, FormulaHazenWilliams, true);
    esperada[LnRdTipoCalculo] = Formulas(2);
    esperada[LnLbRugosidad] = Rotulo("lbRugosidad", Cwh);
    // The default coefficient 0 shows as "0", while a typed 0 shows as "0,00" in
    // RugosidadesAdmitidas; the omission label states the per-diameter formula rather than a
    // number.
    esperada[LnTxRugosidad] = Caja("txRugosidad", "0");
    esperada[LnLbOmision] = Rotulo("lbOmision", "139.3 + 6.65 * DIAM. (M)");
    esperada[LnLbTextoAyuda] = Caja("lbTextoAyuda", NotaHazen, true);
    EXPECT_EQ(v.Instantanea(), esperada);
    EXPECT_EQ(v.Rugosidad(), 0.0);
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// The datum field shows as many decimals as it takes to read its value back: three decimals
// showed 0.0004 as 0.000, which the next leave took for 0.
TEST_F(CalculoHidraulicoTest, ElDatoSeMuestraComoSeLeeDeNuevo)
{
    // Each case pairs what is typed, the text shown after leaving, and the value read.
    struct Caso {
        std::string tecleado;
        std::string mostrado;
        double valor;
    };
    // At least three decimals are shown, more only when the value needs them. For example, "12"
    // becomes "12,000", while "1,23456789" keeps all eight decimals.
    const std::vector<Caso> casos = {
        {"0,0004", "0,0004", 0.0004}, {"0,00045", "0,00045", 0.00045},
        {"0,5", "0,500", 0.5},        {"12", "12,000", 12.0},
        {"0,0001", "0,0001", 0.0001}, {"1,23456789", "1,23456789", 1.23456789},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_TRUE(Escribe(v.txDatoOrigen, c.tecleado, v.txRugosidad));
        EXPECT_EQ(v.txDatoOrigen.Text(), c.mostrado);
        EXPECT_EQ(v.DatoOrigen(), c.valor);
        // Entering and leaving again reads the shown text back: the value stays.
        EXPECT_TRUE(v.cambiaFoco(v.txDatoOrigen));
        EXPECT_TRUE(v.cambiaFoco(v.txRugosidad));
        EXPECT_EQ(v.txDatoOrigen.Text(), c.mostrado);
        EXPECT_EQ(v.DatoOrigen(), c.valor);
    }
    // The roughness too: 0.0005 mm would have shown 0.001 and been read back doubled.
    EXPECT_TRUE(Escribe(v.txRugosidad, "0,0005", v.txDatoOrigen));
    EXPECT_EQ(v.txRugosidad.Text(), "0,0005");
    EXPECT_TRUE(v.cambiaFoco(v.txRugosidad));
    EXPECT_TRUE(v.cambiaFoco(v.txDatoOrigen));
    EXPECT_EQ(v.Rugosidad(), 0.0005);
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(CalculoHidraulicoTest, EntrarEnUnCampoVacioMuestraCeroYSeleccionaHastaElFinal)
{
    // A field that holds a value keeps it.
    EXPECT_TRUE(v.cambiaFoco(v.txRugosidad));
    EXPECT_EQ(v.txRugosidad.Text(), "0,050");
    EXPECT_EQ(v.SeleccionPendiente(), &v.txRugosidad);
    // Clears the pending selection so the next check proves that entering txDatoOrigen set it
    // afresh.
    v.OlvidaSeleccion();

    EXPECT_TRUE(v.cambiaFoco(v.txDatoOrigen));
    EXPECT_EQ(v.txDatoOrigen.Text(), "0,000");
    EXPECT_EQ(v.SeleccionPendiente(), &v.txDatoOrigen);
    // The zero it shows is no datum yet, which its leave accepts: the engineer may go on to
    // the roughness, and Calcular asks for the datum.
    v.OlvidaSeleccion();
    EXPECT_TRUE(v.cambiaFoco(v.txRugosidad));
    EXPECT_TRUE(v.cambiaFoco(v.btCalculoHidraulico));
    EXPECT_TRUE(mensajes.mostrados().empty());
    // The box shows during the pulsa below, so its answer has to be queued now.
    Espera();
    pulsa(v.btCalculoHidraulico);
    EXPECT_EQ(mensajes.mostrados(),
              std::vector<MensajeMostrado>{CajaError("Debe capturar un valor para " + Pendiente)});
    Lineas esperada = Abierta;
    // The "0,000" shown on entry stays after the refused calculation, though it counts as no
    // datum.
    esperada[LnTxDatoOrigen] = Caja("txDatoOrigen", "0,000");
    esperada[LnFoco] = "Foco=btCalculoHidraulico";
    EXPECT_EQ(v.Instantanea(), esperada);
    EXPECT_EQ(v.DatoOrigen(), 0.0);
}

// An emptied or zeroed roughness is left as a roughness not given: Calcular asks for it, except
// for Hazen-Williams, whose coefficient 0 is computed per diameter.
TEST_F(CalculoHidraulicoTest, UnaRugosidadVaciaSePideAlCalcular)
{
    // Tests both an emptied field and a typed zero under Darcy-Weissbach, the formula at opening.
    for (const std::string &texto : {std::string(), std::string("0")}) {
        SCOPED_TRACE("\"" + texto + "\"");
        // Each case gets its own recorder, print job and window so that the strict script and the
        // boxes it records start empty.
        pruebas::MensajesGrabadora m{pruebas::Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        CalculoHidraulico w{estado, m, listado, trabajo, AccesoEleccionImpresora::Directo};
        w.Form_Load();
        ASSERT_TRUE(w.cambiaFoco(w.txDatoOrigen));
        // 0,001 is a valid slope, so the only missing value at Calcular is the roughness.
        ponTexto(w.txDatoOrigen, "0,001");
        ASSERT_TRUE(w.cambiaFoco(w.txRugosidad));
        ponTexto(w.txRugosidad, texto);
        EXPECT_TRUE(w.cambiaFoco(w.btCalculoHidraulico));
        // Leaving turns the blank or "0" into "0,000" with value 0, rather than restoring the
        // default 0,050.
        EXPECT_EQ(w.txRugosidad.Text(), "0,000");
        EXPECT_EQ(w.Rugosidad(), 0.0);
        m.responde(RespuestaMensaje::Aceptar);
        pulsa(w.btCalculoHidraulico);
        EXPECT_EQ(m.mostrados(),
                  std::vector<MensajeMostrado>{CajaError("Debe capturar un valor para " + Ka)});
        EXPECT_EQ(w.edPantallaCh.Text(), "");
    }
}

// Cerrar is reached from a field whatever it holds, without its check: the window closes.
TEST_F(CalculoHidraulicoTest, CerrarDesdeUnCampoRechazadoCierra)
{
    // Addresses of the fixture's fields only select which field to test. The case then works on
    // the matching field of its own window.
    for (CajaTexto *campo : {&v.txDatoOrigen, &v.txRugosidad}) {
        SCOPED_TRACE(campo->Name());
        pruebas::MensajesGrabadora m{pruebas::Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        CalculoHidraulico w{estado, m, listado, trabajo, AccesoEleccionImpresora::Directo};
        w.Form_Load();
        CajaTexto &caja = campo == &v.txDatoOrigen ? w.txDatoOrigen : w.txRugosidad;
        ASSERT_TRUE(w.cambiaFoco(caja));
        // 150 is above the maximum of 100 for both the slope and the roughness, so a leave toward
        // another field would be refused.
        ponTexto(caja, "150");
        EXPECT_TRUE(w.cambiaFoco(w.btCerrarHidraulico));
        pulsa(w.btCerrarHidraulico);
        EXPECT_TRUE(w.Descargada());
        EXPECT_TRUE(m.mostrados().empty());
    }
}

TEST_F(CalculoHidraulicoTest, TeclasNumericasConElSeparadorDelUsuario)
{
    v.cambiaFoco(v.txDatoOrigen);
    // Emptied so the typed keys build the whole text.
    ponTexto(v.txDatoOrigen, "");
    // The point becomes the user's comma; letters, the plus sign and a second separator are
    // swallowed.
    teclea(v.txDatoOrigen, "1.5a+,2");
    // Traced: '1' kept, '.' becomes ',', '5' kept, 'a' and '+' dropped, the second ',' dropped,
    // '2' kept, giving "1,52".
    EXPECT_EQ(v.txDatoOrigen.Text(), "1,52");
    v.cambiaFoco(v.txRugosidad);
    ponTexto(v.txRugosidad, "");
    teclea(v.txRugosidad, "0,0e7");
    // The 'e' is swallowed like any letter, so "0,0e7" becomes "0,07".
    EXPECT_EQ(v.txRugosidad.Text(), "0,07");
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// A minus sign is refused with the field's message naming its minimum, never dropped while the
// digits after it are kept (-5 became 5 and was calculated).
TEST_F(CalculoHidraulicoTest, UnSignoMenosSeRechazaConSuMensaje)
{
    // Each case gives the formula, whether the datum field or the roughness field is used, and the
    // single box expected.
    struct Caso {
        int formula;
        bool dato;
        MensajeMostrado mensaje;
    };
    const std::vector<Caso> casos = {
        {FormulaDarcyWeisbach,
         true,
         {"Valor incorrecto (mínimo 0,0001)", BotonesMensaje::Aceptar, IconoMensaje::Ninguno,
          Pendiente}},
        {FormulaDarcyWeisbach,
         false,
         {"Valor incorrecto (mínimo 0,0001)", BotonesMensaje::Aceptar, IconoMensaje::Ninguno, Ka}},
        {FormulaHazenWilliams,
         false,
         {"Valor incorrecto (mínimo 1)", BotonesMensaje::Aceptar, IconoMensaje::Ninguno, Cwh}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje.titulo);
        pruebas::MensajesGrabadora m{pruebas::Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        CalculoHidraulico w{estado, m, listado, trabajo, AccesoEleccionImpresora::Directo};
        w.Form_Load();
        // Formula set first because the roughness field's minimum, caption and default depend on
        // it.
        ponValor(w.rdTipoCalculo, c.formula, true);
        CajaTexto &campo = c.dato ? w.txDatoOrigen : w.txRugosidad;
        ASSERT_TRUE(w.cambiaFoco(campo));
        ponTexto(campo, "");
        // One answer queued, since exactly one box is expected from the key press.
        m.responde(RespuestaMensaje::Aceptar);
        teclea(campo, "-5");
        EXPECT_EQ(m.mostrados(), std::vector<MensajeMostrado>{c.mensaje});
        // After the box the field holds the digits that followed the minus sign, without the sign.
        EXPECT_EQ(campo.Text(), "5");
    }
}

// A refused leave: the message titled with the field's caption, the field reset, the focus
// kept and the text selected again.
TEST_F(CalculoHidraulicoTest, ValorRechazadoAlSalirDelCampo)
{
    struct Caso {
        std::string nombre;
        int formula;
        // restaurado and valor are the text and value the field holds after the refusal. A datum
        // resets to "0,000" and 0; a roughness resets to its formula's default, except
        // Hazen-Williams, which shows "0,00" with value 0.
        bool dato; // the datum field, else the roughness field
        std::string tecleado;
        MensajeMostrado mensaje;
        std::string restaurado;
        double valor;
        // Defaults to the slope; only the two flow cases override it, and their maximum is 1000
        // rather than 100.
        int tipoDato = DatoPendiente;
    };
    // 1e-300 as the field would read it pasted.
    const std::string diminuto = "0," + std::string(299, '0') + "1";
    const MensajeMostrado noNumerico{"Seleccione un valor numérico ", BotonesMensaje::Aceptar,
                                     IconoMensaje::Ninguno, Pendiente};
    const auto minimo = [](const std::string &cota, const std::string &titulo) {
        return MensajeMostrado{"Valor incorrecto (mínimo " + cota + ")", BotonesMensaje::Aceptar,
                               IconoMensaje::Ninguno, titulo};
    };
    const auto maximo = [](const std::string &cota, const std::string &titulo) {
        return MensajeMostrado{"Valor incorrecto (máximo " + cota + ")", BotonesMensaje::Aceptar,
                               IconoMensaje::Ninguno, titulo};
    };
    // Limits as expected: slope at least 0.0001 and at most 100, flow at most 1000, roughness
    // 0.0001 to 100 mm, Hazen coefficient 1 to 1000. Non-numeric text gets its own message titled
    // with the datum caption.
    const std::vector<Caso> casos = {
        {"slope below 0.0001", FormulaDarcyWeisbach, true, "0,00009", minimo("0,0001", Pendiente),
         "0,000", 0},
        {"pasted text", FormulaDarcyWeisbach, true, "abc", noNumerico, "0,000", 0},
        {"pasted negative", FormulaDarcyWeisbach, true, "-1", minimo("0,0001", Pendiente), "0,000",
         0},
        // Far beyond any pipe, and where the laws' logarithms would fail for large values.
        {"roughness above 100 mm", FormulaDarcyWeisbach, false, "100,001", maximo("100", Ka),
         "0,050", 0.05},
        {"roughness 2500 mm, Prandtl", FormulaPrandtlColebrook, false, "2500", maximo("100", Ks),
         "0,060", 0.06},
        // Data at overflow scale, beyond any pipe: refused before they reach the laws.
        {"slope 150 m/m", FormulaDarcyWeisbach, true, "150", maximo("100", Pendiente), "0,000", 0},
        {"slope above 100 m/m", FormulaDarcyWeisbach, true, "100,001", maximo("100", Pendiente),
         "0,000", 0},
        {"slope 99999999999999", FormulaDarcyWeisbach, true, "99999999999999",
         maximo("100", Pendiente), "0,000", 0},
        {"slope 1e300", FormulaPrandtlColebrook, true, "1" + std::string(300, '0'),
         maximo("100", Pendiente), "0,000", 0},
        {"flow above 1000 m3/s", FormulaHazenWilliams, true, "1000,01", maximo("1000", Caudal),
         "0,000", 0, DatoCaudal},
        {"flow 1e300", FormulaDarcyWeisbach, true, "1" + std::string(300, '0'),
         maximo("1000", Caudal), "0,000", 0, DatoCaudal},
        {"Hazen coefficient 1e-300", FormulaHazenWilliams, false, diminuto, minimo("1", Cwh),
         "0,00", 0},
        {"Hazen coefficient 0,5", FormulaHazenWilliams, false, "0,5", minimo("1", Cwh), "0,00", 0},
        {"Hazen coefficient 1e300", FormulaHazenWilliams, false, "1" + std::string(300, '0'),
         maximo("1000", Cwh), "0,00", 0},
        {"roughness 1e-300", FormulaDarcyWeisbach, false, diminuto, minimo("0,0001", Ka), "0,050",
         0.05},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pruebas::MensajesGrabadora m{pruebas::Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        CalculoHidraulico w{estado, m, listado, trabajo, AccesoEleccionImpresora::Directo};
        w.Form_Load();
        // Formula and datum kind are set before typing, because each choice resets a field: the
        // formula resets the roughness, and the kind empties the datum.
        ponValor(w.rdTipoCalculo, c.formula, true);
        ponValor(w.rdTipoDato, c.tipoDato, true);
        CajaTexto &campo = c.dato ? w.txDatoOrigen : w.txRugosidad;
        CajaTexto &otro = c.dato ? w.txRugosidad : w.txDatoOrigen;
        ASSERT_TRUE(w.cambiaFoco(campo));
        ponTexto(campo, c.tecleado);
        // Cleared so the SeleccionPendiente check below proves the refused leave selected the text
        // again.
        w.OlvidaSeleccion();
        m.responde(RespuestaMensaje::Aceptar);
        // The leave goes to the other text field rather than to a button, so the field's check
        // runs; CerrarDesdeUnCampoRechazadoCierra shows that Cerrar skips it.
        EXPECT_FALSE(w.cambiaFoco(otro));
        EXPECT_EQ(m.mostrados(), std::vector<MensajeMostrado>{c.mensaje});
        EXPECT_EQ(w.Foco(), &campo);
        EXPECT_EQ(w.SeleccionPendiente(), &campo);
        EXPECT_EQ(campo.Text(), c.restaurado);
        EXPECT_EQ(c.dato ? w.DatoOrigen() : w.Rugosidad(), c.valor);
    }
}

TEST_F(CalculoHidraulicoTest, RugosidadesAdmitidas)
{
    // 100 mm is the largest roughness; 1 to 1000 the Hazen-Williams coefficients.
    EXPECT_TRUE(Escribe(v.txRugosidad, "100", v.btCalculoHidraulico));
    // Roughness shows three decimals, so 100 becomes "100,000".
    EXPECT_EQ(v.txRugosidad.Text(), "100,000");
    EXPECT_EQ(v.Rugosidad(), 100.0);
    ponValor(v.rdTipoCalculo, FormulaHazenWilliams, true);
    EXPECT_TRUE(Escribe(v.txRugosidad, "150", v.btCalculoHidraulico));
    // Hazen-Williams coefficients show two decimals, so 150 becomes "150,00".
    EXPECT_EQ(v.txRugosidad.Text(), "150,00");
    EXPECT_EQ(v.Rugosidad(), 150.0);
    EXPECT_TRUE(Escribe(v.txRugosidad, "1000", v.btCalculoHidraulico));
    EXPECT_EQ(v.Rugosidad(), 1000.0);
    EXPECT_TRUE(Escribe(v.txRugosidad, "1", v.btCalculoHidraulico));
    EXPECT_EQ(v.Rugosidad(), 1.0);
    // 0 asks for the coefficient per diameter.
    EXPECT_TRUE(Escribe(v.txRugosidad, "0", v.btCalculoHidraulico));
    EXPECT_EQ(v.txRugosidad.Text(), "0,00");
    EXPECT_EQ(v.Rugosidad(), 0.0);
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(CalculoHidraulicoTest, CambiarElTipoDeDatoLoVacia)
{
    EXPECT_TRUE(Escribe(v.txDatoOrigen, "0,002", v.txRugosidad));
    ponValor(v.rdTipoDato, DatoCaudal, true);
    Lineas esperada = Abierta;
    esperada[LnRdTipoDato] = Datos(1);
    esperada[LnLbDatorigen] = Rotulo("lbDatorigen", Caudal);
    // The option change leaves focus on txRugosidad, where Escribe put it, while the datum field
    // is cleared back to its opening state.
    esperada[LnFoco] = "Foco=txRugosidad";
    EXPECT_EQ(v.Instantanea(), esperada);
    EXPECT_EQ(v.DatoOrigen(), 0.0);
}

TEST_F(CalculoHidraulicoTest, SinDatoNiCalculaNiImprime)
{
    // Pre-filled so the final check proves that neither refused action overwrote the listing box.
    ponTexto(v.edPantallaCh, "listado anterior");
    // Two boxes: Imprimir asks for the slope, then Calcular, after the switch to flow, asks for
    // the flow.
    Espera(2);
    pulsa(v.btImprimeCh);
    ponValor(v.rdTipoDato, DatoCaudal, true);
    pulsa(v.btCalculoHidraulico);
    EXPECT_EQ(mensajes.mostrados(),
              (std::vector<MensajeMostrado>{CajaError("Debe capturar un valor para " + Pendiente),
                                            CajaError("Debe capturar un valor para " + Caudal)}));
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_EQ(v.edPantallaCh.Text(), "listado anterior");
}

TEST_F(CalculoHidraulicoTest, CalcularListaEnPantallaSinImprimir)
{
    EXPECT_TRUE(Escribe(v.txDatoOrigen, "0,001", v.btCalculoHidraulico));
    pulsa(v.btCalculoHidraulico);
    const std::vector<std::string> p = pruebas::Lineas(v.edPantallaCh.Text());
    // The on-screen listing has 26 lines. The checks pick the header, the roughness and slope
    // lines, the column units and the first result row.
    ASSERT_EQ(p.size(), 26U);
    EXPECT_EQ(p[0], "Fórmula de DARCY - WEISSBACH");
    EXPECT_EQ(p[2], "Rugosidad absoluta Ks =  0,05000 mm.");
    EXPECT_EQ(p[3], "PENDIENTE             = 0,001000 m/m");
    // 600 mm, 0.05 mm: 0.897 m/s, 0.2536 m3/s, Re 410872.
    EXPECT_EQ(p[8], "    (mm)        (m/s)    (m3/s)");
    // The 600 mm row rounds 0.897 m/s to 0,90 and 0.2536 m3/s to 0,254, followed by Reynolds
    // 410872.
    EXPECT_EQ(p[10], "     600         0,90     0,254           410872");
    EXPECT_TRUE(impresora.operaciones().empty());
    EXPECT_TRUE(mensajes.mostrados().empty());
    EXPECT_FALSE(estado.listado.Imprimiendo);
}

// Every formula and kind of datum, at the ends of what its fields take: every result is a
// number the listing shows in digits, never a field of asterisks.
TEST_F(CalculoHidraulicoTest, LosExtremosDeLosCamposDanResultadosFinitos)
{
    struct Campos {
        int formula;
        int tipoDato;
        std::vector<std::string> datos;
        std::vector<std::string> rugosidades;
    };
    // Each datum is taken at both ends of its range, and each roughness at its ends;
    // Hazen-Williams also takes 0, the per-diameter coefficient. That gives 4+4+4+4+6+6 = 28
    // calculations.
    const std::vector<Campos> campos = {
        {FormulaPrandtlColebrook, DatoPendiente, {"0,0001", "100"}, {"0,0001", "100"}},
        {FormulaPrandtlColebrook, DatoCaudal, {"0,0001", "1000"}, {"0,0001", "100"}},
        {FormulaDarcyWeisbach, DatoPendiente, {"0,0001", "100"}, {"0,0001", "100"}},
        {FormulaDarcyWeisbach, DatoCaudal, {"0,0001", "1000"}, {"0,0001", "100"}},
        {FormulaHazenWilliams, DatoPendiente, {"0,0001", "100"}, {"0", "1", "1000"}},
        {FormulaHazenWilliams, DatoCaudal, {"0,0001", "1000"}, {"0", "1", "1000"}},
    };
    for (const Campos &c : campos) {
        for (const std::string &dato : c.datos) {
            for (const std::string &rugosidad : c.rugosidades) {
                SCOPED_TRACE(std::to_string(c.formula) + "/" + std::to_string(c.tipoDato) + " " +
                             dato + " " + rugosidad);
                // Order matters: the formula choice resets the roughness and the datum kind
                // empties the datum, so both are typed only after the options are set.
                ponValor(v.rdTipoCalculo, c.formula, true);
                ponValor(v.rdTipoDato, c.tipoDato, true);
                ASSERT_TRUE(Escribe(v.txRugosidad, rugosidad, v.txDatoOrigen));
                // The datum is left toward the button, so its check runs and must accept the value
                // before Calcular.
                ASSERT_TRUE(Escribe(v.txDatoOrigen, dato, v.btCalculoHidraulico));
                pulsa(v.btCalculoHidraulico);
                const std::string &texto = v.edPantallaCh.Text();
                EXPECT_NE(texto.find("600"), std::string::npos);
                EXPECT_EQ(texto.find("**"), std::string::npos) << texto;
                const DatosHidraulicos &d = v.Datos();
                // Reads indices 1 through NumeroDiametros inclusive, checking full and part-full
                // velocity, flow and slope plus Reynolds for each diameter.
                for (int i = 1; i <= NumeroDiametros; ++i) {
                    for (const double x :
                         {d.Velocidad[i], d.VelocidadParcial[i], d.Caudal[i], d.CaudalParcial[i],
                          d.Pendiente[i], d.PendienteParcial[i], d.Reynolds[i]}) {
                        EXPECT_TRUE(std::isfinite(x)) << i;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// Hazen-Williams with the coefficient left at 0 calculates (the coefficient per diameter), flow
// given; the two other formulas refuse a roughness of 0 before a calculation.
TEST_F(CalculoHidraulicoTest, HazenConCoeficienteCeroCalcula)
{
    ponValor(v.rdTipoCalculo, FormulaHazenWilliams, true);
    // Flow rather than slope is the datum here, and the coefficient is left at the 0 that choosing
    // Hazen-Williams puts in the field.
    ponValor(v.rdTipoDato, DatoCaudal, true);
    EXPECT_TRUE(Escribe(v.txDatoOrigen, "0,5", v.btCalculoHidraulico));
    pulsa(v.btCalculoHidraulico);
    const std::vector<std::string> p = pruebas::Lineas(v.edPantallaCh.Text());
    ASSERT_EQ(p.size(), 26U);
    EXPECT_EQ(p[1], "Coeficiente Cwh = 139.3 + 6.65 * DIAM. (M)");
    // The datum line shows six decimals, so 0,5 prints as 0,500000.
    EXPECT_EQ(p[2], "CAUDAL                = 0,500000 m3/sg.");
    // 600 mm: 1.77 m/s, 3.617 m/km full; 1.81 m/s, 3.192 m/km part-full.
    EXPECT_EQ(p[10], B(5) + "600" + B(9) + "1,77" + B(8) + "3,617 m/km." + B(9) + "600" + B(9) +
                         "1,81" + B(8) + "3,192 m/km.");
    EXPECT_TRUE(mensajes.mostrados().empty());
}

TEST_F(CalculoHidraulicoTest, ImprimirMuestraEImprime)
{
    ponValor(v.rdTipoCalculo, FormulaPrandtlColebrook, true);
    EXPECT_TRUE(Escribe(v.txDatoOrigen, "0,001", v.btImprimeCh));
    pulsa(v.btImprimeCh);
    // Printing also fills the screen box, with 27 lines against the 26 that Calcular alone leaves
    // there.
    EXPECT_EQ(pruebas::Lineas(v.edPantallaCh.Text()).size(), 27U);
    EXPECT_EQ(impresora.lineas(2)[3], std::string(20, ' ') + "Fórmula de PRANDTL-COLEBROOK");
    EXPECT_EQ(impresora.descripciones().back(), "FinDocumento");
    // Set by printing; CalcularListaEnPantallaSinImprimir expects it false after a calculation
    // only.
    EXPECT_TRUE(estado.listado.Imprimiendo);
    EXPECT_TRUE(mensajes.mostrados().empty());
    EXPECT_FALSE(v.Descargada());
}

// No printer, or one that fails: the engineer is told, the listing stays in the box and the
// window stays open.
TEST_F(CalculoHidraulicoTest, FalloDeImpresoraSeAvisaYLaVentanaSigue)
{
    EXPECT_TRUE(Escribe(v.txDatoOrigen, "0,001", v.btImprimeCh));
    // Makes the end of the document fail, so the pages are produced but the print does not
    // complete.
    impresora.FallaFinDocumento(ErrorPropioImpresora);
    Espera();
    pulsa(v.btImprimeCh);
    EXPECT_EQ(mensajes.mostrados(),
              std::vector<MensajeMostrado>{CajaError(
                  "No se ha podido imprimir el listado. Compruebe la impresora y vuelva a "
                  "intentarlo.")});
    // The listing stays on screen at the 26 lines Calcular produces.
    EXPECT_EQ(pruebas::Lineas(v.edPantallaCh.Text()).size(), 26U);
    EXPECT_FALSE(v.Descargada());
    // The next print goes through.
    mensajes.olvida();
    pulsa(v.btImprimeCh);
    EXPECT_TRUE(mensajes.mostrados().empty());

    // A print queue that refuses the document is named, with its answer.
    impresora.RechazaFinDocumento({"Oficina", "Destination \"Oficina\" is not accepting jobs."});
    Espera();
    pulsa(v.btImprimeCh);
    EXPECT_EQ(mensajes.mostrados(),
              (std::vector<MensajeMostrado>{
                  {"No se ha podido enviar el listado a la impresora \"Oficina\".\n"
                   "Respuesta del sistema de impresión: Destination \"Oficina\" is not "
                   "accepting jobs.\nCompruebe la impresora e imprima de nuevo, o imprima en "
                   "otra:\n- cierre esta ventana;\n"
                   "- elija la impresora en \"Obras \u2192 Seleccionar Impresora\";\n"
                   "- ábrala de nuevo e imprima.",
                   BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, "Listado no impreso"}}));
    EXPECT_FALSE(v.Descargada());
}

// The print goes through the job that readies the chosen printer: a cancelled choice of file
// prints nothing, a failed document is dropped, calculating on screen starts no job.
TEST_F(CalculoHidraulicoTest, ImprimirPasaPorElTrabajoDeImpresion)
{
    // The expected outcome for each answer of the print job: whether printing starts, how many
    // documents are aborted, whether the printer received anything, and how many boxes are shown.
    struct Caso {
        const char *nombre;
        bool acepta;
        bool falla;
        int abortados;
        bool impreso;
        std::size_t mensajes;
        // An empty printer name means no rejection, which the check at the end of the loop tests.
        RechazoImpresora rechazo = {}; // of the printer chosen, when the job does not start
    };
    // Cancelled: no output, no box. Failed: the document is aborted and one error box shows.
    // Deleted printer: no output, one box naming it. Every case starts the job exactly once.
    const std::vector<Caso> casos = {
        {"impreso", true, false, 0, true, 0},
        {"cancelado", false, false, 0, false, 0},
        {"fallido", true, true, 1, true, 1},
        {"impresora borrada",
         false,
         false,
         0,
         false,
         1,
         {"Oficina", "The printer or class does not exist.", CausaRechazo::NoExiste}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        pruebas::ImpresoraGrabadora papel;
        SalidaListado salida{reloj, papel};
        pruebas::MensajesGrabadora avisos{pruebas::Guion::Estricto};
        pruebas::TrabajoFalso trabajo;
        // Configured before the window is built, since the window receives the job at
        // construction.
        trabajo.acepta = caso.acepta;
        trabajo.rechazo = caso.rechazo;
        CalculoHidraulico ventana{estado, avisos, salida, trabajo,
                                  AccesoEleccionImpresora::Directo};
        ventana.Form_Load();
        ASSERT_TRUE(ventana.cambiaFoco(ventana.txDatoOrigen));
        ponTexto(ventana.txDatoOrigen, "0,001");
        ASSERT_TRUE(ventana.cambiaFoco(ventana.btCalculoHidraulico));
        pulsa(ventana.btCalculoHidraulico);
        // A calculation to screen starts no print job.
        EXPECT_EQ(trabajo.empezados, 0);

        if (caso.falla) {
            papel.FallaFinDocumento(ErrorPropioImpresora);
        }
        // Answers queued only for cases that expect a box, so an unexpected box fails under the
        // strict script.
        if (caso.mensajes > 0) {
            avisos.responde(RespuestaMensaje::Aceptar);
        }
        // Counted before printing so the comparison sees only what this press sent to the printer.
        const std::size_t antes = papel.operaciones().size();
        pulsa(ventana.btImprimeCh);
        EXPECT_EQ(trabajo.empezados, 1);
        EXPECT_EQ(trabajo.abortados, caso.abortados);
        EXPECT_EQ(papel.operaciones().size() > antes, caso.impreso);
        ASSERT_EQ(avisos.mostrados().size(), caso.mensajes);
        if (!caso.rechazo.impresora.empty()) {
            // The printer gone is named, with the way to another from this window.
            EXPECT_EQ(avisos.mostrados()[0].texto,
                      "No se ha enviado el listado: ya no hay ninguna impresora llamada "
                      "\"Oficina\".\nRespuesta del sistema de impresión: The printer or class "
                      "does not exist.\nPara imprimir en otra impresora:\n- cierre esta ventana;\n"
                      "- elija la impresora en \"Obras \u2192 Seleccionar Impresora\";\n"
                      "- ábrala de nuevo e imprima.");
        }
        EXPECT_FALSE(ventana.Descargada());
    }
}

TEST_F(CalculoHidraulicoTest, CerrarDescargaLaVentana)
{
    pulsa(v.btCerrarHidraulico);
    // Closing needs no data and shows no box.
    EXPECT_TRUE(v.Descargada());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

} // namespace
} // namespace dravek
