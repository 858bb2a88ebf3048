#include "gui/plataforma/ColaCups.h"

#include "gui/comun/TextoQt.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

// Only the declarations and constants: the functions are looked up in the library when it is
// loaded.
#include <cups/cups.h>

namespace dravek::gui {

struct FuncionesCups {
    decltype(&::cupsPrintFile2) cupsPrintFile2 = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetDests2) cupsGetDests2 = nullptr;
    decltype(&::cupsGetDest) cupsGetDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::ippErrorString) ippErrorString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippGetStatusCode) ippGetStatusCode = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpError) httpError = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
};

enum class RespuestaCups : std::int16_t { Esta, NoEsta, Calla };

struct ClienteCups::Destino {
    RespuestaCups respuesta = RespuestaCups::Calla;
    std::string motivo;    // CUPS's words when it is not there; none for an instance unsaved
    OpcionesCups opciones; // an instance's saved options
};

namespace {

using Reloj = std::chrono::steady_clock;

template <typename F> bool Busca(QLibrary &biblioteca, F &funcion, const char *nombre)
{
    funcion = reinterpret_cast<F>(biblioteca.resolve(nombre));
    return funcion != nullptr;
}

// A queue's instance ("queue/instance") only chooses saved options: the job goes to the queue
// itself.
QByteArray NombreCola(const QString &cola)
{
    return cola.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

QByteArray NombreInstancia(const QString &cola)
{
    return cola.section(QLatin1Char('/'), 1).toLocal8Bit();
}

std::string UltimoMotivo(const FuncionesCups &f)
{
    const char *texto = f.cupsLastErrorString();
    return texto && *texto ? std::string(texto) : std::string(f.ippErrorString(f.cupsLastError()));
}

// Every wait on a connection ends when the plazo does: libcups asks this each time a wait of
// its own has passed with nothing from the server.
int SigueEsperando(http_t * /*http*/, void *plazo)
{
    return Reloj::now() < *static_cast<const Reloj::time_point *>(plazo) ? 1 : 0;
}

// A connection of the program's own to the print server, closed when it goes.
class Conexion {
public:
    // plazo: when every wait ends; it outlives the connection.
    Conexion(const FuncionesCups &f, Reloj::time_point &plazo) : m_f(f)
    {
        const auto quedan =
            std::chrono::duration_cast<std::chrono::milliseconds>(plazo - Reloj::now()).count();
        if (quedan <= 0) {
            return;
        }
        m_http = f.httpConnect2(f.cupsServer(), f.ippPort(), nullptr, AF_UNSPEC,
                                f.cupsEncryption(), 1, static_cast<int>(quedan), nullptr);
        if (m_http) {
            // A short wait asked again and again till the plazo, so that libcups's own waits
            // (for a "continue", then for the answer) all end with it.
            constexpr double Paso = 0.2; // s
            f.httpSetTimeout(m_http, Paso, SigueEsperando, &plazo);
        }
    }
    ~Conexion()
    {
        if (m_http) {
            m_f.httpClose(m_http);
        }
    }
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    http_t *http() const { return m_http; }
    // The connection's own failure: the server dropped it, or said nothing till the plazo.
    bool Caida() const { return m_f.httpError(m_http) != 0; }
    // Its words, as the system gives them ("Connection timed out").
    std::string MotivoCaida() const { return std::strerror(m_f.httpError(m_http)); }

private:
    const FuncionesCups &m_f;
    http_t *m_http = nullptr;
};

// Whether the print server answered a question before the plazo: an answer that refuses
// counts; silence, or a connection dropped, does not. cupsDoRequest has taken the question;
// the answer is freed here.
bool Contesto(const FuncionesCups &f, const Conexion &conexion, ipp_t *respuesta,
              std::string &motivo)
{
    if (respuesta) {
        f.ippDelete(respuesta);
        return true;
    }
    const ipp_status_t estado = f.cupsLastError();
    if (conexion.Caida() || estado == IPP_STATUS_ERROR_INTERNAL ||
        estado == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        motivo = conexion.Caida() ? conexion.MotivoCaida() : UltimoMotivo(f);
        return false;
    }
    return true;
}

// The queue asked for by name on the connection: whether the server has it, has it not, or
// did not answer in time. CUPS's words in motivo when it is not there.
RespuestaCups PreguntaCola(const FuncionesCups &f, const Conexion &conexion,
                           const QByteArray &cola, std::string &motivo)
{
    ipp_t *pregunta = f.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    std::array<char, HTTP_MAX_URI> uri{};
    // The print server's own name for its queues, as libcups asks for them.
    f.httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp",
                       nullptr, "localhost", f.ippPort(), "/printers/%s", cola.constData());
    f.ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    f.ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-name");
    ipp_t *respuesta = f.cupsDoRequest(conexion.http(), pregunta, "/");
    const ipp_status_t estado =
        respuesta ? f.ippGetStatusCode(respuesta) : IPP_STATUS_ERROR_INTERNAL;
    if (!Contesto(f, conexion, respuesta, motivo)) {
        return RespuestaCups::Calla;
    }
    if (estado < IPP_STATUS_REDIRECTION_OTHER_SITE) {
        return RespuestaCups::Esta;
    }
    motivo = UltimoMotivo(f);
    return RespuestaCups::NoEsta;
}

bool MismoNombre(const QByteArray &a, std::string_view b)
{
    return a.compare(QByteArrayView(b.data(), static_cast<qsizetype>(b.size())),
                     Qt::CaseInsensitive) == 0;
}

// Options that say one thing under several names (IPP's and the PPD's) are one kind, named by
// the first name of their list. Any other option is a kind of its own.
constexpr std::array<std::array<std::string_view, 4>, 4> Sinonimos = {{
    {"media", "PageSize", "PageRegion", "media-col"},
    {"landscape", "orientation-requested", "", ""},
    {"sides", "Duplex", "", ""},
    {"Collate", "multiple-document-handling", "", ""},
}};

QByteArray Clase(const QByteArray &nombre)
{
    for (const auto &lista : Sinonimos) {
        for (const std::string_view sinonimo : lista) {
            if (!sinonimo.empty() && MismoNombre(nombre, sinonimo)) {
                return QByteArray(lista[0].data(), static_cast<qsizetype>(lista[0].size()));
            }
        }
    }
    return nombre.toLower();
}

bool TieneClase(const OpcionesCups &opciones, const QByteArray &clase)
{
    return std::any_of(opciones.begin(), opciones.end(),
                       [&clase](const auto &opcion) { return Clase(opcion.first) == clase; });
}

// What libcups gives with a destination besides the options saved for it: the printer's own
// description and state, which are no options of a job.
bool DescribeImpresora(const QByteArray &nombre)
{
    const QByteArray n = nombre.toLower();
    return n.startsWith("printer-") || n.startsWith("marker-") || n == "device-uri" ||
           n == "auth-info-required";
}

} // namespace

