// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include "renderedartworkfile.h"

#include <QHash>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Pictures up to this many pixels (a megabyte) are kept once rendered.
constexpr qint64 KeptPixels = 512 * 512;

QSize pixelsFor(const QSize &size, qreal devicePixelRatio)
{
    return size * devicePixelRatio;
}

QString keyFor(const QString &resource, const QSize &pixels)
{
    return QStringLiteral("%1@%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
}

QString keyFor(const QString &resource, const QSize &pixels, const QRect &part)
{
    return keyFor(resource, pixels)
        + QStringLiteral("#%1,%2,%3x%4")
              .arg(part.x())
              .arg(part.y())
              .arg(part.width())
              .arg(part.height());
}

// The pixels of a picture of pixels at ratio that part (in the units of the picture's target,
// from its top left) covers, widened to whole pixels.
QRect pixelsCovering(const QRectF &part, qreal ratio, const QSize &pixels)
{
    return QRect(QPoint(int(std::floor(part.left() * ratio)), int(std::floor(part.top() * ratio))),
        QPoint(int(std::ceil(part.right() * ratio)) - 1, int(std::ceil(part.bottom() * ratio)) - 1))
        .intersected(QRect(QPoint(), pixels));
}

// Where what is rendered ahead is kept between runs; set once at start-up.
QString &keptAheadFolder()
{
    static QString folder;
    return folder;
}

// Pictures being rendered ahead, by keyFor; only the GUI thread starts and takes them.
std::map<QString, std::future<QImage>> &renderedAhead()
{
    static std::map<QString, std::future<QImage>> pictures;
    return pictures;
}

// Whether every 32-bit pixel of the count at pixels has an alpha of 255.
bool allOpaque(const uchar *pixels, qsizetype count)
{
    qsizetype i = 0;
    bool opaque = true;
#ifdef __SSE2__
    // Sixteen pixels a step, 256 a check: a picture the size of a screen is one and a half
    // million of them. Image rows lie one after the other, from an aligned start.
    if (reinterpret_cast<quintptr>(pixels) % 16 == 0) {
        const __m128i alpha = _mm_set1_epi32(int(0xff000000));
        const auto *blocks = reinterpret_cast<const __m128i *>(pixels);
        for (; opaque && i + 256 <= count; i += 256) {
            __m128i all = alpha;
            for (const __m128i *end = blocks + 64; blocks != end; blocks += 4) {
                all = _mm_and_si128(all, _mm_and_si128(blocks[0], blocks[1]));
                all = _mm_and_si128(all, _mm_and_si128(blocks[2], blocks[3]));
            }
            opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(all, alpha)) == 0xffff;
        }
    }
#endif
    for (; opaque && i < count; ++i) {
        quint32 pixel;
        std::memcpy(&pixel, pixels + i * 4, sizeof pixel);
        opaque = (pixel >> 24) == 0xff;
    }
    return opaque;
}

// Whether drawing a picture of pixels at ratio through the painter's device transform places
// its pixels one for one: the transform scales by the picture's own ratio, up to the rounding of
// the last pixel.
bool drawsOneForOne(const QTransform &device, const QSize &pixels, qreal ratio)
{
    return device.type() == QTransform::TxScale && device.m11() > 0 && device.m22() > 0
        && qRound(pixels.width() / ratio * device.m11()) == pixels.width()
        && qRound(pixels.height() / ratio * device.m22()) == pixels.height();
}

// The painter's scale undone, so that a picture is drawn at its pixels' own size; draw is given
// where the top left falls in those units.
template<typename Draw>
void drawUnscaled(QPainter &painter, const QTransform &device, const QPointF &topLeft, Draw draw)
{
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / device.m11(), 1 / device.m22()), true);
    draw(QPointF(topLeft.x() * device.m11(), topLeft.y() * device.m22()));
    painter.restore();
}

void draw(QPainter &painter, const QRectF &target, const QPixmap &picture, const QRectF &source)
{
    painter.drawPixmap(target, picture, source);
}

void draw(QPainter &painter, const QRectF &target, const QImage &picture, const QRectF &source)
{
    painter.drawImage(target, picture, source);
}

