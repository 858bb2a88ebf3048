// Every window and dialog of the program on the smallest screen it is used on (1280x800), in
// every language: whole, its window manager's frame included, and centred over the main window.
// The offscreen platform is given a screen of that size. The pictures are left beside the test.

#include "apoyo/AlmacenConfiguracionEnMemoria.h"
#include "apoyo/ComandosCapturaGrabadora.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/ServicioImpresorasEnMemoria.h"
#include "apoyo/TextosPlataformaGrabadora.h"
#include "apoyo/TrabajoFalso.h"
#include "core/adjustment/AjustesPrueba.h"
#include "core/entry/ObraEnCaptura.h"
#include "core/listing/SalidaListado.h"
#include "core/shell/FormaPrincipal.h"
#include "core/shell/frEscribePantalla.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/adjustment/frAjustesVista.h"
#include "gui/comun/ColocaVentana.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/DialogosFicheroQt.h"
#include "gui/plataforma/ImpresoraQt.h"
#include "gui/plataforma/TraduccionesQt.h"
#include "gui/shell/FormaPrincipalVista.h"
#include "gui/shell/VentanasPrincipalQt.h"
#include "gui/shell/frEscribePantallaVista.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

// No project open: the menu's windows need none.
class ObraSinAbrir final : public ObraEnCaptura {
public:
    void CargaCaptura() override {}
    void DescargaCaptura() override {}
    bool PermiteCerrar() override { return true; }
    CapturaDatos *Captura() override { return nullptr; }
    bool ValidaPresionesAlturasObra() override { return false; }
    bool ValidaDatosTramo(bool) override { return false; }
    void GrabaObra() override {}
    void NuevoTramo() override {}
    void CancelaCapturaTramo() override {}
    void ConfirmaGrabaTramo() override {}
    bool CargaTramo(int) override { return false; }
    AjustesGuardados *Ajustes() override { return nullptr; }
    bool GrabaUnTramoPresion(double, std::int16_t, double,
                             const std::optional<AjusteGuardado> &) override
    {
        return false;
    }
};

// The offscreen platform with one 1280x800 screen, set before the application starts. The
// screen's description is a file of the source tree, only ever read: the tests of this suite
// start side by side, and one of them would read a file another was still writing.
QString PantallaDePrueba()
{
    return QStringLiteral(DRAVEK_DATOS_PRUEBA "/pantalla_1280x800.json");
}

class VentanasEnPantalla : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM",
                (QStringLiteral("offscreen:configfile=") + PantallaDePrueba()).toUtf8());
    }

    // The whole window on the screen, its frame included, and room for the frame any window
    // manager gives it; its frame centred over the main window's.
    static void CompruebaColocada(const QWidget &ventana, const QWidget &principal,
                                  bool centrada = true)
    {
        SCOPED_TRACE(ventana.metaObject()->className());
        const QRect pantalla(QPoint(0, 0), PantallaMinima);
        const QRect marco = ventana.frameGeometry();
        EXPECT_TRUE(pantalla.contains(marco))
            << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
        const QSize conMarco = ventana.size().grownBy(MarcoGestor);
        EXPECT_LE(conMarco.width(), PantallaMinima.width());
        EXPECT_LE(conMarco.height(), PantallaMinima.height());
        if (centrada) {
            const QPoint desvio = marco.center() - principal.frameGeometry().center();
            EXPECT_LE(desvio.manhattanLength(), 2) << desvio.x() << "," << desvio.y();
        }
    }

    // The main window shown where a window manager puts it: centred across, its title bar on
    // the screen. False when it was not shown.
    static bool MuestraSituada(QWidget &principal)
    {
        principal.move((PantallaMinima.width() - principal.width()) / 2, MarcoGestor.top());
        principal.show();
        return QTest::qWaitForWindowExposed(&principal, dravek::pruebas::SinPlazo);
    }

    // The main window's logic, not started, and its view.
    struct Principal {
        explicit Principal(TextosPlataforma &deLaPlataforma)
            : forma(estado, mensajes, almacen, deLaPlataforma)
        {
        }

        EstadoObra estado;
        pruebas::MensajesGrabadora mensajes;
        pruebas::AlmacenConfiguracionEnMemoria almacen;
        FormaPrincipal forma;
        FormaPrincipalVista vista{forma};
    };

    int argc = 1;
    char nombre[19] = "VentanasEnPantalla";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
    pruebas::TextosPlataformaGrabadora textos;
};

