#include "apoyo/AlmacenConfiguracionEnMemoria.h"
#include "apoyo/CerrojosEnMemoria.h"
#include "apoyo/ComandosCapturaGrabadora.h"
#include "apoyo/DialogosFicheroGuionizados.h"
#include "apoyo/FicherosEnMemoria.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/ObraPrueba.h"
#include "apoyo/VentanasNulas.h"
#include "core/entry/ObraCapturaDatos.h"
#include "core/model/TextoRecurso.h"
#include "core/shell/FormaPrincipal.h"
#include "core/storage/FicheroRegistros.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/comun/TextoQt.h"
#include "gui/entry/CapturaDatosVista.h"
#include "gui/plataforma/MensajesQt.h"
#include "gui/plataforma/TraduccionesQt.h"
#include "gui/shell/CapturaEnMarco.h"
#include "gui/shell/FormaPrincipalVista.h"
#include "gui/shell/frmTipVista.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

// The window's commands recorded; the run's calculation first reads the window as the
// program's does, through the whole-run check.
class ComandosQueLeenLaVentana final : public pruebas::ComandosCapturaGrabadora {
public:
    void CalculaTramo() override
    {
        ComandosCapturaGrabadora::CalculaTramo();
        if (alCalcular) {
            alCalcular();
        }
    }
    std::function<void()> alCalcular;
};

// The main window as the program wires it: the data-entry window opens inside its frame.
class MarcoVistaTest : public ::testing::Test {
protected:
    MarcoVistaTest()
    {
        EXPECT_TRUE(forma.Arranca(DRAVEK_DATOS_PROGRAMA, local));
        ficheros.Pon(ruta,
                     pruebas::LeeFicheroPrueba(std::string(DRAVEK_FIJOS_OBRA) + "/obra_coma.dvk"));
        obra.PonComandos(comandos);
        forma.Conecta(obra, ventanas, comandos);
        principal.Refresca();
        principal.show();
    }

    bool Activa(const char *nombre) const
    {
        QAction *accion = principal.Accion(QString::fromLatin1(nombre));
        EXPECT_NE(accion, nullptr) << nombre;
        return accion && accion->isEnabled();
    }
    // The project opened from the menu, its run 1 on the window.
    bool AbreElTramo1()
    {
        dialogos.responde(ruta);
        principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
        return mostrada != nullptr && obra.CargaTramo(1);
    }
    QMdiSubWindow *Subventana() const
    {
        return mostrada ? qobject_cast<QMdiSubWindow *>(mostrada->parentWidget()) : nullptr;
    }

    int m_argc = 1;
    char m_nombre[16] = "MarcoVistaTest";
    char *m_argv[2] = {m_nombre, nullptr};
    QApplication m_app{m_argc, m_argv};

    TraduccionesQt traducciones;
    EstadoObra estado;
    pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
    pruebas::AlmacenConfiguracionEnMemoria configuracion;
    pruebas::LocalUsuarioFijo local{","};
    FormaPrincipal forma{estado, mensajes, configuracion, traducciones};
    FormaPrincipalVista principal{forma};
    pruebas::FicherosEnMemoria ficheros;
    pruebas::DialogosFicheroGuionizados dialogos;
    const std::string ruta = "/obras/presa.dvk";
    pruebas::VentanasNulas ventanas;
    CapturaDatosVista *mostrada = nullptr;
    pruebas::CerrojosEnMemoria cerrojos;
    ComandosQueLeenLaVentana comandos;
    // Last: its window goes before the frame.
    ObraCapturaDatos obra{estado,
                          {mensajes, forma.menu(), ficheros, dialogos, configuracion, cerrojos,
                           forma, [this](CapturaDatos &captura) {
                               auto vista = std::make_unique<CapturaEnMarco>(captura, principal);
                               mostrada = &vista->vista();
                               return vista;
                           }}};
};