ClienteCups::ClienteCups(const QString &biblioteca, int version)
    : m_biblioteca(biblioteca, version)
{
}

ClienteCups::~ClienteCups() = default;

bool ClienteCups::Carga(std::string &motivo)
{
    if (m_f) {
        return true;
    }
    if (!m_biblioteca.load()) {
        motivo = deQt(m_biblioteca.errorString());
        return false;
    }
    auto f = std::make_unique<FuncionesCups>();
    if (!Busca(m_biblioteca, f->cupsPrintFile2, "cupsPrintFile2") ||
        !Busca(m_biblioteca, f->cupsGetNamedDest, "cupsGetNamedDest") ||
        !Busca(m_biblioteca, f->cupsGetDests2, "cupsGetDests2") ||
        !Busca(m_biblioteca, f->cupsGetDest, "cupsGetDest") ||
        !Busca(m_biblioteca, f->cupsFreeDests, "cupsFreeDests") ||
        !Busca(m_biblioteca, f->cupsDoRequest, "cupsDoRequest") ||
        !Busca(m_biblioteca, f->cupsLastError, "cupsLastError") ||
        !Busca(m_biblioteca, f->cupsLastErrorString, "cupsLastErrorString") ||
        !Busca(m_biblioteca, f->ippErrorString, "ippErrorString") ||
        !Busca(m_biblioteca, f->ippNewRequest, "ippNewRequest") ||
        !Busca(m_biblioteca, f->ippAddString, "ippAddString") ||
        !Busca(m_biblioteca, f->ippGetStatusCode, "ippGetStatusCode") ||
        !Busca(m_biblioteca, f->ippDelete, "ippDelete") ||
        !Busca(m_biblioteca, f->httpConnect2, "httpConnect2") ||
        !Busca(m_biblioteca, f->httpSetTimeout, "httpSetTimeout") ||
        !Busca(m_biblioteca, f->httpError, "httpError") ||
        !Busca(m_biblioteca, f->httpAssembleURIf, "httpAssembleURIf") ||
        !Busca(m_biblioteca, f->httpClose, "httpClose") ||
        !Busca(m_biblioteca, f->cupsServer, "cupsServer") ||
        !Busca(m_biblioteca, f->ippPort, "ippPort") ||
        !Busca(m_biblioteca, f->cupsEncryption, "cupsEncryption")) {
        motivo = deQt(m_biblioteca.errorString());
        return false;
    }
    m_f = std::move(f);
    return true;
}

