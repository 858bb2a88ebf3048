#include "gui/plataforma/ImpresoraQt.h"

#include "core/storage/Ficheros.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/ColaCups.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPointF>
#include <QPrinterInfo>
#include <QRectF>
#include <QSizeF>
#include <QTemporaryFile>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

namespace dravek::gui {

namespace {

constexpr double MilimetrosPorPulgada = 25.4;
// A PDF file's resolution: that of Qt's printer at high resolution, on which the listings'
// fonts and pictures were placed.
constexpr int ResolucionPdf = 1200; // dpi
// A picture file that does not say its resolution is taken at the screen's 96 dpi.
constexpr double PuntosPorMetroImagen = 96.0 / MilimetrosPorPulgada * 1000.0;

// The file a PDF is written to before it takes its place: beside the file it will replace (a
// link's target), hidden, and of this program's process alone, so that the rename stays on
// one file system and two programs never share it.
QString TemporalPdf(const QString &destino)
{
    QFileInfo info(destino);
    if (info.isSymLink() && info.exists()) {
        info = QFileInfo(info.canonicalFilePath());
    }
    return info.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(info.fileName()).arg(QCoreApplication::applicationPid()));
}

// Characters of a line as far as its last one that prints: trailing blanks take no room on
// paper. Counted on the UTF-8 text, whose continuation bytes are not characters.
std::size_t AnchoImpreso(std::string_view linea)
{
    const std::size_t fin = linea.find_last_not_of(' ');
    if (fin == std::string_view::npos) {
        return 0;
    }
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i <= fin; ++i) {
        if ((static_cast<unsigned char>(linea[i]) & 0xC0U) != 0x80U) {
            ++caracteres;
        }
    }
    return caracteres;
}

QPageLayout::Orientation OrientacionQt(Orientacion orientacion)
{
    return orientacion == Orientacion::Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

ImpresoraQt::ImpresoraQt(const QString &bibliotecaCups) : m_cups(bibliotecaCups) {}

QPrinter &ImpresoraQt::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Painted from the paper's corner: ColocaPagina keeps the margins.
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

void ImpresoraQt::PonNombreImpresora(const QString &nombre)
{
    QPrinter &printer = Printer();
    m_aPdf = false;
    m_destinoPdf.clear();
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(nombre);
    m_cola = nombre.isEmpty() ? printer.printerName() : nombre;
}

void ImpresoraQt::PonFicheroPdf(const QString &ruta)
{
    m_aPdf = true;
    m_destinoPdf = ruta;
    // What killed prints of this file left beside it goes before a new one begins.
    if (!ruta.isEmpty()) {
        QFileInfo destino(ruta);
        if (destino.isSymLink() && destino.exists()) {
            destino = QFileInfo(destino.canonicalFilePath());
        }
        BorraTemporalesHuerfanos(deQt(destino.absoluteFilePath()));
    }
}

bool ImpresoraQt::PonImpresoraActual(const ImpresoraActual &actual)
{
    PonCopias(actual.Copies);
    const QString nombre = actual.ArchivoPdf           ? QString()
                           : actual.DeviceName.empty() ? QPrinterInfo::defaultPrinterName()
                                                       : aQt(actual.DeviceName);
    if (nombre.isEmpty()) {
        m_aPdf = true;
        m_destinoPdf.clear();
        return false;
    }
    PonNombreImpresora(nombre);
    return true;
}

QString ImpresoraQt::NombreImpresora()
{
    return m_aPdf ? QString() : m_cola;
}

void ImpresoraQt::AplicaPagina(Orientacion orientacion)
{
    QPageLayout disposicion(QPageSize(QPageSize::A4), OrientacionQt(orientacion),
                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    disposicion.setMode(QPageLayout::FullPageMode);
    m_dispositivo->setPageLayout(disposicion);
    m_orientacionPagina = orientacion;
}

void ImpresoraQt::ColocaPagina()
{
    QPageLayout disposicion = m_dispositivo->pageLayout();
    disposicion.setUnits(QPageLayout::Millimeter);
    const QSizeF papel = disposicion.fullRect().size();
    // What this printer cannot print (nothing for a PDF file), in the page's orientation.
    const QMarginsF sinImprimir = disposicion.minimumMargins();
    const double izquierda = MargenPapel + sinImprimir.left();
    const double arriba = MargenPapel + sinImprimir.top();
    const double ancho = papel.width() - izquierda - MargenPapel - sinImprimir.right();
    const double alto = papel.height() - arriba - MargenPapel - sinImprimir.bottom();
    m_anchoColocado =
        m_anchoListado > 0 ? m_anchoListado : AnchoPaginaImprimible(m_orientacionPagina);
    // Never larger than the listing was laid out; the bare paper before its lines is fitted
    // with them.
    const double escala =
        std::min({1.0, ancho / (m_sangriaListado + m_anchoColocado), alto / AltoPagina()});
    m_painter.resetTransform();
    m_painter.translate(Px(izquierda + m_sangriaListado * escala), Px(arriba));
    m_painter.scale(escala, escala);
}

bool ImpresoraQt::Empieza()
{
    if (m_painter.isActive()) {
        return true;
    }
    if (m_error != SinErrorImpresora) {
        return false;
    }
    // A file the engineer may not write is not replaced behind its back.
    if (!m_destinoPdf.isEmpty()) {
        const QFileInfo destino(m_destinoPdf);
        // The file's own write bits too: for root every file is writable (and so is the
        // bit Qt reports for the current user).
        constexpr auto escritura =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (destino.exists() &&
            (!destino.isWritable() || (destino.permissions() & escritura) == 0)) {
            m_error = ErrorPropioImpresora;
            return false;
        }
    }
    m_dispositivo = Dispositivo();
    if (!m_dispositivo) {
        m_error = ErrorPropioImpresora;
        return false;
    }
    AplicaPagina(m_orientacion);
    if (!m_aPdf) {
        QPrinter &printer = *m_printer;
        printer.setCopyCount(m_copias);
        printer.setDocName(m_titulo);
        // Qt's engine for a print queue paints for the queue's paper and margins, and then
        // hands the document over without a look at the answer: it paints into a file of
        // ours instead (a name not ending in .pdf keeps that engine), which EntregaACups hands
        // over. Of this process alone, and removed once handed over.
        m_documentoCups = std::make_unique<QTemporaryFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("dravek-XXXXXX.listado")));
        if (!m_documentoCups->open()) {
            m_documentoCups.reset();
            m_error = ErrorPropioImpresora;
            return false;
        }
        m_documentoCups->close();
        printer.setOutputFileName(m_documentoCups->fileName());
    }
    if (!m_painter.begin(m_dispositivo)) {
        OlvidaDocumentoCups();
        QuitaTemporalPdf();
        OlvidaPdf();
        m_error = ErrorPropioImpresora;
        return false;
    }
    // The fonts are measured on this document's device, whose resolution may not be the last
    // one's (a PDF file, then a system printer).
    m_pixelesPorMm = m_dispositivo->logicalDpiY() / MilimetrosPorPulgada;
    OlvidaFuentes();
    ColocaPagina();
    return true;
}

