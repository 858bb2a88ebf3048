#include "core/storage/Ficheros.h"

#include "core/reinforced/AjustesGuardados.h"
#include "core/storage/RegistroPar.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <random>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dravek {

using namespace disco;

namespace {

// No write permission for anyone, or none for this user: the permission bits are asked as well
// because the system lets an administrator write any file.
bool SinPermisoEscritura(const std::string &ruta, const struct stat &datos)
{
    return (datos.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(ruta.c_str(), W_OK) != 0;
}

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

// What the store says of a name that is no regular file, by what it is.
std::string NoEsFichero(mode_t modo)
{
    if (S_ISDIR(modo)) {
        return DescribeErrno(EISDIR);
    }
    if (S_ISFIFO(modo)) {
        return std::string(NoEsFicheroTuberia);
    }
    if (S_ISSOCK(modo)) {
        return std::string(NoEsFicheroConector);
    }
    return std::string(NoEsFicheroDispositivo);
}

LecturaFichero Fallida(std::string error)
{
    LecturaFichero lectura;
    lectura.estado = LecturaFichero::Estado::Fallo;
    lectura.error = std::move(error);
    return lectura;
}

// Where a link points, as it is written; empty when ruta is no link.
std::string EnlaceDe(const std::string &ruta)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(ruta, ec))) {
        return {};
    }
    const fs::path enlazado = fs::read_symlink(ruta, ec);
    return ec ? std::string() : enlazado.string();
}

// The whole of an open file of `tamano` bytes into bytes: one buffer of that size and a byte
// more, so that the read that fills it tells a file that grew since it was measured, whose rest
// is read up to the bound. 0, the error number, or EFBIG for a file larger than the bound.
int LeeTodo(int fd, std::size_t tamano, std::string &bytes)
{
    bytes.resize(tamano + 1);
    std::size_t leidos = 0;
    for (;;) {
        if (leidos == bytes.size()) {
            if (bytes.size() > TamanoMaximoLectura) {
                bytes.clear();
                return EFBIG;
            }
            bytes.resize(std::min(bytes.size() * 2, TamanoMaximoLectura + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + leidos, bytes.size() - leidos);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            bytes.clear();
            return ErrnoO(EIO);
        }
        if (n == 0) {
            bytes.resize(leidos);
            return 0;
        }
        leidos += static_cast<std::size_t>(n);
    }
}

} // namespace

LecturaFichero SistemaFicherosDisco::Lee(const std::string &ruta)
{
    // Only a regular file is read: a named pipe, a device or a socket could hold the read
    // forever or never end, and a folder holds no bytes. The name is looked at before it is
    // opened, and what was opened is looked at again, as another thing may have taken its name
    // in between; the open never waits for a writer of a pipe.
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0) {
        const int numero = ErrnoO(EIO);
        if (numero != ENOENT && numero != ENOTDIR) {
            return Fallida(DescribeErrno(numero));
        }
        LecturaFichero lectura;
        lectura.enlace = EnlaceDe(ruta);
        errno = 0;
        return lectura;
    }
    if (!S_ISREG(datos.st_mode)) {
        return Fallida(NoEsFichero(datos.st_mode));
    }
    if (const int averia = m_averiaLectura ? m_averiaLectura(ruta) : 0; averia != 0) {
        return Fallida(DescribeErrno(averia));
    }
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Fallida(DescribeErrno(ErrnoO(EACCES)));
    }
    LecturaFichero lectura;
    int fallo = ::fstat(fd, &datos) != 0 ? ErrnoO(EIO) : 0;
    if (fallo == 0 && !S_ISREG(datos.st_mode)) {
        lectura = Fallida(NoEsFichero(datos.st_mode));
    } else if (fallo == 0 && static_cast<std::uintmax_t>(datos.st_size) > TamanoMaximoLectura) {
        // Refused by its size alone: no byte of it is read.
        fallo = EFBIG;
    } else if (fallo == 0) {
        // The memory a file within the bound needs may still be more than the program can
        // get: that read fails, and the program goes on.
        try {
            fallo = LeeTodo(fd, static_cast<std::size_t>(datos.st_size), lectura.bytes);
        } catch (const std::bad_alloc &) {
            lectura.bytes = std::string();
            fallo = ENOMEM;
        }
    }
    ::close(fd);
    if (fallo == EFBIG) {
        return Fallida(std::string(DemasiadoGrande));
    }
    if (fallo == ENOMEM) {
        return Fallida(std::string(SinMemoria));
    }
    if (fallo != 0) {
        return Fallida(DescribeErrno(fallo));
    }
    if (lectura.estado != LecturaFichero::Estado::Fallo) {
        lectura.estado = LecturaFichero::Estado::Leido;
    }
    errno = 0;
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
        return DevuelvePar(error, existia, nuevo, nuevoCompanero, copia, registro);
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

