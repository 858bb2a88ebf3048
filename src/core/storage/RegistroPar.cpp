#include "core/storage/RegistroPar.h"

#include <initializer_list>
#include <vector>

namespace dravek::disco {

namespace {

// A pair write's record: the names of the new contents of the file and of its companion and of
// the copy of the companion's old contents (none when it did not exist), each beside its file;
// the companion by its path from the file's folder, so that the record still holds when the
// folder is moved or reached by another path. Fields end in NUL, which no name holds; the last
// tells that the record is whole.
constexpr std::string_view CabeceraRegistro = "DRAVEK-PAR-1";
constexpr std::string_view FinRegistro = "FIN";

} // namespace

std::string ContenidoRegistro(const std::string &destino, const std::string &nuevo,
                              const std::string &companero, const std::string &nuevoCompanero,
                              const std::string &copia)
{
    fs::path relativo = fs::path(Clave(companero)).lexically_relative(Clave(Carpeta(destino)));
    if (relativo.empty()) {
        relativo = Clave(companero);
    }
    std::string bytes;
    for (const std::string &campo :
         {std::string(CabeceraRegistro), fs::path(nuevo).filename().string(), relativo.string(),
          fs::path(nuevoCompanero).filename().string(),
          copia.empty() ? std::string() : fs::path(copia).filename().string(),
          std::string(FinRegistro)}) {
        bytes += campo;
        bytes += '\0';
    }
    return bytes;
}

std::optional<RegistroPar> LeeRegistro(const std::string &bytes, const std::string &destino,
                                       const std::string &id)
{
    std::vector<std::string> campos;
    std::size_t desde = 0;
    for (std::size_t fin = bytes.find('\0'); fin != std::string::npos;
         fin = bytes.find('\0', desde)) {
        campos.push_back(bytes.substr(desde, fin - desde));
        desde = fin + 1;
    }
    if (desde != bytes.size() || campos.size() != 6 || campos[0] != CabeceraRegistro ||
        campos[5] != FinRegistro || campos[2].empty()) {
        return std::nullopt;
    }
    const fs::path carpeta = Carpeta(destino);
    const fs::path companero = (carpeta / campos[2]).lexically_normal();
    const fs::path carpetaCompanero = Carpeta(companero);
    const std::string fichero = fs::path(destino).filename().string();
    const std::string ficheroCompanero = companero.filename().string();
    const auto nombre = [&](const std::string &de, std::string_view final) {
        return de + ".~" + id + std::string(final);
    };
    if (ficheroCompanero.empty() || campos[1] != nombre(fichero, FinalNuevo) ||
        campos[3] != nombre(ficheroCompanero, FinalNuevo) ||
        (!campos[4].empty() && campos[4] != nombre(ficheroCompanero, FinalCopia))) {
        return std::nullopt;
    }
    RegistroPar par;
    par.nuevo = (carpeta / campos[1]).string();
    par.companero = companero.string();
    par.nuevoCompanero = (carpetaCompanero / campos[3]).string();
    par.copia = campos[4].empty() ? std::string() : (carpetaCompanero / campos[4]).string();
    return par;
}

std::optional<Escritura> LeeEscritura(const fs::path &carpeta, const std::string &nombre)
{
    for (const std::string_view final : {FinalRegistro, FinalNuevo, FinalCopia}) {
        if (nombre.size() <= final.size() ||
            nombre.compare(nombre.size() - final.size(), final.size(), final) != 0) {
            continue;
        }
        const std::size_t marca = nombre.rfind(".~", nombre.size() - final.size());
        if (marca == std::string::npos || marca == 0) {
            return std::nullopt;
        }
        Escritura e;
        e.fichero = nombre.substr(0, marca);
        if (PidEscritura(nombre, e.fichero, final) == 0) {
            return std::nullopt;
        }
        e.ruta = (carpeta / nombre).string();
        e.id = nombre.substr(marca + 2, nombre.size() - final.size() - marca - 2);
        e.final = final;
        return e;
    }
    return std::nullopt;
}

std::string NombreEscritura(const fs::path &carpeta, const std::string &fichero,
                            const std::string &id, std::string_view final)
{
    return (carpeta / (fichero + ".~" + id + std::string(final))).string();
}

} // namespace dravek::disco
