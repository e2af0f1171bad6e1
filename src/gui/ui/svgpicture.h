// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;
class QRegion;

// Artwork drawn as SVG, rendered at a size and device pixel ratio. Small pictures drawn again and
// again (the cursor, a dialog's background) are kept once rendered; a picture the size of a
// screen is not: whoever shows it keeps it for as long as it shows (see keepFresh), so that the
// memory it takes goes with the screen.
class SvgPicture
{
public:
    // Transparent pixmap of the picture filling size at the ratio; kept when small.
    static QPixmap pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio);
    static void paint(QPainter &painter, const QString &resource, const QRect &target);

    // Renders the picture again when held is empty or not for size at ratio; the widgets that
    // show large artwork keep theirs this way.
    static void keepFresh(
        QPixmap &held, const QString &resource, const QSize &size, qreal devicePixelRatio);

    // Paints the part region of the picture filling target, pixel for pixel as painting the
    // whole picture would, without rendering or keeping the parts outside it that lie below or
    // to the right of it. For a large picture shown only in part (the backdrop around a screen).
    static void paintPart(
        QPainter &painter, const QString &resource, const QRect &target, const QRegion &region);

    // Draws picture, rendered for the painter's device pixels, with its top left at topLeft
    // (which may fall between two pixels, where the picture was rendered at that fraction),
    // pixel for pixel as drawing it at its ratio does. The painter's scale is undone for it, so
    // that its pixels are copied (or blended, where it has transparent ones) one for one, rather
    // than resampled at a scale of one, which costs several times as much for a picture the size
    // of a screen.
    static void drawPixelForPixel(
        QPainter &painter, const QPointF &topLeft, const QPixmap &picture);
    static void drawPixelForPixel(QPainter &painter, const QPointF &topLeft, const QImage &picture);
    // The same for a picture drawn once and then dropped (a screen's background that is not
    // kept), drawn a band of rows at a time: each band's memory is given back as soon as it is
    // drawn where it is the kept file's own, so that the picture and the window's own pixels
    // never both lie in the program's memory whole.
    static void drawPixelForPixelOnce(
        QPainter &painter, const QPointF &topLeft, const QPixmap &picture);

    // Starts rendering the whole picture on a thread of its own, for a paint to come: the first
    // frame of a run, whose backdrop and screen would otherwise be rendered one after the other
    // on the one thread. The next request for that picture at that size takes the result,
    // waiting for it if need be.
    static void renderAhead(const QString &resource, const QSize &size, qreal devicePixelRatio);
    // The same for only the parts of the picture filling size that region covers, one for each
    // of its rectangles, for a paintPart with those rectangles: the backdrop shows at the sides
    // of a screen, and its middle need be neither rendered nor read back.
    static void renderPartsAhead(
        const QString &resource, const QSize &size, qreal devicePixelRatio, const QRegion &region);
    // Waits for the renders started ahead and drops what no paint took.
    static void dropRenderedAhead();
    // Keeps what is rendered ahead in folder for the next runs (see RenderedArtworkFile), and
    // reads it back from there; no folder (the default) keeps nothing.
    static void keepRenderedAheadIn(const QString &folder);

private:
    // The picture, scaled to pixels, on a transparent image of clip's right and bottom (in
    // pixels of the whole picture), rendered only within the rows of clip; or the whole picture
    // when it was rendered ahead.
    static QImage render(const QString &resource, const QSize &pixels, const QRect &clip);
    static QImage renderHere(const QString &resource, const QSize &pixels, const QRect &clip);
    // A picture without a transparent pixel (the artwork of a screen covers it whole) is marked
    // opaque, so that painting it copies its pixels instead of blending them.
    static void markIfOpaque(QImage &picture);
};
