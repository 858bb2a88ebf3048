#include "gui/comun/TrasPrimeraPintura.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace dravek::gui {

TrasPrimeraPintura::TrasPrimeraPintura(QWidget &ventana, std::function<void()> tarea)
    : m_ventana(ventana), m_tarea(std::move(tarea))
{
    m_ventana.installEventFilter(this);
}

TrasPrimeraPintura::~TrasPrimeraPintura()
{
    disconnect(m_reposo);
}

bool TrasPrimeraPintura::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == &m_ventana && evento->type() == QEvent::Paint && !m_reposo) {
        m_ventana.removeEventFilter(this);
        // The loop also says it would wait before it has looked at the events already posted
        // (this paint's among them): the idle moment that counts is the first after the paint.
        m_reposo = connect(QAbstractEventDispatcher::instance(),
                           &QAbstractEventDispatcher::aboutToBlock, this, [this] { Reposo(); });
    }
    return false;
}

void TrasPrimeraPintura::Reposo()
{
    disconnect(m_reposo);
    // Done as an event of the loop, not inside the dispatcher's signal.
    QTimer::singleShot(0, this, [this] {
        m_hecha = true;
        if (m_tarea) {
            m_tarea();
        }
    });
}

} // namespace dravek::gui
