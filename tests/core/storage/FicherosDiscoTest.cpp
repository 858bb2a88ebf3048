// The program's files on the disk: whole reads, and writes that replace a file at once or leave
// it as it was, whatever fails and wherever the writer is stopped.

#include "apoyo/CarpetaPrueba.h"
#include "core/storage/Ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dravek {
namespace {

namespace fs = std::filesystem;
using pruebas::LeeFicheroPrueba;

class FicherosDisco : public ::testing::Test {
protected:
    void SetUp() override { m_carpeta = pruebas::CarpetaPrueba("dravek-ficheros"); }
    void TearDown() override { fs::remove_all(m_carpeta); }

    std::string Ruta(const std::string &nombre) const { return (m_carpeta / nombre).string(); }

    static std::string Contenido(const std::string &ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    fs::path m_carpeta;
    SistemaFicherosDisco disco;
};

TEST_F(FicherosDisco, EscribeYLeeElFicheroEntero)
{
    const std::string ruta = Ruta("Obra1.dvk");
    EXPECT_EQ(disco.Lee(ruta).estado, LecturaFichero::Estado::NoExiste);

    const std::string bytes("uno\0dos\xFF", 8);
    EXPECT_EQ(disco.EscribeEntero(ruta, bytes), "");
    LecturaFichero l = disco.Lee(ruta);
    EXPECT_EQ(l.estado, LecturaFichero::Estado::Leido);
    EXPECT_EQ(l.bytes, bytes);

    // A shorter content replaces the whole file: nothing of the old one is left at its end.
    EXPECT_EQ(disco.EscribeEntero(ruta, "x"), "");
    EXPECT_EQ(Contenido(ruta), "x");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_carpeta), fs::directory_iterator()), 1);
}

using Paso = SistemaFicherosDisco::Paso;

