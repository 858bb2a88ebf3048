#include "gui/adjustment/frAjustesVista.h"

#include "core/adjustment/AjustesPrueba.h"
#include "core/model/TextoRecurso.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/EsperaSinPlazo.h"
#include "gui/comun/TextoQt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include <gtest/gtest.h>

#include <fstream>

namespace dravek::gui {
namespace {

// The view shows the rows of the first case, forwards a row chosen and a store, and closing it
// through its frame leaves as the exit button does.
TEST(frAjustesVista, MuestraLasFilasYReenviaLosActos)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    pruebas::BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    frAjustesVista vista(b.v);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));

    auto *fila0 = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(0)"));
    auto *fila5 = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(5)"));
    auto *fila2 = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(2)"));
    auto *camisa5 = vista.findChild<QLineEdit *>(QStringLiteral("txArmCamisa(5)"));
    auto *total0 = vista.findChild<QLineEdit *>(QStringLiteral("txArmTotal(0)"));
    auto *dispuesta = vista.findChild<QLineEdit *>(QStringLiteral("txArmDispuesta(0)"));
    auto *guardar = vista.findChild<QPushButton *>(QStringLiteral("btGuardar"));
    auto *anula = vista.findChild<QPushButton *>(QStringLiteral("btAnulaSeleccionDirecta"));
    ASSERT_TRUE(fila0 && fila5 && fila2 && camisa5 && total0 && dispuesta && guardar && anula);

    EXPECT_EQ(vista.windowTitle(), aQt(b.v.Caption));
    EXPECT_EQ(fila0->text(), aQt(b.v.obSeleccion[0].Caption));
    EXPECT_TRUE(fila0->isChecked());
    EXPECT_EQ(total0->text(), QStringLiteral("16.00"));
    EXPECT_EQ(camisa5->text(), QStringLiteral("20.00"));
    EXPECT_FALSE(fila2->isEnabled());
    EXPECT_FALSE(anula->isVisible());
    EXPECT_EQ(guardar->toolTip(), aQt(b.v.btGuardar.ToolTipText));
    EXPECT_TRUE(guardar->text().isEmpty());
    // A column head is cut between its words only, never inside its unit "(cm2/m)": laid out
    // at its width as the label lays it out, no line ends at a slash.
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        auto *cabecera = vista.findChild<QLabel *>(QStringLiteral("lbArmadura(%1)").arg(c));
        ASSERT_TRUE(cabecera);
        QString visible = cabecera->text();
        visible.remove(QChar(0x2060));
        EXPECT_EQ(visible, aQt(b.v.lbArmadura(c).Caption));
        QTextLayout capa(cabecera->text(), cabecera->font());
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WordWrap);
        capa.setTextOption(opcion);
        capa.beginLayout();
        for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine()) {
            linea.setLineWidth(cabecera->contentsRect().width());
        }
        capa.endLayout();
        for (int i = 0; i < capa.lineCount(); ++i) {
            const QTextLine linea = capa.lineAt(i);
            QString trozo = cabecera->text().mid(linea.textStart(), linea.textLength()).trimmed();
            trozo.remove(QChar(0x2060));
            EXPECT_FALSE(trozo.endsWith(u'/')) << trozo.toStdString();
        }
    }
    // A picture of the window for whoever reviews its layout.
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(), QStringLiteral("ajustes.png")));

    // On its round button: the row's caption is a blank.
    QTest::mouseClick(fila5, Qt::LeftButton, {}, QPoint(6, fila5->height() / 2));
    EXPECT_EQ(b.v.obSeleccion.Seleccionada(), 5);
    EXPECT_TRUE(fila5->isChecked());
    EXPECT_FALSE(fila0->isChecked());
    EXPECT_EQ(dispuesta->text(), QStringLiteral("20.00"));
    QTest::mouseClick(guardar, Qt::LeftButton);
    EXPECT_TRUE(b.obra.Entrada(4, 3, 1).has_value());

    vista.close();
    EXPECT_TRUE(b.v.Descargada());
    EXPECT_FALSE(vista.isVisible());
    EXPECT_EQ(b.obra.grabaciones, 1);
    EXPECT_TRUE(b.mensajes.mostrados().empty());
}

