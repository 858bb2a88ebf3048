// Saving a project on the disk through the faults a save meets: a disk that fills, a folder made
// read-only in the middle of the save, read-only and linked files, a project saved over another
// one with its adjustments. Each ends with the old files byte for byte or the new ones whole,
// and a message that says what was and was not written. And a project open in two windows of
// the program.

#include "apoyo/CarpetaPrueba.h"
#include "apoyo/CerrojosEnMemoria.h"
#include "apoyo/ObraPrueba.h"
#include "apoyo/ReservasFallidas.h"
#include "core/entry/AlmacenObra.h"
#include "core/storage/FicheroAjustes.h"
#include "core/storage/Ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dravek {
namespace {

namespace fs = std::filesystem;
using pruebas::CerrojosEnMemoria;
using pruebas::LeeFicheroPrueba;
using pruebas::MensajeMostrado;
using pruebas::ObraPrueba;
using pruebas::QuitaCarpetaDelHijo;
using Paso = SistemaFicherosDisco::Paso;

MensajeMostrado Error(const std::string &texto)
{
    return {texto, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, ""};
}

MensajeMostrado Pregunta(const std::string &ruta)
{
    return {"El fichero ya existe. ¿ Desea reemplazarlo ? Se perderán la obra y los ajustes de "
            "armadura que contiene.\n" +
                ruta,
            BotonesMensaje::SiNo, IconoMensaje::Exclamacion, "CONFIRMACION"};
}

std::string Registro(const std::string &bytes, std::int32_t n)
{
    return FicheroRegistros(bytes).LeeRegistro(n).value_or("<dañado>");
}

// The refusal to share "presa"'s adjustments file with the other project file `gemelo`, in
// each of its forms: the first line of the message, then the files, then what to do.
std::string Compartido(const std::string &gemelo, const std::string &dpe)
{
    return "El fichero de ajustes de armadura de esta obra sería también el de otro fichero de "
           "obra de la carpeta: " +
           gemelo + "\nFichero de ajustes de armadura que compartirían: " + dpe;
}
// What to do with a record of a half-done save that cannot be read.
const std::string QuiteRegistro =
    "\nSi se puede, dele permiso de lectura; si no es un fichero (una tubería, un enlace que no "
    "apunta a nada), quítelo de la carpeta. Luego vuelva a abrir o a grabar la obra.";
// What to do about a file chosen to be opened that is no project at all.
const std::string Elija = "\nElija el fichero .dvk de la obra.";
const std::string Renombre = "Cambie el nombre de uno de los dos ficheros de obra, o lleve uno "
                             "a otra carpeta, y vuelva a grabar.";

constexpr fs::perms SoloLecturaTodos =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A folder with the project "presa" and its adjustments file, a disk that fails where the test
// says, and a new project in the window to be saved over "presa".
class GuardadoEnDisco : public ::testing::Test {
public: // the rows of a table of cases prepare and check it
    GuardadoEnDisco()
    {
        m_disco.AveriaAlLeer([this](const std::string &ruta) {
            return ::geteuid() == 0 && ilegibles.count(ruta) != 0 ? EACCES : 0;
        });
    }
    void SetUp() override { Prepara(); }
    void TearDown() override { Limpia(); }

    void Prepara()
    {
        m_carpeta = enMemoria ? pruebas::CarpetaPruebaEnMemoria("dravek-guardado")
                              : pruebas::CarpetaPrueba("dravek-guardado");
        fs::create_directories(m_carpeta / "obras");
        dvk = (m_carpeta / "obras" / "presa.dvk").string();
        dpe = (m_carpeta / "obras" / "presa.dpe").string();
        viejaObra = LeeFicheroPrueba(std::string(DRAVEK_FIJOS_OBRA) + "/obra_coma.dvk");
        ASSERT_EQ(m_disco.EscribeEntero(dvk, viejaObra), "");
        FicheroAjustes ajustes(m_disco, dpe, o.estado.ejecucion);
        ASSERT_TRUE(ajustes.GrabaUnTramoPresion(10, 1, 2, AjusteGuardado{15, 2, 2}));
        ASSERT_TRUE(ajustes.GrabaUnTramoPresion(12, 2, 3, AjusteGuardado{16, 3, 1}));
        viejosAjustes = LeeFicheroPrueba(dpe);
        // Two entries: the count, the first entry whole, the second without its spare records.
        ASSERT_EQ(viejosAjustes.size(), 15u * 128u);

        o.almacen.NuevaObra();
        ponTexto(o.captura.edObra, "Nueva");
    }
    void Limpia()
    {
        fs::permissions(m_carpeta, fs::perms::all, fs::perm_options::add);
        fs::remove_all(m_carpeta);
        ilegibles.clear();
    }

    // The file is made one its user cannot read (mode 0000). Root reads every file: for it, the
    // disk refuses the read as the system refuses it to anyone else.
    void HazIlegible(const std::string &ruta)
    {
        fs::permissions(ruta, fs::perms::none);
        ilegibles.insert(ruta);
    }
    void HazLegible(const std::string &ruta)
    {
        fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
        ilegibles.erase(ruta);
    }

