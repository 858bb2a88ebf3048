/*
 * Binds the data-entry window's numeric boxes to physical quantities and caption texts, and
 * applies those quantities' bounds as the engineer types and leaves. Two fixed tables are searched
 * linearly by exact box name: one gives the Magnitud, the other the caption text; a name missing
 * from either gives no quantity or an empty caption. FiltraTeclaCaja and CompruebaLimitesCaja
 * convert between the unit system shown and the bounds table's units with FactorUnidad when EnSI
 * holds. Both report a refusal through MensajeCotaCaja, which writes the bound with CotaComoLaCaja
 * at the box's own precision.
 */
#include "core/entry/LimitesCampos.h"

#include "core/engine/CompruebaCalculo.h"
#include "core/entry/AyudasManejadores.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextosComunes.h"
#include "core/validation/FuncionesGenerales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace dravek {

using namespace manejadores;

namespace {

// The friction angle is left to its box's own check, which refuses more than 90 degrees with
// a message of its own.
using M = Magnitud;
// The first entry whose name equals the box wins. A box not listed has no bounds, so its leave
// check always accepts.
constexpr std::array<std::pair<std::string_view, Magnitud>, 50> MagnitudesCajas{{
    {"edPrs1", M::Presion},
    {"edPrs2", M::Presion},
    {"edPrs3", M::PasoPresion},
    {"edPrsM1", M::Presion},
    {"edPrsM2", M::Presion},
    {"edAlt1", M::AlturaRelleno},
    {"edAlt2", M::AlturaRelleno},
    {"edAlt3", M::PasoAltura},
    {"edPrsM1Tram", M::Presion},
    {"edPrsM2Tram", M::Presion},
    {"edPrs1Tram", M::Presion},
    {"edPrs2Tram", M::Presion},
    {"edPrs3Tram", M::PasoPresion},
    {"edAdato", M::ArmaduraMaxima},
    {"edCamMax", M::EspesorChapa},
    {"edFck", M::Resistencia},
    {"edFct", M::Resistencia},
    {"edFyk", M::Resistencia},
    {"edFyd", M::Resistencia},
    {"edGamaB", M::CoeficienteSeguridad},
    {"edGamaY", M::CoeficienteSeguridad},
    {"edGamaF", M::CoeficienteSeguridad},
    {"edCoepre1", M::CoeficientePresion},
    {"edDelca", M::EspesorChapa},
    {"edEs", M::Resistencia},
    {"edEp", M::Resistencia},
    {"edFYKPost", M::Resistencia},
    {"edFckno", M::Resistencia},
    {"edFckn", M::Resistencia},
    {"edFckr", M::Resistencia},
    {"edSFck", M::Resistencia},
    {"edSf", M::Resistencia},
    {"edRel", M::Relajacion},
    {"edFic", M::CoeficienteFluencia},
    {"edFir", M::CoeficienteFluencia},
    {"edEpsc", M::Retraccion},
    {"edEpsr", M::Retraccion},
    {"edDi0", M::DiametroTubo},
    {"edEsp0", M::EspesorPared},
    {"edReci0", M::Recubrimiento},
    {"edRece0", M::Recubrimiento},
    {"edDe0", M::DiametroTubo},
    {"edGc0", M::PesoEspecifico},
    {"edHr0", M::AlturaRelleno},
    {"edHr0Final", M::AlturaRelleno},
    {"edHr0Delta", M::PasoAltura},
    {"edB0", M::AnchoZanja},
    {"edGr0", M::PesoEspecifico},
    {"edHr1", M::DistanciaTerreno},
    {"edQDato0", M::CargaVertical},
}};

// The caption each key-filtered box's leave check titles its refusals with, so that a minus
// sign refused as it is typed is titled as the same box's bounds are; a caption whose check
// drops its colon says so.
struct CaptionCaja {
    // Box name as compared with the control's Name().
    std::string_view caja;
    // Text number passed to T for the caption.
    std::int32_t texto;
    // When set, the caption is passed through captura::SinDosPuntos.
    bool sinDosPuntos = false;
};
constexpr std::array<CaptionCaja, 43> CaptionesCajas{{
    {"edCamMax", TextoEspesorMaximoCamisa},
    {"edFck", TextoResistenciaHormigon},
    {"edFct", TextoTraccionHormigon},
    {"edFyk", TextoResistenciaAcero},
    {"edFyd", TextoResistenciaCalculoAcero},
    {"edEs", TextoModuloElasticidadAcero},
    {"edEp", TextoModuloElasticidadAlambre},
    {"edFckno", TextoResistenciaPrimarioZunchar},
    {"edFckn", TextoResistenciaPrimarioFinal},
    {"edFckr", TextoResistenciaRevestimiento},
    {"edSf", TextoTensionTesado},
    {"edRel", TextoRelajacionFinal},
    {"edFic", TextoFluenciaPrimario},
    {"edFir", TextoFluenciaRevestimiento},
    {"edEpsc", TextoRetraccionPrimario},
    {"edEpsr", TextoRetraccionRevestimiento},
    {"edSFck", TextoTensionRoturaAlambre},
    {"edPrs1", 519}, // "Presión Inicial DP"
    {"edPrs2", 520}, // "Presión Final DP"
    {"edPrs3", TextoIncrementoPresion},
    {"edPrsM1", TextoMDPInicial},
    {"edPrsM2", TextoMDPFinal},
    {"edPrs1Tram", 519},
    {"edPrs2Tram", 520},
    {"edPrsM1Tram", TextoMDPInicial},
    {"edPrsM2Tram", TextoMDPFinal},
    {"edAlt1", TextoAlturaInicial},
    {"edAlt2", TextoAlturaFinal},
    {"edAlt3", TextoIncrementoAltura},
    {"edHr0", TextoAlturaInicial},
    {"edHr0Final", TextoAlturaFinal},
    {"edHr0Delta", TextoIncrementoAltura},
    {"edDi0", 936}, // "Diámetro Interior (m)"
    {"edEsp0", TextoEspesor},
    {"edReci0", TextoRecubrimientoInterior},
    {"edRece0", TextoRecubrimientoExterior},
    {"edDe0", TextoDiametroExterior},
    {"edB0", TextoAnchoZanja},
    {"edGr0", TextoDensidadTerreno},
    {"edFi0", TextoAnguloRozamientoTerreno},
    {"edHr1", 313}, // the distance to the natural ground
    {"edQDato0", TextoCargaVerticalTotal},
    {"edGc0", TextoDensidadMaterialTubo, true},
}};

// Empty string for a box not listed.
std::string CaptionDeCaja(const CapturaDatos &v, std::string_view caja)
{
    for (const CaptionCaja &c : CaptionesCajas) {
        if (c.caja == caja) {
            const std::string caption = T(v, c.texto);
            return c.sinDosPuntos ? captura::SinDosPuntos(caption) : caption;
        }
    }
    return {};
}

// The most decimals a bound is ever written with.
constexpr int DecimalesMaximos = 9;

// Counts the characters after the first '.': "#####0.000" gives 3, and a mask without a point
// gives 0.
int Decimales(std::string_view mascara)
{
    const std::size_t punto = mascara.find('.');
    return punto == std::string_view::npos ? 0 : static_cast<int>(mascara.size() - punto - 1);
}

} // namespace