// The warning beside a section says what it warns of, in the window's language: steel typed
// below the invert's need (0.50 against 0.84), and the haunch, which has no value to check.
TEST(frAjustesVista, AlertaConSuSugerencia)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    for (const std::int32_t desplazamiento : {0, 5000}) {
        SCOPED_TRACE(desplazamiento);
        pruebas::BancoAjustes<> b;
        b.estado().ejecucion.Idioma = static_cast<std::int16_t>(desplazamiento / 5000 + 1);
        b.estado().ejecucion.DesplazamientoIdioma = desplazamiento;
        ASSERT_TRUE(b.abre());
        ponValor(b.v.obSeleccion, 8, true);
        ASSERT_TRUE(b.teclea(b.v.txArmCamisa[8], "20"));
        ASSERT_TRUE(b.teclea(b.v.txArmExterior[8], "0.5"));
        pulsa(b.v.btSeleccionDirecta);
        frAjustesVista vista(b.v);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));

        auto *clave = vista.findChild<QLabel *>(QStringLiteral("imAlerta(0)"));
        auto *rinones = vista.findChild<QLabel *>(QStringLiteral("imAlerta(1)"));
        auto *solera = vista.findChild<QLabel *>(QStringLiteral("imAlerta(2)"));
        ASSERT_TRUE(clave && rinones && solera);
        EXPECT_FALSE(clave->isVisible());
        EXPECT_TRUE(rinones->isVisible());
        EXPECT_TRUE(solera->isVisible());
        EXPECT_EQ(solera->toolTip(), aQt(Texto(desplazamiento, 1708)));
        EXPECT_EQ(rinones->toolTip(), aQt(Texto(desplazamiento, 1560)));
        EXPECT_EQ(b.v.txArmNecesaria[2].Text(), "0.84");
        EXPECT_TRUE(b.mensajes.mostrados().empty());
        if (desplazamiento == 5000) {
            EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                                 QStringLiteral("ajustes_alerta.png")));
            // The tip as the engineer sees it when resting on the invert's warning.
            QToolTip::showText(solera->mapToGlobal(QPoint(4, 4)), solera->toolTip(), solera);
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->inherits("QTipLabel") && w->isVisible()) {
                    EXPECT_TRUE(pruebas::GuardaArtefacto(
                        w->grab().toImage(), QStringLiteral("ajustes_alerta_sugerencia.png")));
                }
            }
        }
    }
}