// An opened project shows the data-entry window inside the frame, whole, under the menus,
// which carry the states of an open project; closing its sub-window closes the project.
TEST_F(MarcoVistaTest, LaCapturaDentroDelMarco)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    ASSERT_NE(mostrada, nullptr);
    QMdiSubWindow *subventana = Subventana();
    ASSERT_NE(subventana, nullptr);
    EXPECT_EQ(mostrada->window(), &principal);
    EXPECT_FALSE(mostrada->isWindow());
    ASSERT_EQ(principal.area()->subWindowList().size(), 1);
    EXPECT_EQ(principal.area()->subWindowList()[0], subventana);
    EXPECT_TRUE(subventana->isVisible());
    EXPECT_TRUE(subventana->isMaximized());

    // Whole, in a frame within a 1280x800 screen, under the menu bar.
    EXPECT_GE(mostrada->width(), 1040);
    EXPECT_GE(mostrada->height(), 740);
    EXPECT_LE(principal.frameGeometry().width(), 1280);
    EXPECT_LE(principal.height(), 770);
    const QRect menus = principal.menuBar()->geometry();
    const QRect captura(mostrada->mapTo(&principal, QPoint(0, 0)), mostrada->size());
    EXPECT_FALSE(menus.intersects(captura));
    EXPECT_TRUE(QRect(QPoint(0, 0), principal.size()).contains(captura));

    // The menus of an open project, the run menu with them.
    for (const char *activo : {"mnTramos", "mnNuevoTramo", "mnCerrarObra", "mnGrabaObra",
                               "MnImprimir", "MnSeleccionarImpresora", "mnOtras",
                               "mnCalculoHidraulico", "mnMedidas", "mnAyuda", "mnSalir"}) {
        SCOPED_TRACE(activo);
        EXPECT_TRUE(Activa(activo));
    }
    for (const char *inactivo : {"MnAbriFichero", "MnNuevaObra", "mnGrabaTramo"}) {
        SCOPED_TRACE(inactivo);
        EXPECT_FALSE(Activa(inactivo));
    }
    // The data-entry window's caption stays in sight, in the frame's.
    EXPECT_TRUE(principal.windowTitle().contains(aQt(obra.Captura()->Caption)));
    EXPECT_TRUE(principal.windowTitle().startsWith(QStringLiteral("DRAVEK")));
    EXPECT_TRUE(pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_captura.png")));

    // The sub-window's own close control is the close command: the project closes.
    subventana->close();
    EXPECT_EQ(obra.Captura(), nullptr);
    EXPECT_FALSE(subventana->isVisible());
    EXPECT_TRUE(Activa("MnAbriFichero"));
    EXPECT_TRUE(Activa("MnNuevaObra"));
    EXPECT_FALSE(Activa("mnTramos"));
    EXPECT_FALSE(Activa("mnCerrarObra"));
    EXPECT_EQ(principal.windowTitle(), QStringLiteral("DRAVEK"));

    // A new project opens inside the frame again, alone; the close command closes it.
    principal.Accion(QStringLiteral("MnNuevaObra"))->trigger();
    ASSERT_NE(Subventana(), nullptr);
    EXPECT_EQ(mostrada->window(), &principal);
    EXPECT_TRUE(Subventana()->isVisible());
    int visibles = 0;
    for (QMdiSubWindow *s : principal.area()->subWindowList()) {
        visibles += s->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visibles, 1);
    principal.Accion(QStringLiteral("mnCerrarObra"))->trigger();
    EXPECT_EQ(obra.Captura(), nullptr);
    EXPECT_FALSE(Subventana()->isVisible());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// After "Cerrar la Obra", the title names no project while the open dialog is up, while a
// refusal of the file chosen is shown, and after the dialog was cancelled: the project named
// would be the one closed.
TEST_F(MarcoVistaTest, ElTituloNoNombraLaObraCerrada)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    ASSERT_NE(obra.Captura(), nullptr);
    ASSERT_TRUE(principal.windowTitle().startsWith(QStringLiteral("DRAVEK - presa.dvk")));
    principal.Accion(QStringLiteral("mnCerrarObra"))->trigger();
    ASSERT_EQ(principal.windowTitle(), QStringLiteral("DRAVEK"));

    // What the frame shows while each dialog or box is up.
    std::vector<QString> vistos;
    const auto mira = [this, &vistos] {
        principal.Refresca();
        vistos.push_back(principal.windowTitle());
    };
    dialogos.alMostrar = [&mira](const pruebas::DialogoMostrado &) { mira(); };
    mensajes.alMostrar = [&mira](const pruebas::MensajeMostrado &) { mira(); };

    const std::string vacia = "/obras/vacia.dvk";
    ficheros.Pon(vacia, std::string());
    struct Caso {
        const char *nombre;
        std::optional<std::string> elegido;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"cancelado", std::nullopt, Texto(0, 528)},
        {"vacio", vacia, Texto(0, 1850) + " " + vacia},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        vistos.clear();
        mensajes.olvida();
        dialogos.responde(c.elegido);
        mensajes.responde(RespuestaMensaje::Aceptar);
        principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
        ASSERT_EQ(mensajes.mostrados().size(), 1u);
        EXPECT_EQ(mensajes.mostrados()[0].texto, c.mensaje);
        EXPECT_EQ(obra.Captura(), nullptr);
        EXPECT_EQ(vistos,
                  (std::vector<QString>{QStringLiteral("DRAVEK"), QStringLiteral("DRAVEK")}));
        EXPECT_EQ(principal.windowTitle(), QStringLiteral("DRAVEK"));
        EXPECT_FALSE(principal.isWindowModified());
    }
    dialogos.alMostrar = nullptr;
    mensajes.alMostrar = nullptr;
}

