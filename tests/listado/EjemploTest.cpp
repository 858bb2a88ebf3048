// The sample project of the documentation: written by the storage code as an engineer types it
// and checked in, then opened and both its runs calculated by dravek-listado as the print
// command calculates them, with no message. Set DRAVEK_REGENERA_FIJOS to write it again.

#include "EjecutaListado.h"
#include "ProyectoEjemplo.h"
#include "apoyo/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dravek {
namespace {

using pruebas::LeeFicheroPrueba;

using Resultado = pruebas::ResultadoListado;

// The tool on the sample project under the C locale (a point separator); the listing kind
// given, or the screen listing.
Resultado ListaEjemplo(const std::string &clase)
{
    std::vector<std::string> argumentos{DRAVEK_EJEMPLO};
    if (!clase.empty()) {
        argumentos.insert(argumentos.end(), {"--kind", clase});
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
// with nothing said on standard error, where the tool writes every message box.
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
    for (const Listado &l : listados) {
        SCOPED_TRACE(*l.clase == '\0' ? "screen" : l.clase);
        const Resultado r = ListaEjemplo(l.clase);
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.errores, "");
        EXPECT_EQ(Cuenta(r.salida, l.armado), l.veces);
        EXPECT_EQ(Cuenta(r.salida, l.postesado), l.veces);
        EXPECT_GT(Cuenta(r.salida, "MPa"), 0);
        EXPECT_EQ(Cuenta(r.salida, " at "), 0);
        EXPECT_EQ(Cuenta(r.salida, "Falta Recurso"), 0);
    }
    // Each case on screen under its number and its run's: cases 1 to 3 of each fill height.
    const std::string pantalla = ListaEjemplo("").salida;
    EXPECT_EQ(Cuenta(pantalla, "CALCULANDO EL CASO :"), 12);
    for (const char *caso : {"1/   1 ", "3/   1 ", "1/   2 ", "3/   2 "}) {
        EXPECT_EQ(Cuenta(pantalla, std::string("CALCULANDO EL CASO : ") + caso), 2) << caso;
    }
}

} // namespace
} // namespace dravek