// The pure-tension case of an SI run with a cylinder at H 3.00 m and DP 0.55 MPa, with the
// design's figures of that case (13.33 + 13.33 = 26.67 cm2/m, a third of 40 in each layer):
// the design's own reinforcement, read back from "Resultado del Cálculo", is flagged short at
// no check row; typed one hundredth short outside, the exterior and the total rows are.
TEST(frAjustesVista, TraccionPuraSinFalsaAlerta)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    pruebas::BancoAjustes<> b(true);
    DatosTramo &t = b.estado().tramo;
    t.DPInicialTramo = 0.55;
    t.DPFinalTramo = 0.55;
    t.MDPInicialTramo = 0.6;
    t.MDPFinalTramo = 0.6;
    t.AlturaInicialTramo = 3;
    t.AlturaFinalTramo = 3;
    b.obra.guardado = t;
    b.contexto.diseno.hipotesis = 1;
    b.contexto.diseno.hipotesis1 = {40.0 / 3.0, 40.0 / 3.0, 80.0 / 3.0};
    ASSERT_TRUE(b.abre());
    ASSERT_EQ(b.v.txPresion.Text(), "0.55");
    ASSERT_EQ(b.v.txAltura.Text(), "3.00");
    frAjustesVista vista(b.v);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));

    const auto texto = [&vista](const char *control) {
        auto *caja = vista.findChild<QLineEdit *>(QString::fromLatin1(control));
        EXPECT_NE(caja, nullptr) << control;
        return caja ? caja->text() : QString();
    };
    const auto alerta = [&vista](int fila) {
        auto *imagen = vista.findChild<QLabel *>(QStringLiteral("imAlerta(%1)").arg(fila));
        EXPECT_NE(imagen, nullptr) << fila;
        return imagen && imagen->isVisible();
    };
    auto *calculado = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(0)"));
    ASSERT_NE(calculado, nullptr);
    EXPECT_TRUE(calculado->isChecked());
    EXPECT_EQ(texto("txArmCamisa(0)"), QStringLiteral("13.33"));
    EXPECT_EQ(texto("txArmExterior(0)"), QStringLiteral("13.33"));
    EXPECT_EQ(texto("txArmTotal(0)"), QStringLiteral("26.67"));
    // EXTERIOR, INTERIOR and TOTAL, provided against necessary: equal, no warning.
    const QString filas[3][2] = {{QStringLiteral("13.33"), QStringLiteral("13.33")},
                                 {QStringLiteral("13.33"), QStringLiteral("13.33")},
                                 {QStringLiteral("26.66"), QStringLiteral("26.66")}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texto(QStringLiteral("txArmDispuesta(%1)").arg(i).toLatin1().constData()),
                  filas[i][0]);
        EXPECT_EQ(texto(QStringLiteral("txArmNecesaria(%1)").arg(i).toLatin1().constData()),
                  filas[i][1]);
        EXPECT_FALSE(alerta(i));
    }
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                         QStringLiteral("ajustes_traccion_pura.png")));

    // One hundredth short outside, typed as the direct selection.
    ponValor(b.v.obSeleccion, 8, true);
    ASSERT_TRUE(b.teclea(b.v.txArmCamisa[8], "13.33"));
    ASSERT_TRUE(b.teclea(b.v.txArmExterior[8], "13.32"));
    pulsa(b.v.btSeleccionDirecta);
    vista.Refresca();
    QApplication::processEvents();
    EXPECT_EQ(texto("txArmDispuesta(0)"), QStringLiteral("13.32"));
    EXPECT_EQ(texto("txArmDispuesta(2)"), QStringLiteral("26.65"));
    EXPECT_TRUE(alerta(0));
    EXPECT_FALSE(alerta(1));
    EXPECT_TRUE(alerta(2));
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                         QStringLiteral("ajustes_traccion_pura_corta.png")));
    EXPECT_TRUE(b.mensajes.mostrados().empty());
}

// The window keeps the warning icons' room while they are hidden: when a warning shows, the
// window does not widen and the buttons below it stay where the pointer is.
TEST(frAjustesVista, LaAlertaNoEnsanchaLaVentana)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    pruebas::BancoAjustes<> b;
    ASSERT_TRUE(b.abre());
    // Row 5 holds enough steel everywhere the sections have a value.
    ponValor(b.v.obSeleccion, 5, true);
    frAjustesVista vista(b.v);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));
    auto *guardar = vista.findChild<QPushButton *>(QStringLiteral("btGuardar"));
    auto *solera = vista.findChild<QLabel *>(QStringLiteral("imAlerta(2)"));
    ASSERT_TRUE(guardar && solera);
    ASSERT_FALSE(solera->isVisible());
    const QSize tamano = vista.size();
    const QSize sugerido = vista.sizeHint();
    const QPoint boton = guardar->mapTo(&vista, QPoint(0, 0));

    // Less steel outside than the invert needs: its warning shows.
    ponValor(b.v.obSeleccion, 8, true);
    ASSERT_TRUE(b.teclea(b.v.txArmCamisa[8], "20"));
    ASSERT_TRUE(b.teclea(b.v.txArmExterior[8], "0.5"));
    pulsa(b.v.btSeleccionDirecta);
    vista.Refresca();
    QApplication::processEvents();
    ASSERT_TRUE(solera->isVisible());
    EXPECT_EQ(vista.sizeHint(), sugerido);
    EXPECT_EQ(vista.size(), tamano);
    EXPECT_EQ(guardar->mapTo(&vista, QPoint(0, 0)), boton);
    EXPECT_TRUE(b.mensajes.mostrados().empty());
}

