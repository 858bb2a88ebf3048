#include "core/entry/CapturaDatos.h"

#include "core/entry/AyudasCaptura.h"
#include "core/entry/CambioTipologia.h"
#include "core/entry/CamposCaptura.h"
#include "core/entry/ConexionManejadores.h"
#include "core/entry/DisposicionColocacion.h"
#include "core/entry/LimitesCampos.h"
#include "core/entry/ListasDimensiones.h"
#include "core/entry/MenuPrincipal.h"
#include "core/model/TextoRecurso.h"
#include "core/validation/FuncionesGenerales.h"
#include "core/validation/GeometriaEstandar.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace dravek {

namespace {

// The caption items the window has, made up front so that a snapshot lists them in order.
constexpr int ItemsEtiquetas[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 16, 19, 20, 21, 22, 23, 24, 25, 26,
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 12, 14, 15, 84};

} // namespace

CapturaDatos::CapturaDatos(EstadoObra &estado, ServiciosCaptura servicios)
    : m_estado(estado), m_servicios(servicios)
{
    for (const int item : ItemsEtiquetas) {
        lbEtiquetas(item);
    }

    // The window's handlers on its controls, from the one table of them.
    ConectaManejadores(*this, ManejadoresCaptura());
    // Dropping the run and closing the project stay within reach while a box refuses what
    // was typed into it: they replace or keep nothing of it.
    btCancelar.CausesValidation = false;
    btCerrarObra.CausesValidation = false;
    // The laying page's run number only repeats the run on the window, which is chosen on the
    // run's page: a number typed here would stand over another run's data and its save. Shown
    // as the derived boxes are, closed and grey, it takes neither the focus nor a key.
    edTramo2.Locked = true;
    edTramo2.Enabled = false;
    edTramo2.BackColor = ColorFondo::Cerrado;
    // So is the run's description beside it, which repeats the one typed on the run's page:
    // nothing reads it, and a text typed into it would be shown and never saved nor listed.
    edDescriTramo2.Locked = true;
    edDescriTramo2.Enabled = false;
    edDescriTramo2.BackColor = ColorFondo::Cerrado;
    // The titles and the ranges belong to the header.
    for (ControlTexto *caja :
         std::initializer_list<ControlTexto *>{&edObra, &edCliente, &edPrs1, &edPrs2, &edPrs3,
                                               &edPrsM1, &edPrsM2, &edAlt1, &edAlt2, &edAlt3}) {
        caja->Change = [this] { MarcaCabecera(); };
    }
    // A numeric box settles to the decimals its mask shows in the unit system shown: that
    // rounding is the only one between what was typed and what is kept, calculated and saved.
    for (const CampoNumerico &campo : CamposNumericos()) {
        campo.control(*this).Asienta = [this, &campo](const std::string &texto) {
            const EstadoEjecucion &ejecucion = m_estado.ejecucion;
            return TextoSegunMascara(texto, campo.mascara(captura::EnSI(ejecucion)),
                                     ejecucion.SeparadorDecimalLocal);
        };
    }
}

void CapturaDatos::LlenaListasCodigos()
{
    const std::int32_t desplazamiento = m_estado.ejecucion.DesplazamientoIdioma;
    for (const CampoCodigo &campo : CamposCodigo()) {
        Lista &lista = campo.control(*this);
        lista.Clear();
        for (int p = 0; p < campo.entradas; ++p) {
            lista.AddItem(Texto(desplazamiento, campo.primerTexto + p));
        }
        ponIndice(lista, -1);
    }
}

void CapturaDatos::CargaFigura(Imagen &imagen, std::int32_t n)
{
    std::string fichero;
    if (n != 0) {
        fichero =
            m_estado.ejecucion.RutaAplicacion + Texto(m_estado.ejecucion.DesplazamientoIdioma, n);
        std::error_code error;
        if (!std::filesystem::is_regular_file(fichero, error)) {
            fichero.clear();
        }
    }
    imagen.Picture = fichero;
    if (&imagen == &ptPostesado) {
        m_estado.frFiguras.ptPostesado = fichero;
    } else if (&imagen == &ptColocacion) {
        m_estado.frFiguras.ptColocacion = fichero;
    } else if (&imagen == &ptArmado) {
        m_estado.frFiguras.ptArmado = fichero;
    }
}

