/*
 * Checks the reinforcement of one metre of pipe wall and lists what it lays out. CompruebaArmado
 * rejects a wall whose thickness or either cover is not positive. When IndicadorCamisa is
 * positive, it only checks the steel ratios against a limit that depends on FCK. Otherwise it
 * lists the current layouts and runs the cracking check. That check homogenises the section, finds
 * the stress from moment and axial force for every hypothesis and section, and adds steel until no
 * stress goes over its admissible value. It then lays the steel out once and checks the laid-out
 * areas again.
 */
#include "core/reinforced/ComprobacionesArmado.h"

#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/reinforced/ListadoArmado.h"
#include "core/reinforced/ListadoAvisos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace dravek {

namespace {

constexpr double Equivalencia = 11.0; // steel counted 11 times in the homogenised section
constexpr double AnchoFaja = 100.0;   // cm, the metre of wall
constexpr double CmPorM = 100.0;
constexpr double CmCuadradosPorM2 = 10000.0;
constexpr double KpPorT = 1000.0;
constexpr double KpCmPorTm = 100000.0;
constexpr double IncrementoFisuracion = 0.5;   // cm2/m added to a cracked face
// Starts above any real admissible stress, so the first computed value always replaces it.
constexpr double SinTensionAdmisible = 1.0e20; // kp/cm2, start of the smallest admissible stress

constexpr std::array<double, 3> CoeficientesFisuracion = {1.5, 1.6, 1.7};
constexpr std::int16_t ControlIntenso = 1;

constexpr std::int32_t TextoMm = 589;
constexpr std::int32_t TextoCm2 = 593;
constexpr std::int32_t TextoEspesorInsuficiente = 565;
constexpr std::int32_t TextoComprobacionFisuracion = 578;
constexpr std::int32_t TextoArmaduraSinFisuracion = 663;
constexpr std::int32_t TextoPorMetro = 664;
constexpr std::int32_t TextoCaraInteriorDiametro = 665;
constexpr std::int32_t TextoCaraExteriorDiametro = 666;
constexpr std::int32_t TextoEspiras = 667;
constexpr std::int32_t TextoTotal = 668;

// NaN and infinities fail as well as zero and negatives, so a missing input is refused like a
// wrong one.
bool Positivo(double x)
{
    return std::isfinite(x) && x > 0;
}

// The wall as the checks need it, or the message that refuses it.
ErrorCalculo CompruebaGeometria(ContextoCalculo &contexto, double ESP, double RECI, double RECE)
{
    // Only the first bad value is reported, checked in the order thickness, inner cover, outer
    // cover.
    const std::int32_t rotulo = !Positivo(ESP)    ? TextoEspesor
                                : !Positivo(RECI) ? TextoRecubrimientoInterior
                                : !Positivo(RECE) ? TextoRecubrimientoExterior
                                                  : 0;
    if (rotulo == 0) {
        return {};
    }
    return FalloValorIncorrecto(contexto, rotulo);
}

void CompruebaCuantiaMaxima(ContextoCalculo &contexto, double ESP, double RECI, double RECE,
                            double Afi, double Afe, double Pi, double Pe)
{
    // Inner and outer ratios of the bending areas over a strip twice the cover deep, the total
    // ratio of the laid-out areas over the whole wall; a metre of pipe in every case.
    const double ri = Afi / (2.0 * RECI * CmCuadradosPorM2);
    // ESP and the covers are in metres, so 2·RECE·10000 is the cm² of a strip twice the cover deep
    // and 100 cm wide.
    const double re = Afe / (2.0 * RECE * CmCuadradosPorM2);
    const double rt = (Pi + Pe) / (ESP * CmCuadradosPorM2);
    const double ASC = CuantiaMaximaRetraccion(contexto.estado.tramo.FCK);
    if (ri > ASC || re > ASC || rt > ASC) {
        // The listing always shows the total ratio rt, even when only a face ratio went over the
        // limit.
        ListaCuantiaExcesiva(contexto, rt, PasadaNormal::Definitiva);
        contexto.estado.resultados.EstadoDiseno = EstadoCuantiaExcesiva;
    }
}

// Writes three indented lines for one face: the bar diameter in mm, the spirals per metre and the
// total laid-out area in cm².
void ListaCara(ContextoCalculo &contexto, const ClaveNumero &sinUnidad, std::int32_t textoDiametro,
               const DisposicionArmadura &cara)
{
    SalidaListado &salida = contexto.salida;
    const std::int32_t d = contexto.estado.ejecucion.DesplazamientoIdioma;
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(d, textoDiametro))
        .Numero(sinUnidad, cara.Diametro, 5, 0)
        .Blancos(1)
        .Texto(Texto(d, TextoMm))
        .Imprime(salida);
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(d, TextoEspiras))
        .Entero(cara.Espiras, 5)
        .Blancos(1)
        .Texto(Texto(d, TextoPorMetro))
        .Imprime(salida);
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(d, TextoTotal))
        .Numero(sinUnidad, cara.AreaDispuesta, 9, 1)
        .Blancos(1)
        .Texto(Texto(d, TextoCm2))
        .Imprime(salida);
}

