// The largest project the file can hold (545 runs, 4.2 MB) opened from the main menu's "open"
// and saved by its "save the project" beside 2 000 other files, as the engineer does it. The
// benchmark times each; its instructions are counted by callgrind on one open and one save,
// each alone in its own function:
//
//   valgrind --tool=callgrind --toggle-collect='*AbreMedido*' AlmacenBench --una-vez
//   valgrind --tool=callgrind --toggle-collect='*GrabaMedida*' AlmacenBench --una-vez
//
// (--una-vez: the project opened once and saved once, no benchmark run.)

#include "MedidasQt.h"
#include "ProgramaMedida.h"
#include "TramosMedida.h"
#include "apoyo/VentanasNulas.h"
#include "core/plataforma/Progreso.h"
#include "core/shell/ComandosCalculo.h"
#include "gui/plataforma/TrabajoImpresionQt.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace dravek::medida {
namespace {

// As many runs as a project file can address.
constexpr int TramosObra = 545;
// Other files in the project's folder when it is saved.
constexpr int FicherosJunto = 2000;

// The program with its 545-run project written and its commands wired, nothing open yet.
struct AlmacenMedido {
    AlmacenMedido()
        : p(TramosObra,
            [](EstadoObra &estado, int k) {
                PreparaTramo(estado,
                             k % 2 == 1 ? ClaseTramo::ArmadoConCamisa : ClaseTramo::Postesado, 2,
                             2, DatosPrograma());
            }),
          trabajo(p.estado, p.impresora, p.dialogos, p.configuracion, p.mensajes)
    {
        p.Conecta(ventanas, trabajo, progreso);
    }
    // Fills the project's folder with other files, as a folder of many projects is.
    bool LlenaCarpeta()
    {
        for (int i = 0; i < FicherosJunto; ++i) {
            std::ofstream otro(gui::deQt(p.Ruta(QStringLiteral("otra%1.txt").arg(i))));
            otro << "x";
            if (!otro) {
                return false;
            }
        }
        return true;
    }

    ProgramaMedida p;
    pruebas::VentanasNulas ventanas;
    gui::TrabajoImpresionQt trabajo;
    SinProgreso progreso;
};

// The main menu's "open", the project file chosen in its dialog.
[[gnu::noinline]] bool AbreMedido(AlmacenMedido &m)
{
    return m.p.Abre();
}

// The main menu's "save the project".
[[gnu::noinline]] bool GrabaMedida(AlmacenMedido &m)
{
    m.p.forma.menu().mnGrabaObra.Click();
    return m.p.mensajes.mostrados() == 0;
}

void BM_AbreObra545Tramos(benchmark::State &medida)
{
    for (auto _ : medida) {
        medida.PauseTiming();
        AlmacenMedido m;
        if (!m.p.fallo.empty()) {
            medida.SkipWithError(m.p.fallo.c_str());
            return;
        }
        medida.ResumeTiming();
        if (!AbreMedido(m)) {
            medida.SkipWithError("the project did not open");
            return;
        }
        medida.PauseTiming();
        m.p.forma.menu().mnCerrarObra.Click();
        medida.ResumeTiming();
    }
}

void BM_GrabaObraJuntoA2000(benchmark::State &medida)
{
    AlmacenMedido m;
    if (!m.p.fallo.empty() || !AbreMedido(m) || !m.LlenaCarpeta()) {
        medida.SkipWithError("the project did not open");
        return;
    }
    for (auto _ : medida) {
        if (!GrabaMedida(m)) {
            medida.SkipWithError("the project was not saved");
            return;
        }
    }
}

BENCHMARK(BM_AbreObra545Tramos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabaObraJuntoA2000)->Unit(benchmark::kMillisecond);

// One open and one save, for callgrind.
int UnaVez()
{
    AlmacenMedido m;
    if (!m.p.fallo.empty()) {
        std::cerr << "not prepared: " << m.p.fallo << '\n';
        return 1;
    }
    // Opened in a folder of its own, saved among many files.
    if (!AbreMedido(m)) {
        std::cerr << "the project did not open\n";
        return 1;
    }
    if (!m.LlenaCarpeta()) {
        std::cerr << "the folder was not filled\n";
        return 1;
    }
    if (!GrabaMedida(m)) {
        std::cerr << "the project was not saved\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace dravek::medida

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[argc - 1], "--una-vez") == 0) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        }
        QGuiApplication aplicacion(argc, argv);
        return dravek::medida::UnaVez();
    }
    return dravek::medida::EjecutaMedidasQt<QGuiApplication>(argc, argv);
}
