/*
 * Renders SVG resources into images at a given pixel size, using two caches. The first holds
 * pictures started ahead on worker threads, each taken once by render. The second holds small
 * finished pixmaps, kept by resource and pixel size. pixmap checks the kept pixmaps first, then
 * calls render, which uses a picture rendered ahead if there is one and otherwise renders on the
 * spot. paintPart renders only from the origin as far as a repaint's area reaches. renderAhead can
 * also load and store finished pictures in the folder that keepRenderedAheadIn sets.
 */
#include "svgpicture.h"

#include "renderedartworkfile.h"

#include <QHash>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <cmath>
#include <future>
#include <map>

namespace {

// Pictures up to this many pixels (a megabyte) are kept once rendered.
constexpr qint64 KeptPixels = 512 * 512;

QSize pixelsFor(const QSize &size, qreal devicePixelRatio)
{
    // Scales a logical size to device pixels, rounding each side; 40x40 at ratio 1.5 gives 60x60.
    return size * devicePixelRatio;
}

QString keyFor(const QString &resource, const QSize &pixels)
{
    // The ratio enters only through the pixel size. For example, ":/a.svg" at 60x60 pixels gives
    // ":/a.svg@60x60".
    return QStringLiteral("%1@%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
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

} // namespace

QImage SvgPicture::render(const QString &resource, const QSize &pixels, const QRect &clip)
{
    // A picture rendered ahead is taken whatever clip was asked for, since it covers the full
    // size. get() waits if it is still rendering, and the entry is erased, so it serves once.
    const auto ahead = renderedAhead().find(keyFor(resource, pixels));
    if (ahead != renderedAhead().end()) {
        QImage picture = ahead->second.get();
        renderedAhead().erase(ahead);
        return picture;
    }
    return renderHere(resource, pixels, clip);
}

void SvgPicture::renderAhead(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    const QSize pixels = pixelsFor(size, devicePixelRatio);
    const QString key = keyFor(resource, pixels);
    // Nothing starts for a size that is empty after scaling, or for a key already being rendered
    // ahead.
    if (pixels.isEmpty() || renderedAhead().count(key))
        return;
    // Rendering artwork, text included, on an image is safe off the GUI thread.
    renderedAhead().emplace(
        key, std::async(std::launch::async, [resource, pixels, folder = keptAheadFolder()] {
            // The folder was copied into the task when it started, so a later keepRenderedAheadIn
            // affects only renders started afterwards. With no folder, the picture is only
            // rendered.
            if (folder.isEmpty())
                return renderHere(resource, pixels, QRect(QPoint(), pixels));
            const RenderedArtworkFile file(folder, resource, pixels);
            QImage picture = file.load();
            // A null image from the file leads to a fresh render, which is then stored for later
            // runs.
            if (picture.isNull()) {
                picture = renderHere(resource, pixels, QRect(QPoint(), pixels));
                file.store(picture);
            }
            return picture;
        }));
}

void SvgPicture::keepRenderedAheadIn(const QString &folder)
{
    keptAheadFolder() = folder;
}

void SvgPicture::dropRenderedAhead()
{
    // Every task is waited for first. Clearing would block the same way, because a future from
    // std::async joins its task when destroyed.
    for (auto &[key, picture] : renderedAhead())
        picture.wait();
    renderedAhead().clear();
}

QImage SvgPicture::renderHere(const QString &resource, const QSize &pixels, const QRect &clip)
{
    // The image reaches from the origin only to the clip's right and bottom edges. A clip of
    // (0,40)-(99,59) gives a 100x60 image whose top 40 rows stay transparent.
    QImage picture(clip.right() + 1, clip.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    // An invalid resource yields a transparent picture of the asked size.
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only whole rows from the left edge: a gradient is computed along each row from where
        // drawing starts, so a row begun elsewhere would come out a shade different.
        if (clip.top() > 0)
            painter.setClipRect(0, clip.top(), picture.width(), clip.height());
        // The artwork is always scaled to the full pixel size; a smaller image only crops it.
        renderer.render(&painter, QRectF(0, 0, pixels.width(), pixels.height()));
    }
    return picture;
}

QPixmap SvgPicture::pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> kept;
    const QSize pixels = pixelsFor(size, devicePixelRatio);
    // The width is widened to qint64 so the product cannot overflow. 600x500 gives 300000 pixels,
    // which is above 262144, so that size is rendered again on every call.
    const bool keep = qint64(pixels.width()) * pixels.height() <= KeptPixels;
    const QString key = keyFor(resource, pixels);
    if (keep) {
        const auto found = kept.constFind(key);
        if (found != kept.cend())
            return *found;
    }
    QPixmap picture = QPixmap::fromImage(render(resource, pixels, QRect(QPoint(), pixels)));
    // With the ratio set, painters draw the pixmap at its logical size.
    picture.setDevicePixelRatio(devicePixelRatio);
    if (keep)
        kept.insert(key, picture);
    return picture;
}

void SvgPicture::paint(QPainter &painter, const QString &resource, const QRect &target)
{
    // A painter with no device draws at ratio 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(target.topLeft(), pixmap(resource, target.size(), ratio));
}

void SvgPicture::keepFresh(
    QPixmap &held, const QString &resource, const QSize &size, qreal devicePixelRatio)
{
    // Renders again only when the held pixmap is null or was made for another ratio or pixel size.
    // A 40x40 pixmap held at ratio 1 is replaced on a ratio-2 screen, which needs 80x80.
    if (held.isNull() || held.devicePixelRatio() != devicePixelRatio
        || held.size() != pixelsFor(size, devicePixelRatio))
        held = pixmap(resource, size, devicePixelRatio);
}

void SvgPicture::paintPart(
    QPainter &painter, const QString &resource, const QRect &target, const QRegion &region)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = pixelsFor(target.size(), ratio);
    // The region's bounding box is moved into the target's own coordinates and cut to the target,
    // so parts outside the target draw nothing.
    const QRectF part = QRectF(region.boundingRect().translated(-target.topLeft()))
                            .intersected(QRectF(QPointF(), QSizeF(target.size())));
    if (part.isEmpty())
        return;
    // The part in the picture's pixels, widened to whole pixels.
    const QRect clip = QRect(
        QPoint(int(std::floor(part.left() * ratio)), int(std::floor(part.top() * ratio))),
        QPoint(int(std::ceil(part.right() * ratio)) - 1, int(std::ceil(part.bottom() * ratio)) - 1))
                           .intersected(QRect(QPoint(), pixels));
    // The clip is widened to whole pixels: a part from x 10 to 20 at ratio 1.5 covers pixels 15
    // through 29.
    QImage picture = render(resource, pixels, clip);
    picture.setDevicePixelRatio(ratio);
    // The image begins at the picture's origin, so it is drawn at the target's top-left; its
    // transparent rows leave what lies beneath as it was.
    painter.drawImage(target.topLeft(), picture);
}
