/*
 * Shared enter and leave handlers for the numeric and code fields of the data-entry window.
 * Entering an empty field with a default fills it in. Leaving a field reads its text, validates it
 * and stores it in the project state; on failure it sets Cancel and restores the default. Numeric
 * fields are always redrawn from the stored value through a mask for the current unit system. Code
 * fields map a list position to a stored code through campo.codigos.
 */
#include "core/entry/PatronCampos.h"

#include "core/entry/AyudasCaptura.h"
#include "core/entry/CamposCaptura.h"
#include "core/entry/CapturaDatos.h"
#include "core/entry/LimitesCampos.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/validation/FuncionesGenerales.h"

#include <string>

namespace dravek {

namespace {

constexpr std::int32_t TextoDatoRequerido = 518; // "Dato Requerido"

using captura::EnSI;
using captura::Vacio;
// Rewrites the control from the stored variable, so after leaving the field it shows the accepted
// value in the current unit system's mask, not what was typed.
void Muestra(CapturaDatos &v, const CampoNumerico &campo)
{
    const EstadoEjecucion &ejecucion = v.estado().ejecucion;
    ponTexto(campo.control(v),
             FormateaMascara(campo.variable.de(v.estado()), campo.mascara(EnSI(ejecucion)),
                             ejecucion.SeparadorDecimalLocal));
}

// A negative posicionDefecto means the field has no default: the text is cleared and the code set
// to 0. Otherwise list entry p and codes[p] are used, for example p = 2 shows List(2) and stores
// codigos[2].
void PonDefectoCodigo(CapturaDatos &v, const CampoCodigo &campo)
{
    Lista &lista = campo.control(v);
    const int p = campo.posicionDefecto;
    ponTexto(lista, p >= 0 ? lista.List(p) : std::string());
    v.estado().tramo.*campo.variable =
        p >= 0 ? campo.codigos[static_cast<std::size_t>(p)] : std::int16_t{0};
}

} // namespace

void EntraCampoNumerico(CapturaDatos &v, const CampoNumerico &campo)
{
    // Only fields with a default, and only when they are empty; text already in the field is kept.
    if (!campo.defecto || !Vacio(campo.control(v).Text())) {
        return;
    }
    campo.variable.de(v.estado()) = campo.defectoEn(EnSI(v.estado().ejecucion));
    Muestra(v, campo);
}

bool SaleCampoNumerico(CapturaDatos &v, const CampoNumerico &campo, double minimo,
                       std::int32_t textoCaption, bool &Cancel)
{
    EstadoObra &e = v.estado();
    double &variable = campo.variable.de(e);
    const std::string caption = Texto(e.ejecucion.DesplazamientoIdioma, textoCaption);
    // The previous value is captured before ValidaNumero, which receives the variable by
    // reference, so the box-limit check can compare the new value with it.
    const double anterior = variable;
    const bool aceptado =
        ValidaNumero(e.ejecucion, v.mensajes(), minimo, TextoSegunMascara(v, campo.control(v)),
                     variable, caption, LecturaNumero::Estricta) &&
        CompruebaLimitesCaja(v, campo.caja, variable, anterior, caption);
    // On failure Cancel is set. A field with a default gets its default back; one without keeps
    // whatever the checks left in the variable.
    if (!aceptado) {
        Cancel = true;
        if (campo.defecto) {
            variable = campo.defectoEn(EnSI(e.ejecucion));
        }
    }
    Muestra(v, campo);
    return aceptado;
}

void EntraCampoCodigo(CapturaDatos &v, const CampoCodigo &campo)
{
    if (campo.posicionDefecto >= 0 && Vacio(campo.control(v).Text())) {
        PonDefectoCodigo(v, campo);
    }
}

bool SaleCampoCodigo(CapturaDatos &v, const CampoCodigo &campo, std::int32_t textoCaption,
                     bool &Cancel)
{
    EstadoObra &e = v.estado();
    std::int16_t &variable = e.tramo.*campo.variable;
    const std::int16_t anterior = variable;
    Lista &lista = campo.control(v);
    const std::string caption = Texto(e.ejecucion.DesplazamientoIdioma, textoCaption);
    // Each rejection shows its message under the field's caption, sets Cancel and resets the field
    // to its default, or clears it with code 0.
    const auto rechaza = [&](std::int32_t texto) {
        v.mensajes().Muestra(Texto(e.ejecucion.DesplazamientoIdioma, texto),
                             BotonesMensaje::Aceptar, IconoMensaje::Ninguno, caption);
        Cancel = true;
        PonDefectoCodigo(v, campo);
        return false;
    };
    if (Vacio(lista.Text())) {
        return rechaza(TextoDatoRequerido);
    }
    // Compared exactly, untrimmed; of two equal entries the last one counts.
    int posicion = -1;
    // The scan stops at campo.entradas, so list entries beyond it are never matched even when the
    // list holds more.
    for (int p = 0; p < lista.ListCount() && p < campo.entradas; ++p) {
        if (lista.Text() == lista.List(p)) {
            posicion = p;
        }
    }
    if (posicion < 0) {
        return rechaza(TextoValorIncorrecto);
    }
    variable = campo.codigos[static_cast<std::size_t>(posicion)];
    // Only a real change marks the project modified and voids the run's adjustments; choosing the
    // same code again does neither.
    if (variable != anterior) {
        e.ejecucion.DatosModificados = true;
        v.AnulaAjustesTramo();
    }
    return true;
}

void EligeEnLista(CapturaDatos &v, Lista &lista)
{
    // Nothing runs while the window is loading, or for a list without a validate handler.
    if (v.estado().ejecucion.Cargando || !lista.Validate) {
        return;
    }
    // Cancel is local, so a rejection is not passed back to the caller; the handler has already
    // reset the field.
    bool Cancel = false;
    lista.Validate(Cancel);
}

} // namespace dravek
