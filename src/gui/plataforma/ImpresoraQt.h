#pragma once

#include "core/model/EstadoObra.h"
#include "core/plataforma/Impresora.h"
#include "gui/comun/CopiaControles.h"
#include "gui/plataforma/ColaCups.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace dravek::gui {

// Paper left bare around the listing on each side, besides what the printer cannot print: the
// 5 mm an engineer's copy needs, and 1 mm more for what a character's box reaches past its cell
// (an accent, the rounding of the widths of the font the PDF file embeds).
inline constexpr double MargenPapel = 6.0; // mm

// Paints the listings with QPainter: on a QPrinter for a system printer, on a QPdfWriter for a
// PDF file. Both take the same painting path, so a listing's pages are the same on either. The
// page is A4 in both orientations, and lines advance by the listing's own line height, so the
// pages match the paging the listing decided.
//
// The listings were laid out for the old printer's page (Courier New 10 on its printable area),
// and some kinds print lines wider or pages longer than that: each page is placed on the paper
// with one scale for the whole document, the largest that fits the listing's width
// (PonAnchoListado) and its page's height (PonAltoListado) between margins of MargenPapel plus
// what the printer cannot print.
// Everything keeps its place relative to the rest, so the columns stay aligned.
//
// The QPrinter is built only when a system printer is named: building it loads the print
// system's plugin, which would cost start-up a fifth of its time, and asks the print server for
// its default printer on the print library's own connection, whose waits on a server that does
// not answer last minutes. A PDF file asks the print server nothing.
class ImpresoraQt : public Impresora {
public:
    // bibliotecaCups: the CUPS library's name, loaded at the first document for a print queue.
    explicit ImpresoraQt(const QString &bibliotecaCups = QStringLiteral("cups"));

    // The system printer by name (empty: the default printer) for the next document, and
    // for no other: a queue gone by then refuses the document instead of another printer
    // taking it.
    void PonNombreImpresora(const QString &nombre);
    // Whether the print queue named is there to take a document, asked of its print server:
    // an empty refusal when it is.
    RechazoImpresora CompruebaCola(const QString &cola) { return m_cups.CompruebaCola(cola); }
    // Whether the print server answers (it may have no printer).
    bool ServidorAccesible() { return m_cups.ServidorAccesible(); }
    // The next document goes to this PDF file. It is written beside it under a temporary name
    // and takes the file's place only when whole: a print that fails or is cancelled leaves an
    // existing file as it was. The print server is not asked anything.
    void PonFicheroPdf(const QString &ruta);
    // The printer the printer choice made current, with its copies, for the next documents.
    // False when that is the PDF printer (no printer installed, or none chosen and no
    // default): the caller then names the file with PonFicheroPdf. With none chosen the system
    // is asked for its default printer: only after its print server has answered.
    bool PonImpresoraActual(const ImpresoraActual &actual);
    // What the next document will be given: the printer's name (empty for a PDF file) and its
    // copies.
    QString NombreImpresora();
    int Copias() const { return m_copias; }
    // The title of the next documents: the name a print queue shows, a PDF file's title.
    void PonTitulo(const QString &titulo) { m_titulo = titulo; }

