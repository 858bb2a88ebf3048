#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dravek::gui {

// An icon drawn at several sizes, one picture file a size, that reads its files only when it is
// drawn: a file's size is taken from its header when first asked for, and a picture is decoded
// the first time a size it serves is drawn. QIcon::addFile decodes every file at once, some ten
// million instructions for the program's three icon sizes, at a start-up that on most platforms
// never draws the icon at all. It draws as Qt's own icon of those files draws: the smallest
// picture at least as large as the size asked for (the largest when none is), scaled down
// smoothly, never up, keeping its proportions.
class MotorIconoDeFicheros final : public QIconEngine {
public:
    explicit MotorIconoDeFicheros(const QStringList &ficheros);

    QPixmap pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override;
    void paint(QPainter *pintor, const QRect &rectangulo, QIcon::Mode modo,
               QIcon::State estado) override;
    QSize actualSize(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override;
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override;
    QIconEngine *clone() const override;
    bool isNull() override;

private:
    struct Fichero {
        QString ruta;
        std::optional<QSize> tamano; // px, read from the header once; empty when unreadable
        QPixmap imagen;              // decoded the first time it is drawn
        bool decodificado = false;
    };

    // The file whose picture serves a size by the sizes of the headers, or nullptr when no
    // header can be read.
    Fichero *Mejor(const QSize &tamano);
    // The same with its picture decoded, passing over the files whose picture does not decode.
    Fichero *Elige(const QSize &tamano);
    const QSize &TamanoDe(Fichero &fichero);

    std::vector<Fichero> m_ficheros;
};

// The icon of the files that exist among `ficheros`, decoded when drawn; a null icon when none
// exists.
QIcon IconoDeFicheros(const QStringList &ficheros);

} // namespace dravek::gui
