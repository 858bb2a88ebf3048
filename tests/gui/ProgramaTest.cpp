// The program as its main wires it (Programa), driven on the offscreen platform through its
// menus and its real dialogs: a stored project opened, one run calculated into the listing
// window, the project closed; and a start-up without the program's data, which says why it
// ends in a box and on standard error. Only this test and the start-up benchmark build that
// wiring, so a collaborator it leaves unwired shows here: no lock on the open project, no debug
// file, no listing.

#include "app/Programa.h"

#include "core/listing/Depuracion.h"
#include "core/model/TextoRecurso.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/CerrojosFicheroQt.h"
#include "gui/shell/FormaPrincipalVista.h"
#include "gui/shell/frmTipVista.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace dravek::gui {
namespace {

// The settings and the engineer's data folder of the program under test, under a folder of
// its own: the engineer's are never touched. Set before the application object exists.
bool PonCarpetasPropias(const QTemporaryDir &carpeta)
{
    const QByteArray raiz = carpeta.path().toUtf8();
    return carpeta.isValid() &&
           setenv("XDG_CONFIG_HOME", (raiz + "/config").constData(), 1) == 0 &&
           setenv("XDG_DATA_HOME", (raiz + "/datos").constData(), 1) == 0;
}

// Answers the modal windows the program opens, as an engineer would, and records them: the
// project file chosen in the file dialog, the listing window read and closed, the start-up
// notice closed, a question answered Yes, any other window (a message box) recorded by its text
// and closed.
class Ingeniero : public QObject {
public:
    explicit Ingeniero(QString obra) : m_obra(std::move(obra))
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] { Atiende(); });
        m_reloj.start(20);
    }

    QStringList preguntas; // the questions answered Yes
    QStringList otras;     // the other windows that showed
    QStringList listados;  // the text of the listing window each time it showed
    int ficherosPedidos = 0;
    int avisos = 0; // the start-up notices closed

private:
    void Atiende()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || qobject_cast<QProgressDialog *>(modal) != nullptr) {
            return;
        }
        if (auto *dialogo = qobject_cast<QFileDialog *>(modal)) {
            // A busy machine may leave the dialog open past the accept, until it has read its
            // folder: it is still the one request.
            if (dialogo != m_dialogo) {
                ++ficherosPedidos;
                m_dialogo = dialogo;
            }
            dialogo->selectFile(m_obra);
            static_cast<QDialog *>(dialogo)->accept();
        } else if (modal->objectName() == QStringLiteral("frEscribePantalla")) {
            // The listing's lines, as the window's view holds them.
            auto *vista = modal->findChild<QAbstractItemView *>(QStringLiteral("edPantalla"));
            QString texto;
            for (int fila = 0; vista != nullptr && fila < vista->model()->rowCount(); ++fila) {
                texto += vista->model()->index(fila, 0).data().toString() + u'\n';
            }
            listados << texto;
            modal->close();
        } else if (dynamic_cast<frmTipVista *>(modal) != nullptr) {
            ++avisos;
            modal->close();
        } else if (auto *caja = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *si = caja->button(QMessageBox::Yes)) {
                preguntas << caja->text();
                si->click();
            } else {
                otras << caja->text();
                caja->reject();
            }
        } else if (auto *otra = qobject_cast<QDialog *>(modal)) {
            otras << otra->objectName();
            otra->reject();
        }
    }

    QString m_obra;
    QPointer<QFileDialog> m_dialogo; // the file dialog last answered
    QTimer m_reloj;
};

// The message of a start-up that finds no data folder, in Spanish (no language chosen yet),
// with the folders looked in: the installed one beside bin/, then the program's own.
std::string SinDatos(const QString &carpetaPrograma)
{
    constexpr std::int32_t TextoSinCarpetaDatos = 1720;
    QDir raiz(carpetaPrograma);
    raiz.cdUp();
    return Texto(0, TextoSinCarpetaDatos) + "\n" + deQt(raiz.absolutePath()) + "/share/dravek/\n" +
           deQt(carpetaPrograma) + "/";
}