EscrituraPar SistemaFicherosDisco::DevuelvePar(const std::string &error, bool existia,
                                               Preparado &nuevo, Preparado &nuevoCompanero,
                                               Preparado &copia, Preparado &registro)
{
    EscrituraPar resultado;
    resultado.error = error;
    // The companion goes back to what it held; one that did not exist goes again. The record
    // goes before the copy does: a record beside the file's new contents and no copy tells
    // that the copy was taken away, and what the files hold without a record (the copy beside
    // its new contents) tells the next RecuperaPar to put it back.
    if (existia && Borra(registro.temporal, registro.temporal)) {
        registro.temporal.clear();
    }
    const bool devuelto =
        existia ? Renombra(copia).empty() : Borra(nuevoCompanero.destino, nuevoCompanero.destino);
    if (!devuelto) {
        // Both the new file and the copy stay, and the record that names them where it could
        // not go.
        resultado.companeroCambiado = true;
        resultado.copia = copia.temporal;
        return resultado;
    }
    // The pair is whole again: what stays of the file's new contents, record or not, is of no
    // use to anyone, and a restart takes it for what it is.
    VaciaCarpeta(nuevoCompanero.destino);
    Descarta(nuevo);
    if (!registro.temporal.empty()) {
        Borra(registro.temporal, registro.temporal);
    }
    return resultado;
}