// Infinite or NaN bounds bypass the mask and go to ValorEnMensaje.
std::string CotaComoLaCaja(const CapturaDatos &v, double cota, std::string_view mascara)
{
    const EstadoEjecucion &ejecucion = v.estado().ejecucion;
    if (!std::isfinite(cota)) {
        return ValorEnMensaje(ejecucion, cota);
    }
    int decimales = Decimales(mascara);
    // The fewest decimals, from the mask's on, that write the bound itself.
    const double tolerancia = 1e-9 * std::max(1.0, std::fabs(cota));
    while (decimales < DecimalesMaximos) {
        const double escala = std::pow(10.0, decimales);
        if (std::fabs(std::round(cota * escala) / escala - cota) <= tolerancia) {
            break;
        }
        ++decimales;
    }
    // Zeros force every decimal found to be written, including trailing ones.
    const std::string mascaraCota =
        decimales > 0 ? "0." + std::string(static_cast<std::size_t>(decimales), '0') : "0";
    return Recorta(FormateaMascara(cota, mascaraCota, ejecucion.SeparadorDecimalLocal));
}

// A box with no numeric field returns its text unchanged. Otherwise the mask is the SI or the
// other one, following EnSI.
std::string TextoSegunMascara(const CapturaDatos &v, const ControlTexto &caja)
{
    const CampoNumerico *campo = BuscaCampo(caja.Name());
    if (campo == nullptr) {
        return caja.Text();
    }
    const EstadoEjecucion &ejecucion = v.estado().ejecucion;
    return TextoSegunMascara(caja.Text(), campo->mascara(EnSI(ejecucion)),
                             ejecucion.SeparadorDecimalLocal);
}

