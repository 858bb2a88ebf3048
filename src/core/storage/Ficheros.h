#pragma once

// Whole-file reads and atomic whole-file writes of the program's own files (the project file and
// its adjustments file). A write goes to a temporary file of its own beside the target, is
// flushed to the disk and then renamed over the target, and the folder is flushed after the
// rename; a failure at any point leaves the old file whole. The interface lets the tests inject
// a failure at the write of their choosing.
//
// A pair write (a project file and its adjustments file) takes two renames. Before the first,
// the writer leaves beside the file a record of the write, flushed to the disk, that names its
// new contents and the copy of the companion's old contents; the record goes last, once both
// files hold their new contents, or just before the copy is put back when the file could not
// take its place (the file's new contents beside the copy then tell the same without it). A
// writer killed between the renames, or one whose undoing failed, thus leaves what the next
// RecuperaPar needs to put the old pair back, and the copy is never removed while the old file
// stands beside the new companion; a record beside the file's new contents whose copy is gone
// means that the copy was taken away.

#include "core/storage/DiscoComun.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace dravek {

// What the store says, as the system says its own failures, of a name that is no file it reads
// (LecturaFichero::error) and of a pair write's record that is a link to nothing
// (RecuperacionPar::error); TextoFallo names them in the program's words.
inline constexpr std::string_view NoEsFicheroTuberia = "Is a named pipe";
inline constexpr std::string_view NoEsFicheroDispositivo = "Is a device";
inline constexpr std::string_view NoEsFicheroConector = "Is a socket";
inline constexpr std::string_view EnlaceSinDestino = "Is a link to no file";
// A file larger than any the program writes, refused by its size before any of it is read, and
// one the program has not the memory to read.
inline constexpr std::string_view DemasiadoGrande =
    "Is too large to be one of the program's files";
inline constexpr std::string_view SinMemoria = "Not enough memory to read it";

// No file the program writes is larger than 32 767 records of 128 bytes (4 MB); what is much
// larger is no project nor adjustments file, and is not read.
inline constexpr std::size_t TamanoMaximoLectura = 64 * 1024 * 1024;

struct LecturaFichero {
    enum class Estado {
        Leido,    // bytes holds the whole file
        NoExiste, // there is no file (nor folder) of that name, or a link of it leads nowhere
        // It exists but cannot be read: no regular file (a folder, a named pipe, a device, a
        // socket), no permission, a device error.
        Fallo,
    };
    Estado estado = Estado::NoExiste;
    std::string bytes;
    std::string error; // the system's description of a failure
    // NoExiste through a link that leads nowhere: where the link points, as it is written.
    std::string enlace;
};

// The end of a pair write (SistemaFicheros::EscribePar).
struct EscrituraPar {
    std::string error; // empty: both files hold their new contents
    // With an error: the file holds its old contents, but the companion already holds its new
    // ones and could not be put back. Its old contents are kept whole in copia (empty when it
    // did not exist) until RecuperaPar puts them back. Otherwise both files are as they were.
    bool companeroCambiado = false;
    std::string copia;
};

// What RecuperaPar found of the pair writes of a file left half done.
struct RecuperacionPar {
    enum class Estado {
        // No pair write of the file is left half done: both files hold their old contents or
        // both their new ones.
        Terminada,
        // One could not be undone (error): the file holds its old contents, the companion its
        // new ones, and copia the companion's old ones (empty when it did not exist).
        NoDeshecha,
        // A record of one cannot be read (error, registro): what the files hold is not known,
        // and nothing any pair write may have left is touched.
        RegistroIlegible,
        // One left a copy of the companion's old contents (copia, beside companero) that the
        // companion no longer holds, and no record read whole tells whether the file took its
        // place: registro is the record that cannot be read whole, empty when there is none.
        // Everything that write left stays.
        SinPrueba,
        // A record read whole (registro) names a copy of the companion's old contents that is
        // found neither where the record leads (companero, copia) nor beside the companion
        // named now, and neither companion is there to show that it went: everything the write
        // left stays.
        CompaneroPerdido,
        // The file's folder (carpeta) cannot be listed (error): whether a pair write was left
        // half done there is not known, and nothing is touched.
        CarpetaIlegible,
        // A record read whole (registro) tells that the companion took its place and the file
        // did not, and names a copy of the companion's old contents (copia, beside companero)
        // that is gone: nothing can put the old companion back, so the write is ended, the
        // old file beside the new companion. The pair is whole, if not as it was.
        CopiaPerdida,
    };
    // Whether the file may be opened and saved over: no pair write of it is left half done.
    bool Entero() const { return estado == Estado::Terminada || estado == Estado::CopiaPerdida; }
    Estado estado = Estado::Terminada;
    std::string error; // the system's description, where the system gave one
    std::string copia;
    std::string registro;
    std::string companero; // the companion's real file, where copia is not beside the one named
    std::string carpeta;
};

