// What lies beside a project saved on the disk: a project or record file that is no file, an
// adjustments file out of reach, linked to nothing, a pipe, or left by a project that is gone,
// another project file that would share the adjustments file, and files that cannot be read.
// Each is told where the engineer meets it, and no project takes another's adjustments.

#include "core/entry/GuardadoPrueba.h"

#include <gtest/gtest.h>

namespace dravek {
namespace {

using namespace guardado;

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
                  Error("No se ha grabado el tramo. No se ha escrito nada.\nEl fichero es de "
                        "solo lectura: " +
                        dvk +
                        "\nSi quiere que se grabe sobre él, dele permiso de escritura. Luego "
                        "vuelva a grabar el tramo.")});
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
                         "nombre o llévelo a otra carpeta."
                       : Renombre;

        // What the engineer's action shows: refused beside a twin, with the step back to it;
        // nothing otherwise.
        const auto Rehusada = [&](const std::string &accion, const std::string &otraVez) {
            return c.gemelo ? std::vector<MensajeMostrado>{Error(
                                  accion + " No se ha escrito nada.\n" + compartido + "\n" +
                                  renombre + " " + otraVez)}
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
        EXPECT_EQ(otra.mensajes.mostrados(),
                  Rehusada("No se ha grabado la obra.", "Luego vuelva a grabar la obra."));
        EXPECT_EQ(Registro(LeeFicheroPrueba(dvk), 5),
                  c.gemelo ? Registro(viejaObra, 5) : "Grabada");

        otra.mensajes.olvida();
        if (c.gemelo) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        EXPECT_EQ(otra.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2}), !c.gemelo);
        EXPECT_EQ(otra.mensajes.mostrados(),
                  Rehusada("No se ha guardado la armadura elegida.",
                           "Luego vuelva a guardar la armadura elegida."));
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
                  renombre + " Luego vuelva a grabar la obra."),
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

// In a shared folder with the sticky bit (as /tmp is), another user's project file "presa.DVK"
// that the engineer may not read (mode 0600) stands beside the engineer's "presa.dvk": the open
// and every save say so, and say that its owner is the one to give it read permission or take
// it away, since the system lets the engineer do neither. Asked as a real user other than the
// administrator, who could do both: run as root, the test makes the files and the folder, gives
// the engineer's project to "nobody" (uid 65534) and opens and saves it from a child process
// that has become nobody, the disk as the system gives it.
TEST_F(GuardadoEnDisco, UnGemeloAjenoEnUnaCarpetaCompartida)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's file is made by the administrator only";
    }
    constexpr uid_t Nadie = 65534;
    const fs::path obras = m_carpeta / "obras";
    const std::string gemelo = (obras / "presa.DVK").string();
    std::ofstream(gemelo) << viejaObra;
    ASSERT_EQ(::chmod(gemelo.c_str(), 0600), 0);
    for (const std::string &suyo : {dvk, dpe}) {
        ASSERT_EQ(::chown(suyo.c_str(), Nadie, Nadie), 0);
    }
    ASSERT_EQ(::chmod(obras.c_str(), 01777), 0);
    // Where the child, as nobody, keeps its program folder.
    const fs::path temporal = m_carpeta / "tmp";
    fs::create_directory(temporal);
    ASSERT_EQ(::chmod(temporal.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(m_carpeta.c_str(), 0755), 0);

    const std::string lineas =
        "Otro fichero de la carpeta, que no se puede leer, puede ser un fichero de obra cuyo "
        "fichero de ajustes de armadura sería también el de esta obra: " +
        gemelo + "\nSin permiso para ese fichero o su carpeta (" +
        std::error_code(EACCES, std::generic_category()).message() +
        ")\nFichero de ajustes de armadura que compartirían: " + dpe +
        "\nEs un fichero de otro usuario, y la carpeta no le deja a usted quitarlo ni cambiarle "
        "el "
        "nombre: pida a su dueño que le dé permiso de lectura o que lo quite de la carpeta.";
    const std::vector<MensajeMostrado> esperados = {
        Error("La obra se abre, pero no se podrá grabar ni guardar ajustes de armadura mientras "
              "ese fichero siga en la carpeta sin que se pueda leer.\n" +
              lineas),
        Error("No se ha grabado la obra. No se ha escrito nada.\n" + lineas +
              " Luego vuelva a grabar la obra."),
        Error("No se ha grabado el tramo. No se ha escrito nada.\n" + lineas +
              " Luego vuelva a grabar el tramo."),
        Error("No se ha guardado la armadura elegida. No se ha escrito nada.\n" + lineas +
              " Luego vuelva a guardar la armadura elegida."),
    };
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nadie) != 0 || ::setuid(Nadie) != 0 ||
            ::setenv("TMPDIR", temporal.c_str(), 1) != 0) {
            ::_exit(2);
        }
        bool bien = true;
        {
            ObraPrueba nadie{',', &m_disco};
            for (std::size_t i = 0; i < esperados.size(); ++i) {
                nadie.mensajes.responde(RespuestaMensaje::Aceptar);
            }
            bien = nadie.abre(dvk) && nadie.almacen.CargaTramo(nadie.captura, 1);
            ponTexto(nadie.captura.edObra, "Grabada");
            bien = bien && !nadie.almacen.GrabaObra(nadie.captura) &&
                   !nadie.almacen.GrabaTramo(nadie.captura, false) &&
                   !nadie.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2}) &&
                   nadie.mensajes.mostrados() == esperados;
            nadie.almacen.CierraObra();
        }
        ::_exit(bien ? 0 : 4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "2: the child could not become nobody; 4: the open and "
                                         "the saves said otherwise";
    EXPECT_EQ(LeeFicheroPrueba(dvk), viejaObra);
    EXPECT_EQ(LeeFicheroPrueba(dpe), viejosAjustes);
    EXPECT_EQ(Nombres(obras), (std::vector<std::string>{"presa.DVK", "presa.dpe", "presa.dvk"}));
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

} // namespace
} // namespace dravek