    // "Save" of the new project: its file chosen over "presa" (the replacement confirmed) and
    // written, with every message box answered.
    bool GrabaSobrePresa(int avisos)
    {
        o.dialogos.responde(dvk);
        o.mensajes.responde(RespuestaMensaje::Si);
        for (int i = 0; i < avisos; ++i) {
            o.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        return o.almacen.GrabaObra(o.captura);
    }

    // The same save refused before the engineer is asked to replace "presa": its one message
    // answered.
    bool GrabaSobrePresaRehusada()
    {
        o.dialogos.responde(dvk);
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        return o.almacen.GrabaObra(o.captura);
    }

    // The project at ruta opened again by another window, without a word: whether it finds
    // presa's two stored reinforcement choices (both, or neither).
    void CompruebaAjustesAlAbrir(const std::string &ruta, bool dePresa)
    {
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(ruta));
        EXPECT_TRUE(otra.mensajes.mostrados().empty());
        otra.estado.tramo.TramoActual = 1;
        AlmacenObra::AjustesCalculo calculo = otra.almacen.AjustesParaCalcular(otra.captura);
        ASSERT_NE(calculo.ajustes, nullptr);
        EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2) > 0, dePresa);
        EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(12, 2, 3) > 0, dePresa);
        otra.almacen.CierraObra();
    }

    // The new project's file chosen as "presa", refused with one message, then chosen as otra
    // and written.
    bool GrabaSobrePresaRehusadaYComo(const std::string &otra)
    {
        o.dialogos.responde(dvk);
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        o.dialogos.responde(otra);
        return o.almacen.GrabaObra(o.captura);
    }

    std::vector<std::string> Nombres(const fs::path &carpeta) const
    {
        std::vector<std::string> nombres;
        for (const fs::directory_entry &e : fs::directory_iterator(carpeta)) {
            nombres.push_back(e.path().filename().string());
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    fs::path m_carpeta;
    bool enMemoria = false; // the folder on a file system held in memory, where there is one
    std::map<std::pair<std::string, Paso>, int> fallos; // error number by file and step
    // The folder turns read-only once a file took another's place, until the test lets it go.
    bool soloLecturaTrasRenombrar = false;
    bool soloLectura = false;
    // The steps the disk was asked to take, the one (from 1) at which the process ends, and
    // the one at which it tells retenido and waits to be killed.
    int pasos = 0;
    int muereEn = 0;
    int retenEn = 0;
    int retenido = -1;
    SistemaFicherosDisco m_disco{[this](Paso paso, const std::string &fichero) {
        if (++pasos == muereEn) {
            ::_exit(0);
        }
        if (pasos == retenEn) {
            const char listo = 'x';
            if (::write(retenido, &listo, 1) == 1) {
                for (;;) {
                    ::pause();
                }
            }
            ::_exit(4);
        }
        if (soloLectura && (paso == Paso::Crea || paso == Paso::Renombra || paso == Paso::Borra)) {
            return EROFS;
        }
        if (soloLecturaTrasRenombrar && paso == Paso::Renombra) {
            soloLectura = true;
        }
        const auto it = fallos.find({fichero, paso});
        return it == fallos.end() ? 0 : it->second;
    }};
    std::set<std::string> ilegibles; // by HazIlegible
    ObraPrueba o{',', &m_disco};
    std::string dvk, dpe, viejaObra, viejosAjustes;
};

// The message of a save refused with both files as they were.
std::function<std::string(const GuardadoEnDisco &)> NoGrabado(const std::string &error)
{
    return [error](const GuardadoEnDisco &g) {
        return "No se ha podido grabar el fichero " + g.dvk + "\n" + error +
               "\nEl fichero queda como estaba.\nEl fichero de ajustes de armadura queda como "
               "estaba: " +
               g.dpe;
    };
}

// Every fault leaves the new project beside an empty adjustments file or the old project beside
// its own, on the disk: a program started afresh on the file finds the overrides of the project
// the file holds and no other.
TEST_F(GuardadoEnDisco, FallosAlGrabarUnaObraSobreOtra)
{
    enum class Quedan { Viejos, Nuevos };
    struct Caso {
        std::string nombre;
        std::function<void(GuardadoEnDisco &)> prepara;
        bool grabada;
        std::function<std::string(const GuardadoEnDisco &)> mensaje; // empty: none
        Quedan quedan;
    };
    const std::vector<Caso> casos = {
        {"sin fallo", [](GuardadoEnDisco &) {}, true, nullptr, Quedan::Nuevos},
        {"el disco se llena al escribir la obra",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dvk, Paso::Escribe}] = ENOSPC;
         },
         false, NoGrabado("No queda espacio en el disco (No space left on device)"),
         Quedan::Viejos},
        {"la carpeta pasa a solo lectura antes de renombrar",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dvk, Paso::Renombra}] = EROFS;
             g.fallos[{g.dvk, Paso::Borra}] = EROFS;
         },
         false, NoGrabado("El disco es de solo lectura (Read-only file system)"), Quedan::Viejos},
        {"no queda sitio para vaciar los ajustes",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dpe, Paso::Crea}] = ENOSPC;
         },
         false, NoGrabado("No queda espacio en el disco (No space left on device)"),
         Quedan::Viejos},
        {"el disco se llena al guardar la copia de los ajustes",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dpe, Paso::Escribe}] = ENOSPC;
         },
         false, NoGrabado("No queda espacio en el disco (No space left on device)"),
         Quedan::Viejos},
        {"el disco falla al vaciar los ajustes",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dpe, Paso::Vacia}] = EIO;
         },
         false, NoGrabado("Input/output error"), Quedan::Viejos},
        {"los ajustes vaciados no ocupan su sitio",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dpe, Paso::Renombra}] = EACCES;
         },
         false, NoGrabado("Sin permiso para ese fichero o su carpeta (Permission denied)"),
         Quedan::Viejos},
        {"la obra no ocupa su sitio tras los ajustes vaciados",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dvk, Paso::Renombra}] = EACCES;
         },
         false, NoGrabado("Sin permiso para ese fichero o su carpeta (Permission denied)"),
         Quedan::Viejos},
        {"la carpeta no se vacia tras renombrar",
         [](GuardadoEnDisco &g) {
             g.fallos[{g.dvk, Paso::VaciaCarpeta}] = EIO;
             g.fallos[{g.dpe, Paso::VaciaCarpeta}] = EIO;
         },
         true, nullptr, Quedan::Nuevos},
        {"la obra es de solo lectura",
         [](GuardadoEnDisco &g) { fs::permissions(g.dvk, SoloLecturaTodos); }, false,
         [](const GuardadoEnDisco &g) {
             return "El fichero es de solo lectura; no se ha grabado nada: " + g.dvk;
         },
         Quedan::Viejos},
        {"los ajustes son de solo lectura",
         [](GuardadoEnDisco &g) { fs::permissions(g.dpe, SoloLecturaTodos); }, false,
         [](const GuardadoEnDisco &g) {
             return "El fichero es de solo lectura; no se ha grabado nada: " + g.dpe;
         },
         Quedan::Viejos},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        fallos.clear();
        o.mensajes.olvida();
        Prepara();
        c.prepara(*this);
        const auto permisosObra = fs::status(dvk).permissions();
        const auto permisosAjustes = fs::status(dpe).permissions();

        EXPECT_EQ(GrabaSobrePresa(c.mensaje ? 1 : 0), c.grabada);
        std::vector<MensajeMostrado> esperados{Pregunta(dvk)};
        if (c.mensaje) {
            esperados.push_back(Error(c.mensaje(*this)));
        }
        EXPECT_EQ(o.mensajes.mostrados(), esperados);

        const std::string obra = LeeFicheroPrueba(dvk);
        const std::string ajustes = LeeFicheroPrueba(dpe);
        if (c.quedan == Quedan::Viejos) {
            EXPECT_EQ(obra, viejaObra);
            EXPECT_EQ(ajustes, viejosAjustes);
            EXPECT_EQ(o.estado.obra.AbrirObraExistente, Falso);
        } else {
            EXPECT_EQ(obra.size(), 20u * 128u);
            EXPECT_EQ(Registro(obra, 5), "Nueva");
            EXPECT_EQ(Registro(obra, 20), "0");
            EXPECT_EQ(ajustes, "");
            EXPECT_EQ(o.estado.obra.NombreFicheroObra, dvk);
        }
        // A file's permissions are as they were, read-only ones included.
        EXPECT_EQ(fs::status(dvk).permissions(), permisosObra);
        EXPECT_EQ(fs::status(dpe).permissions(), permisosAjustes);
        // A temporary stays only where the folder no longer let it be removed.
        EXPECT_EQ(Nombres(m_carpeta / "obras").size(),
                  c.nombre.find("solo lectura antes") != std::string::npos ? 3u : 2u);

        // The program started again on the file, the disk whole again.
        fallos.clear();
        fs::permissions(dvk, fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(dpe, fs::perms::owner_write, fs::perm_options::add);
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(dvk));
        EXPECT_EQ(otra.captura.edObra.Text(),
                  c.quedan == Quedan::Viejos ? Registro(viejaObra, 5) : std::string("Nueva"));
        // Run 1 of either project, at the cases the old one had overrides for.
        otra.estado.tramo.TramoActual = 1;
        AlmacenObra::AjustesCalculo calculo = otra.almacen.AjustesParaCalcular(otra.captura);
        EXPECT_TRUE(calculo.permitido);
        ASSERT_NE(calculo.ajustes, nullptr);
        if (c.quedan == Quedan::Viejos) {
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2), 1);
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(12, 2, 3), 2);
        } else {
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2), 0);
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(12, 2, 3), 0);
        }
        EXPECT_TRUE(otra.mensajes.mostrados().empty());
    }
}

// A save refused because the replaced overrides could not be emptied changes nothing, and the
// same save goes through once the disk lets it: the old overrides are gone with the old project.
TEST_F(GuardadoEnDisco, GrabarDeNuevoTrasUnDiscoLleno)
{
    fallos[{dpe, Paso::Crea}] = ENOSPC;
    ASSERT_FALSE(GrabaSobrePresa(1));
    EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
    EXPECT_FALSE(o.almacen.TieneFichero());

    fallos.clear();
    o.mensajes.olvida();
    ASSERT_TRUE(GrabaSobrePresa(0));
    EXPECT_EQ(LeeFicheroPrueba(dpe), "");
    o.estado.tramo.TramoActual = 1;
    AlmacenObra::AjustesCalculo calculo = o.almacen.AjustesParaCalcular(o.captura);
    EXPECT_TRUE(calculo.permitido);
    ASSERT_NE(calculo.ajustes, nullptr);
    EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2), 0);
    EXPECT_EQ(o.mensajes.mostrados(), std::vector<MensajeMostrado>{Pregunta(dvk)});
}

// The files of the folder that hold a copy of the adjustments a save over the project kept.
std::vector<fs::path> Copias(const fs::path &carpeta)
{
    std::vector<fs::path> copias;
    for (const fs::directory_entry &e : fs::directory_iterator(carpeta)) {
        if (e.path().extension() == ".bak") {
            copias.push_back(e.path());
        }
    }
    return copias;
}

