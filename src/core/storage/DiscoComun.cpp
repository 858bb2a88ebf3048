/*
 * Disk helpers shared by the store's writers. They follow a name's symbolic links to the file they
 * reach, give one spelling of a path, list folders with the system's error text, and recover the
 * process id from the name of one of the program's own write files. The folder listing and
 * EsFicheroNormal set errno back to 0 before returning, so a later ErrnoO is not misled by a
 * leftover value.
 */
#include "core/storage/DiscoComun.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <system_error>

namespace dravek::disco {

namespace {

// Links a name may pass through before it is taken for a loop, as the system counts them.
constexpr int MaximoEnlaces = 40;

bool SoloDigitos(std::string_view texto)
{
    return !texto.empty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string DescribeErrno(int numero)
{
    return std::error_code(numero, std::generic_category()).message();
}

int ErrnoO(int defecto)
{
    return errno != 0 ? errno : defecto;
}

fs::path Destino(const std::string &ruta, std::string &error)
{
    fs::path camino(ruta);
    // Each pass follows one link, and a relative target is taken from the link's own folder: /d/a
    // pointing to b becomes /d/b. A name that is missing, or whose status cannot be read, is not a
    // link and is returned as it is.
    for (int i = 0; i < MaximoEnlaces; ++i) {
        std::error_code ec;
        const fs::file_status estado = fs::symlink_status(camino, ec);
        if (estado.type() != fs::file_type::symlink) {
            return camino;
        }
        const fs::path enlazado = fs::read_symlink(camino, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        camino = enlazado.is_absolute() ? enlazado : camino.parent_path() / enlazado;
    }
    // A name still a link after MaximoEnlaces hops is reported as the system reports a loop.
    error = DescribeErrno(ELOOP);
    return {};
}

fs::path Carpeta(const fs::path &fichero)
{
    // A bare name such as presa.dvk lives in the current folder, ".".
    return fichero.has_parent_path() ? fichero.parent_path() : fs::path(".");
}

std::string Clave(const fs::path &ruta)
{
    std::error_code ec;
    const fs::path absoluta = fs::absolute(ruta, ec);
    // When the absolute path cannot be formed, the path as given is normalised, so a/./b/../c
    // still gives a/c.
    return (ec ? ruta : absoluta).lexically_normal().string();
}

bool Existe(const std::string &ruta)
{
    struct stat datos {};
    return ::lstat(ruta.c_str(), &datos) == 0;
}

ListadoCarpeta LeeCarpeta(const fs::path &carpeta)
{
    ListadoCarpeta listado;
    DIR *dir = ::opendir(carpeta.c_str());
    if (dir == nullptr) {
        // opendir may fail without setting errno; EIO is described in that case.
        listado.error = DescribeErrno(ErrnoO(EIO));
        errno = 0;
        return listado;
    }
    for (;;) {
        // readdir returns null both at the end of the folder and on an error; only errno, cleared
        // before each call, tells the two apart.
        errno = 0;
        const dirent *e = ::readdir(dir);
        if (e == nullptr) {
            break;
        }
        const std::string_view nombre = e->d_name;
        if (nombre != "." && nombre != "..") {
            listado.entradas.push_back({std::string(nombre), e->d_type});
        }
    }
    if (errno != 0) {
        listado.error = DescribeErrno(errno);
        // A listing cut short by an error is dropped whole.
        listado.entradas.clear();
    } else {
        listado.leida = true;
    }
    ::closedir(dir);
    errno = 0;
    return listado;
}

bool EsFicheroNormal(const fs::path &carpeta, const EntradaCarpeta &entrada)
{
    // The listing's own type is used when given; otherwise lstat decides, and lstat does not
    // follow links.
    if (entrada.tipo != DT_UNKNOWN) {
        return entrada.tipo == DT_REG;
    }
    struct stat datos {};
    const bool normal =
        ::lstat((carpeta / entrada.nombre).c_str(), &datos) == 0 && S_ISREG(datos.st_mode);
    errno = 0;
    return normal;
}

long long NumeroProceso(std::string_view texto)
{
    // Nine digits at most keeps the number below 10^9, so the sum cannot overflow. "0" also yields
    // 0, the same as text that is no number.
    if (!SoloDigitos(texto) || texto.size() > 9) {
        return 0;
    }
    long long n = 0;
    for (const char c : texto) {
        n = n * 10 + (c - '0');
    }
    return n;
}

long long PidEscritura(std::string_view nombre, const std::string &fichero, std::string_view final)
{
    if (nombre.size() <= final.size() || nombre.substr(nombre.size() - final.size()) != final) {
        return 0;
    }
    nombre.remove_suffix(final.size());
    const std::string escritura = fichero + ".~";
    // Example with fichero obra.dat and final .tmp: obra.dat.~123-4-5.tmp loses .tmp, then the
    // prefix obra.dat.~, leaving 123-4-5. The dashes at 3 and 5 split it, both parts after them
    // are digits, and 123 is returned.
    if (nombre.substr(0, escritura.size()) != escritura) {
        return 0;
    }
    const std::string_view resto = nombre.substr(escritura.size());
    const std::size_t primero = resto.find('-');
    const std::size_t segundo =
        primero == std::string_view::npos ? primero : resto.find('-', primero + 1);
    // Fewer than two dashes, adjacent dashes, or anything but digits after the first dash give 0;
    // the part before it is checked by NumeroProceso.
    if (segundo == std::string_view::npos ||
        !SoloDigitos(resto.substr(primero + 1, segundo - primero - 1)) ||
        !SoloDigitos(resto.substr(segundo + 1))) {
        return 0;
    }
    return NumeroProceso(resto.substr(0, primero));
}

} // namespace dravek::disco
