#include "gui/plataforma/TrabajoImpresionQt.h"

#include "core/listing/MensajeRechazo.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/storage/CarpetaDialogos.h"
#include "gui/comun/CursorOcupado.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/ImpresoraQt.h"

#include <QFileInfo>
#include <QPrinterInfo>

#include <cstdint>
#include <optional>

namespace dravek::gui {

namespace {

constexpr std::int32_t TextoDocumentosPdf = 1522;
constexpr std::int32_t TextoReemplazarPdf = 1530;

} // namespace

TrabajoImpresionQt::TrabajoImpresionQt(const EstadoObra &estado, ImpresoraQt &impresora,
                                       DialogosFichero &dialogos, AlmacenConfiguracion &almacen,
                                       Mensajes &mensajes)
    : m_estado(estado), m_impresora(impresora), m_dialogos(dialogos), m_almacen(almacen),
      m_mensajes(mensajes)
{
    HayImpresora = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    ServicioAccesible = [this] { return m_impresora.ServidorAccesible(); };
    CompruebaImpresora = [this](const QString &cola) { return m_impresora.CompruebaCola(cola); };
    PideFicheroPdf = [this] {
        const std::int32_t d = m_estado.ejecucion.DesplazamientoIdioma;
        // As a save dialog does: a file that exists is replaced only when the engineer says
        // so; otherwise he names another, or cancels.
        for (;;) {
            const std::optional<std::string> elegido = m_dialogos.PideFicheroGuardar(
                TituloDialogoPdf(d, m_causaPdf),
                CarpetaInicialDialogo(m_almacen, m_estado.obra, m_dialogos.CarpetaDocumentos()),
                {{Texto(d, TextoDocumentosPdf), "*.pdf"}});
            QString ruta = elegido ? aQt(*elegido) : QString();
            if (ruta.isEmpty()) {
                return ruta;
            }
            if (!ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
                ruta += QStringLiteral(".pdf");
            }
            RecuerdaCarpetaDialogo(m_almacen, deQt(ruta));
            if (!QFileInfo::exists(ruta) ||
                m_mensajes.Muestra(Texto(d, TextoReemplazarPdf) + "\n" + deQt(ruta),
                                   BotonesMensaje::SiNo, IconoMensaje::Exclamacion,
                                   Texto(d, TextoAviso)) == RespuestaMensaje::Si) {
                return ruta;
            }
        }
    };
}

bool TrabajoImpresionQt::Empieza()
{
    // The name the print queue shows, and the PDF's title.
    m_impresora.PonTitulo(aQt(Recorta(m_estado.obra.TIGEN)));
    m_rechazo = {};
    const ImpresoraActual &actual = m_estado.Printer;
    if (!actual.ArchivoPdf && !actual.DeviceName.empty()) {
        // The engineer was told this printer's name: that one, or none.
        {
            const CursorOcupado ocupado;
            m_rechazo = CompruebaImpresora(aQt(actual.DeviceName));
        }
        if (!m_rechazo.impresora.empty() || !m_rechazo.motivo.empty()) {
            return false;
        }
        m_impresora.PonImpresoraActual(actual);
        return true;
    }
    if (actual.ArchivoPdf) {
        // The engineer chose the file: the print server has nothing to say to it, and one that
        // does not answer would only keep the window waiting.
        m_causaPdf = CausaFicheroPdf::PdfElegido;
    } else {
        // The print service first, within its bounded wait: the system's list of printers,
        // asked next, waits for minutes on a print server that does not answer.
        bool accesible = true;
        {
            const CursorOcupado ocupado;
            accesible = ServicioAccesible();
        }
        const bool hayImpresora = accesible && HayImpresora();
        if (hayImpresora && m_impresora.PonImpresoraActual(actual)) {
            return true;
        }
        // The dialog says why the listing goes to a file: "no printer installed" only when the
        // print server answered with none.
        if (hayImpresora) {
            m_causaPdf = CausaFicheroPdf::SinPredeterminada;
        } else {
            m_causaPdf = accesible ? CausaFicheroPdf::SinImpresora : CausaFicheroPdf::SinServicio;
        }
    }
    const QString ruta = PideFicheroPdf();
    if (ruta.isEmpty()) {
        return false;
    }
    m_impresora.PonFicheroPdf(ruta);
    return true;
}

void TrabajoImpresionQt::Aborta()
{
    m_impresora.Aborta();
}

} // namespace dravek::gui
