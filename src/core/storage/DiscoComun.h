#pragma once

// What the store's whole-file writes and its ending of pair writes both need of the disk: the
// file a name stands for, one spelling of a path, and the system's description of an error.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dravek::disco {

namespace fs = std::filesystem;

std::string DescribeErrno(int numero);

// errno, or defecto where the system left it unset.
int ErrnoO(int defecto);

// The file a name stands for: a symbolic link is followed to the file it points to (which may
// not exist yet), so that the write replaces that file in its own folder instead of turning the
// link into a plain file. Empty, with error set, when the links cannot be followed.
fs::path Destino(const std::string &ruta, std::string &error);

fs::path Carpeta(const fs::path &fichero);

// One spelling of a path, to compare names built from different spellings of one folder.
std::string Clave(const fs::path &ruta);

// Whether there is a file (or anything else) of that name; a link is not followed.
bool Existe(const std::string &ruta);

// One name of a folder's listing and what it is as the listing tells it (a dirent's DT_ type;
// DT_UNKNOWN where the file system does not tell).
struct EntradaCarpeta {
    std::string nombre;
    unsigned char tipo = 0;
};

// The names of a folder, "." and ".." apart; leida false (error set) when it cannot be listed.
struct ListadoCarpeta {
    bool leida = false;
    std::string error;
    std::vector<EntradaCarpeta> entradas;
};

ListadoCarpeta LeeCarpeta(const fs::path &carpeta);

// Whether the name of carpeta's listing is a regular file itself, not a link to one.
bool EsFicheroNormal(const fs::path &carpeta, const EntradaCarpeta &entrada);

// A process id written in a name: digits only, a number a process can have; 0 otherwise.
long long NumeroProceso(std::string_view texto);

// The process id in "<fichero>.~<pid>-<n>-<token><final>", the name of one of this program's
// writes of the file named fichero; 0 when the name is anything else.
long long PidEscritura(std::string_view nombre, const std::string &fichero,
                       std::string_view final);

} // namespace dravek::disco
