#include "apoyo/CarpetaPrueba.h"
#include "app/Programa.h"
#include "core/storage/Registro.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/entry/CapturaDatosVista.h"
#include "gui/plataforma/AlmacenConfiguracionQt.h"
#include "gui/shell/FormaPrincipalVista.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// The system's font library, loaded by the whole program's windows, keeps two blocks of its own
// until the process ends and never frees them: the sanitizer build's leak check is told so,
// and only for that library, so that nothing of the program's is hidden.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace dravek::gui {
namespace {

namespace fs = std::filesystem;

// The user's own folders (settings, the debug files) moved into a folder of the test's own
// before Qt first asks for them, so that the test neither reads nor changes the user's.
struct CasaPrueba {
    CasaPrueba() : carpeta(pruebas::CarpetaPrueba("dravek_programa"))
    {
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            setenv(variable, (carpeta / variable).c_str(), 1);
        }
    }
    ~CasaPrueba() { fs::remove_all(carpeta); }
    CasaPrueba(const CasaPrueba &) = delete;
    CasaPrueba &operator=(const CasaPrueba &) = delete;
    fs::path carpeta;
};

// The program wired and started as its main starts it.
class ProgramaVistaTest : public ::testing::Test {
protected:
    ProgramaVistaTest()
    {
        QApplication::setApplicationName(QStringLiteral("DRAVEK"));
        QApplication::setOrganizationName(QStringLiteral("DRAVEK"));
        // The start-up notice would open, modal, a second after start-up: it is not this
        // test's subject.
        AlmacenConfiguracionQt().GrabaAjuste(AplicacionAjustes, SeccionOpciones,
                                             ClaveMostrarSugerencias, "0");
    }

    CasaPrueba casa;
    int argc = 1;
    char nombre[8] = "dravek";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
};

// A project file named on the command line (a file manager's "open with", the desktop menu's
// entry) is open when the main window shows: the data-entry window over it with the project's
// runs, and the main menu in the state of an open project.
TEST_F(ProgramaVistaTest, AbreLaObraDeLaLineaDeOrdenes)
{
    const fs::path obra = casa.carpeta / "obras" / "presa.dvk";
    fs::create_directories(obra.parent_path());
    // The project's numbers are written with the user's decimal separator.
    const char *fijo = QLocale::system().decimalPoint() == QStringLiteral(",") ? "obra_coma.dvk"
                                                                               : "obra_punto.dvk";
    fs::copy_file(fs::path(DRAVEK_FIJOS_OBRA) / fijo, obra);

    Programa programa;
    ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA, obra.string()));
    auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));

    auto *captura = principal->findChild<CapturaDatosVista *>();
    ASSERT_NE(captura, nullptr);
    EXPECT_TRUE(captura->isVisible());
    auto *tramos = qobject_cast<QComboBox *>(captura->Widget("edTramo"));
    ASSERT_NE(tramos, nullptr);
    EXPECT_GT(tramos->count(), 0);
    EXPECT_FALSE(principal->Accion(QStringLiteral("MnAbriFichero"))->isEnabled());
    EXPECT_TRUE(principal->Accion(QStringLiteral("mnCerrarObra"))->isEnabled());
    EXPECT_TRUE(principal->Accion(QStringLiteral("MnImprimir"))->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(pruebas::GuardaArtefacto(principal->grab(),
                                         QStringLiteral("programa_obra_linea_de_ordenes.png")));
}

// The steel question of a stored run declined while the project is printed, and the stop told:
// the next click into a number box selects its text, what is typed replaces it, and leaving the
// box runs its check, as every click does.
TEST_F(ProgramaVistaTest, TrasUnaPreguntaDeclinadaElClicEsComoTodos)
{
    const fs::path obra = casa.carpeta / "obras" / "acero.dvk";
    fs::create_directories(obra.parent_path());
    const bool coma = QLocale::system().decimalPoint() == QStringLiteral(",");
    fs::copy_file(fs::path(DRAVEK_FIJOS_OBRA) / (coma ? "obra_coma.dvk" : "obra_punto.dvk"), obra);

    Programa programa;
    ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA, obra.string()));
    auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));
    auto *captura = principal->findChild<CapturaDatosVista *>();
    ASSERT_NE(captura, nullptr);
    auto *mdp = qobject_cast<QLineEdit *>(captura->Widget("edPrsM1"));
    auto *imprime = qobject_cast<QPushButton *>(captura->Widget("CommandButton2"));
    ASSERT_TRUE(mdp && imprime);

    // The stored run's steel stress is above the limit: No, then OK to the stop.
    QStringList vistos;
    const std::vector<QMessageBox::StandardButton> respuestas = {QMessageBox::No, QMessageBox::Ok};
    QTimer responde;
    responde.setInterval(10);
    QObject::connect(&responde, &QTimer::timeout, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (caja == nullptr || static_cast<std::size_t>(vistos.size()) >= respuestas.size()) {
            return;
        }
        QAbstractButton *boton = caja->button(respuestas[static_cast<std::size_t>(vistos.size())]);
        vistos << caja->text();
        if (boton != nullptr) {
            boton->click();
        }
    });
    responde.start();
    QTest::mouseClick(imprime, Qt::LeftButton);
    responde.stop();
    ASSERT_EQ(vistos.size(), 2) << vistos.join(QStringLiteral(" | ")).toStdString();
    // The window system activates the window again once the boxes are gone.
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal, dravek::pruebas::SinPlazo));
    QApplication::processEvents();

    QTest::mouseClick(mdp, Qt::LeftButton);
    EXPECT_TRUE(mdp->hasFocus());
    EXPECT_EQ(mdp->selectedText(), mdp->text());
    QTest::keyClicks(mdp, QStringLiteral("0.65"));
    EXPECT_TRUE(mdp->hasFocus());
    EXPECT_EQ(mdp->text(), coma ? QStringLiteral("0,65") : QStringLiteral("0.65"));
}

