// The reinforcement adjustment window as the engineer drives it: its opening on a run, the steps
// over heights and pressures with each case recalculated, the check against values worked by
// hand, the choice of a row or of typed values, the alternative covers, and what reaches the
// adjustments file, which the design then applies.

#include "AjustesPrueba.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/TextoRecurso.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::BancoAjustes;
using pruebas::MensajeMostrado;

std::string T(std::int32_t n)
{
    return Texto(0, n);
}

MensajeMostrado Aviso(std::int32_t n, IconoMensaje icono = IconoMensaje::Exclamacion)
{
    return {T(n), BotonesMensaje::Aceptar, icono, T(689)};
}

// What a row shows: cylinder, reinforcing, exterior, total.
std::vector<std::string> Fila(const frAjustes &v, int i)
{
    return {v.txArmCamisa[i].Text(), v.txArmRefuerzo[i].Text(), v.txArmExterior[i].Text(),
            v.txArmTotal[i].Text()};
}

// The check's rows: caption, provided, necessary, warning.
struct FilaVista {
    std::string posicion, dispuesta, necesaria;
    bool alerta;
    bool operator==(const FilaVista &) const = default;
};

FilaVista Comprobada(frAjustes &v, int i)
{
    return {v.lbPosicion(i).Caption, v.txArmDispuesta[i].Text(), v.txArmNecesaria[i].Text(),
            v.imAlerta[i].Visible};
}

void ExpectElegida(const frAjustes &v, double camisa, double refuerzo, double exterior)
{
    EXPECT_DOUBLE_EQ(v.ArmaduraElegidaActual.Camisa, camisa);
    EXPECT_DOUBLE_EQ(v.ArmaduraElegidaActual.Refuerzo, refuerzo);
    EXPECT_DOUBLE_EQ(v.ArmaduraElegidaActual.Exterior, exterior);
}

bool Mostrado(const Boton &b)
{
    return b.Visible && b.Enabled;
}

// The first case of the run: its height and DP, the run reloaded by its place in the list, the
// design's result in row 0, the table around the trial value, and the buttons of the normal mode.
TEST(frAjustes, AbreElPrimerCaso)
{
    BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    EXPECT_EQ(b.obra.cargas, std::vector<int>{2}); // run 3 is the second of the list
    EXPECT_EQ(v.Caption, T(900));
    EXPECT_EQ(v.txAltura.Text(), "1.00");
    EXPECT_EQ(v.txPresion.Text(), "4.00");
    EXPECT_EQ(v.tbHRaCalcular.Text(), "1");
    EXPECT_EQ(v.tbPRSaCalcular.Text(), "4");
    EXPECT_EQ(v.Label2.Caption, T(919) + " (at)");
    EXPECT_EQ(v.txRecInterior.Text(), "2.5");
    EXPECT_EQ(v.txRecExterior.Text(), "2.5");

    EXPECT_EQ(Fila(v, 0), (std::vector<std::string>{"10.00", "2.00", "4.00", "16.00"}));
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 0);
    ExpectElegida(v, 10, 2, 4);
    // The haunch has no value, so the trial value is the least admissible area, 15, which the
    // table holds: 10 and 5 above it fall short, 20, 25, 30 follow. The invert needs 0.84 outside.
    EXPECT_EQ(v.obSeleccion[4].Caption, T(911));
    EXPECT_EQ(v.obSeleccion[3].Caption, " ");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(v.obSeleccion[i].Enabled);
        EXPECT_EQ(v.txArmCamisa[i].Text(), "0.00");
    }
    const char *interiores[] = {"15.00", "20.00", "25.00", "30.00"};
    for (int i = 4; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(v.obSeleccion[i].Enabled);
        EXPECT_EQ(v.txArmCamisa[i].Text(), interiores[i - 4]);
        EXPECT_EQ(v.txArmExterior[i].Text(), "0.84");
        EXPECT_FALSE(v.txArmRefuerzo[i].Visible);
    }
    EXPECT_EQ(v.txArmTotal[5].Text(), "20.84");
    EXPECT_EQ(Fila(v, 8), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(v.txArmCamisa[8].Enabled);

    for (const Boton *boton :
         {&v.btSalir, &v.btGuardar, &v.btAceptarAjuste, &v.btAnteriorAltura, &v.btSiguienteAltura,
          &v.btAnteriorPresion, &v.btSiguientePresion, &v.btSubirValorMedio, &v.btBajarValorMedio,
          &v.btCambiarRecubrimientos, &v.btRecubrimientosOrigen}) {
        EXPECT_TRUE(Mostrado(*boton)) << boton->Name();
    }
    for (const Boton *boton : {&v.btSeleccionDirecta, &v.btAnulaSeleccionDirecta,
                               &v.btAceptarRecubrimientos, &v.btAnularRecubrimientos}) {
        EXPECT_FALSE(boton->Visible || boton->Enabled) << boton->Name();
    }
    EXPECT_FALSE(v.tbAviso.Visible);
    EXPECT_FALSE(v.edAvisoCaldera.Visible);
    EXPECT_FALSE(v.txRecInterior.Enabled);
    EXPECT_EQ(b.comprobacion.escrituras(), 1);
    EXPECT_TRUE(b.mensajes.mostrados().empty());
}

// In SI the window works in kp/cm2 and shows MPa: the law from 0.4 MPa starts at DP 4.
TEST(frAjustes, AbreEnSI)
{
    BancoAjustes<> b(true);
    ASSERT_TRUE(b.abre());
    EXPECT_DOUBLE_EQ(b.v.PRSaCalcular, 4.0);
    EXPECT_EQ(b.v.txPresion.Text(), "0.40");
    EXPECT_EQ(b.v.Label2.Caption, T(919) + " (MPa)");
    ASSERT_EQ(b.contexto.diseno.casos.size(), 1u);
    EXPECT_DOUBLE_EQ(b.contexto.diseno.casos[0].second, 4.0);
    // The working values are back in the units of the screen.
    EXPECT_FALSE(b.estado().ejecucion.EnUnidadesCalculo);
    EXPECT_DOUBLE_EQ(b.estado().tramo.DPInicialTramo, 0.4);
}