ClienteCups::Destino ClienteCups::BuscaDestino(const QString &cola)
{
    const FuncionesCups &f = *m_f;
    Destino destino;
    // Asked on a connection of its own, whose waits all end with the plazo: libcups's shared
    // one waits on a server that does not answer for minutes, and the window with it.
    Reloj::time_point plazo = Reloj::now() + EsperaServidorCups;
    const Conexion conexion(f, plazo);
    if (!conexion.http()) {
        destino.motivo = UltimoMotivo(f);
        return destino;
    }
    const QByteArray nombre = NombreCola(cola);
    const QByteArray instancia = NombreInstancia(cola);
    destino.respuesta = PreguntaCola(f, conexion, nombre, destino.motivo);
    if (destino.respuesta == RespuestaCups::Calla) {
        return destino;
    }
    if (instancia.isEmpty()) {
        if (destino.respuesta == RespuestaCups::NoEsta) {
            // A printer the network offers has no queue till a document is sent to it: libcups
            // finds it by name.
            cups_dest_t *encontrado =
                f.cupsGetNamedDest(conexion.http(), nombre.constData(), nullptr);
            if (encontrado) {
                f.cupsFreeDests(1, encontrado);
                destino.respuesta = RespuestaCups::Esta;
                destino.motivo.clear();
            } else if (conexion.Caida()) {
                destino.respuesta = RespuestaCups::Calla;
                destino.motivo = conexion.MotivoCaida();
            } else {
                destino.motivo = UltimoMotivo(f);
            }
        }
        return destino;
    }
    if (destino.respuesta == RespuestaCups::NoEsta) {
        return destino;
    }
    // The instances are the user's and the system's saved options, which only the whole list
    // of destinations reads.
    cups_dest_t *lista = nullptr;
    const int cuantos = f.cupsGetDests2(conexion.http(), &lista);
    const cups_dest_t *guardada =
        f.cupsGetDest(nombre.constData(), instancia.constData(), cuantos, lista);
    if (guardada) {
        for (int i = 0; i < guardada->num_options; ++i) {
            const cups_option_t &opcion = guardada->options[i];
            destino.opciones.emplace_back(QByteArray(opcion.name), QByteArray(opcion.value));
        }
    } else if (conexion.Caida()) {
        destino.respuesta = RespuestaCups::Calla;
        destino.motivo = conexion.MotivoCaida();
    } else {
        // The queue is there, the instance no longer: CUPS has no words for it.
        destino.respuesta = RespuestaCups::NoEsta;
    }
    f.cupsFreeDests(cuantos, lista);
    return destino;
}

