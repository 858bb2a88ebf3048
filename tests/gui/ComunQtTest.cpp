// The program's icon read from its files only when drawn (IconoDeFicheros), and the work done
// once the main window is up (TrasPrimeraPintura), on the offscreen platform.

#include "gui/EsperaSinPlazo.h"
#include "gui/comun/IconoDeFicheros.h"
#include "gui/comun/TrasPrimeraPintura.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace dravek::gui {
namespace {

class ComunQtTest : public ::testing::Test {
protected:
    int m_argc = 1;
    char m_nombre[12] = "ComunQtTest";
    char *m_argv[2] = {m_nombre, nullptr};
    QApplication m_app{m_argc, m_argv};
};

QStringList FicherosDelPrograma()
{
    const QString carpeta = QStringLiteral(DRAVEK_DATOS_PROGRAMA "/iconos/");
    return {carpeta + QStringLiteral("dravek-48.png"), carpeta + QStringLiteral("dravek-128.png"),
            carpeta + QStringLiteral("dravek-256.png")};
}

// A square picture of one colour written as a PNG file.
bool EscribeCuadro(const QString &ruta, int lado, const QColor &color)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(color);
    return imagen.save(ruta, "PNG");
}

// The program's icon draws, at every size and in every mode, what Qt's own icon of the same
// files draws: the same picture chosen, scaled down the same way, never up.
TEST_F(ComunQtTest, ElIconoDibujaComoElDeQt)
{
    QIcon deQt;
    for (const QString &ruta : FicherosDelPrograma()) {
        deQt.addFile(ruta);
    }
    const QIcon icono = IconoDeFicheros(FicherosDelPrograma());
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.availableSizes(), deQt.availableSizes());
    for (const int lado : {16, 22, 32, 40, 48, 49, 64, 100, 128, 200, 256, 300}) {
        for (const QIcon::Mode modo :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << "lado " << lado << ", modo " << modo);
            EXPECT_EQ(icono.actualSize(QSize(lado, lado), modo),
                      deQt.actualSize(QSize(lado, lado), modo));
            const QImage nuestra = icono.pixmap(lado, modo).toImage();
            const QImage suya = deQt.pixmap(lado, modo).toImage();
            ASSERT_FALSE(nuestra.isNull());
            EXPECT_EQ(nuestra.size(), suya.size());
            EXPECT_TRUE(nuestra == suya);
        }
    }
}

// A file is read when a size it serves is first drawn, not when the icon is made; files that
// are missing or are no picture are passed over, and an icon of none is null.
TEST_F(ComunQtTest, ElIconoLeeSusFicherosAlDibujarse)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString pequeno = carpeta.filePath(QStringLiteral("16.png"));
    const QString mediano = carpeta.filePath(QStringLiteral("32.png"));
    const QString roto = carpeta.filePath(QStringLiteral("roto.png"));
    const QString falta = carpeta.filePath(QStringLiteral("falta.png"));
    ASSERT_TRUE(EscribeCuadro(pequeno, 16, Qt::red));
    ASSERT_TRUE(EscribeCuadro(mediano, 32, Qt::green));
    QFile texto(roto);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no es un dibujo");
    texto.close();

    const QIcon icono = IconoDeFicheros({pequeno, falta, roto, mediano});
    ASSERT_FALSE(icono.isNull());
    // Changed after the icon is made: the drawing is that of the file as it is when drawn.
    ASSERT_TRUE(EscribeCuadro(mediano, 32, Qt::blue));

    EXPECT_EQ(icono.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const QImage grande = icono.pixmap(64).toImage();
    EXPECT_EQ(grande.size(), QSize(32, 32)); // never scaled up
    EXPECT_EQ(grande.pixelColor(10, 10), QColor(Qt::blue));
    const QImage justo = icono.pixmap(16).toImage();
    EXPECT_EQ(justo.size(), QSize(16, 16));
    EXPECT_EQ(justo.pixelColor(5, 5), QColor(Qt::red));
    const QImage intermedio = icono.pixmap(24).toImage();
    EXPECT_EQ(intermedio.size(), QSize(24, 24)); // the 32 px picture scaled down
    EXPECT_EQ(intermedio.pixelColor(12, 12), QColor(Qt::blue));

    EXPECT_TRUE(IconoDeFicheros({falta}).isNull());
    EXPECT_TRUE(IconoDeFicheros({}).isNull());
    // Only a file that is no picture: an icon that draws nothing.
    const QIcon deRoto = IconoDeFicheros({roto});
    EXPECT_TRUE(deRoto.availableSizes().isEmpty());
    EXPECT_TRUE(deRoto.pixmap(32).isNull());
}

// Records the order of the window's paints and the work.
class Registro : public QObject {
public:
    std::vector<const char *> sucesos;

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint) {
            sucesos.push_back("pintura");
        }
        return false;
    }
};

// Runs the event loop as the program's runs it, waiting for events when it has none, until
// `hecho` or for at most `ms`: a short while lets a thing that must not happen have its chance,
// and a wait for a thing that must happen has no deadline a busy machine comes near. QTest's
// waits never let the loop go idle.
template <typename Condicion>
bool EsperaEnBucle(const Condicion &hecho, int ms = dravek::pruebas::SinPlazo)
{
    QEventLoop bucle;
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, &bucle, [&] {
        if (hecho()) {
            bucle.quit();
        }
    });
    mira.start(10);
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
    return hecho();
}

// The work is done once, after the window's first paint, from the event loop; a window never
// shown never has it done, nor does one whose object has gone.
TEST_F(ComunQtTest, LaTareaSeHaceTrasLaPrimeraPintura)
{
    QWidget ventana;
    ventana.resize(200, 100);
    Registro registro;
    ventana.installEventFilter(&registro);
    int veces = 0;
    TrasPrimeraPintura tarea(ventana, [&] {
        ++veces;
        registro.sucesos.push_back("tarea");
    });
    EsperaEnBucle([] { return false; }, 50);
    EXPECT_EQ(veces, 0);
    EXPECT_FALSE(tarea.Hecha());

    ventana.show();
    EXPECT_EQ(veces, 0);
    ASSERT_TRUE(EsperaEnBucle([&] { return tarea.Hecha(); }));
    ventana.update();
    EsperaEnBucle([] { return false; }, 50);
    ventana.hide();
    ventana.show();
    EsperaEnBucle([] { return false; }, 50);
    EXPECT_EQ(veces, 1);
    ASSERT_GE(registro.sucesos.size(), 2U);
    EXPECT_STREQ(registro.sucesos.front(), "pintura");

    QWidget otra;
    int otras = 0;
    {
        TrasPrimeraPintura breve(otra, [&otras] { ++otras; });
        otra.show();
    }
    EsperaEnBucle([] { return false; }, 100);
    EXPECT_EQ(otras, 0);
}

} // namespace
} // namespace dravek::gui
