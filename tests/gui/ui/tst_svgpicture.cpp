// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include <QDir>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gradients across the whole picture, whose shade depends on where a row's drawing starts, and
// small shapes with soft edges: what the backdrop is made of.
const char Artwork[]
    = "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600'\n"
      "    viewBox='0 0 800 600' preserveAspectRatio='none'>\n"
      "  <defs>\n"
      "    <radialGradient id='glow' cx='400' cy='300' r='420' gradientUnits='userSpaceOnUse'>\n"
      "      <stop offset='0' stop-color='#1C1CA6'/><stop offset='1' stop-color='#000080'/>\n"
      "    </radialGradient>\n"
      "    <linearGradient id='sheen' x1='0' y1='0' x2='1' y2='1'>\n"
      "      <stop offset='0' stop-color='#FFFFFF' stop-opacity='0'/>\n"
      "      <stop offset='0.4' stop-color='#FFFFFF' stop-opacity='0.06'/>\n"
      "      <stop offset='1' stop-color='#FFFFFF' stop-opacity='0'/>\n"
      "    </linearGradient>\n"
      "  </defs>\n"
      "  <rect x='0' y='0' width='800' height='600' fill='url(#glow)'/>\n"
      "  <rect x='5' y='5' width='32' height='32' rx='6' fill='#C0C0FF' fill-opacity='0.2'\n"
      "      stroke='#C0C0FF' stroke-opacity='0.4' stroke-width='1.2'/>\n"
      "  <rect x='700' y='520' width='32' height='32' rx='6' fill='#C0C0FF' fill-opacity='0.2'\n"
      "      stroke='#C0C0FF' stroke-opacity='0.4' stroke-width='1.2'/>\n"
      "  <circle cx='400' cy='300' r='150' fill='#FFFFFF' fill-opacity='0.1'/>\n"
      "  <rect x='0' y='0' width='800' height='600' fill='url(#sheen)'/>\n"
      "</svg>\n";

// Artwork that leaves its corners clear.
const char ClearCorners[]
    = "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='60' viewBox='0 0 80 60'>\n"
      "  <rect x='0' y='0' width='80' height='60' rx='12' fill='#C0C0FF'/>\n"
      "</svg>\n";

