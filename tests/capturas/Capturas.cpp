// dravek-capturas: the pictures of the README, taken from the program itself on the offscreen
// platform with a 1280x800 screen, settings and data folders of its own.
//
//   dravek-capturas FOLDER PROJECT.dvk [LANGUAGE] [--quick-start]
//
// Starts the program as its main does, in the interface language of that number (2, English,
// when none is given), with the project a copy of PROJECT.dvk, loads its first run, and writes
// into FOLDER: ventana-datos.png, the main window with the data-entry window; then calculates
// the run from the menu and writes listado-pantalla.png, the listing window; then prints the
// run's Normal listing from that window, no printer installed, into listado.pdf through the
// program's own PDF dialog. scripts/capturas turns a page of the PDF into a picture.
//
// With --quick-start it then goes on as the README's quick start goes on: it checks that the
// run box is locked, presses Releer (Reload), checks that the box is free, chooses the second
// run, calculates it with the Calcular button and prints its Tabular listing into
// listado-2.pdf, writing recorrido-bloqueado.png, recorrido-releido.png, recorrido-tramo-2.png
// and recorrido-listado-2.png on the way, and says each step on standard output.
//
// Exit status: 0 when every picture was written and no message box showed; 1 otherwise, the
// boxes' texts written to standard error. Built with the tests, never installed.

#include "app/Programa.h"
#include "core/storage/Registro.h"
#include "gui/plataforma/AlmacenConfiguracionQt.h"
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
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace dravek;
using namespace dravek::gui;

// Answers the modal windows the program opens: the listing window pictured, then printed
// through its print button; the PDF dialog given the file to write; the start-up notice
// closed; a message box recorded and closed, since the sample shows none.
class Fotografo : public QObject {
public:
    Fotografo(QString carpeta, QString pdf) : m_carpeta(std::move(carpeta)), m_pdf(std::move(pdf))
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] { Atiende(); });
        m_reloj.start(20);
    }

    QStringList cajas;    // the texts of the message boxes that showed
    bool listado = false; // the listing window pictured and printed
    bool fallo = false;

    // The next listing window pictured under that name, printed in the kind of that option
    // (0 Normal, 1 Tabular, 2 Pantalla) into that PDF file.
    void Siguiente(QString foto, int clase, QString pdf)
    {
        m_foto = std::move(foto);
        m_clase = clase;
        m_pdf = std::move(pdf);
        m_enListado = false;
        listado = false;
    }

private:
    void Atiende()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || qobject_cast<QProgressDialog *>(modal) != nullptr) {
            return;
        }
        if (auto *dialogo = qobject_cast<QFileDialog *>(modal)) {
            dialogo->selectFile(m_pdf);
            static_cast<QDialog *>(dialogo)->accept();
        } else if (modal->objectName() == QStringLiteral("frEscribePantalla")) {
            if (m_enListado) {
                return;
            }
            m_enListado = true;
            if (auto *clase = modal->findChild<QAbstractButton *>(
                    QStringLiteral("rdTipoListado%1").arg(m_clase))) {
                clase->click();
            }
            fallo = !modal->grab().save(m_carpeta + u'/' + m_foto) || fallo;
            // Printed from a call of its own: this timer does not fire again until it returns,
            // and the PDF dialog the print opens must be answered meanwhile.
            QTimer::singleShot(0, this, [this, modal] {
                auto *imprime = modal->findChild<QPushButton *>(QStringLiteral("btImprimeTramo"));
                if (imprime != nullptr) {
                    imprime->click();
                    listado = true;
                }
                modal->close();
            });
        } else if (dynamic_cast<frmTipVista *>(modal) != nullptr) {
            modal->close();
        } else if (auto *caja = qobject_cast<QMessageBox *>(modal)) {
            cajas << caja->text();
            caja->reject();
        } else if (auto *otra = qobject_cast<QDialog *>(modal)) {
            cajas << otra->objectName();
            otra->reject();
        }
    }

    QString m_carpeta;
    QString m_pdf;
    QString m_foto = QStringLiteral("listado-pantalla.png");
    int m_clase = 0;
    bool m_enListado = false;
    QTimer m_reloj;
};

int Falla(const std::string &texto)
{
    std::cerr << "dravek-capturas: " << texto << '\n';
    return EXIT_FAILURE;
}

void Dice(const QString &texto)
{
    std::cout << texto.toStdString() << std::endl;
}

