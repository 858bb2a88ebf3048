#include "gui/shell/CapturaEnMarco.h"

#include "gui/entry/CapturaDatosVista.h"
#include "gui/shell/FormaPrincipalVista.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVariant>

namespace dravek::gui {

namespace {

// The items of a sub-window's system menu as Qt writes them, untranslated.
constexpr const char *TextosMenuSistema[] = {"&Restore",  "&Move",        "&Size", "Mi&nimize",
                                             "Ma&ximize", "Stay on &Top", "&Close"};
constexpr const char *PropiedadTextoQt = "dravekTextoQt";

} // namespace

// A sub-window that closes only when the logic has decided to: its close control, and Ctrl+F4,
// hand the question to the view inside, whose logic may refuse. It fills the frame's area for as
// long as it is open: it offers no restore or minimise, and a change of state that comes from
// elsewhere (the area's own commands) is undone.
class SubventanaCaptura final : public QMdiSubWindow {
public:
    SubventanaCaptura()
    {
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // Qt writes its system menu once, in the language in force when it is made: each item
        // keeps the text it was written from, to be written again in the language chosen later.
        if (QMenu *menu = systemMenu()) {
            for (QAction *accion : menu->actions()) {
                for (const char *texto : TextosMenuSistema) {
                    if (!accion->isSeparator() &&
                        accion->text() == QCoreApplication::translate("QMdiSubWindow", texto)) {
                        accion->setProperty(PropiedadTextoQt, QByteArray(texto));
                    }
                }
            }
        }
    }

    // The logic has unloaded the window: the next close goes through.
    void Cerrar()
    {
        m_decidido = true;
        // Inside its own close event the event itself is accepted; a second close would be
        // refused there.
        if (!m_preguntando) {
            close();
        }
    }
    void Abrir() { m_decidido = false; }

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        if (!m_decidido && widget()) {
            m_preguntando = true;
            widget()->close();
            m_preguntando = false;
        }
        if (m_decidido) {
            QMdiSubWindow::closeEvent(evento);
        } else {
            evento->ignore();
        }
    }

    void changeEvent(QEvent *evento) override
    {
        QMdiSubWindow::changeEvent(evento);
        if (evento->type() == QEvent::LanguageChange && systemMenu() != nullptr) {
            for (QAction *accion : systemMenu()->actions()) {
                const QByteArray texto = accion->property(PropiedadTextoQt).toByteArray();
                if (!texto.isEmpty()) {
                    accion->setText(
                        QCoreApplication::translate("QMdiSubWindow", texto.constData()));
                }
            }
        }
        if (evento->type() == QEvent::WindowStateChange && !m_decidido && isVisible() &&
            !isMaximized()) {
            QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
        }
    }

private:
    bool m_decidido = false;
    bool m_preguntando = false;
};

CapturaEnMarco::CapturaEnMarco(CapturaDatos &logica, FormaPrincipalVista &marco)
    : m_marco(marco), m_subventana(new SubventanaCaptura), m_vista(new CapturaDatosVista(logica))
{
    m_subventana->setObjectName(QStringLiteral("SubventanaCaptura"));
    m_subventana->setWidget(m_vista);
    m_vista->TrasCadaAccion([this] { m_marco.Refresca(); });
}

CapturaEnMarco::~CapturaEnMarco()
{
    delete m_subventana.data();
}

void CapturaEnMarco::Muestra()
{
    if (!m_subventana) {
        return;
    }
    m_subventana->Abrir();
    if (m_subventana->mdiArea() == nullptr) {
        m_marco.AbreHija(m_subventana);
    } else {
        m_subventana->showMaximized();
    }
    m_vista->Muestra();
    m_marco.Refresca();
}

void CapturaEnMarco::Cierra()
{
    m_vista->Cierra();
    if (m_subventana) {
        m_subventana->Cerrar();
    }
    // The menus of no project open, at once, and their shortcuts within reach.
    m_marco.Refresca();
    m_marco.TomaElTeclado();
}

void CapturaEnMarco::Refresca()
{
    m_vista->Refresca();
    m_marco.Refresca();
}

} // namespace dravek::gui