std::optional<Magnitud> MagnitudCaja(std::string_view caja)
{
    for (const auto &[nombre, magnitud] : MagnitudesCajas) {
        if (nombre == caja) {
            return magnitud;
        }
    }
    return std::nullopt;
}

namespace {

// "Valor incorrecto (máximo 100,00)": the bound of the box's quantity it passed, as the box writes
// its values; a box without bounds names 0 as its least.
std::string MensajeCotaCaja(const CapturaDatos &v, std::string_view caja, bool porArriba,
                            double cota)
{
    // Mask "0" for a box with no numeric field, so its bound is written with the fewest decimals
    // it needs.
    const CampoNumerico *campo = BuscaCampo(caja);
    const std::string_view mascara =
        campo != nullptr ? campo->mascara(EnSI(v.estado().ejecucion)) : std::string_view("0");
    return Recorta(T(v, TextoValorIncorrecto)) + " (" +
           T(v, porArriba ? TextoMaximo : TextoMinimo) + " " + CotaComoLaCaja(v, cota, mascara) +
           ")";
}

} // namespace

void FiltraTeclaCaja(CapturaDatos &v, const ControlTexto &caja, std::int32_t &KeyAscii)
{
    // The filter would drop the sign and keep the digits, and -5 typed would be kept as 5: the
    // engineer is told instead, as every window tells him.
    if (KeyAscii == '-') {
        // Zeroing the key swallows it before the numeric filter sees it.
        KeyAscii = 0;
        const std::optional<Magnitud> magnitud = MagnitudCaja(caja.Name());
        const CampoNumerico *campo = BuscaCampo(caja.Name());
        const double factor =
            campo != nullptr && EnSI(v.estado().ejecucion) ? FactorUnidad(campo->unidad) : 1.0;
        // The bound is divided by the factor so it is named in the units shown. A box with no
        // quantity names 0.
        const double minimo = magnitud ? Limite(*magnitud).minimo / factor : 0.0;
        Avisa(v, MensajeCotaCaja(v, caja.Name(), false, minimo), CaptionDeCaja(v, caja.Name()));
        return;
    }
    FiltraTeclaNumerica(v.estado().ejecucion, KeyAscii, caja.Text());
}

bool CompruebaLimitesCaja(CapturaDatos &v, std::string_view caja, double &variable,
                          double anterior, const std::string &caption)
{
    const std::optional<Magnitud> magnitud = MagnitudCaja(caja);
    const CampoNumerico *campo = BuscaCampo(caja);
    // Boxes with no quantity or no field, and a value of 0, are accepted here without checking.
    if (!magnitud || campo == nullptr || variable == 0) {
        return true;
    }
    const EstadoEjecucion &ejecucion = v.estado().ejecucion;
    const double factor = EnSI(ejecucion) ? FactorUnidad(campo->unidad) : 1.0;
    // The value is multiplied into the bounds table's units. For example, with factor 10, a typed
    // 12 is checked as 120.
    if (DentroDeLimites(*magnitud, variable * factor)) {
        return true;
    }
    const LimiteFisico &limite = Limite(*magnitud);
    // A non-finite value counts as over the maximum. Continuing the example with a maximum of 100,
    // 120 is over it and the message names 100 / 10 = 10.
    const bool porArriba = !std::isfinite(variable) || variable * factor > limite.maximo;
    const double cota = (porArriba ? limite.maximo : limite.minimo) / factor;
    Avisa(v, MensajeCotaCaja(v, caja, porArriba, cota), caption);
    // The box shows what it holds again, not the number it refused.
    variable = anterior;
    // The previous value is written back with the box's current mask, and 0 is shown as an empty
    // box.
    ponTexto(campo->control(v), anterior != 0
                                    ? Formato(v, anterior, campo->mascara(EnSI(ejecucion)))
                                    : std::string());
    return false;
}

} // namespace dravek
