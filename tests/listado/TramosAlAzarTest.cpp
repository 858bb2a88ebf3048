// Runs drawn at random (seeded, so every test run draws the same), listed one after another by
// one program whose kept listing texts and listing sink live on from run to run: each listing
// must be the listing of the same run in a fresh program, on screen and in each printed kind,
// in every language, units system and separator. A text kept from an earlier run, language or
// setting would show here; and under the tests' check of kept texts (DRAVEK_COMPRUEBA_TEXTOS)
// every kept text is built again as it is reused, so a stale one stops the test where it is.

#include "apoyo/ContextoPrueba.h"
#include "apoyo/TramoPrueba.h"
#include "core/design/DisenoTubo.h"
#include "core/model/EstadoObra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace dravek {
namespace {

const std::string Ruta = DRAVEK_DATOS_PROGRAMA "/";

using Contexto = pruebas::ContextoPrueba<pruebas::DepuracionNula, DisenoTubo>;

enum class Salida { Pantalla, Normal, Tabular, PantallaImpresa };

struct Sorteo {
    bool postesado = false;
    bool enSI = false;
    std::string separador;
    std::int32_t desplazamiento = 0; // the language's text offset
    Salida salida = Salida::Pantalla;
    std::int16_t tramo = 1;
    std::string titulo;
    double alturaInicial = 1; // m
    double pasoAltura = 1;    // m
    int alturas = 1;
    double dpInicial = 2; // at
    double pasoDP = 1;    // at
    int presiones = 1;
    double fck = 350; // kp/cm2, of the reinforced concrete or the post-tensioned core
};

Sorteo Sortea(std::mt19937 &azar)
{
    const auto entre = [&azar](int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    const std::array<const char *, 3> separadores = {".", ",", "\xC2\xB7"};
    const std::array<const char *, 3> titulos = {
        "TRAMO 1", "CRUCE DEL RÍO - MARGEN IZQUIERDA, CON UNA DESCRIPCIÓN MÁS LARGA QUE SU CAMPO",
        "ACOMETIDA ÑANDÚ"};
    Sorteo s;
    s.postesado = entre(0, 1) == 1;
    s.enSI = entre(0, 1) == 1;
    s.separador = separadores[static_cast<std::size_t>(entre(0, 2))];
    s.desplazamiento = 5000 * entre(0, 4);
    s.salida = static_cast<Salida>(entre(0, 3));
    s.tramo = static_cast<std::int16_t>(entre(1, 120));
    s.titulo = titulos[static_cast<std::size_t>(entre(0, 2))];
    s.alturaInicial = 0.5 * entre(1, 8);
    s.pasoAltura = 0.25 * entre(1, 4);
    s.alturas = entre(1, 3);
    s.dpInicial = entre(2, 8);
    s.pasoDP = 0.5 * entre(2, 6);
    s.presiones = entre(1, 3);
    s.fck = 50.0 * entre(6, 9);
    return s;
}

void Prepara(EstadoObra &e, const Sorteo &s)
{
    e = EstadoObra{};
    const double f = s.enSI ? 1.0 / FactorTensiones : 1.0; // entry value per at or kp/cm2
    pruebas::PreparaTramoArmado(e, s.enSI, Ruta);
    if (s.postesado) {
        pruebas::HazTramoPostesado(e, s.enSI, Ruta);
        e.tramo.Fckn = s.fck * f;
    } else {
        e.tramo.FCK = s.fck * f;
    }
    e.ejecucion.SeparadorDecimalLocal = s.separador;
    e.ejecucion.Idioma = static_cast<std::int16_t>(s.desplazamiento / 5000 + 1);
    e.ejecucion.DesplazamientoIdioma = s.desplazamiento;
    DatosTramo &t = e.tramo;
    t.TramoActual = s.tramo;
    t.ITIT = s.titulo;
    t.AlturaInicialTramo = s.alturaInicial;
    t.IncrementoAltura = s.pasoAltura;
    t.AlturaFinalTramo = s.alturaInicial + s.pasoAltura * (s.alturas - 1);
    t.DPInicialTramo = s.dpInicial * f;
    t.DPFinalTramo = (s.dpInicial + s.pasoDP * (s.presiones - 1)) * f;
    t.MDPInicialTramo = 1.1 * t.DPInicialTramo;
    t.MDPFinalTramo = 1.1 * t.DPFinalTramo;
    t.IncrementoPresionTramo = 1.1 * s.pasoDP * f;
}

// The listing of the run in c: the screen text, or every printer operation; then the error.
std::vector<std::string> Lista(Contexto &c, const Sorteo &s)
{
    std::vector<std::string> listado;
    ErrorCalculo error;
    if (s.salida == Salida::Pantalla) {
        error = pruebas::CalculaEnPantalla(c.contexto);
        listado.push_back(c.salida.TextoPantalla());
    } else {
        const ClaseListado tipo = s.salida == Salida::Normal    ? ClaseListado::Normal
                                  : s.salida == Salida::Tabular ? ClaseListado::Tabular
                                                                : ClaseListado::Pantalla;
        c.impresora.olvida();
        int fin = 0;
        error = pruebas::ImprimeTramo(c.contexto, tipo, fin);
        listado = c.impresora.descripciones();
    }
    listado.push_back("error: " + error.mensaje);
    return listado;
}

TEST(TramosAlAzar, CadaListadoEsElDeUnProgramaRecienAbierto)
{
    std::mt19937 azar(20261212);
    Contexto seguido;
    for (int n = 0; n < 60; ++n) {
        const Sorteo s = Sortea(azar);
        SCOPED_TRACE("run " + std::to_string(n) + (s.postesado ? ", post-tensioned" : "") +
                     (s.enSI ? ", SI" : ", MKS") + ", separator \"" + s.separador + "\", offset " +
                     std::to_string(s.desplazamiento) + ", listing " +
                     std::to_string(static_cast<int>(s.salida)));
        Prepara(seguido.estado, s);
        const std::vector<std::string> trasOtros = Lista(seguido, s);

        Contexto nuevo;
        Prepara(nuevo.estado, s);
        const std::vector<std::string> solo = Lista(nuevo, s);

        ASSERT_EQ(trasOtros.size(), solo.size());
        for (std::size_t i = 0; i < solo.size(); ++i) {
            ASSERT_EQ(trasOtros[i], solo[i]) << "line " << i;
        }
        // The draws list whole runs, not only an error.
        EXPECT_EQ(solo.back(), "error: ");
        const std::size_t renglones = s.salida == Salida::Pantalla
                                          ? static_cast<std::size_t>(std::count(
                                                solo.front().begin(), solo.front().end(), '\n'))
                                          : solo.size();
        EXPECT_GT(renglones, 20U);
    }
}

} // namespace
} // namespace dravek