// The windows of the main menu, opened from it as the engineer would, in the five languages.
TEST_F(VentanasEnPantalla, LasDelMenuEnCadaIdioma)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), PantallaMinima);
    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE(idioma);
        EstadoObra estado;
        pruebas::MensajesGrabadora mensajes;
        pruebas::AlmacenConfiguracionEnMemoria almacen;
        almacen.ponValor(RaizRegistro::MaquinaLocal, "Software\\DRAVEK", "Idioma",
                         {TipoTexto, std::to_string(idioma)});
        FormaPrincipal forma(estado, mensajes, almacen, textos);
        pruebas::LocalUsuarioFijo local(",");
        ASSERT_TRUE(forma.Arranca(DRAVEK_DATOS_PROGRAMA, local));
        ASSERT_EQ(estado.ejecucion.Idioma, idioma);
        FormaPrincipalVista vista(forma);
        pruebas::ServicioImpresorasEnMemoria impresoras({"Oficina", "Planta"}, "Oficina");
        ImpresoraQt impresora;
        pruebas::RelojFijo reloj;
        SalidaListado salida(reloj, impresora);
        pruebas::TrabajoFalso trabajo;
        VentanasPrincipalQt ventanas(vista, estado, mensajes, almacen, impresoras, salida,
                                     trabajo);
        ObraSinAbrir obra;
        pruebas::ComandosCapturaGrabadora comandos;
        forma.Conecta(obra, ventanas, comandos);
        ASSERT_TRUE(MuestraSituada(vista));
        MenuPrincipal &m = forma.menu();
        m.MnSeleccionarImpresora.Enabled = true; // as with a project open
        vista.Refresca();

        for (ElementoMenu *elemento :
             {&m.MnSeleccionarImpresora, &m.mnCalculoHidraulico, &m.mnMedidas,
              &m.mnAyudaSobreAyuda, &m.mnAcercaDe, &m.mnAdvertencia}) {
            int abiertas = 0;
            QTimer::singleShot(0, [&] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    ++abiertas;
                    CompruebaColocada(*w, vista);
                    pruebas::GuardaArtefacto(w->grab(), aQt(elemento->Name()) +
                                                            QStringLiteral("_%1.png").arg(idioma));
                    w->close();
                }
            });
            vista.Accion(aQt(elemento->Name()))->trigger();
            EXPECT_EQ(abiertas, 1) << elemento->Name();
        }
    }
}

// The adjustment window and the listing window, opened over the main window, in the five
// languages.
TEST_F(VentanasEnPantalla, AjustesYListadoEnCadaIdioma)
{
    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE(idioma);
        Principal p(textos);
        FormaPrincipalVista &principal = p.vista;
        ASSERT_TRUE(MuestraSituada(principal));

        pruebas::BancoAjustes<> b;
        b.estado().ejecucion.Idioma = static_cast<std::int16_t>(idioma);
        b.estado().ejecucion.DesplazamientoIdioma = (idioma - 1) * 5000;
        ASSERT_TRUE(b.abre());
        frAjustesVista ajustes(b.v, &principal);
        ajustes.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ajustes, dravek::pruebas::SinPlazo));
        CompruebaColocada(ajustes, principal);
        pruebas::GuardaArtefacto(ajustes.grab(), QStringLiteral("ajustes_%1.png").arg(idioma));
        ajustes.close();

        EstadoObra estadoListado;
        estadoListado.ejecucion.DesplazamientoIdioma = (idioma - 1) * 5000;
        frEscribePantalla listado(estadoListado);
        frEscribePantallaVista pantalla(listado, &principal);
        pantalla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pantalla, dravek::pruebas::SinPlazo));
        CompruebaColocada(pantalla, principal);
        pantalla.close();
    }
}

