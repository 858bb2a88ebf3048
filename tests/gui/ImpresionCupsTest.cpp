// A print queue's answer reaches the engineer through the program's own print path. The test
// runs a print server of its own (cupsd on a socket in a temporary folder, CUPS_SERVER naming
// it), with a queue that refuses jobs, a paused one that keeps them and one deleted once chosen,
// instances of them with options saved, and stops it at the end, or before a print to see a
// print server that does not answer. The user's saved options (HOME) and the system's
// (CUPS_SERVERROOT) are in the test's folder too: nothing of the machine's user or printers is
// read or written. A print server that takes the connection and never answers is a socket of
// the test's own.

#include "apoyo/AlmacenConfiguracionEnMemoria.h"
#include "apoyo/DialogosFicheroGuionizados.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/TramoPrueba.h"
#include "core/design/DisenoTubo.h"
#include "core/listing/MensajeRechazo.h"
#include "core/listing/SalidaListado.h"
#include "core/model/TextoRecurso.h"
#include "core/shell/Impresoras.h"
#include "core/shell/PrincipalPrueba.h"
#include "gui/ImpresoraReenviada.h"
#include "gui/PdfSinImpresora.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/ImpresoraQt.h"
#include "gui/plataforma/ServicioImpresorasQt.h"
#include "gui/plataforma/TrabajoImpresionQt.h"

#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace dravek::gui {
namespace {

// The printer choice opened while the print service does not answer: it says so once, and
// offers the PDF file alone.
void EsperaSoloPdfSinServicio(const Impresoras &ventana,
                              const pruebas::MensajesGrabadora &mensajes)
{
    EXPECT_EQ(mensajes.mostrados(),
              (std::vector<pruebas::MensajeMostrado>{
                  {Texto(0, 1571) + "\n" + Texto(0, 1572) + " \"Fichero PDF\".",
                   BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, Texto(0, 680)}}));
    ASSERT_EQ(ventana.ListaImpresoras.ListCount(), 1);
    EXPECT_EQ(ventana.ListaImpresoras.List(0), "Fichero PDF");
}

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
        raiz.mkpath(QStringLiteral("casa"));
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
        // Before any client of the process has asked for a server. The saved options are
        // read from the test's folder: the user's (lpoptions writes them under HOME, root's as
        // any user's) and the system's (lpoptions in the server root).
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(raiz.path()));
        qputenv("HOME", QFile::encodeName(raiz.filePath(QStringLiteral("casa"))));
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

    // The server's own folder: its configuration, and the system's saved options.
    QString Raiz() const { return m_carpeta.path(); }

    QString Log() const
    {
        QFile log(QDir(m_carpeta.path()).filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
public:
    static void Escribe(const QString &ruta, const QString &texto)
    {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(texto.toUtf8());
        }
    }

private:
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
    // A queue the test deletes after it was chosen, accepting jobs, whose device is never
    // reached.
    bool AnadeBorrable()
    {
        int salida = 0;
        servidor.Ejecuta("lpadmin",
                         {QStringLiteral("-p"), QStringLiteral("Borrable"), QStringLiteral("-v"),
                          QStringLiteral("ipp://127.0.0.1:9/ipp/print"), QStringLiteral("-E")},
                         &salida);
        return salida == 0;
    }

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
        p.estado.Printer.Copies = copias;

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
    // conRespuesta: false where the print system has no words for it (an instance of a queue
    // no longer saved), and the line of its answer is left out.
    static void EsperaRechazo(const std::vector<pruebas::MensajeMostrado> &mensajes,
                              const std::string &cola, std::int32_t primera, std::int32_t consejo,
                              const char *respuestaEsperada = nullptr, bool conRespuesta = true)
    {
        ASSERT_EQ(mensajes.size(), 1U);
        EXPECT_EQ(mensajes[0].icono, IconoMensaje::Exclamacion);
        EXPECT_EQ(mensajes[0].titulo, TituloRechazo(0));
        QStringList lineas = aQt(mensajes[0].texto).split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), conRespuesta ? 6 : 5) << mensajes[0].texto;
        EXPECT_EQ(deQt(lineas[0]), Texto(0, primera) + " \"" + cola + "\".");
        if (conRespuesta) {
            const std::string respuesta = Texto(0, 1546) + " ";
            EXPECT_EQ(deQt(lineas[1]).rfind(respuesta, 0), 0U) << deQt(lineas[1]);
            EXPECT_GT(deQt(lineas[1]).size(), respuesta.size() + 3) << deQt(lineas[1]);
            if (respuestaEsperada != nullptr) {
                EXPECT_NE(deQt(lineas[1]).find(respuestaEsperada), std::string::npos)
                    << deQt(lineas[1]);
            }
            lineas.removeAt(1);
        }
        EXPECT_EQ(deQt(lineas[1]), std::string(Texto(0, consejo)));
        EXPECT_EQ(deQt(lineas.mid(2).join(QLatin1Char('\n'))), PasosOtraImpresoraListado(0, true));
    }

    // The newest job the queue keeps, by its number; 0 when it keeps none.
    static int UltimoTrabajo(const char *cola)
    {
        cups_job_t *trabajos = nullptr;
        const int cuantos =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, cola, 0, CUPS_WHICHJOBS_ALL);
        int ultimo = 0;
        for (int i = 0; i < cuantos; ++i) {
            ultimo = std::max(ultimo, trabajos[i].id);
        }
        cupsFreeJobs(cuantos, trabajos);
        return ultimo;
    }

    // A job's attribute as its print server keeps it ("2", "two-sided-long-edge"); empty when
    // the job has none of that name.
    static std::string AtributoTrabajo(int trabajo, const char *nombre)
    {
        ipp_t *pregunta = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(trabajo);
        ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                     uri.constData());
        ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     nombre);
        ipp_t *respuesta = cupsDoRequest(CUPS_HTTP_DEFAULT, pregunta, "/");
        std::string valor;
        if (ipp_attribute_t *a = ippFindAttribute(respuesta, nombre, IPP_TAG_ZERO)) {
            std::array<char, 256> texto{};
            ippAttributeString(a, texto.data(), texto.size());
            valor = texto.data();
        }
        ippDelete(respuesta);
        return valor;
    }

    // The copies the engineer asks for with the printer.
    std::int16_t copias = 1;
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
    ASSERT_TRUE(AnadeBorrable());
    int salida = 0;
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
    EsperaSoloPdfSinServicio(ventana, mensajes);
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

