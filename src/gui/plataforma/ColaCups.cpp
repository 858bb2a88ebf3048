#include "gui/plataforma/ColaCups.h"

#include <QFile>

#include <cups/cups.h>

namespace dravek::gui {

EnvioCups EnviaACups(const QString &cola, const QString &fichero, const QString &titulo,
                     const std::vector<std::pair<QByteArray, QByteArray>> &opciones)
{
    std::vector<cups_option_t> lista;
    lista.reserve(opciones.size());
    for (const auto &[nombre, valor] : opciones) {
        // CUPS only reads them.
        lista.push_back(
            {const_cast<char *>(nombre.constData()), const_cast<char *>(valor.constData())});
    }
    // A queue's instance ("queue/instance") only chooses saved options: the job goes to the
    // queue itself.
    const QByteArray nombreCola = cola.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray ruta = QFile::encodeName(fichero);
    const QByteArray tituloCups = titulo.toUtf8();
    EnvioCups envio;
    envio.trabajo = cupsPrintFile2(CUPS_HTTP_DEFAULT, nombreCola.constData(), ruta.constData(),
                                   tituloCups.constData(), static_cast<int>(lista.size()),
                                   lista.empty() ? nullptr : lista.data());
    if (envio.trabajo <= 0) {
        envio.trabajo = 0;
        const char *texto = cupsLastErrorString();
        envio.motivo = texto && *texto ? texto : ippErrorString(cupsLastError());
    }
    return envio;
}

} // namespace dravek::gui