RechazoImpresora ClienteCups::CompruebaCola(const QString &cola)
{
    RechazoImpresora rechazo{deQt(cola), {}, CausaRechazo::Rechazado};
    if (!Carga(rechazo.motivo)) {
        return rechazo;
    }
    Destino destino = BuscaDestino(cola);
    switch (destino.respuesta) {
    case RespuestaCups::Esta:
        return {};
    case RespuestaCups::NoEsta:
        rechazo.causa = CausaRechazo::NoExiste;
        break;
    case RespuestaCups::Calla:
        rechazo.causa = CausaRechazo::SinServicio;
        break;
    }
    rechazo.motivo = std::move(destino.motivo);
    return rechazo;
}

bool ClienteCups::ServidorAccesible()
{
    std::string motivo;
    if (!Carga(motivo)) {
        return false;
    }
    Reloj::time_point plazo = Reloj::now() + EsperaServidorCups;
    const Conexion conexion(*m_f, plazo);
    if (!conexion.http()) {
        return false;
    }
    // Any answer will do: a server with no printers answers that it has no default one.
    ipp_t *pregunta = m_f->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    m_f->ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      nullptr, "printer-name");
    return Contesto(*m_f, conexion, m_f->cupsDoRequest(conexion.http(), pregunta, "/"), motivo);
}

EnvioCups ClienteCups::Envia(const QString &cola, const QString &fichero, const QString &titulo,
                             const OpcionesCups &documento, const OpcionesCups &porDefecto)
{
    EnvioCups envio;
    std::string motivo;
    if (!Carga(motivo)) {
        envio.rechazo = {deQt(cola), motivo, CausaRechazo::Rechazado};
        return envio;
    }
    // Asked again, as before a print: the listing took its time, and a server that no longer
    // answers would keep the window waiting in the hand-over for minutes.
    Destino destino = BuscaDestino(cola);
    if (destino.respuesta != RespuestaCups::Esta) {
        envio.rechazo = {deQt(cola), std::move(destino.motivo),
                         destino.respuesta == RespuestaCups::Calla ? CausaRechazo::SinServicio
                                                                   : CausaRechazo::NoExiste};
        return envio;
    }
    // The document's own options, then the instance's saved ones, but for what the document
    // decides (its paper and orientation: the listing was laid out for them), then the
    // program's choices the instance left open.
    OpcionesCups opciones = documento;
    for (auto &[nombre, valor] : destino.opciones) {
        const QByteArray clase = Clase(nombre);
        if (!DescribeImpresora(nombre) && clase != "media" && clase != "landscape" &&
            !TieneClase(documento, clase)) {
            opciones.emplace_back(std::move(nombre), std::move(valor));
        }
    }
    for (const auto &opcion : porDefecto) {
        if (!TieneClase(opciones, Clase(opcion.first))) {
            opciones.push_back(opcion);
        }
    }
    std::vector<cups_option_t> lista;
    lista.reserve(opciones.size());
    for (const auto &[nombre, valor] : opciones) {
        // CUPS only reads them.
        lista.push_back(
            {const_cast<char *>(nombre.constData()), const_cast<char *>(valor.constData())});
    }
    const QByteArray nombreCola = NombreCola(cola);
    const QByteArray ruta = QFile::encodeName(fichero);
    const QByteArray tituloCups = titulo.toUtf8();
    envio.trabajo = m_f->cupsPrintFile2(
        CUPS_HTTP_DEFAULT, nombreCola.constData(), ruta.constData(), tituloCups.constData(),
        static_cast<int>(lista.size()), lista.empty() ? nullptr : lista.data());
    if (envio.trabajo <= 0) {
        envio.trabajo = 0;
        const ipp_status_t estado = m_f->cupsLastError();
        envio.rechazo = {deQt(cola), UltimoMotivo(*m_f), CausaRechazo::Rechazado};
        // Why, as the engineer is told it: the server gone (its words are those of the
        // connection, "No such file or directory" for a local socket), or the queue.
        if (!ServidorAccesible()) {
            envio.rechazo.causa = CausaRechazo::SinServicio;
        } else if (estado == IPP_STATUS_ERROR_NOT_FOUND) {
            envio.rechazo.causa = CausaRechazo::NoExiste;
        }
    }
    return envio;
}

} // namespace dravek::gui