// What this user may do about a file that stands in the way: change its permissions (it is the
// user's own, or the user is the administrator), and take it out of its folder or rename it
// (the folder lets the user write to it and, where only the owners of its files may rename them
// there, as /tmp does, the file or the folder is the user's own).
struct PoderSobreFichero {
    bool permisos = true;
    bool apartar = true;
};

class SistemaFicheros {
public:
    virtual ~SistemaFicheros() = default;

    virtual LecturaFichero Lee(const std::string &ruta) = 0;

    // Replaces the file's whole contents, creating it when it does not exist. A symbolic link
    // is followed: the file it points to is replaced, in its own folder. A read-only file is
    // not replaced. Empty on success, else the system's description of the failure; the file
    // is then as it was.
    virtual std::string EscribeEntero(const std::string &ruta, std::string_view bytes) = 0;

    // Replaces a file and its companion (a project file and its adjustments file) as a pair:
    // both new contents, and a copy of the companion's old ones, are written and flushed beside
    // their files before either takes its place, the companion first; when the file then cannot
    // take its place, the companion is put back as it was. Whatever fails, and wherever the
    // writer is killed, the disk holds both old files or both new ones, or the record that lets
    // RecuperaPar put the old companion back (EscrituraPar::companeroCambiado).
    virtual EscrituraPar EscribePar(const std::string &ruta, std::string_view bytes,
                                    const std::string &companero,
                                    std::string_view bytesCompanero) = 0;

    // Ends the pair writes of the file (with that companion) that are not under way in this
    // program: a killed writer's, or one that could not undo its own failure. A write whose file
    // did not take its place is undone (the companion's copy put back), one whose file did is
    // finished, and what either left goes. A copy of the companion's old contents goes only once
    // it is proved of no more use: the companion holds the same bytes, or a record read whole
    // tells that its write finished or never renamed anything; else it stays and the result
    // says where. Only the leftovers of the file's exact name are touched. The caller holds the
    // file's lock, so no other program is writing the pair.
    virtual RecuperacionPar RecuperaPar(const std::string &ruta, const std::string &companero) = 0;

    // Removes the temporaries that this program's writers of the file left when they were
    // killed (BorraTemporalesHuerfanos).
    virtual void LimpiaTemporales(const std::string &ruta) = 0;

    // Why a file could not be created under that name (a missing folder, a name that is a
    // folder); empty when nothing stands in the way that can be seen before writing.
    virtual std::string CompruebaNombreNuevo(const std::string &ruta) = 0;

    // Whether the file (or the one a link points to) exists and is marked read-only for this
    // user: the engineer's mark is kept even where the system would let the file be replaced.
    virtual bool SoloLectura(const std::string &ruta) = 0;

    // Where a link of that name points, as it is written, when it leads to no file; empty when
    // the name is no link, or one that leads to a file.
    virtual std::string EnlaceRoto(const std::string &ruta) = 0;

    // What a name is when it is there and is no regular file that Lee reads (a folder, a named
    // pipe, a device, a socket), as Lee says it; empty for a file, a link to one, or nothing.
    virtual std::string QueNoEsFichero(const std::string &ruta) = 0;

    // The other files beside ruta whose companion would also be companero (ruta's own, as the
    // program derives it): names in ruta's folder (spelt as ruta spells it) that lead to a
    // regular file, a link followed, that is not ruta's own file (another device or inode).
    // Nothing when the folder cannot be listed.
    virtual std::vector<std::string> FicherosJunto(const std::string &ruta,
                                                   const std::string &companero) = 0;

    // What this user may do about the file of that name (a link's permissions are its
    // target's, its name its own): all of it where there is no such file or the system says
    // nothing of it, so that no step is withheld for want of an answer.
    virtual PoderSobreFichero PoderSobre(const std::string &ruta) = 0;

    // While on, each folder is listed once and its listing kept for every look at it: the checks
    // before one save (twins, pair writes left half done, killed writers' temporaries) see the
    // folder as one listing shows it. None of them makes a file another of them looks for, and
    // a name one of them removed is only not found by the next.
    virtual void ListaUnaVez(bool /*activo*/) {}
};