// Each step recalculates its case; past either end the step is refused and nothing runs.
TEST(frAjustes, NavegaPorAlturasYPresiones)
{
    for (const bool enSI : {false, true}) {
        SCOPED_TRACE(enSI ? "SI" : "MKS");
        BancoAjustes<> b(enSI);
        ASSERT_TRUE(b.abre());
        frAjustes &v = b.v;
        auto &casos = b.contexto.diseno.casos;
        const auto ultimo = [&] { return casos.back(); };

        b.mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(v.btAnteriorAltura);
        pulsa(v.btSiguienteAltura);
        EXPECT_EQ(ultimo(), std::make_pair(2.0, 4.0));
        pulsa(v.btSiguienteAltura);
        EXPECT_EQ(ultimo(), std::make_pair(3.0, 4.0));
        EXPECT_EQ(v.txAltura.Text(), "3.00");
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(v.btSiguienteAltura);

        b.mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(v.btAnteriorPresion);
        pulsa(v.btSiguientePresion);
        EXPECT_EQ(ultimo(), std::make_pair(3.0, 7.0));
        pulsa(v.btSiguientePresion);
        EXPECT_EQ(ultimo(), std::make_pair(3.0, 10.0));
        EXPECT_EQ(v.txPresion.Text(), enSI ? "1.00" : "10.00");
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(v.btSiguientePresion);
        pulsa(v.btAnteriorAltura);
        EXPECT_EQ(ultimo(), std::make_pair(2.0, 10.0));
        EXPECT_EQ(casos.size(), 6u);
        EXPECT_EQ(b.mensajes.mostrados(),
                  (std::vector<MensajeMostrado>{Aviso(922), Aviso(922), Aviso(923), Aviso(923)}));
        EXPECT_EQ(b.obra.cargas.size(), 6u);
    }
}

// A run of one fill height has no height to step to: its buttons are hidden.
TEST(frAjustes, UnaSolaAlturaOcultaSusBotones)
{
    BancoAjustes<> b;
    b.obra.guardado.AlturaFinalTramo = 1;
    b.estado().tramo = b.obra.guardado;
    ASSERT_TRUE(b.abre());
    EXPECT_FALSE(b.v.btAnteriorAltura.Visible || b.v.btAnteriorAltura.Enabled);
    EXPECT_FALSE(b.v.btSiguienteAltura.Visible || b.v.btSiguienteAltura.Enabled);
    EXPECT_TRUE(Mostrado(b.v.btSiguientePresion));
    // Choosing rows or accepting a direct selection keeps them hidden.
    ponValor(b.v.obSeleccion, 5, true);
    EXPECT_FALSE(b.v.btSiguienteAltura.Visible);
}

// A law whose MDP does not rise with DP gives no finite step: both pressure steps are refused.
TEST(frAjustes, LeySinPendienteNoDaPasoDePresion)
{
    BancoAjustes<> b;
    b.obra.guardado.MDPFinalTramo = b.obra.guardado.MDPInicialTramo;
    b.estado().tramo = b.obra.guardado;
    ASSERT_TRUE(b.abre());
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(b.v.btSiguientePresion);
    pulsa(b.v.btAnteriorPresion);
    EXPECT_EQ(b.mensajes.mostrados(), (std::vector<MensajeMostrado>{Aviso(923), Aviso(923)}));
    EXPECT_EQ(b.contexto.diseno.casos.size(), 1u);
    EXPECT_DOUBLE_EQ(b.v.PRSaCalcular, 4.0);
}

// A case that cannot be calculated leaves the previous one on show, whole: the step is refused
// and a store afterwards goes to the case shown.
TEST(frAjustes, RecalculoFallidoDevuelveElCasoAnterior)
{
    BancoAjustes<> b;
    b.contexto.diseno.fallaEnAltura = 2;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    ponValor(v.obSeleccion, 5, true);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btSiguienteAltura);
    ASSERT_EQ(b.mensajes.mostrados().size(), 2u);
    EXPECT_EQ(b.mensajes.mostrados()[0].texto, "FALLO DEL DISEÑO");
    EXPECT_EQ(b.mensajes.mostrados()[1], Aviso(1706));
    EXPECT_DOUBLE_EQ(v.HRaCalcular, 1.0);
    EXPECT_EQ(v.tbHRaCalcular.Text(), "1");
    EXPECT_EQ(v.txAltura.Text(), "1.00");
    EXPECT_DOUBLE_EQ(b.estado().caso.AlturaActual, 1.0);
    EXPECT_EQ(b.estado().resultados.HipotesisPesima, 2);
    EXPECT_FALSE(b.estado().ejecucion.EnUnidadesCalculo);

    // A run that no longer validates is refused the same way.
    b.obra.valida = false;
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btSiguientePresion);
    EXPECT_EQ(b.mensajes.mostrados().back(), Aviso(1706));
    EXPECT_DOUBLE_EQ(v.PRSaCalcular, 4.0);
    EXPECT_EQ(v.tbPRSaCalcular.Text(), "4");

    b.obra.valida = true;
    ponValor(v.obSeleccion, 5, true);
    pulsa(v.btGuardar);
    ASSERT_TRUE(b.obra.Entrada(4, 3, 1).has_value());
    EXPECT_FALSE(b.obra.Entrada(4, 3, 2).has_value());
    EXPECT_FALSE(b.obra.Entrada(7, 3, 1).has_value());
}