QPagedPaintDevice *ImpresoraQt::Dispositivo()
{
    if (!m_aPdf) {
        return m_printer.get();
    }
    if (m_destinoPdf.isEmpty()) {
        return nullptr;
    }
    m_temporalPdf = TemporalPdf(m_destinoPdf);
    m_pdf = std::make_unique<QPdfWriter>(m_temporalPdf);
    m_pdf->setResolution(ResolucionPdf);
    m_pdf->setTitle(m_titulo);
    return m_pdf.get();
}

bool ImpresoraQt::Pinta()
{
    if (!Empieza()) {
        return false;
    }
    if (m_saltoPendiente) {
        m_saltoPendiente = false;
        // An orientation given during the document applies from this page on.
        AplicaPagina(m_orientacionSalto);
        if (!m_dispositivo->newPage()) {
            m_error = ErrorPropioImpresora;
        }
        ColocaPagina();
    }
    return true;
}

double ImpresoraQt::Px(double mm) const
{
    return mm * m_pixelesPorMm;
}

void ImpresoraQt::OlvidaFuentes()
{
    m_fuentes.clear();
    m_pintorConFuente = false;
}

std::size_t ImpresoraQt::VarianteActual()
{
    for (std::size_t k = 0; k < m_fuentes.size(); ++k) {
        const VarianteFuente &v = m_fuentes[k];
        if (v.tamano == m_tamano && v.negrita == m_negrita && v.subrayado == m_subrayado) {
            return k;
        }
    }
    VarianteFuente v;
    v.tamano = m_tamano;
    v.negrita = m_negrita;
    v.subrayado = m_subrayado;
    v.fuente = QFont(m_fuente);
    // Where Courier New is missing, another fixed-pitch font keeps the columns.
    v.fuente.setStyleHint(QFont::TypeWriter);
    v.fuente.setFixedPitch(true);
    v.fuente.setPointSizeF(m_tamano);
    v.fuente.setBold(m_negrita);
    v.fuente.setUnderline(m_subrayado);
    const QFontMetricsF medidas(v.fuente, m_dispositivo);
    v.ascenso = medidas.ascent();
    v.avance = medidas.horizontalAdvance(QLatin1Char('0'));
    m_fuentes.push_back(std::move(v));
    return m_fuentes.size() - 1;
}

