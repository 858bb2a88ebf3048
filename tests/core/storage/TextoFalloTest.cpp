// The store's failures in the engineer's language: the common causes named in the program's
// words with the system's text after them, the store's own descriptions said whole, anything
// else as the system gave it.

#include "core/storage/TextoFallo.h"

#include "core/storage/Ficheros.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace dravek {
namespace {

std::string Sistema(int numero)
{
    return std::error_code(numero, std::generic_category()).message();
}

TEST(TextoFallo, CausasComunesEnLaLenguaDelPrograma)
{
    constexpr std::int32_t Espanol = 0;
    constexpr std::int32_t Ingles = 5000;
    constexpr std::int32_t Catalan = 10000;
    constexpr std::int32_t Portugues = 15000;
    constexpr std::int32_t Frances = 20000;
    struct Caso {
        std::string error;
        std::int32_t idioma;
        std::string texto;
    };
    for (const Caso &c : std::vector<Caso>{
             {Sistema(EACCES), Espanol,
              "Sin permiso para ese fichero o su carpeta (" + Sistema(EACCES) + ")"},
             {Sistema(EPERM), Ingles,
              "No permission for that file or its folder (" + Sistema(EPERM) + ")"},
             {Sistema(ENOSPC), Catalan, "No queda espai al disc (" + Sistema(ENOSPC) + ")"},
             {Sistema(EROFS), Portugues, "O disco é só de leitura (" + Sistema(EROFS) + ")"},
             {Sistema(ENOENT), Frances,
              "Ce fichier ou ce dossier n'existe pas (" + Sistema(ENOENT) + ")"},
             {Sistema(EISDIR), Espanol, "Es una carpeta, no un fichero (" + Sistema(EISDIR) + ")"},
             {std::string(NoEsFicheroTuberia), Frances,
              "C'est un tube nommé (FIFO), pas un fichier"},
             {std::string(NoEsFicheroDispositivo), Ingles, "It is a device, not a file"},
             {std::string(NoEsFicheroConector), Portugues, "É um socket, não um ficheiro"},
             {std::string(EnlaceSinDestino), Catalan, "És un enllaç que no apunta a cap fitxer"},
             {Sistema(ELOOP), Ingles,
              "It is a link that points to itself or into a loop of links. Make it point to a "
              "file, or delete it (" +
                  Sistema(ELOOP) + ")"},
             {std::string(DemasiadoGrande), Frances,
              "Il est trop grand pour être un projet ou un fichier d'ajustements d'armature de "
              "DRAVEK (plus de 64 Mo), et il n'est pas lu."},
             {std::string(SinMemoria), Portugues, "Não há memória suficiente para o ler."},
             {Sistema(EIO), Espanol, Sistema(EIO)},
             {"", Ingles, ""},
         }) {
        SCOPED_TRACE(c.error + " / " + std::to_string(c.idioma));
        EXPECT_EQ(TextoFallo(c.error, c.idioma), c.texto);
    }
}

// What can be done about a file that could not be read, by its cause: taken away when it can be
// none of the program's files, given read permission too when the user may not read it, memory
// freed when there was too little to read it; nothing where the cause says nothing the program
// knows.
TEST(TextoFallo, RemedioDeUnaLectura)
{
    struct Caso {
        std::string error;
        RemedioLectura remedio;
    };
    for (const Caso &c : std::vector<Caso>{
             {std::string(DemasiadoGrande), RemedioLectura::Apartar},
             {std::string(NoEsFicheroTuberia), RemedioLectura::Apartar},
             {std::string(NoEsFicheroDispositivo), RemedioLectura::Apartar},
             {std::string(NoEsFicheroConector), RemedioLectura::Apartar},
             {Sistema(EISDIR), RemedioLectura::Apartar},
             {Sistema(EACCES), RemedioLectura::Permiso},
             {Sistema(EPERM), RemedioLectura::Permiso},
             {std::string(SinMemoria), RemedioLectura::Memoria},
             {Sistema(ELOOP), RemedioLectura::Ninguno},
             {Sistema(EIO), RemedioLectura::Ninguno},
             {"", RemedioLectura::Ninguno},
         }) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(RemedioDeLectura(c.error), c.remedio);
    }
}

} // namespace
} // namespace dravek