// A save through the data-entry window's own button drops the unsaved mark from the frame's
// title as it ends, not at the next click: a message box's event loop during the save may
// have run the frame's pending refresh before the save was done.
TEST_F(MarcoVistaTest, GrabarQuitaLaMarcaDelTituloAlTerminar)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    ASSERT_NE(mostrada, nullptr);
    auto *titulo = mostrada->findChild<QLineEdit *>(QStringLiteral("edObra"));
    auto *graba = mostrada->findChild<QPushButton *>(QStringLiteral("btGrabaObra"));
    ASSERT_TRUE(titulo && graba);
    titulo->setFocus();
    QTest::keyClicks(titulo, QStringLiteral(" bis"));
    QApplication::processEvents();
    ASSERT_TRUE(principal.isWindowModified());

    // Nothing else is let run after the click: the title must already be right.
    QTest::mouseClick(graba, Qt::LeftButton);
    EXPECT_FALSE(obra.Captura()->estado().obra.CabeceraModificada);
    EXPECT_FALSE(principal.isWindowModified());
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// The project's save reached by its shortcut, with the focus still in a box that holds more
// decimals than it shows: the project check reads the figure the box then shows, the box shows
// it and the file keeps it.
TEST_F(MarcoVistaTest, LaOrdenPorSuAtajoLeeLaCajaComoSeMuestra)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    ASSERT_NE(mostrada, nullptr);
    auto *pestanas = mostrada->findChild<QTabBar *>(QStringLiteral("TabPrincipal"));
    auto *altura = mostrada->findChild<QLineEdit *>(QStringLiteral("edAlt1"));
    ASSERT_TRUE(pestanas && altura);
    pestanas->setCurrentIndex(0);
    QApplication::processEvents();
    altura->setFocus();
    altura->selectAll();
    QTest::keyClicks(altura, QStringLiteral("2,345"));
    QApplication::processEvents();
    ASSERT_EQ(obra.Captura()->edAlt1.Text(), "2,345");

    QTest::keyClick(altura, Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(mensajes.mostrados().empty());
    EXPECT_TRUE(altura->hasFocus());
    EXPECT_EQ(altura->text(), QStringLiteral("2,35"));
    EXPECT_DOUBLE_EQ(estado.obra.AlturaInicialObra, 2.35);
    EXPECT_EQ(FicheroRegistros(ficheros.Contenido(ruta)).LeeRegistro(13), "2,35");
    EXPECT_FALSE(principal.isWindowModified());
    EXPECT_TRUE(pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_atajo.png")));
}

// After a save of the run through the menu, its shortcut or the window's button, the box Qt
// types into is the box the logic holds the focus in, the run number the save sends it to, and
// no other box shows a caret; a click into the final MDP then takes the focus there and what is
// typed lands in it, never in the run number (which, typed into, would load another run).
TEST_F(MarcoVistaTest, TrasGrabarElTramoElFocoEsElDeLaLogica)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    enum class Via { Menu, Atajo, Boton };
    for (const Via via : {Via::Menu, Via::Atajo, Via::Boton}) {
        SCOPED_TRACE(static_cast<int>(via));
        ASSERT_TRUE(AbreElTramo1());
        CapturaDatos &c = *obra.Captura();
        auto *inicial = mostrada->findChild<QLineEdit *>(QStringLiteral("edPrsM1Tram"));
        auto *final = mostrada->findChild<QLineEdit *>(QStringLiteral("edPrsM2Tram"));
        auto *grabar = mostrada->findChild<QPushButton *>(QStringLiteral("btGrabar"));
        ASSERT_TRUE(inicial && final && grabar);
        ASSERT_EQ(final->text(), QStringLiteral("1,32"));

        QTest::mouseClick(inicial, Qt::LeftButton);
        ASSERT_EQ(c.Foco(), &c.edPrsM1Tram);
        QTest::keyClicks(inicial, QStringLiteral("1,05"));
        ASSERT_TRUE(estado.ejecucion.DatosModificados);
        // The description left selected, as a box the focus left for another window keeps its
        // selection.
        auto *descripcion = mostrada->findChild<QLineEdit *>(QStringLiteral("edDescriTramo"));
        ASSERT_NE(descripcion, nullptr);
        descripcion->selectAll();
        // The save's question, then the sample's steel stress above its limit, kept.
        mensajes.responde(RespuestaMensaje::Si);
        mensajes.responde(RespuestaMensaje::Si);
        switch (via) {
        case Via::Menu:
            principal.Accion(QStringLiteral("mnGrabaTramo"))->trigger();
            break;
        case Via::Atajo:
            QTest::keyClick(inicial, Qt::Key_S, Qt::ControlModifier);
            break;
        case Via::Boton:
            QTest::mouseClick(grabar, Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
        ASSERT_EQ(mensajes.mostrados().size(), 2u);
        EXPECT_EQ(mensajes.mostrados()[0].texto, Texto(0, 387));
        EXPECT_FALSE(estado.ejecucion.DatosModificados);
        EXPECT_DOUBLE_EQ(estado.tramo.MDPInicialTramo, 1.05);
        ASSERT_EQ(c.Foco(), &c.edTramo);
        QWidget *numero = mostrada->Widget("edTramo");
        ASSERT_NE(numero, nullptr);
        EXPECT_TRUE(numero->hasFocus());
        EXPECT_FALSE(inicial->hasFocus());
        // Only the box that has the focus shows a selection or a caret.
        for (const QLineEdit *linea : mostrada->findChildren<QLineEdit *>()) {
            if (!linea->hasFocus()) {
                EXPECT_FALSE(linea->hasSelectedText()) << linea->objectName().toStdString();
            }
        }
        // The button follows the title: the run is a stored one now.
        EXPECT_EQ(c.btCancelar.Caption, Texto(0, 383));

        QTest::mouseClick(final, Qt::LeftButton);
        EXPECT_EQ(c.Foco(), &c.edPrsM2Tram);
        EXPECT_TRUE(final->hasFocus());
        QTest::keyClicks(final, QStringLiteral("1,30"));
        QApplication::processEvents();
        EXPECT_EQ(c.edPrsM2Tram.Text(), "1,30");
        EXPECT_EQ(final->text(), QStringLiteral("1,30"));
        EXPECT_EQ(c.edTramo.Text(), "1");
        EXPECT_EQ(estado.tramo.TramoActual, 1);
        EXPECT_EQ(mensajes.mostrados().size(), 2u);
        // The typed pressure is a change of the run.
        EXPECT_TRUE(estado.ejecucion.DatosModificados);
        EXPECT_TRUE(principal.isWindowModified());
        if (via == Via::Menu) {
            EXPECT_TRUE(pruebas::GuardaArtefacto(principal.grab(),
                                                 QStringLiteral("marco_foco_tras_grabar.png")));
        }

        mensajes.olvida();
        mensajes.responde(RespuestaMensaje::No);
        principal.Accion(QStringLiteral("mnCerrarObra"))->trigger();
        ASSERT_EQ(obra.Captura(), nullptr);
        mensajes.olvida();
    }
}

// The run's calculation by its shortcut, with the focus in a box that holds more decimals than
// it shows: the calculation reads the figure the box shows once settled, and the box shows it
// as soon as the command ends, the focus staying in it.
TEST_F(MarcoVistaTest, CalcularPorSuAtajoMuestraElValorUsado)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    ASSERT_TRUE(AbreElTramo1());
    comandos.alCalcular = [this] { EXPECT_TRUE(obra.ValidaDatosTramo(true)); };
    // The sample's steel stress above its limit, kept.
    mensajes.responde(RespuestaMensaje::Si);
    CapturaDatos &c = *obra.Captura();
    auto *dp = mostrada->findChild<QLineEdit *>(QStringLiteral("edPrs1Tram"));
    auto *paginas = mostrada->findChild<QTabBar *>(QStringLiteral("TabPrincipal"));
    ASSERT_TRUE(dp && paginas);
    // The run's page shown, where its design pressure is typed.
    QTest::mouseClick(paginas, Qt::LeftButton, {}, paginas->tabRect(1).center());
    ASSERT_EQ(c.TabPrincipal.Tab(), 1);
    QTest::mouseClick(dp, Qt::LeftButton);
    ASSERT_EQ(c.Foco(), &c.edPrs1Tram);
    QTest::keyClicks(dp, QStringLiteral("1,0951"));
    QTest::keyClick(dp, Qt::Key_T, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(comandos.ordenes(), std::vector<std::string>{"CalculaTramo"});
    EXPECT_DOUBLE_EQ(estado.tramo.DPInicialTramo, 1.10);
    EXPECT_EQ(dp->text(), QStringLiteral("1,10"));
    EXPECT_EQ(c.Foco(), &c.edPrs1Tram);
    EXPECT_TRUE(dp->hasFocus());
    EXPECT_EQ(mensajes.mostrados().size(), 1u);
}

// The project's save by Ctrl+G, refused for an MDP pair typed downwards, sends the focus to the
// pair's first box at once; a click into the final MDP then takes the focus there, and what is
// typed lands in it.
TEST_F(MarcoVistaTest, TrasUnaGrabacionRechazadaElClicLlevaElFoco)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    ASSERT_NE(mostrada, nullptr);
    CapturaDatos &c = *obra.Captura();
    auto *inicial = mostrada->findChild<QLineEdit *>(QStringLiteral("edPrsM1"));
    auto *final = mostrada->findChild<QLineEdit *>(QStringLiteral("edPrsM2"));
    ASSERT_TRUE(inicial && final);
    QTest::mouseClick(final, Qt::LeftButton);
    ASSERT_EQ(c.Foco(), &c.edPrsM2);
    QTest::keyClicks(final, QStringLiteral("1"));
    mensajes.responde(RespuestaMensaje::Aceptar);
    QTest::keyClick(final, Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(mensajes.mostrados().size(), 1u);
    EXPECT_EQ(ficheros.Escrituras(ruta), 0);
    ASSERT_NE(c.Foco(), nullptr);
    QWidget *enfocado = mostrada->Widget(c.Foco()->Name());
    ASSERT_NE(enfocado, nullptr);
    EXPECT_TRUE(enfocado->hasFocus()) << c.Foco()->Name();

    QTest::mouseClick(final, Qt::LeftButton);
    EXPECT_EQ(c.Foco(), &c.edPrsM2);
    EXPECT_TRUE(final->hasFocus());
    QTest::keyClicks(final, QStringLiteral("3"));
    EXPECT_EQ(c.edPrsM2.Text(), "3");
    EXPECT_EQ(c.edPrsM1.Text(), "1,65");
    EXPECT_EQ(mensajes.mostrados().size(), 1u);
}

// A new project has no file yet: its changes are not marked on the program's name.
TEST_F(MarcoVistaTest, UnaObraNuevaNoMarcaElNombreDelPrograma)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    principal.Accion(QStringLiteral("MnNuevaObra"))->trigger();
    ASSERT_NE(mostrada, nullptr);
    auto *titulo = mostrada->findChild<QLineEdit *>(QStringLiteral("edObra"));
    ASSERT_NE(titulo, nullptr);
    titulo->setFocus();
    QTest::keyClicks(titulo, QStringLiteral("Presa nueva"));
    QApplication::processEvents();
    ASSERT_TRUE(estado.obra.CabeceraModificada);
    EXPECT_FALSE(principal.isWindowModified());
    EXPECT_TRUE(principal.windowTitle().startsWith(QStringLiteral("DRAVEK[*] - [")))
        << principal.windowTitle().toStdString();
    EXPECT_TRUE(
        pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_obra_nueva.png")));
}

// A run with unsaved changes keeps the window open when its sub-window is closed and the
// engineer cancels the question.
TEST_F(MarcoVistaTest, CerrarLaSubventanaPreguntaALaLogica)
{
    principal.Accion(QStringLiteral("MnNuevaObra"))->trigger();
    ASSERT_NE(Subventana(), nullptr);
    principal.Accion(QStringLiteral("mnNuevoTramo"))->trigger();
    ASSERT_TRUE(estado.ejecucion.DatosModificados);
    mensajes.responde(RespuestaMensaje::Cancelar);
    Subventana()->close();
    ASSERT_EQ(mensajes.mostrados().size(), 1u);
    EXPECT_NE(obra.Captura(), nullptr);
    EXPECT_TRUE(Subventana()->isVisible());
    EXPECT_TRUE(Activa("mnCerrarObra"));
}

// "Cerrar la Obra" chosen from the Obras menu as the engineer does (the menu opened on the bar,
// the item clicked), with the focus in a box of the project: Ctrl+A, typed at the frame, opens
// a project at once, whether the close asked to save the changes and whatever the answer.
TEST_F(MarcoVistaTest, CtrlATrasCerrarLaObraDesdeElMenu)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal, dravek::pruebas::SinPlazo));
    struct Caso {
        const char *nombre;
        std::optional<RespuestaMensaje> respuesta; // to the offer to save; none when unchanged
    };
    const Caso casos[] = {{"sin cambios", std::nullopt},
                          {"cambios sin salvar", RespuestaMensaje::No},
                          {"cambios salvados", RespuestaMensaje::Si}};
    QMenu *obras = principal.findChild<QMenu *>(QStringLiteral("MnArchivo"));
    ASSERT_NE(obras, nullptr);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes.olvida();
        dialogos.responde(ruta);
        principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
        ASSERT_NE(obra.Captura(), nullptr);
        auto *titulo = mostrada->findChild<QLineEdit *>(QStringLiteral("edObra"));
        ASSERT_NE(titulo, nullptr);
        QTest::mouseClick(titulo, Qt::LeftButton);
        ASSERT_TRUE(titulo->hasFocus());
        if (c.respuesta) {
            QTest::keyClicks(titulo, QStringLiteral(" bis"));
            mensajes.responde(*c.respuesta);
        }
        // The question is a real modal box, with its own event loop and the focus it takes.
        mensajes.alMostrar = [this](const pruebas::MensajeMostrado &) {
            QMessageBox caja(QMessageBox::Question, QStringLiteral("DRAVEK"), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No, &principal);
            QTimer::singleShot(0, &caja, [&caja] { caja.done(QMessageBox::Yes); });
            caja.exec();
        };

        QMenuBar *barra = principal.menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {},
                          barra->actionGeometry(obras->menuAction()).center());
        ASSERT_TRUE(
            QTest::qWaitFor([obras] { return obras->isVisible(); }, dravek::pruebas::SinPlazo));
        QAction *cerrar = principal.Accion(QStringLiteral("mnCerrarObra"));
        QTest::mouseClick(obras, Qt::LeftButton, {}, obras->actionGeometry(cerrar).center());
        ASSERT_TRUE(
            QTest::qWaitFor([obras] { return !obras->isVisible(); }, dravek::pruebas::SinPlazo));
        QApplication::processEvents();
        ASSERT_EQ(obra.Captura(), nullptr);
        EXPECT_EQ(mensajes.mostrados().size(), c.respuesta ? 1u : 0u);
        ASSERT_TRUE(Activa("MnAbriFichero"));
        // The frame holds the keyboard again, and no box of the window closed keeps its focus.
        EXPECT_EQ(QApplication::activeWindow(), &principal);
        const QWidget *foco = principal.focusWidget();
        EXPECT_TRUE(foco == nullptr || foco->isVisible()) << deQt(foco->objectName());

        // The key goes where the keyboard's would: to the frame's window, through Qt's
        // shortcuts.
        const std::size_t dialogosAntes = dialogos.mostrados().size();
        dialogos.responde(ruta);
        QTest::keyClick(principal.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(dialogos.mostrados().size(), dialogosAntes + 1);
        ASSERT_NE(obra.Captura(), nullptr);
        principal.Accion(QStringLiteral("mnCerrarObra"))->trigger();
        ASSERT_EQ(obra.Captura(), nullptr);
    }
    mensajes.alMostrar = nullptr;
}