// The window does not open without its store or its run; a notice that is missing shows nothing,
// one that cannot be read is told and the window opens all the same.
TEST(frAjustes, AperturasRehusadas)
{
    {
        BancoAjustes<> b;
        b.obra.sinFichero = true;
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(b.abre());
        EXPECT_TRUE(b.v.Descargada());
        EXPECT_EQ(b.mensajes.mostrados(), std::vector<MensajeMostrado>{Aviso(1707)});
        EXPECT_TRUE(b.contexto.diseno.casos.empty());
    }
    {
        // Overrides that could not be voided: the store has told why, the window says no more.
        BancoAjustes<> b;
        b.obra.sinFichero = true;
        b.obra.rehusa = true;
        EXPECT_FALSE(b.abre());
        EXPECT_TRUE(b.v.Descargada());
        EXPECT_TRUE(b.mensajes.mostrados().empty());
    }
    {
        BancoAjustes<> b;
        b.obra.ficheros.Pon(b.obra.nombre, "");
        b.obra.ficheros.FallaLectura(b.obra.nombre);
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(b.abre());
        ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
        EXPECT_EQ(b.mensajes.mostrados()[0].texto, T(1700) + " /obras/obra.dpe");
    }
    {
        BancoAjustes<> b;
        b.obra.numeros = {1, 2};
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(b.abre());
        ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
        EXPECT_EQ(b.mensajes.mostrados()[0].texto, T(1701) + " 3");
        EXPECT_TRUE(b.obra.cargas.empty());
    }
    {
        BancoAjustes<> b;
        ASSERT_TRUE(b.abre());
        EXPECT_EQ(b.v.tbAviso.Text(), "");
        EXPECT_TRUE(b.mensajes.mostrados().empty());
    }
    {
        BancoAjustes<> b;
        std::ofstream(b.carpeta / "AvisoRec.rtf") << "{\\rtf1 Recubrimientos de prueba}";
        ASSERT_TRUE(b.abre());
        EXPECT_EQ(b.v.tbAviso.Text(), "Recubrimientos de prueba");
        EXPECT_FALSE(b.v.tbAviso.Visible);
    }
    {
        BancoAjustes<> b;
        std::ofstream(b.carpeta / "AvisoRec.rtf") << "{\\rtf1 cortado";
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        ASSERT_TRUE(b.abre());
        ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
        EXPECT_EQ(b.mensajes.mostrados()[0].texto,
                  T(1705) + " " + (b.carpeta / "AvisoRec.rtf").string());
    }
}

// The check of the chosen reinforcement against values worked by hand (Fyd 5100 / 1.15, Fcad
// 350 / 1.5 kp/cm2, a 12 cm wall): the crown in small eccentricity (M 5000 kp.cm, N 2000 kp,
// e 2.5 cm, share 12 / 16), the invert in large eccentricity with the exterior in tension
// (M 30000, N 1000: K1 2.78947, K2 0.0125841), the haunch without forces not checkable.
TEST(frAjustes, ComprobacionContraValoresAMano)
{
    struct Caso {
        const char *nombre;
        double ci, ce; // alternative covers, cm; 0: the run's
        const char *clave, *solera;
    };
    const Caso casos[] = {
        // (2.5 / 7 + 0.75) x 2000 / 4434.78 = 0.4993; (1 + 0.97 K1 (1 + K2)) x 1000 / 4434.78
        // = 0.8433.
        {"run's covers", 0, 0, "0.50", "0.84"},
        // z 6, d 10: (2.5 / 6 + 0.75) x 0.45098 = 0.5261; K1 2.7, K2 0.011571: 0.8229.
        {"covers 4 and 2", 4, 2, "0.53", "0.82"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoAjustes<> b;
        ASSERT_TRUE(b.abre());
        frAjustes &v = b.v;
        if (c.ci > 0) {
            pulsa(v.btCambiarRecubrimientos);
            EXPECT_TRUE(b.teclea(v.txRecInterior, std::to_string(c.ci)));
            EXPECT_TRUE(b.teclea(v.txRecExterior, std::to_string(c.ce)));
            pulsa(v.btAceptarRecubrimientos);
            EXPECT_TRUE(v.UsaRecubrimientosAlternativos);
            EXPECT_EQ(v.txRecInterior.Text(), "4.0");
            EXPECT_EQ(v.txRecExterior.Text(), "2.0");
        }
        EXPECT_EQ(Comprobada(v, 0), (FilaVista{T(915), "12.00", c.clave, false}));
        EXPECT_EQ(Comprobada(v, 1), (FilaVista{T(916), "4.00", T(1560), true}));
        EXPECT_EQ(Comprobada(v, 2), (FilaVista{T(917), "4.00", c.solera, false}));
        EXPECT_TRUE(v.Comprobacion().filas[0].Comprobable);
        EXPECT_FALSE(v.Comprobacion().filas[1].Comprobable);
        EXPECT_TRUE(b.mensajes.mostrados().empty());
        // The window stays usable: another row is chosen and checked.
        ponValor(v.obSeleccion, 6, true);
        EXPECT_EQ(v.txArmDispuesta[0].Text(), "25.00");
    }
}

// Pure tension: the check compares with the design of hypothesis 1 and the warning shows; the
// row of the result writes the bars' zero area with two decimals, as every other figure.
TEST(frAjustes, TraccionPuraComparaConLaHipotesisUno)
{
    BancoAjustes<> b;
    b.contexto.diseno.hipotesis = 1;
    b.contexto.diseno.hipotesis1 = {12, 5, 17};
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    EXPECT_TRUE(v.edAvisoCaldera.Visible);
    EXPECT_EQ(Fila(v, 0), (std::vector<std::string>{"12.00", "0.00", "5.00", "17.00"}));
    EXPECT_EQ(Comprobada(v, 0), (FilaVista{"EXTERIOR", "5.00", "5.00", false}));
    EXPECT_EQ(Comprobada(v, 1), (FilaVista{"INTERIOR", "12.00", "12.00", false}));
    EXPECT_EQ(Comprobada(v, 2), (FilaVista{"TOTAL", "17.00", "17.00", false}));
    EXPECT_EQ(b.comprobacion.escrituras(), 0);
}

// The refusal of a value beyond its bound, titled with the box's caption.
MensajeMostrado Cota(const std::string &titulo, bool maximo, const std::string &cota)
{
    std::string texto = T(287);
    texto.erase(texto.find_last_not_of(' ') + 1);
    return {texto + " (" + T(maximo ? 1123 : 1124) + " " + cota + ")", BotonesMensaje::Aceptar,
            IconoMensaje::Ninguno, titulo};
}

// Rows, the direct selection typed, accepted and rejected, with the states of the buttons.
TEST(frAjustes, SeleccionDeFilasYDirecta)
{
    BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;

    ponValor(v.obSeleccion, 5, true);
    EXPECT_EQ(v.FilaSeleccionada, 5);
    ExpectElegida(v, 20, 0, 0.84);
    EXPECT_EQ(v.txArmDispuesta[0].Text(), "20.00");

    ponValor(v.obSeleccion, 8, true);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(v.obSeleccion[i].Enabled) << i;
    }
    EXPECT_TRUE(v.txArmCamisa[8].Enabled);
    EXPECT_TRUE(Mostrado(v.btSeleccionDirecta));
    EXPECT_TRUE(Mostrado(v.btAnulaSeleccionDirecta));
    EXPECT_TRUE(Mostrado(v.btAceptarAjuste));
    for (const Boton *boton :
         {&v.btSalir, &v.btGuardar, &v.btSiguienteAltura, &v.btSiguientePresion,
          &v.btBajarValorMedio, &v.btCambiarRecubrimientos}) {
        EXPECT_FALSE(boton->Visible) << boton->Name();
    }
    ExpectElegida(v, 20, 0, 0.84); // nothing accepted yet

    // Values that are not numbers, or negative, are refused and become 0; a negative one names
    // the least value, as a value too large names the most.
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.teclea(v.txArmCamisa[8], "-1"));
    EXPECT_EQ(v.txArmCamisa[8].Text(), "0.00");
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.teclea(v.txArmExterior[8], "xy"));
    ASSERT_EQ(b.mensajes.mostrados().size(), 2u);
    EXPECT_EQ(b.mensajes.mostrados()[0], Cota(T(930), false, "0"));
    EXPECT_EQ(b.mensajes.mostrados()[0].titulo, T(930));
    EXPECT_EQ(b.mensajes.mostrados()[1].texto, T(693));
    EXPECT_EQ(v.SeleccionPendiente(), &v.txArmExterior[8]);
    b.mensajes.olvida();

    // No inner steel, then no exterior steel: refused.
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btSeleccionDirecta);
    EXPECT_TRUE(b.teclea(v.txArmCamisa[8], "4"));
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btSeleccionDirecta);
    EXPECT_EQ(b.mensajes.mostrados(), (std::vector<MensajeMostrado>{Aviso(926), Aviso(927)}));
    EXPECT_FALSE(v.SeleccionDirectaActiva);

    // The inner steel is the cylinder and the reinforcing together.
    EXPECT_TRUE(b.teclea(v.txArmCamisa[8], "0"));
    EXPECT_TRUE(b.teclea(v.txArmRefuerzo[8], "3.5"));
    EXPECT_TRUE(b.teclea(v.txArmExterior[8], "2"));
    pulsa(v.btSeleccionDirecta);
    EXPECT_TRUE(v.SeleccionDirectaActiva);
    ExpectElegida(v, 0, 3.5, 2);
    EXPECT_EQ(Fila(v, 8), (std::vector<std::string>{"0.00", "3.50", "2.00", "5.50"}));
    EXPECT_EQ(v.txArmDispuesta[0].Text(), "3.50");
    EXPECT_EQ(v.FilaSeleccionada, 5);
    EXPECT_TRUE(v.obSeleccion[0].Enabled);
    EXPECT_FALSE(v.obSeleccion[2].Enabled);
    EXPECT_TRUE(v.obSeleccion[5].Enabled);
    EXPECT_TRUE(Mostrado(v.btGuardar));
    EXPECT_TRUE(Mostrado(v.btAnulaSeleccionDirecta));

    // Rejecting returns to the row chosen before.
    pulsa(v.btAnulaSeleccionDirecta);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 5);
    EXPECT_FALSE(v.SeleccionDirectaActiva);
    ExpectElegida(v, 20, 0, 0.84);
    EXPECT_EQ(Fila(v, 8), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(v.txArmCamisa[8].Enabled);
    EXPECT_FALSE(v.btAnulaSeleccionDirecta.Visible);

    // Row 0 takes its reinforcing steel too.
    ponValor(v.obSeleccion, 0, true);
    ExpectElegida(v, 10, 2, 4);
}