// The folder turns read-only once the emptied adjustments took their place, before the project
// file could take its own: the old project file stays beside the emptied adjustments, and the
// engineer is told so, and where the old adjustments are kept. A restart while the folder is
// still read-only does not open the project half saved, and says why; once the folder can be
// written, the old adjustments go back and the old project opens with them. So too when the
// program that failed saves over the project again.
TEST_F(GuardadoEnDisco, LaCarpetaPasaASoloLecturaEntreLosDosFicheros)
{
    for (const bool otraVez : {false, true}) {
        SCOPED_TRACE(otraVez ? "grabando de nuevo" : "abriendo");
        Limpia();
        o.mensajes.olvida();
        Prepara();
        soloLecturaTrasRenombrar = true;
        EXPECT_FALSE(GrabaSobrePresa(1));
        soloLecturaTrasRenombrar = false;
        ASSERT_TRUE(soloLectura);
        const std::vector<fs::path> copias = Copias(m_carpeta / "obras");
        ASSERT_EQ(copias.size(), 1u);
        const std::string copia = copias[0].string();
        EXPECT_EQ(LeeFicheroPrueba(dvk), viejaObra);
        EXPECT_EQ(LeeFicheroPrueba(dpe), "");
        EXPECT_EQ(LeeFicheroPrueba(copia), viejosAjustes);
        const std::string aMedias =
            "El fichero de ajustes de armadura ya se ha vaciado: " + dpe +
            "\nUna copia de los ajustes de armadura que tenía se conserva en: " + copia +
            "\nVolverán a su fichero la próxima vez que se abra la obra, si para entonces se "
            "puede escribir en su carpeta.";
        EXPECT_EQ(
            o.mensajes.mostrados(),
            (std::vector<MensajeMostrado>{
                Pregunta(dvk),
                Error(
                    "No se ha podido grabar el fichero " + dvk +
                    "\nEl disco es de solo lectura (Read-only file system)\nEl fichero de la obra "
                    "conserva la obra que tenía.\n" +
                    aMedias)}));
        EXPECT_FALSE(o.almacen.TieneFichero());

        {
            ObraPrueba otra{',', &m_disco};
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
            EXPECT_FALSE(otra.abre(dvk));
            EXPECT_EQ(otra.mensajes.mostrados(),
                      std::vector<MensajeMostrado>{
                          Error("No se ha podido abrir la obra: una grabación anterior quedó a "
                                "medias y no se puede deshacer: " +
                                dvk + "\nEl disco es de solo lectura (Read-only file system)\n" +
                                aMedias)});
            EXPECT_EQ(LeeFicheroPrueba(copia), viejosAjustes);
        }

        if (otraVez) {
            // Saved over again while the folder is still read-only: refused before the
            // engineer is asked to replace the file, told the same.
            o.mensajes.olvida();
            EXPECT_FALSE(GrabaSobrePresaRehusada());
            EXPECT_EQ(o.mensajes.mostrados(), (std::vector<MensajeMostrado>{Error(
                                                  "No se ha podido grabar el fichero " + dvk +
                                                  "\nEl disco es de solo lectura (Read-only file "
                                                  "system)\nEl fichero de la obra "
                                                  "conserva la obra que tenía.\n" +
                                                  aMedias)}));
            EXPECT_EQ(LeeFicheroPrueba(copia), viejosAjustes);
        }
        soloLectura = false;
        o.mensajes.olvida();
        if (otraVez) {
            ASSERT_TRUE(GrabaSobrePresa(0));
            EXPECT_EQ(o.mensajes.mostrados(), std::vector<MensajeMostrado>{Pregunta(dvk)});
            EXPECT_EQ(Registro(LeeFicheroPrueba(dvk), 5), "Nueva");
            EXPECT_EQ(LeeFicheroPrueba(dpe), "");
        } else {
            ObraPrueba otra{',', &m_disco};
            ASSERT_TRUE(otra.abre(dvk));
            EXPECT_TRUE(otra.mensajes.mostrados().empty());
            EXPECT_EQ(otra.captura.edObra.Text(), Registro(viejaObra, 5));
            EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
            otra.estado.tramo.TramoActual = 1;
            AlmacenObra::AjustesCalculo calculo = otra.almacen.AjustesParaCalcular(otra.captura);
            ASSERT_NE(calculo.ajustes, nullptr);
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2), 1);
            EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(12, 2, 3), 2);
        }
        EXPECT_EQ(Nombres(m_carpeta / "obras"),
                  (std::vector<std::string>{"presa.dpe", "presa.dvk"}));
    }
}

// A save cut off between its two files whose record can no longer be read (a device error; here
// a folder stands in its place): what the files hold is not known, so the project is neither
// opened nor saved over, the record is named, and nothing the save left is touched. Once the
// record can be read again, the next open puts the old pair back.
TEST_F(GuardadoEnDisco, UnRegistroIlegibleNoDejaAbrirNiGrabar)
{
    soloLecturaTrasRenombrar = true;
    EXPECT_FALSE(GrabaSobrePresa(1));
    soloLecturaTrasRenombrar = false;
    soloLectura = false;
    const fs::path obras = m_carpeta / "obras";
    fs::path registro;
    for (const fs::directory_entry &e : fs::directory_iterator(obras)) {
        if (e.path().extension() == ".par") {
            registro = e.path();
        }
    }
    ASSERT_FALSE(registro.empty());
    const fs::path apartado = m_carpeta / "registro";
    fs::rename(registro, apartado);
    fs::create_directory(registro);
    const std::vector<std::string> aMedias = Nombres(obras);
    ASSERT_EQ(aMedias.size(), 5u); // the pair, the file's new contents, the copy, the record
    const std::string ilegible =
        "Es una carpeta, no un fichero (Is a directory): " + registro.string() + QuiteRegistro;

    {
        ObraPrueba otra{',', &m_disco};
        otra.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(otra.abre(dvk));
        EXPECT_EQ(otra.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{
                      Error("No se ha podido abrir la obra: una grabación anterior quedó a medias "
                            "y no se puede deshacer: " +
                            dvk + "\n" + ilegible)});
    }
    o.mensajes.olvida();
    EXPECT_FALSE(GrabaSobrePresaRehusada());
    EXPECT_EQ(o.mensajes.mostrados(),
              (std::vector<MensajeMostrado>{
                  Error("No se ha podido grabar el fichero " + dvk + "\n" + ilegible)}));
    EXPECT_EQ(Nombres(obras), aMedias);
    EXPECT_EQ(LeeFicheroPrueba(dvk), viejaObra);
    EXPECT_EQ(LeeFicheroPrueba(dpe), "");

    fs::remove(registro);
    fs::rename(apartado, registro);
    ObraPrueba otra{',', &m_disco};
    ASSERT_TRUE(otra.abre(dvk));
    EXPECT_TRUE(otra.mensajes.mostrados().empty());
    EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
    EXPECT_EQ(Nombres(obras), (std::vector<std::string>{"presa.dpe", "presa.dvk"}));
}

// The program saving a project over "presa" is killed before every step the disk takes, and at
// random instants of the save; the program started again opens "presa" as the old project
// with its adjustments, or as the new one with none, and the folder holds the two files only.
class GuardadoMatado : public GuardadoEnDisco {
protected:
    void SetUp() override
    {
        enMemoria = true;
        GuardadoEnDisco::SetUp();
    }

    // The program started again on "presa" (in the folder obras): which project it opened.
    void CompruebaAlReabrir(bool &nueva) { CompruebaAlReabrir(nueva, m_carpeta / "obras"); }
    void CompruebaAlReabrir(bool &nueva, const fs::path &obras)
    {
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(dvk));
        EXPECT_TRUE(otra.mensajes.mostrados().empty());
        nueva = otra.captura.edObra.Text() == "Nueva";
        if (!nueva) {
            EXPECT_EQ(otra.captura.edObra.Text(), Registro(viejaObra, 5));
        }
        otra.estado.tramo.TramoActual = 1;
        AlmacenObra::AjustesCalculo calculo = otra.almacen.AjustesParaCalcular(otra.captura);
        ASSERT_NE(calculo.ajustes, nullptr);
        EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(10, 1, 2), nueva ? 0 : 1);
        EXPECT_EQ(calculo.ajustes->BuscaAjusteGuardado(12, 2, 3), nueva ? 0 : 2);
        EXPECT_EQ(LeeFicheroPrueba(dpe), nueva ? std::string() : viejosAjustes);
        EXPECT_EQ(Nombres(obras), (std::vector<std::string>{"presa.dpe", "presa.dvk"}));
    }

    // The child saving over "presa" ends before step k of its disk (0: never); true when it
    // ended there.
    bool GrabaYMuereEn(int k)
    {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            pasos = 0;
            muereEn = k;
            ::_exit(GrabaSobrePresa(0) ? 1 : 2);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado));
        return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }

    // The folder's files with their bytes.
    std::map<std::string, std::string> Contenidos(const fs::path &carpeta) const
    {
        std::map<std::string, std::string> contenidos;
        for (const std::string &nombre : Nombres(carpeta)) {
            contenidos[nombre] = LeeFicheroPrueba((carpeta / nombre).string());
        }
        return contenidos;
    }

    // The name in the folder that ends so; empty when there is none.
    std::string Acabado(const fs::path &carpeta, const std::string &final) const
    {
        for (const std::string &nombre : Nombres(carpeta)) {
            if (nombre.size() > final.size() &&
                nombre.compare(nombre.size() - final.size(), final.size(), final) == 0) {
                return (carpeta / nombre).string();
            }
        }
        return {};
    }
};

TEST_F(GuardadoMatado, AlReabrirLaObraEsLaViejaOLaNueva)
{
    pasos = 0;
    ASSERT_TRUE(GrabaSobrePresa(0));
    const int total = pasos;
    ASSERT_GE(total, 15);

    int nuevas = 0;
    for (int k = 1; k <= total + 1; ++k) {
        SCOPED_TRACE("muere en el paso " + std::to_string(k));
        Limpia();
        Prepara();
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            pasos = 0;
            muereEn = k;
            ::_exit(GrabaSobrePresa(0) ? 1 : 2);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), k <= total ? 0 : 1);
        bool nueva = false;
        CompruebaAlReabrir(nueva);
        nuevas += nueva ? 1 : 0;
    }
    EXPECT_GT(nuevas, 0);
    EXPECT_LT(nuevas, total);

    // Killed by a signal, held before each step the disk takes: the instant of the kill is
    // chosen by the step, never by how fast the machine runs.
    for (int k = 1; k <= total; ++k) {
        SCOPED_TRACE("matado en el paso " + std::to_string(k));
        Limpia();
        Prepara();
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            ::close(tubo[0]);
            pasos = 0;
            retenEn = k;
            retenido = tubo[1];
            ::_exit(GrabaSobrePresa(0) ? 1 : 2);
        }
        ::close(tubo[1]);
        char listo = 0;
        ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
        ::close(tubo[0]);
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFSIGNALED(estado));
        bool nueva = false;
        CompruebaAlReabrir(nueva);
    }
}

