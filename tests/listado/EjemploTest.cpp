// The sample project of the documentation: written by the storage code as an engineer types it
// and checked in, then opened and both its runs calculated by dravek-listado, as the print
// command and as the Calcular button calculate them, in every kind of listing, with no message
// and no warning. Set DRAVEK_REGENERA_FIJOS to write it again.

#include "EjecutaListado.h"
#include "ProyectoEjemplo.h"
#include "apoyo/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::LeeFicheroPrueba;

using Resultado = pruebas::ResultadoListado;

// The tool on the sample project under the C locale (a point separator): the run given (every
// run when none), the listing kind given (the screen listing when none), validated as the
// Calcular button validates or as the print command does.
Resultado ListaEjemplo(const std::string &clase, bool comoCalcular = false,
                       const std::string &tramo = "")
{
    std::vector<std::string> argumentos{DRAVEK_EJEMPLO};
    if (!tramo.empty()) {
        argumentos.push_back(tramo);
    }
    if (!clase.empty()) {
        argumentos.insert(argumentos.end(), {"--kind", clase});
    }
    if (comoCalcular) {
        argumentos.emplace_back("--calculate");
    }
    return pruebas::EjecutaListado("LC_ALL=C", argumentos, "dravek_ejemplo_errores");
}

int Cuenta(const std::string &texto, const std::string &buscado)
{
    int n = 0;
    for (std::size_t i = texto.find(buscado); i != std::string::npos;
         i = texto.find(buscado, i + buscado.size())) {
        ++n;
    }
    return n;
}

TEST(ProyectoEjemplo, ComoLoEscribeElPrograma)
{
    const std::string bytes = pruebas::ProyectoEjemplo();
    ASSERT_FALSE(bytes.empty());
    if (std::getenv("DRAVEK_REGENERA_FIJOS") != nullptr) {
        std::ofstream(DRAVEK_EJEMPLO, std::ios::binary) << bytes;
    }
    EXPECT_EQ(LeeFicheroPrueba(DRAVEK_EJEMPLO), bytes);
}

struct Listado {
    const char *clase;     // --kind; empty: the screen listing
    const char *armado;    // a line of the reinforced-concrete run's listing
    const char *postesado; // the same line of the post-tensioned run's
    int veces;             // how often each is printed
};

// Both runs listed whole, each under its own typology, in SI, on screen and in each printed kind,
// checked as the print command and as the Calcular button check them (which asks about a section
// off the standard table), with nothing said on standard error, where the tool writes every
// message box.
TEST(ProyectoEjemplo, SeAbreYCalculaSusDosTramosSinMensajes)
{
    const Listado listados[] = {
        // Once a case: two fill heights by three pressures.
        {"", "TIPO: Hormigón armado ", "TIPO: Hormigón postesado ", 6},
        {"pantalla", "TIPO: Hormigón armado ", "TIPO: Hormigón postesado ", 6},
        // Once a run.
        {"normal", "TIPO DE TUBO : hormigón armado con camisa ",
         "TIPO DE TUBO : hormigón postesado con camisa embebida ", 1},
        {"tabular", "TIPO DE TUBO : hormigón armado con camisa ",
         "TIPO DE TUBO : hormigón postesado con camisa embebida ", 1},
    };
    for (const bool comoCalcular : {false, true}) {
        for (const Listado &l : listados) {
            SCOPED_TRACE(std::string(*l.clase == '\0' ? "screen" : l.clase) +
                         (comoCalcular ? ", Calcular" : ", print command"));
            const Resultado r = ListaEjemplo(l.clase, comoCalcular);
            EXPECT_EQ(r.estado, 0);
            EXPECT_EQ(r.errores, "");
            EXPECT_EQ(Cuenta(r.salida, l.armado), l.veces);
            EXPECT_EQ(Cuenta(r.salida, l.postesado), l.veces);
            EXPECT_GT(Cuenta(r.salida, "MPa"), 0);
            EXPECT_EQ(Cuenta(r.salida, " at "), 0);
            EXPECT_EQ(Cuenta(r.salida, "Falta Recurso"), 0);
        }
    }
    // Each case on screen under its number and its run's: cases 1 to 3 of each fill height.
    const std::string pantalla = ListaEjemplo("").salida;
    EXPECT_EQ(Cuenta(pantalla, "CALCULANDO EL CASO :"), 12);
    for (const char *caso : {"1/   1 ", "3/   1 ", "1/   2 ", "3/   2 "}) {
        EXPECT_EQ(Cuenta(pantalla, std::string("CALCULANDO EL CASO : ") + caso), 2) << caso;
    }
}

// Good data warns of nothing. The screen listing writes every warning of the designs, of every
// pass, on a line of its own that starts with two blanks and "**" (a case's warning between
// "** " and " **", a highlighted one under its own "***"); the printed kinds print the same
// warnings of the same calculation, of which the highlighted ones are looked for by their texts.
// The post-tensioned run's fourth kind, the Normal listing with the Lamé coefficients, is
// calculated too.
TEST(ProyectoEjemplo, SusListadosNoAvisanDeNada)
{
    const std::string pantalla = ListaEjemplo("", true).salida;
    ASSERT_GT(Cuenta(pantalla, "CALCULANDO EL CASO :"), 0);
    std::istringstream lineas(pantalla);
    for (std::string linea; std::getline(lineas, linea);) {
        EXPECT_NE(linea.rfind("  **", 0), 0U) << linea;
    }
    for (const char *clase : {"pantalla", "normal", "tabular"}) {
        SCOPED_TRACE(clase);
        const std::string listado = ListaEjemplo(clase, true).salida;
        EXPECT_EQ(Cuenta(listado, "***  ARMADURA "), 0);
        EXPECT_EQ(Cuenta(listado, "MOMENTO MAYOR QUE MOMENTO TOPE"), 0);
    }
    const Resultado lame = ListaEjemplo("lame", true, "2");
    EXPECT_EQ(lame.estado, 0);
    EXPECT_EQ(lame.errores, "");
    EXPECT_EQ(Cuenta(lame.salida, "TIPO DE TUBO : hormigón postesado con camisa embebida "), 1);
}

} // namespace
} // namespace dravek
