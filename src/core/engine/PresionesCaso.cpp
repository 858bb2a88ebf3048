/*
 * Chooses, for one run, the fill-height range and the two-point DP->MDP law, and turns a DP into
 * the case's MDP, PP and STP. Data flows from estado.obra and estado.tramo into estado.calculo,
 * and from calculo into estado.caso. PreparaLeyMDP must run before CalculaMDP, and CalculaMDP
 * before CalculaPP and CalculaSTP, which read the MDP it stores.
 */
#include "core/engine/PresionesCaso.h"

#include <algorithm>

namespace dravek {

bool RangoAlturasDelTramo(const DatosTramo &tramo)
{
    return tramo.AlturaInicialTramo > 0 || tramo.AlturaFinalTramo > 0;
}

void RangoAlturas(EstadoObra &estado)
{
    const DatosObra &obra = estado.obra;
    DatosTramo &tramo = estado.tramo;
    DatosCalculo &calculo = estado.calculo;
    if (RangoAlturasDelTramo(tramo)) {
        calculo.AlturaInicial = tramo.AlturaInicialTramo;
        calculo.AlturaFinal = tramo.AlturaFinalTramo;
    } else {
        calculo.AlturaInicial = obra.AlturaInicialObra;
        calculo.AlturaFinal = obra.AlturaFinalObra;
        tramo.IncrementoAltura = obra.IncrementoAlturaObra;
    }
    estado.caso.AlturaActual = calculo.AlturaInicial;
}

bool RangoPresionesDelTramo(const DatosTramo &tramo)
{
    return tramo.DPInicialTramo > 0 || tramo.DPFinalTramo > 0;
}

double PresionInicialCasos(const EstadoObra &estado)
{
    return RangoPresionesDelTramo(estado.tramo) ? estado.tramo.DPInicialTramo
                                                : estado.obra.DPInicialObra;
}

bool LeyMDPDelTramo(const DatosTramo &tramo)
{
    // Unlike RangoPresionesDelTramo, a run giving only its MDP points still replaces all four of
    // the project's pressures.
    return tramo.DPInicialTramo > 0 || tramo.DPFinalTramo > 0 || tramo.MDPInicialTramo > 0 ||
           tramo.MDPFinalTramo > 0;
}

void PreparaLeyMDP(EstadoObra &estado)
{
    const DatosObra &obra = estado.obra;
    const DatosTramo &tramo = estado.tramo;
    DatosCalculo &calculo = estado.calculo;
    if (LeyMDPDelTramo(tramo)) {
        calculo.DPInicialLey = tramo.DPInicialTramo;
        calculo.MDPInicialLey = tramo.MDPInicialTramo;
        calculo.DPFinalLey = tramo.DPFinalTramo;
        calculo.MDPFinalLey = tramo.MDPFinalTramo;
    } else {
        calculo.DPInicialLey = obra.DPInicialObra;
        calculo.MDPInicialLey = obra.MDPInicialObra;
        calculo.DPFinalLey = obra.DPFinalObra;
        calculo.MDPFinalLey = obra.MDPFinalObra;
    }
    // Example: DP 10->20 and MDP 12->25 give a slope of 13/10 = 1.3.
    const double tramoDP = calculo.DPFinalLey - calculo.DPInicialLey;
    if (tramoDP > 0) {
        calculo.PendienteLeyMDP = (calculo.MDPFinalLey - calculo.MDPInicialLey) / tramoDP;
    } else {
        calculo.PendienteLeyMDP = 1.0;
    }
}

void CalculaMDP(EstadoObra &estado, double DP)
{
    const DatosCalculo &calculo = estado.calculo;
    // Example: with the law above, DP 15 gives (15 - 10) * 1.3 + 12 = 18.5.
    estado.caso.MDP =
        (DP - calculo.DPInicialLey) * calculo.PendienteLeyMDP + calculo.MDPInicialLey;
}

void CalculaPP(EstadoObra &estado)
{
    DatosCaso &caso = estado.caso;
    // Pipes up to 1200 mm inside are tested 2 at above MDP at least, larger ones 1 at.
    const double margen = estado.tramo.vDi * 1000 <= 1200 ? 2.0 : 1.0;
    // Example: MDP 8 gives max(9.6, 10) = 10; MDP 20 gives max(24, 22) = 24.
    caso.PP = std::max(1.2 * caso.MDP, caso.MDP + margen);
}

void CalculaSTP(EstadoObra &estado)
{
    DatosCaso &caso = estado.caso;
    if (estado.obra.GolpeArieteCalculado != Falso) {
        caso.STP = caso.MDP + 1;
    } else {
        // Example: MDP 8 gives min(12, 13) = 12; MDP 20 gives min(30, 25) = 25.
        caso.STP = std::min(1.5 * caso.MDP, caso.MDP + 5);
    }
}

void GuardaPP(EstadoObra &estado)
{
    estado.caso.PPNeta = estado.caso.PP;
}

} // namespace dravek