// The four situations in which a restart used to lose the replaced project's adjustments or
// open the old project without them, each after the save over "presa" cut off at every step
// and followed by a restart: a folder that cannot be listed, a record damaged, another project
// file whose name differs only in case, and the folder moved away from its adjustments file
// (reached through a link). The restart opens the old project with its adjustments or the new
// one with none, or is refused with a message that says which file holds what, and is so.
TEST_F(GuardadoMatado, CuatroSituacionesTrasUnaGrabacionCortada)
{
    pasos = 0;
    ASSERT_TRUE(GrabaSobrePresa(0));
    const int total = pasos;
    const std::string carpetaLegible =
        "\nCuando se pueda leer la carpeta, la obra se podrá abrir y grabar.";
    enum class Situacion { CarpetaSinLista, RegistroDanado, OtraEnMayusculas, CarpetaMovida };
    int refusadas = 0;
    for (const Situacion situacion : {Situacion::CarpetaSinLista, Situacion::RegistroDanado,
                                      Situacion::OtraEnMayusculas, Situacion::CarpetaMovida}) {
        // The adjustments in a folder of their own take a step more: that folder's flush.
        const int pasosGrabacion = situacion == Situacion::CarpetaMovida ? total + 1 : total;
        for (int k = 1; k <= pasosGrabacion + 1; ++k) {
            SCOPED_TRACE("situacion " + std::to_string(static_cast<int>(situacion)) +
                         ", muere en el paso " + std::to_string(k));
            Limpia();
            fallos.clear();
            o.mensajes.olvida();
            Prepara();
            fs::path obras = m_carpeta / "obras";
            const fs::path ajustes = m_carpeta / "ajustes";
            if (situacion == Situacion::CarpetaMovida) {
                fs::create_directories(ajustes);
                fs::rename(dpe, ajustes / "presa.dpe");
                fs::create_symlink(ajustes / "presa.dpe", dpe);
            }
            EXPECT_EQ(GrabaYMuereEn(k), k <= pasosGrabacion);
            const bool colocado = LeeFicheroPrueba(dvk) != viejaObra;

            switch (situacion) {
            case Situacion::CarpetaSinLista: {
                // As a folder of mode 0311 does to anyone but an administrator.
                fallos[{dvk, Paso::Lista}] = EACCES;
                const std::map<std::string, std::string> antes = Contenidos(obras);
                const std::string porQue =
                    "No se puede leer la lista de ficheros de la carpeta, y sin ella no se sabe "
                    "si una grabación anterior quedó a medias en ella: " +
                    obras.string() +
                    "\nSin permiso para ese fichero o su carpeta (Permission denied)";
                {
                    ObraPrueba otra{',', &m_disco};
                    otra.mensajes.responde(RespuestaMensaje::Aceptar);
                    EXPECT_FALSE(otra.abre(dvk));
                    EXPECT_EQ(otra.mensajes.mostrados(),
                              std::vector<MensajeMostrado>{
                                  Error("No se ha podido abrir la obra: " + dvk + "\n" + porQue +
                                        carpetaLegible)});
                }
                // Nor is another project saved over it there, nor is the engineer asked to.
                o.mensajes.olvida();
                EXPECT_FALSE(GrabaSobrePresaRehusada());
                EXPECT_EQ(o.mensajes.mostrados(),
                          (std::vector<MensajeMostrado>{
                              Error("No se ha podido grabar el fichero " + dvk + "\n" + porQue +
                                    "\nEl fichero queda como estaba." + carpetaLegible)}));
                EXPECT_EQ(Contenidos(obras), antes);
                ++refusadas;
                fallos.clear();
                break;
            }
            case Situacion::RegistroDanado: {
                const std::string registro = Acabado(obras, ".par");
                if (registro.empty()) {
                    break;
                }
                const std::string bytes = LeeFicheroPrueba(registro);
                std::ofstream(registro, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
                // Only once the project file took its place, the copy of the old adjustments
                // still there, can nothing tell the whole pair.
                const std::string copia = Acabado(obras, ".bak");
                ObraPrueba otra{',', &m_disco};
                if (!colocado || copia.empty()) {
                    EXPECT_TRUE(otra.abre(dvk));
                    EXPECT_TRUE(otra.mensajes.mostrados().empty());
                    break;
                }
                otra.mensajes.responde(RespuestaMensaje::Aceptar);
                EXPECT_FALSE(otra.abre(dvk));
                ++refusadas;
                const std::string titulo = Registro(LeeFicheroPrueba(dvk), 5);
                EXPECT_EQ(
                    otra.mensajes.mostrados(),
                    std::vector<MensajeMostrado>{Error(
                        "No se ha podido abrir la obra: " + dvk +
                        "\nUna grabación anterior quedó a medias, y nada muestra si el fichero de "
                        "la obra tiene la obra de antes de ella o la que se grabó.\nTítulo de la "
                        "obra que tiene el fichero: " +
                        titulo +
                        "\nEl registro de esa grabación no se puede leer entero: " + registro +
                        "\nEl fichero de ajustes de armadura ya no tiene los ajustes que tenía "
                        "antes de esa grabación: " +
                        dpe + "\nUna copia de los ajustes de armadura que tenía se conserva en: " +
                        copia +
                        "\nSi el fichero de la obra tiene la obra de antes de esa grabación, "
                        "ponga la copia en lugar del fichero de ajustes de armadura; si tiene la "
                        "que se grabó, borre la copia. Después borre el registro, si lo hay, y "
                        "abra la obra.")});
                EXPECT_EQ(LeeFicheroPrueba(copia), viejosAjustes);
                EXPECT_NE(LeeFicheroPrueba(dpe), viejosAjustes);
                // The engineer does as told, by the title.
                if (titulo == "Nueva") {
                    fs::remove(copia);
                } else {
                    fs::rename(copia, dpe);
                }
                fs::remove(registro);
                break;
            }
            case Situacion::OtraEnMayusculas: {
                const std::string otraRuta = (obras / "presa.DVK").string();
                ASSERT_EQ(m_disco.EscribeEntero(otraRuta, viejaObra), "");
                const std::map<std::string, std::string> antes = Contenidos(obras);
                {
                    // It opens, told that it shares its adjustments file with "presa".
                    ObraPrueba otra{',', &m_disco};
                    otra.mensajes.responde(RespuestaMensaje::Aceptar);
                    EXPECT_TRUE(otra.abre(otraRuta));
                    EXPECT_EQ(otra.mensajes.mostrados(),
                              std::vector<MensajeMostrado>{Error(
                                  "La obra se abre, pero no se podrá grabar ni guardar ajustes de "
                                  "armadura mientras el otro fichero de obra siga en la "
                                  "carpeta.\n" +
                                  Compartido(dvk, dpe) + "\n" + Renombre)});
                }
                EXPECT_EQ(Contenidos(obras), antes);
                fs::remove(otraRuta);
                // A new project saved as the other name would share the adjustments file of
                // "presa": refused, both named, and the engineer asked for another name.
                const std::map<std::string, std::string> sinLaOtra = Contenidos(obras);
                ObraPrueba nueva{',', &m_disco};
                nueva.almacen.NuevaObra();
                ponTexto(nueva.captura.edObra, "Gemela");
                nueva.dialogos.responde(otraRuta);
                nueva.dialogos.responde(std::nullopt);
                nueva.mensajes.responde(RespuestaMensaje::Aceptar);
                nueva.mensajes.responde(RespuestaMensaje::Aceptar);
                EXPECT_FALSE(nueva.almacen.GrabaObra(nueva.captura));
                EXPECT_EQ(nueva.mensajes.mostrados(),
                          (std::vector<MensajeMostrado>{
                              Error("No se puede crear un fichero con ese nombre " + otraRuta +
                                    "\n" + Compartido(dvk, dpe) + "\n" + Renombre),
                              Error("No ha salvado ningun Fichero")}));
                EXPECT_EQ(Contenidos(obras), sinLaOtra);
                break;
            }
            case Situacion::CarpetaMovida: {
                const fs::path movida = m_carpeta / "mas" / "hondo" / "obras";
                fs::create_directories(movida.parent_path());
                fs::rename(obras, movida);
                obras = movida;
                dvk = (obras / "presa.dvk").string();
                dpe = (obras / "presa.dpe").string();
                break;
            }
            }
            bool nueva = false;
            CompruebaAlReabrir(nueva, obras);
            EXPECT_EQ(nueva, colocado);
            if (situacion == Situacion::CarpetaMovida) {
                EXPECT_EQ(Nombres(ajustes), std::vector<std::string>{"presa.dpe"});
            }
        }
    }
    EXPECT_GT(refusadas, total + 1);
}

// What the open says of a project file, or of the record of its last save, that is no file:
// a named pipe (which would hold a reader until some program wrote to it), a device, a folder.
// The open comes back at once, with a message that names it, in the program's words.
TEST_F(GuardadoEnDisco, LoQueNoEsUnFicheroNoSeAbre)
{
    const fs::path obras = m_carpeta / "obras";
    const std::string registro =
        (obras / ("presa.dvk.~" + std::to_string(::getpid()) + "-99-1.par")).string();
    const std::string tuberia = (obras / "tuberia.dvk").string();
    struct Caso {
        std::string nombre;
        std::function<void()> pon;
        std::string ruta;
        std::string mensaje;
    };
    for (const Caso &c : std::vector<Caso>{
             {"obra que es una tuberia", [&] { ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0); },
              tuberia,
              "No se ha podido leer el fichero " + tuberia +
                  "\nEs una tubería con nombre (FIFO), no un fichero" + Elija},
             {"obra que es un dispositivo",
              [&] { fs::create_symlink("/dev/zero", obras / "cero.dvk"); },
              (obras / "cero.dvk").string(),
              "No se ha podido leer el fichero " + (obras / "cero.dvk").string() +
                  "\nEs un dispositivo, no un fichero" + Elija},
             {"obra que es una carpeta", [&] { fs::create_directory(obras / "c.dvk"); },
              (obras / "c.dvk").string(),
              "No se ha podido leer el fichero " + (obras / "c.dvk").string() +
                  "\nEs una carpeta, no un fichero (Is a directory)" + Elija},
             {"registro que es una tuberia",
              [&] { ASSERT_EQ(::mkfifo(registro.c_str(), 0600), 0); }, dvk,
              "No se ha podido abrir la obra: una grabación anterior quedó a medias y no se "
              "puede deshacer: " +
                  dvk + "\nEs una tubería con nombre (FIFO), no un fichero: " + registro +
                  QuiteRegistro},
             {"registro que es un enlace a si mismo",
              [&] { fs::create_symlink(fs::path(registro).filename(), registro); }, dvk,
              "No se ha podido abrir la obra: una grabación anterior quedó a medias y no se "
              "puede deshacer: " +
                  dvk +
                  "\nEs un enlace que apunta a sí mismo o a un ciclo de enlaces. Haga que apunte "
                  "a "
                  "un fichero, o bórrelo (Too many levels of symbolic links): " +
                  registro + QuiteRegistro},
             {"registro que es un enlace a nada",
              [&] { fs::create_symlink("no-existe.par", registro); }, dvk,
              "No se ha podido abrir la obra: una grabación anterior quedó a medias y no se "
              "puede deshacer: " +
                  dvk + "\nEs un enlace que no apunta a ningún fichero: " + registro +
                  QuiteRegistro},
         }) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        Prepara();
        c.pon();
        ObraPrueba otra{',', &m_disco};
        otra.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(otra.abre(c.ruta));
        EXPECT_EQ(otra.mensajes.mostrados(), std::vector<MensajeMostrado>{Error(c.mensaje)});
        EXPECT_EQ(LeeFicheroPrueba(dvk), viejaObra);
        EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
    }
}