// The files of the folder, by name.
std::vector<std::string> Nombres(const fs::path &carpeta)
{
    std::vector<std::string> nombres;
    for (const fs::directory_entry &e : fs::directory_iterator(carpeta)) {
        nombres.push_back(e.path().filename().string());
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

fs::perms Permisos(const std::string &ruta)
{
    return fs::status(ruta).permissions() & fs::perms::mask;
}

// Runs trabajo in a child process, its disk held before step k (from 1) of what it does and
// killed there by a signal: the instant of the kill is chosen by the step, never by how fast
// the machine runs. The child's exit status (-1 when it could not be started).
int MataEnElPaso(std::size_t k, const std::function<void(SistemaFicherosDisco &)> &trabajo)
{
    int tubo[2];
    if (::pipe(tubo) != 0) {
        return -1;
    }
    const pid_t hijo = ::fork();
    if (hijo < 0) {
        return -1;
    }
    if (hijo == 0) {
        ::close(tubo[0]);
        SistemaFicherosDisco disco([&, n = std::size_t{0}](Paso, const std::string &) mutable {
            if (++n == k) {
                const char retenido = 'x';
                if (::write(tubo[1], &retenido, 1) == 1) {
                    for (;;) {
                        ::pause();
                    }
                }
                ::_exit(4);
            }
            return 0;
        });
        trabajo(disco);
        ::_exit(0);
    }
    ::close(tubo[1]);
    char retenido = 0;
    if (::read(tubo[0], &retenido, 1) == 1) {
        ::kill(hijo, SIGKILL);
    }
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return estado;
}

// Runs trabajo in a child process that ends at once before step k (from 1) of what its disk
// does (0: never). The child's exit code: 3 when it ended there.
int TerminaEnElPaso(std::size_t k, const std::function<void(SistemaFicherosDisco &)> &trabajo)
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        SistemaFicherosDisco disco([k, n = std::size_t{0}](Paso, const std::string &) mutable {
            if (++n == k) {
                ::_exit(3);
            }
            return 0;
        });
        trabajo(disco);
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

using EstadoPar = RecuperacionPar::Estado;

} // namespace

// Found by the test framework beside the type it prints, as a name in a failed comparison.
static std::ostream &operator<<(std::ostream &os, RecuperacionPar::Estado e)
{
    using EstadoPar = RecuperacionPar::Estado;
    switch (e) {
    case EstadoPar::Terminada:
        return os << "Terminada";
    case EstadoPar::NoDeshecha:
        return os << "NoDeshecha";
    case EstadoPar::RegistroIlegible:
        return os << "RegistroIlegible";
    case EstadoPar::SinPrueba:
        return os << "SinPrueba";
    case EstadoPar::CompaneroPerdido:
        return os << "CompaneroPerdido";
    case EstadoPar::CarpetaIlegible:
        return os << "CarpetaIlegible";
    case EstadoPar::CopiaPerdida:
        return os << "CopiaPerdida";
    }
    return os << static_cast<int>(e);
}

namespace {

// A failure at each step of a write, as the system gives it in a disk that fills or a folder
// made read-only in the middle of the write: the write says why, the old file is byte for byte
// as it was (or, for a new name, no file is made), and the temporary is removed wherever the
// folder still allows it.
TEST_F(FicherosDisco, UnFalloEnCualquierPasoDejaElFicheroViejoEntero)
{
    struct Caso {
        const char *nombre;
        std::map<Paso, int> fallos;
        std::string error;
        bool quedaTemporal; // the folder no longer lets it be removed
    };
    const std::vector<Caso> casos = {
        {"no queda sitio para el temporal",
         {{Paso::Crea, ENOSPC}},
         "No space left on device",
         false},
        {"el disco se llena a mitad", {{Paso::Escribe, ENOSPC}}, "No space left on device", false},
        {"el disco falla al vaciarse", {{Paso::Vacia, EIO}}, "Input/output error", false},
        {"la carpeta pasa a solo lectura antes de renombrar",
         {{Paso::Renombra, EROFS}, {Paso::Borra, EROFS}},
         "Read-only file system",
         true},
        {"renombrar falla sin mas", {{Paso::Renombra, EACCES}}, "Permission denied", false},
    };
    const std::string viejo = std::string(5000, 'v') + std::string("\0\xFF", 2);
    const std::string nuevo(300000, 'n');
    for (const Caso &c : casos) {
        for (const bool existe : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (existe ? " sobre un fichero" : " nuevo"));
            fs::remove_all(m_carpeta);
            fs::create_directories(m_carpeta);
            const std::string ruta = Ruta("Obra1.dvk");
            if (existe) {
                ASSERT_EQ(disco.EscribeEntero(ruta, viejo), "");
            }
            SistemaFicherosDisco averiado([&](Paso paso, const std::string &fichero) {
                EXPECT_EQ(fichero, ruta);
                const auto it = c.fallos.find(paso);
                return it == c.fallos.end() ? 0 : it->second;
            });
            EXPECT_EQ(averiado.EscribeEntero(ruta, nuevo), c.error);
            if (existe) {
                EXPECT_EQ(Contenido(ruta), viejo);
            } else {
                EXPECT_FALSE(fs::exists(ruta));
            }
            EXPECT_EQ(Nombres(m_carpeta).size(), (existe ? 1u : 0u) + (c.quedaTemporal ? 1u : 0u));
        }
    }
}

// The new name is flushed to the disk with the folder, after the rename.
TEST_F(FicherosDisco, LaCarpetaSeVaciaTrasRenombrar)
{
    std::vector<Paso> pasos;
    SistemaFicherosDisco registrado([&](Paso paso, const std::string &) {
        pasos.push_back(paso);
        return 0;
    });
    EXPECT_EQ(registrado.EscribeEntero(Ruta("Obra1.dvk"), "abc"), "");
    EXPECT_EQ(pasos, (std::vector<Paso>{Paso::Crea, Paso::Escribe, Paso::Vacia, Paso::Renombra,
                                        Paso::VaciaCarpeta}));
    EXPECT_EQ(Nombres(m_carpeta), std::vector<std::string>{"Obra1.dvk"});
}

// A file marked read-only is not replaced, even by an administrator, and keeps its mark; a
// replaced file keeps its permissions.
TEST_F(FicherosDisco, PermisosDelFichero)
{
    const std::string ruta = Ruta("Obra1.dvk");
    ASSERT_EQ(disco.EscribeEntero(ruta, "viejo"), "");
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(disco.SoloLectura(ruta));
    EXPECT_EQ(disco.EscribeEntero(ruta, "nuevo"), "Permission denied");
    EXPECT_EQ(Contenido(ruta), "viejo");
    EXPECT_EQ(Permisos(ruta),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Nombres(m_carpeta), std::vector<std::string>{"Obra1.dvk"});

    const fs::perms propios =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(ruta, propios);
    EXPECT_FALSE(disco.SoloLectura(ruta));
    EXPECT_EQ(disco.EscribeEntero(ruta, "nuevo"), "");
    EXPECT_EQ(Contenido(ruta), "nuevo");
    EXPECT_EQ(Permisos(ruta), propios);
    EXPECT_FALSE(disco.SoloLectura(Ruta("no-existe.dvk")));
}

// A project file that is a link: the file it points to is replaced, in its own folder, and the
// link stays a link. So through a link to a link, a relative one, and one whose file is not
// there yet; a loop of links is refused.
TEST_F(FicherosDisco, SeGrabaAtravesDeLosEnlaces)
{
    const fs::path real = m_carpeta / "real";
    const fs::path obras = m_carpeta / "obras";
    fs::create_directories(real);
    fs::create_directories(obras);
    const fs::path fichero = real / "presa.dvk";
    ASSERT_EQ(disco.EscribeEntero(fichero.string(), "viejo"), "");
    fs::create_symlink(fichero, obras / "absoluto.dvk");
    fs::create_symlink("../real/presa.dvk", obras / "relativo.dvk");
    fs::create_symlink("absoluto.dvk", obras / "doble.dvk");
    for (const char *enlace : {"absoluto.dvk", "relativo.dvk", "doble.dvk"}) {
        SCOPED_TRACE(enlace);
        const std::string ruta = (obras / enlace).string();
        const std::string bytes = std::string("nuevo por ") + enlace;
        EXPECT_EQ(disco.EscribeEntero(ruta, bytes), "");
        EXPECT_TRUE(fs::is_symlink(ruta));
        EXPECT_EQ(Contenido(fichero.string()), bytes);
        EXPECT_EQ(Contenido(ruta), bytes);
        EXPECT_EQ(Nombres(real), std::vector<std::string>{"presa.dvk"});
        EXPECT_EQ(Nombres(obras),
                  (std::vector<std::string>{"absoluto.dvk", "doble.dvk", "relativo.dvk"}));
    }

    fs::create_symlink("../real/nueva.dvk", obras / "pendiente.dvk");
    EXPECT_EQ(disco.EscribeEntero((obras / "pendiente.dvk").string(), "primera"), "");
    EXPECT_TRUE(fs::is_symlink(obras / "pendiente.dvk"));
    EXPECT_EQ(Contenido((real / "nueva.dvk").string()), "primera");

    fs::permissions(fichero, fs::perms::owner_read);
    EXPECT_TRUE(disco.SoloLectura((obras / "doble.dvk").string()));
    EXPECT_EQ(disco.EscribeEntero((obras / "doble.dvk").string(), "x"), "Permission denied");
    EXPECT_EQ(Contenido(fichero.string()), "nuevo por doble.dvk");

    fs::create_symlink("bucle2.dvk", obras / "bucle1.dvk");
    fs::create_symlink("bucle1.dvk", obras / "bucle2.dvk");
    EXPECT_EQ(disco.EscribeEntero((obras / "bucle1.dvk").string(), "x"),
              "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(obras / "bucle1.dvk"));
}

// Two saves of one project at once (two programs): each writes a temporary of its own, so the
// one that renames last leaves its file whole and neither fails.
TEST_F(FicherosDisco, DosGrabacionesALaVezNoCompartenTemporal)
{
    const std::string ruta = Ruta("Obra1.dvk");
    SistemaFicherosDisco otro;
    std::string errorOtro = "sin grabar";
    SistemaFicherosDisco primero([&](Paso paso, const std::string &) {
        // The other program saves the whole file while the first is about to rename.
        if (paso == Paso::Renombra && errorOtro == "sin grabar") {
            errorOtro = otro.EscribeEntero(ruta, std::string(70000, 'b'));
            EXPECT_EQ(Contenido(ruta), std::string(70000, 'b'));
        }
        return 0;
    });
    EXPECT_EQ(primero.EscribeEntero(ruta, std::string(90000, 'a')), "");
    EXPECT_EQ(errorOtro, "");
    EXPECT_EQ(Contenido(ruta), std::string(90000, 'a'));
    EXPECT_EQ(Nombres(m_carpeta), std::vector<std::string>{"Obra1.dvk"});
}

// A writer killed by a signal before any step of two saves in a row (one file over the
// other and back) leaves the old file or the new one, whole.
TEST_F(FicherosDisco, UnEscritorMatadoDejaUnFicheroEntero)
{
    const std::string ruta = Ruta("Obra1.dvk");
    const std::string a(200000, 'a');
    const std::string b(300000, 'b');
    ASSERT_EQ(disco.EscribeEntero(ruta, a), "");
    std::size_t total = 0;
    SistemaFicherosDisco contado([&](Paso, const std::string &) {
        ++total;
        return 0;
    });
    ASSERT_EQ(contado.EscribeEntero(ruta, a), "");
    ASSERT_GE(total, 4u);
    int nuevos = 0;
    for (std::size_t k = 1; k <= 2 * total; ++k) {
        SCOPED_TRACE("paso " + std::to_string(k));
        const int estado = MataEnElPaso(k, [&](SistemaFicherosDisco &escritor) {
            for (const std::string *bytes : {&b, &a}) {
                if (!escritor.EscribeEntero(ruta, *bytes).empty()) {
                    ::_exit(1);
                }
            }
        });
        EXPECT_TRUE(WIFSIGNALED(estado));
        const std::string leido = Contenido(ruta);
        EXPECT_TRUE(leido == a || leido == b) << leido.size();
        nuevos += leido == b ? 1 : 0;
        if (leido == b) {
            ASSERT_EQ(disco.EscribeEntero(ruta, a), "");
        }
    }
    // Killed on both sides of the first save's rename.
    EXPECT_GT(nuevos, 0);
    EXPECT_LT(nuevos, static_cast<int>(2 * total));
    // What the killed writers left goes at the next save, and nothing else.
    disco.LimpiaTemporales(ruta);
    EXPECT_EQ(Nombres(m_carpeta), std::vector<std::string>{"Obra1.dvk"});
}

// The id of a process that has ended.
long long ProcesoMuerto()
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return hijo;
}

// Only this program's temporaries of the one file, of a writer that no longer runs, are removed:
// a live writer's, another file's and another program's names stay.
TEST_F(FicherosDisco, TemporalesDeEscritoresMuertos)
{
    const std::string muerto = std::to_string(ProcesoMuerto());
    ASSERT_FALSE(ProcesoVivo(std::stoll(muerto)));
    const std::string vivo = std::to_string(::getpid());
    ASSERT_TRUE(ProcesoVivo(::getpid()));
    const std::vector<std::string> borrados = {
        "Obra1.dvk.~" + muerto + "-1-48213.tmp",
        "Obra1.dvk.~" + muerto + "-17-0.tmp",
    };
    const std::vector<std::string> quedan = {
        "Obra1.dvk",
        "Obra1.dvk.~" + vivo + "-3-771.tmp",   // a save of this program under way
        "Otra.dvk.~" + muerto + "-1-5.tmp",    // another file's
        "Obra1.dvk.~" + muerto + "-x-5.tmp",   // not a name this program makes
        "Obra1.dvk.~" + muerto + "-1.tmp",     // nor this
        "Obra1.dvk.~" + muerto + "-1-5.tmp.1", // nor this
        "Obra1.dvk.bak",                       // another program's
        ".Obra1.dvk." + vivo + ".tmp",         // a PDF being printed by this program
        "xObra1.dvk.~" + muerto + "-1-5.tmp",  // another file's
    };
    for (const std::string &nombre : borrados) {
        std::ofstream(Ruta(nombre)) << "x";
    }
    for (const std::string &nombre : quedan) {
        std::ofstream(Ruta(nombre)) << "x";
    }
    EXPECT_EQ(BorraTemporalesHuerfanos(Ruta("Obra1.dvk")), 2);
    std::vector<std::string> esperados = quedan;
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(Nombres(m_carpeta), esperados);

    // A PDF's temporary, hidden beside it and named by the pid alone.
    std::ofstream(Ruta(".Listado.pdf." + muerto + ".tmp")) << "%PDF";
    std::ofstream(Ruta(".Listado.pdf." + vivo + ".tmp")) << "%PDF";
    EXPECT_EQ(BorraTemporalesHuerfanos(Ruta("Listado.pdf")), 1);
    EXPECT_FALSE(fs::exists(Ruta(".Listado.pdf." + muerto + ".tmp")));
    EXPECT_TRUE(fs::exists(Ruta(".Listado.pdf." + vivo + ".tmp")));
}

// A file and its companion take their places together or not at all, whichever step of
// whichever of them fails; a companion that did not exist is not left behind.
TEST_F(FicherosDisco, UnParOcupaSuSitioEnteroONoLoOcupa)
{
    struct Caso {
        const char *nombre;
        bool enCompanero; // the step fails for the companion, else for the file
        Paso paso;
        int error;
    };
    const std::vector<Caso> casos = {
        {"sin fallo", false, Paso::Crea, 0},
        {"no hay sitio para el companero", true, Paso::Crea, ENOSPC},
        {"el disco se llena en el companero", true, Paso::Escribe, ENOSPC},
        {"el companero no se vacia", true, Paso::Vacia, EIO},
        {"el companero no ocupa su sitio", true, Paso::Renombra, EACCES},
        {"no hay sitio para el fichero", false, Paso::Crea, ENOSPC},
        {"el disco se llena en el fichero", false, Paso::Escribe, ENOSPC},
        {"el fichero no ocupa su sitio", false, Paso::Renombra, EACCES},
    };
    const std::string viejo(3000, 'v');
    const std::string viejoCompanero(1500, 'w');
    const std::string nuevo(5000, 'n');
    const std::string nuevoCompanero(256, 'm');
    for (const Caso &c : casos) {
        for (const bool existia : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (existia ? "" : ", sin companero"));
            fs::remove_all(m_carpeta);
            fs::create_directories(m_carpeta);
            const std::string ruta = Ruta("Obra1.dvk");
            const std::string companero = Ruta("Obra1.dpe");
            ASSERT_EQ(disco.EscribeEntero(ruta, viejo), "");
            if (existia) {
                ASSERT_EQ(disco.EscribeEntero(companero, viejoCompanero), "");
            }
            SistemaFicherosDisco averiado([&](Paso paso, const std::string &fichero) {
                return paso == c.paso && fichero == (c.enCompanero ? companero : ruta) ? c.error
                                                                                       : 0;
            });
            const std::string error =
                averiado.EscribePar(ruta, nuevo, companero, nuevoCompanero).error;
            if (c.error == 0) {
                EXPECT_EQ(error, "");
                EXPECT_EQ(Contenido(ruta), nuevo);
                EXPECT_EQ(Contenido(companero), nuevoCompanero);
            } else {
                EXPECT_NE(error, "");
                EXPECT_EQ(Contenido(ruta), viejo);
                if (existia) {
                    EXPECT_EQ(Contenido(companero), viejoCompanero);
                } else {
                    EXPECT_FALSE(fs::exists(companero));
                }
            }
            // No temporary stays behind.
            EXPECT_EQ(Nombres(m_carpeta).size(), existia || c.error == 0 ? 2u : 1u);
        }
    }
}