// A pure-tension case shows the layers (exterior, interior, total) in the check's rows instead of
// the sections: in every language the SI window keeps its size and its buttons stay where the
// pointer is.
TEST(frAjustesVista, LaTraccionPuraNoEnsanchaLaVentana)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE(idioma);
        pruebas::BancoAjustes<> b(true);
        b.estado().ejecucion.Idioma = static_cast<std::int16_t>(idioma);
        b.estado().ejecucion.DesplazamientoIdioma = (idioma - 1) * 5000;
        ASSERT_TRUE(b.abre());
        frAjustesVista vista(b.v);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        auto *guardar = vista.findChild<QPushButton *>(QStringLiteral("btGuardar"));
        auto *salir = vista.findChild<QPushButton *>(QStringLiteral("btSalir"));
        ASSERT_TRUE(guardar && salir);
        const std::string seccion = b.v.lbPosicion(0).Caption;
        const QSize tamano = vista.size();
        const QPoint botones[] = {guardar->mapTo(&vista, QPoint(0, 0)),
                                  salir->mapTo(&vista, QPoint(0, 0))};

        // The next pressure's case is governed by the pure-tension hypothesis.
        b.contexto.diseno.hipotesis = 1;
        b.contexto.diseno.hipotesis1 = {13.33, 13.33, 26.67};
        pulsa(b.v.btSiguientePresion);
        vista.Refresca();
        QApplication::processEvents();
        ASSERT_NE(b.v.lbPosicion(0).Caption, seccion);
        ASSERT_TRUE(b.v.edAvisoCaldera.Visible);
        EXPECT_EQ(vista.size(), tamano);
        EXPECT_EQ(guardar->mapTo(&vista, QPoint(0, 0)), botones[0]);
        EXPECT_EQ(salir->mapTo(&vista, QPoint(0, 0)), botones[1]);
        EXPECT_TRUE(pruebas::GuardaArtefacto(
            vista.grab().toImage(), QStringLiteral("ajustes_traccion_pura_%1.png").arg(idioma)));
    }
}