class ProgramaTest : public ::testing::Test {
protected:
    QTemporaryDir carpeta;
    bool carpetasPropias = PonCarpetasPropias(carpeta);
    int argc = 1;
    char nombre[16] = "ProgramaTest";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
};

TEST_F(ProgramaTest, AbreCalculaYCierraUnaObra)
{
    ASSERT_TRUE(carpetasPropias);
    QApplication::setApplicationName(QStringLiteral("DRAVEK"));
    QApplication::setOrganizationName(QStringLiteral("DRAVEK"));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString obra = carpeta.filePath(QStringLiteral("presa.dvk"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVEK_FIJOS_OBRA "/obra_coma.dvk"), obra));
    const QString cerrojo = CerrojosFicheroQt::FicheroCerrojo(deQt(obra));
    const QString depuracion = carpeta.filePath(QStringLiteral("datos/DRAVEK/DRAVEK/")) +
                               aQt(std::string(NombreFicheroDepuracion));

    Programa programa;
    ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA "/"));
    auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));
    Ingeniero ingeniero(obra);

    // Opened through the file dialog, and held against another copy of the program.
    principal->Accion(QStringLiteral("MnAbriFichero"))->trigger();
    EXPECT_EQ(ingeniero.ficherosPedidos, 1);
    const QPointer<QComboBox> tramos =
        principal->findChild<QComboBox *>(QStringLiteral("edTramo"));
    ASSERT_NE(tramos, nullptr);
    ASSERT_GT(tramos->count(), 0);
    EXPECT_TRUE(QFile::exists(cerrojo));
    EXPECT_FALSE(principal->Accion(QStringLiteral("MnAbriFichero"))->isEnabled());

    // The start-up notice opens a second after start-up, over whatever shows then, and is
    // closed; only then is the main window made the active one, as a window manager makes it
    // once the dialogs over it have closed (the offscreen platform has none: on a busy machine
    // the notice may come after the project opened, and leave no window active).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ingeniero.avisos == 1 && QApplication::activeModalWidget() == nullptr; },
        dravek::pruebas::SinPlazo));
    principal->activateWindow();

    // The first run typed into the run box, which is then left, and calculated: the listing
    // window shows its cases, and the debug file is written.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal, dravek::pruebas::SinPlazo));
    QTest::mouseClick(tramos->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(tramos->lineEdit(), tramos->itemText(0));
    QTest::keyClick(tramos->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(principal->Accion(QStringLiteral("mnCalculaTramo"))->isEnabled());
    principal->Accion(QStringLiteral("mnCalculaTramo"))->trigger();
    // The run's steel design stress is above the usual one: the calculation asks once whether
    // to go on.
    EXPECT_EQ(ingeniero.preguntas.size(), 1);
    ASSERT_EQ(ingeniero.listados.size(), 1);
    EXPECT_FALSE(ingeniero.listados[0].trimmed().isEmpty());
    QFile fichero(depuracion);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << depuracion.toStdString();
    EXPECT_GT(fichero.size(), 0);

    // Closed: the lock goes with it, and another project may be opened.
    principal->Accion(QStringLiteral("mnCerrarObra"))->trigger();
    EXPECT_TRUE(tramos.isNull() || !tramos->isVisible());
    EXPECT_FALSE(QFile::exists(cerrojo));
    EXPECT_TRUE(principal->Accion(QStringLiteral("MnAbriFichero"))->isEnabled());
    EXPECT_TRUE(ingeniero.otras.isEmpty())
        << ingeniero.otras.join(QStringLiteral(" | ")).toStdString();
}

// Record n (from 1) of a project file rewritten with a text of its own: a 2-byte little-endian
// length, the text, the rest of the 128-byte record zero.
void PonRegistro(QByteArray &fichero, int n, const QByteArray &texto)
{
    constexpr int Largo = 128;
    QByteArray registro(Largo, '\0');
    registro[0] = static_cast<char>(texto.size() & 0xFF);
    registro[1] = static_cast<char>(texto.size() >> 8);
    registro.replace(2, texto.size(), texto);
    fichero.replace((n - 1) * Largo, Largo, registro);
}

// A stored run whose fill starts at 0.68 m under a project whose heights run from 2.42 m: the
// project gives a first height of its own, so the run is calculated, from its own first height.
TEST_F(ProgramaTest, UnTramoPocoProfundoBajoUnaObraConAlturaSeCalcula)
{
    ASSERT_TRUE(carpetasPropias);
    QApplication::setApplicationName(QStringLiteral("DRAVEK"));
    QApplication::setOrganizationName(QStringLiteral("DRAVEK"));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QFile fijo(QStringLiteral(DRAVEK_FIJOS_OBRA "/obra_coma.dvk"));
    ASSERT_TRUE(fijo.open(QIODevice::ReadOnly));
    QByteArray datos = fijo.readAll();
    // The project's heights (records 13 to 15), and the run's (offsets 46, 61 and 62 of its
    // block, records 60, 75 and 76).
    PonRegistro(datos, 13, "2,42");
    PonRegistro(datos, 14, "2,42");
    PonRegistro(datos, 15, "");
    PonRegistro(datos, 60, "0,68");
    PonRegistro(datos, 75, "2,68");
    PonRegistro(datos, 76, "1,00");
    const QString obra = carpeta.filePath(QStringLiteral("somera.dvk"));
    QFile escrito(obra);
    ASSERT_TRUE(escrito.open(QIODevice::WriteOnly));
    ASSERT_EQ(escrito.write(datos), datos.size());
    escrito.close();

    Programa programa;
    ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA "/"));
    auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));
    Ingeniero ingeniero(obra);
    principal->Accion(QStringLiteral("MnAbriFichero"))->trigger();
    const QPointer<QComboBox> tramos =
        principal->findChild<QComboBox *>(QStringLiteral("edTramo"));
    ASSERT_NE(tramos, nullptr);
    ASSERT_GT(tramos->count(), 0);

    // As above: the start-up notice closed first, then the main window made the active one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ingeniero.avisos == 1 && QApplication::activeModalWidget() == nullptr; },
        dravek::pruebas::SinPlazo));
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal, dravek::pruebas::SinPlazo));
    QTest::mouseClick(tramos->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(tramos->lineEdit(), tramos->itemText(0));
    QTest::keyClick(tramos->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(principal->Accion(QStringLiteral("mnCalculaTramo"))->isEnabled());
    principal->Accion(QStringLiteral("mnCalculaTramo"))->trigger();

    EXPECT_TRUE(ingeniero.otras.isEmpty())
        << ingeniero.otras.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(ingeniero.listados.size(), 1);
    const QString &listado = ingeniero.listados[0];
    EXPECT_FALSE(listado.contains(QStringLiteral("inferior a 1 m")));
    // Every figure is a number, the loads of 1 m of fill that load case 8 takes included.
    const QRegularExpression noNumero(QStringLiteral("\\b(nan|inf)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(listado.contains(noNumero));
    EXPECT_TRUE(listado.contains(QStringLiteral("1 M TIERRAS")));
    // The cases of the run's heights: 0.68, 1.68 and 2.68 m, with the user's separator.
    for (const char *altura : {"0[.,]68 m", "1[.,]68 m", "2[.,]68 m"}) {
        EXPECT_TRUE(listado.contains(QRegularExpression(QString::fromLatin1(altura)))) << altura;
    }
}

// The libraries the process has mapped, one path a line (/proc/self/maps).
QStringList BibliotecasCargadas()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    QStringList bibliotecas;
    if (!mapas.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read /proc/self/maps";
        return bibliotecas;
    }
    for (const QByteArray &linea : mapas.readAll().split('\n')) {
        const qsizetype barra = linea.indexOf('/');
        if (barra >= 0 && linea.contains(".so")) {
            const QString ruta = QString::fromLocal8Bit(linea.mid(barra));
            if (!bibliotecas.contains(ruta)) {
                bibliotecas << ruta;
            }
        }
    }
    return bibliotecas;
}

// The print system's library is loaded for a document to a print queue, not by a start-up:
// with the main window shown and the first idle moment past, no libcups is mapped.
TEST_F(ProgramaTest, ElArranqueNoCargaLaBibliotecaDeImpresion)
{
    ASSERT_TRUE(carpetasPropias);
    Programa programa;
    ASSERT_TRUE(programa.Arranca(DRAVEK_DATOS_PROGRAMA "/"));
    QWidget *principal = programa.VentanaPrincipal();
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, dravek::pruebas::SinPlazo));
    QApplication::processEvents();
    const QStringList bibliotecas = BibliotecasCargadas();
    // Qt's own libraries at least: the listing of the process was read.
    EXPECT_FALSE(bibliotecas.filter(QStringLiteral("libQt6Widgets")).isEmpty());
    EXPECT_TRUE(bibliotecas.filter(QStringLiteral("libcups")).isEmpty())
        << bibliotecas.filter(QStringLiteral("libcups")).join(QStringLiteral(", ")).toStdString();
}