// Forces of a case whose rows depend on the covers: the invert in large eccentricity with the
// exterior in tension (M 6 t.m, N 1 t) needs 17.85 cm2/m with the run's covers (z 7, d 9.5:
// K1 62.789, K2 0.28326) and 14.55 with covers of 1 cm (z 10, d 11: K1 54.091, K2 0.21074);
// haunch and crown in small eccentricity under 150 t (16.91, and 17.07 or 17.02). With the
// run's covers X and T are 17.85, so row 3 (entry 15) is not admissible; with covers of 1 cm X
// is 15 and T the mean 16.16, so row 3 holds 15 and is.
void FuerzasSegunRecubrimientos(BancoAjustes<> &b)
{
    b.contexto.diseno.momentos = {0, 0.05, 0, -6};
    b.contexto.diseno.axiles = {0, 150, 150, 1};
}

// Covers of 1 cm tried and accepted.
void RecubrimientosDeUnCentimetro(BancoAjustes<> &b)
{
    pulsa(b.v.btCambiarRecubrimientos);
    EXPECT_TRUE(b.teclea(b.v.txRecInterior, "1"));
    EXPECT_TRUE(b.teclea(b.v.txRecExterior, "1"));
    pulsa(b.v.btAceptarRecubrimientos);
    ASSERT_TRUE(b.v.UsaRecubrimientosAlternativos);
}

struct CasoCota {
    const char *nombre;
    bool recubrimiento; // a cover box, else a box of the direct selection
    int caja;           // cylinder, reinforcing, exterior; or inner, outer cover
    const char *tecleado;
    std::optional<MensajeMostrado> rechazo; // none: accepted
    const char *mostrado;                   // what the box shows after leaving it
};