// The frame with the project's run 1 on the data-entry window, on the laying page and on the
// typology page, as the engineer sees them: the laying page's run number shows 1, closed like
// the derived outside diameter; the run's number on the typology page, locked by the run,
// shows no selection and has not the focus, which is in the description.
TEST_F(MarcoVistaTest, ElTramoEnLasPaginasDeColocacionYTipologia)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    ASSERT_TRUE(AbreElTramo1());
    CapturaDatos &c = *obra.Captura();
    auto *paginas = mostrada->findChild<QTabBar *>(QStringLiteral("TabPrincipal"));
    ASSERT_NE(paginas, nullptr);
    QTest::mouseClick(paginas, Qt::LeftButton, {}, paginas->tabRect(2).center());
    ASSERT_EQ(c.TabPrincipal.Tab(), 2);
    QApplication::processEvents();
    auto *numero = qobject_cast<QComboBox *>(mostrada->Widget("edTramo2"));
    ASSERT_NE(numero, nullptr);
    EXPECT_TRUE(numero->isVisible());
    EXPECT_FALSE(numero->isEnabled());
    EXPECT_EQ(numero->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(
        pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_colocacion.png")));

    QTest::mouseClick(paginas, Qt::LeftButton, {}, paginas->tabRect(1).center());
    ASSERT_EQ(c.TabPrincipal.Tab(), 1);
    QApplication::processEvents();
    auto *tramos = qobject_cast<QComboBox *>(mostrada->Widget("edTramo"));
    ASSERT_NE(tramos, nullptr);
    EXPECT_EQ(tramos->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(tramos->lineEdit()->hasSelectedText());
    EXPECT_FALSE(tramos->hasFocus());
    EXPECT_EQ(c.Foco(), &c.edDescriTramo);
    EXPECT_TRUE(pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_tipologia.png")));
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// What Qt writes itself: the buttons of a message box and the first item of a text box's menu.
struct TextosQt {
    QString si;
    QString no;
    QString cancelar;
    QString deshacer;
    bool operator==(const TextosQt &) const = default;
};

std::ostream &operator<<(std::ostream &os, const TextosQt &t)
{
    return os << deQt(t.si) << " / " << deQt(t.no) << " / " << deQt(t.cancelar) << " / "
              << deQt(t.deshacer);
}

TextosQt LeeTextosQt()
{
    QMessageBox caja(QMessageBox::Question, QStringLiteral("DRAVEK"), QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QLineEdit caja2;
    std::unique_ptr<QMenu> menu(caja2.createStandardContextMenu());
    return {caja.button(QMessageBox::Yes)->text(), caja.button(QMessageBox::No)->text(),
            caja.button(QMessageBox::Cancel)->text(),
            menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0)};
}

// Qt's own buttons and menus speak the interface language from start-up on, and follow the
// language chosen on the data-entry window; Portuguese takes the Brazilian catalogue, the
// only one Qt has.
TEST_F(MarcoVistaTest, LosTextosDeQtEnElIdiomaDeLaInterfaz)
{
    const TextosQt espanol{QStringLiteral("&Sí"), QStringLiteral("&No"),
                           QStringLiteral("Cancelar"), QStringLiteral("&Deshacer")};
    EXPECT_EQ(LeeTextosQt(), espanol);

    principal.Accion(QStringLiteral("MnNuevaObra"))->trigger();
    CapturaDatos *captura = obra.Captura();
    ASSERT_NE(captura, nullptr);
    struct Fila {
        std::int16_t idioma;
        TextosQt textos;
    };
    const Fila filas[] = {
        {5,
         {QStringLiteral("&Oui"), QStringLiteral("&Non"), QStringLiteral("Annuler"),
          QStringLiteral("&Annuler")}},
        {3,
         {QStringLiteral("&Sí"), QStringLiteral("&No"), QStringLiteral("Cancel·la"),
          QStringLiteral("&Desfés")}},
        {4,
         {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("Cancelar"),
          QStringLiteral("&Desfazer")}},
        {2,
         {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"),
          QStringLiteral("&Undo")}},
        {1, espanol},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.idioma);
        ponIndice(captura->edIdioma, f.idioma - 1);
        ASSERT_EQ(estado.ejecucion.Idioma, f.idioma);
        EXPECT_EQ(LeeTextosQt(), f.textos);
        principal.Refresca();
        EXPECT_EQ(principal.Accion(QStringLiteral("mnTramos"))->text(),
                  aQt(Texto(estado.ejecucion.DesplazamientoIdioma, 1054)));
    }
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// A language chosen with a stored run on the window: the window's title keeps the run's state,
// whole, and the sub-window's own system menu, which Qt writes, follows the language too.
TEST_F(MarcoVistaTest, ElCambioDeIdiomaLlegaAlTituloYAlMenuDeLaSubventana)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    ASSERT_TRUE(AbreElTramo1());
    ASSERT_NE(Subventana(), nullptr);
    QMenu *sistema = Subventana()->systemMenu();
    ASSERT_NE(sistema, nullptr);
    const auto textos = [sistema] {
        QStringList t;
        for (const QAction *a : sistema->actions()) {
            if (!a->isSeparator()) {
                t.push_back(a->text());
            }
        }
        return t;
    };
    const QStringList ingles{QStringLiteral("&Restore"),  QStringLiteral("&Move"),
                             QStringLiteral("&Size"),     QStringLiteral("Mi&nimize"),
                             QStringLiteral("Ma&ximize"), QStringLiteral("Stay on &Top"),
                             QStringLiteral("&Close")};
    const QStringList espanol = textos();
    ASSERT_EQ(espanol.size(), ingles.size());
    EXPECT_NE(espanol, ingles);

    CapturaDatos &c = *obra.Captura();
    for (const std::int16_t idioma : {std::int16_t{2}, std::int16_t{1}}) {
        SCOPED_TRACE(idioma);
        ponIndice(c.edIdioma, idioma - 1);
        mostrada->Refresca();
        QApplication::processEvents();
        const std::int32_t d = (idioma - 1) * 5000;
        EXPECT_EQ(c.Caption, Texto(d, 184) + " " + Texto(d, 386) + ". " + Texto(d, 267));
        EXPECT_EQ(Subventana()->windowTitle(), aQt(c.Caption));
        EXPECT_EQ(textos(), idioma == 2 ? ingles : espanol);
        if (idioma == 2) {
            sistema->adjustSize();
            EXPECT_TRUE(pruebas::GuardaArtefacto(sistema->grab(),
                                                 QStringLiteral("marco_menu_subventana.png")));
        }
    }
    EXPECT_TRUE(mensajes.mostrados().empty());
}

// The start-up notice opens over the frame at its first line, and the logo stays in sight
// beside it.
TEST_F(MarcoVistaTest, ElAvisoSobreElMarcoConElLogo)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    QImage pantalla;
    QRect aviso;
    int desplazamiento = -1;
    int largo = 0;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        aviso = w->frameGeometry();
        auto *texto = w->findChild<QTextEdit *>(QStringLiteral("rtBox1"));
        ASSERT_NE(texto, nullptr);
        desplazamiento = texto->verticalScrollBar()->value();
        largo = texto->verticalScrollBar()->maximum();
        pantalla = principal.grab().toImage();
        w->close();
    });
    MuestraAdvertencia(estado, configuracion, &principal);
    // A notice longer than its box, shown from its first line.
    EXPECT_GT(largo, 0);
    EXPECT_EQ(desplazamiento, 0);
    EXPECT_TRUE(pruebas::GuardaArtefacto(pantalla, QStringLiteral("marco_aviso.png")));
    const QRect logo = principal.RectanguloLogo();
    EXPECT_FALSE(logo.isEmpty());
    EXPECT_FALSE(aviso.intersects(logo))
        << aviso.x() << "," << aviso.y() << " " << aviso.width() << "x" << aviso.height() << " / "
        << logo.x() << "," << logo.y() << " " << logo.width() << "x" << logo.height();
}

