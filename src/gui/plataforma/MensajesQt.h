#pragma once

#include "core/plataforma/Mensajes.h"

#include <iosfwd>

class QFont;
class QString;
class QWidget;

namespace dravek::gui {

// The width a message box needs for the window manager to show its whole title, px, within the
// screen.
int AnchoParaTitulo(const QString &titulo, const QFont &fuente);

// Message boxes shown with QMessageBox over the given parent window, each as wide as its title.
class MensajesQt : public Mensajes {
public:
    explicit MensajesQt(QWidget *padre = nullptr) : m_padre(padre) {}
    void PonPadre(QWidget *padre) { m_padre = padre; }
    // While set, what each box says is first written to this stream too, a line after it: a
    // box that shows before the program has a window of its own (the one that ends its
    // start-up) is then also read where the program was started from, a terminal or a
    // script's log, even while the box waits.
    void EscribeTambienEn(std::ostream *salida) { m_salida = salida; }

    RespuestaMensaje Muestra(const std::string &texto, BotonesMensaje botones, IconoMensaje icono,
                             const std::string &titulo) override;

private:
    QWidget *m_padre;
    std::ostream *m_salida = nullptr;
};

} // namespace dravek::gui