// A printer chosen as an instance of a queue ("queue/instance", as the system's printer list
// names it) prints to its queue with the options saved under the instance's name, the user's or
// the system's; an instance no longer saved, or of a queue gone, is a printer gone, and the
// instance of a queue that refuses jobs or of a server stopped is refused as its queue is.
TEST_F(ImpresionCupsTest, UnaInstanciaImprimeEnSuColaConSusOpciones)
{
    // The system's saved options, as an administrator keeps them; then the user's, as lpoptions
    // makes them (under HOME, for root as for any user).
    ServidorCups::Escribe(QDir(servidor.Raiz()).filePath(QStringLiteral("lpoptions")),
                          QStringLiteral("Dest Pausada/ambas sides=two-sided-long-edge\n"));
    ASSERT_TRUE(AnadeBorrable());
    int salida = 0;
    for (const char *instancia : {"Pausada/dos", "Rechaza/dos", "Borrable/dos"}) {
        const QString texto =
            servidor.Ejecuta("lpoptions",
                             {QStringLiteral("-p"), QString::fromLatin1(instancia),
                              QStringLiteral("-o"), QStringLiteral("copies=2"),
                              QStringLiteral("-o"), QStringLiteral("sides=two-sided-short-edge")},
                             &salida);
        ASSERT_EQ(salida, 0) << instancia << ": " << deQt(texto);
    }
    ASSERT_TRUE(
        QFile::exists(QDir(servidor.Raiz()).filePath(QStringLiteral("casa/.cups/lpoptions"))));
    servidor.Ejecuta("lpadmin", {QStringLiteral("-x"), QStringLiteral("Borrable")}, &salida);
    ASSERT_EQ(salida, 0);

    struct Impresa {
        const char *cola;
        std::int16_t pedidas; // copies the engineer asked for
        const char *copias;   // of the job Pausada keeps
        const char *caras;
    };
    // The copies of the printer choice are the engineer's word for every print, 1 included,
    // over the instance's; the instance's other saved options stay. The queue itself keeps its
    // own options: the instances' stay with them.
    for (const Impresa &fila : {Impresa{"Pausada/dos", 1, "1", "two-sided-short-edge"},
                                Impresa{"Pausada/dos", 3, "3", "two-sided-short-edge"},
                                Impresa{"Pausada/ambas", 1, "1", "two-sided-long-edge"},
                                Impresa{"Pausada", 1, "1", "one-sided"}}) {
        SCOPED_TRACE(std::string(fila.cola) + ", copies " + std::to_string(fila.pedidas));
        copias = fila.pedidas;
        const int antes = UltimoTrabajo("Pausada");
        bool abierta = true;
        EXPECT_TRUE(Imprime(fila.cola, abierta, false).empty());
        EXPECT_FALSE(abierta);
        const int trabajo = UltimoTrabajo("Pausada");
        ASSERT_GT(trabajo, antes);
        const std::string enElTrabajo = AtributoTrabajo(trabajo, "copies");
        EXPECT_EQ(enElTrabajo.empty() ? std::string("1") : enElTrabajo, fila.copias);
        EXPECT_EQ(AtributoTrabajo(trabajo, "sides"), fila.caras);
    }
    copias = 1;
    const qsizetype trabajos = TodosLosTrabajos().size();
    ASSERT_EQ(trabajos, 4);

    {
        SCOPED_TRACE("an instance never saved, or saved no longer");
        bool abierta = false;
        EsperaRechazo(Imprime("Pausada/ninguna", abierta, true), "Pausada/ninguna", 1549, 1552,
                      nullptr, false);
        EXPECT_TRUE(abierta);
    }
    {
        SCOPED_TRACE("an instance of a queue deleted");
        bool abierta = false;
        EsperaRechazo(Imprime("Borrable/dos", abierta, true), "Borrable/dos", 1549, 1552);
        EXPECT_TRUE(abierta);
    }
    {
        SCOPED_TRACE("an instance of a queue that refuses jobs");
        bool abierta = false;
        EsperaRechazo(Imprime("Rechaza/dos", abierta, true), "Rechaza/dos", 1545, 1550);
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(Trabajos("Rechaza").isEmpty());
    }
    EXPECT_EQ(TodosLosTrabajos().size(), trabajos) << deQt(TodosLosTrabajos().join(u'\n'));
    {
        SCOPED_TRACE("an instance, with the print server stopped");
        servidor.Detiene();
        bool abierta = false;
        EsperaRechazo(Imprime("Pausada/dos", abierta, true), "Pausada/dos", 1548, 1551);
        EXPECT_TRUE(abierta);
    }
}