// The boxes of the direct selection and of the alternative covers are bounded by what the
// run's wall of 12 cm can physically hold, refused as soon as the box is left, with the bound
// named: no area of steel larger than the wall's own section, 100 cm x 12 cm = 1200 cm2/m; no
// cover as thick as the wall, at most 11.9 cm (the boxes' last digit below it), nor thinner
// than the least cover any box takes, 0.05 cm. A refused box shows its previous value again and
// keeps the focus, with its text selected.
TEST(frAjustes, LasCajasRechazanAlSalirLoQueLaParedNoAdmite)
{
    const std::string camisa = T(930);
    const std::string refuerzo = T(931);
    std::string exterior = T(908);
    exterior.erase(exterior.find_last_not_of(' ') + 1);
    const CasoCota casos[] = {
        {"cylinder beyond the wall", false, 0, "99999", Cota(camisa, true, "1200"), "4.00"},
        {"cylinder as large as the wall", false, 0, "1200", std::nullopt, "1200"},
        {"reinforcing beyond the wall", false, 1, "1200.01", Cota(refuerzo, true, "1200"), "0.00"},
        {"exterior beyond the wall", false, 2, "5000", Cota(exterior, true, "1200"), "2.00"},
        {"inner cover beyond the wall", true, 0, "999", Cota(T(935), true, "11.9"), "1.0"},
        {"inner cover as thick as the wall", true, 0, "12", Cota(T(935), true, "11.9"), "1.0"},
        {"inner cover just inside the wall", true, 0, "11.9", std::nullopt, "11.9"},
        {"outer cover beyond the wall", true, 1, "11.95", Cota(T(932), true, "11.9"), "1.0"},
        {"outer cover too thin", true, 1, "0.01", Cota(T(932), false, "0.05"), "1.0"},
        // A negative value names the least as well.
        {"cylinder below nothing", false, 0, "-5", Cota(camisa, false, "0"), "0.00"},
        {"inner cover below nothing", true, 0, "-5", Cota(T(935), false, "0.05"), "1.0"},
        // What the box shows once left is what it keeps (below).
        {"cylinder with more decimals than shown", false, 0, "4.5509", std::nullopt, "4.55"},
        {"outer cover with more decimals than shown", true, 1, "2.56", std::nullopt, "2.6"},
    };
    for (const CasoCota &c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoAjustes<> b;
        ASSERT_TRUE(b.abre());
        frAjustes &v = b.v;
        CajaTexto *caja = nullptr;
        if (c.recubrimiento) {
            RecubrimientosDeUnCentimetro(b);
            pulsa(v.btCambiarRecubrimientos);
            caja = c.caja == 0 ? &v.txRecInterior : &v.txRecExterior;
        } else {
            ponValor(v.obSeleccion, 8, true);
            ASSERT_TRUE(b.teclea(v.txArmCamisa[8], "4"));
            ASSERT_TRUE(b.teclea(v.txArmExterior[8], "2"));
            CajaTexto *cajas[] = {&v.txArmCamisa[8], &v.txArmRefuerzo[8], &v.txArmExterior[8]};
            caja = cajas[c.caja];
        }
        b.mensajes.olvida();
        if (c.rechazo) {
            b.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        EXPECT_EQ(b.teclea(*caja, c.tecleado), !c.rechazo);
        EXPECT_EQ(caja->Text(), c.mostrado);
        if (c.rechazo) {
            EXPECT_EQ(b.mensajes.mostrados(), std::vector<MensajeMostrado>{*c.rechazo});
            EXPECT_EQ(v.SeleccionPendiente(), caja);
        } else {
            EXPECT_TRUE(b.mensajes.mostrados().empty());
            // The value kept reads as the box shows it.
            const double guardado = c.recubrimiento
                                        ? (c.caja == 0 ? v.RecubrimientoInteriorAlternativo
                                                       : v.RecubrimientoExteriorAlternativo)
                                    : c.caja == 0 ? v.ArmaduraDirecta.Camisa
                                    : c.caja == 1 ? v.ArmaduraDirecta.Refuerzo
                                                  : v.ArmaduraDirecta.Exterior;
            EXPECT_DOUBLE_EQ(guardado, std::stod(c.mostrado));
        }
    }

    // The values refused are not the values used: the direct selection accepted afterwards
    // holds the previous ones, and so do the covers.
    BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    ponValor(v.obSeleccion, 8, true);
    ASSERT_TRUE(b.teclea(v.txArmCamisa[8], "4"));
    ASSERT_TRUE(b.teclea(v.txArmExterior[8], "2"));
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.teclea(v.txArmCamisa[8], "99999"));
    pulsa(v.btSeleccionDirecta);
    ExpectElegida(v, 4, 0, 2);
    RecubrimientosDeUnCentimetro(b);
    pulsa(v.btCambiarRecubrimientos);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.teclea(v.txRecInterior, "999"));
    pulsa(v.btAceptarRecubrimientos);
    EXPECT_TRUE(v.UsaRecubrimientosAlternativos);
    EXPECT_DOUBLE_EQ(v.RecubrimientoInteriorAlternativo, 1.0);
}

// A row offered only under alternative covers is held by its index like any other: a way out
// redoes the rows with the run's covers, where it offers no steel, and refuses to store it;
// the engineer chooses another row and stores that.
TEST(frAjustes, FilaQueElTramoNoAdmiteNoSeGuarda)
{
    BancoAjustes<> b;
    FuerzasSegunRecubrimientos(b);
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    EXPECT_EQ(v.txArmCamisa[4].Text(), "17.85");
    EXPECT_FALSE(v.obSeleccion[3].Enabled);
    RecubrimientosDeUnCentimetro(b);
    EXPECT_EQ(v.txArmCamisa[4].Text(), "16.16");
    EXPECT_EQ(v.txArmCamisa[3].Text(), "15.00");
    ASSERT_TRUE(v.obSeleccion[3].Enabled);
    ponValor(v.obSeleccion, 3, true);
    // Outside, the crown needs 19.08 with 15 inside (Linea_6030), the haunch 18.82, the invert
    // 14.55.
    EXPECT_EQ(Fila(v, 3), (std::vector<std::string>{"15.00", "", "19.08", "34.08"}));
    ExpectElegida(v, 15, 0, 19.08);

    for (Boton *salida : {&v.btGuardar, &v.btAceptarAjuste}) {
        SCOPED_TRACE(salida->Name());
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(*salida);
        EXPECT_EQ(b.mensajes.mostrados().back(), Aviso(1709));
        EXPECT_FALSE(v.Descargada());
        EXPECT_EQ(b.obra.grabaciones, 0);
        EXPECT_FALSE(v.UsaRecubrimientosAlternativos);
        EXPECT_EQ(v.txRecInterior.Text(), "2.5");
        EXPECT_EQ(v.obSeleccion.Seleccionada(), 3);
        EXPECT_EQ(Fila(v, 3), (std::vector<std::string>{"0.00", "", "0.00", "0.00"}));
        EXPECT_FALSE(v.obSeleccion[3].Enabled);
    }
    ponValor(v.obSeleccion, 5, true);
    pulsa(v.btAceptarAjuste);
    EXPECT_TRUE(v.Descargada());
    const std::optional<AjusteGuardado> e = b.obra.Entrada(4, 3, 1);
    ASSERT_TRUE(e.has_value());
    EXPECT_DOUBLE_EQ(e->Camisa, 20);
    EXPECT_DOUBLE_EQ(e->Exterior, 17.85); // the invert's need with the run's covers
}