// Where no folder holds the data, the box that says so, and so ends the start-up, is written to
// standard error first, whole.
TEST_F(ProgramaTest, SinCarpetaDeDatosLoDiceTambienEnLaSalidaDeErrores)
{
    ASSERT_TRUE(carpetasPropias);
    const QString bin = carpeta.filePath(QStringLiteral("sin-datos/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString programaSinDatos = QDir(bin).canonicalPath();

    std::ostringstream errores;
    std::streambuf *const salidaErrores = std::cerr.rdbuf(errores.rdbuf());
    QString enLaCaja;
    std::string escritoAlMostrarla;
    QTimer::singleShot(0, [&] {
        if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            enLaCaja = caja->text();
            escritoAlMostrarla = errores.str();
            caja->accept();
        }
    });
    bool arranca = true;
    {
        Programa programa;
        arranca = programa.Arranca(deQt(programaSinDatos));
        EXPECT_EQ(programa.VentanaPrincipal(), nullptr);
    }
    std::cerr.rdbuf(salidaErrores);

    EXPECT_FALSE(arranca);
    EXPECT_EQ(deQt(enLaCaja), SinDatos(programaSinDatos));
    EXPECT_EQ(escritoAlMostrarla, SinDatos(programaSinDatos) + "\n");
    EXPECT_EQ(errores.str(), escritoAlMostrarla);
}

// The program itself, started as from a terminal where neither its folder nor ../share/dravek
// holds its data: standard error says why before the box waits for an answer, so a script that
// started it reads it too. The box is never answered: the program is ended once it has said it.
TEST_F(ProgramaTest, ElProgramaSinDatosLoEscribeAntesDeEsperarALaCaja)
{
    ASSERT_TRUE(carpetasPropias);
    const QString bin = carpeta.filePath(QStringLiteral("sin-datos/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString programa = QDir(bin).canonicalPath() + QStringLiteral("/dravek");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVEK_PROGRAMA), programa));

    QProcess proceso;
    proceso.setReadChannel(QProcess::StandardError);
    proceso.start(programa, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(proceso.waitForStarted());
    const std::string esperado = SinDatos(QDir(bin).canonicalPath()) + "\n";
    std::string errores;
    while (errores.find(esperado) == std::string::npos && proceso.waitForReadyRead()) {
        errores += proceso.readAllStandardError().toStdString();
    }
    const bool seguia = proceso.state() == QProcess::Running;
    proceso.kill();
    proceso.waitForFinished();
    EXPECT_NE(errores.find(esperado), std::string::npos) << errores;
    EXPECT_TRUE(seguia) << "the program ended without waiting for its box";
}

} // namespace
} // namespace dravek::gui
