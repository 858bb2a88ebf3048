/*
 * Turns a failure description from the store into the program's wording, and into the step the
 * engineer can take about it. Each function compares the whole text against two tables: the
 * store's own descriptions (NoEsFicheroTuberia and the like), and the generic-category messages of
 * a few error numbers. Those messages are rebuilt with std::error_code on every comparison, so
 * they read exactly as the system wrote them, in the system's language. TextoFallo turns a match
 * into the language's text with the system's words in parentheses, RemedioDeLectura into a
 * RemedioLectura, and DiscoLleno into a yes or no; text that matches nothing passes through
 * unchanged, or gives Ninguno or false.
 */
#include "core/storage/TextoFallo.h"

#include "core/model/TextoRecurso.h"
#include "core/storage/Ficheros.h"

#include <array>
#include <cerrno>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace dravek {

namespace {

// Indices into the text table, passed to Texto with the language offset; a cause may share an
// index with another, as EACCES and EPERM do below.
constexpr std::int32_t TextoSinPermiso = 1860;
constexpr std::int32_t TextoSinEspacio = 1861;
constexpr std::int32_t TextoDiscoSoloLectura = 1862;
constexpr std::int32_t TextoNoExisteNombre = 1863;
constexpr std::int32_t TextoEsCarpeta = 1864;
constexpr std::int32_t TextoEsTuberia = 1865;
constexpr std::int32_t TextoEsDispositivo = 1866;
constexpr std::int32_t TextoEsConector = 1867;
constexpr std::int32_t TextoEnlaceRoto = 1868;
constexpr std::int32_t TextoDemasiadoGrande = 1883;
constexpr std::int32_t TextoSinMemoria = 1884;
constexpr std::int32_t TextoEnlaceCiclo = 1885;

// An error number whose generic-category message, compared as a whole text, identifies the cause,
// and the text index that names that cause.
struct Causa {
    int numero;
    std::int32_t texto;
};

// The system's causes by error number: its description is matched as the store built it, so
// that whatever language the system speaks, the cause is found.
constexpr std::array<Causa, 9> CausasSistema = {{
    {EACCES, TextoSinPermiso},
    {EPERM, TextoSinPermiso},
    {ENOSPC, TextoSinEspacio},
    {EDQUOT, TextoSinEspacio},
    {EROFS, TextoDiscoSoloLectura},
    {ENOENT, TextoNoExisteNombre},
    {ENOTDIR, TextoNoExisteNombre},
    {EISDIR, TextoEsCarpeta},
    {ELOOP, TextoEnlaceCiclo},
}};

struct CausaPropia {
    std::string_view descripcion;
    std::int32_t texto;
};

// What the store itself says of a name that is no file it reads: said whole in the program's
// words, as nothing of the system's is in it.
constexpr std::array<CausaPropia, 6> CausasPropias = {{
    {NoEsFicheroTuberia, TextoEsTuberia},
    {NoEsFicheroDispositivo, TextoEsDispositivo},
    {NoEsFicheroConector, TextoEsConector},
    {EnlaceSinDestino, TextoEnlaceRoto},
    {DemasiadoGrande, TextoDemasiadoGrande},
    {SinMemoria, TextoSinMemoria},
}};

} // namespace

std::string TextoFallo(const std::string &error, std::int32_t DesplazamientoIdioma)
{
    // The store's own descriptions are tried first and answered with the program's text alone,
    // with no parenthesis, since they hold no system wording.
    for (const CausaPropia &c : CausasPropias) {
        if (error == c.descripcion) {
            return std::string(Texto(DesplazamientoIdioma, c.texto));
        }
    }
    for (const Causa &c : CausasSistema) {
        // The message is rebuilt from the number on each pass; equal text means the same cause, so
        // EACCES gives the permission text followed by the system's own message in parentheses.
        if (error == std::error_code(c.numero, std::generic_category()).message()) {
            return Texto(DesplazamientoIdioma, c.texto) + " (" + error + ")";
        }
    }
    // No match: the description comes back as it was given, in whatever language the system used.
    return error;
}

RemedioLectura RemedioDeLectura(const std::string &error)
{
    // Too large, or not a regular file: none of the program's files, so moving it aside is the
    // only remedy; EnlaceSinDestino is not in this list.
    for (const std::string_view ajeno :
         {DemasiadoGrande, NoEsFicheroTuberia, NoEsFicheroDispositivo, NoEsFicheroConector}) {
        if (error == ajeno) {
            return RemedioLectura::Apartar;
        }
    }
    // A folder given in place of a file is also set aside, recognised by EISDIR's message.
    if (error == std::error_code(EISDIR, std::generic_category()).message()) {
        return RemedioLectura::Apartar;
    }
    if (error == SinMemoria) {
        return RemedioLectura::Memoria;
    }
    // Both EACCES and EPERM offer granting read permission, as both map to TextoSinPermiso in
    // TextoFallo.
    for (const int permiso : {EACCES, EPERM}) {
        if (error == std::error_code(permiso, std::generic_category()).message()) {
            return RemedioLectura::Permiso;
        }
    }
    return RemedioLectura::Ninguno;
}

bool DiscoLleno(const std::string &error)
{
    // ENOSPC covers a full disk and EDQUOT an exhausted quota; these are the same two causes that
    // TextoFallo words as TextoSinEspacio.
    for (const int lleno : {ENOSPC, EDQUOT}) {
        if (error == std::error_code(lleno, std::generic_category()).message()) {
            return true;
        }
    }
    return false;
}

} // namespace dravek