// A rejection returns to the row chosen before, held by its index, even when the rows in force
// no longer offer it: its option is enabled for it, and a way out stores it only when the run's
// covers do.
TEST(frAjustes, RechazoVuelveALaFilaElegidaAunqueNoSeOfrezca)
{
    BancoAjustes<> b;
    FuerzasSegunRecubrimientos(b);
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    RecubrimientosDeUnCentimetro(b);
    ponValor(v.obSeleccion, 3, true);
    ponValor(v.obSeleccion, 8, true);
    EXPECT_TRUE(b.teclea(v.txArmCamisa[8], "16"));
    EXPECT_TRUE(b.teclea(v.txArmExterior[8], "2"));
    pulsa(v.btSeleccionDirecta);
    ASSERT_TRUE(v.SeleccionDirectaActiva);
    // Back to the run's covers: the typed values stay chosen, row 3 is no longer offered.
    pulsa(v.btRecubrimientosOrigen);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 8);
    EXPECT_FALSE(v.obSeleccion[3].Enabled);

    pulsa(v.btAnulaSeleccionDirecta);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 3);
    EXPECT_EQ(v.FilaSeleccionada, 3);
    EXPECT_TRUE(v.obSeleccion[3].Enabled);
    EXPECT_FALSE(v.SeleccionDirectaActiva);
    ExpectElegida(v, 0, 0, 0);
    EXPECT_EQ(Fila(v, 8), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btGuardar);
    EXPECT_EQ(b.mensajes.mostrados(), std::vector<MensajeMostrado>{Aviso(1709)});
    EXPECT_FALSE(b.obra.Entrada(4, 3, 1).has_value());
}

// The trial row moves the table under the chosen row, which moves with its entry; at the edges
// it is refused with the reason.
TEST(frAjustes, ValorMedioYEleccionPorIndice)
{
    BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    ponValor(v.obSeleccion, 6, true); // 25
    pulsa(v.btBajarValorMedio);
    EXPECT_EQ(v.FilaValorMedio, 5);
    EXPECT_EQ(v.obSeleccion[4].Caption, " ");
    EXPECT_EQ(v.obSeleccion[5].Caption, T(911));
    EXPECT_EQ(v.FilaSeleccionada, 7);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 7);
    EXPECT_EQ(v.txArmCamisa[7].Text(), "25.00");
    ExpectElegida(v, 25, 0, 0.84);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btBajarValorMedio);
    EXPECT_EQ(b.mensajes.mostrados(),
              std::vector<MensajeMostrado>{Aviso(925, IconoMensaje::Critico)});
    pulsa(v.btSubirValorMedio);
    pulsa(v.btSubirValorMedio);
    pulsa(v.btSubirValorMedio);
    pulsa(v.btSubirValorMedio);
    EXPECT_EQ(v.FilaValorMedio, 1);
    EXPECT_EQ(v.FilaSeleccionada, 3);
    ExpectElegida(v, 25, 0, 0.84);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btSubirValorMedio);
    EXPECT_EQ(b.mensajes.mostrados().back(), Aviso(928, IconoMensaje::Critico));

    // Other covers change the exterior need of every row: the chosen row stays chosen and its
    // new areas are the chosen ones (the invert with z 6 cm, d 8 cm needs 0.98 outside).
    pulsa(v.btCambiarRecubrimientos);
    EXPECT_TRUE(b.teclea(v.txRecInterior, "2"));
    EXPECT_TRUE(b.teclea(v.txRecExterior, "4"));
    pulsa(v.btAceptarRecubrimientos);
    EXPECT_FALSE(v.SeleccionDirectaActiva);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 3);
    EXPECT_EQ(v.FilaSeleccionada, 3);
    EXPECT_EQ(Fila(v, 3)[0], "25.00");
    EXPECT_EQ(Fila(v, 3)[2], "0.98");
    EXPECT_EQ(Fila(v, 8), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    ExpectElegida(v, 25, 0, 0.98);
}

// What each way out stores of a row chosen under covers of the run's own or alternative ones,
// in MKS and in SI: the row held by its index, redone with the run's covers (2.5 cm), so row 5
// is stored as 20 inside and the invert's need with those covers outside, 0.84, whatever covers
// it was chosen under; the window then shows the run's covers and the check raises no warning.
// Under the alternative covers row 5 shows the invert's need for them: 0.73 with 1 and 1 cm
// (z 10, d 11: K1 2.27273, K2 0.0088548), 0.98 with 2 and 4 cm (z 6, d 8: K1 3.375,
// K2 0.018080).
TEST(frAjustes, CadaSalidaGuardaLaFilaRehechaConLosRecubrimientosDelTramo)
{
    struct Recubrimientos {
        const char *nombre;
        const char *ci, *ce; // typed; null: the run's
        const char *exterior;
        const char *solera; // the invert's necessary steel before the way out
    };
    const Recubrimientos recubrimientos[] = {
        {"run's covers", nullptr, nullptr, "0.84", "0.84"},
        {"covers 1 and 1", "1", "1", "0.73", "0.73"},
        {"covers 2 and 4", "2", "4", "0.98", "0.98"},
    };
    enum class Salida { Guardar, Aceptar, Salir };
    for (const bool enSI : {false, true}) {
        for (const Recubrimientos &r : recubrimientos) {
            for (const Salida salida : {Salida::Guardar, Salida::Aceptar, Salida::Salir}) {
                SCOPED_TRACE(std::string(enSI ? "SI, " : "MKS, ") + r.nombre + ", " +
                             (salida == Salida::Guardar   ? "btGuardar"
                              : salida == Salida::Aceptar ? "btAceptarAjuste"
                                                          : "btSalir"));
                BancoAjustes<> b(enSI);
                ASSERT_TRUE(b.abre());
                frAjustes &v = b.v;
                if (r.ci != nullptr) {
                    pulsa(v.btCambiarRecubrimientos);
                    EXPECT_TRUE(b.teclea(v.txRecInterior, r.ci));
                    EXPECT_TRUE(b.teclea(v.txRecExterior, r.ce));
                    pulsa(v.btAceptarRecubrimientos);
                    ASSERT_TRUE(v.UsaRecubrimientosAlternativos);
                }
                ponValor(v.obSeleccion, 5, true);
                EXPECT_EQ(v.obSeleccion.Seleccionada(), 5);
                EXPECT_EQ(Fila(v, 5),
                          (std::vector<std::string>{"20.00", "", r.exterior,
                                                    "20." + std::string(r.exterior + 2)}));
                EXPECT_EQ(Comprobada(v, 2), (FilaVista{T(917), r.exterior, r.solera, false}));

                switch (salida) {
                case Salida::Guardar:
                    pulsa(v.btGuardar);
                    break;
                case Salida::Aceptar:
                    pulsa(v.btAceptarAjuste);
                    break;
                case Salida::Salir:
                    pulsa(v.btSalir);
                    break;
                }
                EXPECT_TRUE(b.mensajes.mostrados().empty());
                EXPECT_EQ(v.Descargada(), salida != Salida::Guardar);
                const std::optional<AjusteGuardado> e = b.obra.Entrada(4, 3, 1);
                if (salida == Salida::Salir) {
                    EXPECT_FALSE(e.has_value());
                } else {
                    ASSERT_TRUE(e.has_value());
                    EXPECT_DOUBLE_EQ(e->Camisa, 20);
                    EXPECT_DOUBLE_EQ(e->Refuerzo, 0);
                    EXPECT_DOUBLE_EQ(e->Exterior, 0.84);
                }
                // Every way out leaves the window on the run's covers and the row.
                EXPECT_FALSE(v.UsaRecubrimientosAlternativos);
                EXPECT_EQ(v.txRecInterior.Text(), "2.5");
                EXPECT_EQ(v.txRecExterior.Text(), "2.5");
                EXPECT_EQ(v.obSeleccion.Seleccionada(), 5);
                EXPECT_FALSE(v.SeleccionDirectaActiva);
                EXPECT_EQ(Fila(v, 5), (std::vector<std::string>{"20.00", "", "0.84", "20.84"}));
                ExpectElegida(v, 20, 0, 0.84);
                EXPECT_EQ(Comprobada(v, 2), (FilaVista{T(917), "0.84", "0.84", false}));
                EXPECT_EQ(v.txPresion.Text(), enSI ? "0.40" : "4.00");
            }
        }
    }
}

