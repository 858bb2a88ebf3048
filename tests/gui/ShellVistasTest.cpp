/*
 * Drives the shell's small windows through their Qt views: the startup notice with its rich-text
 * file and check box, the about box, and the printer choice with or without a default printer or a
 * running print service. Each test builds the logic over in-memory fakes, wraps it in its view,
 * shows it and waits until the window is active, then sends real mouse and key events with QTest.
 * It checks the widgets and what the logic or the fakes recorded. Most tests also save a
 * screenshot as an artefact. The fixture owns the QApplication that every view needs.
 */
#include "apoyo/AlmacenConfiguracionEnMemoria.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/ServicioImpresorasEnMemoria.h"
#include "core/model/EstadoObra.h"
#include "core/shell/Impresoras.h"
#include "core/shell/frmAboutBox.h"
#include "core/shell/frmTip.h"
#include "core/storage/Registro.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/MensajesQt.h"
#include "gui/shell/ImpresorasVista.h"
#include "gui/shell/frmAboutBoxVista.h"
#include "gui/shell/frmTipVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

// Where a click ticks a check box: its indicator and caption.
QPoint PuntoDeLaCasilla(const QCheckBox *casilla)
{
    // The option is filled from this very check box so that the style measures the click area for
    // its own geometry, font and caption.
    QStyleOptionButton opcion;
    opcion.initFrom(casilla);
    opcion.text = casilla->text();
    // The centre of the click rectangle lands on the indicator or caption. The widget's own centre
    // can fall on empty space when the box is wider than its content, and a click there would not
    // toggle it.
    return casilla->style()
        ->subElementRect(QStyle::SE_CheckBoxClickRect, &opcion, casilla)
        .center();
}

// Each test gets a fresh QApplication, built before any widget in the test body and destroyed
// after them.
class ShellVistas : public ::testing::Test {
protected:
    // QApplication keeps a reference to argc and uses argv, so both are members declared before
    // app: they are initialized first and outlive it.
    int argc = 1;
    char nombre[16] = "ShellVistas";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
};

// The notice shows the file of the language with its look; the check box starts from the
// setting and a click on it writes it; the button closes the window.
TEST_F(ShellVistas, AvisoConSuFichero)
{
    // The notice file is written into a temporary folder that is removed when the test ends.
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile aviso(carpeta.filePath(QStringLiteral("TEXTOIET.RTF")));
    ASSERT_TRUE(aviso.open(QIODevice::WriteOnly));
    // In RTF, fs28 is in half-points, so the title is 14 points. cf1 picks colour table entry 1,
    // which is 0,0,255 (blue). The checks below expect exactly these values.
    aviso.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
                "\\cf1\\b\\fs28 AVISO\\cf0\\b0\\fs20\\par Instrucci\\'f3n\\tab del aviso.\\par}");
    aviso.close();
    EstadoObra estado;
    // The application path points at the folder holding the file just written, with a trailing
    // slash appended.
    estado.ejecucion.RutaAplicacion = deQt(carpeta.path()) + "/";
    pruebas::AlmacenConfiguracionEnMemoria almacen;
    // The setting starts at "0", so the check box must open unchecked; the click below must turn
    // it into "1".
    almacen.GrabaAjuste(AplicacionAjustes, SeccionOpciones, ClaveMostrarSugerencias, "0");

    frmTip logica(estado, almacen);
    frmTipVista vista(logica);
    vista.show();
    // Waiting for the window to become active ensures that focus and the simulated events reach
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vista, dravek::pruebas::SinPlazo));
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(), QStringLiteral("aviso.png")));
    auto *texto = vista.findChild<QTextEdit *>(QStringLiteral("rtBox1"));
    auto *casilla = vista.findChild<QCheckBox *>(QStringLiteral("chkLoadTipsAtStartup"));
    auto *aceptar = vista.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(texto && casilla && aceptar);

    EXPECT_EQ(vista.windowTitle(), QStringLiteral("Advertencia de DRAVEK sobre el programa"));
    EXPECT_EQ(casilla->text(), QStringLiteral("&Mostrar esta Advertencia al iniciar"));
    EXPECT_FALSE(casilla->isChecked());
    EXPECT_EQ(aceptar->text(), QStringLiteral("Aceptar"));
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_EQ(texto->toPlainText(), aQt(logica.rtBox1.Text()));
    // The first paragraph of the document is the title, so its first fragment carries the title's
    // bold, size and colour.
    const QTextBlock titulo = texto->document()->firstBlock();
    EXPECT_EQ(titulo.text(), QStringLiteral("AVISO"));
    const QTextCharFormat formato = titulo.begin().fragment().charFormat();
    EXPECT_EQ(formato.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formato.fontPointSize(), 14.0);
    EXPECT_EQ(formato.foreground().color(), QColor(0, 0, 255));

    // Clicking the point computed above, rather than the widget centre, ensures that the click
    // actually toggles the box.
    QTest::mouseClick(casilla, Qt::LeftButton, {}, PuntoDeLaCasilla(casilla));
    EXPECT_TRUE(casilla->isChecked());
    EXPECT_EQ(almacen.ajuste(AplicacionAjustes, SeccionOpciones, ClaveMostrarSugerencias), "1");

    // The button accepts the dialog, so the window hides and reports Accepted.
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_FALSE(vista.isVisible());
    EXPECT_EQ(vista.result(), QDialog::Accepted);
}