// A socket of the test's own on 127.0.0.1 that takes connections (the system does, into its
// queue) and never answers: a print server that has hung.
class ServidorCallado {
public:
    ServidorCallado()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof(direccion);
        if (m_socket < 0 ||
            ::bind(m_socket, reinterpret_cast<sockaddr *>(&direccion), largo) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&direccion), &largo) != 0) {
            return;
        }
        m_puerto = ntohs(direccion.sin_port);
        // Connections are counted without waiting for one.
        ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    }
    ~ServidorCallado()
    {
        for (const int conexion : m_conexiones) {
            ::close(conexion);
        }
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    ServidorCallado(const ServidorCallado &) = delete;
    ServidorCallado &operator=(const ServidorCallado &) = delete;

    // 0 when it could not listen.
    int Puerto() const { return m_puerto; }

    // The connections made to it since the last count: the system took them into its queue,
    // whether or not the client still waits on them. Taken out of the queue and kept open,
    // unanswered.
    int Conexiones()
    {
        int nuevas = 0;
        for (int conexion = ::accept(m_socket, nullptr, nullptr); conexion >= 0;
             conexion = ::accept(m_socket, nullptr, nullptr)) {
            m_conexiones.push_back(conexion);
            ++nuevas;
        }
        return nuevas;
    }

private:
    int m_socket = -1;
    int m_puerto = 0;
    std::vector<int> m_conexiones;
};