// The folders listed once while it lives (SistemaFicheros::ListaUnaVez).
class UnaListaPorCarpeta {
public:
    explicit UnaListaPorCarpeta(SistemaFicheros &ficheros) : m_ficheros(ficheros)
    {
        m_ficheros.ListaUnaVez(true);
    }
    UnaListaPorCarpeta(const UnaListaPorCarpeta &) = delete;
    UnaListaPorCarpeta &operator=(const UnaListaPorCarpeta &) = delete;
    ~UnaListaPorCarpeta() { m_ficheros.ListaUnaVez(false); }

private:
    SistemaFicheros &m_ficheros;
};

// The files on the disk.
class SistemaFicherosDisco final : public SistemaFicheros {
public:
    // The steps of a write at which the system can fail.
    // Lista: the listing of the folder of a file (fichero) in search of what writes of it left.
    enum class Paso { Crea, Escribe, Vacia, Renombra, Borra, VaciaCarpeta, Lista };
    // The error number the system is to give at a step of the write of a file (the one a
    // link points to; a pair write's record is named by itself), 0 to let it run: a disk that
    // fills or a folder made read-only in the middle of a save, which no permission can make
    // happen to a program run as root. Called before the step is taken.
    using Averia = std::function<int(Paso, const std::string &fichero)>;

    SistemaFicherosDisco() = default;
    explicit SistemaFicherosDisco(Averia averia) : m_averia(std::move(averia)) {}

    // The error number the system is to give when a file is opened to be read (ruta as Lee is
    // given it), 0 to let it be read: a file the user may not read, which no permission can
    // make happen to a program run as root. A hook of its own, so that the steps of a write
    // keep their count.
    using AveriaLectura = std::function<int(const std::string &ruta)>;
    void AveriaAlLeer(AveriaLectura averia) { m_averiaLectura = std::move(averia); }

    LecturaFichero Lee(const std::string &ruta) override;
    std::string EscribeEntero(const std::string &ruta, std::string_view bytes) override;
    EscrituraPar EscribePar(const std::string &ruta, std::string_view bytes,
                            const std::string &companero,
                            std::string_view bytesCompanero) override;
    RecuperacionPar RecuperaPar(const std::string &ruta, const std::string &companero) override;
    void LimpiaTemporales(const std::string &ruta) override;
    std::string CompruebaNombreNuevo(const std::string &ruta) override;
    bool SoloLectura(const std::string &ruta) override;
    std::string EnlaceRoto(const std::string &ruta) override;
    std::string QueNoEsFichero(const std::string &ruta) override;
    std::vector<std::string> FicherosJunto(const std::string &ruta,
                                           const std::string &companero) override;
    PoderSobreFichero PoderSobre(const std::string &ruta) override;
    void ListaUnaVez(bool activo) override;

private:
    // A new content written and flushed beside the file it is to replace (a link's target).
    struct Preparado {
        std::string destino;
        std::string temporal; // empty once it took the file's place or was removed
    };
    // final: how the temporary's name ends, which tells what it is (RegistroPar.h); id: the
    // write's own part of the name, shared by the files of one pair write (a new one when
    // empty).
    std::string Prepara(const std::string &ruta, std::string_view bytes, Preparado &p,
                        std::string_view final, const std::string &id = {});
    // A new file of its own beside destino, "<destino>.~<id><final>" (id: "<pid>-<n>-<token>",
    // a new one when empty), holding bytes and flushed to the disk, with the permissions and
    // owner of datos when given. The fault hook is told averiado (the temporary's own name when
    // empty). A failure removes it.
    std::string CreaJunto(const std::string &destino, std::string_view bytes, Preparado &p,
                          std::string_view final, const struct stat *datos,
                          const std::string &averiado, const std::string &id = {});
    // The parts of CreaJunto: the temporary named and created (fd), the replaced file's
    // permissions and owner kept, the bytes written. 0 or the error number.
    int AbreJunto(Preparado &p, std::string_view final, const struct stat *datos,
                  const std::string &averiado, const std::string &id, int &fd);
    static void ConservaDueno(int fd, const struct stat &datos);
    int EscribeTodo(int fd, std::string_view bytes, const std::string &averiado);
    // A name for the files of one write: "<pid>-<n>-<token>".
    std::string NuevoId();

