/*
 * Renders the hand SVG at the given pixel ratio and makes a cursor with a fixed hot spot.
 */
#include "handcursor.h"

#include "svgpicture.h"

QCursor HandCursor::create(qreal devicePixelRatio)
{
    const QPixmap picture = SvgPicture::pixmap(
        QStringLiteral(":/assets/hand_cursor.svg"), QSize(Size, Size), devicePixelRatio);
    return QCursor(picture, HotSpotX, HotSpotY);
}
