// What a box shows is what is kept, calculated and shown again: a number typed with more
// decimals than its box shows is rounded once, to what the box shows, whether the box is left
// or a command reads it with the focus still in it; the project file keeps that figure and the
// reopened run shows it. A run that takes the project's heights and pressures reopens with its
// boxes empty and the project's figures shown in their place.

#include "apoyo/ObraPrueba.h"
#include "apoyo/TramosTecleados.h"
#include "core/entry/AlmacenObra.h"
#include "core/entry/CamposCaptura.h"
#include "core/entry/CapturaTramo.h"
#include "core/entry/ValidacionTramo.h"
#include "core/storage/FicheroRegistros.h"
#include "core/storage/RegistrosObra.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::ObraPrueba;
using pruebas::Tecleo;
using pruebas::TramoTecleado;

const std::string Ruta = "/obras/cajas.dvk";

// The record at that offset of the first run's block, as the file holds it.
std::string RegistroTramo(const ObraPrueba &o, std::int32_t desplazamiento)
{
    return FicheroRegistros(o.ficheros.Contenido(Ruta))
        .LeeRegistro(BaseBloque(1) + desplazamiento)
        .value_or("<dañado>");
}

// The messages shown, for a failure's report.
std::string Mensajes(const ObraPrueba &o)
{
    std::string texto;
    for (const pruebas::MensajeMostrado &m : o.mensajes.mostrados()) {
        texto += "[" + m.titulo + "] " + m.texto + "\n";
    }
    return texto;
}

TramoTecleado Armado()
{
    TramoTecleado t;
    t.descripcion = "Armado";
    return t;
}

TramoTecleado Embebida()
{
    TramoTecleado t;
    t.Tipologia = 2211;
    t.descripcion = "Embebida";
    t.ESP = 10;
    t.RECI = 1;
    t.RECE = 2.5;
    return t;
}

TramoTecleado EnTerraplen()
{
    TramoTecleado t = Armado();
    t.descripcion = "Terraplén";
    t.colocacion = 2;
    t.MDPInicial = 0;
    return t;
}

struct Redondeo {
    const char *caja;
    TramoTecleado tramo;
    bool enSI;
    char separador;
    const char *tecleado;
    const char *muestra;         // what the box shows, before the save and after reopening
    std::int32_t desplazamiento; // the record of the run's block that keeps it
    const char *registro;
    double valor; // what the calculation reads, in the unit system shown
};

void PrintTo(const Redondeo &r, std::ostream *os)
{
    *os << r.caja << " \"" << r.tecleado << "\"";
}

// How the box's number reaches the save: the box left for another, or the save command run by
// its shortcut with the focus still in the box.
enum class Salida { DejandoLaCaja, SinDejarla };

void Comprueba(const Redondeo &r, Salida salida)
{
    ObraPrueba uno(r.separador);
    Tecleo tecleo(uno, r.enSI);
    tecleo.ObraNueva("Presa de las cajas");
    tecleo.Teclea(r.tramo);
    CapturaDatos &v = uno.captura;
    auto &caja = static_cast<ControlTexto &>(v.ControlLlamado(r.caja));
    ASSERT_TRUE(v.cambiaFoco(caja));
    ponTexto(caja, r.tecleado);
    if (salida == Salida::DejandoLaCaja) {
        ASSERT_TRUE(v.cambiaFoco(v.edDescriTramo));
        EXPECT_EQ(caja.Text(), r.muestra);
    } else {
        ASSERT_EQ(v.Foco(), &caja);
    }
    tecleo.Graba(Ruta);
    ASSERT_EQ(uno.estado.ejecucion.ModoCaptura, "MODIFICACIONES") << Mensajes(uno);
    EXPECT_EQ(caja.Text(), r.muestra);
    const CampoNumerico &campo = *BuscaCampo(r.caja);
    EXPECT_DOUBLE_EQ(campo.variable.de(uno.estado), r.valor);
    EXPECT_EQ(RegistroTramo(uno, r.desplazamiento), r.registro);

    // Reopened and checked as the print command does: the same box, the same value.
    ObraPrueba dos(r.separador);
    dos.ficheros.Pon(Ruta, uno.ficheros.Contenido(Ruta));
    ASSERT_TRUE(dos.abre(Ruta));
    ASSERT_TRUE(dos.almacen.CargaTramo(dos.captura, 1));
    dos.estado.ejecucion.ModoCaptura = "MODIFICACIONES";
    ASSERT_TRUE(ValidaObraYTramo(dos.captura, false)) << Mensajes(dos);
    EXPECT_EQ(campo.control(dos.captura).Text(), r.muestra);
    EXPECT_DOUBLE_EQ(campo.variable.de(dos.estado), r.valor);
}

