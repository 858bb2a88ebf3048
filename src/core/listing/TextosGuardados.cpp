/*
 * Backs the tests' check of kept listing texts: reads whether the environment asks for it, and
 * stops the program, printing the block, line and both texts, when a reused text differs from a
 * rebuilt one.
 */
#include "core/listing/TextosGuardados.h"

#include <cstdio>
#include <cstdlib>

namespace dravek {

bool ComprobacionTextosPedida()
{
    const char *valor = std::getenv("DRAVEK_COMPRUEBA_TEXTOS");
    // Set means present, not empty and not "0": "1" or "yes" turn the check on.
    return valor != nullptr && *valor != '\0' && std::string_view(valor) != "0";
}

void TextoGuardadoDistinto(const char *bloque, std::size_t linea, std::string_view guardado,
                           std::string_view nuevo)
{
    // Only under the tests' check: a stale figure would otherwise have been printed.
    std::fprintf(stderr,
                 "DRAVEK: a kept listing text is stale: block %s, line %zu\n  kept:  \"%.*s\"\n"
                 "  built: \"%.*s\"\n",
                 bloque, linea, static_cast<int>(guardado.size()), guardado.data(),
                 static_cast<int>(nuevo.size()), nuevo.data());
    // Flushed first, since abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace dravek