// The project opens without the adjustments it cannot reach, and says which file to look for:
// its adjustments file a link by a relative path that the folder, moved, took away from its
// target; the copy of its old adjustments, kept by a save left half done, taken away by hand.
TEST_F(GuardadoEnDisco, LaObraSeAbreYDiceDondeBuscarSusAjustes)
{
    const fs::path obras = m_carpeta / "obras";
    {
        SCOPED_TRACE("enlace relativo y carpeta movida");
        fs::create_directories(m_carpeta / "ajustes");
        fs::rename(dpe, m_carpeta / "ajustes" / "presa.dpe");
        fs::create_symlink("../ajustes/presa.dpe", dpe);
        const fs::path movida = m_carpeta / "mas" / "obras";
        fs::create_directories(movida.parent_path());
        fs::rename(obras, movida);
        const std::string dvkMovido = (movida / "presa.dvk").string();
        const std::string dpeMovido = (movida / "presa.dpe").string();
        ObraPrueba otra{',', &m_disco};
        otra.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_TRUE(otra.abre(dvkMovido));
        EXPECT_EQ(otra.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      "El fichero de ajustes de armadura de la obra es un enlace que no apunta a "
                      "ningún fichero: " +
                      dpeMovido +
                      "\nApunta a: ../ajustes/presa.dpe\nLa obra se abre sin sus ajustes de "
                      "armadura guardados. Si se movió la carpeta de la obra, devuélvala a su "
                      "sitio, o haga que el enlace vuelva a apuntar al fichero de ajustes de "
                      "armadura.")});
        EXPECT_EQ(LeeFicheroPrueba((m_carpeta / "ajustes" / "presa.dpe").string()), viejosAjustes);
        otra.almacen.CierraObra();
        fs::rename(movida, obras);
        ObraPrueba devuelta{',', &m_disco};
        EXPECT_TRUE(devuelta.abre(dvk));
        EXPECT_TRUE(devuelta.mensajes.mostrados().empty());
    }
    {
        SCOPED_TRACE("copia quitada");
        Limpia();
        Prepara();
        soloLecturaTrasRenombrar = true;
        EXPECT_FALSE(GrabaSobrePresa(1));
        soloLecturaTrasRenombrar = false;
        soloLectura = false;
        const std::vector<fs::path> copias = Copias(obras);
        ASSERT_EQ(copias.size(), 1u);
        fs::remove(copias[0]);
        ObraPrueba otra{',', &m_disco};
        otra.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_TRUE(otra.abre(dvk));
        EXPECT_EQ(otra.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      "Una grabación anterior quedó a medias, y la copia de los ajustes de "
                      "armadura que tenía el fichero de ajustes antes de esa grabación ya no "
                      "está: " +
                      copias[0].string() +
                      "\nLa obra queda sin esos ajustes de armadura. Si encuentra esa copia (en "
                      "la papelera o en una copia de seguridad), póngala en lugar del fichero de "
                      "ajustes de armadura: " +
                      dpe)});
        EXPECT_EQ(otra.captura.edObra.Text(), Registro(viejaObra, 5));
        EXPECT_EQ(Nombres(obras), (std::vector<std::string>{"presa.dpe", "presa.dvk"}));
    }
}

// A project opened through a link is saved through it: the file it points to is replaced in its
// own folder and the link stays a link. A read-only project is refused and named.
TEST_F(GuardadoEnDisco, ObraEnlazadaOSoloLectura)
{
    const fs::path real = m_carpeta / "real";
    fs::create_directories(real);
    const std::string destino = (real / "presa.dvk").string();
    fs::rename(dvk, destino);
    fs::create_symlink(destino, dvk);
    ASSERT_TRUE(o.abre(dvk));
    ASSERT_TRUE(o.almacen.CargaTramo(o.captura, 1));
    ponTexto(o.captura.edObra, "Por el enlace");
    EXPECT_TRUE(o.almacen.GrabaObra(o.captura));
    EXPECT_TRUE(o.mensajes.mostrados().empty());
    EXPECT_TRUE(fs::is_symlink(dvk));
    EXPECT_EQ(Registro(LeeFicheroPrueba(destino), 5), "Por el enlace");
    EXPECT_EQ(Nombres(real), std::vector<std::string>{"presa.dvk"});

    fs::permissions(destino, SoloLecturaTodos);
    const std::string antes = LeeFicheroPrueba(destino);
    ponTexto(o.captura.edObra, "Otra vez");
    o.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(o.almacen.GrabaTramo(o.captura, false));
    EXPECT_EQ(o.mensajes.mostrados(),
              std::vector<MensajeMostrado>{
                  Error("El fichero es de solo lectura; no se ha grabado nada: " + dvk)});
    EXPECT_EQ(LeeFicheroPrueba(destino), antes);
    EXPECT_EQ(fs::status(destino).permissions() & fs::perms::mask, SoloLecturaTodos);
}