class CajaRedondeaUnaVez : public ::testing::TestWithParam<Redondeo> {};

TEST_P(CajaRedondeaUnaVez, DejandoLaCaja)
{
    Comprueba(GetParam(), Salida::DejandoLaCaja);
}

TEST_P(CajaRedondeaUnaVez, ConLaOrdenSinDejarLaCaja)
{
    Comprueba(GetParam(), Salida::SinDejarla);
}

// Offsets of the run's block: 16 FCK, 28 Fckno, 29 Fckn, 30 Fckr, 48 the fill's density, 51 the
// distance to the natural ground, 59 the run's initial MDP.
INSTANTIATE_TEST_SUITE_P(
    Cajas, CajaRedondeaUnaVez,
    ::testing::Values(
        // The boxes whose record keeps fewer decimals than the box used to show: rounded once,
        // to the record's, on and beside a half.
        Redondeo{"edFckno", Embebida(), false, '.', "250.495", "250", 28, "250 // 25.0", 250},
        Redondeo{"edFckno", Embebida(), false, '.', "250.5", "251", 28, "251 // 25.1", 251},
        Redondeo{"edFckn", Embebida(), false, ',', "400,4999", "400", 29, "400 // 40,0", 400},
        Redondeo{"edFckr", Embebida(), true, '.', "25.045", "25.0", 30, "250 // 25.0", 25.0},
        Redondeo{"edFckr", Embebida(), true, '.', "25.05", "25.1", 30, "251 // 25.1", 25.1},
        Redondeo{"edHr1", EnTerraplen(), false, '.', "1.2345", "1.23", 51, "1.23", 1.23},
        Redondeo{"edHr1", EnTerraplen(), false, ',', "1,235", "1,24", 51, "1,24", 1.24},
        // Boxes whose record keeps what they show.
        Redondeo{"edFck", Armado(), false, '.', "350.4", "350", 16, "350 // 35.0", 350},
        Redondeo{"edFck", Armado(), true, '.', "35.05", "35.1", 16, "351 // 35.1", 35.1},
        Redondeo{"edGr0", Armado(), false, '.', "1.805", "1.81", 48, "1.81", 1.81},
        Redondeo{"edPrsM1Tram", Armado(), false, '.', "11.0049", "11.00", 59, "11.00 // 1.10",
                 11.0}),
    [](const ::testing::TestParamInfo<Redondeo> &i) {
        return std::string(i.param.caja) + "_" + std::to_string(i.index);
    });