void CapturaDatos::TabTipologia_Click(int /*PreviousTab*/)
{
    if (m_estado.ejecucion.Cargando) {
        return;
    }
    // The typology tab strip stands on the typology page.
    if (TabPrincipal.Tab() == 2) {
        ponPestana(TabPrincipal, 1);
    }
    // A switch the engineer declined leaves the run as it was, unchanged. An accepted one marks
    // the run changed: the defaults of the new typology end, as every default does, by marking
    // the run unchanged, and a switch left so would be closed or dropped without the offer to
    // save it, the stored run silently keeping its old typology and materials.
    const std::int16_t antes = m_estado.tramo.Tipologia;
    CambiaTipologia(*this, 1);
    if (m_estado.tramo.Tipologia != antes) {
        MarcaModificado();
    }
    MenuPrincipal &menu = m_servicios.menu;
    if (TabTipologia.Tab() == 0) {
        btAjustar.Visible = true;
        menu.mnAjustarArmaduras.Enabled = true;
    } else {
        // A post-tensioned run has no reinforcement to adjust, nor overrides to keep.
        ponPestana(TabPostesados, 0);
        btAjustar.Visible = false;
        menu.mnAjustarArmaduras.Enabled = false;
        AnulaAjustesTramo();
    }
}

void CapturaDatos::TipoCamisa_Click(int /*Index*/)
{
    if (m_estado.ejecucion.Cargando) {
        return;
    }
    int grupo = 0;
    if (TipoCamisa.Value(0)) {
        m_estado.tramo.Tipologia = 2211;
        DisponCamisa(*this, false);
        grupo = 11;
    }
    if (TipoCamisa.Value(1)) {
        m_estado.tramo.Tipologia = 2221;
        DisponCamisa(*this, true);
        ponTexto(edReci0, "");
        grupo = 14;
    }
    if (grupo == 0) {
        return;
    }
    MarcaModificado();
    CargaListasDimensiones(*this, grupo);
}

// Change handlers.

void CapturaDatos::edAdato_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edCamMax_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edFck_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edFyk_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edFyd_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edGamaB_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edTipoControl_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edTipoCamisa_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edHr0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edB0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edGr0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edFi0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edHr1_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edQDato0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edIAs_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edICar0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edTipoApoyo0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edTipoCuna0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edTipoRelleno0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edFYKPost_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edDelca_Change()
{
    MarcaModificado();
}

void CapturaDatos::edCoepre1_Change()
{
    MarcaModificado();
}

void CapturaDatos::edEs_Change()
{
    MarcaModificado();
}

void CapturaDatos::edEp_Change()
{
    MarcaModificado();
}

void CapturaDatos::edFckno_Change()
{
    MarcaModificado();
}

void CapturaDatos::edFckn_Change()
{
    MarcaModificado();
}

void CapturaDatos::edFckr_Change()
{
    MarcaModificado();
}

void CapturaDatos::edSf_Change()
{
    MarcaModificado();
}

void CapturaDatos::edRel_Change()
{
    MarcaModificado();
}

void CapturaDatos::edFic_Change()
{
    MarcaModificado();
}

void CapturaDatos::edFir_Change()
{
    MarcaModificado();
}

void CapturaDatos::edEpsc_Change()
{
    MarcaModificado();
}

void CapturaDatos::edEpsr_Change()
{
    MarcaModificado();
}

void CapturaDatos::edDescriTramo_Change()
{
    MarcaModificado();
}

void CapturaDatos::edEsp0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edReci0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edRece0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edGc0_Change()
{
    MarcaConAjustes();
}

void CapturaDatos::edSFck_Change()
{
    MarcaModificado();
    m_estado.ejecucion.SFckModificado = true;
}

void CapturaDatos::edDi0_Change()
{
    // The section decides the design as much as the materials: a new one marks the run's
    // stored overrides for voiding.
    MarcaConAjustes();
    // A new diameter brings the trench width with it, unless a stored run is being loaded.
    if (!m_estado.ejecucion.Cargando) {
        m_estado.tramo.AnchoZanjaAutomatico = Verdadero;
    }
}

void CapturaDatos::edPrsM1Tram_Change()
{
    MarcaModificado();
}

