// What the store says when it refuses what the engineer was doing: saving the project, saving the
// run, storing a reinforcement choice. Each message says what was being done and that nothing was
// written, names the file at fault and its cause, and gives a step the engineer can take, one
// the engineer may take or else who may; the same at the next try. The expected texts are
// written out here by hand, in Spanish and in English.

#include "apoyo/ObraPrueba.h"
#include "apoyo/ReservasFallidas.h"
#include "core/entry/AlmacenObra.h"
#include "core/storage/Ficheros.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

namespace dravek {
namespace {

using pruebas::LeeFicheroPrueba;
using pruebas::MensajeMostrado;
using pruebas::ObraPrueba;

const std::string Ruta = "/obras/presa.dvk";
const std::string RutaAjustes = "/obras/presa.dpe";
// Another project file whose adjustments file would be presa's.
const std::string Gemelo = "/obras/presa.DVK";

// Files larger than this are read or copied by a store whose large allocations fail: the project
// file and the adjustments file of some megabytes, records that read as empty past their data.
constexpr std::size_t Grande = std::size_t{4} << 20;

MensajeMostrado Error(const std::string &texto)
{
    return {texto, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, ""};
}

std::string Sistema(int numero)
{
    return std::error_code(numero, std::generic_category()).message();
}

std::string Golden()
{
    return LeeFicheroPrueba(std::string(DRAVEK_FIJOS_OBRA) + "/obra_coma.dvk");
}

enum class Accion { Obra, Tramo, Eleccion };

// The words of one language.
struct Idioma {
    const char *nombre;
    std::int32_t desplazamiento;
    std::array<std::string, 3> noHecho; // by Accion
    std::string nadaEscrito;
    std::array<std::string, 3> otraVez; // the step back to the action, by Accion
    std::string sinMemoria;
    std::string libereMemoria;
    std::string gemeloIlegible;
    std::string sinPermiso;
    std::string compartirian;
    std::string pidaAlDueno;
    std::string ajustesIlegibles;
    std::string permisoOApartelo;
    std::string reemplazar;
    std::string confirmacion;
};

const std::array<Idioma, 2> Idiomas = {{
    {"espanol",
     0,
     {"No se ha grabado la obra.", "No se ha grabado el tramo.",
      "No se ha guardado la armadura elegida."},
     "No se ha escrito nada.",
     {"Luego vuelva a grabar la obra.", "Luego vuelva a grabar el tramo.",
      "Luego vuelva a guardar la armadura elegida."},
     "No hay memoria bastante para preparar lo que se grabaría en el fichero:",
     "Cierre otros programas para dejar memoria libre.",
     "Otro fichero de la carpeta, que no se puede leer, puede ser un fichero de obra cuyo fichero "
     "de ajustes de armadura sería también el de esta obra:",
     "Sin permiso para ese fichero o su carpeta",
     "Fichero de ajustes de armadura que compartirían:",
     "Es un fichero de otro usuario, y la carpeta no le deja a usted quitarlo ni cambiarle el "
     "nombre: pida a su dueño que le dé permiso de lectura o que lo quite de la carpeta.",
     "El fichero de ajustes de armadura no se puede leer:",
     "Dele permiso de lectura, o quítelo de la carpeta o cámbiele el nombre.",
     "El fichero ya existe. ¿ Desea reemplazarlo ? Se perderán la obra y los ajustes de armadura "
     "que contiene.",
     "CONFIRMACION"},
    {"ingles",
     5000,
     {"The project has not been saved.", "The run has not been saved.",
      "The chosen reinforcement has not been stored."},
     "Nothing has been written.",
     {"Then save the project again.", "Then save the run again.",
      "Then store the chosen reinforcement again."},
     "There is not enough memory to prepare what would be written to the file:",
     "Close other programs to free some memory.",
     "Another file of the folder, which cannot be read, may be a project file whose "
     "reinforcement adjustments file would also be this project's:",
     "No permission for that file or its folder",
     "Reinforcement adjustments file they would share:",
     "It is another user's file, and the folder does not let you remove or rename it: ask its "
     "owner to give it read permission or to remove it from the folder.",
     "The reinforcement adjustments file cannot be read:",
     "Give it read permission, or remove it from the folder or rename it.",
     "The file already exists. Do you want to replace it? The project and the reinforcement "
     "adjustments it holds will be lost.",
     "CONFIRMATION"},
}};

// The cause of the refusal: the memory short for what would be written; another user's project
// file that cannot be read (mode 0600) beside the project, in a folder that keeps it in place
// (sticky, as /tmp is); an adjustments file that no one may read nor write (mode 0000), met by a
// save of a new project over presa or by a stored choice.
enum class Causa { Memoria, GemeloAjeno, AjustesModo0000 };

struct Caso {
    Causa causa;
    Accion accion;
};

// The message expected, composed from the words of the language: what was not done and nothing
// written; the file at fault and its cause; the step, and the action again.
std::string Esperado(const Idioma &i, const Caso &c)
{
    const auto a = static_cast<std::size_t>(c.accion);
    std::string texto = i.noHecho[a] + " " + i.nadaEscrito + "\n";
    switch (c.causa) {
    case Causa::Memoria:
        texto += i.sinMemoria + " " + (c.accion == Accion::Eleccion ? RutaAjustes : Ruta) + "\n" +
                 i.libereMemoria;
        break;
    case Causa::GemeloAjeno:
        texto += i.gemeloIlegible + " " + Gemelo + "\n" + i.sinPermiso + " (" + Sistema(EACCES) +
                 ")\n" + i.compartirian + " " + RutaAjustes + "\n" + i.pidaAlDueno;
        break;
    case Causa::AjustesModo0000:
        texto += i.ajustesIlegibles + " " + RutaAjustes + "\n" + i.sinPermiso + " (" +
                 Sistema(EACCES) + ")\n" + i.permisoOApartelo;
        break;
    }
    return texto + " " + i.otraVez[a];
}

// The project on the window as the case needs it, with the fake disk holding the cause.
void Prepara(ObraPrueba &o, const Caso &c)
{
    std::string obra = Golden();
    std::string ajustes;
    if (c.causa == Causa::Memoria) {
        if (c.accion == Accion::Eleccion) {
            ajustes.assign(std::size_t{6} << 20, '\0');
        } else {
            obra.resize(std::size_t{5} << 20, '\0');
        }
    }
    o.ficheros.Pon(Ruta, obra);
    o.ficheros.Pon(RutaAjustes, ajustes);
    if (c.causa == Causa::AjustesModo0000) {
        // Root reads and writes every file: the fake disk refuses them as the system does to
        // anyone else.
        o.ficheros.MarcaSoloLectura(RutaAjustes);
        o.ficheros.FallaLectura(RutaAjustes, Sistema(EACCES));
    }
    if (c.causa == Causa::GemeloAjeno) {
        o.ficheros.Pon(Gemelo, Golden());
        o.ficheros.FallaLectura(Gemelo, Sistema(EACCES));
        o.ficheros.PonPoder(Gemelo, {false, false});
        // The open already says so; it is the save that is looked at here.
        o.mensajes.responde(RespuestaMensaje::Aceptar);
    }
    ASSERT_TRUE(o.abre(Ruta));
    ASSERT_TRUE(o.almacen.CargaTramo(o.captura, 1));
    o.mensajes.olvida();
    if (c.causa == Causa::AjustesModo0000 && c.accion != Accion::Eleccion) {
        // A new project saved over presa, whose adjustments file the save must empty.
        o.almacen.NuevaObra();
    }
}

// The engineer's action, every box answered; whether it was done.
bool Hace(ObraPrueba &o, const Caso &c)
{
    const bool sobrePresa = c.causa == Causa::AjustesModo0000 && c.accion != Accion::Eleccion;
    if (sobrePresa) {
        o.dialogos.responde(Ruta);
        o.mensajes.responde(RespuestaMensaje::Si);
    }
    o.mensajes.responde(RespuestaMensaje::Aceptar);
    const pruebas::ReservasFallidas reservas(c.causa == Causa::Memoria ? Grande : ~std::size_t{0},
                                             0);
    switch (c.accion) {
    case Accion::Obra:
        return o.almacen.GrabaObra(o.captura);
    case Accion::Tramo:
        return o.almacen.GrabaTramo(o.captura, sobrePresa);
    case Accion::Eleccion:
        break;
    }
    return o.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2});
}