// A save over a project with adjustments, on the disk: the old pair, and what a pair write
// puts in its place.
struct ParPrueba {
    std::string ruta, companero;
    std::string viejo = std::string(40000, 'v') + std::string("\0\xFF", 2);
    std::string viejoCompanero = std::string(9000, 'w');
    std::string nuevo = std::string(60000, 'n');
    std::string nuevoCompanero = std::string(128, ' ');

    enum class Queda { Viejo, Nuevo, Mezclado };
    Queda Estado() const
    {
        const std::string obra = LeeFicheroPrueba(ruta);
        const std::string ajustes = LeeFicheroPrueba(companero);
        if (obra == viejo && ajustes == viejoCompanero) {
            return Queda::Viejo;
        }
        if (obra == nuevo && ajustes == nuevoCompanero) {
            return Queda::Nuevo;
        }
        return Queda::Mezclado;
    }
};

std::ostream &operator<<(std::ostream &os, ParPrueba::Queda q)
{
    return os << (q == ParPrueba::Queda::Viejo   ? "viejo"
                  : q == ParPrueba::Queda::Nuevo ? "nuevo"
                                                 : "mezclado");
}

// The steps a pair write takes, as its fault hook sees them.
std::vector<std::pair<Paso, std::string>> PasosDelPar(const ParPrueba &par)
{
    std::vector<std::pair<Paso, std::string>> pasos;
    SistemaFicherosDisco registrado([&](Paso paso, const std::string &fichero) {
        pasos.emplace_back(paso, fichero);
        return 0;
    });
    EXPECT_EQ(registrado.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero).error,
              "");
    return pasos;
}

class ParEnDisco : public FicherosDisco {
protected:
    void SetUp() override
    {
        m_carpeta = pruebas::CarpetaPruebaEnMemoria("dravek-par");
        par.ruta = Ruta("Obra1.dvk");
        par.companero = Ruta("Obra1.dpe");
    }
    void PonParViejo()
    {
        fs::remove_all(m_carpeta);
        fs::create_directories(m_carpeta);
        ASSERT_EQ(disco.EscribeEntero(par.ruta, par.viejo), "");
        ASSERT_EQ(disco.EscribeEntero(par.companero, par.viejoCompanero), "");
    }
    // The program started again on the project: the pair ended, the temporaries gone.
    RecuperacionPar Reinicia(SistemaFicherosDisco &sistema)
    {
        RecuperacionPar r = sistema.RecuperaPar(par.ruta, par.companero);
        sistema.LimpiaTemporales(par.ruta);
        sistema.LimpiaTemporales(par.companero);
        return r;
    }
    std::vector<std::string> SoloElPar() const { return {"Obra1.dpe", "Obra1.dvk"}; }
    // A writer of the new pair ended before step k of its disk (past the last: never); the
    // exit status of the writer, as TerminaEnElPaso gives it.
    int GrabaParHastaElPaso(std::size_t k)
    {
        return TerminaEnElPaso(k, [&](SistemaFicherosDisco &escritor) {
            escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero);
        });
    }
    // The old pair, and a save over it cut off once the companion took its place (the folder
    // turned read-only): the file's new contents, the copy of the old companion and the record
    // stay beside the old file and the new companion. Returns the names in the folder.
    std::vector<std::string> DejaParAMedias()
    {
        PonParViejo();
        bool soloLectura = false;
        SistemaFicherosDisco escritor([&](Paso paso, const std::string &) {
            const int error = soloLectura && paso != Paso::VaciaCarpeta ? EROFS : 0;
            soloLectura = soloLectura || paso == Paso::Renombra;
            return error;
        });
        EXPECT_TRUE(escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero)
                        .companeroCambiado);
        return Nombres(m_carpeta);
    }

    ParPrueba par;
};

