#include "imagehotspot.h"

ImageHotspot::ImageHotspot(
    const QString &name, const QRect &geometry, const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageHotspot::paintEvent(QPaintEvent *)
{
    // The button is part of the background picture.
}
