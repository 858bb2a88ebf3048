#include "core/listing/TextosGuardados.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace dravek {
namespace {

using Texto8 = TextoEnSitio<8>;

// Texts within the room, at its edge and past it: each reads back as it was given, and two
// holding the same text are equal wherever each holds it.
TEST(TextoEnSitio, GuardaElTextoDentroYFueraDeSuSitio)
{
    for (const std::string &texto :
         {std::string(), std::string("1"), std::string("12345678"), std::string("123456789"),
          std::string("Ñandú, un texto mucho más largo que su sitio")}) {
        SCOPED_TRACE(texto);
        const Texto8 guardado(texto);
        EXPECT_EQ(std::string_view(guardado), texto);
        Texto8 reasignado(std::string(40, 'x'));
        reasignado.Asigna(texto);
        EXPECT_EQ(std::string_view(reasignado), texto);
        EXPECT_EQ(reasignado, guardado);
    }
}

// A long text replaced by a short one, and back: the last one given is the one read, never a
// rest of the earlier one.
TEST(TextoEnSitio, ElUltimoTextoDadoEsElQueSeLee)
{
    Texto8 texto("un texto largo");
    texto.Asigna("corto");
    EXPECT_EQ(std::string_view(texto), "corto");
    EXPECT_NE(texto, Texto8("un texto largo"));
    texto.Asigna("otro texto largo");
    EXPECT_EQ(std::string_view(texto), "otro texto largo");
    EXPECT_NE(texto, Texto8("corto"));
}

} // namespace
} // namespace dravek
