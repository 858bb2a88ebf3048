#include "core/storage/Ficheros.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ios>
#include <optional>
#include <random>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace dravek {

namespace {

namespace fs = std::filesystem;

// Links a name may pass through before it is taken for a loop, as the system counts them.
constexpr int MaximoEnlaces = 40;

std::string DescribeErrno(int numero)
{
    return std::error_code(numero, std::generic_category()).message();
}

int ErrnoO(int defecto)
{
    return errno != 0 ? errno : defecto;
}

// The file a name stands for: a symbolic link is followed to the file it points to (which may
// not exist yet), so that the write replaces that file in its own folder instead of turning the
// link into a plain file.
fs::path Destino(const std::string &ruta, std::string &error)
{
    fs::path camino(ruta);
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
    error = DescribeErrno(ELOOP);
    return {};
}

// No write permission for anyone, or none for this user: the permission bits are asked as well
// because the system lets an administrator write any file.
bool SinPermisoEscritura(const std::string &ruta, const struct stat &datos)
{
    return (datos.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(ruta.c_str(), W_OK) != 0;
}

// The whole file into bytes: its size asked once and read in one call, then whatever lies
// beyond that size (a file that grew meanwhile, or one whose size the system does not tell) in
// blocks until its end. bad() on the stream tells a read error.
void LeeTodo(std::ifstream &entrada, std::string &bytes)
{
    bytes.clear();
    entrada.seekg(0, std::ios::end);
    const std::streamoff tamano = entrada.tellg();
    entrada.seekg(0, std::ios::beg);
    if (!entrada) {
        // Not seekable: read from where it stands.
        entrada.clear(entrada.rdstate() & std::ios::badbit);
    } else if (tamano > 0) {
        bytes.resize(static_cast<std::size_t>(tamano));
        entrada.read(bytes.data(), static_cast<std::streamsize>(tamano));
        bytes.resize(static_cast<std::size_t>(entrada.gcount()));
    }
    constexpr std::size_t Bloque = 64 * 1024;
    std::size_t leidos = bytes.size();
    while (entrada) {
        bytes.resize(leidos + Bloque);
        entrada.read(bytes.data() + leidos, static_cast<std::streamsize>(Bloque));
        leidos += static_cast<std::size_t>(entrada.gcount());
    }
    bytes.resize(leidos);
}

bool SoloDigitos(std::string_view texto)
{
    return !texto.empty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A process id written in a name: digits only, a number a process can have; 0 otherwise.
long long NumeroProceso(std::string_view texto)
{
    if (!SoloDigitos(texto) || texto.size() > 9) {
        return 0;
    }
    long long n = 0;
    for (const char c : texto) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// The process id in "<fichero>.~<pid>-<n>-<token><final>", the name of one of this program's
// writes of the file named fichero; 0 when the name is anything else.
long long PidEscritura(std::string_view nombre, const std::string &fichero, std::string_view final)
{
    if (nombre.size() <= final.size() || nombre.substr(nombre.size() - final.size()) != final) {
        return 0;
    }
    nombre.remove_suffix(final.size());
    const std::string escritura = fichero + ".~";
    if (nombre.substr(0, escritura.size()) != escritura) {
        return 0;
    }
    const std::string_view resto = nombre.substr(escritura.size());
    const std::size_t primero = resto.find('-');
    const std::size_t segundo =
        primero == std::string_view::npos ? primero : resto.find('-', primero + 1);
    if (segundo == std::string_view::npos ||
        !SoloDigitos(resto.substr(primero + 1, segundo - primero - 1)) ||
        !SoloDigitos(resto.substr(segundo + 1))) {
        return 0;
    }
    return NumeroProceso(resto.substr(0, primero));
}

// How the names of this program's writes of a file end. A whole-file write's temporary is of no
// use once its writer is gone. A pair write's new contents, its copy of the companion's old
// contents and its record are ended by RecuperaPar, which alone removes them.
constexpr std::string_view FinalTemporal = ".tmp";
constexpr std::string_view FinalNuevo = ".new";
constexpr std::string_view FinalCopia = ".bak";
constexpr std::string_view FinalRegistro = ".par";

// The process id in the name of one of this program's temporaries of the file named fichero:
// "<fichero>.~<pid>-<n>-<token>.tmp" of a whole-file write, ".<fichero>.<pid>.tmp" of a PDF.
// 0 when the name is anything else.
long long PidTemporal(std::string_view nombre, const std::string &fichero)
{
    if (const long long pid = PidEscritura(nombre, fichero, FinalTemporal); pid != 0) {
        return pid;
    }
    constexpr std::string_view Final = ".tmp";
    if (nombre.size() <= Final.size() || nombre.substr(nombre.size() - Final.size()) != Final) {
        return 0;
    }
    nombre.remove_suffix(Final.size());
    const std::string pdf = "." + fichero + ".";
    if (nombre.substr(0, pdf.size()) == pdf) {
        return NumeroProceso(nombre.substr(pdf.size()));
    }
    return 0;
}

fs::path Carpeta(const fs::path &fichero)
{
    return fichero.has_parent_path() ? fichero.parent_path() : fs::path(".");
}

// One spelling of a path, to compare names built from different spellings of one folder.
std::string Clave(const fs::path &ruta)
{
    std::error_code ec;
    const fs::path absoluta = fs::absolute(ruta, ec);
    return (ec ? ruta : absoluta).lexically_normal().string();
}

// Whether there is a file (or anything else) of that name; a link is not followed.
bool Existe(const std::string &ruta)
{
    struct stat datos {};
    return ::lstat(ruta.c_str(), &datos) == 0;
}

// Holds the names of one pair write among those under way in its store while it lasts.
class ParEnCurso {
public:
    explicit ParEnCurso(std::set<std::string> &enCurso) : m_enCurso(enCurso) {}
    ParEnCurso(const ParEnCurso &) = delete;
    ParEnCurso &operator=(const ParEnCurso &) = delete;
    ~ParEnCurso()
    {
        for (const std::string &nombre : m_nombres) {
            m_enCurso.erase(nombre);
        }
    }
    void Anade(const std::string &ruta)
    {
        if (!ruta.empty()) {
            m_nombres.push_back(Clave(ruta));
            m_enCurso.insert(m_nombres.back());
        }
    }

private:
    std::set<std::string> &m_enCurso;
    std::vector<std::string> m_nombres;
};

// A pair write's record: the names of the new contents of the file and of its companion and of
// the copy of the companion's old contents (none when it did not exist), each beside its file;
// the companion by its path from the file's folder, so that the record still holds when the
// folder is moved or reached by another path. Fields end in NUL, which no name holds; the last
// tells that the record is whole.
constexpr std::string_view CabeceraRegistro = "DRAVEK-PAR-1";
constexpr std::string_view FinRegistro = "FIN";

struct RegistroPar {
    std::string nuevo;          // beside the file
    std::string companero;      // the companion (the one a link points to)
    std::string nuevoCompanero; // beside the companion
    std::string copia;          // beside the companion; empty when it did not exist
};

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

// The record of the pair write of that id of the file destino; nothing when it is cut short or
// names files that this write of that file would not make.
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

// One of this program's writes beside a file, as its name tells: "<fichero>.~<id><final>", id
// being "<pid>-<n>-<token>". The files of one pair write share their id.
struct Escritura {
    std::string ruta;
    std::string fichero; // the name of the file written
    std::string id;
    std::string_view final;
};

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

// The name of the write of that id of the file named fichero, beside it in carpeta.
std::string NombreEscritura(const fs::path &carpeta, const std::string &fichero,
                            const std::string &id, std::string_view final)
{
    return (carpeta / (fichero + ".~" + id + std::string(final))).string();
}

} // namespace

// This program's pair writes of any file in a folder that are not under way in this store, by
// name; leido false when the folder cannot be listed, as then which of them there are is not
// known.
struct SistemaFicherosDisco::Listado {
    bool leido = false;
    std::string error;
    std::vector<Escritura> escrituras;
};

SistemaFicherosDisco::Listado SistemaFicherosDisco::Lista(const std::string &fichero) const
{
    Listado listado;
    if (const int averia = Falla(Paso::Lista, fichero); averia != 0) {
        listado.error = DescribeErrno(averia);
        return listado;
    }
    const fs::path carpeta = Carpeta(fichero);
    std::error_code ec;
    fs::directory_iterator entrada(carpeta, ec);
    for (; !ec && entrada != fs::directory_iterator(); entrada.increment(ec)) {
        std::optional<Escritura> e = LeeEscritura(carpeta, entrada->path().filename().string());
        if (e && m_enCurso.count(Clave(e->ruta)) == 0) {
            listado.escrituras.push_back(std::move(*e));
        }
    }
    if (ec) {
        listado.error = ec.message();
        return listado;
    }
    std::sort(listado.escrituras.begin(), listado.escrituras.end(),
              [](const Escritura &a, const Escritura &b) { return a.ruta < b.ruta; });
    listado.leido = true;
    return listado;
}

LecturaFichero SistemaFicherosDisco::Lee(const std::string &ruta)
{
    LecturaFichero lectura;
    std::error_code ec;
    const fs::file_status estado = fs::status(ruta, ec);
    if (estado.type() == fs::file_type::not_found) {
        lectura.estado = LecturaFichero::Estado::NoExiste;
        return lectura;
    }
    if (ec) {
        lectura.estado = LecturaFichero::Estado::Fallo;
        lectura.error = ec.message();
        return lectura;
    }
    if (fs::is_directory(estado)) {
        lectura.estado = LecturaFichero::Estado::Fallo;
        lectura.error = std::make_error_code(std::errc::is_a_directory).message();
        return lectura;
    }
    errno = 0;
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada) {
        lectura.estado = LecturaFichero::Estado::Fallo;
        lectura.error = DescribeErrno(ErrnoO(EACCES));
        return lectura;
    }
    LeeTodo(entrada, lectura.bytes);
    if (entrada.bad()) {
        lectura.estado = LecturaFichero::Estado::Fallo;
        lectura.bytes.clear();
        lectura.error = DescribeErrno(EIO);
        return lectura;
    }
    lectura.estado = LecturaFichero::Estado::Leido;
    return lectura;
}

std::string SistemaFicherosDisco::Prepara(const std::string &ruta, std::string_view bytes,
                                          Preparado &p, std::string_view final,
                                          const std::string &id)
{
    std::string error;
    const fs::path destino = Destino(ruta, error);
    if (!error.empty()) {
        return error;
    }
    p.destino = destino.string();
    const std::string &nombre = p.destino;
    struct stat datos {};
    const bool existe = ::stat(nombre.c_str(), &datos) == 0;
    if (existe && S_ISDIR(datos.st_mode)) {
        return DescribeErrno(EISDIR);
    }
    if (existe && SinPermisoEscritura(nombre, datos)) {
        return DescribeErrno(EACCES);
    }
    return CreaJunto(nombre, bytes, p, final, existe ? &datos : nullptr, nombre, id);
}

std::string SistemaFicherosDisco::NuevoId()
{
    std::random_device azar;
    return std::to_string(::getpid()) + "-" + std::to_string(++m_escrituras) + "-" +
           std::to_string(azar() % 100000);
}

std::string SistemaFicherosDisco::CreaJunto(const std::string &destino, std::string_view bytes,
                                            Preparado &p, std::string_view final,
                                            const struct stat *datos, const std::string &averiado,
                                            const std::string &id)
{
    p.destino = destino;
    int fd = -1;
    if (const int fallo = AbreJunto(p, final, datos, averiado, id, fd); fallo != 0) {
        return DescribeErrno(fallo);
    }
    const std::string &nombre = averiado.empty() ? p.temporal : averiado;
    if (datos != nullptr) {
        ConservaDueno(fd, *datos);
    }
    int fallo = EscribeTodo(fd, bytes, nombre);
    if (fallo == 0) {
        fallo = VaciaFichero(fd, nombre);
    }
    if (::close(fd) != 0 && fallo == 0) {
        fallo = ErrnoO(EIO);
    }
    if (fallo != 0) {
        if (!Borra(p.temporal, nombre)) {
            errno = 0;
        }
        p.temporal.clear();
        return DescribeErrno(fallo);
    }
    return {};
}

int SistemaFicherosDisco::AbreJunto(Preparado &p, std::string_view final, const struct stat *datos,
                                    const std::string &averiado, const std::string &id, int &fd)
{
    // A temporary of its own for every write, beside the target so that the rename stays on
    // one file system: two programs saving the same project never write into one temporary.
    // The files of a pair write share one id, so a name taken already is a failure of the
    // write (it can only be a dead writer's of the same process number, count and token).
    const mode_t modo = datos != nullptr ? (datos->st_mode & 07777) : 0666;
    for (int intento = 0;; ++intento) {
        p.temporal = p.destino + ".~" + (id.empty() ? NuevoId() : id) + std::string(final);
        const int fallo =
            CreaNuevo(p.temporal, modo, averiado.empty() ? p.temporal : averiado, fd);
        if (fallo == 0) {
            return 0;
        }
        if (fallo != EEXIST || intento >= 100 || !id.empty()) {
            p.temporal.clear();
            return fallo;
        }
    }
}

void SistemaFicherosDisco::ConservaDueno(int fd, const struct stat &datos)
{
    // The replaced file keeps its permissions and, where the system allows it, its owner;
    // neither is worth failing the save for.
    if (::fchmod(fd, datos.st_mode & 07777) != 0) {
        errno = 0;
    }
    if ((datos.st_uid != ::geteuid() || datos.st_gid != ::getegid()) &&
        ::fchown(fd, datos.st_uid, datos.st_gid) != 0) {
        errno = 0;
    }
}

int SistemaFicherosDisco::EscribeTodo(int fd, std::string_view bytes, const std::string &averiado)
{
    int fallo = 0;
    std::size_t escritos = 0;
    while (fallo == 0 && escritos < bytes.size()) {
        fallo = EscribeParte(fd, bytes.substr(escritos), averiado, escritos);
    }
    return fallo;
}

int SistemaFicherosDisco::CreaNuevo(const std::string &nombre, mode_t modo,
                                    const std::string &averiado, int &fd)
{
    fd = -1;
    if (const int averia = Falla(Paso::Crea, averiado); averia != 0) {
        return averia;
    }
    errno = 0;
    fd = ::open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
    return fd < 0 ? ErrnoO(EACCES) : 0;
}

int SistemaFicherosDisco::EscribeParte(int fd, std::string_view parte, const std::string &averiado,
                                       std::size_t &escritos)
{
    const int averia = Falla(Paso::Escribe, averiado);
    if (averia != 0) {
        // A disk that fills takes part of the write first.
        parte = parte.substr(0, parte.size() / 2);
    }
    const ssize_t n = parte.empty() ? 0 : ::write(fd, parte.data(), parte.size());
    int fallo = 0;
    if (n < 0 && errno != EINTR) {
        fallo = ErrnoO(EIO);
    } else if (n > 0) {
        escritos += static_cast<std::size_t>(n);
    } else if (n == 0 && !parte.empty()) {
        // A device that takes nothing would never end the loop.
        fallo = EIO;
    }
    return averia != 0 ? averia : fallo;
}

int SistemaFicherosDisco::VaciaFichero(int fd, const std::string &averiado)
{
    if (const int averia = Falla(Paso::Vacia, averiado); averia != 0) {
        return averia;
    }
    return ::fsync(fd) != 0 ? ErrnoO(EIO) : 0;
}

int SistemaFicherosDisco::CambiaNombre(const std::string &de, const std::string &a,
                                       const std::string &averiado)
{
    if (const int averia = Falla(Paso::Renombra, averiado); averia != 0) {
        return averia;
    }
    return ::rename(de.c_str(), a.c_str()) != 0 ? ErrnoO(EIO) : 0;
}

bool SistemaFicherosDisco::Borra(const std::string &nombre, const std::string &averiado)
{
    // Left behind only where the folder no longer lets it be removed.
    return Falla(Paso::Borra, averiado) == 0 && ::unlink(nombre.c_str()) == 0;
}

void SistemaFicherosDisco::Descarta(Preparado &p)
{
    if (!p.temporal.empty()) {
        Borra(p.temporal, p.destino);
    }
    p.temporal.clear();
}

std::string SistemaFicherosDisco::Renombra(Preparado &p)
{
    if (const int fallo = CambiaNombre(p.temporal, p.destino, p.destino); fallo != 0) {
        return DescribeErrno(fallo);
    }
    p.temporal.clear();
    return {};
}

std::string SistemaFicherosDisco::Coloca(Preparado &p)
{
    std::string error = Renombra(p);
    if (!error.empty()) {
        Descarta(p);
    }
    return error;
}

void SistemaFicherosDisco::VaciaCarpeta(const std::string &destino)
{
    // The new name must survive a power cut as well as the new bytes. The file is in place
    // whatever happens here: a folder that cannot be flushed (a file system that does not
    // flush folders) is no failure of the save.
    const fs::path carpeta = Carpeta(destino);
    if (Falla(Paso::VaciaCarpeta, destino) == 0) {
        const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            if (::fsync(dir) != 0) {
                errno = 0;
            }
            ::close(dir);
        }
    }
}

std::string SistemaFicherosDisco::EscribeEntero(const std::string &ruta, std::string_view bytes)
{
    Preparado p;
    if (std::string error = Prepara(ruta, bytes, p, FinalTemporal); !error.empty()) {
        return error;
    }
    if (std::string error = Coloca(p); !error.empty()) {
        return error;
    }
    VaciaCarpeta(p.destino);
    return {};
}

EscrituraPar SistemaFicherosDisco::EscribePar(const std::string &ruta, std::string_view bytes,
                                              const std::string &companero,
                                              std::string_view bytesCompanero)
{
    EscrituraPar resultado;
    // What the companion holds now, kept whole beside it until the file is in its place, so
    // that it can be put back.
    const LecturaFichero viejo = Lee(companero);
    if (viejo.estado == LecturaFichero::Estado::Fallo) {
        resultado.error = viejo.error;
        return resultado;
    }
    const bool existia = viejo.estado == LecturaFichero::Estado::Leido;
    ParEnCurso enCurso(m_enCurso);
    Preparado nuevoCompanero;
    Preparado nuevo;
    Preparado copia;
    Preparado registro;
    // One id for the four files: what a write left can be told by its name alone, whether its
    // record was never made, is cut short, or is of another file of the same companion.
    // The file's new contents come first and go last: while anything of the write stands
    // beside the companion, something of it stands beside the file and tells whose it is.
    const std::string id = NuevoId();
    std::string error = Prepara(ruta, bytes, nuevo, FinalNuevo, id);
    enCurso.Anade(nuevo.temporal);
    if (error.empty()) {
        error = Prepara(companero, bytesCompanero, nuevoCompanero, FinalNuevo, id);
        enCurso.Anade(nuevoCompanero.temporal);
    }
    if (error.empty() && existia) {
        error = Prepara(companero, viejo.bytes, copia, FinalCopia, id);
        enCurso.Anade(copia.temporal);
    }
    if (error.empty()) {
        error = CreaJunto(nuevo.destino,
                          ContenidoRegistro(nuevo.destino, nuevo.temporal, nuevoCompanero.destino,
                                            nuevoCompanero.temporal, copia.temporal),
                          registro, FinalRegistro, nullptr, {}, id);
        enCurso.Anade(registro.temporal);
    }
    if (error.empty()) {
        // The new names reach the disk before any of them takes a file's place.
        VaciaCarpeta(nuevo.destino);
        if (Carpeta(nuevo.destino) != Carpeta(nuevoCompanero.destino)) {
            VaciaCarpeta(nuevoCompanero.destino);
        }
        error = Renombra(nuevoCompanero);
    }
    if (!error.empty()) {
        // Nothing has taken any file's place. The record goes first: where it stays, all it
        // names stays with it, and tells the next RecuperaPar that the companion is the old one.
        if (registro.temporal.empty() || Borra(registro.temporal, registro.temporal)) {
            Descarta(copia);
            Descarta(nuevoCompanero);
            Descarta(nuevo);
        }
        resultado.error = error;
        return resultado;
    }
    // The file's rename must not reach the disk before the companion's.
    VaciaCarpeta(nuevoCompanero.destino);
    error = Renombra(nuevo);
    if (!error.empty()) {
        resultado.error = error;
        // The companion goes back to what it held; one that did not exist goes again.
        const bool devuelto = existia ? Renombra(copia).empty()
                                      : Borra(nuevoCompanero.destino, nuevoCompanero.destino);
        if (!devuelto) {
            // Both the new file and the copy stay, with the record that names them.
            resultado.companeroCambiado = true;
            resultado.copia = copia.temporal;
            return resultado;
        }
        // The pair is whole again: what stays of the file's new contents, record or not, is
        // of no use to anyone, and a restart takes it for what it is.
        VaciaCarpeta(nuevoCompanero.destino);
        Descarta(nuevo);
        Borra(registro.temporal, registro.temporal);
        return resultado;
    }
    VaciaCarpeta(nuevo.destino);
    // The old companion went with the old file. The record goes last, once the copy has gone:
    // while the copy stays, only the record proves that it is of no more use.
    if (copia.temporal.empty() || Borra(copia.temporal, copia.destino)) {
        Borra(registro.temporal, registro.temporal);
    }
    copia.temporal.clear();
    return resultado;
}

struct SistemaFicherosDisco::Recuperacion {
    std::string destino; // the file (the one a link points to)
    std::string fichero; // its name
    // The companion as named now (the one a link points to); empty when that cannot be told.
    std::string companero;
    std::string ficheroCompanero;
    // The names (Clave) that records of the file name, ended or staying with their record.
    std::set<std::string> reclamados;
    // A record cannot be read: what it names cannot be known, and nothing loose goes.
    bool ilegible = false;
};

namespace {

// Whether both files can be read and hold the same bytes.
bool MismosBytes(SistemaFicheros &ficheros, const std::string &a, const std::string &b)
{
    const LecturaFichero la = ficheros.Lee(a);
    const LecturaFichero lb = ficheros.Lee(b);
    return la.estado == LecturaFichero::Estado::Leido &&
           lb.estado == LecturaFichero::Estado::Leido && la.bytes == lb.bytes;
}

} // namespace

RecuperacionPar SistemaFicherosDisco::TerminaPar(Recuperacion &r, const std::string &registro,
                                                 const std::string &id)
{
    RecuperacionPar resultado;
    const LecturaFichero lectura = Lee(registro);
    if (lectura.estado == LecturaFichero::Estado::Fallo) {
        // What it names cannot be known: nothing of a pair write goes, and the file is not
        // taken as whole, since the write it records may have been cut off between its renames.
        r.ilegible = true;
        resultado.estado = RecuperacionPar::Estado::RegistroIlegible;
        resultado.error = lectura.error;
        resultado.registro = registro;
        return resultado;
    }
    if (lectura.estado != LecturaFichero::Estado::Leido) {
        return resultado;
    }
    std::optional<RegistroPar> par = LeeRegistro(lectura.bytes, r.destino, id);
    if (!par || (!r.companero.empty() &&
                 fs::path(par->companero).filename().string() != r.ficheroCompanero)) {
        // Cut short (its writer killed writing it, or the disk damaged it since) or naming
        // files that are not this file's nor its companion's: it proves nothing, and the files
        // speak instead.
        return TerminaSinRegistro(r, id, registro);
    }
    const auto reclama = [&] {
        r.reclamados.insert(
            {Clave(par->nuevo), Clave(par->nuevoCompanero), Clave(par->copia), Clave(registro)});
    };
    // The companion is found by its path from the file's folder, which holds while both are
    // moved together; a folder moved away from its companion (reached through a link that
    // still leads to it) finds it as it is named now. Where neither leads to what the write
    // left, nor to a companion that shows it went, the copy may be anywhere: all stays.
    const auto dejo = [&](const fs::path &companero) {
        const fs::path carpeta = Carpeta(companero);
        return Existe((carpeta / fs::path(par->nuevoCompanero).filename()).string()) ||
               (!par->copia.empty() &&
                Existe((carpeta / fs::path(par->copia).filename()).string()));
    };
    if (!dejo(par->companero)) {
        if (!r.companero.empty() && Clave(r.companero) != Clave(par->companero) &&
            dejo(r.companero)) {
            const fs::path carpeta = Carpeta(r.companero);
            par->nuevoCompanero = (carpeta / fs::path(par->nuevoCompanero).filename()).string();
            if (!par->copia.empty()) {
                par->copia = (carpeta / fs::path(par->copia).filename()).string();
            }
            par->companero = r.companero;
        } else if (!par->copia.empty() && !Existe(par->companero) &&
                   (r.companero.empty() || !Existe(r.companero))) {
            reclama();
            resultado.estado = RecuperacionPar::Estado::CompaneroPerdido;
            resultado.registro = registro;
            resultado.companero = par->companero;
            resultado.copia = par->copia;
            return resultado;
        }
    }
    const bool hayNuevo = Existe(par->nuevo);
    const bool hayNuevoCompanero = Existe(par->nuevoCompanero);
    bool hayCopia = !par->copia.empty() && Existe(par->copia);
    // The companion took its place (its new contents are no longer beside it) and the file did
    // not (its new contents still are): the old companion goes back. The copy, flushed before
    // the record was written, is whole; once it is back, or once the file took its place, the
    // pair is whole and the copy (or the record) no longer leads anywhere.
    const bool companeroPuesto =
        !hayNuevoCompanero && (par->copia.empty() ? Existe(par->companero) : hayCopia);
    if (hayNuevo && companeroPuesto) {
        int fallo = 0;
        if (!par->copia.empty()) {
            fallo = CambiaNombre(par->copia, par->companero, par->companero);
        } else if (!Borra(par->companero, par->companero)) {
            fallo = ErrnoO(EACCES);
        }
        if (fallo != 0) {
            resultado.estado = RecuperacionPar::Estado::NoDeshecha;
            resultado.error = DescribeErrno(fallo);
            resultado.copia = par->copia;
            reclama();
            return resultado;
        }
        VaciaCarpeta(par->companero);
        hayCopia = false;
    }
    // What the write left goes, the record last; once the file took its place, that rename is
    // made sure on the disk before the copy of the old companion goes.
    if (!hayNuevo && hayCopia) {
        VaciaCarpeta(r.destino);
    }
    bool queda = hayCopia && !Borra(par->copia, par->companero);
    queda = (hayNuevoCompanero && !Borra(par->nuevoCompanero, par->companero)) || queda;
    queda = (hayNuevo && !Borra(par->nuevo, r.destino)) || queda;
    if (queda || !Borra(registro, registro)) {
        reclama();
    }
    errno = 0;
    return resultado;
}

RecuperacionPar SistemaFicherosDisco::TerminaSinRegistro(Recuperacion &r, const std::string &id,
                                                         const std::string &registro)
{
    RecuperacionPar resultado;
    const std::string nuevo = NombreEscritura(Carpeta(r.destino), r.fichero, id, FinalNuevo);
    std::vector<std::string> nombres = {nuevo};
    if (!registro.empty()) {
        nombres.push_back(registro);
    }
    if (!r.companero.empty()) {
        const fs::path carpeta = Carpeta(r.companero);
        nombres.push_back(NombreEscritura(carpeta, r.ficheroCompanero, id, FinalNuevo));
        nombres.push_back(NombreEscritura(carpeta, r.ficheroCompanero, id, FinalCopia));
    }
    const auto reclama = [&] {
        for (const std::string &nombre : nombres) {
            r.reclamados.insert(Clave(nombre));
        }
    };
    const bool ajeno = std::any_of(nombres.begin(), nombres.end(), [&](const std::string &n) {
        return r.reclamados.count(Clave(n)) != 0;
    });
    if (r.companero.empty() || ajeno) {
        // The companion cannot be told, or a record read whole names part of it: it stays.
        reclama();
        return resultado;
    }
    const std::string &nuevoCompanero = nombres[nombres.size() - 2];
    const std::string &copia = nombres.back();
    const bool hayNuevo = Existe(nuevo);
    const bool hayNuevoCompanero = Existe(nuevoCompanero);
    bool hayCopia = Existe(copia);
    // Proved of no more use: the companion's new contents still beside it (the write renamed
    // nothing, as the companion takes its place first), the copy holding what the companion
    // holds (the companion is as it was, and so the pair), or no copy at all (nothing of the
    // companion's old contents is left to keep).
    bool sobra = hayNuevoCompanero || !hayCopia || MismosBytes(*this, copia, r.companero);
    if (!sobra && hayNuevo) {
        // The file's new contents still beside it: it never took its place, and the companion
        // no longer holds the copy's bytes: the old file stands beside the write's companion,
        // and the old companion goes back.
        if (const int fallo = CambiaNombre(copia, r.companero, r.companero); fallo != 0) {
            resultado.estado = RecuperacionPar::Estado::NoDeshecha;
            resultado.error = DescribeErrno(fallo);
            resultado.copia = copia;
            reclama();
            return resultado;
        }
        VaciaCarpeta(r.companero);
        hayCopia = false;
        sobra = true;
    }
    if (!sobra) {
        // The file's new contents are gone: it took its place, or something else took them.
        // Nothing tells which, so the copy stays, and is named.
        resultado.estado = RecuperacionPar::Estado::SinPrueba;
        resultado.registro = registro;
        resultado.copia = copia;
        resultado.companero = r.companero;
        reclama();
        return resultado;
    }
    bool queda = hayCopia && !Borra(copia, r.companero);
    queda = (hayNuevoCompanero && !Borra(nuevoCompanero, r.companero)) || queda;
    queda = (hayNuevo && !Borra(nuevo, r.destino)) || queda;
    if (queda || (!registro.empty() && !Borra(registro, registro))) {
        reclama();
    }
    errno = 0;
    return resultado;
}

RecuperacionPar SistemaFicherosDisco::RecuperaPar(const std::string &ruta,
                                                  const std::string &companero)
{
    RecuperacionPar resultado;
    Recuperacion r;
    std::string error;
    r.destino = Destino(ruta, error).string();
    r.fichero = fs::path(r.destino).filename().string();
    if (!error.empty() || r.fichero.empty()) {
        return resultado;
    }
    const fs::path companeroReal = Destino(companero, error);
    if (error.empty() && !companeroReal.filename().empty()) {
        r.companero = companeroReal.string();
        r.ficheroCompanero = companeroReal.filename().string();
    }
    const fs::path carpeta = Carpeta(r.destino);
    const Listado junto = Lista(r.destino);
    if (!junto.leido) {
        // Which records there are cannot be known, nor whether a save was cut off here.
        resultado.estado = RecuperacionPar::Estado::CarpetaIlegible;
        resultado.error = junto.error;
        resultado.carpeta = carpeta.string();
        return resultado;
    }
    const auto anota = [&](RecuperacionPar otro) {
        if (otro.estado != RecuperacionPar::Estado::Terminada &&
            resultado.estado == RecuperacionPar::Estado::Terminada) {
            resultado = std::move(otro);
        }
    };
    std::set<std::string> conRegistro;
    for (const Escritura &e : junto.escrituras) {
        if (e.fichero == r.fichero && e.final == FinalRegistro) {
            conRegistro.insert(e.id);
            anota(TerminaPar(r, e.ruta, e.id));
        }
    }
    if (r.ilegible) {
        errno = 0;
        return resultado;
    }
    // The writes without a record: their writer was killed before the record was made, or
    // the record was lost. The pair writes of other files beside this one are theirs alone:
    // two project files whose names differ only in case share one companion name, and a
    // record or new contents of the other file tells the companion's leftovers of that id
    // apart.
    const std::string nombreCompanero = fs::path(companero).filename().string();
    std::set<std::string> ajenos;
    std::set<std::string> sueltos;
    for (const Escritura &e : junto.escrituras) {
        if (e.fichero == r.fichero) {
            sueltos.insert(e.id);
        } else if (e.final == FinalRegistro ||
                   (e.final == FinalNuevo && e.fichero != r.ficheroCompanero &&
                    e.fichero != nombreCompanero)) {
            ajenos.insert(e.id);
        }
    }
    if (!r.companero.empty()) {
        const Listado delCompanero = Lista(r.companero);
        for (const Escritura &e : delCompanero.escrituras) {
            if (e.fichero == r.ficheroCompanero && e.final != FinalRegistro) {
                sueltos.insert(e.id);
            }
        }
    }
    for (const std::string &id : sueltos) {
        if (conRegistro.count(id) == 0 && ajenos.count(id) == 0) {
            anota(TerminaSinRegistro(r, id, {}));
        }
    }
    errno = 0;
    return resultado;
}

void SistemaFicherosDisco::LimpiaTemporales(const std::string &ruta)
{
    std::string error;
    const fs::path destino = Destino(ruta, error);
    if (error.empty()) {
        BorraTemporalesHuerfanos(destino.string());
    }
}

std::string SistemaFicherosDisco::CompruebaNombreNuevo(const std::string &ruta)
{
    std::error_code ec;
    const fs::path camino(ruta);
    if (fs::is_directory(camino, ec)) {
        return std::make_error_code(std::errc::is_a_directory).message();
    }
    const fs::path carpeta = camino.parent_path();
    if (!carpeta.empty() && !fs::is_directory(carpeta, ec)) {
        return std::make_error_code(std::errc::no_such_file_or_directory).message();
    }
    return {};
}

bool SistemaFicherosDisco::SoloLectura(const std::string &ruta)
{
    std::string error;
    const std::string nombre = Destino(ruta, error).string();
    struct stat datos {};
    if (!error.empty() || ::stat(nombre.c_str(), &datos) != 0 || S_ISDIR(datos.st_mode)) {
        return false;
    }
    return SinPermisoEscritura(nombre, datos);
}

bool ProcesoVivo(long long pid)
{
    if (pid <= 0) {
        return false;
    }
    // A process that another user runs cannot be signalled, and still runs.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int BorraTemporalesHuerfanos(const std::string &ruta)
{
    const fs::path destino(ruta);
    const std::string fichero = destino.filename().string();
    const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    if (fichero.empty()) {
        return 0;
    }
    std::error_code ec;
    fs::directory_iterator entrada(carpeta, ec);
    int borrados = 0;
    for (; !ec && entrada != fs::directory_iterator(); entrada.increment(ec)) {
        const long long pid = PidTemporal(entrada->path().filename().string(), fichero);
        std::error_code tipo;
        if (pid > 0 && !ProcesoVivo(pid) && entrada->is_regular_file(tipo) &&
            !entrada->is_symlink(tipo) && ::unlink(entrada->path().c_str()) == 0) {
            ++borrados;
        }
    }
    errno = 0;
    return borrados;
}

} // namespace dravek