// Any key closes the about box, on its button or on the window, as the click does.
TEST_F(ShellVistas, AcercaDeSeCierraConCualquierTecla)
{
    EstadoObra estado;
    struct Caso {
        const char *nombre;
        Qt::Key tecla;
    };
    // Key_unknown marks the case that clicks the button instead of pressing a key.
    for (const Caso caso : {Caso{"letter", Qt::Key_X}, Caso{"Escape", Qt::Key_Escape},
                            Caso{"Space", Qt::Key_Space}, Caso{"click", Qt::Key_unknown}}) {
        SCOPED_TRACE(caso.nombre);
        // A new logic and view are built for each case, because every case closes the box it
        // opened.
        frmAboutBox logica(estado);
        frmAboutBoxVista vista(logica);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&vista, dravek::pruebas::SinPlazo));
        EXPECT_TRUE(
            pruebas::GuardaArtefacto(vista.grab().toImage(), QStringLiteral("acerca_de.png")));
        auto *aceptar = vista.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *programa = vista.findChild<QLabel *>(QStringLiteral("lblLabels(0)"));
        auto *version = vista.findChild<QLabel *>(QStringLiteral("lblLabels(1)"));
        ASSERT_TRUE(aceptar && programa && version);
        EXPECT_EQ(vista.windowTitle(), QStringLiteral("DRAVEK"));
        EXPECT_EQ(programa->text(),
                  QStringLiteral("Programa de Calculo de Lurno de Hormigón Armado y Pretensado"));
        EXPECT_EQ(version->text(), QStringLiteral("Versión 12.01"));
        EXPECT_EQ(aceptar->text(), QStringLiteral("&Aceptar"));
        EXPECT_TRUE(aceptar->hasFocus());
        // Each key goes to the focused button, so any key, including letters and Space, must close
        // the box just as Escape does.
        if (caso.tecla == Qt::Key_unknown) {
            QTest::mouseClick(aceptar, Qt::LeftButton);
        } else {
            QTest::keyClick(aceptar, caso.tecla);
        }
        EXPECT_TRUE(logica.Descargada());
        EXPECT_FALSE(vista.isVisible());
        EXPECT_EQ(vista.result(), QDialog::Accepted);
    }
}