// Each cause met at each action, in each language, at the first try and at the next: the
// message composed of what was being done, nothing written, the file and its cause, and a step
// that can be taken, and then the action again; no file written.
TEST(RehusosAlmacen, CadaRechazoDiceQueSeHaciaQueNadaSeEscribioYQueHacer)
{
    std::vector<Caso> casos;
    for (const Causa causa : {Causa::Memoria, Causa::GemeloAjeno, Causa::AjustesModo0000}) {
        for (const Accion accion : {Accion::Obra, Accion::Tramo, Accion::Eleccion}) {
            casos.push_back({causa, accion});
        }
    }
    for (const Idioma &idioma : Idiomas) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(idioma.nombre) + ", causa " +
                         std::to_string(static_cast<int>(c.causa)) + ", accion " +
                         std::to_string(static_cast<int>(c.accion)));
            ObraPrueba o;
            Prepara(o, c);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            o.estado.ejecucion.DesplazamientoIdioma = idioma.desplazamiento;
            std::vector<MensajeMostrado> esperados;
            if (c.causa == Causa::AjustesModo0000 && c.accion != Accion::Eleccion) {
                esperados.push_back({idioma.reemplazar + "\n" + Ruta, BotonesMensaje::SiNo,
                                     IconoMensaje::Exclamacion, idioma.confirmacion});
            }
            esperados.push_back(Error(Esperado(idioma, c)));
            for (const char *intento : {"primer intento", "segundo intento"}) {
                SCOPED_TRACE(intento);
                o.mensajes.olvida();
                EXPECT_FALSE(Hace(o, c));
                EXPECT_EQ(o.mensajes.mostrados(), esperados);
                EXPECT_EQ(o.ficheros.Escrituras(Ruta), 0);
                EXPECT_EQ(o.ficheros.Escrituras(RutaAjustes), 0);
            }
        }
    }
}

