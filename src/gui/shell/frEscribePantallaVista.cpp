/*
 * Shows the calculation listing in a modal dialog: a one-column, read-only table fed by
 * ModeloLineas from a line index of the logic's text, with a row of listing-kind options and two
 * buttons. Every button press or option choice goes through Ejecuta, which runs the logic's
 * handler, copies the logic's control state back with Refresca, and accepts the dialog once the
 * logic reports itself unloaded. CopiaListado reuses the index the commands built for the text, or
 * one it builds itself, and resets the model and the column width only when the text shown has
 * changed. The column is kept at least as wide as the viewport, checked again on each viewport
 * resize.
 */
#include "gui/shell/frEscribePantallaVista.h"

#include "core/shell/frEscribePantalla.h"
#include "gui/comun/CopiaControles.h"
#include "gui/comun/TextoQt.h"
#include "gui/shell/ModeloLineas.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace dravek::gui {

frEscribePantallaVista::frEscribePantallaVista(frEscribePantalla &logica, QWidget *padre)
    : QDialog(padre), m_logica(logica), m_lineas(new ModeloLineas(this)),
      m_edPantalla(new QTableView(this)), m_frTipoListado(new QGroupBox(this)),
      m_btImprimeTramo(new QPushButton(this)), m_btSalir(new QPushButton(this))
{
    setObjectName(QStringLiteral("frEscribePantalla"));
    m_edPantalla->setObjectName(QStringLiteral("edPantalla"));
    m_edPantalla->setFont(FuenteListado());
    // One column of lines, all as high as a line of the font and the column as wide as the
    // longest line (set with the text): the view lays out and draws only the lines on screen.
    m_edPantalla->horizontalHeader()->hide();
    m_edPantalla->verticalHeader()->hide();
    m_edPantalla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_edPantalla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int alto = QFontMetrics(m_edPantalla->font()).lineSpacing();
    m_edPantalla->verticalHeader()->setMinimumSectionSize(alto);
    m_edPantalla->verticalHeader()->setDefaultSectionSize(alto);
    m_edPantalla->setShowGrid(false);
    m_edPantalla->setWordWrap(false);
    m_edPantalla->setCornerButtonEnabled(false);
    // Tab leaves the listing for the buttons, as it leaves a text box.
    m_edPantalla->setTabKeyNavigation(false);
    m_edPantalla->setTextElideMode(Qt::ElideNone);
    m_edPantalla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_edPantalla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_edPantalla->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_edPantalla->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_edPantalla->setModel(m_lineas);
    // The filter catches the viewport's resizes, so that eventFilter can widen the column to
    // follow a wider window.
    m_edPantalla->viewport()->installEventFilter(this);
    // The listing is only read, but what is selected of it can be copied.
    auto *copiar = new QAction(m_edPantalla);
    copiar->setShortcut(QKeySequence::Copy);
    // WidgetShortcut: the copy shortcut answers only while the listing itself has the focus.
    copiar->setShortcutContext(Qt::WidgetShortcut);
    m_edPantalla->addAction(copiar);
    connect(copiar, &QAction::triggered, this, [this] { CopiaSeleccion(); });

    auto *opciones = new QHBoxLayout(m_frTipoListado);
    for (int i = 0; i < 4; ++i) {
        m_rdTipoListado[i] = new QRadioButton(m_frTipoListado);
        m_rdTipoListado[i]->setObjectName(QStringLiteral("rdTipoListado%1").arg(i));
        opciones->addWidget(m_rdTipoListado[i]);
        connect(m_rdTipoListado[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // toggled fires for the option being cleared as well as the one being set; only the
            // set one reaches the logic, so one change runs the handler once.
            if (marcada) {
                Ejecuta([this, i] { ponValor(m_logica.rdTipoListado, i, true); });
            }
        });
    }
    m_btImprimeTramo->setObjectName(QStringLiteral("btImprimeTramo"));
    m_btSalir->setObjectName(QStringLiteral("btSalir"));
    connect(m_btImprimeTramo, &QPushButton::clicked, this,
            [this] { Ejecuta([this] { pulsa(m_logica.btImprimeTramo); }); });
    connect(m_btSalir, &QPushButton::clicked, this,
            [this] { Ejecuta([this] { pulsa(m_logica.btSalir); }); });

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(m_frTipoListado, 1);
    abajo->addWidget(m_btImprimeTramo);
    abajo->addWidget(m_btSalir);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_edPantalla, 1);
    todo->addLayout(abajo);
    // The kinds of listing are made after the buttons: Tab goes as the window reads, the
    // listing, its kind, then the buttons.
    QWidget::setTabOrder(m_edPantalla, m_rdTipoListado[0]);
    for (int i = 1; i < 4; ++i) {
        QWidget::setTabOrder(m_rdTipoListado[i - 1], m_rdTipoListado[i]);
    }
    QWidget::setTabOrder(m_rdTipoListado[3], m_btImprimeTramo);
    QWidget::setTabOrder(m_btImprimeTramo, m_btSalir);
    resize(1000, 700);
    Refresca();
}

