#include "gui/plataforma/DialogosFicheroQt.h"

#include "gui/comun/TextoQt.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QTime>
#include <QTreeView>

#include <algorithm>

namespace dravek::gui {

QString FiltrosQt(const std::vector<FiltroFichero> &filtros)
{
    QStringList partes;
    for (const FiltroFichero &f : filtros) {
        // The names of this system's files tell case apart, where the patterns were written
        // for one that does not: both cases match.
        QStringList patrones;
        for (const QString &patron : aQt(f.patron).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            patrones << patron.toLower() << patron.toUpper();
        }
        patrones.removeDuplicates();
        partes << aQt(f.descripcion) + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) +
                      QStringLiteral(")");
    }
    return partes.join(QStringLiteral(";;"));
}

namespace {

// Qt sizes the detail columns of its own dialog for short samples ("128.88 GB", "10/29/81
// 02:02PM") and opens it at about 620 px, which cuts a size in KiB and a date in the user's
// format. Each column is widened to what it shows (the widest month of the user's locale, a
// size of three digits and two decimals in the largest unit, a type's name, a file name of
// forty characters), never narrowed below what the user left it at, and the dialog widened to
// its columns; the dialog placement keeps it on the screen.
void AnchoParaColumnas(QFileDialog &dialogo)
{
    auto *vista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (vista == nullptr) {
        return; // the desktop's own dialog
    }
    QHeaderView *cabecera = vista->header();
    const QFontMetrics medidas(vista->font());
    const QFontMetrics medidasCabecera(cabecera->font());
    const int letra = medidas.averageCharWidth();
    const QLocale local = QLocale::system();
    int fecha = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const QDateTime muestra(QDate(2026, mes, 28), QTime(23, 58, 58));
        fecha = std::max(fecha,
                         medidas.horizontalAdvance(local.toString(muestra, QLocale::ShortFormat)));
    }
    const int contenido[] = {
        40 * letra,
        std::max(
            medidas.horizontalAdvance(local.formattedDataSize(Q_INT64_C(1023) * 1023 * 1024)),
            medidas.horizontalAdvance(local.formattedDataSize(Q_INT64_C(1023) * 1024 + 1023))),
        18 * letra,
        fecha,
    };
    // The cell's margins, and the sort arrow beside a heading.
    const int holgura = 4 * letra;
    int columnas = 0;
    QAbstractItemModel *modelo = vista->model();
    for (int c = 0; c < cabecera->count() && c < 4; ++c) {
        const QString titulo =
            modelo != nullptr ? modelo->headerData(c, Qt::Horizontal).toString() : QString();
        const int ancho =
            std::max(contenido[c], medidasCabecera.horizontalAdvance(titulo)) + holgura;
        if (cabecera->sectionSize(c) < ancho) {
            cabecera->resizeSection(c, ancho);
        }
        columnas += cabecera->sectionSize(c);
    }
    // The places beside the view, wide enough for their names ("Computador"), the view's frame
    // and scroll bar, the dialog's margins.
    int anchoLugares = 0;
    auto *lugares = dialogo.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *division = dialogo.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (lugares != nullptr && division != nullptr && division->count() == 2) {
        anchoLugares = std::max(lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() + letra,
                                division->sizes().constFirst());
        division->setSizes({anchoLugares, columnas});
    }
    const int resto =
        anchoLugares + vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8 * letra;
    dialogo.resize(std::max(dialogo.width(), columnas + resto), dialogo.height());
}

std::optional<std::string> Pide(QWidget *padre, const std::string &titulo,
                                const std::string &carpeta,
                                const std::vector<FiltroFichero> &filtros,
                                QFileDialog::AcceptMode modo, QFileDialog::Options opciones)
{
    QFileDialog dialogo(padre, aQt(titulo), aQt(carpeta), FiltrosQt(filtros));
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialogo.setOptions(opciones);
    AnchoParaColumnas(dialogo);
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList elegidos = dialogo.selectedFiles();
    if (elegidos.isEmpty() || elegidos.constFirst().isEmpty()) {
        return std::nullopt;
    }
    return deQt(elegidos.constFirst());
}

} // namespace

std::optional<std::string>
DialogosFicheroQt::PideFicheroGuardar(const std::string &titulo, const std::string &carpeta,
                                      const std::vector<FiltroFichero> &filtros)
{
    return Pide(m_padre, titulo, carpeta, filtros, QFileDialog::AcceptSave,
                QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
}

std::optional<std::string>
DialogosFicheroQt::PideFicheroAbrir(const std::string &titulo, const std::string &carpeta,
                                    const std::vector<FiltroFichero> &filtros)
{
    return Pide(m_padre, titulo, carpeta, filtros, QFileDialog::AcceptOpen,
                QFileDialog::HideNameFilterDetails);
}

std::string DialogosFicheroQt::CarpetaDocumentos()
{
    // A desktop without a documents folder (none made, or removed) starts in the home folder:
    // a folder that does not exist would be taken by the dialog as a file name.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return deQt(QFileInfo(documentos).isDir() ? documentos : QDir::homePath());
}

} // namespace dravek::gui