// The quick start after the first run printed: the run box locked, Releer, the second run chosen
// and calculated with the Calcular button, its Tabular listing printed.
int SigueElInicioRapido(FormaPrincipalVista &principal, Fotografo &fotografo,
                        const QString &carpeta)
{
    auto *tramos = principal.findChild<QComboBox *>(QStringLiteral("edTramo"));
    auto *releer = principal.findChild<QPushButton *>(QStringLiteral("btCancelar"));
    auto *calcular = principal.findChild<QPushButton *>(QStringLiteral("btCalcular"));
    if (tramos == nullptr || releer == nullptr || calcular == nullptr) {
        return Falla("no run box, Releer or Calcular button");
    }
    const auto foto = [&](const char *nombre) {
        QTest::qWait(200);
        return principal.grab().save(carpeta + u'/' + QString::fromLatin1(nombre));
    };
    Dice(QStringLiteral("run %1 printed; run box read-only: %2; button \"%3\" enabled: %4")
             .arg(tramos->currentText())
             .arg(tramos->lineEdit()->isReadOnly() ? QStringLiteral("yes") : QStringLiteral("no"))
             .arg(releer->text())
             .arg(releer->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no")));
    if (!foto("recorrido-bloqueado.png") || !tramos->lineEdit()->isReadOnly()) {
        return Falla("the run box is not locked after the calculation");
    }
    QTest::mouseClick(releer, Qt::LeftButton);
    Dice(
        QStringLiteral("after \"%1\": run box read-only: %2")
            .arg(releer->text())
            .arg(tramos->lineEdit()->isReadOnly() ? QStringLiteral("yes") : QStringLiteral("no")));
    if (!foto("recorrido-releido.png") || tramos->lineEdit()->isReadOnly()) {
        return Falla("the run box is still locked after Releer");
    }
    // Chosen from the box's list, as the quick start says: the list opened, the next entry.
    tramos->showPopup();
    QTest::qWait(100);
    QTest::keyClick(static_cast<QWidget *>(tramos->view()), Qt::Key_Down);
    QTest::keyClick(static_cast<QWidget *>(tramos->view()), Qt::Key_Return);
    QTest::qWait(200);
    auto *descripcion = principal.findChild<QLineEdit *>(QStringLiteral("edDescriTramo"));
    Dice(
        QStringLiteral("run %1 chosen: \"%2\"")
            .arg(tramos->currentText(), descripcion != nullptr ? descripcion->text() : QString()));
    if (!foto("recorrido-tramo-2.png")) {
        return Falla("cannot write recorrido-tramo-2.png");
    }
    const QString pdf = carpeta + QStringLiteral("/listado-2.pdf");
    QFile::remove(pdf);
    fotografo.Siguiente(QStringLiteral("recorrido-listado-2.png"), 1, pdf);
    QTest::mouseClick(calcular, Qt::LeftButton);
    QApplication::processEvents();
    if (!fotografo.listado || fotografo.fallo || !QFile::exists(pdf)) {
        return Falla("the second run was not calculated, pictured and printed");
    }
    if (!fotografo.cajas.isEmpty()) {
        return Falla("message boxes showed: " +
                     fotografo.cajas.join(QStringLiteral(" | ")).toStdString());
    }
    Dice(QStringLiteral("run %1 calculated with \"%2\" and printed as Tabular into %3")
             .arg(tramos->currentText(), calcular->text(), pdf));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool recorrido = argc > 1 && std::string(argv[argc - 1]) == "--quick-start";
    const int argumentos = recorrido ? argc - 1 : argc;
    if (argumentos < 3 || argumentos > 4) {
        std::cerr << "usage: dravek-capturas FOLDER PROJECT.dvk [LANGUAGE] [--quick-start]\n";
        return EXIT_FAILURE;
    }
    const QString carpeta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString proyecto = QString::fromLocal8Bit(argv[2]);
    const std::string idioma = argumentos == 4 ? argv[3] : "2";

    // The settings, the debug files and the copy of the project in a folder of their own: the
    // user's are never read nor changed.
    QTemporaryDir casa;
    if (!casa.isValid()) {
        return Falla("no temporary folder");
    }
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        qputenv(variable, (casa.path() + u'/' + QString::fromLatin1(variable)).toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DRAVEK_PANTALLA);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DRAVEK"));
    QApplication::setOrganizationName(QStringLiteral("DRAVEK"));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    AlmacenConfiguracionQt ajustes;
    CreaClaveRegistro(ajustes, ClaveRegistroPrograma, RaizRegistro::MaquinaLocal);
    GrabaValorRegistro(ajustes, RaizRegistro::MaquinaLocal, ClaveRegistroPrograma,
                       ValorRegistroIdioma, idioma, TipoTexto);
    ajustes.GrabaAjuste(AplicacionAjustes, SeccionOpciones, ClaveMostrarSugerencias, "0");

    const QString obra = casa.filePath(QFileInfo(proyecto).fileName());
    if (!QDir().mkpath(carpeta) || !QFile::copy(proyecto, obra)) {
        return Falla("cannot copy " + proyecto.toStdString() + " or make " +
                     carpeta.toStdString());
    }
    const QString pdf = carpeta + QStringLiteral("/listado.pdf");
    QFile::remove(pdf);

    Programa programa;
    if (!programa.Arranca(QApplication::applicationDirPath().toStdString(), obra.toStdString())) {
        return Falla("the program did not start");
    }
    auto *principal = dynamic_cast<FormaPrincipalVista *>(programa.VentanaPrincipal());
    if (principal == nullptr || !QTest::qWaitForWindowExposed(principal)) {
        return Falla("no main window");
    }
    Fotografo fotografo(carpeta, pdf);

    // The first run loaded as the engineer loads it: its number typed into the run box, which
    // is then left.
    auto *tramos = principal->findChild<QComboBox *>(QStringLiteral("edTramo"));
    if (tramos == nullptr || tramos->count() == 0 || tramos->lineEdit() == nullptr) {
        return Falla("the project's runs are not in the data-entry window");
    }
    principal->activateWindow();
    if (!QTest::qWaitForWindowActive(principal)) {
        return Falla("the main window is not active");
    }
    QTest::mouseClick(tramos->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(tramos->lineEdit(), tramos->itemText(0));
    QTest::keyClick(tramos->lineEdit(), Qt::Key_Tab);
    QTest::qWait(200);
    if (!principal->grab().save(carpeta + QStringLiteral("/ventana-datos.png"))) {
        return Falla("cannot write ventana-datos.png");
    }

    principal->Accion(QStringLiteral("mnCalculaTramo"))->trigger();
    QApplication::processEvents();
    if (!fotografo.listado || fotografo.fallo || !QFile::exists(pdf)) {
        return Falla("the run was not calculated, pictured and printed");
    }
    if (!fotografo.cajas.isEmpty()) {
        return Falla("message boxes showed: " +
                     fotografo.cajas.join(QStringLiteral(" | ")).toStdString());
    }
    return recorrido ? SigueElInicioRapido(*principal, fotografo, carpeta) : EXIT_SUCCESS;
}
