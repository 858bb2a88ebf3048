/*
 * Computes the necessary-reinforcement check for the adjustment window and writes its derivation
 * to a debug listing. CalculaCantidades gathers the shared stresses and depths first.
 * Calculo_Arm_Necesaria then walks the sections in OrdenSecciones. For each one it picks the
 * tension side, converts the governing moment and axial force to kp.cm and kp per metre, and sizes
 * the tension layer with Lineas_1050, which appends its working to the shared `lineas`. The rows
 * keep two-decimal texts that are read back for the warnings. A governing hypothesis of 1 skips
 * all of this: TraccionPura fills the rows, and no listing is written.
 */
#include "core/adjustment/ArmaduraNecesaria.h"

#include "core/listing/Depuracion.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/Utf8.h"
#include "core/validation/FuncionesGenerales.h"

#include <cmath>
#include <string_view>

namespace dravek {

namespace {

// Width b of the K2 denominator Fcad·b·d², so concrete capacity is taken per metre of pipe.
constexpr double AnchoBanda = 100.0; // cm, the strip of one metre of pipe
constexpr std::string_view MascaraArmadura = "####0.00";
// Resource text shown in place of the necessary amount when a section yields no value.
constexpr int TextoNoComprobable = 1560;

// Turns an infinite or NaN quotient into no value, so the caller marks the section not checkable
// instead of showing it.
std::optional<double> SiFinito(double valor)
{
    if (!std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

// Appends `n` empty lines; zero or a negative `n` appends nothing.
void Vacias(std::vector<std::string> &lineas, int n)
{
    for (int i = 0; i < n; ++i) {
        lineas.emplace_back();
    }
}

// Puts a second item at column `columna` of the line, or on a new line when the first part
// already reaches it.
LineaDepuracion SegundaColumna(std::vector<std::string> &lineas, const std::string &separador,
                               const LineaDepuracion &primera, int columna)
{
    // Counts UTF-8 characters rather than bytes, so accented text does not shift the column. With
    // 30 characters used and `columna` 45, 14 spaces are added and the second item starts at
    // character 45. With 44 or more used, the first part is flushed as its own line and a new line
    // is begun.
    const auto ocupadas = static_cast<int>(CuentaCaracteresUtf8(primera.Linea()));
    if (ocupadas < columna - 1) {
        LineaDepuracion linea = primera;
        linea.Anade(std::string(static_cast<std::size_t>(columna - 1 - ocupadas), ' '));
        return linea;
    }
    lineas.push_back(primera.Linea());
    return LineaDepuracion(separador, columna);
}

std::string Formatea(const EstadoObra &estado, double valor)
{
    return FormateaMascara(valor, MascaraArmadura, estado.ejecucion.SeparadorDecimalLocal);
}

// The shown text read back as a number; a text of the mask always reads.
double Relee(const EstadoObra &estado, const std::string &texto)
{
    // Text that does not parse reads as 0.
    return TextoANumero(estado.ejecucion, texto).value_or(0.0);
}

} // namespace

CantidadesComprobacion CalculaCantidades(const EstadoObra &estado,
                                         const RecubrimientosComprobacion &recubrimientos)
{
    // Fcad is 0 when GamaB·GamaF is 0 or the quotient is not finite. For example, FCK 350 with
    // factors 1.5 and 1.6 gives 350 / 2.4 = 145.83. The arm z is t − ci − ce: t 20 with covers 3
    // and 3 gives 14.
    CantidadesComprobacion c;
    c.s = estado.tramo.Fyd;
    const double factores = estado.tramo.GamaB * estado.tramo.GamaF;
    c.Fcad = factores != 0 ? estado.tramo.FCK / factores : 0.0;
    if (!std::isfinite(c.Fcad)) {
        c.Fcad = 0;
    }
    c.t = estado.calculo.EspesorTramo;
    c.ci = recubrimientos.Interior;
    c.ce = recubrimientos.Exterior;
    c.z = c.t - c.ci - c.ce;
    return c;
}

int ElementoSeccion(SeccionComprobacion seccion)
{
    // Solera, and any value outside the three cases, falls through to element 3.
    switch (seccion) {
    case SeccionComprobacion::Clave:
        return 1;
    case SeccionComprobacion::Rinones:
        return 2;
    case SeccionComprobacion::Solera:
        break;
    }
    return 3;
}

int FilaSeccion(SeccionComprobacion seccion)
{
    return ElementoSeccion(seccion) - 1;
}

bool TraccionInterior(SeccionComprobacion seccion, double momento)
{
    // A zero moment puts the tension inside for crown and invert, but outside for the haunch.
    return seccion == SeccionComprobacion::Rinones ? momento > 0 : momento >= 0;
}

double CalculaM(double M)
{
    // 1 t.m = 1000 kp × 100 cm, so −2.5 gives 250000. The sign is dropped because TraccionInterior
    // has already chosen the side from it.
    return std::abs(M) * 100000.0;
}

double PresionHipotesis(std::int16_t HipotesisPesima, double p, const DatosCaso &caso)
{
    // Hypotheses 1, 2, 3 and 5 ignore `p`; only the default case passes it through.
    switch (HipotesisPesima) {
    case 1:
        return caso.PPNeta;
    case 2:
        return 0.0;
    case 3:
        return caso.STP;
    case 5:
        return caso.MDP;
    default:
        return p;
    }
}

double CalculaN(double N, double p, double D)
{
    // 1 kp/cm2 is 10 t/m2, and p·10·D/2 is the ring tension in t per m. For example, N 5, p 10, D
    // 1.2 gives (5 + 60)·1000 = 65000 kp.
    return (N + p * 10.0 * D / 2.0) * 1000.0;
}

std::optional<double> Linea_5240(double M, double N, double z, double d, double Fcad, double s,
                                 double &CasoExcentricidad)
{
    // Set before the guards, so the caller reads 0 even when no value is returned.
    CasoExcentricidad = 0.0;
    if (N == 0 || d == 0 || Fcad == 0 || s == 0) {
        return std::nullopt;
    }
    // With M 1000000, N 50000, z 14, d 17, Fcad 100 and s 4000, K1 = (20 − 7)/17 = 0.765 and K2 =
    // 650000/2890000 = 0.225. The area is (1 + 0.97·0.765·1.225)·12.5 = 23.86.
    const double K1 = (M / N - z / 2.0) / d;
    const double K2 = (M - N * z / 2.0) / (Fcad * AnchoBanda * d * d);
    return SiFinito((1.0 + 0.97 * K1 * (1.0 + K2)) * N / s);
}

std::optional<double> Linea_5050(double N, double M, double z, double s, double d, double Fcad,
                                 double &CasoExcentricidad)
{
    if (N == 0) {
        CasoExcentricidad = 0.0;
        return std::nullopt;
    }
    // N is nonzero here, so this is N > 0 with an eccentricity within half the arm. For example, M
    // 250000, N 65000, z 14 and s 4100 give (3.846/14 + 0.5)·15.85 = 12.28. Any compression-free
    // case with larger eccentricity, and every negative N, goes to Linea_5240.
    if (N >= 0 && M / N <= z / 2.0) {
        CasoExcentricidad = 1.0;
        if (z == 0 || s == 0) {
            return std::nullopt;
        }
        return SiFinito((M / N / z + 0.5) * N / s);
    }
    return Linea_5240(M, N, z, d, Fcad, s, CasoExcentricidad);
}

std::optional<double> Linea_6000(double a, double b, double c, double d, double e)
{
    if (a * b == 0) {
        return std::nullopt;
    }
    // The result is the '+' root of a·b·x² + B·x − c·e = 0. It returns no value for a negative
    // discriminant or a zero a·b.
    const double B = a * b * c - a * d - e;
    const double discriminante = B * B + 4.0 * a * b * c * e;
    if (discriminante < 0) {
        return std::nullopt;
    }
    return SiFinito((-B + std::sqrt(discriminante)) / 2.0 / b / a);
}

std::optional<double> Linea_6030(double a, double b, double c, double d, double e)
{
    // Closed form c·(a·b·c − b·d − e)/(e − a·b·c); equal terms in the divisor give no value.
    const double divisor = e - a * b * c;
    if (divisor == 0) {
        return std::nullopt;
    }
    return SiFinito((a * b * c * c - b * d * c - c * e) / divisor);
}

std::optional<double> Lineas_1050(double A1, double A2, double M, double z, double N, double s,
                                  double d, double Fcad, std::vector<std::string> &lineas,
                                  const std::string &separador)
{
    // Follows Linea_5050's branches, but the small-eccentricity share is A1/(A1 + A2) instead of
    // 0.5, and every step is written out.
    lineas.push_back(LineaDepuracion(separador)
                         .Anade(" A1 = ###.##                  A2 = ###.##")
                         .Anade(A1)
                         .Anade(A2)
                         .Linea());
    Vacias(lineas, 2);
    // A zero axial force leaves the quotient line without its result and ends the section without
    // a value.
    if (N == 0) {
        lineas.push_back(LineaDepuracion(separador)
                             .Anade(" M/N = ######. / ######.= ")
                             .Anade(M)
                             .Anade(N)
                             .Linea());
        return std::nullopt;
    }
    const double e = M / N;
    lineas.push_back(LineaDepuracion(separador)
                         .Anade(" M/N = ######. / ######.= ###.## ")
                         .Anade(M)
                         .Anade(N)
                         .Anade(e)
                         .Linea());
    if (N < 0) {
        lineas.push_back(LineaDepuracion(separador).Anade(" N  < 0.  ").Linea());
    }
    Vacias(lineas, 1);

    // For example, A1 10 and A2 5 give a share of 0.667. A zero sum, arm or steel stress returns
    // no value after the comparison line is written.
    if (N >= 0 && e <= z / 2.0) {
        lineas.push_back(LineaDepuracion(separador)
                             .Anade(" M / N  <= BRAZO / 2 = ##.## / 2 = ##.## ")
                             .Anade(z)
                             .SiguienteZona()
                             .Anade(z / 2.0)
                             .Linea());
        Vacias(lineas, 1);
        if (A1 + A2 == 0 || z == 0 || s == 0) {
            return std::nullopt;
        }
        const double reparto = A1 / (A1 + A2);
        lineas.push_back(LineaDepuracion(separador)
                             .Anade("A1 / ( A1 + A2 ) = ###.## / ( ###.## + ###.## ) = #.## ")
                             .Anade(A1)
                             .Anade(A1)
                             .Anade(A2)
                             .Anade(reparto)
                             .Linea());
        return SiFinito((e / z + reparto) * N / s);
    }

    // Negative N skips the arm comparison, since only N ≥ 0 can use the small-eccentricity form.
    if (N < 0) {
        lineas.push_back(LineaDepuracion(separador, 1).Anade(" N  < 0.").Linea());
    } else {
        lineas.push_back(LineaDepuracion(separador)
                             .Anade(" M / N  > BRAZO / 2 = ##.## / 2 = ###.## ")
                             .Anade(z)
                             .SiguienteZona()
                             .Anade(z / 2.0)
                             .Linea());
        Vacias(lineas, 1);
    }
    if (d == 0 || Fcad == 0 || s == 0) {
        return std::nullopt;
    }
    // Same K1, K2 and area as Linea_5240 for the same inputs, so both paths agree on the number.
    const double K1 = (e - z / 2.0) / d;
    const double K2 = (M - N * z / 2.0) / (Fcad * AnchoBanda * d * d);
    lineas.push_back(LineaDepuracion(separador).Anade("K1 = (M / N - BRAZO/2 ) / CANTO").Linea());
    lineas.push_back(LineaDepuracion(separador)
                         .Anade("K1 = (######. / ######. - ##.## /2) / ##.##")
                         .Anade(M)
                         .Anade(N)
                         .Anade(z)
                         .Anade(d)
                         .Linea());
    lineas.push_back(LineaDepuracion(separador).Anade("K1 = ###.###").Anade(K1).Linea());
    lineas.push_back(LineaDepuracion(separador)
                         .Anade("K2 = (M - N * BRAZO/2 ) /(Fcad*ANCHO*CANTO*CANTO)")
                         .Linea());
    lineas.push_back(LineaDepuracion(separador)
                         .Anade("K2 = (######. - ######. * ##.## /2) / (###.##*100*##.##*##.##)")
                         .Anade(M)
                         .Anade(N)
                         .Anade(z)
                         .Anade(Fcad)
                         .Anade(d)
                         .Anade(d)
                         .Linea());
    lineas.push_back(LineaDepuracion(separador).Anade("K2 = ####.###").Anade(K2).Linea());
    lineas.push_back(LineaDepuracion(separador)
                         .Anade("A1 = N /####. * ( 1 + K1 * 0.97 * (1+K2))")
                         .Anade(s)
                         .Linea());
    lineas.push_back(LineaDepuracion(separador)
                         .Anade("A1 = ######. /####. * ( 1 + ####.### * 0.97 * (1+####.###))")
                         .Anade(N)
                         .Anade(s)
                         .Anade(K1)
                         .Anade(K2)
                         .Linea());
    return SiFinito((1.0 + 0.97 * K1 * (1.0 + K2)) * N / s);
}

namespace {

ResultadoComprobacion TraccionPura(const EstadoObra &estado, double Ai, double Ae)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    // The pure-tension design's results: element 2 is taken as the necessary exterior area and
    // element 1 as the interior one.
    const auto &h1 = estado.resultados.ResultadosHipotesis[1];
    ResultadoComprobacion r;
    const std::array<std::string, 6> rotulos = RotulosFilasComprobacion(d);
    const std::array<double, 2> dispuestas{Ae, Ai};
    const std::array<double, 2> necesarias{h1[2], h1[1]};
    // Captions 3 to 5 of RotulosFilasComprobacion give rows 0, 1 and 2 (exterior, interior,
    // total).
    for (std::size_t i = 0; i < 3; ++i) {
        r.filas[i].Posicion = rotulos[3 + i];
    }
    for (std::size_t i = 0; i < 2; ++i) {
        r.filas[i].Dispuesta = Formatea(estado, dispuestas[i]);
        r.filas[i].Necesaria = Formatea(estado, necesarias[i]);
    }
    // Both totals are the sums of the two figures shown above them: the provided one could
    // only be the sum of rounded figures (the chosen steel is read from the boxes), so a
    // necessary total rounded from the exact sum (26.67 against 13.33 + 13.33) would flag the
    // design's own reinforcement as one hundredth short.
    const auto suma = [&](const std::string FilaComprobacion::*columna) {
        return Formatea(estado,
                        Relee(estado, r.filas[0].*columna) + Relee(estado, r.filas[1].*columna));
    };
    r.filas[2].Dispuesta = suma(&FilaComprobacion::Dispuesta);
    r.filas[2].Necesaria = suma(&FilaComprobacion::Necesaria);
    // Compares the shown, rounded figures, so equal texts never raise a warning.
    for (FilaComprobacion &fila : r.filas) {
        fila.Alerta = Relee(estado, fila.Necesaria) > Relee(estado, fila.Dispuesta);
    }
    return r;
}

} // namespace

ResultadoComprobacion Calculo_Arm_Necesaria(const EstadoObra &estado,
                                            const ArmaduraElegida &elegida,
                                            const RecubrimientosComprobacion &recubrimientos,
                                            DepuracionAjuste &depuracion)
{
    // The interior layer counts cylinder and spirals together.
    const double Ai = elegida.Camisa + elegida.Refuerzo;
    const double Ae = elegida.Exterior;
    const ResultadosCaso &res = estado.resultados;
    // Returns before the listing is built, so DepuracionEscrita and DepuracionFallida both stay
    // false.
    if (res.HipotesisPesima == 1) {
        return TraccionPura(estado, Ai, Ae);
    }

    const std::int32_t desp = estado.ejecucion.DesplazamientoIdioma;
    const std::string &sep = estado.ejecucion.SeparadorDecimalLocal;
    const CantidadesComprobacion c = CalculaCantidades(estado, recubrimientos);
    ResultadoComprobacion r;
    r.filas[0].Posicion = Texto(desp, 915);
    r.filas[1].Posicion = Texto(desp, 916);
    r.filas[2].Posicion = Texto(desp, 917);

    std::vector<std::string> lineas;
    Vacias(lineas, 3);
    lineas.push_back(LineaDepuracion(sep, 20).Anade("DATOS BASICOS").Linea());
    lineas.push_back(LineaDepuracion(sep, 20).Anade("=============").Linea());
    Vacias(lineas, 1);
    lineas.push_back(LineaDepuracion(sep)
                         .Anade("DIAMETRO INTERIOR  ####. mm ")
                         .Anade(estado.tramo.vDi * 1000.0)
                         .Linea());
    Vacias(lineas, 1);
    {
        LineaDepuracion altura = LineaDepuracion(sep)
                                     .Anade("ALTURA DE TIERRAS = #.# m.")
                                     .Anade(estado.caso.AlturaActual);
        lineas.push_back(SegundaColumna(lineas, sep, altura, 45)
                             .Anade("PRESION ##.# ATM")
                             .Anade(estado.caso.DP)
                             .Linea());
    }
    Vacias(lineas, 3);
    lineas.push_back(LineaDepuracion(sep)
                         .Anade("tension admisible arm. int. =####. kp/cm2")
                         .Anade(c.s)
                         .Linea());
    lineas.push_back(LineaDepuracion(sep)
                         .Anade("tension admisible arm. ext. =####. kp/cm2")
                         .Anade(c.s)
                         .Linea());
    Vacias(lineas, 3);
    lineas.push_back(LineaDepuracion(sep)
                         .Anade("ARM. INTERIOR CAMISA = ##.## cm2/m")
                         .Anade(elegida.Camisa)
                         .Linea());
    lineas.push_back(LineaDepuracion(sep)
                         .Anade("ARM. INTERIOR ESPIRAS = ##.## cm2/m")
                         .Anade(elegida.Refuerzo)
                         .Linea());
    Vacias(lineas, 2);
    lineas.push_back(
        LineaDepuracion(sep).Anade("ARM. INTERIOR TOTAL = ##.## cm2/m").Anade(Ai).Linea());
    Vacias(lineas, 3);
    lineas.push_back(LineaDepuracion(sep).Anade("ARM. EXTERIOR = ##.## cm2/m").Anade(Ae).Linea());

    // Starts at the case pressure. Since the default case of PresionHipotesis returns `p`,
    // hypotheses other than 1, 2, 3 and 5 keep DP for every section.
    double p = estado.caso.DP;
    // The invert comes first, with no title. The crown starts a new page with a form feed, and the
    // haunch gets its own title.
    for (const SeccionComprobacion seccion : OrdenSecciones) {
        if (seccion == SeccionComprobacion::Clave) {
            lineas.emplace_back("\f");
            Vacias(lineas, 2);
            lineas.push_back(LineaDepuracion(sep, 20).Anade("CLAVE").Linea());
            Vacias(lineas, 1);
        } else if (seccion == SeccionComprobacion::Rinones) {
            Vacias(lineas, 3);
            lineas.push_back(LineaDepuracion(sep, 20).Anade("RIÑONES").Linea());
            Vacias(lineas, 1);
        }
        const int elemento = ElementoSeccion(seccion);
        // Elements 1 to 3 index the arrays; element 0 is not read here.
        const double momento = res.MomentosPesimos[static_cast<std::size_t>(elemento)];
        const double axil = res.AxilesPesimos[static_cast<std::size_t>(elemento)];
        const bool interior = TraccionInterior(seccion, momento);
        // Useful depth is from the compressed face to the tension layer. A1 is the tension layer
        // provided, and A2 is the other layer.
        const double d = interior ? c.t - c.ci : c.t - c.ce;
        const double A1 = interior ? Ai : Ae;
        const double A2 = interior ? Ae : Ai;
        const double M = CalculaM(momento);
        p = PresionHipotesis(res.HipotesisPesima, p, estado.caso);
        const double N = CalculaN(axil, p, estado.tramo.vDi);

        Vacias(lineas, 1);
        {
            LineaDepuracion canto = LineaDepuracion(sep).Anade("CANTO UTIL cm. = ##.#").Anade(d);
            lineas.push_back(SegundaColumna(lineas, sep, canto, 45)
                                 .Anade("BRAZO cm = ##.#")
                                 .Anade(c.z)
                                 .Linea());
        }
        Vacias(lineas, 1);
        lineas.push_back(LineaDepuracion(sep).Anade("MOMENTO = ######.").Anade(M).Linea());
        lineas.push_back(LineaDepuracion(sep)
                             .Anade(seccion == SeccionComprobacion::Rinones
                                        ? "AXIL= (###.### +##.#*10*#.###/2 )*1000.=######."
                                        : "AXIL= (###.### +##.#*10*#.###/2 ) * 1000.=######.")
                             .Anade(axil)
                             .Anade(p)
                             .Anade(estado.tramo.vDi)
                             .Anade(N)
                             .Linea());
        Vacias(lineas, 2);
        const std::optional<double> A =
            Lineas_1050(A1, A2, M, c.z, N, c.s, d, c.Fcad, lineas, sep);
        Vacias(lineas, 1);

        FilaComprobacion &fila = r.filas[static_cast<std::size_t>(FilaSeccion(seccion))];
        // The provided amount shown is the tension-side layer, which differs by section with the
        // sign of the moment.
        fila.Dispuesta = Formatea(estado, A1);
        LineaDepuracion final = LineaDepuracion(sep)
                                    .Anade(seccion == SeccionComprobacion::Solera
                                               ? " ARMADURA DISPUESTA ###.## cm2/m  ARMADURA "
                                                 "NECESARIA ###.## cm2/m"
                                               : " ARMADURA DISPUESTA ###.## cm2/m ARMADURA "
                                                 "NECESARIA ###.## cm2/m")
                                    .Anade(A1);
        if (A) {
            fila.Necesaria = Formatea(estado, *A);
            // The exact provided area is compared with the rounded necessary text. For example,
            // 12.28 shown against 12.28 provided gives no warning.
            fila.Alerta = A1 < Relee(estado, fila.Necesaria);
            final.Anade(*A);
        } else {
            // No value to compare with: the section is shown as not checkable and warned.
            fila.Comprobable = false;
            fila.Necesaria = Texto(desp, TextoNoComprobable);
            fila.Alerta = true;
            final.Anade(fila.Necesaria);
        }
        lineas.push_back(final.Linea());
    }
    lineas.emplace_back("\f");

    // The two flags are always opposite on this path, unlike the pure-tension path.
    r.DepuracionEscrita = depuracion.Reescribe(lineas);
    r.DepuracionFallida = !r.DepuracionEscrita;
    return r;
}

std::array<std::string, 6> RotulosFilasComprobacion(std::int32_t DesplazamientoIdioma)
{
    // Each caption is trimmed. Indices 0 to 2 are the bending sections, and 3 to 5 are those
    // TraccionPura reads.
    const auto T = [DesplazamientoIdioma](std::int32_t n) {
        return Recorta(Texto(DesplazamientoIdioma, n));
    };
    // As Calculo_Arm_Necesaria and TraccionPura caption the rows.
    return {T(915), T(916), T(917), T(677), T(676), T(668)};
}

} // namespace dravek