// Covers: the boxes show what the check uses; a sum that leaves no concrete between the layers
// is refused; dropping goes back to the run's covers; a commercial diameter fills a zero box
// with its standard cover.
TEST(frAjustes, RecubrimientosAlternativos)
{
    BancoAjustes<> b;
    // 1000 mm, group 1210: inner cover 30, outer 35, wall 120 (mm).
    b.estado().tablas.DimensionesPredeterminadas[1] = {0, 1000, 0, 0, 0, 30, 35, 120, 0,
                                                       0, 0,    0, 0, 0, 0,  0,  0};
    b.estado().tablas.NumeroDimensiones = 1;
    b.obra.guardado.DiametroComercial = Verdadero;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;

    pulsa(v.btCambiarRecubrimientos);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_FALSE(v.obSeleccion[i].Enabled) << i;
    }
    EXPECT_TRUE(v.txRecInterior.Enabled);
    EXPECT_TRUE(v.tbAviso.Visible);
    EXPECT_TRUE(Mostrado(v.btAceptarRecubrimientos));
    EXPECT_FALSE(v.btGuardar.Visible);
    EXPECT_FALSE(v.btSiguienteAltura.Visible);
    EXPECT_TRUE(Mostrado(v.btAceptarAjuste));

    EXPECT_TRUE(b.teclea(v.txRecInterior, "6"));
    EXPECT_TRUE(b.teclea(v.txRecExterior, "6"));
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btAceptarRecubrimientos);
    // The refusal names the thickness the covers are compared with.
    const MensajeMostrado gruesos{T(1702) + " (12.0)", BotonesMensaje::Aceptar,
                                  IconoMensaje::Exclamacion, T(689)};
    EXPECT_EQ(b.mensajes.mostrados(), std::vector<MensajeMostrado>{gruesos});
    EXPECT_FALSE(v.UsaRecubrimientosAlternativos);
    EXPECT_TRUE(v.txRecInterior.Enabled); // still editing

    // Zero takes the table's standard cover for the diameter (35 mm outside, 30 inside).
    EXPECT_TRUE(b.teclea(v.txRecExterior, "0"));
    EXPECT_EQ(v.txRecExterior.Text(), "3.5");
    EXPECT_TRUE(b.teclea(v.txRecInterior, ""));
    EXPECT_EQ(v.txRecInterior.Text(), "3.0");
    pulsa(v.btAceptarRecubrimientos);
    EXPECT_TRUE(v.UsaRecubrimientosAlternativos);
    EXPECT_DOUBLE_EQ(v.RecubrimientoInteriorAlternativo, 3.0);
    EXPECT_DOUBLE_EQ(v.RecubrimientoExteriorAlternativo, 3.5);
    EXPECT_FALSE(v.txRecInterior.Enabled);
    EXPECT_TRUE(Mostrado(v.btGuardar));

    // Editing again starts from the covers in force; dropping shows the run's, which the check
    // uses again.
    pulsa(v.btCambiarRecubrimientos);
    EXPECT_DOUBLE_EQ(v.RecubrimientoInteriorAlternativo, 3.0);
    EXPECT_TRUE(b.teclea(v.txRecInterior, "5"));
    pulsa(v.btAnularRecubrimientos);
    EXPECT_FALSE(v.UsaRecubrimientosAlternativos);
    EXPECT_EQ(v.txRecInterior.Text(), "2.5");
    EXPECT_EQ(v.txRecExterior.Text(), "2.5");
    EXPECT_EQ(v.txArmNecesaria[0].Text(), "0.50");

    // Typed text that is not a number keeps the focus in the box.
    pulsa(v.btCambiarRecubrimientos);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.teclea(v.txRecInterior, "a"));
    EXPECT_EQ(b.mensajes.mostrados().back().titulo, T(935));
    EXPECT_EQ(v.SeleccionPendiente(), &v.txRecInterior);
}