// The printer choice: the list of the service with the default chosen, a refused number of
// copies keeps the focus in the box and the button does nothing, the spin button's arrows, a
// printer chosen with the mouse and three copies accepted.
TEST_F(ShellVistas, EleccionDeImpresora)
{
    EstadoObra estado;
    // The strict recorder is scripted with the answers each message box must get, set before the
    // action that shows the box.
    pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
    // The default is the second name, so the list opens on row 1.
    pruebas::ServicioImpresorasEnMemoria servicio({"HP LaserJet 4", "Canon iR-ADV", "Oficina 2"},
                                                  "Canon iR-ADV");
    Impresoras logica(estado, mensajes, servicio);
    ImpresorasVista vista(logica);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vista, dravek::pruebas::SinPlazo));
    EXPECT_TRUE(
        pruebas::GuardaArtefacto(vista.grab().toImage(), QStringLiteral("impresoras.png")));
    auto *lista = vista.findChild<QListWidget *>(QStringLiteral("ListaImpresoras"));
    auto *copias = vista.findChild<QLineEdit *>(QStringLiteral("tbCopias"));
    auto *arriba = vista.findChild<QToolButton *>(QStringLiteral("spCopias(arriba)"));
    auto *abajo = vista.findChild<QToolButton *>(QStringLiteral("spCopias(abajo)"));
    auto *aceptar = vista.findChild<QPushButton *>(QStringLiteral("btAceptar"));
    ASSERT_TRUE(lista && copias && arriba && abajo && aceptar);

    EXPECT_EQ(vista.windowTitle(), QStringLiteral("Impresoras del sistema"));
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(2)->text(), QStringLiteral("Oficina 2"));
    // Row 1 is the service's default printer.
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(copias->text(), QStringLiteral("1"));
    // The list holds the focus when the window opens, not the copies box.
    EXPECT_EQ(QApplication::focusWidget(), lista);

    // "2,5" is refused on the way to the button: the focus stays, nothing is accepted.
    QTest::mouseClick(copias, Qt::LeftButton);
    // Selecting all lets the typed text replace the "1" instead of adding to it.
    copias->selectAll();
    QTest::keyClicks(copias, QStringLiteral("2,5"));
    EXPECT_EQ(logica.tbCopias.Text(), "2,5");
    mensajes.responde(RespuestaMensaje::Aceptar);
    // The click tries to move the focus out of the copies box, so the box's leave check runs
    // first. "2,5" is not an integer, so the check refuses with one message and the button never
    // acts.
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mensajes.mostrados(), (std::vector<pruebas::MensajeMostrado>{
                                        {"Seleccione un valor entero ", BotonesMensaje::Aceptar,
                                         IconoMensaje::Ninguno, "Numero de copias"}}));
    EXPECT_EQ(QApplication::focusWidget(), copias);
    EXPECT_TRUE(vista.isVisible());
    // The printer name in the state stays empty: nothing was accepted.
    EXPECT_EQ(estado.Printer.DeviceName, "");
    // Nor can another printer be chosen with the mouse meanwhile.
    mensajes.responde(RespuestaMensaje::Aceptar);
    // This click triggers the same refusal, which is why a second answer was scripted. The current
    // row stays on 1, in the list widget and in the logic alike.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(logica.ListaImpresoras.ListIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), copias);
    mensajes.olvida();

    // Typing "4" and then pressing the down arrow gives 3.
    copias->selectAll();
    QTest::keyClicks(copias, QStringLiteral("4"));
    QTest::mouseClick(abajo, Qt::LeftButton);
    EXPECT_EQ(copias->text(), QStringLiteral("3"));
    // Up then down returns to 3, and the arrows leave the focus in the box.
    QTest::mouseClick(arriba, Qt::LeftButton);
    QTest::mouseClick(abajo, Qt::LeftButton);
    EXPECT_EQ(copias->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), copias);

    // The third entry, "Oficina 2", is clicked directly in the viewport at the centre of its
    // rectangle.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(2)).center());
    EXPECT_EQ(logica.ListaImpresoras.ListIndex(), 2);
    // Two answers are scripted, Si then Aceptar, for the boxes this accept raises. The last box
    // recorded states the three copies and the printer.
    mensajes.responde(RespuestaMensaje::Si);
    mensajes.responde(RespuestaMensaje::Aceptar);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mensajes.mostrados().back().texto, "Se imprimiran 3 por la impresora: Oficina 2");
    EXPECT_EQ(estado.Printer.DeviceName, "Oficina 2");
    EXPECT_EQ(estado.Printer.Copies, 3);
    EXPECT_FALSE(vista.isVisible());
}