void ImpresoraQt::PonOrientacion(Orientacion orientacion)
{
    m_orientacion = orientacion;
}

void ImpresoraQt::PonCopias(int copias)
{
    m_copias = std::max(copias, 1);
}

void ImpresoraQt::PonNombreFuente(const std::string &nombre)
{
    const QString fuente = aQt(nombre);
    if (fuente != m_fuente) {
        m_fuente = fuente;
        OlvidaFuentes();
    }
}

void ImpresoraQt::PonTamanoFuente(double puntos)
{
    m_tamano = puntos;
}

void ImpresoraQt::PonNegrita(bool negrita)
{
    m_negrita = negrita;
}

void ImpresoraQt::PonSubrayado(bool subrayado)
{
    m_subrayado = subrayado;
}

double ImpresoraQt::AltoPagina() const
{
    if (m_altoListado > 0) {
        return m_altoListado;
    }
    return AltoPaginaImprimible(m_painter.isActive() ? m_orientacionPagina : m_orientacion);
}

void ImpresoraQt::ImprimeLinea(std::string_view linea)
{
    // A blank line only moves down: it starts no document and takes no page asked for.
    const bool marca = m_subrayado || AnchoImpreso(linea) > 0;
    if (marca && Pinta()) {
        const std::size_t k = VarianteActual();
        if (!m_pintorConFuente || m_fuentePintor != k) {
            m_painter.setFont(m_fuentes[k].fuente);
            m_fuentePintor = k;
            m_pintorConFuente = true;
        }
        const QPointF origen(0, Px(m_y) + m_fuentes[k].ascenso);
        const double avance = m_fuentes[k].avance;
        const double cabe = Px(m_anchoColocado);
        // Counted only when its bytes, never fewer than its characters, might not fit.
        const double ancho = static_cast<double>(linea.size()) * avance <= cabe
                                 ? 0.0
                                 : static_cast<double>(AnchoImpreso(linea)) * avance;
        if (ancho <= cabe) {
            m_painter.drawText(origen, aQt(linea));
        } else {
            // Wider than the listing said it could be (a figure that overflowed its field, or a
            // substitute font wider than Courier New): this line alone is narrowed to fit, so
            // that none of it is lost.
            m_painter.save();
            m_painter.scale(cabe / ancho, 1.0);
            m_painter.drawText(origen, aQt(linea));
            m_painter.restore();
        }
    }
    m_y += AltoLinea();
}

void ImpresoraQt::Linea(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    if (!Pinta()) {
        return;
    }
    const QColor colorQt(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8) & 0xFFU),
                         static_cast<int>((color >> 16) & 0xFFU));
    QPen lapiz(colorQt);
    lapiz.setWidthF(std::max(1.0, Px(m_grosor * MilimetrosPorPuntoLapiz)));
    m_painter.setPen(lapiz);
    m_painter.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

int ImpresoraQt::PintaImagen(const std::string &fichero, double x, double y, double ancho,
                             double alto)
{
    if (fichero.empty()) {
        return SinErrorImpresora;
    }
    const QImage &imagen = Imagen(fichero);
    if (imagen.isNull()) {
        return ErrorImagenNoValida;
    }
    if (!Pinta()) {
        return m_error;
    }
    if (ancho <= 0 || alto <= 0) {
        const double ppmX =
            imagen.dotsPerMeterX() > 0 ? imagen.dotsPerMeterX() : PuntosPorMetroImagen;
        const double ppmY =
            imagen.dotsPerMeterY() > 0 ? imagen.dotsPerMeterY() : PuntosPorMetroImagen;
        ancho = imagen.width() / ppmX * 1000.0;
        alto = imagen.height() / ppmY * 1000.0;
    }
    m_painter.drawImage(QRectF(Px(x), Px(y), Px(ancho), Px(alto)), imagen);
    return SinErrorImpresora;
}

const QImage &ImpresoraQt::Imagen(const std::string &fichero)
{
    for (const ImagenLeida &leida : m_imagenes) {
        if (leida.fichero == fichero) {
            return leida.imagen;
        }
    }
    m_imagenes.push_back({fichero, QImage(aQt(fichero))});
    return m_imagenes.back().imagen;
}

int ImpresoraQt::DibujaImagen(const std::string &fichero, double x, double y)
{
    return PintaImagen(fichero, x, y, 0, 0);
}

int ImpresoraQt::DibujaImagenEnRectangulo(const std::string &fichero, double x, double y,
                                          double ancho, double alto)
{
    if (ancho <= 0 || alto <= 0) {
        return SinErrorImpresora; // an empty rectangle holds nothing
    }
    return PintaImagen(fichero, x, y, ancho, alto);
}

