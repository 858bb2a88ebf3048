// Saving a project on the disk through the faults a save meets: a disk that fills, a folder made
// read-only in the middle of the save, read-only files, a project saved over another
// one with its adjustments. Each ends with the old files byte for byte or the new ones whole,
// and a message that says what was and was not written. And a project open in two windows of
// the program.

#include "core/entry/GuardadoPrueba.h"

namespace dravek {
namespace {

using namespace guardado;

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
             return "No se ha grabado la obra. No se ha escrito nada.\nEl fichero es de solo "
                    "lectura: " +
                    g.dvk +
                    "\nSi quiere que se grabe sobre él, dele permiso de escritura. Luego vuelva "
                    "a grabar la obra.";
         },
         Quedan::Viejos},
        {"los ajustes son de solo lectura",
         [](GuardadoEnDisco &g) { fs::permissions(g.dpe, SoloLecturaTodos); }, false,
         [](const GuardadoEnDisco &g) {
             return "No se ha grabado la obra. No se ha escrito nada.\nEl fichero es de solo "
                    "lectura: " +
                    g.dpe +
                    "\nSi quiere que se grabe sobre él, dele permiso de escritura. Luego vuelva "
                    "a grabar la obra.";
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
                    "No se ha grabado la obra.\nNo se ha podido grabar el fichero " + dvk +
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
                                                  "No se ha grabado la obra. No se ha escrito "
                                                  "nada.\nNo se ha podido grabar el fichero " +
                                                  dvk +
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
                  Error("No se ha grabado la obra. No se ha escrito nada.\nNo se ha podido "
                        "grabar el fichero " +
                        dvk + "\n" + ilegible)}));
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
                              Error("No se ha grabado la obra. No se ha escrito nada.\nNo se "
                                    "ha podido grabar el fichero " +
                                    dvk + "\n" + porQue + carpetaLegible)}));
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
                                    "\n" + Compartido(dvk, dpe) + "\n" + Renombre +
                                    " Luego vuelva a grabar la obra."),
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
                  Error("No se ha grabado la obra. No se ha escrito nada.\nLa obra está abierta "
                        "en otra ventana del programa: /obras/presa.dvk\nCiérrela en la otra "
                        "ventana. Luego vuelva a grabar la obra.")}));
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