// The neighbours of "presa.dvk" that could be taken for another project file sharing its
// adjustments file: only another project file that is not "presa.dvk" itself is one. It is
// told at the open and refused at a plain save, a save of another project over "presa.dvk"
// and a stored choice; the others stand in the way of none, and each message names files that
// are there.
TEST_F(GuardadoEnDisco, VecinosDeLaObra)
{
    const fs::path obras = m_carpeta / "obras";
    struct Caso {
        std::string nombre;
        std::string vecino; // in obras
        std::function<void(const fs::path &)> pon;
        bool gemelo;
        bool ilegible = false; // the twin cannot be read
    };
    const auto Obra = [this](const fs::path &r) { std::ofstream(r) << viejaObra; };
    const auto ObraIlegible = [this](const fs::path &r) {
        std::ofstream(r) << viejaObra;
        HazIlegible(r.string());
    };
    for (const Caso &c : std::vector<Caso>{
             {"otra obra en mayusculas", "presa.DVK", Obra, true},
             {"otra obra en mayusculas que no se puede leer", "presa.DVK", ObraIlegible, true,
              true},
             {"copia ilegible de la obra sin extension", "presa", ObraIlegible, true, true},
             {"copia de la obra sin extension", "presa", Obra, true},
             {"nota sin extension", "presa", [](const fs::path &r) { std::ofstream(r) << "nota"; },
              false},
             {"enlace a la propia obra", "presa.DVK",
              [](const fs::path &r) { fs::create_symlink("presa.dvk", r); }, false},
             {"carpeta", "presa.DVK", [](const fs::path &r) { fs::create_directory(r); }, false},
             {"tuberia", "presa.DVK",
              [](const fs::path &r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); }, false},
             {"registro de una obra borrada", "presa.DVK.~999999999-1-1.par",
              [](const fs::path &r) { std::ofstream(r) << "registro"; }, false},
         }) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        Prepara();
        const std::string vecino = (obras / c.vecino).string();
        c.pon(vecino);
        const std::vector<std::string> nombres = Nombres(obras);
        // The lines that name the twin and the shared file, and what to do.
        const std::string compartido =
            c.ilegible ? "Otro fichero de la carpeta, que no se puede leer, puede ser un fichero "
                         "de obra cuyo fichero de ajustes de armadura sería también el de esta "
                         "obra: " +
                             vecino + "\nSin permiso para ese fichero o su carpeta (" +
                             std::error_code(EACCES, std::generic_category()).message() +
                             ")\nFichero de ajustes de armadura que compartirían: " + dpe
                       : Compartido(vecino, dpe);
        const std::string renombre =
            c.ilegible ? "Dele permiso de lectura para que se vea si es una obra, o cámbiele el "
                         "nombre o llévelo a otra carpeta, y vuelva a grabar."
                       : Renombre;

        // What a write into `fichero` shows: refused beside a twin, nothing otherwise.
        const auto Rehusada = [&](const std::string &fichero) {
            return c.gemelo ? std::vector<MensajeMostrado>{Error(
                                  "No se ha podido grabar el fichero " + fichero + "\n" +
                                  compartido + "\nEl fichero queda como estaba.\n" + renombre)}
                            : std::vector<MensajeMostrado>{};
        };
        ObraPrueba otra{',', &m_disco};
        if (c.gemelo) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        ASSERT_TRUE(otra.abre(dvk));
        EXPECT_EQ(otra.mensajes.mostrados(),
                  c.gemelo
                      ? std::vector<MensajeMostrado>{Error(
                            (c.ilegible ? "La obra se abre, pero no se podrá grabar ni guardar "
                                          "ajustes de armadura mientras ese fichero siga en la "
                                          "carpeta sin que se pueda leer.\n"
                                        : "La obra se abre, pero no se podrá grabar ni guardar "
                                          "ajustes de armadura mientras el otro fichero de obra "
                                          "siga en la carpeta.\n") +
                            compartido + "\n" + renombre)}
                      : std::vector<MensajeMostrado>{});

        otra.mensajes.olvida();
        if (c.gemelo) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        ponTexto(otra.captura.edObra, "Grabada");
        EXPECT_EQ(otra.almacen.GrabaObra(otra.captura), !c.gemelo);
        EXPECT_EQ(otra.mensajes.mostrados(), Rehusada(dvk));
        EXPECT_EQ(Registro(LeeFicheroPrueba(dvk), 5),
                  c.gemelo ? Registro(viejaObra, 5) : "Grabada");

        otra.mensajes.olvida();
        if (c.gemelo) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        EXPECT_EQ(otra.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2}), !c.gemelo);
        EXPECT_EQ(otra.mensajes.mostrados(), Rehusada(dpe));
        EXPECT_EQ(LeeFicheroPrueba(dpe) == viejosAjustes, c.gemelo);
        otra.almacen.CierraObra();

        // A new project saved over "presa.dvk": refused by name, and the engineer, asked again,
        // gives up.
        o.dialogos.responde(dvk);
        if (c.gemelo) {
            o.mensajes.responde(RespuestaMensaje::Aceptar);
            o.dialogos.responde(std::nullopt);
            o.mensajes.responde(RespuestaMensaje::Aceptar);
        } else {
            o.mensajes.responde(RespuestaMensaje::Si);
        }
        EXPECT_EQ(o.almacen.GrabaObra(o.captura), !c.gemelo);
        const std::vector<MensajeMostrado> rehusada = {
            Error("No se puede crear un fichero con ese nombre " + dvk + "\n" + compartido + "\n" +
                  renombre),
            Error("No ha salvado ningun Fichero")};
        EXPECT_EQ(o.mensajes.mostrados(),
                  c.gemelo ? rehusada : std::vector<MensajeMostrado>{Pregunta(dvk)});
        EXPECT_EQ(Registro(LeeFicheroPrueba(dvk), 5), c.gemelo ? Registro(viejaObra, 5) : "Nueva");
        EXPECT_EQ(LeeFicheroPrueba(dpe), c.gemelo ? viejosAjustes : std::string());
        EXPECT_EQ(Nombres(obras), nombres);
        o.mensajes.olvida();
        o.almacen.NuevaObra();
    }
}

// A new project saved over "presa.dvk" whose adjustments file is a link that leads nowhere (its
// target's folder renamed) is refused, naming the link and where it points, and the engineer
// chooses another name; once the target is back, the new project finds no choice it did not
// make, and "presa" finds its own.
TEST_F(GuardadoEnDisco, AjustesEnlazadosANadaNoPasanAUnaObraNueva)
{
    const fs::path obras = m_carpeta / "obras";
    const fs::path ajustes = m_carpeta / "ajustes";
    const fs::path apartados = m_carpeta / "ajustes-movidos";
    struct Caso {
        std::string nombre;
        std::function<std::string()> enlaza; // makes dpe a link; where it points, as written
    };
    for (const Caso &c : std::vector<Caso>{
             {"absoluto",
              [&] {
                  fs::create_symlink(ajustes / "presa.dpe", dpe);
                  return (ajustes / "presa.dpe").string();
              }},
             {"relativo",
              [&] {
                  fs::create_symlink("../ajustes/presa.dpe", dpe);
                  return std::string("../ajustes/presa.dpe");
              }},
             {"encadenado",
              [&] {
                  fs::create_symlink("../ajustes/presa.dpe", obras / "intermedio.dpe");
                  fs::create_symlink("intermedio.dpe", dpe);
                  return std::string("intermedio.dpe");
              }},
         }) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        Prepara();
        fs::create_directories(ajustes);
        fs::rename(dpe, ajustes / "presa.dpe");
        const std::string apunta = c.enlaza();
        fs::rename(ajustes, apartados);

        const std::string nueva = (obras / "nueva.dvk").string();
        EXPECT_TRUE(GrabaSobrePresaRehusadaYComo(nueva));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      "No se puede crear un fichero con ese nombre " + dvk +
                      "\nSu fichero de ajustes de armadura es un enlace que no apunta a ningún "
                      "fichero: " +
                      dpe + "\nApunta a: " + apunta +
                      "\nCuando vuelva el fichero al que apunta, la obra tomaría los ajustes de "
                      "armadura de otra obra. Elija otro nombre, o quite ese enlace y vuelva a "
                      "grabar.")});
        EXPECT_EQ(LeeFicheroPrueba(dvk), viejaObra);
        EXPECT_TRUE(fs::is_symlink(dpe));
        EXPECT_EQ(fs::read_symlink(dpe).string(),
                  c.nombre == "encadenado" ? "intermedio.dpe" : apunta);

        fs::rename(apartados, ajustes);
        CompruebaAjustesAlAbrir(nueva, false);
        CompruebaAjustesAlAbrir(dvk, true);
        EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
        o.mensajes.olvida();
        o.almacen.NuevaObra();
    }
}