// A fault at every step of a pair write, once or from then on (the step failing again every
// time, or the folder turned read-only), each followed by a restart: the write tells what it
// left (both old files, both new ones, or the old file beside the new companion with the old
// companion kept whole in a copy), and the restart finds the old pair or the new one, with
// nothing else beside it. While the folder stays read-only the restart tells that the pair
// is still half done, and the copy is still there.
TEST_F(ParEnDisco, UnFalloEnCualquierPasoDejaUnParEntero)
{
    PonParViejo();
    const std::vector<std::pair<Paso, std::string>> pasos = PasosDelPar(par);
    ASSERT_GE(pasos.size(), 15u);
    // The file's rename, the second one.
    std::size_t renombraFichero = 0;
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        if (pasos[i].first == Paso::Renombra) {
            renombraFichero = i;
        }
    }
    ASSERT_EQ(pasos[renombraFichero].second, par.ruta);
    enum class Modo { UnaVez, ElPasoSigueFallando, CarpetaSoloLectura };
    int mezclados = 0;
    for (std::size_t k = 0; k < pasos.size(); ++k) {
        for (const Modo modo :
             {Modo::UnaVez, Modo::ElPasoSigueFallando, Modo::CarpetaSoloLectura}) {
            SCOPED_TRACE("paso " + std::to_string(k) + " modo " +
                         std::to_string(static_cast<int>(modo)));
            PonParViejo();
            std::size_t n = 0;
            bool averiado = true; // the fault of the modes that last is still there
            const auto averia = [&](Paso paso, const std::string &) {
                const std::size_t i = n++;
                if (i < k || !averiado) {
                    return 0;
                }
                switch (modo) {
                case Modo::UnaVez:
                    return i == k ? EIO : 0;
                case Modo::ElPasoSigueFallando:
                    return paso == pasos[k].first ? EIO : 0;
                case Modo::CarpetaSoloLectura:
                    return paso == Paso::Crea || paso == Paso::Renombra || paso == Paso::Borra
                               ? EROFS
                               : 0;
                }
                return 0;
            };
            SistemaFicherosDisco escritor(averia);
            const EscrituraPar e =
                escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero);
            // The write fails when a step up to the file's rename fails, other than the flush of a
            // folder; the steps up to the first failure are those of a sound write.
            const std::size_t hechos = n;
            std::size_t primerFallo = pasos.size();
            for (std::size_t i = 0; i < pasos.size() && primerFallo == pasos.size(); ++i) {
                n = i;
                if (pasos[i].first != Paso::VaciaCarpeta && averia(pasos[i].first, {}) != 0) {
                    primerFallo = i;
                }
            }
            n = hechos;
            const bool falla = primerFallo <= renombraFichero;
            EXPECT_EQ(e.error.empty(), !falla);
            if (e.error.empty()) {
                EXPECT_EQ(par.Estado(), ParPrueba::Queda::Nuevo);
            } else if (!e.companeroCambiado) {
                EXPECT_EQ(par.Estado(), ParPrueba::Queda::Viejo);
                EXPECT_EQ(e.copia, "");
            } else {
                ++mezclados;
                EXPECT_NE(modo, Modo::UnaVez);
                EXPECT_EQ(LeeFicheroPrueba(par.ruta), par.viejo);
                EXPECT_EQ(LeeFicheroPrueba(par.companero), par.nuevoCompanero);
                EXPECT_EQ(LeeFicheroPrueba(e.copia), par.viejoCompanero);
                EXPECT_EQ(fs::path(e.copia).parent_path(), m_carpeta);
            }

            if (modo != Modo::UnaVez) {
                // Restarted with the fault still there.
                SistemaFicherosDisco todaviaAveriado(averia);
                const RecuperacionPar r = Reinicia(todaviaAveriado);
                if (e.companeroCambiado && modo == Modo::CarpetaSoloLectura) {
                    EXPECT_EQ(r.estado, EstadoPar::NoDeshecha);
                    EXPECT_EQ(r.error, "Read-only file system");
                    EXPECT_EQ(r.copia, e.copia);
                    EXPECT_EQ(LeeFicheroPrueba(e.copia), par.viejoCompanero);
                } else if (r.estado == EstadoPar::Terminada) {
                    EXPECT_NE(par.Estado(), ParPrueba::Queda::Mezclado);
                } else {
                    EXPECT_EQ(LeeFicheroPrueba(r.copia), par.viejoCompanero);
                }
            }
            // Restarted on a sound disk.
            averiado = false;
            SistemaFicherosDisco sano;
            EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
            EXPECT_EQ(par.Estado(),
                      e.error.empty() ? ParPrueba::Queda::Nuevo : ParPrueba::Queda::Viejo);
            EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
        }
    }
    // The folder turned read-only after the companion took its place, at least.
    EXPECT_GE(mezclados, 2);
}

// A writer killed before any step of a pair write, and then the program killed again before
// any step of its restart, leaves what a last restart turns into the old pair or the new one
// (the new one once the file took its place), with nothing else beside it.
TEST_F(ParEnDisco, UnEscritorMatadoEnCualquierPasoDejaUnParEntero)
{
    PonParViejo();
    const std::size_t total = PasosDelPar(par).size();
    // Kills the process at step k (from 1) of what it does; 0: never.
    const auto matado = [](std::size_t k) {
        return [k, n = std::size_t{0}](Paso, const std::string &) mutable {
            if (++n == k) {
                ::_exit(3);
            }
            return 0;
        };
    };
    const auto enHijo = [](const std::function<void()> &trabajo) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            trabajo();
            ::_exit(0);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };
    int viejos = 0;
    int nuevos = 0;
    int mezclados = 0;
    for (std::size_t k = 1; k <= total + 1; ++k) {
        // The restart is killed too where the writer left the old file beside the new
        // companion, the one state a restart has to mend.
        for (std::size_t j = 0; j < 10; ++j) {
            SCOPED_TRACE("escritor en el paso " + std::to_string(k) + ", arranque en el " +
                         std::to_string(j));
            PonParViejo();
            const int salida = enHijo([&] {
                SistemaFicherosDisco escritor(matado(k));
                escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero);
            });
            ASSERT_EQ(salida, k <= total ? 3 : 0);
            const bool colocado = LeeFicheroPrueba(par.ruta) == par.nuevo;
            const bool mezclado =
                !colocado && LeeFicheroPrueba(par.companero) != par.viejoCompanero;
            mezclados += mezclado && j == 0 ? 1 : 0;
            if (j > 0) {
                // Every later kill of the writer between the renames leaves the same files.
                if (!mezclado || mezclados > 1) {
                    break;
                }
                enHijo([&] {
                    SistemaFicherosDisco arranque(matado(j));
                    Reinicia(arranque);
                });
            }
            SistemaFicherosDisco sano;
            EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
            const ParPrueba::Queda queda = par.Estado();
            EXPECT_EQ(queda, colocado ? ParPrueba::Queda::Nuevo : ParPrueba::Queda::Viejo);
            (queda == ParPrueba::Queda::Viejo ? viejos : nuevos) += 1;
            EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
        }
    }
    // Killed between the two renames (before and after flushing the companion's folder).
    EXPECT_GE(mezclados, 2);
    EXPECT_GT(viejos, 0);
    EXPECT_GT(nuevos, 0);
}

// A writer killed by a signal, held before each step of two pair writes in a row (the new pair
// over the old one, then the old one back): after each, a restart finds one whole pair or the
// other, and nothing else.
TEST_F(ParEnDisco, EscritoresMatadosPorUnaSenal)
{
    PonParViejo();
    const std::size_t total = PasosDelPar(par).size();
    int nuevos = 0;
    for (std::size_t k = 1; k <= 2 * total; ++k) {
        SCOPED_TRACE("paso " + std::to_string(k));
        PonParViejo();
        const int estado = MataEnElPaso(k, [&](SistemaFicherosDisco &escritor) {
            if (!escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero)
                     .error.empty() ||
                !escritor.EscribePar(par.ruta, par.viejo, par.companero, par.viejoCompanero)
                     .error.empty()) {
                ::_exit(1);
            }
        });
        EXPECT_TRUE(WIFSIGNALED(estado));
        SistemaFicherosDisco sano;
        EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
        EXPECT_NE(par.Estado(), ParPrueba::Queda::Mezclado);
        EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
        nuevos += par.Estado() == ParPrueba::Queda::Nuevo ? 1 : 0;
    }
    // Killed on both sides of the first write's file rename and of the second's.
    EXPECT_GT(nuevos, 0);
    EXPECT_LT(nuevos, static_cast<int>(2 * total));
}

// A pair write's companion reached through a link, in another folder, and the files of a pair
// write that another save of this program has under way are left alone by a restart.
TEST_F(ParEnDisco, CompaneroEnlazadoYEscrituraEnCurso)
{
    const fs::path ajustes = m_carpeta / "ajustes";
    fs::create_directories(ajustes);
    ASSERT_EQ(disco.EscribeEntero(par.ruta, par.viejo), "");
    const std::string real = (ajustes / "Obra1.dpe").string();
    ASSERT_EQ(disco.EscribeEntero(real, par.viejoCompanero), "");
    fs::create_symlink(real, par.companero);

    // The file cannot take its place and the companion cannot go back: the copy is beside the
    // companion's real file, and a restart puts it back there through the link.
    bool soloLectura = false;
    SistemaFicherosDisco escritor([&](Paso paso, const std::string &fichero) {
        if (paso == Paso::Renombra && fichero == par.ruta) {
            soloLectura = true;
        }
        return soloLectura && paso == Paso::Renombra ? EROFS : 0;
    });
    const EscrituraPar e =
        escritor.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero);
    ASSERT_TRUE(e.companeroCambiado);
    EXPECT_EQ(fs::path(e.copia).parent_path(), ajustes);
    EXPECT_TRUE(fs::is_symlink(par.companero));

    // A restart of the pair in the middle of a save of the program's store, from its fault
    // hook, leaves that save's files.
    std::vector<std::string> durante;
    bool escribiendo = false;
    SistemaFicherosDisco otro([&](Paso paso, const std::string &fichero) {
        if (escribiendo && paso == Paso::Renombra && fichero == real && durante.empty()) {
            EXPECT_EQ(otro.RecuperaPar(par.ruta, par.companero).estado, EstadoPar::Terminada);
            durante = Nombres(m_carpeta);
            const std::vector<std::string> deAjustes = Nombres(ajustes);
            durante.insert(durante.end(), deAjustes.begin(), deAjustes.end());
        }
        return 0;
    });
    // Its own restart first puts the old companion back, then it saves.
    EXPECT_EQ(otro.RecuperaPar(par.ruta, par.companero).estado, EstadoPar::Terminada);
    EXPECT_EQ(LeeFicheroPrueba(real), par.viejoCompanero);
    EXPECT_FALSE(fs::exists(e.copia));
    escribiendo = true;
    EXPECT_EQ(otro.EscribePar(par.ruta, par.nuevo, par.companero, par.nuevoCompanero).error, "");
    // Beside the file: itself, the link, the companion's folder, the new contents and the
    // record; beside the companion: itself, its new contents and the copy.
    EXPECT_EQ(durante.size(), 8u);
    EXPECT_EQ(LeeFicheroPrueba(real), par.nuevoCompanero);
    EXPECT_EQ(LeeFicheroPrueba(par.ruta), par.nuevo);
    EXPECT_EQ(Nombres(ajustes), std::vector<std::string>{"Obra1.dpe"});
    EXPECT_EQ(Nombres(m_carpeta), (std::vector<std::string>{"Obra1.dpe", "Obra1.dvk", "ajustes"}));
}