// The other readers of the box the engineer is at, reached without leaving it: the tab check
// (a tab chosen by its shortcut) and the unit switch read the figure the box shows, and the box
// shows it.
TEST(CajaEnCurso, LaLeenComoSeMuestra)
{
    struct Caso {
        const char *nombre;
        const char *caja;
        const char *tecleado;
        const char *muestra; // the box once the reader has run
        std::function<void(CapturaDatos &)> lee;
        std::function<double(const EstadoObra &)> valor;
        double esperado;
    };
    const Caso casos[] = {
        {"pestaña", "edPrs1", "15.004", "15.00",
         [](CapturaDatos &v) { ponPestana(v.TabPrincipal, 1); },
         [](const EstadoObra &e) { return e.obra.DPInicialObra; }, 15.0},
        {"unidades", "edFck", "350.4", "35.0",
         [](CapturaDatos &v) { ponValor(v.rdSistemaUnidades, 0, true); },
         [](const EstadoObra &e) { return e.tramo.FCK; }, 35.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ObraPrueba o('.');
        Tecleo tecleo(o, false);
        tecleo.ObraNueva("Presa");
        ponPestana(o.captura.TabPrincipal, 0);
        auto &caja = static_cast<ControlTexto &>(o.captura.ControlLlamado(c.caja));
        ASSERT_TRUE(o.captura.cambiaFoco(caja));
        ponTexto(caja, c.tecleado);
        c.lee(o.captura);
        EXPECT_EQ(caja.Text(), c.muestra);
        EXPECT_DOUBLE_EQ(c.valor(o.estado), c.esperado);
        EXPECT_TRUE(o.mensajes.mostrados().empty()) << Mensajes(o);
    }
}

// A run that gives neither heights nor pressures of its own takes the project's: after a save
// and a reopening its boxes are empty, with the project's figures shown in their place, as
// before the save, and the new-run command answered No keeps them so. The file keeps the
// run's zeros as it always has.
TEST(CajasDelProyecto, UnTramoReabiertoMuestraLasDelProyecto)
{
    ObraPrueba uno('.');
    Tecleo tecleo(uno, false);
    tecleo.ObraNueva("Presa");
    ponTexto(uno.captura.edAlt2, "4.00");
    uno.estado.obra.AlturaFinalObra = 4;
    ponTexto(uno.captura.edAlt3, "1.00");
    uno.estado.obra.IncrementoAlturaObra = 1;
    TramoTecleado t = Armado();
    t.alturaInicial = 0;
    t.MDPInicial = 0;
    tecleo.Teclea(t);
    tecleo.Graba(Ruta);
    ASSERT_EQ(uno.estado.ejecucion.ModoCaptura, "MODIFICACIONES") << Mensajes(uno);
    for (const std::int32_t desplazamiento : {46, 61}) {
        EXPECT_EQ(RegistroTramo(uno, desplazamiento), "0.00") << desplazamiento;
    }
    // The step the check took from the project, which the run's own step shares.
    EXPECT_EQ(RegistroTramo(uno, 62), "1.00");
    EXPECT_EQ(RegistroTramo(uno, 59), "0.00 // 0.00");

    ObraPrueba dos('.');
    dos.ficheros.Pon(Ruta, uno.ficheros.Contenido(Ruta));
    ASSERT_TRUE(dos.abre(Ruta));
    ASSERT_TRUE(dos.almacen.CargaTramo(dos.captura, 1));
    CapturaDatos &v = dos.captura;
    struct Caja {
        CajaTexto &caja;
        const char *proyecto;
    };
    const std::vector<Caja> cajas = {
        {v.edHr0, "3.00"},        {v.edHr0Final, "4.00"},   {v.edHr0Delta, "1.00"},
        {v.edPrsM1Tram, "11.00"}, {v.edPrsM2Tram, "11.00"}, {v.edPrs1Tram, "10.00"},
        {v.edPrs2Tram, "10.00"},  {v.edPrs3Tram, ""},
    };
    const auto comprueba = [&](const char *cuando) {
        SCOPED_TRACE(cuando);
        v.PonTextosVaciosTramo();
        for (const Caja &c : cajas) {
            EXPECT_EQ(c.caja.Text(), "") << c.caja.Name();
            EXPECT_EQ(c.caja.TextoVacio, c.proyecto) << c.caja.Name();
        }
        EXPECT_EQ(dos.estado.tramo.AlturaInicialTramo, 0);
        EXPECT_EQ(dos.estado.calculo.AlturaInicial, 3);
        EXPECT_EQ(dos.estado.calculo.AlturaFinal, 4);
    };
    comprueba("reabierto");

    dos.mensajes.responde(RespuestaMensaje::No);
    NuevoTramo(v);
    ASSERT_EQ(dos.estado.ejecucion.ModoCaptura, "ALTAS");
    comprueba("nuevo tramo con sus datos");
    // And checked as a command checks it: the project's range is what it calculates.
    ASSERT_TRUE(ValidaObraYTramo(v, false)) << Mensajes(dos);
    comprueba("comprobado");
}

} // namespace
} // namespace dravek
