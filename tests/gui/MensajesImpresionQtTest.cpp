// The boxes about printers as the engineer sees them: shown by the program's own message boxes
// (MensajesQt) from the windows' logic, in Spanish and English with Qt's own words (the OK
// button) in the same language, and left as pictures in the build folder for a person to look
// at.

#include "apoyo/ImpresoraGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/ServicioImpresorasEnMemoria.h"
#include "apoyo/TrabajoFalso.h"
#include "core/hydraulics/CalculoHidraulico.h"
#include "core/listing/MensajeRechazo.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"
#include "core/protection/Protecciones.h"
#include "core/shell/Impresoras.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/MensajesQt.h"
#include "gui/plataforma/TraduccionesQt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

// What a box showed, read from the widgets while it was up.
struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList botones;
    QSize tamano;
};

class MensajesImpresionQtTest : public ::testing::Test {
protected:
    // Runs accion, which shows one box through the program's message boxes; the box is read,
    // drawn into the picture of that name and closed.
    CajaVista Muestra(const std::function<void()> &accion, const QString &imagen)
    {
        CajaVista vista;
        bool vista_ = false;
        QTimer::singleShot(0, [&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            vista_ = true;
            vista.titulo = caja->windowTitle();
            vista.texto = caja->text();
            vista.icono = caja->icon();
            for (QAbstractButton *boton : caja->buttons()) {
                vista.botones.push_back(boton->text());
            }
            vista.tamano = caja->size();
            EXPECT_TRUE(pruebas::GuardaArtefacto(caja->grab(), imagen));
            caja->close();
        });
        accion();
        EXPECT_TRUE(vista_) << "no box was shown";
        return vista;
    }

    int argc = 1;
    char nombre[24] = "MensajesImpresionQtTest";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
    TraduccionesQt traducciones;
    MensajesQt mensajes;
};

// The box fits the screen and shows the whole message with the warning icon and one button in
// the interface language.
void CompruebaCaja(const CajaVista &caja, const std::string &texto, const std::string &titulo,
                   const QString &aceptar)
{
    EXPECT_EQ(deQt(caja.texto), texto);
    EXPECT_EQ(deQt(caja.titulo), titulo);
    EXPECT_EQ(caja.icono, QMessageBox::Warning);
    EXPECT_EQ(caja.botones, QStringList{aceptar});
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(caja.tamano.width(), pantalla.width());
    EXPECT_LE(caja.tamano.height(), pantalla.height());
}

