#include "svgpicture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgPicture::pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    const QSize pixels = size * devicePixelRatio;
    const QString key
        = QStringLiteral("%1@%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
    const auto cached = cache.constFind(key);
    if (cached != cache.cend())
        return *cached;

    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, picture);
    return picture;
}

void SvgPicture::paint(QPainter &painter, const QString &resource, const QRect &target)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(target.topLeft(), pixmap(resource, target.size(), ratio));
}
