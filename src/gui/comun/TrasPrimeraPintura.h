#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace dravek::gui {

// Work the program can do without and the engineer should not wait for, done once the window
// is up: right after the event loop's first idle moment following the window's first paint,
// when the window is shown and answers; in practice before the engineer has given any command.
// Done once; never when the object goes first.
class TrasPrimeraPintura final : public QObject {
public:
    TrasPrimeraPintura(QWidget &ventana, std::function<void()> tarea);
    ~TrasPrimeraPintura() override;
    TrasPrimeraPintura(const TrasPrimeraPintura &) = delete;
    TrasPrimeraPintura &operator=(const TrasPrimeraPintura &) = delete;

    // True once the work is done.
    bool Hecha() const { return m_hecha; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Reposo();

    QWidget &m_ventana;
    std::function<void()> m_tarea;
    QMetaObject::Connection m_reposo;
    bool m_hecha = false;
};

} // namespace dravek::gui