// A picture drawn at topLeft, pixel for pixel where the painter's scale allows, else through it.
template<typename Picture>
void drawOneForOne(QPainter &painter, const QPointF &topLeft, const Picture &picture)
{
    const QRectF source(QPointF(), QSizeF(picture.size()));
    const QTransform device = painter.deviceTransform();
    if (!drawsOneForOne(device, picture.size(), picture.devicePixelRatio())) {
        draw(painter, QRectF(topLeft, source.size() / picture.devicePixelRatio()), picture, source);
        return;
    }
    drawUnscaled(painter, device, topLeft,
        [&](const QPointF &at) { draw(painter, source.translated(at), picture, source); });
}

// A part of a picture of pixels at ratio, cut at offset in its pixels, drawn where drawing the
// whole picture with its top left at topLeft puts those pixels.
void drawPart(QPainter &painter, const QPoint &topLeft, const QSize &pixels, qreal ratio,
    const QImage &part, const QPoint &offset)
{
    const QRectF source(QPointF(), QSizeF(part.size()));
    const QTransform device = painter.deviceTransform();
    if (!drawsOneForOne(device, pixels, ratio)) {
        painter.drawImage(QRectF(QPointF(topLeft) + QPointF(offset) / ratio, source.size() / ratio),
            part, source);
        return;
    }
    drawUnscaled(painter, device, topLeft, [&](const QPointF &at) {
        painter.drawImage(source.translated(at + QPointF(offset)), part, source);
    });
}

} // namespace

QImage SvgPicture::render(const QString &resource, const QSize &pixels, const QRect &clip)
{
    const auto ahead = renderedAhead().find(keyFor(resource, pixels));
    if (ahead != renderedAhead().end()) {
        QImage picture = ahead->second.get();
        renderedAhead().erase(ahead);
        return picture;
    }
    QImage picture = renderHere(resource, pixels, clip);
    markIfOpaque(picture);
    return picture;
}

void SvgPicture::renderAhead(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    const QSize pixels = pixelsFor(size, devicePixelRatio);
    const QString key = keyFor(resource, pixels);
    if (pixels.isEmpty() || renderedAhead().count(key))
        return;
    // Rendering artwork, text included, on an image is safe off the GUI thread.
    renderedAhead().emplace(
        key, std::async(std::launch::async, [resource, pixels, folder = keptAheadFolder()] {
            QImage picture;
            if (folder.isEmpty()) {
                picture = renderHere(resource, pixels, QRect(QPoint(), pixels));
            } else {
                const RenderedArtworkFile file(folder, resource, pixels);
                picture = file.load();
                if (picture.isNull()) {
                    picture = renderHere(resource, pixels, QRect(QPoint(), pixels));
                    file.store(picture);
                }
            }
            markIfOpaque(picture);
            return picture;
        }));
}

void SvgPicture::renderPartsAhead(
    const QString &resource, const QSize &size, qreal devicePixelRatio, const QRegion &region)
{
    const QSize pixels = pixelsFor(size, devicePixelRatio);
    const QRectF whole { QPointF(), QSizeF(size) };
    for (const QRect &rect : region) {
        const QRect part
            = pixelsCovering(QRectF(rect).intersected(whole), devicePixelRatio, pixels);
        const QString key = keyFor(resource, pixels, part);
        if (part.isEmpty() || renderedAhead().count(key))
            continue;
        renderedAhead().emplace(key,
            std::async(std::launch::async, [resource, pixels, part, folder = keptAheadFolder()] {
                // Rendered from the left edge of the part's rows, as a paint renders it, then cut.
                const auto renderPart = [&] {
                    return renderHere(
                        resource, pixels, QRect(0, part.top(), part.right() + 1, part.height()))
                        .copy(part);
                };
                QImage picture;
                if (folder.isEmpty()) {
                    picture = renderPart();
                } else {
                    const RenderedArtworkFile file(folder, resource, pixels, part);
                    picture = file.load();
                    if (picture.isNull()) {
                        picture = renderPart();
                        file.store(picture);
                    }
                }
                markIfOpaque(picture);
                return picture;
            }));
    }
}

void SvgPicture::keepRenderedAheadIn(const QString &folder)
{
    keptAheadFolder() = folder;
}

void SvgPicture::dropRenderedAhead()
{
    for (auto &[key, picture] : renderedAhead())
        picture.wait();
    renderedAhead().clear();
}

QImage SvgPicture::renderHere(const QString &resource, const QSize &pixels, const QRect &clip)
{
    QImage picture(clip.right() + 1, clip.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only whole rows from the left edge: a gradient is computed along each row from where
        // drawing starts, so a row begun elsewhere would come out a shade different.
        if (clip.top() > 0)
            painter.setClipRect(0, clip.top(), picture.width(), clip.height());
        renderer.render(&painter, QRectF(0, 0, pixels.width(), pixels.height()));
    }
    return picture;
}

