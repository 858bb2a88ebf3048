#pragma once

// The fixture of the tests of a project saved on the disk: a folder with the project "presa"
// and its adjustments file, a disk that fails where a test says, and the messages the saves
// show, shared by the tests of the faults of a save, of what lies beside the project, and of
// the memory running short.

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
#include <grp.h>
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

namespace dravek::guardado {

namespace fs = std::filesystem;
using pruebas::CerrojosEnMemoria;
using pruebas::LeeFicheroPrueba;
using pruebas::MensajeMostrado;
using pruebas::ObraPrueba;
using pruebas::QuitaCarpetaDelHijo;
using Paso = SistemaFicherosDisco::Paso;

inline MensajeMostrado Error(const std::string &texto)
{
    return {texto, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, ""};
}

inline MensajeMostrado Pregunta(const std::string &ruta)
{
    return {"El fichero ya existe. ¿ Desea reemplazarlo ? Se perderán la obra y los ajustes de "
            "armadura que contiene.\n" +
                ruta,
            BotonesMensaje::SiNo, IconoMensaje::Exclamacion, "CONFIRMACION"};
}

inline std::string Registro(const std::string &bytes, std::int32_t n)
{
    return FicheroRegistros(bytes).LeeRegistro(n).value_or("<dañado>");
}

// The refusal to share "presa"'s adjustments file with the other project file `gemelo`, in
// each of its forms: the first line of the message, then the files, then what to do.
inline std::string Compartido(const std::string &gemelo, const std::string &dpe)
{
    return "El fichero de ajustes de armadura de esta obra sería también el de otro fichero de "
           "obra de la carpeta: " +
           gemelo + "\nFichero de ajustes de armadura que compartirían: " + dpe;
}
// What to do with a record of a half-done save that cannot be read.
inline const std::string QuiteRegistro =
    "\nSi se puede, dele permiso de lectura; si no es un fichero (una tubería, un enlace que no "
    "apunta a nada), quítelo de la carpeta. Luego vuelva a abrir o a grabar la obra.";
// What to do about a file chosen to be opened that is no project at all.
inline const std::string Elija = "\nElija el fichero .dvk de la obra.";
inline const std::string Renombre =
    "Cambie el nombre de uno de los dos ficheros de obra, o lleve uno a otra carpeta.";

inline constexpr fs::perms SoloLecturaTodos =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The files of the folder that hold a copy of the adjustments a save over the project kept.
inline std::vector<fs::path> Copias(const fs::path &carpeta)
{
    std::vector<fs::path> copias;
    for (const fs::directory_entry &e : fs::directory_iterator(carpeta)) {
        if (e.path().extension() == ".bak") {
            copias.push_back(e.path());
        }
    }
    return copias;
}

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

// The message of a save of the project refused with both files as they were: what was being
// done and that nothing was written, the file and the cause, and for a full disk the step.
inline std::function<std::string(const GuardadoEnDisco &)> NoGrabado(const std::string &error)
{
    const bool lleno = error.rfind("No queda espacio", 0) == 0;
    return [error, lleno](const GuardadoEnDisco &g) {
        return "No se ha grabado la obra. No se ha escrito nada.\nNo se ha podido grabar el "
               "fichero " +
               g.dvk + "\n" + error +
               (lleno ? "\nDeje espacio libre en el disco. Luego vuelva a grabar la obra." : "");
    };
}

} // namespace dravek::guardado