// Whether a library whose path holds that name is mapped into the process.
bool Cargada(const char *nombre)
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read /proc/self/maps";
        return false;
    }
    return mapas.readAll().contains(nombre);
}

// The silent server named to libcups and to Qt's print plugin by the environment, before any
// client of the process has asked for one (libcups keeps the first it was given: a test that
// names it needs a process of its own, as ctest gives each), with no user's or machine's
// configuration read.
struct ServidorCalladoNombrado {
    ServidorCalladoNombrado()
    {
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(callado.Puerto()));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(carpeta.path()));
        qputenv("HOME", QFile::encodeName(carpeta.path()));
    }
    ServidorCallado callado;
    QTemporaryDir carpeta;
};

// The program's print job on the silent server, with the system's list of printers, which
// would wait on it for minutes, never to be asked for.
class ServidorCupsCalladoTest : public ::testing::Test {
protected:
    ServidorCupsCalladoTest()
    {
        trabajo.HayImpresora = [] {
            ADD_FAILURE() << "the system's list of printers was asked for";
            return false;
        };
    }
    void SetUp() override
    {
        ASSERT_NE(callado.Puerto(), 0);
        ASSERT_TRUE(servidor.carpeta.isValid());
    }

    ServidorCalladoNombrado servidor; // before the application and any client of the server
    ServidorCallado &callado = servidor.callado;
    int argc = 1;
    char nombre[24] = "ServidorCupsCalladoTest";
    char *argv[2] = {nombre, nullptr};
    QApplication app{argc, argv};
    EstadoObra estado;
    ImpresoraQt impresora;
    pruebas::DialogosFicheroGuionizados dialogos;
    pruebas::AlmacenConfiguracionEnMemoria almacen;
    pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
    TrabajoImpresionQt trabajo{estado, impresora, dialogos, almacen, mensajes};
};

// Generous: a bounded wait is a few seconds; a hang is minutes.
constexpr qint64 Tope = 15000; // ms

// Before a print, the program waits on a print server that does not answer a few seconds at
// most, with the wait cursor, and then says that the print service does not answer: for a
// printer chosen, an instance of one, and with none chosen (the PDF's save dialog says it,
// and the system's list of printers, which would wait for minutes, is not asked for). Each
// question is seen to meet the silence: the socket took its one connection, the wait lasted
// its bound, and the connection's own words are those of a wait that ran out.
TEST_F(ServidorCupsCalladoTest, LaEsperaAcabaYSeDiceQueElServicioNoResponde)
{
    std::vector<bool> conCursor;
    const auto cursorDeEspera = [&conCursor] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        conCursor.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    };
    trabajo.CompruebaImpresora = [&, suya = trabajo.CompruebaImpresora](const QString &cola) {
        cursorDeEspera();
        return suya(cola);
    };
    trabajo.ServicioAccesible = [&, suyo = trabajo.ServicioAccesible] {
        cursorDeEspera();
        return suyo();
    };
    const qint64 espera = EsperaServidorCups.count();

    for (const char *cola : {"Oficina", "Oficina/dosCaras"}) {
        SCOPED_TRACE(cola);
        estado.Printer = {cola, false, 1};
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(trabajo.Empieza());
        EXPECT_GE(reloj.elapsed(), espera);
        EXPECT_LT(reloj.elapsed(), Tope);
        EXPECT_EQ(callado.Conexiones(), 1);
        const RechazoImpresora rechazo = trabajo.Rechazo();
        EXPECT_EQ(rechazo.impresora, cola);
        EXPECT_EQ(rechazo.causa, CausaRechazo::SinServicio);
        EXPECT_EQ(rechazo.motivo, std::strerror(ETIMEDOUT));
    }
    {
        SCOPED_TRACE("no printer chosen");
        estado.Printer = {"", false, 1};
        dialogos.responde(std::nullopt);
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(trabajo.Empieza());
        EXPECT_GE(reloj.elapsed(), espera);
        EXPECT_LT(reloj.elapsed(), Tope);
        EXPECT_EQ(callado.Conexiones(), 1);
        ASSERT_EQ(dialogos.mostrados().size(), 1U);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, std::string(Texto(0, 1559)));
    }
    EXPECT_EQ(conCursor, std::vector<bool>(3, true));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(mensajes.mostrados().empty());

    // The printer choice asks the same server once, within the same bound: the system's list,
    // which would wait for minutes, is not asked for, and the window says the service does not
    // answer and offers the PDF file alone.
    SCOPED_TRACE("the printer choice");
    ServicioImpresorasQt servicio;
    mensajes.responde(RespuestaMensaje::Aceptar);
    QElapsedTimer reloj;
    reloj.start();
    Impresoras ventana(estado, mensajes, servicio);
    ventana.Form_Load();
    EXPECT_GE(reloj.elapsed(), espera);
    EXPECT_LT(reloj.elapsed(), Tope);
    EXPECT_EQ(callado.Conexiones(), 1);
    EsperaSoloPdfSinServicio(ventana, mensajes);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A listing printed to a PDF file asks the print server nothing that could keep the window