void SistemaFicherosDisco::LimpiaTemporales(const std::string &ruta)
{
    std::string error;
    const fs::path destino = Destino(ruta, error);
    if (error.empty() && !destino.filename().empty()) {
        BorraTemporalesHuerfanos(destino.string(), *ListaCarpeta(Carpeta(destino).string()));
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

PoderSobreFichero SistemaFicherosDisco::PoderSobre(const std::string &ruta)
{
    PoderSobreFichero poder;
    struct stat nombre {};
    if (::lstat(ruta.c_str(), &nombre) != 0) {
        errno = 0;
        return poder;
    }
    const uid_t usuario = ::geteuid();
    // The permissions a change would set are those of the file a link leads to.
    struct stat fichero = nombre;
    if (S_ISLNK(nombre.st_mode) && ::stat(ruta.c_str(), &fichero) != 0) {
        fichero = nombre;
    }
    poder.permisos = usuario == 0 || fichero.st_uid == usuario;
    // Renaming or removing a name is the folder's to allow: written to and searched by this
    // user, and, in a folder with the sticky bit, the name or the folder the user's own.
    const std::string enCarpeta = Carpeta(fs::path(ruta)).string();
    struct stat datosCarpeta {};
    if (::stat(enCarpeta.c_str(), &datosCarpeta) != 0) {
        errno = 0;
        return poder;
    }
    const bool escribible = ::faccessat(AT_FDCWD, enCarpeta.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    const bool pegajosa = (datosCarpeta.st_mode & S_ISVTX) != 0;
    poder.apartar = escribible && (!pegajosa || usuario == 0 || nombre.st_uid == usuario ||
                                   datosCarpeta.st_uid == usuario);
    errno = 0;
    return poder;
}

std::string SistemaFicherosDisco::EnlaceRoto(const std::string &ruta)
{
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) == 0) {
        return {};
    }
    errno = 0;
    return EnlaceDe(ruta);
}

std::string SistemaFicherosDisco::QueNoEsFichero(const std::string &ruta)
{
    struct stat datos {};
    const bool hay = ::stat(ruta.c_str(), &datos) == 0;
    errno = 0;
    return hay && !S_ISREG(datos.st_mode) ? NoEsFichero(datos.st_mode) : std::string();
}

std::vector<std::string> SistemaFicherosDisco::FicherosJunto(const std::string &ruta,
                                                             const std::string &companero)
{
    // The names are spelt as ruta spells its folder, so that they compare with it. Only a
    // name that is the companion's without its ending, bare or with ".dvk" in any case, can
    // derive it: the others are passed over by their length and first letters alone.
    const std::size_t separador = ruta.rfind('/');
    const std::string prefijo =
        separador == std::string::npos ? "" : ruta.substr(0, separador + 1);
    std::string_view raiz = companero;
    if (raiz.substr(0, prefijo.size()) != prefijo) {
        return {};
    }
    raiz.remove_prefix(prefijo.size());
    if (const std::size_t punto = raiz.rfind('.'); punto != std::string_view::npos) {
        raiz = raiz.substr(0, punto);
    }
    struct stat propio {};
    const bool hayPropio = ::stat(ruta.c_str(), &propio) == 0;
    std::vector<std::string> otros;
    const std::shared_ptr<const ListadoCarpeta> listado = ListaCarpeta(Carpeta(ruta).string());
    for (const EntradaCarpeta &e : listado->entradas) {
        const std::string &nombre = e.nombre;
        if ((nombre.size() != raiz.size() && nombre.size() != raiz.size() + 4) ||
            nombre.compare(0, raiz.size(), raiz) != 0) {
            continue;
        }
        std::string otro = prefijo + nombre;
        struct stat datos {};
        if (otro == ruta || DerivaNombreFicheroAjustes(otro) != companero ||
            ::stat(otro.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode) ||
            (hayPropio && datos.st_dev == propio.st_dev && datos.st_ino == propio.st_ino)) {
            continue;
        }
        otros.push_back(std::move(otro));
    }
    errno = 0;
    return otros;
}

void SistemaFicherosDisco::ListaUnaVez(bool activo)
{
    m_listaUnaVez = activo;
    if (!activo) {
        m_listados.clear();
    }
}

std::shared_ptr<const ListadoCarpeta>
SistemaFicherosDisco::ListaCarpeta(const std::string &carpeta)
{
    if (!m_listaUnaVez) {
        return std::make_shared<const ListadoCarpeta>(LeeCarpeta(carpeta));
    }
    const std::string clave = Clave(carpeta);
    auto it = m_listados.find(clave);
    if (it == m_listados.end()) {
        it = m_listados.emplace(clave, std::make_shared<const ListadoCarpeta>(LeeCarpeta(carpeta)))
                 .first;
    }
    return it->second;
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
    return BorraTemporalesHuerfanos(ruta, LeeCarpeta(Carpeta(ruta)));
}

int BorraTemporalesHuerfanos(const std::string &ruta, const ListadoCarpeta &listado)
{
    const fs::path destino(ruta);
    const std::string fichero = destino.filename().string();
    const fs::path carpeta = Carpeta(destino);
    if (fichero.empty()) {
        return 0;
    }
    int borrados = 0;
    for (const EntradaCarpeta &e : listado.entradas) {
        // Only names that begin as this file's writers name their temporaries are looked at.
        if (e.nombre.rfind(fichero, 1) == std::string::npos) {
            continue;
        }
        const long long pid = PidTemporal(e.nombre, fichero);
        if (pid > 0 && !ProcesoVivo(pid) && EsFicheroNormal(carpeta, e) &&
            ::unlink((carpeta / e.nombre).c_str()) == 0) {
            ++borrados;
        }
    }
    errno = 0;
    return borrados;
}

} // namespace dravek