// The step about the other project file that shares presa's adjustments file fits what its
// reading told and what the engineer may do about it (SistemaFicheros::PoderSobre): read
// permission is offered only to the file's owner, a rename or a move only where the folder lets
// the engineer, and otherwise its owner is to be asked; a read that failed for want of memory
// asks for memory, not for a permission. Said alike at the open, at a save and at a stored
// choice, each then with its own step back.
TEST(RehusosAlmacen, ElPasoAnteOtroFicheroDeObraEsUnoQueSePuedeDar)
{
    struct Fila {
        std::string nombre;
        std::string error; // its read; empty: it reads as a project
        PoderSobreFichero poder;
        std::string causa; // the line of its cause; empty: none
        std::string paso;
    };
    const std::string sinPermiso =
        "Sin permiso para ese fichero o su carpeta (" + Sistema(EACCES) + ")";
    const std::vector<Fila> filas = {
        {"ilegible y suyo",
         Sistema(EACCES),
         {true, true},
         sinPermiso,
         "Dele permiso de lectura para que se vea si es una obra, o cámbiele el nombre o "
         "llévelo a otra carpeta."},
        {"ilegible y suyo en una carpeta cerrada",
         Sistema(EACCES),
         {true, false},
         sinPermiso,
         "Dele permiso de lectura."},
        {"ilegible y ajeno",
         Sistema(EACCES),
         {false, true},
         sinPermiso,
         "Es un fichero de otro usuario: pida a su dueño que le dé permiso de lectura, o quítelo "
         "de la carpeta o cámbiele el nombre."},
        {"ilegible y ajeno en una carpeta pegajosa",
         Sistema(EACCES),
         {false, false},
         sinPermiso,
         "Es un fichero de otro usuario, y la carpeta no le deja a usted quitarlo ni cambiarle el "
         "nombre: pida a su dueño que le dé permiso de lectura o que lo quite de la carpeta."},
        {"sin memoria para leerlo",
         std::string(SinMemoria),
         {false, false},
         "No hay memoria bastante para leerlo.",
         "Cierre otros programas para dejar memoria libre."},
        {"fallo del disco al leerlo, ajeno en una carpeta pegajosa",
         Sistema(EIO),
         {false, false},
         Sistema(EIO),
         "Es un fichero de otro usuario, y la carpeta no le deja a usted quitarlo ni cambiarle el "
         "nombre: pida a su dueño que lo quite de la carpeta o le cambie el nombre."},
        {"legible",
         "",
         {true, true},
         "",
         "Cambie el nombre de uno de los dos ficheros de obra, o lleve uno a otra carpeta."},
        {"legible y ajeno en una carpeta pegajosa",
         "",
         {false, false},
         "",
         "El otro fichero de obra es de otro usuario, y la carpeta no le deja a usted cambiarle "
         "el nombre ni llevarlo a otra carpeta: pida a su dueño que lo haga."},
        {"legible y suyo en una carpeta cerrada",
         "",
         {true, false},
         "",
         "La carpeta no le deja a usted quitarlo ni cambiarle el nombre: pida al dueño de la "
         "carpeta que lo haga."},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        ObraPrueba o;
        o.ficheros.Pon(Ruta, Golden());
        o.ficheros.Pon(Gemelo, Golden());
        if (!f.error.empty()) {
            o.ficheros.FallaLectura(Gemelo, f.error);
        }
        o.ficheros.PonPoder(Gemelo, f.poder);
        const std::string lineas =
            (f.error.empty()
                 ? "El fichero de ajustes de armadura de esta obra sería también el de otro "
                   "fichero de obra de la carpeta: " +
                       Gemelo
                 : "Otro fichero de la carpeta, que no se puede leer, puede ser un fichero de "
                   "obra cuyo fichero de ajustes de armadura sería también el de esta obra: " +
                       Gemelo + "\n" + f.causa) +
            "\nFichero de ajustes de armadura que compartirían: " + RutaAjustes + "\n" + f.paso;

        o.mensajes.responde(RespuestaMensaje::Aceptar);
        ASSERT_TRUE(o.abre(Ruta));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      (f.error.empty() ? "La obra se abre, pero no se podrá grabar ni guardar "
                                         "ajustes de armadura mientras el otro fichero de obra "
                                         "siga en la carpeta.\n"
                                       : "La obra se abre, pero no se podrá grabar ni guardar "
                                         "ajustes de armadura mientras ese fichero siga en la "
                                         "carpeta sin que se pueda leer.\n") +
                      lineas)});

        o.mensajes.olvida();
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(o.almacen.GrabaObra(o.captura));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{
                      Error("No se ha grabado la obra. No se ha escrito nada.\n" + lineas +
                            " Luego vuelva a grabar la obra.")});

        o.mensajes.olvida();
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(o.almacen.GrabaUnTramoPresion(20, 1, 2, AjusteGuardado{15, 2, 2}));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{
                      Error("No se ha guardado la armadura elegida. No se ha escrito nada.\n" +
                            lineas + " Luego vuelva a guardar la armadura elegida.")});
        EXPECT_EQ(o.ficheros.Escrituras(Ruta), 0);
        EXPECT_EQ(o.ficheros.Escrituras(RutaAjustes), 0);
    }
}