    void PonOrientacion(Orientacion orientacion) override;
    void PonCopias(int copias) override;
    void PonAnchoListado(double milimetros) override { m_anchoListado = milimetros; }
    void PonAltoListado(double milimetros) override { m_altoListado = milimetros; }
    void PonSangriaListado(double milimetros) override { m_sangriaListado = milimetros; }
    void PonNombreFuente(const std::string &nombre) override;
    void PonTamanoFuente(double puntos) override;
    void PonNegrita(bool negrita) override;
    void PonSubrayado(bool subrayado) override;
    void ImprimeLinea(std::string_view linea) override;
    double PosicionVertical() const override { return m_y; }
    void PonPosicionVertical(double y) override { m_y = y; }
    double AltoLinea() const override { return AltoLineaFuente(m_tamano); }
    double AltoPagina() const override;
    void PonGrosorLapiz(int puntos) override { m_grosor = puntos; }
    void Linea(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    int DibujaImagen(const std::string &fichero, double x, double y) override;
    int DibujaImagenEnRectangulo(const std::string &fichero, double x, double y, double ancho,
                                 double alto) override;
    void NuevaPagina() override;
    int FinDocumento() override;
    RechazoImpresora Rechazo() const override { return m_rechazo; }
    // Drops the document begun: nothing reaches the printer, and a PDF file begun is removed
    // (the file named keeps what it held).
    void Aborta();

private:
    // The document starts with its first painting; false when the printer cannot start it.
    bool Empieza();
    // The device of the document about to begin: the printer named, or a PDF writer on the
    // temporary of the PDF file named; null when there is none to paint on.
    QPagedPaintDevice *Dispositivo();
    // Ready to paint on the current page: the document begun and a new page asked for taken.
    bool Pinta();
    // The document painted for a print queue handed to it; the document's result, or the
    // failure when the queue refused it or could not be reached.
    int EntregaACups(int resultado);
    void OlvidaDocumentoCups();
    // The PDF writer of the document ended, and its device.
    void OlvidaPdf();
    // The printer, built at the first call.
    QPrinter &Printer();
    // The paper of the page being painted, on the document's device.
    void AplicaPagina(Orientacion orientacion);
    // The page being painted placed on the paper (the painter's transformation).
    void ColocaPagina();
    double Px(double mm) const;
    int PintaImagen(const std::string &fichero, double x, double y, double ancho, double alto);

    // A size and style of the current font with its ascent on the printer, built once per
    // document: the listing switches between a few of them for every heading.
    struct VarianteFuente {
        double tamano = 0; // points
        bool negrita = false;
        bool subrayado = false;
        QFont fuente;
        double ascenso = 0; // device pixels
        double avance = 0;  // of a character, device pixels
    };
    std::size_t VarianteActual();
    void OlvidaFuentes();
    // The picture of a file, read once per document: the PDF writer keeps a picture it has
    // been given before as one object, where a picture read again would be stored again (a
    // whole project prints the same few pictures for every run).
    const QImage &Imagen(const std::string &fichero);
    // The PDF document ended: its temporary takes the named file's place when the document is
    // whole, and is removed otherwise. The document's result, or the failure to rename.
    int PonPdfEnSuSitio(int resultado);
    void QuitaTemporalPdf();

    // Declared before the painter, which must end before the devices go. The printer is null
    // until a system printer is first named; the PDF writer lives for one document.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice *m_dispositivo = nullptr; // of the document being painted
    QPainter m_painter;
    Orientacion m_orientacion = Orientacion::Vertical;
    Orientacion m_orientacionPagina = Orientacion::Vertical; // of the page being painted
    int m_copias = 1;
    QString m_fuente = FuenteListado().family();
    double m_tamano = 10; // points
    bool m_negrita = false;
    bool m_subrayado = false;
    double m_y = 0;              // mm
    double m_anchoListado = 0;   // mm at the listing's own size; 0: the old page's width
    double m_altoListado = 0;    // mm at the listing's own size; 0: the old page's height
    double m_sangriaListado = 0; // mm at the listing's own size, bare before its lines
    double m_anchoColocado = 0;  // the width the page being painted was placed for, mm
    int m_grosor = 1;
    int m_error = SinErrorImpresora; // first failure of the document
    double m_pixelesPorMm = 0;       // of the document being painted
    std::vector<VarianteFuente> m_fuentes;
    std::size_t m_fuentePintor = 0; // the variant the painter holds, when m_pintorConFuente
    bool m_pintorConFuente = false;
    struct ImagenLeida {
        std::string fichero;
        QImage imagen;
    };
    std::vector<ImagenLeida> m_imagenes; // of the document being painted
    // Whether the next documents go to a PDF file (the one named, when it is named) rather
    // than to the printer named.
    bool m_aPdf = true;
    QString m_destinoPdf;  // the PDF file named, empty when printing to a printer
    QString m_temporalPdf; // where the PDF document being painted is written till it is whole
    // A new page asked for while the page had marks: taken when the next mark is painted, so
    // that no page leaves the printer without one.
    bool m_saltoPendiente = false;
    Orientacion m_orientacionSalto = Orientacion::Vertical; // of the page asked for
    // The document for a print queue, painted into this file by Qt's engine for the queue
    // (with the queue's paper and unprintable margins) and handed over by EntregaACups.
    std::unique_ptr<QTemporaryFile> m_documentoCups;
    RechazoImpresora m_rechazo; // the queue's answer to the last document refused
    // The queue named for the next documents: Qt's printer keeps the last one it knew when
    // given a name its print system no longer has, so the documents go by this name instead.
    QString m_cola;
    ClienteCups m_cups;
    QString m_titulo;
};

} // namespace dravek::gui