// The bounds of the boxes, named on leaving a box, in Spanish and in English: a cover beyond the
// wall (12 cm), the steel of the direct selection beyond the wall's section.
TEST(frAjustesVista, CotasAlSalirDeLasCajas)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    for (const std::int32_t desplazamiento : {0, 5000}) {
        SCOPED_TRACE(desplazamiento);
        pruebas::BancoAjustes<> b;
        b.estado().ejecucion.Idioma = static_cast<std::int16_t>(desplazamiento / 5000 + 1);
        b.estado().ejecucion.DesplazamientoIdioma = desplazamiento;
        ASSERT_TRUE(b.abre());
        frAjustesVista vista(b.v);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));
        const QString sufijo = desplazamiento == 0 ? QStringLiteral("es") : QStringLiteral("en");

        auto *cambia = vista.findChild<QPushButton *>(QStringLiteral("btCambiarRecubrimientos"));
        auto *interior = vista.findChild<QLineEdit *>(QStringLiteral("txRecInterior"));
        auto *exterior = vista.findChild<QLineEdit *>(QStringLiteral("txRecExterior"));
        ASSERT_TRUE(cambia && interior && exterior);
        QTest::mouseClick(cambia, Qt::LeftButton);
        QTest::mouseClick(interior, Qt::LeftButton);
        QTest::keyClicks(interior, QStringLiteral("999"));
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        QTest::mouseClick(exterior, Qt::LeftButton);
        ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
        std::string incorrecto = Texto(desplazamiento, 287);
        incorrecto.erase(incorrecto.find_last_not_of(' ') + 1);
        EXPECT_EQ(b.mensajes.mostrados()[0].texto,
                  incorrecto + " (" + Texto(desplazamiento, 1123) + " 11.9)");
        EXPECT_EQ(b.mensajes.mostrados()[0].titulo, Texto(desplazamiento, 935));
        // The focus stays in the box, which shows the cover it held, selected.
        EXPECT_TRUE(interior->hasFocus());
        EXPECT_EQ(interior->text(), QStringLiteral("2.5"));
        EXPECT_EQ(interior->selectedText(), interior->text());
        EXPECT_TRUE(pruebas::GuardaArtefacto(
            vista.grab(), QStringLiteral("ajustes_cota_recubrimiento_%1.png").arg(sufijo)));
        pulsa(b.v.btAnularRecubrimientos);
        vista.Refresca();

        b.mensajes.olvida();
        auto *directa = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(8)"));
        auto *camisa = vista.findChild<QLineEdit *>(QStringLiteral("txArmCamisa(8)"));
        auto *refuerzo = vista.findChild<QLineEdit *>(QStringLiteral("txArmRefuerzo(8)"));
        ASSERT_TRUE(directa && camisa && refuerzo);
        QTest::mouseClick(directa, Qt::LeftButton, {}, QPoint(6, directa->height() / 2));
        ASSERT_TRUE(camisa->isEnabled());
        QTest::mouseClick(camisa, Qt::LeftButton);
        QTest::keyClicks(camisa, QStringLiteral("99999"));
        b.mensajes.responde(RespuestaMensaje::Aceptar);
        QTest::mouseClick(refuerzo, Qt::LeftButton);
        ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
        EXPECT_EQ(b.mensajes.mostrados()[0].texto,
                  incorrecto + " (" + Texto(desplazamiento, 1123) + " 1200)");
        EXPECT_EQ(b.mensajes.mostrados()[0].titulo, Texto(desplazamiento, 930));
        EXPECT_TRUE(camisa->hasFocus());
        EXPECT_EQ(camisa->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(pruebas::GuardaArtefacto(
            vista.grab(), QStringLiteral("ajustes_cota_armadura_%1.png").arg(sufijo)));
    }
}

// The alternative covers in English: the notice shows while they are edited, and covers that
// leave no wall are refused with the editing still open.
TEST(frAjustesVista, RecubrimientosRechazadosEnIngles)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    pruebas::BancoAjustes<> b;
    b.estado().ejecucion.Idioma = 2;
    b.estado().ejecucion.DesplazamientoIdioma = 5000;
    std::ofstream(b.carpeta / std::string(Texto(5000, 411)))
        << "{\\rtf1 Alternative covers are tried here.}";
    ASSERT_TRUE(b.abre());
    frAjustesVista vista(b.v);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));

    auto *cambia = vista.findChild<QPushButton *>(QStringLiteral("btCambiarRecubrimientos"));
    auto *acepta = vista.findChild<QPushButton *>(QStringLiteral("btAceptarRecubrimientos"));
    auto *interior = vista.findChild<QLineEdit *>(QStringLiteral("txRecInterior"));
    auto *exterior = vista.findChild<QLineEdit *>(QStringLiteral("txRecExterior"));
    ASSERT_TRUE(cambia && acepta && interior && exterior);
    EXPECT_EQ(vista.windowTitle(), aQt(Texto(5000, 900)));
    QTest::mouseClick(cambia, Qt::LeftButton);
    ASSERT_TRUE(interior->isEnabled());
    EXPECT_TRUE(vista.findChild<QWidget *>(QStringLiteral("tbAviso"))->isVisible());
    // A click into a cover selects it: the 6 typed replaces it.
    for (QLineEdit *recubrimiento : {interior, exterior}) {
        QTest::mouseClick(recubrimiento, Qt::LeftButton);
        EXPECT_TRUE(recubrimiento->hasFocus());
        EXPECT_FALSE(recubrimiento->text().isEmpty());
        EXPECT_EQ(recubrimiento->selectedText(), recubrimiento->text());
        QTest::keyClicks(recubrimiento, QStringLiteral("6"));
        EXPECT_EQ(recubrimiento->text(), QStringLiteral("6"));
    }
    b.mensajes.responde(RespuestaMensaje::Aceptar);
    QTest::mouseClick(acepta, Qt::LeftButton);
    ASSERT_EQ(b.mensajes.mostrados().size(), 1u);
    // Naming the wall's thickness it compares with.
    EXPECT_EQ(b.mensajes.mostrados()[0].texto, Texto(5000, 1702) + " (12.0)");
    EXPECT_TRUE(interior->isEnabled());
    EXPECT_FALSE(b.v.UsaRecubrimientosAlternativos);
    EXPECT_TRUE(pruebas::GuardaArtefacto(vista.grab().toImage(),
                                         QStringLiteral("ajustes_recubrimientos.png")));
}

