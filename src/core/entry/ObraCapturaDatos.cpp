/*
 * Wraps the data-entry window (CapturaDatos) and its project store (AlmacenObra) behind
 * ObraEnCaptura, so the main window can load, close and drive a project through one object.
 * Loading builds a new window and, only when the load ends with a project, a view made by the
 * injected factory. Every command forwards to the window or the store only while m_cargada is set,
 * and most refresh the view afterwards. PonComandos must be called before the first CargaCaptura,
 * because the load passes the commands on to the new window.
 */
#include "core/entry/ObraCapturaDatos.h"

#include "core/entry/CapturaTramo.h"
#include "core/entry/ValidacionTramo.h"

#include <optional>
#include <stdexcept>

namespace dravek {

ObraCapturaDatos::ObraCapturaDatos(EstadoObra &estado, ServiciosObraCaptura servicios)
    : m_estado(estado), m_s(servicios),
      m_almacen(estado, servicios.mensajes, servicios.ficheros, servicios.dialogos,
                servicios.configuracion, servicios.cerrojos)
{
    // A missing view factory fails here, at construction, rather than at the first load.
    if (!m_s.fabricaVista) {
        throw std::logic_error("The data-entry window's view maker not wired");
    }
}

// The view goes before the window it shows.
ObraCapturaDatos::~ObraCapturaDatos()
{
    m_vista.reset();
    m_captura.reset();
}

void ObraCapturaDatos::CargaCaptura()
{
    // A second load while a window is loaded does nothing, and the loaded window stays as it is.
    if (m_cargada) {
        return;
    }
    // The old view is dropped before the next assignment destroys the old window, so no view
    // outlives the window it shows.
    m_vista.reset();
    m_captura = std::make_unique<CapturaDatos>(
        m_estado, ServiciosCaptura{m_s.mensajes, m_s.menu, m_almacen, m_s.entornoIdioma, m_almacen,
                                   &*m_comandos, this});
    // Setting this before Form_Load lets Captura() return the new window to calls made during the
    // load, while ObraAbierta stays false until m_abierta is set below.
    m_cargada = true;
    m_abierta = false;
    m_captura->Form_Load();
    // A project that could not be opened is not shown: its caller unloads the window at once.
    if (m_estado.obra.AbrirObraExistente != Falso) {
        // A " " name means no file was opened: returning here leaves m_abierta false and makes no
        // view.
        if (m_estado.obra.NombreFicheroObra == " ") {
            return;
        }
    } else {
        // A new project starts with its title.
        m_captura->SetFocus(m_captura->edObra);
    }
    m_abierta = true;
    m_vista = m_s.fabricaVista(*m_captura);
    Conectado(m_vista.get(), "The data-entry window's view").Muestra();
}

void ObraCapturaDatos::DescargaCaptura()
{
    if (!m_cargada) {
        return;
    }
    // Form_Unload may set Cancel, for instance when the engineer keeps unsaved changes; the window
    // then stays loaded and is only refreshed.
    bool Cancel = false;
    m_captura->Form_Unload(Cancel);
    if (Cancel) {
        Refresca();
        return;
    }
    // After a confirmed unload the window and view objects are kept, since the unload may come
    // from one of the window's own buttons; the view is closed but not destroyed.
    m_cargada = false;
    m_abierta = false;
    m_ajustes.reset();
    m_almacen.CierraObra();
    if (m_vista) {
        m_vista->Cierra();
    }
}

bool ObraCapturaDatos::PermiteCerrar()
{
    if (!m_cargada) {
        return true;
    }
    const bool permite = m_captura->ConfirmaCierre();
    Refresca();
    return permite;
}

void ObraCapturaDatos::Refresca()
{
    if (m_cargada && m_vista) {
        m_vista->Refresca();
    }
}

bool ObraCapturaDatos::ValidaPresionesAlturasObra()
{
    // With no window loaded this returns false without running the validation.
    return m_cargada && dravek::ValidaPresionesAlturasObra(*m_captura);
}

bool ObraCapturaDatos::ValidaDatosTramo(bool MoverFoco)
{
    return m_cargada && dravek::ValidaDatosTramo(*m_captura, MoverFoco);
}

// This command and the three after it do nothing while no window is loaded, and refresh the view
// after acting.
void ObraCapturaDatos::GrabaObra()
{
    if (m_cargada) {
        m_almacen.GrabaObra(*m_captura);
        Refresca();
    }
}

void ObraCapturaDatos::NuevoTramo()
{
    if (m_cargada) {
        dravek::NuevoTramo(*m_captura);
        Refresca();
    }
}

void ObraCapturaDatos::CancelaCapturaTramo()
{
    if (m_cargada) {
        dravek::CancelaCapturaTramo(*m_captura);
        Refresca();
    }
}

void ObraCapturaDatos::ConfirmaGrabaTramo()
{
    if (m_cargada) {
        dravek::ConfirmaGrabaTramo(*m_captura);
        Refresca();
    }
}

bool ObraCapturaDatos::CargaTramo(int posicion)
{
    if (!m_cargada) {
        return false;
    }
    const bool cargado = m_captura->CargaTramoElegido(posicion);
    Refresca();
    return cargado;
}

AjustesGuardados *ObraCapturaDatos::Ajustes()
{
    // The previous overrides and the refusal flag are cleared on every call, so a call with no
    // window returns null and clears any earlier refusal.
    m_ajustes.reset();
    m_ajustesRehusados = false;
    if (!m_cargada) {
        return nullptr;
    }
    AlmacenObra::AjustesCalculo calculo = m_almacen.AjustesParaCalcular(*m_captura);
    // The overrides are kept and returned even when permitido is false; callers must check
    // AjustesRehusados.
    m_ajustesRehusados = !calculo.permitido;
    m_ajustes = std::move(calculo.ajustes);
    return m_ajustes.get();
}

bool ObraCapturaDatos::GrabaUnTramoPresion(double DP, std::int16_t TramoActual,
                                           double AlturaActual,
                                           const std::optional<AjusteGuardado> &eleccion)
{
    // Returns false without writing when no window is loaded.
    return m_cargada && m_almacen.GrabaUnTramoPresion(DP, TramoActual, AlturaActual, eleccion);
}

void ObraCapturaDatos::CierraVentana()
{
    // The close button takes the same path as an unload from the main window, including the chance
    // to cancel it.
    DescargaCaptura();
}

} // namespace dravek