// With no default printer nothing is chosen, and the list taking the focus chooses nothing:
// Aceptar stays disabled, its tip saying why, till a printer is chosen.
TEST_F(ShellVistas, SinImpresoraPredeterminada)
{
    EstadoObra estado;
    pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
    // The empty default name means no printer is chosen when the window opens.
    pruebas::ServicioImpresorasEnMemoria servicio({"HP LaserJet 4", "Canon iR-ADV"}, "");
    Impresoras logica(estado, mensajes, servicio);
    ImpresorasVista vista(logica);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vista, dravek::pruebas::SinPlazo));
    auto *lista = vista.findChild<QListWidget *>(QStringLiteral("ListaImpresoras"));
    auto *aceptar = vista.findChild<QPushButton *>(QStringLiteral("btAceptar"));
    ASSERT_TRUE(lista && aceptar);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    // Tab away and back gives the list the focus again. The checks below prove that gaining focus
    // alone selects nothing.
    QTest::keyClick(lista, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_EQ(logica.ListaImpresoras.ListIndex(), -1);
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_EQ(aceptar->toolTip(), QStringLiteral("Elija una impresora de la lista"));
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                         QStringLiteral("impresoras_sin_eleccion.png")));
    // A click on the disabled button does nothing: the window stays open and no message is shown.
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(vista.isVisible());
    EXPECT_TRUE(mensajes.mostrados().empty());

    // A key press in the list chooses an entry; the test expects index 1. After that, Aceptar is
    // enabled and its tip is cleared.
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(logica.ListaImpresoras.ListIndex(), 1);
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(aceptar->toolTip().isEmpty());
}

// Opened with the print service stopped, the printer choice says so in a box of the program's
// own before it shows, once, and then offers the PDF printer, chosen and ready to accept.
TEST_F(ShellVistas, SinServicioDeImpresion)
{
    EstadoObra estado;
    // The real Qt messages are used here, so the notice appears as an actual modal message box.
    MensajesQt mensajes;
    pruebas::ServicioImpresorasEnMemoria servicio({"ColaA", "ColaB"}, "ColaA");
    // The fake service is set not to respond, unlike in the other tests.
    servicio.ponResponde(false);
    std::vector<QString> cajas;
    // Records the active modal message box as "title: text" and closes it, so that a modal box
    // does not block the test.
    const std::function<void()> cierraCaja = [&] {
        if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            cajas.push_back(caja->windowTitle() + QStringLiteral(": ") + caja->text());
            caja->close();
        }
    };
    // Queued before the logic is built, the zero-delay timer fires on the first pass of any event
    // loop, including the loop a modal box runs.
    QTimer::singleShot(0, cierraCaja);
    Impresoras logica(estado, mensajes, servicio);
    ImpresorasVista vista(logica);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vista, dravek::pruebas::SinPlazo));
    // Exactly one box is recorded, and it appeared before the window became active.
    ASSERT_EQ(cajas.size(), 1U);
    EXPECT_TRUE(cajas[0].startsWith(
        QStringLiteral("Impresoras del sistema: El servicio de impresión no responde")))
        << deQt(cajas[0]);
    auto *lista = vista.findChild<QListWidget *>(QStringLiteral("ListaImpresoras"));
    auto *aceptar = vista.findChild<QPushButton *>(QStringLiteral("btAceptar"));
    ASSERT_TRUE(lista && aceptar);
    // Only the PDF entry is offered; neither of the service's two queues appears.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Fichero PDF"));
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                         QStringLiteral("impresoras_sin_servicio.png")));
}

} // namespace
} // namespace dravek::gui