// The project "presa" moved away without its adjustments file, which its user may read or not:
// a new project saved under its name is refused, naming that file, and nothing is written over
// it; saved under another name, it starts with no choice, and "presa" brought back finds its
// own. One that cannot be read now would be read once it can be: it stands in the way alike.
TEST_F(GuardadoEnDisco, AjustesSinSuObraNoPasanAUnaObraNueva)
{
    struct Caso {
        std::string nombre;
        bool ilegible;
        std::string mensaje; // after "No se puede crear ... presa.dvk\n"
    };
    const std::vector<Caso> casos = {
        {"ajustes legibles", false,
         "A su lado ya hay un fichero de ajustes de armadura, de una obra cuyo fichero no está: " +
             dpe +
             "\nLa obra tomaría los ajustes de armadura de esa otra obra. Elija otro nombre, o "
             "quite de la carpeta ese fichero de ajustes de armadura y vuelva a grabar. Si lo que "
             "quiere es reemplazar esa otra obra, devuelva su fichero a la carpeta y vuelva a "
             "grabar: se le preguntará si la reemplaza, y sus ajustes de armadura se perderán con "
             "ella."},
        {"ajustes de modo 0000", true,
         "A su lado hay un fichero de ajustes de armadura que no se puede leer, y que puede ser "
         "de otra obra: " +
             dpe + "\nSin permiso para ese fichero o su carpeta (" +
             std::error_code(EACCES, std::generic_category()).message() +
             ")\nLa obra podría tomar los ajustes de armadura de otra obra. Elija otro nombre, o "
             "quite de la carpeta ese fichero de ajustes de armadura y vuelva a grabar."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        Prepara();
        const fs::path apartada = m_carpeta / "presa-movida.dvk";
        fs::rename(dvk, apartada);
        if (c.ilegible) {
            HazIlegible(dpe);
        }
        const std::string nueva = (m_carpeta / "obras" / "nueva.dvk").string();
        EXPECT_TRUE(GrabaSobrePresaRehusadaYComo(nueva));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      "No se puede crear un fichero con ese nombre " + dvk + "\n" + c.mensaje)});
        EXPECT_FALSE(fs::exists(dvk));
        if (c.ilegible) {
            HazLegible(dpe);
        }
        EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);

        o.almacen.CierraObra();
        CompruebaAjustesAlAbrir(nueva, false);
        fs::rename(apartada, dvk);
        CompruebaAjustesAlAbrir(dvk, true);
        o.mensajes.olvida();
        o.almacen.NuevaObra();
    }
}

// Each step that the refusal beside an adjustments file without its project gives leads where
// it says: another name, or the adjustments file taken away, saves the new project with no
// choice; the old project's file put back leads to the question whether to replace it, and the
// project saved over it takes its place with an emptied adjustments file, or, declined, "presa"
// stays whole with its choices.
TEST_F(GuardadoEnDisco, LosPasosAnteAjustesSinSuObraLlevanDondeDicen)
{
    enum class Sigue { QuitaAjustes, DevuelveYReemplaza, DevuelveYNoReemplaza };
    struct Caso {
        std::string nombre;
        Sigue paso;
    };
    for (const Caso &c : std::vector<Caso>{
             {"quita el fichero de ajustes y vuelve a grabar", Sigue::QuitaAjustes},
             {"devuelve la obra y la reemplaza", Sigue::DevuelveYReemplaza},
             {"devuelve la obra y no la reemplaza", Sigue::DevuelveYNoReemplaza},
         }) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        Prepara();
        const fs::path apartada = m_carpeta / "presa-movida.dvk";
        fs::rename(dvk, apartada);
        // Refused, and the engineer gives up for now.
        o.dialogos.responde(dvk);
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        o.dialogos.responde(std::nullopt);
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(o.almacen.GrabaObra(o.captura));
        ASSERT_EQ(o.mensajes.mostrados().size(), 2u);
        o.mensajes.olvida();

        const fs::path apartados = m_carpeta / "ajustes-apartados.dpe";
        std::vector<MensajeMostrado> esperados;
        o.dialogos.responde(dvk);
        switch (c.paso) {
        case Sigue::QuitaAjustes:
            fs::rename(dpe, apartados);
            break;
        case Sigue::DevuelveYReemplaza:
            fs::rename(apartada, dvk);
            o.mensajes.responde(RespuestaMensaje::Si);
            esperados.push_back(Pregunta(dvk));
            break;
        case Sigue::DevuelveYNoReemplaza:
            fs::rename(apartada, dvk);
            o.mensajes.responde(RespuestaMensaje::No);
            o.dialogos.responde(std::nullopt);
            o.mensajes.responde(RespuestaMensaje::Aceptar);
            esperados = {Pregunta(dvk), Error("No ha salvado ningun Fichero")};
            break;
        }
        const bool grabada = c.paso != Sigue::DevuelveYNoReemplaza;
        EXPECT_EQ(o.almacen.GrabaObra(o.captura), grabada);
        EXPECT_EQ(o.mensajes.mostrados(), esperados);
        EXPECT_EQ(Registro(LeeFicheroPrueba(dvk), 5),
                  grabada ? std::string("Nueva") : Registro(viejaObra, 5));
        if (c.paso == Sigue::QuitaAjustes) {
            EXPECT_FALSE(fs::exists(dpe));
        } else {
            EXPECT_EQ(LeeFicheroPrueba(dpe), grabada ? std::string() : viejosAjustes);
        }
        o.almacen.CierraObra();
        CompruebaAjustesAlAbrir(dvk, !grabada);
        o.mensajes.olvida();
        o.almacen.NuevaObra();
    }
}

// A stored choice into an adjustments file of some megabytes (larger than any the program
// writes, smaller than the bound it refuses unread) while the memory runs short: each large
// allocation the store makes fails in turn, and each failure is told as a want of memory with
// nothing written, until the memory suffices and the choice is stored. The allocations fail on
// demand, whatever the machine's memory.
TEST_F(GuardadoEnDisco, UnaEleccionEnUnFicheroDeAjustesGrandeSinMemoria)
{
    constexpr std::size_t Grande = std::size_t{4} << 20;
    // Sparse, past its two entries: records that read as empty.
    ASSERT_EQ(::truncate(dpe.c_str(), off_t{6} << 20), 0);
    const std::string antes = LeeFicheroPrueba(dpe);
    struct Caso {
        std::string nombre;
        int permitidas; // large allocations that succeed before the next fails
        bool guardada;
    };
    for (const Caso &c : std::vector<Caso>{
             {"falta memoria para leer el fichero", 0, false},
             {"falta memoria para la copia que se cambia", 1, false},
             {"la memoria basta", 2, true},
         }) {
        SCOPED_TRACE(c.nombre);
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(dvk));
        if (!c.guardada) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        bool guardada = false;
        int fallidas = 0;
        {
            const pruebas::ReservasFallidas reservas(Grande, c.permitidas);
            guardada = otra.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2});
            fallidas = reservas.Fallidas();
        }
        EXPECT_EQ(guardada, c.guardada);
        EXPECT_EQ(fallidas, c.guardada ? 0 : 1);
        EXPECT_EQ(otra.mensajes.mostrados(),
                  c.guardada ? std::vector<MensajeMostrado>{}
                             : std::vector<MensajeMostrado>{Error(
                                   "El fichero de ajustes de armadura no se puede leer; no se ha "
                                   "grabado nada: " +
                                   dpe +
                                   "\nNo hay memoria bastante para leerlo. Cierre otros "
                                   "programas y vuelva a intentarlo.")});
        const std::string despues = LeeFicheroPrueba(dpe);
        EXPECT_EQ(despues == antes, !c.guardada);
        EXPECT_EQ(despues.size(), antes.size());
        EXPECT_EQ(
            FicheroAjustes(m_disco, dpe, otra.estado.ejecucion).BuscaAjusteGuardado(20, 1, 2),
            c.guardada ? 3 : 0);
        otra.almacen.CierraObra();
    }
}

// An adjustments file that is a named pipe: the project opens and says so, naming it and what
// to do, without waiting on the pipe.
TEST_F(GuardadoEnDisco, AjustesQueSonUnaTuberia)
{
    fs::remove(dpe);
    ASSERT_EQ(::mkfifo(dpe.c_str(), 0600), 0);
    ObraPrueba otra{',', &m_disco};
    otra.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_TRUE(otra.abre(dvk));
    EXPECT_EQ(
        otra.mensajes.mostrados(),
        std::vector<MensajeMostrado>{Error(
            "El fichero de ajustes de armadura de la obra no es un fichero que se pueda "
            "leer: " +
            dpe +
            "\nEs una tubería con nombre (FIFO), no un fichero\nLa obra se abre, pero no se "
            "podrá calcular su armado ni guardar ajustes de armadura mientras ese nombre no "
            "sea un fichero. Quítelo de la carpeta o cámbiele el nombre, y vuelva a abrir la "
            "obra.")});
}