void ListaArmaduraSinFisuracion(ContextoCalculo &contexto, const DisposicionArmadura &interior,
                                const DisposicionArmadura &exterior)
{
    EstadoObra &estado = contexto.estado;
    // Lists only while printing the Normal listing in the definitive pass, so earlier passes write
    // nothing.
    if (!estado.listado.Imprimiendo || estado.listado.TipoListado != ClaseListado::Normal ||
        !estado.resultados.PasadaDefinitiva) {
        return;
    }
    SalidaListado &salida = contexto.salida;
    Impresora &impresora = salida.impresora();
    salida.SaltaLineas(estado, 2);
    impresora.PonTamanoFuente(10);
    impresora.PonNegrita(true);
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(estado.ejecucion.DesplazamientoIdioma, TextoArmaduraSinFisuracion))
        .Imprime(salida);
    // Switches bold off again so the face lines that follow print in plain type.
    impresora.PonTamanoFuente(10);
    impresora.PonNegrita(false);
    salida.SaltaLineas(estado, 1);
    const ClaveNumero sinUnidad(estado.ejecucion, "");
    ListaCara(contexto, sinUnidad, TextoCaraInteriorDiametro, interior);
    salida.SaltaLineas(estado, 1);
    ListaCara(contexto, sinUnidad, TextoCaraExteriorDiametro, exterior);
}

// The check gave up: the wall cannot be kept from cracking by adding steel. The case ends, so
// the line goes to the Normal listing in any pass.
void ListaFisuracionSinSolucion(ContextoCalculo &contexto)
{
    const std::int32_t d = contexto.estado.ejecucion.DesplazamientoIdioma;
    ListaAvisoCaso(contexto,
                   Texto(d, TextoComprobacionFisuracion) + ": " +
                       Texto(d, TextoEspesorInsuficiente),
                   PasadaNormal::Cualquiera);
}