    // The system's steps of a write, each told to the fault hook first (averiado: the file it
    // is of) and failing with its error number: the one seam through which the hook reaches
    // the disk, so that no other code asks it. 0 or the error number.
    int CreaNuevo(const std::string &nombre, mode_t modo, const std::string &averiado, int &fd);
    // Writes what part of bytes the system takes, adding it to escritos.
    int EscribeParte(int fd, std::string_view bytes, const std::string &averiado,
                     std::size_t &escritos);
    int VaciaFichero(int fd, const std::string &averiado);
    int CambiaNombre(const std::string &de, const std::string &a, const std::string &averiado);
    // Removes a file; false when it stays.
    bool Borra(const std::string &nombre, const std::string &averiado);
    // Flushes the folder of destino; a failure is no failure of the write.
    void VaciaCarpeta(const std::string &destino);
    // The names of a folder: listed afresh, or as first listed while ListaUnaVez is on.
    std::shared_ptr<const disco::ListadoCarpeta> ListaCarpeta(const std::string &carpeta);
    // What pair writes left in the folder of fichero (RecuperaPar.cpp).
    struct Listado;
    Listado Lista(const std::string &fichero);

    // The file of a pair write could not take its place once the companion took its own: the
    // companion goes back to what it held, and what the write left goes.
    EscrituraPar DevuelvePar(const std::string &error, bool existia, Preparado &nuevo,
                             Preparado &nuevoCompanero, Preparado &copia, Preparado &registro);
    // Renames the temporary over its file; a failure removes the temporary.
    std::string Coloca(Preparado &p);
    // Renames the temporary over its file; a failure keeps it.
    std::string Renombra(Preparado &p);
    void Descarta(Preparado &p);
    // What RecuperaPar knows of the pair writes of one file, and what one of them left
    // (RecuperaPar.cpp).
    struct Recuperacion;
    struct Dejado;
    // Ends the pair writes of the file whose records are in junto; the ids of those records.
    std::set<std::string> TerminaRegistrados(Recuperacion &r, const Listado &junto,
                                             RecuperacionPar &resultado);
    // The ids of the file's pair writes whose leftovers are beside it or its companion and are
    // not another file's.
    std::set<std::string> Sueltos(const Recuperacion &r, const Listado &junto,
                                  const std::string &nombreCompanero);
    // Ends the pair write of that id whose record is registro.
    RecuperacionPar TerminaPar(Recuperacion &r, const std::string &registro,
                               const std::string &id);
    // Undoes a write whose record is read whole where the file did not take its place, and
    // removes what it left.
    RecuperacionPar CierraPar(Recuperacion &r, Dejado &d, const std::string &registro);
    // Ends the pair write of that id whose record is missing (registro empty) or cannot be read
    // whole, going by what the files hold.
    RecuperacionPar TerminaSinRegistro(Recuperacion &r, const std::string &id,
                                       const std::string &registro);
    // Puts the companion's old contents back. 0 or the error number.
    int DevuelveCompanero(const Dejado &d);
    // Removes what the write left, its record (none when empty) last; false when any stays.
    bool BorraDejado(const Dejado &d, const std::string &destino, const std::string &registro);

    int Falla(Paso paso, const std::string &fichero) const
    {
        return m_averia ? m_averia(paso, fichero) : 0;
    }

    Averia m_averia;
    AveriaLectura m_averiaLectura;
    // Tells apart the temporary files of this program's writes.
    std::uint64_t m_escrituras = 0;
    // The names of the pair writes under way in this store, which its RecuperaPar leaves
    // alone. Its one caller that can run while a pair write is under way is the fault hook,
    // which may restart the program on the pair in the middle of the write (a test of two
    // saves at once); the program has one store and writes from one thread, so no other
    // store's writes need be known.
    std::set<std::string> m_enCurso;
    // The folders' listings kept while ListaUnaVez is on, by the folder's one spelling.
    bool m_listaUnaVez = false;
    std::map<std::string, std::shared_ptr<const disco::ListadoCarpeta>> m_listados;
};

// Whether a process of this machine with that id still runs.
bool ProcesoVivo(long long pid);

// Removes, beside the file (a link is not followed), the temporaries this program's writers of
// that file left when they were killed: "<file>.~<pid>-<n>-<token>.tmp" of a whole-file write
// and ".<file>.<pid>.tmp" of a PDF, whose process no longer runs on this machine. A live
// writer's temporary and every other file are kept. The number removed.
int BorraTemporalesHuerfanos(const std::string &ruta);
// The same, from a listing of the file's folder.
int BorraTemporalesHuerfanos(const std::string &ruta, const disco::ListadoCarpeta &listado);

} // namespace dravek