void SvgPicture::markIfOpaque(QImage &picture)
{
    if (picture.format() == QImage::Format_ARGB32_Premultiplied
        && allOpaque(picture.constBits(), picture.sizeInBytes() / 4))
        picture.reinterpretAsFormat(QImage::Format_RGB32);
}

QPixmap SvgPicture::pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> kept;
    const QSize pixels = pixelsFor(size, devicePixelRatio);
    const bool keep = qint64(pixels.width()) * pixels.height() <= KeptPixels;
    const QString key = keyFor(resource, pixels);
    if (keep) {
        const auto found = kept.constFind(key);
        if (found != kept.cend())
            return *found;
    }
    // Opaque pictures are marked so already: the pixmap need not look at every pixel again.
    QPixmap picture = QPixmap::fromImage(
        render(resource, pixels, QRect(QPoint(), pixels)), Qt::NoOpaqueDetection);
    picture.setDevicePixelRatio(devicePixelRatio);
    if (keep)
        kept.insert(key, picture);
    return picture;
}

void SvgPicture::paint(QPainter &painter, const QString &resource, const QRect &target)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(target.topLeft(), pixmap(resource, target.size(), ratio));
}

void SvgPicture::keepFresh(
    QPixmap &held, const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    if (held.isNull() || held.devicePixelRatio() != devicePixelRatio
        || held.size() != pixelsFor(size, devicePixelRatio))
        held = pixmap(resource, size, devicePixelRatio);
}

void SvgPicture::paintPart(
    QPainter &painter, const QString &resource, const QRect &target, const QRegion &region)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = pixelsFor(target.size(), ratio);
    const QRectF whole { QPointF(), QSizeF(target.size()) };
    // Parts rendered ahead for exactly these rectangles are drawn as they are; the rest is
    // rendered here, in one go.
    QRegion rest;
    for (const QRect &rect : region) {
        const QRect cut = pixelsCovering(
            QRectF(rect.translated(-target.topLeft())).intersected(whole), ratio, pixels);
        const auto ahead = cut.isEmpty() ? renderedAhead().end()
                                         : renderedAhead().find(keyFor(resource, pixels, cut));
        if (ahead == renderedAhead().end()) {
            rest += rect;
            continue;
        }
        const QImage picture = ahead->second.get();
        renderedAhead().erase(ahead);
        drawPart(painter, target.topLeft(), pixels, ratio, picture, cut.topLeft());
    }
    const QRectF part
        = QRectF(rest.boundingRect().translated(-target.topLeft())).intersected(whole);
    if (part.isEmpty())
        return;
    // The part in the picture's pixels, widened to whole pixels.
    const QRect clip = pixelsCovering(part, ratio, pixels);
    QImage picture = render(resource, pixels, clip);
    picture.setDevicePixelRatio(ratio);
    drawPixelForPixel(painter, target.topLeft(), picture);
}

void SvgPicture::drawPixelForPixel(
    QPainter &painter, const QPointF &topLeft, const QPixmap &picture)
{
    drawOneForOne(painter, topLeft, picture);
}

void SvgPicture::drawPixelForPixel(QPainter &painter, const QPointF &topLeft, const QImage &picture)
{
    drawOneForOne(painter, topLeft, picture);
}

void SvgPicture::drawPixelForPixelOnce(
    QPainter &painter, const QPointF &topLeft, const QPixmap &picture)
{
    // The pixmap's own pixels, not a copy: a raster pixmap shares them.
    const QImage pixels = picture.toImage();
    const QTransform device = painter.deviceTransform();
    if (!drawsOneForOne(device, pixels.size(), picture.devicePixelRatio())) {
        drawPixelForPixel(painter, topLeft, picture);
        return;
    }
    // Bands of a few dozen pages: small beside the picture, large enough that the copy stays one
    // straight run of rows.
    constexpr int BandBytes = 256 * 1024;
    const int band = qMax(1, BandBytes / int(pixels.bytesPerLine()));
    drawUnscaled(painter, device, topLeft, [&](const QPointF &at) {
        for (int row = 0; row < pixels.height(); row += band) {
            const QRectF rows(0, row, pixels.width(), qMin(band, pixels.height() - row));
            painter.drawImage(rows.translated(at), pixels, rows);
            RenderedArtworkFile::giveBackRows(pixels, row, int(rows.height()));
        }
    });
}
