#pragma once

#include "core/plataforma/Impresora.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dravek::gui {

// The functions of libcups the program calls, found when the library is loaded.
struct FuncionesCups;

// What a CUPS queue answered to a document handed to it: the job's number, or 0 and the
// refusal: the queue, the reason in CUPS's own words (the queue refuses jobs, the print server
// cannot be reached, the queue is gone, ...) and its kind.
struct EnvioCups {
    int trabajo = 0;
    RechazoImpresora rechazo;
};

// A document's options for a print queue: name and value, as CUPS takes them.
using OpcionesCups = std::vector<std::pair<QByteArray, QByteArray>>;

// The longest the program waits on the print server before a print, connection and answer
// together: the window waits with it, and a server that does not answer by then is told as
// one that cannot be reached.
inline constexpr std::chrono::milliseconds EsperaServidorCups{4000};

// The print server the environment names (CUPS_SERVER, the user's client.conf, else the local
// one), through libcups. The library is loaded at the first question, not with the program:
// most sessions print nothing, and libcups with the libraries it needs would cost every
// start-up. A libcups that cannot be loaded is told as a document not sent, with the loader's
// words.
//
// A printer may be an instance of a queue ("queue/instance", as the system's printer list
// names it): the queue with options saved under the instance's name (lpoptions). It is there
// when the queue is and the instance is still saved; its documents go to the queue with the
// instance's options.
class ClienteCups {
public:
    // The library's name and major version, as QLibrary takes them.
    explicit ClienteCups(const QString &biblioteca = QStringLiteral("cups"), int version = 2);
    ~ClienteCups();
    ClienteCups(const ClienteCups &) = delete;
    ClienteCups &operator=(const ClienteCups &) = delete;

    // Whether the queue is there to take a document now: an empty refusal when it is (it may
    // still refuse the document), else the queue named and why not (gone, or no server).
    // Asked within EsperaServidorCups.
    RechazoImpresora CompruebaCola(const QString &cola);
    // Whether the print server answers at all, within EsperaServidorCups.
    bool ServidorAccesible();
    // Hands a document file to the queue and waits for its answer; the file is read before
    // this returns and may then go. documento: what the document is and what was asked for it
    // (its paper, its orientation, copies); porDefecto: what the program would choose, which
    // gives way to an instance's saved choice of the same kind (printing on both sides). The
    // queue is asked for first, as CompruebaCola asks: a server silent by then, or a queue gone,
    // is told so without a hand-over that would wait on it.
    EnvioCups Envia(const QString &cola, const QString &fichero, const QString &titulo,
                    const OpcionesCups &documento, const OpcionesCups &porDefecto = {});

private:
    // What the print server said of a queue or an instance of it (ColaCups.cpp).
    struct Destino;

    // The library loaded and its functions found; false with the loader's words in motivo.
    bool Carga(std::string &motivo);
    // The queue, or its instance, asked of the print server within EsperaServidorCups.
    Destino BuscaDestino(const QString &cola);

    QLibrary m_biblioteca;
    // The few functions used, found when the library is loaded.
    std::unique_ptr<FuncionesCups> m_f;
};

} // namespace dravek::gui