void frEscribePantallaVista::Ejecuta(const std::function<void()> &accion)
{
    // The logic runs first, and Refresca then shows its result. Cargada is read after both, so a
    // handler that unloads the logic ends the dialog's exec through accept.
    accion();
    Refresca();
    if (!m_logica.Cargada()) {
        accept();
    }
}

void frEscribePantallaVista::Refresca()
{
    setWindowTitle(aQt(m_logica.Caption));
    CopiaListado();
    Copia(m_frTipoListado, m_logica.frTipoListado);
    m_frTipoListado->setToolTip(aQt(m_logica.frTipoListadoToolTipText));
    for (int i = 0; i < 4; ++i) {
        Copia(m_rdTipoListado[i], m_logica.rdTipoListado, i);
    }
    Copia(m_btImprimeTramo, m_logica.btImprimeTramo);
    Copia(m_btSalir, m_logica.btSalir);
}

void frEscribePantallaVista::CopiaListado()
{
    const std::string &texto = m_logica.edPantalla.Text();
    const IndiceLineas *indice = &m_logica.lineasPantalla;
    // When the logic's index does not match the text, a private index is used instead. It is
    // indexed again only when it too does not match, so an unchanged text is not scanned twice.
    if (!indice->De(texto)) {
        // The commands index the listing as part of their job; a text written without that is
        // indexed here.
        if (!m_indicePropio.De(texto)) {
            m_indicePropio.Indexa(texto, nullptr);
        }
        indice = &m_indicePropio;
    }
    // Only when Muestra reports false is the model given the text again with Pon and the column
    // width recomputed; otherwise the rows are left as they are.
    if (!m_lineas->Muestra(texto, *indice)) {
        m_lineas->Pon(texto, *indice);
        // Room for the longest line in the fixed-pitch font, and the margins of a cell's text.
        const int margen = 2 * (m_edPantalla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                   nullptr, m_edPantalla) +
                                1);
        // Capped at 4096 characters, so one huge line cannot push the width past int. Example:
        // with an 8 px 'M', 100 characters and a 2 px focus margin, the width is 8 × 100 + 2 × (2
        // + 1) = 806 px.
        const auto caracteres = static_cast<int>(std::min<std::size_t>(indice->MasLarga(), 4096));
        m_anchoLineas =
            QFontMetrics(m_edPantalla->font()).horizontalAdvance(QLatin1Char('M')) * caracteres +
            margen;
        AjustaColumna();
    }
    m_edPantalla->setEnabled(m_logica.edPantalla.Enabled);
    m_edPantalla->setVisible(m_logica.edPantalla.Visible);
}

void frEscribePantallaVista::AjustaColumna()
{
    // Never narrower than the viewport, so a short listing's selected rows are highlighted across
    // the whole view; longer lines scroll per pixel.
    const int ancho = std::max(m_anchoLineas, m_edPantalla->viewport()->width());
    if (m_edPantalla->columnWidth(0) != ancho) {
        m_edPantalla->setColumnWidth(0, ancho);
    }
}

bool frEscribePantallaVista::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_edPantalla->viewport() && evento->type() == QEvent::Resize) {
        AjustaColumna();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frEscribePantallaVista::CopiaSeleccion()
{
    // Each selection range is a block of rows. With ExtendedSelection the ranges may come in click
    // order, so they are sorted to copy the lines top to bottom, one block after another, joined
    // by newlines.
    std::vector<std::pair<int, int>> tramos;
    for (const QItemSelectionRange &rango : m_edPantalla->selectionModel()->selection()) {
        tramos.emplace_back(rango.top(), rango.bottom());
    }
    std::sort(tramos.begin(), tramos.end());
    // With nothing selected, the clipboard is left untouched.
    if (tramos.empty()) {
        return;
    }
    QString texto;
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        if (i > 0) {
            texto += QLatin1Char('\n');
        }
        texto += m_lineas->Texto(tramos[i].first, tramos[i].second);
    }
    QGuiApplication::clipboard()->setText(texto);
}

} // namespace dravek::gui