// A save left half done in a folder that was then moved (the project copied elsewhere) is
// still undone there; a record of a pair write that cannot be read keeps everything a pair
// write leaves, as what it names cannot be known.
TEST_F(ParEnDisco, CarpetaMovidaYRegistroIlegible)
{
    const std::vector<std::string> aMedias = DejaParAMedias();
    ASSERT_EQ(aMedias.size(), 5u); // the pair, the file's new contents, the copy, the record

    const fs::path movida = m_carpeta.string() + "-movida";
    fs::remove_all(movida);
    fs::rename(m_carpeta, movida);
    fs::create_directories(m_carpeta);
    const std::string ruta = (movida / "Obra1.dvk").string();
    const std::string companero = (movida / "Obra1.dpe").string();

    // A record that cannot be read, of a writer long gone, beside the one that can.
    const fs::path ilegible =
        movida / ("Obra1.dvk.~" + std::to_string(ProcesoMuerto()) + "-1-1.par");
    fs::create_directory(ilegible);
    const std::string suelto = "Obra1.dvk.~" + std::to_string(ProcesoMuerto()) + "-2-2.new";
    std::ofstream((movida / suelto).string()) << par.nuevo;
    // The unreadable record may be of a write cut off between its renames: the file is not
    // taken as whole while it stays, and it is named.
    const RecuperacionPar r = disco.RecuperaPar(ruta, companero);
    EXPECT_EQ(r.estado, EstadoPar::RegistroIlegible);
    EXPECT_EQ(r.error, "Is a directory");
    EXPECT_EQ(r.registro, ilegible.string());
    EXPECT_EQ(LeeFicheroPrueba(ruta), par.viejo);
    EXPECT_EQ(LeeFicheroPrueba(companero), par.viejoCompanero);
    // The readable record is ended with what it names; nothing else a pair write leaves goes
    // while the other record stays, as it may name it.
    std::vector<std::string> esperados = {"Obra1.dpe", "Obra1.dvk", ilegible.filename().string(),
                                          suelto};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(Nombres(movida), esperados);

    fs::remove(ilegible);
    EXPECT_EQ(disco.RecuperaPar(ruta, companero).estado, EstadoPar::Terminada);
    EXPECT_EQ(Nombres(movida), SoloElPar());
    fs::remove_all(movida);
}

// A folder that cannot be listed (a device error while reading it) hides which records there
// are: what pair writes left beside the files all stays, so the copy of the old adjustments is
// never taken for a loose file; once the folders can be listed, the pair is put back.
TEST_F(ParEnDisco, UnaCarpetaQueNoSePuedeListarNoPierdeLaCopia)
{
    for (const bool delFichero : {true, false}) {
        SCOPED_TRACE(delFichero ? "la carpeta del fichero" : "la del companero");
        const std::vector<std::string> aMedias = DejaParAMedias();
        ASSERT_EQ(aMedias.size(), 5u); // the pair, the file's new contents, the copy, the record

        const std::string averiado = delFichero ? par.ruta : par.companero;
        SistemaFicherosDisco sinLista([&](Paso paso, const std::string &fichero) {
            return paso == Paso::Lista && fichero == averiado ? EIO : 0;
        });
        const RecuperacionPar r = sinLista.RecuperaPar(par.ruta, par.companero);
        if (delFichero) {
            // No record seen: nothing was undone, nothing went, and the caller is told why.
            EXPECT_EQ(r.estado, EstadoPar::CarpetaIlegible);
            EXPECT_EQ(r.carpeta, m_carpeta.string());
            EXPECT_EQ(r.error, "Input/output error");
            EXPECT_EQ(Nombres(m_carpeta), aMedias);
        } else {
            EXPECT_EQ(r.estado, EstadoPar::Terminada);
            // The record seen and ended: the old pair back, nothing of the write left.
            EXPECT_EQ(LeeFicheroPrueba(par.companero), par.viejoCompanero);
            EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
        }
        EXPECT_EQ(Reinicia(disco).estado, EstadoPar::Terminada);
        EXPECT_EQ(LeeFicheroPrueba(par.ruta), par.viejo);
        EXPECT_EQ(LeeFicheroPrueba(par.companero), par.viejoCompanero);
        EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
    }
}

// The files of a folder, by name, with their bytes.
std::map<std::string, std::string> Foto(const fs::path &carpeta)
{
    std::map<std::string, std::string> foto;
    for (const std::string &nombre : Nombres(carpeta)) {
        foto[nombre] = LeeFicheroPrueba((carpeta / nombre).string());
    }
    return foto;
}

void Restaura(const fs::path &carpeta, const std::map<std::string, std::string> &foto)
{
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    for (const auto &[nombre, bytes] : foto) {
        std::ofstream((carpeta / nombre).string(), std::ios::binary) << bytes;
    }
}

// The name in the folder that ends so; empty when there is none.
std::string Termina(const fs::path &carpeta, const std::string &final)
{
    for (const std::string &nombre : Nombres(carpeta)) {
        if (nombre.size() > final.size() &&
            nombre.compare(nombre.size() - final.size(), final.size(), final) == 0) {
            return nombre;
        }
    }
    return {};
}