// The frame's title names the project file and marks its unsaved changes; the data-entry
// window fills the frame for as long as it is open, with no restore or minimise; the frame,
// the sub-window and the dialogs carry the program's icon.
TEST_F(MarcoVistaTest, TituloIconoYSubventanaQueLlenaElMarco)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo));
    EXPECT_EQ(principal.windowTitle(), QStringLiteral("DRAVEK"));
    dialogos.responde(ruta);
    principal.Accion(QStringLiteral("MnAbriFichero"))->trigger();
    QMdiSubWindow *subventana = Subventana();
    ASSERT_NE(subventana, nullptr);
    const QString caption = aQt(obra.Captura()->Caption);
    EXPECT_EQ(principal.windowTitle(),
              QStringLiteral("DRAVEK - presa.dvk[*] - [") + caption + QLatin1Char(']'));
    EXPECT_FALSE(principal.isWindowModified());

    // A change of the project's title is marked at once.
    auto *titulo = mostrada->findChild<QLineEdit *>(QStringLiteral("edObra"));
    ASSERT_NE(titulo, nullptr);
    titulo->setFocus();
    QTest::keyClicks(titulo, QStringLiteral(" bis"));
    QApplication::processEvents();
    EXPECT_TRUE(principal.isWindowModified());
    EXPECT_TRUE(pruebas::GuardaArtefacto(principal.grab(), QStringLiteral("marco_titulo.png")));

    // No restore or minimise is offered, and none takes the window out of the frame.
    const Qt::WindowFlags banderas = subventana->windowFlags();
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(banderas.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(banderas.testFlag(Qt::WindowCloseButtonHint));
    const QString restaurar = QCoreApplication::translate("QMdiSubWindow", "&Restore");
    const QString minimizar = QCoreApplication::translate("QMdiSubWindow", "Mi&nimize");
    int cerrar = 0;
    for (QAction *accion : subventana->systemMenu()->actions()) {
        if (accion->isVisible()) {
            SCOPED_TRACE(accion->text().toStdString());
            EXPECT_NE(accion->text(), restaurar);
            EXPECT_NE(accion->text(), minimizar);
            cerrar += accion->text() == QCoreApplication::translate("QMdiSubWindow", "&Close");
        }
    }
    EXPECT_EQ(cerrar, 1);
    subventana->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(subventana->isMaximized());
    subventana->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(subventana->isMaximized());
    EXPECT_TRUE(subventana->isVisible());
    EXPECT_TRUE(mensajes.mostrados().empty());

    // The program's icon, the desktop menu's drawing at each of its sizes.
    const QIcon icono = QApplication::windowIcon();
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.availableSizes(),
              (QList<QSize>{QSize(48, 48), QSize(128, 128), QSize(256, 256)}));
    EXPECT_EQ(principal.windowIcon().cacheKey(), icono.cacheKey());
    EXPECT_EQ(subventana->windowIcon().cacheKey(), icono.cacheKey());
    QMessageBox caja(&principal);
    EXPECT_EQ(caja.windowIcon().cacheKey(), icono.cacheKey());
    const QImage imagen = icono.pixmap(64, 64).toImage();
    EXPECT_TRUE(pruebas::GuardaArtefacto(imagen, QStringLiteral("icono_programa.png")));
    // Round: the corners are clear, the ring is drawn.
    EXPECT_EQ(qAlpha(imagen.pixel(1, 1)), 0);
    EXPECT_GT(qAlpha(imagen.pixel(6, 32)), 0);
}

