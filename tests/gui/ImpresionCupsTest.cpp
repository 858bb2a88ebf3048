// A print queue's answer reaches the engineer through the program's own print path. The test
// runs a print server of its own (cupsd on a socket in a temporary folder, CUPS_SERVER naming
// it), with a queue that refuses jobs, a paused one that keeps them and one deleted once chosen,
// and stops it at the end, or before a print to see a print server that does not answer.

#include "apoyo/DialogosFicheroGuionizados.h"
#include "apoyo/TramoPrueba.h"
#include "core/design/DisenoTubo.h"
#include "core/listing/MensajeRechazo.h"
#include "core/listing/SalidaListado.h"
#include "core/model/TextoRecurso.h"
#include "core/shell/Impresoras.h"
#include "core/shell/PrincipalPrueba.h"
#include "gui/ImpresoraReenviada.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/ImpresoraQt.h"
#include "gui/plataforma/ServicioImpresorasQt.h"
#include "gui/plataforma/TrabajoImpresionQt.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

const std::string Ruta = DRAVEK_DATOS_PROGRAMA "/";

bool EnCi()
{
    const QString ci = qEnvironmentVariable("CI");
    return !ci.isEmpty() && ci != QStringLiteral("false") && ci != QStringLiteral("0");
}

QString Programa(const char *nombre)
{
    // The administration commands live in sbin, which a user's PATH may lack.
    return QStandardPaths::findExecutable(
        QString::fromLatin1(nombre),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
}

// A print server of the test's own: its configuration, spool and logs in a temporary folder,
// listening only on a socket there. Every client of the process (Qt's and the program's own)
// reaches it through CUPS_SERVER.
class ServidorCups {
public:
    ~ServidorCups() { Detiene(); }

    // Empty when it runs; otherwise why not.
    QString Arranca()
    {
        if (!m_carpeta.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        const QDir raiz(m_carpeta.path());
        for (const char *sub : {"spool", "cache", "state", "tmp", "log"}) {
            raiz.mkpath(QString::fromLatin1(sub));
        }
        m_socket = raiz.filePath(QStringLiteral("cups.sock"));
        Escribe(raiz.filePath(QStringLiteral("cupsd.conf")),
                QStringLiteral("Listen %1\n"
                               "LogLevel warn\n"
                               "WebInterface No\n"
                               "Browsing No\n"
                               "DefaultAuthType None\n"
                               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                               "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                               "</Policy>\n")
                    .arg(m_socket));
        Escribe(raiz.filePath(QStringLiteral("cups-files.conf")),
                QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                               "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                               "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n")
                    .arg(raiz.path()));
        // Before any client of the process has asked for a server.
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(Programa("cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"),
                       raiz.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                       raiz.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_cupsd.waitForStarted(30000)) {
            return QStringLiteral("cupsd did not start");
        }
        // Ready when it answers; a bound only so that a broken server cannot hang the test.
        QElapsedTimer reloj;
        reloj.start();
        while (Ejecuta("lpstat", {QStringLiteral("-r")}) !=
               QStringLiteral("scheduler is running")) {
            if (m_cupsd.state() != QProcess::Running || reloj.elapsed() > 60000) {
                return QStringLiteral("cupsd did not answer: ") +
                       QString::fromLocal8Bit(m_cupsd.readAll()) + Log();
            }
            QThread::msleep(20);
        }
        return {};
    }

    void Detiene()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(30000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished();
            }
        }
    }

    // One of the CUPS commands, run against this server; its output, trimmed.
    QString Ejecuta(const char *programa, const QStringList &argumentos, int *salida = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Programa(programa), argumentos);
        p.waitForFinished(60000);
        if (salida) {
            *salida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        }
        return QString::fromLocal8Bit(p.readAll()).trimmed();
    }

    QString Log() const
    {
        QFile log(QDir(m_carpeta.path()).filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    static void Escribe(const QString &ruta, const QString &texto)
    {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(texto.toUtf8());
        }
    }

    QTemporaryDir m_carpeta;
    QString m_socket;
    QProcess m_cupsd;
};

// Hands every call to the Qt printer; the print server stops when the document is complete
// and not yet handed over, as a server that goes while a long listing is drawn.
class ImpresoraQueEsperaAlFin final : public ImpresoraReenviada {
public:
    using ImpresoraReenviada::ImpresoraReenviada;

    int FinDocumento() override
    {
        if (alFin) {
            alFin();
        }
        return ImpresoraReenviada::FinDocumento();
    }

    std::function<void()> alFin;
};

class ImpresionCupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Programa("cupsd").isEmpty() || Programa("lpadmin").isEmpty()) {
            // The scripts install them; where they run the test must too.
            if (EnCi()) {
                FAIL() << "cupsd and lpadmin (Debian packages cups-daemon, cups-client) are "
                          "needed";
            }
            GTEST_SKIP() << "no cupsd here (Debian packages cups-daemon, cups-client)";
        }
        const QString error = servidor.Arranca();
        ASSERT_TRUE(error.isEmpty()) << deQt(error);
        // Queues with no device to reach: a refused job never gets there, a kept one waits in
        // the paused queue.
        for (const char *cola : {"Rechaza", "Pausada"}) {
            int salida = 0;
            const QString texto = servidor.Ejecuta(
                "lpadmin",
                {QStringLiteral("-p"), QString::fromLatin1(cola), QStringLiteral("-v"),
                 QStringLiteral("ipp://127.0.0.1:9/ipp/print"), QStringLiteral("-E")},
                &salida);
            ASSERT_EQ(salida, 0) << deQt(texto) << deQt(servidor.Log());
        }
        for (const char *orden : {"cupsreject Rechaza", "cupsdisable Pausada"}) {
            const QStringList partes = QString::fromLatin1(orden).split(QLatin1Char(' '));
            int salida = 0;
            const QString texto =
                servidor.Ejecuta(partes[0].toLatin1().constData(), {partes[1]}, &salida);
            ASSERT_EQ(salida, 0) << orden << ": " << deQt(texto);
        }
    }

    // The run printed from its listing window to the queue named, as the engineer does. The
    // messages shown; abierta tells whether the listing window stayed open.
    std::vector<pruebas::MensajeMostrado>
    Imprime(const std::string &cola, bool &abierta, bool rechazo,
            const std::function<void()> &alFin = {},
            const QString &bibliotecaCups = QStringLiteral("cups"))
    {
        pruebas::PrincipalPrueba p;
        p.obra.cargada = true;
        p.estado.obra.AbrirObraExistente = Verdadero;
        p.captura.edTramo.AddItem("1");
        p.obra.alCargar = [&p](int, DatosTramo &) {
            pruebas::PreparaTramoArmado(p.estado, true, Ruta);
        };
        p.obra.CargaTramo(1);
        p.estado.Printer.DeviceName = cola;

        ImpresoraQt impresora(bibliotecaCups);
        ImpresoraQueEsperaAlFin espera(impresora);
        espera.alFin = alFin;
        SalidaListado salida(p.reloj, espera);
        pruebas::DialogosFicheroGuionizados dialogos;
        TrabajoImpresionQt trabajo(p.estado, impresora, dialogos, p.almacen, p.mensajes);
        // A file asked for would mean the queue was not looked for: the test fails on it.
        trabajo.PideFicheroPdf = [] {
            ADD_FAILURE() << "a PDF file was asked for";
            return QString();
        };
        DisenoTubo diseno;
        ComandosCalculo calculo(p.estado, {p.mensajes, salida, p.depuracion, diseno, p.obra,
                                           p.ventanas, trabajo, p.progreso, nullptr});
        p.calculoPtr = &calculo;
        p.forma.Conecta(p.obra, p.ventanas, calculo);
        p.ventanas.alMostrarListado = [&calculo, &abierta, &p, rechazo] {
            ponValor(calculo.listado().rdTipoListado, static_cast<int>(ClaseListado::Pantalla),
                     true);
            if (rechazo) {
                p.mensajes.responde(RespuestaMensaje::Aceptar);
            }
            pulsa(calculo.listado().btImprimeTramo);
            abierta = calculo.listado().Cargada();
        };
        pulsa(p.forma.menu().MnImprimir);
        return p.mensajes.mostrados();
    }

    // The jobs the queue keeps, one line each.
    QStringList Trabajos(const char *cola)
    {
        return servidor.Ejecuta("lpstat", {QStringLiteral("-o"), QString::fromLatin1(cola)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Every job the print server keeps, of every queue, one line each.
    QStringList TodosLosTrabajos()
    {
        return servidor.Ejecuta("lpstat", {QStringLiteral("-o")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The refusal as the engineer reads it: the program's words for its kind (primera, the
    // text that comes before the queue's name) with the queue named, then the print server's
    // own answer, which must say something, then what to do and the steps that lead from the
    // listing window to another printer.
    static void EsperaRechazo(const std::vector<pruebas::MensajeMostrado> &mensajes,
                              const std::string &cola, std::int32_t primera, std::int32_t consejo,
                              const char *respuestaEsperada = nullptr)
    {
        ASSERT_EQ(mensajes.size(), 1U);
        EXPECT_EQ(mensajes[0].icono, IconoMensaje::Exclamacion);
        EXPECT_EQ(mensajes[0].titulo, TituloRechazo(0));
        const QStringList lineas = aQt(mensajes[0].texto).split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 6) << mensajes[0].texto;
        EXPECT_EQ(deQt(lineas[0]), Texto(0, primera) + " \"" + cola + "\".");
        const std::string respuesta = Texto(0, 1546) + " ";
        EXPECT_EQ(deQt(lineas[1]).rfind(respuesta, 0), 0U) << deQt(lineas[1]);
        EXPECT_GT(deQt(lineas[1]).size(), respuesta.size() + 3) << deQt(lineas[1]);
        if (respuestaEsperada != nullptr) {
            EXPECT_NE(deQt(lineas[1]).find(respuestaEsperada), std::string::npos)
                << deQt(lineas[1]);
        }
        EXPECT_EQ(deQt(lineas[2]), std::string(Texto(0, consejo)));
        EXPECT_EQ(deQt(lineas.mid(3).join(QLatin1Char('\n'))), PasosOtraImpresoraListado(0, true));
    }

    int argc = 1;
    char nombre[20] = "ImpresionCupsTest";
    char *argv[2] = {nombre, nullptr};
    // Declared first: the server's environment is set before the application reads it.
    ServidorCups servidor;
    QApplication app{argc, argv};
};

TEST_F(ImpresionCupsTest, LaRespuestaDeLaColaLlegaAlIngeniero)
{
    {
        SCOPED_TRACE("a queue that refuses jobs");
        bool abierta = false;
        EsperaRechazo(Imprime("Rechaza", abierta, true), "Rechaza", 1545, 1550);
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(Trabajos("Rechaza").isEmpty());
    }
    {
        SCOPED_TRACE("a paused queue, which keeps the job");
        bool abierta = true;
        EXPECT_TRUE(Imprime("Pausada", abierta, false).empty());
        EXPECT_FALSE(abierta);
        EXPECT_EQ(Trabajos("Pausada").size(), 1);
    }
    {
        SCOPED_TRACE("the print server gone while the listing was drawn");
        bool abierta = false;
        EsperaRechazo(Imprime("Pausada", abierta, true, [this] { servidor.Detiene(); }), "Pausada",
                      1548, 1551);
        EXPECT_TRUE(abierta);
    }
}

// The printer chosen, then deleted from the print server before the print: the engineer is
// told it is gone, by its name, with what to do; the listing window stays open and no other
// queue gets the listing, neither a queue printed to before in the session nor any other.
TEST_F(ImpresionCupsTest, LaImpresoraBorradaNoPasaElListadoAOtra)
{
    bool abierta = false;
    ASSERT_TRUE(Imprime("Pausada", abierta, false).empty());
    ASSERT_EQ(TodosLosTrabajos().size(), 1);
    int salida = 0;
    servidor.Ejecuta("lpadmin",
                     {QStringLiteral("-p"), QStringLiteral("Borrable"), QStringLiteral("-v"),
                      QStringLiteral("ipp://127.0.0.1:9/ipp/print"), QStringLiteral("-E")},
                     &salida);
    ASSERT_EQ(salida, 0);
    servidor.Ejecuta("lpadmin", {QStringLiteral("-x"), QStringLiteral("Borrable")}, &salida);
    ASSERT_EQ(salida, 0);

    EsperaRechazo(Imprime("Borrable", abierta, true), "Borrable", 1549, 1552);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(TodosLosTrabajos().size(), 1) << deQt(TodosLosTrabajos().join(u'\n'));
}

// The print server stopped before the print: said in the program's words with the printer
// named and the server's answer after them, and no PDF file is asked for with the word that no
// printer is installed; the listing window stays open.
TEST_F(ImpresionCupsTest, SinServidorDeImpresionSeDiceYNoSePideUnPdf)
{
    servidor.Detiene();
    bool abierta = false;
    EsperaRechazo(Imprime("Pausada", abierta, true), "Pausada", 1548, 1551);
    EXPECT_TRUE(abierta);
}

// The printer choice over the print server: a queue selected while the server answers, then the
// server stopped before "Aceptar": the engineer is told the print service does not answer, not
// that the printer is gone, and the printer stays as it was. Opened with the server stopped,
// the window says so first and offers the PDF printer alone.
TEST_F(ImpresionCupsTest, LaEleccionDeImpresoraDiceQueElServicioNoResponde)
{
    ServicioImpresorasQt servicio;
    EXPECT_TRUE(servicio.Responde());
    EstadoObra estado;
    pruebas::MensajesGrabadora mensajes(pruebas::Guion::Estricto);
    {
        Impresoras ventana(estado, mensajes, servicio);
        ventana.Form_Load();
        EXPECT_TRUE(mensajes.mostrados().empty());
        int fila = -1;
        for (int i = 0; i < ventana.ListaImpresoras.ListCount(); ++i) {
            if (ventana.ListaImpresoras.List(i) == "Pausada") {
                fila = i;
            }
        }
        ASSERT_GE(fila, 0);
        ponIndice(ventana.ListaImpresoras, fila);
        servidor.Detiene();
        mensajes.responde(RespuestaMensaje::Aceptar);
        pulsa(ventana.btAceptar);
        EXPECT_EQ(mensajes.mostrados(),
                  (std::vector<pruebas::MensajeMostrado>{
                      {Texto(0, 1569) + " \"Pausada\".\n" + Texto(0, 1570) + " \"Aceptar\".",
                       BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, Texto(0, 680)}}));
        EXPECT_FALSE(ventana.Descargada());
        EXPECT_TRUE(estado.Printer.DeviceName.empty());
    }
    EXPECT_FALSE(servicio.Responde());
    mensajes.olvida();
    mensajes.responde(RespuestaMensaje::Aceptar);
    Impresoras ventana(estado, mensajes, servicio);
    ventana.Form_Load();
    EXPECT_EQ(mensajes.mostrados(),
              (std::vector<pruebas::MensajeMostrado>{
                  {Texto(0, 1571) + "\n" + Texto(0, 1572) + " \"Fichero PDF\".",
                   BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, Texto(0, 680)}}));
    ASSERT_EQ(ventana.ListaImpresoras.ListCount(), 1);
    EXPECT_EQ(ventana.ListaImpresoras.List(0), "Fichero PDF");
}

// Without libcups, found only when a listing goes to a print queue, the print is one that could
// not be sent, with the loader's words; nothing else fails.
TEST_F(ImpresionCupsTest, SinLibcupsElListadoNoSeEnvia)
{
    bool abierta = false;
    EsperaRechazo(Imprime("Pausada", abierta, true, {}, QStringLiteral("dravek-sin-cups")),
                  "Pausada", 1545, 1550, "dravek-sin-cups");
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(Trabajos("Pausada").isEmpty());
}

} // namespace
} // namespace dravek::gui