// The open and save dialogs in the five languages, with Qt's catalogue of the language, over a
// folder holding a subfolder and a project of some kilobytes: every name, size, type and date
// shows whole in its column.
TEST_F(VentanasEnPantalla, LosDialogosDeFicheroEnCadaIdioma)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Qt keeps the dialog's columns in its own settings: this test's, not the user's.
    const QByteArray configuracion = qgetenv("XDG_CONFIG_HOME");
    const auto restaura = qScopeGuard([&configuracion] {
        if (configuracion.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", configuracion);
        }
    });
    qputenv("XDG_CONFIG_HOME", (carpeta.path() + QStringLiteral("/config")).toUtf8());
    const QString obras = carpeta.filePath(QStringLiteral("obras"));
    ASSERT_TRUE(QDir().mkpath(obras + QStringLiteral("/Proyectos anteriores")));
    QFile obra(obras + QStringLiteral("/Conducción principal.dpo"));
    ASSERT_TRUE(obra.open(QIODevice::WriteOnly));
    ASSERT_EQ(obra.write(QByteArray(18'345, 'x')), 18'345);
    obra.close();
    const std::vector<FiltroFichero> filtros{{"Obras DRAVEK", "*.dpo"}};

    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE(idioma);
        TraduccionesQt traducciones;
        traducciones.PonIdioma(static_cast<std::int16_t>(idioma));
        Principal p(textos);
        ASSERT_TRUE(MuestraSituada(p.vista));
        DialogosFicheroQt dialogos(&p.vista);
        for (const bool abrir : {true, false}) {
            SCOPED_TRACE(abrir);
            int vistos = 0;
            QTimer::singleShot(0, [&] {
                auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (dialogo == nullptr) {
                    return;
                }
                ++vistos;
                const auto cierra = qScopeGuard([dialogo] { dialogo->reject(); });
                auto *vista = dialogo->findChild<QTreeView *>(QStringLiteral("treeView"));
                ASSERT_NE(vista, nullptr);
                EXPECT_TRUE(vista->isVisible());
                // The folder is read in the background.
                EXPECT_TRUE(QTest::qWaitFor(
                    [vista] { return vista->model()->rowCount(vista->rootIndex()) >= 2; }));
                CompruebaColocada(*dialogo, p.vista);
                const QFontMetrics medidas(vista->font());
                const int margen = 2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                    nullptr, vista) +
                                        1);
                for (int fila = 0; fila < vista->model()->rowCount(vista->rootIndex()); ++fila) {
                    for (int c = 0; c < 4; ++c) {
                        const QModelIndex celda =
                            vista->model()->index(fila, c, vista->rootIndex());
                        const QString texto = celda.data().toString();
                        const int icono = c == 0 ? vista->iconSize().width() + margen : 0;
                        EXPECT_LE(medidas.horizontalAdvance(texto) + margen + icono,
                                  vista->columnWidth(c))
                            << texto.toStdString() << " " << c;
                    }
                }
                pruebas::GuardaArtefacto(
                    dialogo->grab(),
                    QStringLiteral("dialogo_%1_%2.png")
                        .arg(abrir ? QStringLiteral("abrir") : QStringLiteral("guardar"))
                        .arg(idioma));
            });
            const auto respuesta =
                abrir ? dialogos.PideFicheroAbrir("Abrir", deQt(obras), filtros)
                      : dialogos.PideFicheroGuardar("Guardar", deQt(obras), filtros);
            EXPECT_FALSE(respuesta.has_value());
            EXPECT_EQ(vistos, 1);
        }
    }
}

// A dialog larger than the smallest screen is brought within it.
TEST_F(VentanasEnPantalla, UnDialogoMayorQueLaPantallaSeAjusta)
{
    Principal p(textos);
    FormaPrincipalVista &principal = p.vista;
    ASSERT_TRUE(MuestraSituada(principal));
    QDialog grande(&principal);
    grande.resize(1600, 1000);
    grande.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grande, dravek::pruebas::SinPlazo));
    CompruebaColocada(grande, principal, false);
    EXPECT_EQ(grande.size(), PantallaMinima.shrunkBy(MarcoGestor));
}

} // namespace
} // namespace dravek::gui