// A message box is as wide as its title needs, whatever the length of its text.
TEST_F(MarcoVistaTest, LaCajaDeMensajeCabeConSuTitulo)
{
    MensajesQt qt(&principal);
    struct Caso {
        std::string titulo;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {"Espesor Mínimo de la Chapa de Camisa (mm)", "Valor incorrecto"},
        {"CONFIRMACION", "¿ Desea salir ?"},
        {"Distancia de la Generatriz superior del Tubo a la superficie del terreno natural",
         "Seleccione un valor númerico "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        int ancho = 0;
        int necesario = 0;
        QTimer::singleShot(0, [&] {
            QWidget *caja = QApplication::activeModalWidget();
            ASSERT_NE(caja, nullptr);
            ancho = caja->width();
            necesario = AnchoParaTitulo(caja->windowTitle(), caja->font());
            if (c.titulo.size() > 40) {
                EXPECT_TRUE(pruebas::GuardaArtefacto(caja->grab(),
                                                     QStringLiteral("mensaje_titulo_largo.png")));
            }
            caja->close();
        });
        qt.Muestra(c.texto, BotonesMensaje::Aceptar, IconoMensaje::Ninguno, c.titulo);
        EXPECT_GE(ancho, necesario);
        EXPECT_GT(necesario, QFontMetrics(principal.font()).horizontalAdvance(aQt(c.titulo)));
        EXPECT_LE(ancho, 1280);
    }
}

} // namespace
} // namespace dravek::gui
