// Cases per second of a printed listing as the print command calculates it: the three runs of
// CalculoBench with the real designs and the debug file written to a real file, the Normal and
// the Tabular listing handed to the tests' recording printer, which keeps every line and every
// change of font as a printer driver would be handed them. What a case costs here over what it
// costs in CalculoBench is the price of the printed listing over the screen's.
//
// For the instructions a case inside the case loop, callgrind on one benchmark, one command
// after the first, counting in the command alone:
//
//   valgrind --tool=callgrind --toggle-collect='*ComandoMedido*'
//       bin/ImpresoBench --benchmark_filter='BM_NormalPostesado/20$' --benchmark_min_time=1e-9
//
// and the total over the cases. The first command, not counted, has grown the recording
// printer's memory to what a command records, which the later ones reuse: a printer driver
// does not keep every line it was given.

#include "InformeMedida.h"
#include "TramosMedida.h"
#include "apoyo/ImpresoraGrabadora.h"
#include "core/design/DisenoTubo.h"
#include "core/engine/ContextoCalculo.h"
#include "core/listing/AnchoListado.h"
#include "core/listing/Depuracion.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace dravek::medida {
namespace {

// The command as the print button runs it, apart, for callgrind to count it alone.
[[gnu::noinline]] ErrorCalculo ComandoMedido(ContextoCalculo &contexto)
{
    return CalculaComoComando(contexto);
}

// Argument: fill heights = DPs per height, so n x n cases. The first command is not timed: it
// first reaches the code and makes the recording printer's room.
void ImprimeTramo(benchmark::State &medida, ClaseTramo clase, ClaseListado tipo)
{
    const int n = static_cast<int>(medida.range(0));
    EstadoObra estado;
    PreparaTramo(estado, clase, n, n, std::string(DRAVEK_DATOS_PROGRAMA) + "/");
    RelojFijo reloj;
    pruebas::ImpresoraGrabadora impresora;
    SalidaListado salida{reloj, impresora};
    FicheroDepuracion depuracion{CarpetaDepuracion()};
    DisenoTubo diseno;
    ContextoCalculo contexto{estado, salida, depuracion, diseno};

    // As the listing window's print button: one document from page 0.
    const auto imprime = [&](bool medido) {
        impresora.olvida();
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = tipo;
        estado.listado.NumeroPagina = 0;
        PreparaImpresoraListado(impresora, estado.listado);
        const GuardaFicheroDepuracion ficheroAbierto(depuracion);
        ErrorCalculo error = medido ? ComandoMedido(contexto) : CalculaComoComando(contexto);
        if (!error && impresora.FinDocumento() != SinErrorImpresora) {
            error = ErrorCalculo::Con("the document was not ended");
        }
        return error;
    };

    if (const ErrorCalculo error = imprime(false)) {
        medida.SkipWithError(error.mensaje.c_str());
        return;
    }
    const std::int32_t casos = estado.caso.ContadorCasos;
    if (casos != n * n) {
        medida.SkipWithError("the run did not calculate all its cases");
        return;
    }
    for (auto _ : medida) {
        if (const ErrorCalculo error = imprime(true)) {
            medida.SkipWithError(error.mensaje.c_str());
            break;
        }
        benchmark::DoNotOptimize(impresora.operaciones().data());
    }
    medida.counters["casos"] = static_cast<double>(casos);
    medida.counters["casos/s"] = benchmark::Counter(static_cast<double>(casos),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    medida.counters["s/caso"] = benchmark::Counter(static_cast<double>(casos),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    medida.counters["lineas/caso"] =
        static_cast<double>(impresora.lineas().size()) / static_cast<double>(casos);
}

void BM_NormalArmadoConCamisa(benchmark::State &medida)
{
    ImprimeTramo(medida, ClaseTramo::ArmadoConCamisa, ClaseListado::Normal);
}

void BM_NormalArmadoSoloCamisa(benchmark::State &medida)
{
    ImprimeTramo(medida, ClaseTramo::ArmadoSoloCamisa, ClaseListado::Normal);
}

void BM_NormalPostesado(benchmark::State &medida)
{
    ImprimeTramo(medida, ClaseTramo::Postesado, ClaseListado::Normal);
}

void BM_TabularArmadoConCamisa(benchmark::State &medida)
{
    ImprimeTramo(medida, ClaseTramo::ArmadoConCamisa, ClaseListado::Tabular);
}

void BM_TabularPostesado(benchmark::State &medida)
{
    ImprimeTramo(medida, ClaseTramo::Postesado, ClaseListado::Tabular);
}

BENCHMARK(BM_NormalArmadoConCamisa)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalArmadoSoloCamisa)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalPostesado)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabularArmadoConCamisa)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabularPostesado)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravek::medida

int main(int argc, char **argv)
{
    return dravek::medida::EjecutaMedidas(argc, argv);
}
