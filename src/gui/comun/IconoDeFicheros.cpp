/*
 * Builds a QIcon whose engine reads picture files lazily: a file's size comes from its header on
 * first need, and its pixels are decoded only when a size it serves is drawn. Mejor picks a file
 * by header areas, Elige decodes that choice and retries past files that fail to decode, and
 * pixmap scales the result, derives non-Normal modes through the style, and caches it. Header
 * sizes and decoded pictures live in each Fichero of m_ficheros, shared by all the query methods.
 */
#include "gui/comun/IconoDeFicheros.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace dravek::gui {

namespace {

// Widened to 64 bits so that width times height cannot overflow int for very large headers.
qint64 Area(const QSize &tamano)
{
    return static_cast<qint64>(tamano.width()) * tamano.height();
}

// The size a picture of `propio` px is drawn at when `pedido` is asked for: its own, or scaled
// down to fit keeping its proportions.
QSize TamanoDibujado(QSize propio, const QSize &pedido)
{
    // Only scales down: 512x256 asked at 64x64 becomes 64x32, while 16x16 stays 16x16; a null size
    // is returned unchanged.
    if (!propio.isNull() &&
        (propio.width() > pedido.width() || propio.height() > pedido.height())) {
        propio.scale(pedido, Qt::KeepAspectRatio);
    }
    return propio;
}

} // namespace

MotorIconoDeFicheros::MotorIconoDeFicheros(const QStringList &ficheros)
{
    for (const QString &ruta : ficheros) {
        m_ficheros.push_back({ruta, {}, {}, false});
    }
}

const QSize &MotorIconoDeFicheros::TamanoDe(Fichero &fichero)
{
    // The header is read at most once per file; an unreadable one caches an invalid QSize, which
    // callers skip as empty.
    if (!fichero.tamano) {
        // The header only: the size without decoding the picture.
        QImageReader lector(fichero.ruta);
        fichero.tamano = lector.canRead() ? lector.size() : QSize();
    }
    return *fichero.tamano;
}

MotorIconoDeFicheros::Fichero *MotorIconoDeFicheros::Mejor(const QSize &tamano)
{
    const qint64 pedida = Area(tamano);
    Fichero *elegido = nullptr;
    // Example, asking 32x32 (area 1024) with files 16, 32 and 64 px: 16 is taken first; against 32
    // the smaller area 256 is below 1024, so the larger (32) wins; against 64 both reach 1024, so
    // the smaller stays and 32 is kept. An equal area keeps the earlier file.
    for (Fichero &f : m_ficheros) {
        const QSize &propio = TamanoDe(f);
        if (propio.isEmpty()) {
            continue;
        }
        if (!elegido) {
            elegido = &f;
            continue;
        }
        const qint64 a = Area(*elegido->tamano);
        const qint64 b = Area(propio);
        // The smaller of the two once both are large enough, else the larger.
        const qint64 mejor = std::min(a, b) >= pedida ? std::min(a, b) : std::max(a, b);
        if (mejor != a) {
            elegido = &f;
        }
    }
    return elegido;
}

MotorIconoDeFicheros::Fichero *MotorIconoDeFicheros::Elige(const QSize &tamano)
{
    // The loop ends: each failed decode empties that file's size so Mejor skips it next time, and
    // decodificado stops any file being decoded twice.
    for (;;) {
        Fichero *elegido = Mejor(tamano);
        if (!elegido || elegido->decodificado) {
            return elegido;
        }
        elegido->imagen = QPixmap(elegido->ruta);
        elegido->decodificado = true;
        if (!elegido->imagen.isNull()) {
            return elegido;
        }
        // A header that reads but a picture that does not: the file is passed over.
        elegido->tamano = QSize();
    }
}

QPixmap MotorIconoDeFicheros::pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado)
{
    Q_UNUSED(estado);
    const Fichero *f = Elige(tamano);
    if (!f) {
        return {};
    }
    QPixmap imagen = f->imagen;
    const QSize dibujado = TamanoDibujado(imagen.size(), tamano);
    // The key includes the palette because the style's disabled and active pictures are drawn from
    // it; the state is ignored, so it is left out.
    const QString clave = QStringLiteral("dravek_icono_%1_%2_%3x%4_%5")
                              .arg(imagen.cacheKey())
                              .arg(QGuiApplication::palette().cacheKey())
                              .arg(dibujado.width())
                              .arg(dibujado.height())
                              .arg(static_cast<int>(modo));
    QPixmap guardada;
    if (QPixmapCache::find(clave, &guardada)) {
        return guardada;
    }
    if (imagen.size() != dibujado) {
        imagen = imagen.scaled(dibujado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The pictures are those of the normal state; the style draws the others from them.
    if (modo != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption opcion;
        opcion.palette = QGuiApplication::palette();
        const QPixmap generada = QApplication::style()->generatedIconPixmap(modo, imagen, &opcion);
        if (!generada.isNull()) {
            imagen = generada;
        }
    }
    QPixmapCache::insert(clave, imagen);
    return imagen;
}

void MotorIconoDeFicheros::paint(QPainter *pintor, const QRect &rectangulo, QIcon::Mode modo,
                                 QIcon::State estado)
{
    const QPaintDevice *dispositivo = pintor->device();
    const qreal proporcion =
        dispositivo ? dispositivo->devicePixelRatio() : qApp->devicePixelRatio();
    // The rectangle is in logical pixels; multiplying by the device ratio asks for device pixels,
    // e.g. 16x16 at ratio 2 requests 32x32.
    pintor->drawPixmap(rectangulo, pixmap(rectangulo.size() * proporcion, modo, estado));
}

QSize MotorIconoDeFicheros::actualSize(const QSize &tamano, QIcon::Mode modo, QIcon::State estado)
{
    Q_UNUSED(modo);
    Q_UNUSED(estado);
    // Without decoding: the header's size of the picture that would be drawn.
    const Fichero *elegido = Mejor(tamano);
    // Picks by header sizes only, so asking the size never decodes a picture.
    return elegido ? TamanoDibujado(*elegido->tamano, tamano) : QSize();
}

QList<QSize> MotorIconoDeFicheros::availableSizes(QIcon::Mode modo, QIcon::State estado)
{
    QList<QSize> tamanos;
    // Sizes are reported only for the Normal/Off pair, the only pictures the files provide.
    if (modo != QIcon::Normal || estado != QIcon::Off) {
        return tamanos;
    }
    for (Fichero &f : m_ficheros) {
        if (const QSize &propio = TamanoDe(f); !propio.isEmpty()) {
            tamanos.push_back(propio);
        }
    }
    return tamanos;
}

QIconEngine *MotorIconoDeFicheros::clone() const
{
    // The copy carries the cached header sizes and decoded pictures along with the paths.
    return new MotorIconoDeFicheros(*this);
}

bool MotorIconoDeFicheros::isNull()
{
    // True only for an engine with no paths; paths whose headers cannot be read still count.
    return m_ficheros.empty();
}

QIcon IconoDeFicheros(const QStringList &ficheros)
{
    QStringList existentes;
    for (const QString &ruta : ficheros) {
        if (QFileInfo::exists(ruta)) {
            // Paths are stored absolute, so later reads do not depend on the working directory.
            existentes.push_back(QFileInfo(ruta).absoluteFilePath());
        }
    }
    // With no existing file a null QIcon is returned rather than an engine with nothing to draw.
    if (existentes.isEmpty()) {
        return {};
    }
    return QIcon(new MotorIconoDeFicheros(existentes));
}

} // namespace dravek::gui
