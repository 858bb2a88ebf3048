/*
 * Copies the state of the logic's controls into their Qt widgets: captions, text, tick state,
 * read-only, enabled and visible. Every overload except the label's blocks the widget's signals
 * while it writes, so the copy emits no change signals. The text boxes rewrite their text only
 * when it differs, so an unchanged value keeps the caret and the selection. The file also builds
 * push buttons and the listing font.
 */
#include "gui/comun/CopiaControles.h"

#include "gui/comun/TextoQt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dravek::gui {

namespace {

void CopiaEstado(QWidget *widget, const Control &control)
{
    widget->setEnabled(control.Enabled);
    widget->setVisible(control.Visible);
}

} // namespace

void Copia(QLabel *etiqueta, const Etiqueta &control)
{
    etiqueta->setText(aQt(control.Caption));
    CopiaEstado(etiqueta, control);
}

void Copia(QGroupBox *marco, const Marco &control)
{
    const QSignalBlocker bloqueo(marco);
    marco->setTitle(aQt(control.Caption));
    CopiaEstado(marco, control);
}

void Copia(QGroupBox *marco, const Etiqueta &control)
{
    const QSignalBlocker bloqueo(marco);
    marco->setTitle(aQt(control.Caption));
    CopiaEstado(marco, control);
}

void Copia(QLineEdit *campo, const CajaTexto &caja)
{
    const QSignalBlocker bloqueo(campo);
    const QString texto = aQt(caja.Text());
    if (campo->text() != texto) {
        campo->setText(texto);
        // A text written by code leaves the caret at its start, so that Shift+End selects it.
        campo->setCursorPosition(0);
    }
    campo->setReadOnly(caja.Locked);
    if (campo->placeholderText() != aQt(caja.TextoVacio)) {
        campo->setPlaceholderText(aQt(caja.TextoVacio));
    }
    CopiaEstado(campo, caja);
}

void Copia(QPlainTextEdit *campo, const CajaTexto &caja)
{
    const QSignalBlocker bloqueo(campo);
    const QString texto = aQt(caja.Text());
    if (campo->toPlainText() != texto) {
        campo->setPlainText(texto);
    }
    campo->setReadOnly(caja.Locked);
    CopiaEstado(campo, caja);
}

void Copia(QPushButton *boton, const Boton &control)
{
    const QSignalBlocker bloqueo(boton);
    boton->setText(aQt(control.Caption));
    boton->setToolTip(aQt(control.ToolTipText));
    CopiaEstado(boton, control);
}

void Copia(QCheckBox *casilla, const Casilla &control)
{
    const QSignalBlocker bloqueo(casilla);
    casilla->setText(aQt(control.Caption));
    // Tristate only while the value is grey; once it leaves grey the box has two states again, so
    // a click cannot put it back to partially checked.
    casilla->setTristate(control.Value() == EstadoCasilla::Gris);
    casilla->setCheckState(control.Value() == EstadoCasilla::Marcada ? Qt::Checked
                           : control.Value() == EstadoCasilla::Gris  ? Qt::PartiallyChecked
                                                                     : Qt::Unchecked);
    CopiaEstado(casilla, control);
}

void Copia(QRadioButton *boton, const GrupoOpciones &grupo, int indice)
{
    const QSignalBlocker bloqueo(boton);
    const GrupoOpciones::Opcion &opcion = grupo[indice];
    boton->setText(aQt(opcion.Caption));
    // An option acts only when both it and its group do: a disabled group with an enabled option
    // gives a disabled button.
    boton->setEnabled(grupo.Enabled && opcion.Enabled);
    boton->setVisible(grupo.Visible && opcion.Visible);
    // Unchecking one of an exclusive group needs the group's exclusiveness off.
    boton->setAutoExclusive(false);
    // Each option's checked state comes from the group's value at that index, so the group, not
    // Qt's exclusiveness, decides which is chosen.
    boton->setChecked(grupo.Value(indice));
    boton->setAutoExclusive(true);
}

QPushButton *NuevoBoton(QWidget *padre)
{
    auto *boton = new QPushButton(padre);
    // With auto-default off, Enter in a dialog does not press whichever button has the focus.
    boton->setAutoDefault(false);
    return boton;
}

QFont FuenteListado()
{
    QFont fuente(QStringLiteral("Courier New"), 10);
    // Where Courier New is missing, another fixed-pitch font keeps the columns.
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setFixedPitch(true);
    return fuente;
}

} // namespace dravek::gui