// A print refused from each side tool, opened without a project or with a new one, and from the
// listing's helper: one face, and the steps from where the engineer is.
TEST_F(MensajesImpresionQtTest, ElRechazoDesdeLasHerramientas)
{
    const RechazoImpresora rechazo{"ColaB", "No such file or directory",
                                   CausaRechazo::SinServicio};
    struct Idioma {
        std::int16_t Idioma;
        const char *sufijo;
        QString aceptar;
    };
    for (const Idioma &idioma :
         {Idioma{1, "es", QStringLiteral("Aceptar")}, Idioma{2, "en", QStringLiteral("OK")}}) {
        SCOPED_TRACE(idioma.sufijo);
        traducciones.PonIdioma(idioma.Idioma);
        EstadoObra estado;
        const std::int32_t d = (idioma.Idioma - 1) * 5000;
        estado.ejecucion.DesplazamientoIdioma = d;
        pruebas::RelojFijo reloj;
        pruebas::ImpresoraGrabadora impresora;
        SalidaListado salida{reloj, impresora};
        pruebas::TrabajoFalso trabajo;
        trabajo.acepta = false;
        trabajo.rechazo = rechazo;

        CalculoHidraulico hidraulico{estado, mensajes, salida, trabajo,
                                     AccesoEleccionImpresora::AbriendoObra};
        hidraulico.Form_Load();
        ASSERT_TRUE(hidraulico.cambiaFoco(hidraulico.txDatoOrigen));
        ponTexto(hidraulico.txDatoOrigen, "0.001");
        ASSERT_TRUE(hidraulico.cambiaFoco(hidraulico.btImprimeCh));
        const CajaVista desdeHidraulico =
            Muestra([&] { pulsa(hidraulico.btImprimeCh); },
                    QStringLiteral("rechazo_hidraulico_%1.png").arg(QLatin1String(idioma.sufijo)));
        CompruebaCaja(
            desdeHidraulico,
            MensajeRechazo(d, rechazo,
                           PasosOtraImpresoraVentana(d, AccesoEleccionImpresora::AbriendoObra)),
            TituloRechazo(d), idioma.aceptar);

        Protecciones protecciones{estado, mensajes, salida, trabajo,
                                  AccesoEleccionImpresora::GrabandoObra};
        protecciones.Form_Load();
        protecciones.cumplePeticionFoco();
        ASSERT_TRUE(protecciones.cambiaFoco(protecciones.btImprimeAgres));
        const CajaVista desdeProtecciones = Muestra(
            [&] { pulsa(protecciones.btImprimeAgres); },
            QStringLiteral("rechazo_protecciones_%1.png").arg(QLatin1String(idioma.sufijo)));
        CompruebaCaja(
            desdeProtecciones,
            MensajeRechazo(d, rechazo,
                           PasosOtraImpresoraVentana(d, AccesoEleccionImpresora::GrabandoObra)),
            TituloRechazo(d), idioma.aceptar);

        const CajaVista desdeListado = Muestra(
            [&] { MuestraRechazo(mensajes, d, rechazo, PasosOtraImpresoraListado(d, false)); },
            QStringLiteral("rechazo_listado_%1.png").arg(QLatin1String(idioma.sufijo)));
        CompruebaCaja(desdeListado,
                      MensajeRechazo(d, rechazo, PasosOtraImpresoraListado(d, false)),
                      TituloRechazo(d), idioma.aceptar);
    }
}

// The printer choice with the print service stopped: when it opens, and when a printer listed
// before is accepted.
TEST_F(MensajesImpresionQtTest, LaEleccionDeImpresoraSinServicio)
{
    for (const std::int16_t idioma : {std::int16_t{1}, std::int16_t{2}}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        SCOPED_TRACE(deQt(sufijo));
        traducciones.PonIdioma(idioma);
        const QString aceptar = idioma == 1 ? QStringLiteral("Aceptar") : QStringLiteral("OK");
        EstadoObra estado;
        const std::int32_t d = (idioma - 1) * 5000;
        estado.ejecucion.DesplazamientoIdioma = d;
        pruebas::ServicioImpresorasEnMemoria servicio({"ColaA", "ColaB"}, "ColaA");

        Impresoras ventana{estado, mensajes, servicio};
        ventana.Form_Load();
        ponIndice(ventana.ListaImpresoras, 1);
        servicio.ponResponde(false);
        const CajaVista alAceptar =
            Muestra([&] { pulsa(ventana.btAceptar); },
                    QStringLiteral("impresoras_sin_servicio_aceptar_%1.png").arg(sufijo));
        CompruebaCaja(alAceptar,
                      Texto(d, 1569) + " \"ColaB\".\n" + Texto(d, 1570) + " \"" + Texto(d, 682) +
                          "\".",
                      Texto(d, 680), aceptar);
        EXPECT_FALSE(ventana.Descargada());

        Impresoras otra{estado, mensajes, servicio};
        const CajaVista alAbrir =
            Muestra([&] { otra.Form_Load(); },
                    QStringLiteral("impresoras_sin_servicio_abrir_%1.png").arg(sufijo));
        CompruebaCaja(alAbrir,
                      Texto(d, 1571) + "\n" + Texto(d, 1572) + " \"" + Texto(d, 1400) + "\".",
                      Texto(d, 680), aceptar);
    }
}

} // namespace
} // namespace dravek::gui