void ImpresoraQt::NuevaPagina()
{
    // Taken with the next mark: a page break followed by nothing but blank lines, another
    // page break or the end of the document leaves no empty page. Before the document's first
    // mark the first page is still bare and serves.
    if (m_painter.isActive()) {
        m_saltoPendiente = true;
        m_orientacionSalto = m_orientacion;
    }
    m_y = 0;
}

int ImpresoraQt::FinDocumento()
{
    int resultado = m_error;
    m_rechazo = {};
    m_saltoPendiente = false;
    const bool empezado = m_painter.isActive();
    if (empezado && !m_painter.end() && resultado == SinErrorImpresora) {
        resultado = ErrorPropioImpresora;
    }
    if (empezado) {
        resultado = EntregaACups(resultado);
        resultado = PonPdfEnSuSitio(resultado);
    }
    OlvidaDocumentoCups();
    OlvidaPdf();
    m_error = SinErrorImpresora;
    m_y = 0;
    m_anchoListado = 0;
    m_altoListado = 0;
    m_sangriaListado = 0;
    m_imagenes.clear();
    return resultado;
}

void ImpresoraQt::Aborta()
{
    if (m_painter.isActive()) {
        if (!m_aPdf) {
            m_printer->abort();
        }
        m_painter.end();
    }
    OlvidaDocumentoCups();
    QuitaTemporalPdf();
    OlvidaPdf();
    m_saltoPendiente = false;
    m_error = SinErrorImpresora;
    m_y = 0;
    m_anchoListado = 0;
    m_altoListado = 0;
    m_sangriaListado = 0;
    m_imagenes.clear();
}

int ImpresoraQt::EntregaACups(int resultado)
{
    if (!m_documentoCups || resultado != SinErrorImpresora) {
        return resultado;
    }
    // The options Qt's engine gives the queue with a document of its own, so that the paper
    // comes out as it would from it. Printing on both sides is the printer's default as Qt
    // knows it, which an instance's saved choice overrides.
    const QPrinter &printer = *m_printer;
    const QPageLayout disposicion = printer.pageLayout();
    OpcionesCups documento;
    documento.emplace_back("media", disposicion.pageSize().key().toLocal8Bit());
    // Always said, 1 included: an instance saved with copies of its own prints as many as
    // the printer choice says, as every other printer does.
    documento.emplace_back("copies", QByteArray::number(m_copias));
    if (m_copias > 1) {
        if (printer.collateCopies()) {
            documento.emplace_back("Collate", "True");
        }
    }
    const bool apaisada = disposicion.orientation() == QPageLayout::Landscape;
    if (apaisada) {
        documento.emplace_back("landscape", "");
    }
    OpcionesCups porDefecto;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        porDefecto.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        porDefecto.emplace_back("sides",
                                apaisada ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        porDefecto.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        porDefecto.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    const EnvioCups envio =
        m_cups.Envia(m_cola, m_documentoCups->fileName(), m_titulo, documento, porDefecto);
    if (envio.trabajo == 0) {
        m_rechazo = envio.rechazo;
        return ErrorPropioImpresora;
    }
    return resultado;
}

void ImpresoraQt::OlvidaDocumentoCups()
{
    if (m_documentoCups && !m_painter.isActive()) {
        m_printer->setOutputFileName(QString());
        m_documentoCups.reset();
    }
}

void ImpresoraQt::OlvidaPdf()
{
    if (!m_painter.isActive()) {
        m_dispositivo = nullptr;
        m_pdf.reset();
        m_temporalPdf.clear();
    }
}

int ImpresoraQt::PonPdfEnSuSitio(int resultado)
{
    if (!m_pdf) {
        return resultado;
    }
    if (resultado != SinErrorImpresora) {
        QuitaTemporalPdf();
        return resultado;
    }
    QFileInfo destino(m_destinoPdf);
    if (destino.isSymLink() && destino.exists()) {
        destino = QFileInfo(destino.canonicalFilePath());
    }
    // The file replaced keeps its mode.
    if (destino.exists()) {
        QFile::setPermissions(m_temporalPdf, destino.permissions());
    }
    // rename() replaces the old file in one step, where QFile::rename would refuse it.
    const QByteArray desde = QFile::encodeName(m_temporalPdf);
    const QByteArray hacia = QFile::encodeName(destino.absoluteFilePath());
    if (std::rename(desde.constData(), hacia.constData()) != 0) {
        QuitaTemporalPdf();
        return ErrorPropioImpresora;
    }
    return resultado;
}

void ImpresoraQt::QuitaTemporalPdf()
{
    // None: no PDF document was begun.
    if (!m_temporalPdf.isEmpty()) {
        QFile::remove(m_temporalPdf);
    }
}

} // namespace dravek::gui