// waiting once the engineer has named the file: with "Fichero PDF" chosen the server hears
// nothing at all, and with no printer chosen it hears the one bounded question before the save
// dialog and nothing after it. Qt's print plugin, whose
// questions wait a minute each on such a server, is never loaded.
TEST_F(ServidorCupsCalladoTest, UnPdfNoPreguntaNadaAlServidorTrasElDialogo)
{
    estado.obra.TIGEN = "Obra de la prueba";
    int alDialogo = -1;
    QElapsedTimer trasElDialogo;
    trabajo.PideFicheroPdf = [&, suyo = trabajo.PideFicheroPdf] {
        alDialogo = callado.Conexiones();
        QString ruta = suyo();
        trasElDialogo.start();
        return ruta;
    };

    struct Fila {
        const char *nombre;
        bool pdfElegido;
        int preguntas; // connections the server took before the dialog
        CausaFicheroPdf causa;
    };
    for (const Fila &fila : {Fila{"the PDF printer chosen", true, 0, CausaFicheroPdf::PdfElegido},
                             Fila{"no printer chosen", false, 1, CausaFicheroPdf::SinServicio}}) {
        SCOPED_TRACE(fila.nombre);
        estado.Printer = {"", fila.pdfElegido, 1};
        const QString pdf =
            servidor.carpeta.filePath(QString::fromLatin1(fila.nombre) + QStringLiteral(".pdf"));
        dialogos.responde(deQt(pdf));
        alDialogo = -1;
        ASSERT_TRUE(trabajo.Empieza());
        impresora.ImprimeLinea("DATOS DE LAS HIPOTESIS DE CALCULO");
        impresora.NuevaPagina();
        impresora.ImprimeLinea("CARACTERISTICAS DE POSTESADO");
        EXPECT_EQ(impresora.FinDocumento(), SinErrorImpresora);
        const qint64 hastaElPdf = trasElDialogo.elapsed();
        EXPECT_EQ(alDialogo, fila.preguntas);
        EXPECT_EQ(callado.Conexiones(), 0);
        EXPECT_LT(hastaElPdf, Tope);
        QFile escrito(pdf);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        EXPECT_EQ(pruebas::CuentaPaginas(escrito.readAll()), 2);
        ASSERT_FALSE(dialogos.mostrados().empty());
        EXPECT_EQ(dialogos.mostrados().back().titulo, TituloDialogoPdf(0, fila.causa));
    }
    EXPECT_FALSE(Cargada("cupsprintersupport"));
    EXPECT_TRUE(mensajes.mostrados().empty());
}

} // namespace
} // namespace dravek::gui
