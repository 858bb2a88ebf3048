#include "gui/plataforma/ColaCups.h"

#include "gui/comun/TextoQt.h"

#include <QFile>

// Only the declarations and constants: the functions are looked up in the library when it is
// loaded.
#include <cups/cups.h>

namespace dravek::gui {

struct ClienteCups::Funciones {
    decltype(&::cupsPrintFile2) cupsPrintFile2 = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::ippErrorString) ippErrorString = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
};

namespace {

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
    auto f = std::make_unique<Funciones>();
    if (!Busca(m_biblioteca, f->cupsPrintFile2, "cupsPrintFile2") ||
        !Busca(m_biblioteca, f->cupsGetNamedDest, "cupsGetNamedDest") ||
        !Busca(m_biblioteca, f->cupsFreeDests, "cupsFreeDests") ||
        !Busca(m_biblioteca, f->cupsLastError, "cupsLastError") ||
        !Busca(m_biblioteca, f->cupsLastErrorString, "cupsLastErrorString") ||
        !Busca(m_biblioteca, f->ippErrorString, "ippErrorString") ||
        !Busca(m_biblioteca, f->httpConnect2, "httpConnect2") ||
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

std::string ClienteCups::UltimoMotivo() const
{
    const char *texto = m_f->cupsLastErrorString();
    return texto && *texto ? std::string(texto)
                           : std::string(m_f->ippErrorString(m_f->cupsLastError()));
}

bool ClienteCups::Conecta(std::string &motivo)
{
    // A connection of its own: libcups's answers to a question asked of a server that does not
    // answer do not tell it apart from a printer it does not have.
    constexpr int Espera = 30000; // ms
    http_t *http = m_f->httpConnect2(m_f->cupsServer(), m_f->ippPort(), nullptr, AF_UNSPEC,
                                     m_f->cupsEncryption(), 1, Espera, nullptr);
    if (http == nullptr) {
        motivo = UltimoMotivo();
        return false;
    }
    m_f->httpClose(http);
    return true;
}

RechazoImpresora ClienteCups::CompruebaCola(const QString &cola)
{
    RechazoImpresora rechazo{deQt(cola), {}, CausaRechazo::Rechazado};
    if (!Carga(rechazo.motivo)) {
        return rechazo;
    }
    if (!Conecta(rechazo.motivo)) {
        rechazo.causa = CausaRechazo::SinServicio;
        return rechazo;
    }
    const QByteArray nombre = cola.toLocal8Bit();
    cups_dest_t *destino = m_f->cupsGetNamedDest(CUPS_HTTP_DEFAULT, nombre.constData(), nullptr);
    if (destino) {
        m_f->cupsFreeDests(1, destino);
        return {};
    }
    // Asked by name of a server that answers, a queue it does not have is not found.
    rechazo.motivo = UltimoMotivo();
    rechazo.causa = CausaRechazo::NoExiste;
    return rechazo;
}

bool ClienteCups::ServidorAccesible()
{
    std::string motivo;
    return Carga(motivo) && Conecta(motivo);
}

EnvioCups ClienteCups::Envia(const QString &cola, const QString &fichero, const QString &titulo,
                             const std::vector<std::pair<QByteArray, QByteArray>> &opciones)
{
    EnvioCups envio;
    std::string motivo;
    if (!Carga(motivo)) {
        envio.rechazo = {deQt(cola), motivo, CausaRechazo::Rechazado};
        return envio;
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
        envio.rechazo = {deQt(cola), UltimoMotivo(), CausaRechazo::Rechazado};
        // Why, as the engineer is told it: the server gone (its words are those of the
        // connection, "No such file or directory" for a local socket), or the queue.
        std::string sinServicio;
        if (!Conecta(sinServicio)) {
            envio.rechazo.causa = CausaRechazo::SinServicio;
        } else if (estado == IPP_STATUS_ERROR_NOT_FOUND) {
            envio.rechazo.causa = CausaRechazo::NoExiste;
        }
    }
    return envio;
}

} // namespace dravek::gui
