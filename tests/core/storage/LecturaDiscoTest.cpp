// The disk's reads refused on demand: a file its user may not read, which no permission can
// make so for a program run as root, as the tests of what lies beside a project need it.

#include "apoyo/CarpetaPrueba.h"
#include "core/storage/Ficheros.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace dravek {
namespace {

namespace fs = std::filesystem;
using pruebas::LeeFicheroPrueba;

// A file its user may not read, made so by the read's hook where no permission can (as root):
// its read fails as the system says it, and every other file reads; writes are not asked.
TEST(LecturaDisco, UnFicheroQueNoSePuedeLeer)
{
    const fs::path carpeta = pruebas::CarpetaPrueba("dravek-lectura");
    const auto Ruta = [&](const std::string &nombre) { return (carpeta / nombre).string(); };
    SistemaFicherosDisco disco;
    ASSERT_EQ(disco.EscribeEntero(Ruta("a.dpe"), "a"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("b.dpe"), "b"), "");
    std::vector<std::string> leidos;
    disco.AveriaAlLeer([&](const std::string &ruta) {
        leidos.push_back(ruta);
        return ruta == Ruta("a.dpe") ? EACCES : 0;
    });
    const LecturaFichero a = disco.Lee(Ruta("a.dpe"));
    EXPECT_EQ(a.estado, LecturaFichero::Estado::Fallo);
    EXPECT_EQ(a.error, std::error_code(EACCES, std::generic_category()).message());
    EXPECT_EQ(a.bytes, "");
    EXPECT_EQ(disco.Lee(Ruta("b.dpe")).bytes, "b");
    EXPECT_EQ(disco.Lee(Ruta("nada.dpe")).estado, LecturaFichero::Estado::NoExiste);
    EXPECT_EQ(disco.EscribeEntero(Ruta("a.dpe"), "a2"), "");
    EXPECT_EQ(LeeFicheroPrueba(Ruta("a.dpe")), "a2");
    EXPECT_EQ(leidos, (std::vector<std::string>{Ruta("a.dpe"), Ruta("b.dpe")}));
    fs::remove_all(carpeta);
}

} // namespace
} // namespace dravek