// The class of the modal window a key or a click opens, seen from inside its event loop and
// closed there: the message box answered with the given button, any other window cancelled.
// A window that follows it (what the program says of a cancelled dialog) is closed as well.
QString ModalAbierta(const std::function<void()> &accion,
                     QMessageBox::StandardButton respuesta = QMessageBox::NoButton)
{
    QString clase;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) {
            return;
        }
        if (!clase.isEmpty()) {
            w->close();
            return;
        }
        clase = QString::fromLatin1(w->metaObject()->className());
        auto *caja = qobject_cast<QMessageBox *>(w);
        if (caja != nullptr && respuesta != QMessageBox::NoButton) {
            caja->button(respuesta)->click();
        } else {
            w->close();
        }
    });
    vigia.start();
    accion();
    QApplication::processEvents();
    vigia.stop();
    return clase;
}

// After the project is closed with its changes dropped (the question "save?" answered No),
// from the menu or from the data-entry window's own button, Ctrl+A opens the open dialog at
// once, where the focus is left, without the "Obras" menu being opened first. The offscreen
// platform, like a desktop without a window manager, activates no window when a box closes.
TEST_F(ProgramaVistaTest, TrasCerrarLaObraSinGrabarCtrlAAbreOtra)
{
    const fs::path obra = casa.carpeta / "obras" / "presa.dvk";
    fs::create_directories(obra.parent_path());
    const char *fijo = QLocale::system().decimalPoint() == QStringLiteral(",") ? "obra_coma.dvk"
                                                                               : "obra_punto.dvk";
    fs::copy_file(fs::path(DRAVEK_FIJOS_OBRA) / fijo, obra);

    for (const bool desdeElMenu : {true, false}) {
        SCOPED_TRACE(desdeElMenu ? "from the menu" : "from the data-entry window");
        Programa programa;
        ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA, obra.string()));
        auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
        ASSERT_NE(principal, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));
        principal->activateWindow();
        auto *captura = principal->findChild<CapturaDatosVista *>();
        ASSERT_NE(captura, nullptr);
        auto *titulo = qobject_cast<QLineEdit *>(captura->Widget("edObra"));
        ASSERT_NE(titulo, nullptr);
        titulo->setFocus();
        QTest::keyClicks(titulo, QStringLiteral(" bis"));
        QApplication::processEvents();

        const QString pregunta = ModalAbierta(
            [&] {
                if (desdeElMenu) {
                    principal->Accion(QStringLiteral("mnCerrarObra"))->trigger();
                } else {
                    auto *cerrar = qobject_cast<QPushButton *>(captura->Widget("btCerrarObra"));
                    ASSERT_NE(cerrar, nullptr);
                    QTest::mouseClick(cerrar, Qt::LeftButton);
                }
            },
            QMessageBox::No);
        EXPECT_EQ(pregunta, QStringLiteral("QMessageBox"));
        EXPECT_FALSE(captura->isVisible());
        EXPECT_TRUE(principal->Accion(QStringLiteral("MnAbriFichero"))->isEnabled());
        // The main window is active again once the box has closed, with no window manager to
        // give it back: a shortcut needs an active window.
        EXPECT_EQ(QApplication::activeWindow(), principal);

        QWidget *destino = QApplication::focusWidget() ? QApplication::focusWidget() : principal;
        const QString dialogo =
            ModalAbierta([&] { QTest::keyClick(destino, Qt::Key_A, Qt::ControlModifier); });
        EXPECT_EQ(dialogo, QStringLiteral("QFileDialog"));
    }
}

} // namespace
} // namespace dravek::gui