// A save cut off at every step whose record is then damaged as a disk can damage it, or put
// out of reach as a desktop can (a named pipe, a folder or a link to nothing in its place, a
// link to another project's record), or whose copy of the old adjustments is taken away: a
// restart undoes the save where what the files hold shows it (the file's new contents still
// beside it), ends it where nothing of the old adjustments is at stake, and otherwise keeps
// everything and names the copy of the old adjustments. A record that cannot be read is named
// and nothing is touched until it can. A copy taken away is named. Never does the old file end
// up beside the new adjustments unsaid, and never does the copy go while it is the only one.
TEST_F(ParEnDisco, UnRegistroDanadoNoPierdeLosAjustesViejos)
{
    PonParViejo();
    const std::size_t total = PasosDelPar(par).size();
    const auto cambia = [](std::string b, const std::string &de, const std::string &a) {
        const std::size_t i = b.find(de);
        return i == std::string::npos ? b : b.replace(i, de.size(), a);
    };
    // The record (its path and what it held) damaged on the disk.
    using Dano = std::function<void(const std::string &, const std::string &)>;
    const auto enBytes = [](std::function<std::string(const std::string &)> dano) -> Dano {
        return [dano](const std::string &registro, const std::string &b) {
            std::ofstream(registro, std::ios::binary) << dano(b);
        };
    };
    const auto enSuSitio = [](std::function<void(const std::string &)> pon) -> Dano {
        return [pon](const std::string &registro, const std::string &) {
            fs::remove(registro);
            pon(registro);
        };
    };
    // Another project's record, in a folder of its own, that a link in the record's place
    // leads to.
    const fs::path otraCarpeta = m_carpeta.string() + "-otra";
    const std::string otroRegistro = (otraCarpeta / "Obra2.dvk.~1-1-1.par").string();
    const std::string copiaQuitada = "copia quitada";
    const std::vector<std::pair<std::string, Dano>> danos = {
        {"cortado a la mitad",
         enBytes([](const std::string &b) { return b.substr(0, b.size() / 2); })},
        {"vacio", enBytes([](const std::string &) { return std::string(); })},
        {"sin el ultimo byte",
         enBytes([](const std::string &b) { return b.substr(0, b.size() - 1); })},
        {"un byte de mas", enBytes([](const std::string &b) { return b + "x"; })},
        {"un campo de mas",
         enBytes([](const std::string &b) { return b + std::string("x\0", 2); })},
        {"cabecera cambiada",
         enBytes([&](const std::string &b) { return cambia(b, "PAR-1", "PAR-2"); })},
        {"sin fin", enBytes([&](const std::string &b) { return cambia(b, "FIN", "FIM"); })},
        {"campos unidos",
         enBytes([&](const std::string &b) { return cambia(b, std::string(1, '\0'), "x"); })},
        {"nombra otro fichero",
         enBytes([&](const std::string &b) { return cambia(b, "Obra1.dvk.~", "Obra2.dvk.~"); })},
        {"nombra otro companero", enBytes([&](const std::string &b) {
             std::string d = b;
             for (std::size_t i = d.find("Obra1.dpe"); i != std::string::npos;
                  i = d.find("Obra1.dpe", i)) {
                 d.replace(i, 9, "Obra1.dpx");
             }
             return d;
         })},
        {"companero vacio", enBytes([&](const std::string &b) {
             return cambia(b, std::string("Obra1.dpe\0", 10), std::string("\0", 1));
         })},
        {"copia de otra escritura",
         enBytes([&](const std::string &b) { return cambia(b, ".bak", "9.bak"); })},
        {"nuevo de otra escritura",
         enBytes([&](const std::string &b) { return cambia(b, ".new", "9.new"); })},
        {"ceros", enBytes([](const std::string &b) { return std::string(b.size(), '\0'); })},
        {"letras", enBytes([](const std::string &b) { return std::string(b.size(), 'Z'); })},
        {"enlace al registro de otra obra",
         [&](const std::string &registro, const std::string &b) {
             fs::create_directories(otraCarpeta);
             std::ofstream(otroRegistro, std::ios::binary) << cambia(b, "Obra1", "Obra2");
             fs::remove(registro);
             fs::create_symlink(otroRegistro, registro);
         }},
        {"tuberia con nombre",
         enSuSitio([](const std::string &r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); })},
        {"carpeta", enSuSitio([](const std::string &r) { fs::create_directory(r); })},
        {"enlace a nada",
         enSuSitio([](const std::string &r) { fs::create_symlink("no-existe.par", r); })},
        {copiaQuitada,
         [&](const std::string &, const std::string &) {
             if (const std::string copia = Termina(m_carpeta, ".bak"); !copia.empty()) {
                 fs::remove(Ruta(copia));
             }
         }},
    };
    // What a record that cannot be read is said to be.
    const std::map<std::string, std::string> ilegibles = {
        {"tuberia con nombre", std::string(NoEsFicheroTuberia)},
        {"carpeta", "Is a directory"},
        {"enlace a nada", std::string(EnlaceSinDestino)},
    };
    int sinPrueba = 0;
    int deshechos = 0;
    int perdidas = 0;
    for (std::size_t k = 1; k <= total; ++k) {
        PonParViejo();
        ASSERT_EQ(GrabaParHastaElPaso(k), 3);
        const bool colocado = LeeFicheroPrueba(par.ruta) == par.nuevo;
        const bool mezclado = !colocado && LeeFicheroPrueba(par.companero) != par.viejoCompanero;
        const std::map<std::string, std::string> foto = Foto(m_carpeta);
        const std::string registro = Termina(m_carpeta, ".par");
        if (registro.empty()) {
            continue;
        }
        for (const auto &[nombre, dano] : danos) {
            SCOPED_TRACE("paso " + std::to_string(k) + ", registro " + nombre);
            Restaura(m_carpeta, foto);
            const std::string copia = Termina(m_carpeta, ".bak");
            dano(Ruta(registro), foto.at(registro));
            SistemaFicherosDisco sano;
            const RecuperacionPar r = Reinicia(sano);
            if (ilegibles.count(nombre) != 0) {
                // Named, and nothing the save left touched until the record can be read.
                EXPECT_EQ(r.estado, EstadoPar::RegistroIlegible);
                EXPECT_EQ(r.error, ilegibles.at(nombre));
                EXPECT_EQ(r.registro, Ruta(registro));
                std::vector<std::string> antes;
                for (const auto &f : foto) {
                    antes.push_back(f.first);
                }
                EXPECT_EQ(Nombres(m_carpeta), antes);
                for (const auto &[fichero, bytes] : foto) {
                    if (fichero != registro) {
                        EXPECT_EQ(LeeFicheroPrueba(Ruta(fichero)), bytes) << fichero;
                    }
                }
                fs::remove_all(Ruta(registro));
                std::ofstream(Ruta(registro), std::ios::binary) << foto.at(registro);
                EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
            } else if (r.estado == EstadoPar::CopiaPerdida) {
                ++perdidas;
                // Only a copy taken away while the old file stood beside the new companion.
                EXPECT_EQ(nombre, copiaQuitada);
                EXPECT_TRUE(mezclado);
                EXPECT_EQ(r.copia, Ruta(copia));
                EXPECT_EQ(r.companero, par.companero);
                EXPECT_EQ(LeeFicheroPrueba(par.ruta), par.viejo);
                EXPECT_EQ(LeeFicheroPrueba(par.companero), par.nuevoCompanero);
                EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
                continue;
            } else if (r.estado == EstadoPar::SinPrueba) {
                ++sinPrueba;
                // Only once the file took its place can nothing show which pair is whole.
                EXPECT_TRUE(colocado);
                EXPECT_EQ(r.registro, Ruta(registro));
                EXPECT_EQ(r.companero, par.companero);
                EXPECT_EQ(fs::path(r.copia).parent_path(), m_carpeta);
                EXPECT_EQ(LeeFicheroPrueba(r.copia), par.viejoCompanero);
                EXPECT_NE(LeeFicheroPrueba(par.companero), par.viejoCompanero);
                // Nothing that save left went.
                std::vector<std::string> antes;
                for (const auto &f : foto) {
                    antes.push_back(f.first);
                }
                EXPECT_EQ(Nombres(m_carpeta), antes);
                // As the engineer is told: the file holds the project saved, so the copy goes,
                // then the record.
                fs::remove(r.copia);
                fs::remove(r.registro);
                EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
            } else {
                EXPECT_EQ(r.estado, EstadoPar::Terminada);
                EXPECT_FALSE(nombre == copiaQuitada && mezclado);
                deshechos += mezclado ? 1 : 0;
            }
            EXPECT_EQ(par.Estado(), colocado ? ParPrueba::Queda::Nuevo : ParPrueba::Queda::Viejo);
            EXPECT_EQ(Nombres(m_carpeta), SoloElPar());
        }
    }
    // Damaged between the renames (undone) and after the file's (kept and named); the copy
    // taken away between the renames.
    EXPECT_GT(deshechos, 0);
    EXPECT_GT(sinPrueba, 0);
    EXPECT_GT(perdidas, 0);
    // The other project's record is left as it was.
    EXPECT_TRUE(fs::is_regular_file(otroRegistro));
    fs::remove_all(otraCarpeta);
}

// Two project files whose names differ only in case ("Obra1.dvk" and "Obra1.DVK") share one
// adjustments file name: the other one's open, after a save of the first cut off at any step,
// touches nothing that save left, and the first one's restart still ends it.
TEST_F(ParEnDisco, OtroFicheroDelMismoCompaneroNoTocaLoQueDejo)
{
    PonParViejo();
    const std::size_t total = PasosDelPar(par).size();
    const std::string otro = Ruta("Obra1.DVK");
    for (std::size_t k = 1; k <= total + 1; ++k) {
        SCOPED_TRACE("paso " + std::to_string(k));
        PonParViejo();
        ASSERT_EQ(GrabaParHastaElPaso(k), k <= total ? 3 : 0);
        const bool colocado = LeeFicheroPrueba(par.ruta) == par.nuevo;
        ASSERT_EQ(disco.EscribeEntero(otro, "otra obra"), "");
        const std::map<std::string, std::string> antes = Foto(m_carpeta);
        SistemaFicherosDisco sano;
        EXPECT_EQ(sano.RecuperaPar(otro, par.companero).estado, EstadoPar::Terminada);
        sano.LimpiaTemporales(otro);
        sano.LimpiaTemporales(par.companero);
        EXPECT_EQ(Foto(m_carpeta), antes);

        EXPECT_EQ(Reinicia(sano).estado, EstadoPar::Terminada);
        EXPECT_EQ(par.Estado(), colocado ? ParPrueba::Queda::Nuevo : ParPrueba::Queda::Viejo);
        EXPECT_EQ(Nombres(m_carpeta),
                  (std::vector<std::string>{"Obra1.DVK", "Obra1.dpe", "Obra1.dvk"}));
    }
}