ResultadoSeccion CompruebaFisuracion(ContextoCalculo &contexto, double ESP, double RECI,
                                     double RECE, const TablaHipotesis &M, const TablaHipotesis &N,
                                     std::int16_t NHIPO, std::int16_t ultimaHipotesis,
                                     std::int16_t NSEC, std::int16_t IndicadorCamisa,
                                     DisposicionArmadura &interior, DisposicionArmadura &exterior,
                                     double CAMMAX)
{
    EstadoObra &estado = contexto.estado;
    ResultadosCaso &resultados = estado.resultados;
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;

    // The admissible stress is proportional to Fct, so a zero or missing tensile strength stops
    // the check before any stress is computed.
    const double Fct = estado.tramo.Fct;
    if (!Positivo(Fct)) {
        return {FalloArmado(contexto, Texto(d, TextoTraccionHormigon))};
    }
    const double c = CoeficienteFisuracion(estado.tramo.ClaseFisuracion, estado.tramo.TipoControl);
    // CoeficienteFisuracion returns 0 for a cracking class outside 1–3, which lands here.
    if (!(c > 0)) {
        return {FalloValorIncorrecto(contexto, TextoComprobacionFisuracion)};
    }

    // Rows and sections outside the tables are not looked at.
    const std::size_t primera = static_cast<std::size_t>(std::max<std::int16_t>(NHIPO, 1));
    const std::size_t ultima = static_cast<std::size_t>(
        std::clamp<std::int16_t>(ultimaHipotesis, 0, FilasTablaHipotesis));
    const std::size_t secciones =
        static_cast<std::size_t>(std::clamp<std::int16_t>(NSEC, 0, NumeroSecciones));

    // Converts metres to cm, the unit used by the homogenised section.
    const double h = ESP * CmPorM;
    const double ri = RECI * CmPorM;
    const double re = RECE * CmPorM;
    double Pi = interior.AreaDispuesta;
    double Pe = exterior.AreaDispuesta;

    resultados.TensionMaxima = 0;
    // TensionMaxima is reset after each added step of steel, but the minimum admissible stress is
    // kept over every restart and both passes.
    resultados.TensionAdmisibleMinima = SinTensionAdmisible;
    int pasada = 1;
    std::int32_t reinicios = 0;
    for (;;) {
        const SeccionHomogeneizada seccion = Homogeneiza(h, ri, re, Pi, Pe);
        bool fisura = false;
        for (std::size_t hip = primera; hip <= ultima && !fisura; ++hip) {
            for (std::size_t sec = 1; sec <= secciones; ++sec) {
                const double m = M[hip][sec];
                const TensionesFisuracion t = TensionesSeccion(seccion, h, m, N[hip][sec], Fct, c);
                // The stress check and the added steel use the same m, so a positive moment adds
                // steel on the inner face, where Homogeneiza's yg places the tension.
                if (t.sa < resultados.TensionAdmisibleMinima) {
                    resultados.TensionAdmisibleMinima = t.sa;
                }
                if (t.s > resultados.TensionMaxima) {
                    resultados.TensionMaxima = t.s;
                    resultados.TensionAdmisible = t.sa;
                }
                if (t.s > t.sa) {
                    fisura = true;
                    // The restart count runs over both passes. Past the limit the case ends with
                    // no error and 1 in the result's second field.
                    if (++reinicios > MaximoReiniciosFisuracion) {
                        ListaFisuracionSinSolucion(contexto);
                        return {{}, 1};
                    }
                    // Steel on the tension face, on both when the section has no moment.
                    if (m >= 0) {
                        Pi += IncrementoFisuracion;
                    }
                    if (m <= 0) {
                        Pe += IncrementoFisuracion;
                    }
                    // Leaving both loops re-homogenises the section with the new areas and starts
                    // again from the first hypothesis.
                    resultados.TensionMaxima = 0;
                    break;
                }
            }
        }
        if (fisura) {
            continue;
        }
        if (pasada == 2) {
            // Steel added in this pass is not laid out: the layouts stay those of pass 1.
            return {};
        }
        // The check writes no layer warning; the caller writes it once for the layouts it keeps.
        if (ErrorCalculo e = DisponeArmadura(contexto, Pi, IndicadorCamisa, CAMMAX, interior,
                                             CaraInterior, AvisoCapas::Informar)) {
            return {std::move(e)};
        }
        if (ErrorCalculo e = DisponeArmadura(contexto, Pe, IndicadorCamisa, CAMMAX, exterior,
                                             CaraExterior, AvisoCapas::Informar)) {
            return {std::move(e)};
        }
        Pi = interior.AreaDispuesta;
        Pe = exterior.AreaDispuesta;
        pasada = 2;
    }
}

} // namespace

double CuantiaMaximaRetraccion(double FCK)
{
    // Piecewise linear in FCK, capped at 0.33 above 600. For example, FCK 450 gives 0.125 +
    // 50·0.075/100 = 0.1625.
    if (FCK <= 350) {
        return 0.096;
    }
    if (FCK <= 400) {
        return 0.096 + (FCK - 350) * 0.049 / 100;
    }
    if (FCK <= 500) {
        return 0.125 + (FCK - 400) * 0.075 / 100;
    }
    if (FCK <= 600) {
        return 0.2 + (FCK - 500) * 0.13 / 100;
    }
    return 0.33;
}

double CoeficienteFisuracion(std::int16_t ClaseFisuracion, std::int16_t TipoControl)
{
    // 0 marks an unknown class, and the caller treats it as an incorrect value.
    if (ClaseFisuracion < 1 || ClaseFisuracion > 3) {
        return 0;
    }
    const double c = CoeficientesFisuracion[static_cast<std::size_t>(ClaseFisuracion - 1)];
    // Intense control lowers the coefficient by 0.1. For example, class 2 gives 1.6, or 1.5 with
    // ControlIntenso.
    return TipoControl == ControlIntenso ? c - 0.1 : c;
}

