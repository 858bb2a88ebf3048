/*
 * Drives a run's life in the data-entry window: starting a new run, saving it after a question and
 * validation, and cancelling or re-reading it, plus the button handlers that reach these steps.
 * The capture mode string in the project state decides what each step does: "ALTAS" marks a run
 * not yet stored, "MODIFICACIONES" a stored one, and any other value means no run is in capture.
 * Each step leaves the run commands, the lock on the run-number box, the unit options and the
 * changed flag set to match the mode it ends in.
 */
#include "core/entry/CapturaTramo.h"

#include "core/entry/AlmacenObra.h"
#include "core/entry/AyudasCaptura.h"
#include "core/entry/CambioTipologia.h"
#include "core/entry/CapturaDatos.h"
#include "core/entry/LimpiezaTramo.h"
#include "core/entry/MenuPrincipal.h"
#include "core/entry/ValidacionTramo.h"
#include "core/listing/FormatoNumeros.h"
#include "core/model/Conexion.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/storage/FormasRegistro.h"
#include "core/storage/RegistrosObra.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

namespace dravek {

namespace {

// Text numbers passed to T for the prompts and titles shown here.
constexpr std::int32_t TextoCancelarCaptura = 382;
constexpr std::int32_t TextoReleer = 383;
constexpr std::int32_t TextoSalvaTramo = 387;
constexpr std::int32_t TextoConfirmacion = 388;
constexpr std::int32_t TextoLimpia = 389;
constexpr std::int32_t TextoMaximoTramos = 1328;

// Capture-mode values; the checks below upper-case the stored mode before comparing it with these.
constexpr const char *Altas = "ALTAS";
constexpr const char *Modificaciones = "MODIFICACIONES";

using captura::T;
// True only for a yes answer, so every caller treats any other answer as a refusal.
bool Pregunta(CapturaDatos &v, std::int32_t texto, std::int32_t titulo)
{
    return v.mensajes().Muestra(T(v, texto), BotonesMensaje::SiNo, IconoMensaje::Ninguno,
                                T(v, titulo)) == RespuestaMensaje::Si;
}

// The run commands. The reinforcement adjustment applies to reinforced concrete alone (the
// typology tab 0), whatever the state.
void PonOrdenes(CapturaDatos &v, bool nuevo, bool resto)
{
    MenuPrincipal &menu = v.menu();
    v.btNuevoTramo.Enabled = nuevo;
    menu.mnNuevoTramo.Enabled = nuevo;
    for (Boton *b : {&v.btCancelar, &v.btGrabar, &v.btAjustar, &v.btCalcular}) {
        b->Enabled = resto;
    }
    for (ElementoMenu *m : {&menu.mnCancelar, &menu.mnGrabaTramo, &menu.mnCalculaTramo}) {
        m->Enabled = resto;
    }
    menu.mnAjustarArmaduras.Enabled = resto && v.TabTipologia.Tab() == 0;
}

// Reopens the run-number box so another run can be chosen, once a run is saved or its capture
// cancelled.
void LiberaNumero(CapturaDatos &v)
{
    v.edTramo.Locked = false;
    v.edTramo.BackColor = ColorFondo::Editable;
}

} // namespace

// Both unit options go on or off together; the unit system can change only while no run is in
// capture.
void HabilitaSistemaUnidades(CapturaDatos &v, bool &habilitar)
{
    v.rdSistemaUnidades[0].Enabled = habilitar;
    v.rdSistemaUnidades[1].Enabled = habilitar;
}

void NuevoTramo(CapturaDatos &v)
{
    EstadoObra &e = v.estado();
    AlmacenObra &almacen = v.almacen();
    // The file holds 545 runs at most: a run that could never be saved is not started.
    if (almacen.NumeroBloques() >= MaximoTramos) {
        v.mensajes().Muestra(T(v, TextoMaximoTramos), BotonesMensaje::Aceptar,
                             IconoMensaje::Ninguno, "");
        return;
    }
    if (!Recorta(v.edTramo.Text()).empty()) {
        if (Pregunta(v, TextoLimpia, TextoConfirmacion)) {
            LimpiaDatosPantalla(v, NivelLimpiezaTramo::Completa);
            PonDefectosArmado(v);
        } else {
            e.ejecucion.DatosModificados = true;
        }
    }
    // After the highest number listed, so that a number is never given twice.
    std::int32_t ultimo = 0;
    // Entries that LeeEntero cannot read are skipped: with a list of 3, 7 and 5 the new run is 8,
    // and with an empty list it is 1.
    for (int i = 0; i < v.edTramo.ListCount(); ++i) {
        const std::optional<std::int16_t> n = LeeEntero(v.edTramo.List(i), e.ejecucion);
        if (n) {
            ultimo = std::max<std::int32_t>(ultimo, *n);
        }
    }
    // Capped at the largest 16-bit value so the cast below cannot overflow; past the cap every new
    // run would get 32767.
    const std::int32_t numero = std::min<std::int32_t>(ultimo + 1, 32767);
    const std::string texto = FormateaMascara(numero, "###0", e.ejecucion.SeparadorDecimalLocal);
    ponTexto(v.edTramo, texto);
    ponTexto(v.edTramo2, texto);
    e.tramo.TramoActual = static_cast<std::int16_t>(numero);

    // New-run off and the rest on: no second run starts while this one is unsaved.
    PonOrdenes(v, false, true);
    e.ejecucion.ModoCaptura = Altas;
    v.btCancelar.Caption = T(v, TextoCancelar);
    v.Caption = TituloCaptura(v);
    bool habilitar = false;
    HabilitaSistemaUnidades(v, habilitar);
    // Locked so the number given cannot be retyped during capture; LiberaNumero undoes this.
    v.edTramo.Locked = true;
    v.edTramo.BackColor = ColorFondo::Cerrado;
    v.SetFocus(v.edDescriTramo);
    // The store forgets its tracked changes, yet the run itself counts as unsaved, so closing the
    // window offers to save it.
    almacen.OlvidaCambios();
    e.ejecucion.DatosModificados = true;
}

void ConfirmaGrabaTramo(CapturaDatos &v)
{
    EstadoObra &e = v.estado();
    // With no run in capture there is nothing to save (the live-load box offers a save on
    // leaving, whatever the state).
    const std::string modo = Mayusculas(Recorta(e.ejecucion.ModoCaptura));
    if (modo != Altas && modo != Modificaciones) {
        return;
    }
    if (!Pregunta(v, TextoSalvaTramo, TextoConfirmacion)) {
        return;
    }
    // Any failing step returns with mode and commands untouched, so the run stays in capture and
    // can be saved again.
    if (!ValidaObraYTramo(v, true)) {
        return;
    }
    // The mode decides whether GrabaTramo is told the run is new.
    if (!v.almacen().GrabaTramo(v, modo == Altas)) {
        return;
    }
    LiberaNumero(v);
    PonOrdenes(v, true, true);
    ponPestana(v.TabPrincipal, 1);
    // From here the run counts as stored, so later saves no longer tell GrabaTramo it is new.
    e.ejecucion.ModoCaptura = Modificaciones;
    // The run is a stored one now: its cancel button re-reads it, as the caption says.
    v.btCancelar.Caption = T(v, TextoReleer);
    v.Caption = TituloCaptura(v);
    v.SetFocus(v.edTramo);
    e.ejecucion.DatosModificados = false;
}

void CancelaCapturaTramo(CapturaDatos &v)
{
    EstadoObra &e = v.estado();
    const std::string modo = Mayusculas(e.ejecucion.ModoCaptura);
    if (modo != Altas && modo != Modificaciones) {
        e.ejecucion.DatosModificados = false;
        return;
    }
    // A new run always asks before being dropped; a stored run asks only when something changed.
    if ((modo == Altas || e.ejecucion.DatosModificados) &&
        !Pregunta(v, TextoCancelarCaptura, TextoAviso)) {
        return;
    }
    PonOrdenes(v, true, false);
    LiberaNumero(v);
    AlmacenObra &almacen = v.almacen();
    if (modo == Altas) {
        LimpiaDatosPantalla(v, NivelLimpiezaTramo::Completa);
    } else {
        // Cleared first so that, if the number is not listed or the reload fails, the window ends
        // with no run in capture.
        e.ejecucion.ModoCaptura.clear();
        v.btCancelar.Caption = T(v, TextoCancelar);
        const std::string numero = Mayusculas(v.edTramo.Text());
        int posicion = -1;
        for (int i = 0; i < v.edTramo.ListCount() && posicion < 0; ++i) {
            if (Mayusculas(v.edTramo.List(i)) == numero) {
                posicion = i;
            }
        }
        // A run whose block cannot be read is left unloaded, as one no longer listed.
        if (posicion >= 0) {
            ponTexto(v.edTramo2, v.edTramo.Text());
            // CargaTramo takes the 1-based list position, not the run number.
            if (almacen.CargaTramo(v, static_cast<std::int16_t>(posicion + 1))) {
                e.ejecucion.ModoCaptura = Modificaciones;
                v.btCancelar.Caption = T(v, TextoReleer);
                PonOrdenes(v, true, true);
            }
        }
    }
    // The unit options come back only when no run remains in capture.
    bool habilitar = Recorta(e.ejecucion.ModoCaptura).empty();
    HabilitaSistemaUnidades(v, habilitar);
    v.Caption = TituloCaptura(v);
    ponPestana(v.TabPrincipal, 1);
    v.SetFocus(v.edTramo);
    almacen.OlvidaCambios();
    e.ejecucion.DatosModificados = false;
}

// The command buttons.

void CapturaDatos::btNuevoTramo_Click()
{
    NuevoTramo(*this);
}

void CapturaDatos::btCancelar_Click()
{
    CancelaCapturaTramo(*this);
}

void CapturaDatos::btGrabar_Click()
{
    ConfirmaGrabaTramo(*this);
}

void CapturaDatos::btCalcular_Click()
{
    Conectado(m_servicios.comandos, "ComandosCaptura").CalculaTramo();
}

void CapturaDatos::btAjustar_Click()
{
    Conectado(m_servicios.comandos, "ComandosCaptura").AjustaArmaduras();
}

void CapturaDatos::CommandButton2_Click()
{
    Conectado(m_servicios.comandos, "ComandosCaptura").ImprimeObra();
}

void CapturaDatos::btGrabaObra_Click()
{
    // The project is written only when ValidaPresionesAlturasObra accepts the window.
    if (ValidaPresionesAlturasObra(*this)) {
        m_servicios.almacen.GrabaObra(*this);
    }
}

void CapturaDatos::btCerrarObra_Click()
{
    // The unload itself offers to save what changed.
    Conectado(m_servicios.cierre, "CierreCaptura").CierraVentana();
}

} // namespace dravek
