#pragma once

#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// Artwork drawn as SVG, rendered once per size and device pixel ratio and cached.
class SvgPicture
{
public:
    static QPixmap pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio);
    static void paint(QPainter &painter, const QString &resource, const QRect &target);
};
