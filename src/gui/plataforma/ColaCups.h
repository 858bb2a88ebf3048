#pragma once

#include "core/plataforma/Impresora.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dravek::gui {

// What a CUPS queue answered to a document handed to it: the job's number, or 0 and the
// refusal: the queue, the reason in CUPS's own words (the queue refuses jobs, the print server
// cannot be reached, the queue is gone, ...) and its kind.
struct EnvioCups {
    int trabajo = 0;
    RechazoImpresora rechazo;
};

// The print server the environment names (CUPS_SERVER, the user's client.conf, else the local
// one), through libcups. The library is loaded at the first question, not with the program:
// most sessions print nothing, and libcups with the libraries it needs would cost every
// start-up. A libcups that cannot be loaded is told as a document not sent, with the loader's
// words.
class ClienteCups {
public:
    // The library's name and major version, as QLibrary takes them.
    explicit ClienteCups(const QString &biblioteca = QStringLiteral("cups"), int version = 2);
    ~ClienteCups();
    ClienteCups(const ClienteCups &) = delete;
    ClienteCups &operator=(const ClienteCups &) = delete;

    // Whether the queue is there to take a document now: an empty refusal when it is (it may
    // still refuse the document), else the queue named and why not (gone, or no server).
    RechazoImpresora CompruebaCola(const QString &cola);
    // Whether the print server answers at all.
    bool ServidorAccesible();
    // Hands a document file to the queue and waits for its answer; the file is read before
    // this returns and may then go.
    EnvioCups Envia(const QString &cola, const QString &fichero, const QString &titulo,
                    const std::vector<std::pair<QByteArray, QByteArray>> &opciones);

private:
    // The library loaded and its functions found; false with the loader's words in motivo.
    bool Carga(std::string &motivo);
    // CUPS's words for the last call that failed.
    std::string UltimoMotivo() const;
    // Whether the print server answers a connection; false with CUPS's words in motivo.
    bool Conecta(std::string &motivo);

    QLibrary m_biblioteca;
    // The few functions used, found when the library is loaded.
    struct Funciones;
    std::unique_ptr<Funciones> m_f;
};

} // namespace dravek::gui