// The adjustments file a link into another folder, and the project's folder moved deeper after
// a save cut off at any step. Through a link by its full path the restart still finds the
// companion and ends the save. Through a link by a relative path, which no longer leads
// anywhere, the restart keeps everything it cannot see and says so; once the folder is back,
// the save is ended.
TEST_F(ParEnDisco, CarpetaMovidaLejosDelCompaneroEnlazado)
{
    const fs::path obras = m_carpeta / "obras";
    const fs::path ajustes = m_carpeta / "ajustes";
    const fs::path movida = m_carpeta / "mas" / "hondo" / "obras";
    const std::string real = (ajustes / "Obra1.dpe").string();
    par.ruta = (obras / "Obra1.dvk").string();
    par.companero = (obras / "Obra1.dpe").string();
    const std::string rutaMovida = (movida / "Obra1.dvk").string();
    const std::string companeroMovido = (movida / "Obra1.dpe").string();
    for (const bool absoluto : {true, false}) {
        const auto prepara = [&] {
            fs::remove_all(m_carpeta);
            fs::create_directories(obras);
            fs::create_directories(ajustes);
            fs::create_directories(movida.parent_path());
            fs::create_symlink(absoluto ? fs::path(real) : fs::path("../ajustes/Obra1.dpe"),
                               par.companero);
            ASSERT_EQ(disco.EscribeEntero(par.ruta, par.viejo), "");
            ASSERT_EQ(disco.EscribeEntero(par.companero, par.viejoCompanero), "");
        };
        prepara();
        const std::size_t total = PasosDelPar(par).size();
        int perdidos = 0;
        for (std::size_t k = 1; k <= total + 1; ++k) {
            SCOPED_TRACE(std::string(absoluto ? "enlace absoluto" : "enlace relativo") +
                         ", paso " + std::to_string(k));
            prepara();
            ASSERT_EQ(GrabaParHastaElPaso(k), k <= total ? 3 : 0);
            const bool colocado = LeeFicheroPrueba(par.ruta) == par.nuevo;
            fs::rename(obras, movida);
            const std::map<std::string, std::string> deAjustes = Foto(ajustes);
            SistemaFicherosDisco sano;
            const RecuperacionPar r = sano.RecuperaPar(rutaMovida, companeroMovido);
            if (absoluto) {
                EXPECT_EQ(r.estado, EstadoPar::Terminada);
            } else if (r.estado == EstadoPar::CompaneroPerdido) {
                ++perdidos;
                // Named where the record leads, and nothing beside the real file touched.
                const fs::path donde = (movida / "../ajustes").lexically_normal();
                EXPECT_EQ(r.companero, (donde / "Obra1.dpe").string());
                EXPECT_EQ(fs::path(r.copia).parent_path(), donde);
                EXPECT_EQ(r.registro.rfind(rutaMovida + ".~", 0), 0u) << r.registro;
                EXPECT_EQ(Foto(ajustes), deAjustes);
                fs::rename(movida, obras);
                EXPECT_EQ(sano.RecuperaPar(par.ruta, par.companero).estado, EstadoPar::Terminada);
                fs::rename(obras, movida);
            } else {
                EXPECT_EQ(r.estado, EstadoPar::Terminada);
                EXPECT_EQ(Foto(ajustes), deAjustes);
                // What it could not see, beside the real file, is ended once it can.
                fs::rename(movida, obras);
                EXPECT_EQ(sano.RecuperaPar(par.ruta, par.companero).estado, EstadoPar::Terminada);
                fs::rename(obras, movida);
            }
            EXPECT_EQ(LeeFicheroPrueba(rutaMovida), colocado ? par.nuevo : par.viejo);
            EXPECT_EQ(LeeFicheroPrueba(real), colocado ? par.nuevoCompanero : par.viejoCompanero);
            EXPECT_EQ(Nombres(ajustes), std::vector<std::string>{"Obra1.dpe"});
            EXPECT_EQ(Nombres(movida), SoloElPar());
        }
        if (!absoluto) {
            EXPECT_GT(perdidos, 0);
        }
    }
}

TEST_F(FicherosDisco, NoSeEscribeSobreUnaCarpeta)
{
    const std::string ruta = Ruta("carpeta.dvk");
    fs::create_directory(ruta);
    EXPECT_NE(disco.EscribeEntero(ruta, "x"), "");
    EXPECT_TRUE(fs::is_directory(ruta));
    EXPECT_FALSE(fs::exists(ruta + ".~tmp"));

    const LecturaFichero l = disco.Lee(ruta);
    EXPECT_EQ(l.estado, LecturaFichero::Estado::Fallo);
    EXPECT_NE(l.error, "");
    EXPECT_NE(disco.CompruebaNombreNuevo(ruta), "");
}

// Only a regular file is read: a named pipe with no writer, a device, a socket or a folder in
// a project file's place is refused at once and said for what it is (a pipe would otherwise
// hold the read until some program wrote to it), and a link that leads nowhere is no file,
// with where it points told. What the store says of each is what TextoFallo names.
TEST_F(FicherosDisco, SoloSeLeenFicherosNormales)
{
    const std::string tuberia = Ruta("tuberia.dvk");
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    const std::string dispositivo = Ruta("dispositivo.dvk");
    fs::create_symlink("/dev/null", dispositivo);
    // A socket's path must be short: it is made under /tmp and reached by a link, as a link
    // is read as what it leads to.
    const std::string conector = Ruta("conector.dvk");
    const std::string enchufe = "/tmp/dravek-" + std::to_string(::getpid()) + ".sock";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    ASSERT_LT(enchufe.size(), sizeof(direccion.sun_path));
    enchufe.copy(direccion.sun_path, enchufe.size());
    fs::remove(enchufe);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr *>(&direccion), sizeof(direccion)), 0);
    fs::create_symlink(enchufe, conector);
    const std::string carpeta = Ruta("carpeta.dvk");
    fs::create_directory(carpeta);
    const std::string roto = Ruta("roto.dvk");
    fs::create_symlink("../se-movio/roto.dvk", roto);
    const std::string normal = Ruta("normal.dvk");
    ASSERT_EQ(disco.EscribeEntero(normal, "obra"), "");

    struct Caso {
        std::string ruta;
        LecturaFichero::Estado estado;
        std::string error;
        std::string enlace;
    };
    using E = LecturaFichero::Estado;
    for (const Caso &c : std::vector<Caso>{
             {tuberia, E::Fallo, std::string(NoEsFicheroTuberia), ""},
             {dispositivo, E::Fallo, std::string(NoEsFicheroDispositivo), ""},
             {conector, E::Fallo, std::string(NoEsFicheroConector), ""},
             {carpeta, E::Fallo, "Is a directory", ""},
             {roto, E::NoExiste, "", "../se-movio/roto.dvk"},
             {normal, E::Leido, "", ""},
         }) {
        SCOPED_TRACE(c.ruta);
        const LecturaFichero l = disco.Lee(c.ruta);
        EXPECT_EQ(l.estado, c.estado);
        EXPECT_EQ(l.error, c.error);
        EXPECT_EQ(l.enlace, c.enlace);
        EXPECT_EQ(l.bytes, c.estado == E::Leido ? "obra" : "");
        EXPECT_EQ(disco.EnlaceRoto(c.ruta), c.enlace);
    }
    ::close(s);
    fs::remove(enchufe);
}

