#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace dravek::gui {

// The wait cursor while the window's thread waits on something outside the program (a print
// server's answer): set while the guard lives, and the cursor before it back on every way out.
class CursorOcupado {
public:
    CursorOcupado() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorOcupado() { QGuiApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado &) = delete;
    CursorOcupado &operator=(const CursorOcupado &) = delete;
};

} // namespace dravek::gui