// y is measured from the inner face: inner steel sits at ri, outer steel at h − re, and steel
// counts 11 times in area and inertia. With h = 10 cm and no steel, Ah = 1000 cm², yg = 5 cm and I
// = 8333 cm⁴.
SeccionHomogeneizada Homogeneiza(double h, double ri, double re, double Pi, double Pe)
{
    SeccionHomogeneizada s;
    s.Ah = Equivalencia * (Pi + Pe) + AnchoFaja * h;
    s.yg = (AnchoFaja / 2.0 * h * h + Equivalencia * (Pi * ri + Pe * (h - re))) / s.Ah;
    s.I = AnchoFaja * h * h * h / 12.0 + AnchoFaja * h * (s.yg - h / 2.0) * (s.yg - h / 2.0) +
          Equivalencia * (Pe * (h - s.yg - re) * (h - s.yg - re) + Pi * (s.yg - ri) * (s.yg - ri));
    return s;
}

TensionesFisuracion TensionesSeccion(const SeccionHomogeneizada &seccion, double h, double M,
                                     double N, double Fct, double c)
{
    TensionesFisuracion t;
    // A positive moment takes the inner fibre distance yg, a negative one takes h − yg. t·m
    // becomes kp·cm through the factor 100000. With yg = 5 cm, I = 8333 cm⁴ and M = 0.1 t·m, sM =
    // 6 kp/cm².
    t.sM = M > 0 ? M * seccion.yg / seccion.I * KpCmPorTm
                 : -M * (h - seccion.yg) / seccion.I * KpCmPorTm;
    // N in t becomes kp over the homogenised area, giving kp/cm².
    t.sN = KpPorT * N / seccion.Ah;
    // With no tensile axial stress the factor takes its top value 1.4.
    if (t.sN <= 0) {
        t.f = 1.4;
    } else {
        const double q = t.sM / t.sN;
        // The factor rises from 1 to 1.25 at q = 5, then towards 1.4 at q = 10. For example, q = 7
        // gives 1.31.
        if (q <= 5) {
            t.f = 1 + 0.05 * q;
        } else if (q < 10) {
            t.f = 1.25 + 0.03 * (q - 5);
        } else {
            t.f = 1.4;
        }
    }
    // For example, Fct = 30, f = 1.4 and c = 1.5 give sa = 28 kp/cm².
    t.sa = Fct * t.f / c;
    t.s = t.sN + t.sM;
    return t;
}

ResultadoSeccion CompruebaArmado(ContextoCalculo &contexto, double ESP, double RECI, double RECE,
                                 const TablaHipotesis &MomentosPorHipotesis,
                                 const TablaHipotesis &AxilesPorHipotesis, std::int16_t NHIPO,
                                 std::int16_t ultimaHipotesis, std::int16_t NSEC,
                                 std::int16_t IndicadorCamisa, double Afi, double Afe,
                                 DisposicionArmadura &interior, DisposicionArmadura &exterior,
                                 double CAMMAX)
{
    // Geometry is checked before both branches, so neither the ratio check nor the cracking check
    // ever divides by a zero thickness or cover.
    if (ErrorCalculo e = CompruebaGeometria(contexto, ESP, RECI, RECE)) {
        return {std::move(e)};
    }
    // The jacketed case keeps the given layouts: it checks only the ratios, adds no steel and
    // lists nothing here.
    if (IndicadorCamisa > 0) {
        CompruebaCuantiaMaxima(contexto, ESP, RECI, RECE, Afi, Afe, interior.AreaDispuesta,
                               exterior.AreaDispuesta);
        return {};
    }
    // Lists the layouts as they stand before the cracking check adds any steel.
    ListaArmaduraSinFisuracion(contexto, interior, exterior);
    return CompruebaFisuracion(contexto, ESP, RECI, RECE, MomentosPorHipotesis, AxilesPorHipotesis,
                               NHIPO, ultimaHipotesis, NSEC, IndicadorCamisa, interior, exterior,
                               CAMMAX);
}

} // namespace dravek