// A save of the project, and of its run, over a project file of some megabytes while the memory
// runs short: the copy of its image that a save changes cannot be made, which is told with
// nothing written; once the memory suffices, the save is made.
TEST_F(GuardadoEnDisco, UnaGrabacionDeUnaObraGrandeSinMemoria)
{
    constexpr std::size_t Grande = std::size_t{4} << 20;
    // Sparse, past its header and its run: records that read as empty.
    ASSERT_EQ(::truncate(dvk.c_str(), off_t{5} << 20), 0);
    const std::string antes = LeeFicheroPrueba(dvk);
    struct Caso {
        std::string nombre;
        bool tramo; // the run is saved, not only the header
        int permitidas;
        bool grabada;
    };
    for (const Caso &c : std::vector<Caso>{
             {"la cabecera, sin memoria para la copia", false, 0, false},
             {"la cabecera, con memoria bastante", false, 1, true},
             {"el tramo, sin memoria para la copia", true, 0, false},
             {"el tramo, con memoria bastante", true, 1, true},
         }) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(m_disco.EscribeEntero(dvk, antes), "");
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(dvk));
        ASSERT_TRUE(otra.almacen.CargaTramo(otra.captura, 1));
        ponTexto(otra.captura.edObra, "Grabada");
        if (!c.grabada) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        bool grabada = false;
        int fallidas = 0;
        {
            const pruebas::ReservasFallidas reservas(Grande, c.permitidas);
            grabada = c.tramo ? otra.almacen.GrabaTramo(otra.captura, false)
                              : otra.almacen.GrabaObra(otra.captura);
            fallidas = reservas.Fallidas();
        }
        EXPECT_EQ(grabada, c.grabada);
        EXPECT_EQ(fallidas, c.grabada ? 0 : 1);
        EXPECT_EQ(otra.mensajes.mostrados(),
                  c.grabada ? std::vector<MensajeMostrado>{}
                            : std::vector<MensajeMostrado>{Error(
                                  "No se ha podido grabar el fichero " + dvk +
                                  "\nNo hay memoria bastante para leerlo. Cierre otros programas "
                                  "y vuelva a intentarlo.\nEl fichero queda como estaba.")});
        const std::string despues = LeeFicheroPrueba(dvk);
        EXPECT_EQ(despues == antes, !c.grabada);
        EXPECT_EQ(Registro(despues, 5), c.grabada ? "Grabada" : Registro(antes, 5));
        otra.almacen.CierraObra();
    }
}

// A file far larger than any project, and one larger than the memory the program can still get
// (the address space limited, as "ulimit -v" does, in a process of its own), chosen to be
// opened: each is refused with its message, and the program goes on.
TEST_F(GuardadoEnDisco, UnFicheroMayorQueLaMemoriaNoSeLee)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
    const fs::path obras = m_carpeta / "obras";
    const std::string enorme = (obras / "enorme.dvk").string();
    const std::string grande = (obras / "grande.dvk").string();
    // Sparse: they take no room on the disk.
    for (const auto &[ruta, tamano] : std::vector<std::pair<std::string, off_t>>{
             {enorme, off_t{8} << 30}, {grande, off_t{48} << 20}}) {
        std::ofstream(ruta).close();
        ASSERT_EQ(::truncate(ruta.c_str(), tamano), 0);
    }
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ObraPrueba p{',', &m_disco};
        p.mensajes.responde(RespuestaMensaje::Aceptar);
        p.mensajes.responde(RespuestaMensaje::Aceptar);
        // What the process uses now, and 24 MB more: far less than the larger file.
        std::ifstream statm("/proc/self/statm");
        unsigned long long paginas = 0;
        statm >> paginas;
        const rlim_t limite =
            static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
            (rlim_t{24} << 20);
        const struct rlimit memoria = {limite, limite};
        if (::setrlimit(RLIMIT_AS, &memoria) != 0) {
            ::_exit(5);
        }
        const bool abierta = p.abre(enorme) || p.abre(grande);
        const std::vector<MensajeMostrado> esperados = {
            Error("No se ha podido leer el fichero " + enorme +
                  "\nEs demasiado grande para ser una obra o un fichero de ajustes de armadura de "
                  "DRAVEK (más de 64 MB), y no se lee.\nElija el fichero .dvk de la obra."),
            Error("No se ha podido leer el fichero " + grande +
                  "\nNo hay memoria bastante para leerlo. Cierre otros programas y vuelva a "
                  "intentarlo.")};
        ::_exit(abierta ? 3 : p.mensajes.mostrados() == esperados ? 0 : 4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    QuitaCarpetaDelHijo(ObraPrueba::PrefijoCarpeta, hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
#endif
}

// A save over "presa" cut off at each of its steps, then an open that ends it killed before
// each step of its own, then the program started once more: every message it shows is true of
// the disk, as the old project opens with its adjustments or the new one with none, without a
// word.
TEST_F(GuardadoMatado, UnaAperturaQueRecuperaMatadaEnCadaPaso)
{
    pasos = 0;
    ASSERT_TRUE(GrabaSobrePresa(0));
    const int total = pasos;
    // The open killed before step j of its disk (0: never), in a process of its own; the steps
    // it took when it was not.
    const auto AbreYMuereEn = [this](int j) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            pasos = 0;
            muereEn = j;
            ObraPrueba otra{',', &m_disco};
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
            otra.abre(dvk);
            ::_exit(j == 0 ? std::min(pasos, 250) : 255);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        QuitaCarpetaDelHijo(ObraPrueba::PrefijoCarpeta, hijo);
        EXPECT_TRUE(WIFEXITED(estado));
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };
    int casos = 0;
    for (int k = 1; k <= total; ++k) {
        Limpia();
        Prepara();
        ASSERT_TRUE(GrabaYMuereEn(k));
        const int pasosApertura = AbreYMuereEn(0);
        ASSERT_GE(pasosApertura, 0);
        ASSERT_LT(pasosApertura, 250);
        for (int j = 1; j <= pasosApertura; ++j) {
            SCOPED_TRACE("grabacion muerta en el paso " + std::to_string(k) +
                         ", apertura muerta en el paso " + std::to_string(j));
            Limpia();
            Prepara();
            ASSERT_TRUE(GrabaYMuereEn(k));
            EXPECT_EQ(AbreYMuereEn(j), 0);
            bool nueva = false;
            CompruebaAlReabrir(nueva);
            ++casos;
        }
    }
    // The saves cut off between their renames leave opens with steps to take.
    EXPECT_GT(casos, total);
}

// Two windows of the program on one project: the second is told, naming the file, and does not
// open it, nor save another project over it; once the first lets it go, it opens.
TEST(DosVentanas, LaSegundaNoAbreLaObra)
{
    const std::string ruta = "/obras/presa.dvk";
    const std::string obra = LeeFicheroPrueba(std::string(DRAVEK_FIJOS_OBRA) + "/obra_coma.dvk");
    CerrojosEnMemoria cerrojos;
    ObraPrueba a(',', nullptr, &cerrojos);
    ObraPrueba b(',', nullptr, &cerrojos);
    for (ObraPrueba *v : {&a, &b}) {
        v->ficheros.Pon(ruta, obra);
        v->ficheros.Pon("/obras/otra.dvk", obra);
        v->almacen.NuevaObra();
    }
    ASSERT_TRUE(a.abre(ruta));
    EXPECT_TRUE(cerrojos.Tomado(ruta));

    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.abre(ruta));
    EXPECT_EQ(b.mensajes.mostrados(),
              std::vector<MensajeMostrado>{
                  Error("La obra está abierta en otra ventana del programa: /obras/presa.dvk\nNo "
                        "se abre en esta ventana; ciérrela en la otra para abrirla aquí.")});
    EXPECT_EQ(b.estado.obra.AbrirObraExistente, Falso);
    EXPECT_TRUE(b.almacen.Tramos().empty());

    // Nor is another project saved over it, nor is the engineer asked to.
    b.mensajes.olvida();
    ponTexto(b.captura.edObra, "Nueva");
    b.dialogos.responde(ruta);
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    EXPECT_FALSE(b.almacen.GrabaObra(b.captura));
    EXPECT_EQ(b.mensajes.mostrados(),
              (std::vector<MensajeMostrado>{
                  Error("La obra está abierta en otra ventana del programa: /obras/presa.dvk\nEl "
                        "fichero queda como estaba.")}));
    EXPECT_EQ(b.ficheros.Escrituras(ruta), 0);
    EXPECT_EQ(b.estado.obra.AbrirObraExistente, Falso);

    // The first window opens its own project again, and saves it.
    ASSERT_TRUE(a.abre(ruta));
    EXPECT_TRUE(a.almacen.GrabaObra(a.captura));
    EXPECT_TRUE(a.mensajes.mostrados().empty());

    // Another project in the first window lets the first one go.
    ASSERT_TRUE(a.abre("/obras/otra.dvk"));
    EXPECT_FALSE(cerrojos.Tomado(ruta));
    b.mensajes.olvida();
    EXPECT_TRUE(b.abre(ruta));
    EXPECT_TRUE(b.mensajes.mostrados().empty());
    a.almacen.NuevaObra();
    EXPECT_FALSE(cerrojos.Tomado("/obras/otra.dvk"));
}

// Where no lock can be made beside the file, the project opens and saves as before.
TEST(DosVentanas, SinCerrojoPosibleLaObraSeAbre)
{
    ObraPrueba o;
    o.propios.SinCerrojos();
    o.ficheros.Pon("/obras/presa.dvk",
                   LeeFicheroPrueba(std::string(DRAVEK_FIJOS_OBRA) + "/obra_coma.dvk"));
    EXPECT_TRUE(o.abre("/obras/presa.dvk"));
    EXPECT_TRUE(o.almacen.GrabaObra(o.captura));
    EXPECT_TRUE(o.mensajes.mostrados().empty());
}

} // namespace
} // namespace dravek