// The files beside a project file whose adjustments file would be its own: other files that
// derive that name, a link followed; not the project file itself under another name, nor a
// folder, a pipe, a file that derives another name (OBRA.dpe, obra.txt.dpe), nor a file that
// only a half-done save's record names.
TEST_F(FicherosDisco, FicherosJunto)
{
    ASSERT_EQ(disco.EscribeEntero(Ruta("obra.dvk"), "a"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("obra.dpe"), "b"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("obra.dVk"), "c"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("OBRA.DVK"), "c"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("obra.txt"), "d"), "");
    ASSERT_EQ(disco.EscribeEntero(Ruta("otra.dvk"), "e"), "");
    fs::create_symlink("otra.dvk", Ruta("obra.Dvk"));
    fs::create_symlink("obra.dvk", Ruta("obra.DVK"));
    fs::create_directory(Ruta("obra"));
    ASSERT_EQ(::mkfifo(Ruta("Obra.dvk").c_str(), 0600), 0);
    std::ofstream(Ruta("Obra.DVK.~" + std::to_string(ProcesoMuerto()) + "-1-1.par")) << "r";
    std::vector<std::string> junto = disco.FicherosJunto(Ruta("obra.dvk"), Ruta("obra.dpe"));
    std::sort(junto.begin(), junto.end());
    EXPECT_EQ(junto, (std::vector<std::string>{Ruta("obra.Dvk"), Ruta("obra.dVk")}));

    // While the folders are listed once, a file made after the first look is not seen.
    {
        const UnaListaPorCarpeta lista(disco);
        EXPECT_EQ(disco.FicherosJunto(Ruta("otra.dvk"), Ruta("otra.dpe")),
                  std::vector<std::string>{});
        ASSERT_EQ(disco.EscribeEntero(Ruta("otra.DVK"), "f"), "");
        EXPECT_EQ(disco.FicherosJunto(Ruta("otra.dvk"), Ruta("otra.dpe")),
                  std::vector<std::string>{});
    }
    EXPECT_EQ(disco.FicherosJunto(Ruta("otra.dvk"), Ruta("otra.dpe")),
              std::vector<std::string>{Ruta("otra.DVK")});
}

// A file larger than any the program writes is refused by its size, without being read; what
// is no file is told by QueNoEsFichero.
TEST_F(FicherosDisco, FicheroDemasiadoGrandeYNoFicheros)
{
    const std::string grande = Ruta("grande.dvk");
    std::ofstream(grande).close();
    ASSERT_EQ(::truncate(grande.c_str(), off_t{1} << 32), 0);
    const LecturaFichero l = disco.Lee(grande);
    EXPECT_EQ(l.estado, LecturaFichero::Estado::Fallo);
    EXPECT_EQ(l.error, DemasiadoGrande);
    EXPECT_EQ(l.bytes, "");
    ASSERT_EQ(::truncate(grande.c_str(), static_cast<off_t>(TamanoMaximoLectura)), 0);
    EXPECT_EQ(disco.Lee(grande).bytes.size(), TamanoMaximoLectura);

    fs::create_directory(Ruta("carpeta.dpe"));
    ASSERT_EQ(::mkfifo(Ruta("tubo.dpe").c_str(), 0600), 0);
    fs::create_symlink("tubo.dpe", Ruta("enlace.dpe"));
    EXPECT_EQ(disco.QueNoEsFichero(Ruta("tubo.dpe")), NoEsFicheroTuberia);
    EXPECT_EQ(disco.QueNoEsFichero(Ruta("enlace.dpe")), NoEsFicheroTuberia);
    EXPECT_NE(disco.QueNoEsFichero(Ruta("carpeta.dpe")), "");
    EXPECT_EQ(disco.QueNoEsFichero(grande), "");
    EXPECT_EQ(disco.QueNoEsFichero(Ruta("no-existe.dpe")), "");
}

// What a user may do about a file in the way, as the system lets it: change the permissions of
// the files that are the user's own, and rename or take away a name where the folder lets the
// user write to it and, in a folder with the sticky bit (as /tmp is), where the name or the folder
// is the user's own; a link's permissions are its target's, its name its own; of a name that is
// not there nothing is withheld. The administrator may do it all: run as root, the test gives the
// files to root and to "nobody" (uid 65534) and asks as nobody too, from a child process that has
// become that user; run as another user, it asks of the user's own files and folders.
TEST_F(FicherosDisco, LoQueUnUsuarioPuedeHacerConUnFichero)
{
    struct Caso {
        std::string ruta;
        PoderSobreFichero poder; // for a user other than the administrator
    };
    const auto Carpeta = [this](const std::string &nombre, mode_t modo, uid_t dueno) {
        const std::string carpeta = Ruta(nombre);
        EXPECT_EQ(::mkdir(carpeta.c_str(), 0700), 0);
        EXPECT_EQ(::chown(carpeta.c_str(), dueno, static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(::chmod(carpeta.c_str(), modo), 0);
        return carpeta;
    };
    const auto Fichero = [](const std::string &ruta, uid_t dueno) {
        std::ofstream(ruta) << "obra";
        EXPECT_EQ(::chown(ruta.c_str(), dueno, static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(::chmod(ruta.c_str(), 0600), 0);
        return ruta;
    };
    const auto Comprueba = [](const Caso &c, const PoderSobreFichero &poder) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(poder.permisos, c.poder.permisos);
        EXPECT_EQ(poder.apartar, c.poder.apartar);
    };
    ASSERT_EQ(::chmod(m_carpeta.c_str(), 0755), 0);

    if (::geteuid() != 0) {
        const uid_t yo = ::geteuid();
        const std::string pegajosa = Carpeta("pegajosa", 01777, yo);
        const std::string cerrada = Carpeta("cerrada", 0700, yo);
        const std::vector<Caso> casos = {
            {Fichero(pegajosa + "/propio", yo), {true, true}},
            {Fichero(cerrada + "/propio", yo), {true, false}},
            {pegajosa + "/no-existe", {true, true}},
        };
        ASSERT_EQ(::chmod(cerrada.c_str(), 0500), 0);
        for (const Caso &c : casos) {
            Comprueba(c, disco.PoderSobre(c.ruta));
        }
        ASSERT_EQ(::chmod(cerrada.c_str(), 0700), 0);
        return;
    }

    constexpr uid_t Nadie = 65534;
    constexpr uid_t Root = 0;
    const std::string pegajosa = Carpeta("pegajosa", 01777, Root);
    const std::string libre = Carpeta("libre", 0777, Root);
    const std::string cerrada = Carpeta("cerrada", 0755, Root);
    const std::string suya = Carpeta("suya", 01777, Nadie);
    const std::string enlace = pegajosa + "/enlace";
    const std::vector<Caso> casos = {
        {Fichero(pegajosa + "/ajeno", Root), {false, false}},
        {Fichero(pegajosa + "/propio", Nadie), {true, true}},
        {enlace, {false, false}},
        {Fichero(libre + "/ajeno", Root), {false, true}},
        {Fichero(cerrada + "/ajeno", Root), {false, false}},
        {Fichero(suya + "/ajeno", Root), {false, true}},
        {pegajosa + "/no-existe", {true, true}},
    };
    fs::create_symlink("ajeno", enlace);
    ASSERT_EQ(::lchown(enlace.c_str(), Root, static_cast<gid_t>(-1)), 0);

    for (const Caso &c : casos) {
        Comprueba({c.ruta, {true, true}}, disco.PoderSobre(c.ruta));
    }

    // Asked as nobody: two characters a case, '1' for each thing allowed.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(tubo[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nadie) != 0 || ::setuid(Nadie) != 0 ||
            ::geteuid() != Nadie) {
            ::_exit(2);
        }
        SistemaFicherosDisco suyo;
        std::string respuestas;
        for (const Caso &c : casos) {
            const PoderSobreFichero poder = suyo.PoderSobre(c.ruta);
            respuestas += poder.permisos ? '1' : '0';
            respuestas += poder.apartar ? '1' : '0';
        }
        const bool escrito = ::write(tubo[1], respuestas.data(), respuestas.size()) ==
                             static_cast<ssize_t>(respuestas.size());
        ::_exit(escrito ? 0 : 3);
    }
    ::close(tubo[1]);
    std::string respuestas(2 * casos.size(), ' ');
    std::size_t leidos = 0;
    while (leidos < respuestas.size()) {
        const ssize_t n = ::read(tubo[0], respuestas.data() + leidos, respuestas.size() - leidos);
        if (n <= 0) {
            break;
        }
        leidos += static_cast<std::size_t>(n);
    }
    ::close(tubo[0]);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0) << "the child could not become nobody, or answer";
    ASSERT_EQ(leidos, respuestas.size());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        Comprueba(casos[i], {respuestas[2 * i] == '1', respuestas[2 * i + 1] == '1'});
    }
}

TEST_F(FicherosDisco, NombresNuevos)
{
    EXPECT_EQ(disco.CompruebaNombreNuevo(Ruta("nueva.dvk")), "");
    EXPECT_NE(disco.CompruebaNombreNuevo(Ruta("no-existe/nueva.dvk")), "");
    EXPECT_EQ(disco.Lee(Ruta("no-existe/nueva.dvk")).estado, LecturaFichero::Estado::NoExiste);
    EXPECT_NE(disco.EscribeEntero(Ruta("no-existe/nueva.dvk"), "x"), "");
    EXPECT_FALSE(fs::exists(Ruta("no-existe")));
}

} // namespace
} // namespace dravek