void CapturaDatos::edPrsM2Tram_Change()
{
    MarcaModificado();
}

void CapturaDatos::edPrs1Tram_Change()
{
    MarcaModificado();
}

void CapturaDatos::edPrs2Tram_Change()
{
    MarcaModificado();
}

void CapturaDatos::edPrs3Tram_Change()
{
    MarcaModificado();
}

void CapturaDatos::edHr0Final_Change()
{
    MarcaModificado();
}

void CapturaDatos::edHr0Delta_Change()
{
    MarcaModificado();
}

// Key filters.

void CapturaDatos::edCamMax_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edCamMax, KeyAscii);
}

void CapturaDatos::edFck_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFck, KeyAscii);
}

void CapturaDatos::edFct_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFct, KeyAscii);
}

void CapturaDatos::edFyk_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFyk, KeyAscii);
}

void CapturaDatos::edFyd_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFyd, KeyAscii);
}

void CapturaDatos::edEs_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edEs, KeyAscii);
}

void CapturaDatos::edEp_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edEp, KeyAscii);
}

void CapturaDatos::edFckno_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFckno, KeyAscii);
}

void CapturaDatos::edFckn_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFckn, KeyAscii);
}

void CapturaDatos::edFckr_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFckr, KeyAscii);
}

void CapturaDatos::edSf_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edSf, KeyAscii);
}

void CapturaDatos::edRel_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edRel, KeyAscii);
}

void CapturaDatos::edFic_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFic, KeyAscii);
}

void CapturaDatos::edFir_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFir, KeyAscii);
}

void CapturaDatos::edEpsc_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edEpsc, KeyAscii);
}

void CapturaDatos::edEpsr_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edEpsr, KeyAscii);
}

void CapturaDatos::edSFck_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edSFck, KeyAscii);
}

void CapturaDatos::edPrs1_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrs1, KeyAscii);
}

void CapturaDatos::edPrs2_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrs2, KeyAscii);
}

void CapturaDatos::edPrsM2_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrsM2, KeyAscii);
}

void CapturaDatos::edPrs1Tram_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrs1Tram, KeyAscii);
}

void CapturaDatos::edPrs2Tram_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrs2Tram, KeyAscii);
}

void CapturaDatos::edPrsM2Tram_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrsM2Tram, KeyAscii);
}

void CapturaDatos::edAlt2_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edAlt2, KeyAscii);
}

void CapturaDatos::edHr0Final_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edHr0Final, KeyAscii);
}

void CapturaDatos::edPrs3_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrs3, KeyAscii);
}

void CapturaDatos::edPrsM1_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrsM1, KeyAscii);
}

void CapturaDatos::edPrsM1Tram_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edPrsM1Tram, KeyAscii);
}

void CapturaDatos::edAlt1_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edAlt1, KeyAscii);
}

void CapturaDatos::edAlt3_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edAlt3, KeyAscii);
}

void CapturaDatos::edHr0Delta_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edHr0Delta, KeyAscii);
}

void CapturaDatos::edHr0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edHr0, KeyAscii);
}

void CapturaDatos::edDi0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edDi0, KeyAscii);
}

void CapturaDatos::edEsp0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edEsp0, KeyAscii);
}

void CapturaDatos::edReci0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edReci0, KeyAscii);
}

void CapturaDatos::edRece0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edRece0, KeyAscii);
}

void CapturaDatos::edDe0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edDe0, KeyAscii);
}

void CapturaDatos::edB0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edB0, KeyAscii);
}

void CapturaDatos::edGr0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edGr0, KeyAscii);
}

void CapturaDatos::edFi0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edFi0, KeyAscii);
}

void CapturaDatos::edHr1_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edHr1, KeyAscii);
}

void CapturaDatos::edQDato0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edQDato0, KeyAscii);
}

void CapturaDatos::edGc0_KeyPress(std::int32_t &KeyAscii)
{
    FiltraTeclaCaja(*this, edGc0, KeyAscii);
}

void CapturaDatos::AnulaAjustesTramo()
{
    if (!m_estado.ejecucion.Cargando && m_sinAnular == 0) {
        m_servicios.ajustes.AnulaAjustesTramo();
    }
}

} // namespace dravek
