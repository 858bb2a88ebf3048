#pragma once

// The pictures and files a test leaves in its build folder for a person to look at. Each is
// written beside its place under a name of its own and renamed into it, so that a run of the
// same test at the same time (a repeated or parallel run) never leaves half of one.
// DRAVEK_ARTEFACTOS names the folder.

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QString>

namespace dravek::pruebas {

inline QString RutaArtefacto(const QString &nombre)
{
    return QStringLiteral(DRAVEK_ARTEFACTOS "/") + nombre;
}

// The picture as a PNG file of that name; false when it could not be written.
inline bool GuardaArtefacto(const QImage &imagen, const QString &nombre)
{
    QSaveFile fichero(RutaArtefacto(nombre));
    return fichero.open(QIODevice::WriteOnly) && imagen.save(&fichero, "PNG") && fichero.commit();
}

inline bool GuardaArtefacto(const QPixmap &imagen, const QString &nombre)
{
    return GuardaArtefacto(imagen.toImage(), nombre);
}

// A copy of the file under that name, in place of any older copy.
inline bool CopiaArtefacto(const QString &origen, const QString &nombre)
{
    QFile entrada(origen);
    QSaveFile copia(RutaArtefacto(nombre));
    return entrada.open(QIODevice::ReadOnly) && copia.open(QIODevice::WriteOnly) &&
           copia.write(entrada.readAll()) == entrada.size() && copia.commit();
}

} // namespace dravek::pruebas