// What the ways out store: Guardar keeps the choice of the case and stays, row 0 frees the
// entry, Salir and the window's frame store nothing, Aceptar stores and closes; a store that is
// refused or fails keeps the window open.
TEST(frAjustes, GuardaLaEleccionDelCaso)
{
    BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    ponValor(v.obSeleccion, 5, true);
    pulsa(v.btGuardar);
    EXPECT_FALSE(v.Descargada());
    std::optional<AjusteGuardado> e = b.obra.Entrada(4, 3, 1);
    ASSERT_TRUE(e.has_value());
    EXPECT_DOUBLE_EQ(e->Camisa, 20);
    EXPECT_DOUBLE_EQ(e->Refuerzo, 0);
    EXPECT_DOUBLE_EQ(e->Exterior, 0.84);

    // Back to the case: the stored choice is restored on its row.
    pulsa(v.btSiguientePresion);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 0);
    pulsa(v.btAnteriorPresion);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 5);
    ExpectElegida(v, 20, 0, 0.84);

    ponValor(v.obSeleccion, 0, true);
    pulsa(v.btGuardar);
    EXPECT_FALSE(b.obra.Entrada(4, 3, 1).has_value());

    // Values typed and accepted are restored as a direct selection.
    ponValor(v.obSeleccion, 8, true);
    EXPECT_TRUE(b.teclea(v.txArmCamisa[8], "12"));
    EXPECT_TRUE(b.teclea(v.txArmExterior[8], "3"));
    // Not accepted yet: neither stored nor dropped.
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btAceptarAjuste);
    EXPECT_EQ(b.mensajes.mostrados(), std::vector<MensajeMostrado>{Aviso(1704)});
    EXPECT_FALSE(v.Descargada());
    pulsa(v.btSeleccionDirecta);
    EXPECT_TRUE(b.teclea(v.txArmExterior[8], "4"));
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    pulsa(v.btGuardar);
    EXPECT_EQ(b.mensajes.mostrados().back(), Aviso(1704));
    EXPECT_FALSE(b.obra.Entrada(4, 3, 1).has_value());
    pulsa(v.btSeleccionDirecta);

    b.obra.ficheros.FallaEscritura(b.obra.nombre);
    pulsa(v.btAceptarAjuste);
    EXPECT_FALSE(v.Descargada());
    b.obra.ficheros.ArreglaEscritura(b.obra.nombre);
    pulsa(v.btAceptarAjuste);
    EXPECT_TRUE(v.Descargada());
    e = b.obra.Entrada(4, 3, 1);
    ASSERT_TRUE(e.has_value());
    EXPECT_DOUBLE_EQ(e->Camisa, 12);
    EXPECT_DOUBLE_EQ(e->Exterior, 4);
}

TEST(frAjustes, SalirYCierreDelMarcoNoGuardan)
{
    for (const bool marco : {false, true}) {
        SCOPED_TRACE(marco ? "frame" : "btSalir");
        BancoAjustes<> b;
        ASSERT_TRUE(b.abre());
        ponValor(b.v.obSeleccion, 5, true);
        pulsa(b.v.btCambiarRecubrimientos);
        if (marco) {
            b.v.Form_QueryUnload();
        } else {
            b.v.btSalir_Click();
        }
        EXPECT_TRUE(b.v.Descargada());
        EXPECT_FALSE(b.v.UsaRecubrimientosAlternativos);
        EXPECT_EQ(b.obra.grabaciones, 0);
        EXPECT_FALSE(b.obra.Entrada(4, 3, 1).has_value());
    }
}

// When no section asks for exterior steel every row shows 0.00 outside (the invert and the
// crown with the inside in tension), and such a row is stored as it stands by either way out.
TEST(frAjustes, FilaSinAceroExteriorSeGuarda)
{
    for (const bool cierra : {false, true}) {
        SCOPED_TRACE(cierra ? "btAceptarAjuste" : "btGuardar");
        BancoAjustes<> b;
        b.contexto.diseno.momentos = {0, 0.05, 0, 0.3};
        ASSERT_TRUE(b.abre());
        for (int i = 4; i <= 7; ++i) {
            EXPECT_EQ(b.v.txArmExterior[i].Text(), "0.00") << i;
        }
        ponValor(b.v.obSeleccion, 5, true);
        pulsa(cierra ? b.v.btAceptarAjuste : b.v.btGuardar);
        EXPECT_TRUE(b.mensajes.mostrados().empty());
        EXPECT_EQ(b.v.Descargada(), cierra);
        const std::optional<AjusteGuardado> e = b.obra.Entrada(4, 3, 1);
        ASSERT_TRUE(e.has_value());
        EXPECT_DOUBLE_EQ(e->Camisa, 20);
        EXPECT_DOUBLE_EQ(e->Refuerzo, 0);
        EXPECT_DOUBLE_EQ(e->Exterior, 0);
        if (!cierra) {
            // Stored, it comes back on its row.
            pulsa(b.v.btSiguientePresion);
            pulsa(b.v.btAnteriorPresion);
            EXPECT_EQ(b.v.obSeleccion.Seleccionada(), 5);
            ExpectElegida(b.v, 20, 0, 0);
        }
    }
}

// The real design reads the stored choice back when it calculates the same case again.
TEST(frAjustes, ElDisenoAplicaLaEleccionGuardada)
{
    BancoAjustes<DisenoTubo> b;
    ASSERT_TRUE(b.abre());
    frAjustes &v = b.v;
    EXPECT_FALSE(b.estado().resultados.HayAjusteGuardado);
    ponValor(v.obSeleccion, 5, true);
    const ArmaduraElegida elegida = v.ArmaduraElegidaActual;
    ASSERT_GT(elegida.Exterior, 0);
    pulsa(v.btGuardar);
    pulsa(v.btSiguienteAltura);
    EXPECT_FALSE(b.estado().resultados.HayAjusteGuardado);
    const std::size_t antes = b.contexto.salida.TextoPantalla().size();
    pulsa(v.btAnteriorAltura);
    EXPECT_TRUE(b.estado().resultados.HayAjusteGuardado);
    // The case's listing gives the stored total.
    const std::string listado = b.contexto.salida.TextoPantalla().substr(antes);
    EXPECT_NE(listado.find(FormateaMascara(elegida.Camisa + elegida.Exterior, "0.00", ".")),
              std::string::npos);
    EXPECT_EQ(v.obSeleccion.Seleccionada(), 5);
    ExpectElegida(v, elegida.Camisa, 0, elegida.Exterior);
    EXPECT_TRUE(b.mensajes.mostrados().empty());
}

} // namespace
} // namespace dravek