// A cover or a direct-selection box left empty or beyond its bound never traps the engineer: the
// change's own cancel button ends it (the exit button is hidden meanwhile), and Escape and the
// frame's close close the window; none asks about the box.
TEST(frAjustesVista, SeSaleConUnaCajaVaciaORechazada)
{
    int argc = 1;
    char nombre[] = "frAjustesVistaTest";
    char *argv[] = {nombre, nullptr};
    QApplication app(argc, argv);

    struct Caso {
        const char *caja;
        const char *abre;  // the button that opens the change
        const char *anula; // and the one that cancels it
        const char *texto;
    };
    const Caso casos[] = {
        {"txRecInterior", "btCambiarRecubrimientos", "btAnularRecubrimientos", ""},
        {"txRecInterior", "btCambiarRecubrimientos", "btAnularRecubrimientos", "999"},
        {"txArmCamisa(8)", nullptr, "btAnulaSeleccionDirecta", ""},
        {"txArmCamisa(8)", nullptr, "btAnulaSeleccionDirecta", "99999"}};
    enum class Salida { Anula, Escape, Marco };
    for (const Caso &caso : casos) {
        for (const Salida salida : {Salida::Anula, Salida::Escape, Salida::Marco}) {
            SCOPED_TRACE(std::string(caso.caja) + " '" + caso.texto + "' " +
                         std::to_string(static_cast<int>(salida)));
            pruebas::BancoAjustes<> b;
            ASSERT_TRUE(b.abre());
            frAjustesVista vista(b.v);
            vista.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista, dravek::pruebas::SinPlazo));
            if (caso.abre != nullptr) {
                QTest::mouseClick(vista.findChild<QPushButton *>(QString::fromLatin1(caso.abre)),
                                  Qt::LeftButton);
            } else {
                auto *directa = vista.findChild<QRadioButton *>(QStringLiteral("obSeleccion(8)"));
                ASSERT_NE(directa, nullptr);
                QTest::mouseClick(directa, Qt::LeftButton, {}, QPoint(6, directa->height() / 2));
            }
            auto *caja = vista.findChild<QLineEdit *>(QString::fromLatin1(caso.caja));
            auto *anula = vista.findChild<QPushButton *>(QString::fromLatin1(caso.anula));
            auto *salir = vista.findChild<QPushButton *>(QStringLiteral("btSalir"));
            ASSERT_TRUE(caja && caja->isEnabled() && anula && anula->isVisible() && salir);
            QTest::mouseClick(caja, Qt::LeftButton);
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_Delete);
            QTest::keyClicks(caja, QString::fromLatin1(caso.texto));
            b.mensajes.olvida();
            switch (salida) {
            case Salida::Anula:
                QTest::mouseClick(anula, Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_FALSE(anula->isVisible());
                EXPECT_TRUE(salir->isVisible());
                QTest::mouseClick(salir, Qt::LeftButton);
                break;
            case Salida::Escape:
                QTest::keyClick(caja, Qt::Key_Escape);
                break;
            case Salida::Marco:
                vista.close();
                break;
            }
            QApplication::processEvents();
            EXPECT_TRUE(b.v.Descargada());
            EXPECT_FALSE(vista.isVisible());
            EXPECT_TRUE(b.mensajes.mostrados().empty());
        }
    }
}

} // namespace
} // namespace dravek::gui
