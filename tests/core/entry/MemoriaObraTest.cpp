// Files larger than the memory the program can get: a project file far larger than any, or
// larger than what is left, chosen to be opened; a save, a stored choice or the voiding of a
// run's choices, whose copy of a large file's image finds the memory short. Each is told, nothing
// is written that was not told, and the program goes on.

#include "core/entry/GuardadoPrueba.h"

#include <gtest/gtest.h>

namespace dravek {
namespace {

using namespace guardado;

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
                                   "No se ha guardado la armadura elegida. No se ha escrito "
                                   "nada.\nNo hay memoria bastante para preparar lo que se "
                                   "grabaría en el fichero: " +
                                   dpe +
                                   "\nCierre otros programas para dejar memoria libre. Luego "
                                   "vuelva a guardar la armadura elegida.")});
        const std::string despues = LeeFicheroPrueba(dpe);
        EXPECT_EQ(despues == antes, !c.guardada);
        EXPECT_EQ(despues.size(), antes.size());
        EXPECT_EQ(
            FicheroAjustes(m_disco, dpe, otra.estado.ejecucion).BuscaAjusteGuardado(20, 1, 2),
            c.guardada ? 3 : 0);
        otra.almacen.CierraObra();
    }
}

// A run saved with a change of its design, whose stored choices are to be voided in an
// adjustments file of some megabytes while the memory runs short: the run is saved, the choices
// that could not be voided are told and kept as they were, and the next calculation voids them
// first, the memory sufficing again.
TEST_F(GuardadoEnDisco, LosAjustesDeUnTramoSeAnulanSinMemoriaMasTarde)
{
    constexpr std::size_t Grande = std::size_t{4} << 20;
    ASSERT_EQ(::truncate(dpe.c_str(), off_t{6} << 20), 0);
    const std::string antes = LeeFicheroPrueba(dpe);
    struct Caso {
        std::string nombre;
        int permitidas;
        bool anulados;
    };
    for (const Caso &c : std::vector<Caso>{
             {"falta memoria para leer el fichero", 0, false},
             {"falta memoria para la copia que se cambia", 1, false},
             {"la memoria basta", 2, true},
         }) {
        SCOPED_TRACE(c.nombre);
        // The project as it was, its run's concrete not yet changed.
        ASSERT_EQ(m_disco.EscribeEntero(dvk, viejaObra), "");
        ASSERT_EQ(m_disco.EscribeEntero(dpe, antes), "");
        ObraPrueba otra{',', &m_disco};
        ASSERT_TRUE(otra.abre(dvk));
        ASSERT_TRUE(otra.almacen.CargaTramo(otra.captura, 1));
        otra.estado.tramo.TramoActual = 1;
        ponTexto(otra.captura.edFck, "40,0");
        if (!c.anulados) {
            otra.mensajes.responde(RespuestaMensaje::Aceptar);
        }
        bool grabado = false;
        {
            const pruebas::ReservasFallidas reservas(Grande, c.permitidas);
            grabado = otra.almacen.GrabaTramo(otra.captura, false);
        }
        EXPECT_TRUE(grabado);
        EXPECT_EQ(otra.mensajes.mostrados(),
                  c.anulados
                      ? std::vector<MensajeMostrado>{}
                      : std::vector<MensajeMostrado>{Error(
                            "No se han podido anular los ajustes de armadura guardados del tramo "
                            "1: " +
                            dpe +
                            "\nNo hay memoria bastante para leerlo.\nCierre otros programas para "
                            "dejar memoria libre.\nEl tramo no se calculará mientras no se anulen "
                            "sus ajustes de armadura guardados.")});
        const auto Busca = [&] {
            return FicheroAjustes(m_disco, dpe, otra.estado.ejecucion)
                .BuscaAjusteGuardado(10, 1, 2);
        };
        EXPECT_EQ(LeeFicheroPrueba(dpe) == antes, !c.anulados);
        EXPECT_EQ(Busca(), c.anulados ? -1 : 1);
        // The calculation voids them first, or finds them voided.
        const AlmacenObra::AjustesCalculo calculo = otra.almacen.AjustesParaCalcular(otra.captura);
        EXPECT_TRUE(calculo.permitido);
        EXPECT_NE(calculo.ajustes, nullptr);
        EXPECT_EQ(Busca(), -1);
        otra.almacen.CierraObra();
    }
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
        EXPECT_EQ(
            otra.mensajes.mostrados(),
            c.grabada
                ? std::vector<MensajeMostrado>{}
                : std::vector<MensajeMostrado>{Error(
                      (c.tramo ? "No se ha grabado el tramo." : "No se ha grabado la obra.") +
                      std::string(" No se ha escrito nada.\nNo hay memoria bastante "
                                  "para preparar lo que se grabaría en el fichero: ") +
                      dvk +
                      "\nCierre otros programas para dejar memoria libre. Luego "
                      "vuelva a grabar " +
                      (c.tramo ? "el tramo." : "la obra."))});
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
                  "\nNo hay memoria bastante para leerlo.\nCierre otros programas para dejar "
                  "memoria libre. Luego vuelva a abrir la obra.")};
        ::_exit(abierta ? 3 : p.mensajes.mostrados() == esperados ? 0 : 4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    QuitaCarpetaDelHijo(ObraPrueba::PrefijoCarpeta, hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
#endif
}

} // namespace
} // namespace dravek
