/*
 * Helpers for the adjustment window's case steps and bounds; each reads only its arguments, and a
 * step that cannot be taken comes back as an empty optional.
 */
#include "core/adjustment/PasosCaso.h"

#include <cmath>

namespace dravek {

std::optional<double> PasoAltura(double H, double IncrementoAltura, double AlturaInicial,
                                 double AlturaFinal, bool siguiente)
{
    // An overshoot, however small, gives nothing instead of snapping: with H 2.0, step 0.5 and
    // AlturaFinal 2.49, 2.5 > 2.49 ends the range.
    if (siguiente ? H + IncrementoAltura > AlturaFinal : H - IncrementoAltura < AlturaInicial) {
        return std::nullopt;
    }
    const double cota = siguiente ? AlturaFinal : AlturaInicial;
    double nueva = siguiente ? H + IncrementoAltura : H - IncrementoAltura;
    if (std::abs(nueva - cota) < 0.01) {
        nueva = cota;
    }
    return nueva;
}

double IncrementoPresionVentana(const EstadoObra &estado)
{
    const DatosTramo &tramo = estado.tramo;
    double s = (tramo.DPInicialTramo > 0 || tramo.DPFinalTramo > 0)
                   ? tramo.IncrementoPresionTramo
                   : estado.obra.IncrementoPresionObra;
    const double pendiente = estado.calculo.PendienteLeyMDP;
    if (pendiente == 0 || !std::isfinite(pendiente)) {
        return 0.0;
    }
    s /= pendiente;
    if (estado.ejecucion.SistemaUnidades == "SI") {
        s *= FactorTensiones;
    }
    return std::isfinite(s) ? s : 0.0;
}

std::optional<double> PasoPresion(double P, double s, double b, bool siguiente)
{
    // Here a small overshoot passes and is snapped: with P 9, s 1.0005 and b 10, the test sees
    // 9.9995, which is not above 10, so the result 10.0005 then takes 10.
    if (s == 0 || (siguiente ? P + s - 0.001 > b : P - s + 0.001 < b)) {
        return std::nullopt;
    }
    double nueva = siguiente ? P + s : P - s;
    if (std::abs(b - nueva) < 0.01) {
        nueva = b;
    }
    return nueva;
}

bool RecubrimientosCaben(double interior, double exterior, double espesor)
{
    // The comparison is strict: covers of 5 and 7 cm in a 12 cm wall are refused.
    return interior + exterior < espesor;
}

double ArmaduraMaximaPared(double espesor)
{
    return 100 * espesor;
}

double RecubrimientoMaximoPared(double espesor)
{
    // Tenths counted in whole numbers, so that 12 cm gives 11.9 and not 11.899999.
    constexpr double Decimas = 10;
    // The 1e-6 stops a product landing a hair above a whole number from rising a tenth; 12.34 cm
    // gives ceil(123.4) = 124, minus 1, so 12.3.
    return (std::ceil(espesor * Decimas - 1e-6) - 1) / Decimas;
}

} // namespace dravek
