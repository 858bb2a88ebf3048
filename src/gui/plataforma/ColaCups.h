#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace dravek::gui {

// What a CUPS queue answered to a document handed to it: the job's number, or 0 and the reason
// in CUPS's own words (the queue refuses jobs, the print server cannot be reached, ...).
struct EnvioCups {
    int trabajo = 0;
    std::string motivo;
};

// Hands a document file to a queue of the print server the environment names (CUPS_SERVER,
// the user's client.conf, else the local one) and waits for its answer; the file is read before
// this returns and may then go.
EnvioCups EnviaACups(const QString &cola, const QString &fichero, const QString &titulo,
                     const std::vector<std::pair<QByteArray, QByteArray>> &opciones);

} // namespace dravek::gui