// A read-only file is named with the step its owner can take: the engineer's own is given write
// permission, another user's is asked of its owner.
TEST(RehusosAlmacen, UnFicheroDeSoloLecturaDiceQuienPuedeCambiarlo)
{
    for (const bool propio : {true, false}) {
        SCOPED_TRACE(propio ? "suyo" : "de otro usuario");
        ObraPrueba o;
        o.ficheros.Pon(Ruta, Golden());
        ASSERT_TRUE(o.abre(Ruta));
        ASSERT_TRUE(o.almacen.CargaTramo(o.captura, 1));
        o.ficheros.MarcaSoloLectura(Ruta);
        o.ficheros.PonPoder(Ruta, {propio, true});
        o.mensajes.responde(RespuestaMensaje::Aceptar);
        EXPECT_FALSE(o.almacen.GrabaTramo(o.captura, false));
        EXPECT_EQ(o.mensajes.mostrados(),
                  std::vector<MensajeMostrado>{Error(
                      "No se ha grabado el tramo. No se ha escrito nada.\nEl fichero es de solo "
                      "lectura: " +
                      Ruta + "\n" +
                      (propio ? "Si quiere que se grabe sobre él, dele permiso de escritura."
                              : "Es un fichero de otro usuario: si quiere que se grabe sobre él, "
                                "pida a su dueño que le dé permiso de escritura.") +
                      " Luego vuelva a grabar el tramo.")});
        EXPECT_EQ(o.ficheros.Escrituras(Ruta), 0);
    }
}

} // namespace
} // namespace dravek