// A picture of pixels at ratio with every pixel different, opaque or partly see-through.
QImage testCard(const QSize &pixels, qreal ratio, bool opaque)
{
    QImage image(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = opaque ? 255 : (x * 3 + y) % 256;
            image.setPixel(x, y, qPremultiply(qRgba(x % 256, y % 256, (x * y) % 256, alpha)));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

class TestSvgPicture : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString m_artwork;

    // A window's worth of pixels at ratio, as a widget paints them: navy, then the picture.
    QImage painted(qreal ratio, const QSize &size, const QRegion *part) const
    {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(0, 0, 128));
        QPainter painter(&image);
        if (part) {
            painter.setClipRegion(*part);
            SvgPicture::paintPart(painter, m_artwork, QRect(QPoint(), size), *part);
        } else {
            SvgPicture::paint(painter, m_artwork, QRect(QPoint(), size));
        }
        return image;
    }

    // The pixels inside part (at ratio) in which partly differs from whole; pixels only partly
    // inside are left to their neighbours. compared counts the pixels looked at.
    static int differingInside(
        const QRegion &part, qreal ratio, const QImage &whole, const QImage &partly, int *compared)
    {
        int differing = 0;
        for (const QRect &rect : QTransform::fromScale(ratio, ratio).map(part)) {
            const QRect inner = rect.adjusted(1, 1, -1, -1).intersected(whole.rect());
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    ++*compared;
                    differing += whole.pixel(x, y) != partly.pixel(x, y);
                }
            }
        }
        return differing;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_artwork = m_folder.filePath(QStringLiteral("art.svg"));
        QFile file(m_artwork);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Artwork);
    }

    void partIsPaintedAsTheWhole_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRegion>("part");
        const QSize size(1067, 600);
        QRegion sides(0, 0, 133, 600);
        sides += QRect(933, 0, 134, 600);
        QTest::newRow("the sides around a screen, full screen at 1.8") << 1.8 << sides;
        QTest::newRow("a badge near the bottom left") << 1.8 << QRegion(6, 568, 40, 26);
        QTest::newRow("a patch in the middle") << 1.8 << QRegion(401, 233, 150, 77);
        QTest::newRow("the right edge at an odd ratio") << 1.28 << QRegion(1000, 0, 67, 600);
        QTest::newRow("the whole picture at 1") << 1.0 << QRegion(QRect(QPoint(), size));
    }

    // The backdrop is painted only where it shows, and never kept: every pixel painted must be
    // the one painting the whole picture gives.
    void partIsPaintedAsTheWhole()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRegion, part);
        const QSize size(1067, 600);
        int compared = 0;
        QCOMPARE(differingInside(part, ratio, painted(ratio, size, nullptr),
                     painted(ratio, size, &part), &compared),
            0);
        QVERIFY(compared > 0);
    }

    void partsRenderedAheadArePaintedAsTheWhole_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRegion>("sides");
        QRegion sides(0, 0, 133, 600);
        sides += QRect(933, 0, 134, 600);
        QTest::newRow("full screen at 1.8") << 1.8 << sides;
        QTest::newRow("an odd ratio") << 1.28 << sides;
    }

    // The backdrop's sides are rendered ahead apart, and kept apart on disk: painted from there,
    // they give the pixels painting the whole picture gives.
    void partsRenderedAheadArePaintedAsTheWhole()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRegion, sides);
        const QSize size(1067, 600);
        const QImage whole = painted(ratio, size, nullptr);
        QTemporaryDir kept;
        SvgPicture::keepRenderedAheadIn(kept.path());
        for (const char *run : { "first run", "next run, from disk" }) {
            SvgPicture::renderPartsAhead(m_artwork, size, ratio, sides);
            int compared = 0;
            QVERIFY2(
                differingInside(sides, ratio, whole, painted(ratio, size, &sides), &compared) == 0,
                run);
            QVERIFY(compared > 0);
        }
        // One file for each side, none for the middle nor the whole.
        QCOMPARE(QDir(kept.path()).entryList(QDir::Files).size(), 2);
        SvgPicture::keepRenderedAheadIn(QString());
    }

    // The first frame's pictures are rendered on threads of their own, and kept on disk for the
    // next runs: what a paint takes from there is what rendering it then would have given.
    void renderedAheadIsRenderedAlike()
    {
        const QSize size(800, 600);
        const QImage here = SvgPicture::pixmap(m_artwork, size, 1.8).toImage();
        QTemporaryDir kept;
        SvgPicture::keepRenderedAheadIn(kept.path());
        for (const char *run : { "first run", "next run, from disk" }) {
            SvgPicture::renderAhead(m_artwork, size, 1.8);
            const QImage ahead = SvgPicture::pixmap(m_artwork, size, 1.8).toImage();
            QVERIFY2(ahead == here, run);
        }
        QCOMPARE(QDir(kept.path()).entryList(QDir::Files).size(), 1);
        SvgPicture::keepRenderedAheadIn(QString());
        // A picture no paint took is dropped with the stage.
        SvgPicture::renderAhead(m_artwork, QSize(400, 300), 1.0);
        SvgPicture::dropRenderedAhead();
    }

    void drawnPixelForPixelAsAtItsRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("a screen on the full-screen stage at 1.8") << 1.8 << QPoint(133, 0) << true;
        QTest::newRow("see-through, at 1.8") << 1.8 << QPoint(133, 0) << false;
        QTest::newRow("at 1.28, a fraction of a pixel down") << 1.28 << QPoint(133, 3) << true;
        QTest::newRow("at an uneven ratio") << 1.7075 << QPoint(57, 41) << false;
        QTest::newRow("at 2.4, past a half pixel") << 2.4 << QPoint(13, 7) << true;
        QTest::newRow("at 1") << 1.0 << QPoint(10, 10) << false;
    }

    // A screen's background is copied pixel for pixel instead of drawn at the painter's scale:
    // it lands on the very pixels, with the very colours, that drawing it at its ratio gives.
    void drawnPixelForPixelAsAtItsRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPoint, topLeft);
        QFETCH(bool, opaque);
        const QImage picture = testCard(QSize(400, 300) * ratio, ratio, opaque);
        QImage atRatio(QSize(640, 480) * ratio, QImage::Format_RGB32);
        atRatio.setDevicePixelRatio(ratio);
        atRatio.fill(QColor(0, 0, 128));
        QImage fromImage = atRatio.copy();
        QImage fromPixmap = atRatio.copy();
        {
            QPainter painter(&atRatio);
            painter.drawImage(topLeft, picture);
        }
        {
            QPainter painter(&fromImage);
            SvgPicture::drawPixelForPixel(painter, topLeft, picture);
        }
        {
            QPainter painter(&fromPixmap);
            QPixmap pixmap = QPixmap::fromImage(picture);
            pixmap.setDevicePixelRatio(ratio);
            SvgPicture::drawPixelForPixel(painter, topLeft, pixmap);
        }
        QCOMPARE(fromImage, atRatio);
        QCOMPARE(fromPixmap, atRatio);
    }

    // Pictures without a transparent pixel are copied, not blended, when drawn; one with clear
    // corners keeps them clear.
    void onlyOpaqueArtworkIsMarkedOpaque()
    {
        const QString clear = m_folder.filePath(QStringLiteral("clear.svg"));
        QFile file(clear);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ClearCorners);
        file.close();
        QVERIFY(!SvgPicture::pixmap(m_artwork, QSize(80, 60), 1.8).hasAlphaChannel());
        const QPixmap corners = SvgPicture::pixmap(clear, QSize(80, 60), 1.8);
        QVERIFY(corners.hasAlphaChannel());
        QCOMPARE(qAlpha(corners.toImage().pixel(0, 0)), 0);
        QCOMPARE(qAlpha(corners.toImage().pixel(72, 54)), 255);
    }

    // Small pictures are kept once rendered; a picture the size of a screen is not, so that it
    // goes with whoever shows it.
    void keepsOnlySmallPictures()
    {
        const QPixmap cursor = SvgPicture::pixmap(m_artwork, QSize(32, 32), 1.8);
        QCOMPARE(SvgPicture::pixmap(m_artwork, QSize(32, 32), 1.8).cacheKey(), cursor.cacheKey());
        const QPixmap screen = SvgPicture::pixmap(m_artwork, QSize(800, 600), 1.8);
        QCOMPARE(screen.size(), QSize(1440, 1080));
        QCOMPARE(screen.devicePixelRatio(), 1.8);
        QVERIFY(
            SvgPicture::pixmap(m_artwork, QSize(800, 600), 1.8).cacheKey() != screen.cacheKey());

        QPixmap held;
        SvgPicture::keepFresh(held, m_artwork, QSize(800, 600), 1.8);
        const qint64 key = held.cacheKey();
        SvgPicture::keepFresh(held, m_artwork, QSize(800, 600), 1.8);
        QCOMPARE(held.cacheKey(), key);
        SvgPicture::keepFresh(held, m_artwork, QSize(800, 600), 1.0);
        QCOMPARE(held.size(), QSize(800, 600));
    }
};

QTEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
