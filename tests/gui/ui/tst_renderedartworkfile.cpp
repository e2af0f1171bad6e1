// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderedartworkfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// Rendered pictures kept between runs: a picture comes back exactly as it was kept, and only for
// the very artwork and size it was rendered from.
class TestRenderedArtworkFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString m_artwork;

    QString cache() const { return m_folder.filePath(QStringLiteral("cache")); }

    static QImage picture(const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba(x * 7, y * 13, x ^ y, (x + y) % 256)));
        }
        return image;
    }

    // What the kernel says of the page that holds a picture's row: whether it is mapped, and
    // whether it is a file's page rather than the program's own.
    struct Page
    {
        bool present;
        bool filesOwn;
    };
    static Page pageOf(const QImage &image, int row)
    {
        const int descriptor = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        quint64 entry = 0;
        const auto address = reinterpret_cast<quintptr>(image.constScanLine(row));
        const off_t at = off_t(address / quintptr(sysconf(_SC_PAGESIZE)) * sizeof entry);
        const bool read = pread(descriptor, &entry, sizeof entry, at) == sizeof entry;
        close(descriptor);
        return { read && (entry >> 63 & 1), read && (entry >> 61 & 1) };
    }

    bool writeArtwork(const QByteArray &text) const
    {
        QFile file(m_artwork);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private Q_SLOTS:
    void init()
    {
        m_artwork = m_folder.filePath(QStringLiteral("backdrop.svg"));
        QVERIFY(writeArtwork("<svg/>"));
        QDir(cache()).removeRecursively();
    }

    void comesBackAsKept()
    {
        const QSize size(321, 77);
        const RenderedArtworkFile file(cache(), m_artwork, size);
        QVERIFY(file.load().isNull());
        const QImage kept = picture(size);
        QVERIFY(file.store(kept));
        const QImage read = RenderedArtworkFile(cache(), m_artwork, size).load();
        QCOMPARE(read.format(), kept.format());
        QCOMPARE(read, kept);
    }

    // Another size, or artwork that changed since (a new version of the program), is rendered
    // anew rather than read back.
    void onlyForTheSameArtworkAndSize()
    {
        const QSize size(64, 48);
        QVERIFY(RenderedArtworkFile(cache(), m_artwork, size).store(picture(size)));
        QVERIFY(RenderedArtworkFile(cache(), m_artwork, QSize(64, 49)).load().isNull());
        QVERIFY(writeArtwork("<svg><rect/></svg>"));
        const RenderedArtworkFile changed(cache(), m_artwork, size);
        QCOMPARE(changed.path(), RenderedArtworkFile(cache(), m_artwork, size).path());
        QVERIFY(changed.load().isNull());
        // The new picture replaces the old one.
        QVERIFY(changed.store(picture(size)));
        QVERIFY(!changed.load().isNull());
    }

    // A file cut short (a full disk, a crash elsewhere) or not of this kind is not read.
    void damagedFilesAreNotRead_data()
    {
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("cut short") << -100;
        QTest::newRow("only the start") << 10;
        QTest::newRow("empty") << 0;
    }
    void damagedFilesAreNotRead()
    {
        QFETCH(int, keptBytes);
        const QSize size(40, 30);
        const RenderedArtworkFile file(cache(), m_artwork, size);
        QVERIFY(file.store(picture(size)));
        QFile kept(file.path());
        QVERIFY(kept.open(QIODevice::ReadWrite));
        QVERIFY(kept.resize(keptBytes < 0 ? kept.size() + keptBytes : keptBytes));
        kept.close();
        QVERIFY(file.load().isNull());
    }

    // A picture read back may be painted on, and the kept file replaced while it is shown: each
    // keeps its own pixels.
    void aPictureReadBackAndTheFileStayApart()
    {
        const QSize size(64, 48);
        const RenderedArtworkFile file(cache(), m_artwork, size);
        const QImage kept = picture(size);
        QVERIFY(file.store(kept));
        QImage shown = file.load();
        QVERIFY(!shown.isNull());

        shown.setDevicePixelRatio(2);
        shown.fill(Qt::red);
        QCOMPARE(file.load(), kept);

        const QImage shownAgain = file.load();
        const QImage replacement = picture(size).mirrored(true, false);
        QVERIFY(file.store(replacement));
        QCOMPARE(shownAgain, kept);
        QCOMPARE(file.load(), replacement);
    }

    // A picture drawn once gives its memory back as it goes: the rows read as before, and rows
    // painted on keep what was painted.
    void rowsGivenBackReadAsBeforeAndPaintedRowsStay()
    {
        // Four rows a page.
        const QSize size(256, 64);
        const RenderedArtworkFile file(cache(), m_artwork, size);
        const QImage kept = picture(size);
        QVERIFY(file.store(kept));
        QImage shown = file.load();
        QVERIFY(!shown.isNull());
        const bool mapped = pageOf(shown, 32).filesOwn;

        const QRect painted(0, 8, size.width(), 8);
        QImage expected = kept;
        for (QImage *image : { &shown, &expected }) {
            for (int y = painted.top(); y <= painted.bottom(); ++y) {
                for (int x = 0; x < size.width(); ++x)
                    image->setPixel(x, y, qRgb(200, 0, x % 256));
            }
        }
        RenderedArtworkFile::giveBackRows(shown, 0, size.height());

        if (mapped) {
            QVERIFY(!pageOf(shown, 32).present);
            QVERIFY(pageOf(shown, painted.top()).present);
        }
        QCOMPARE(shown, expected);
        // Given back twice, and a picture of the program's own memory, which is left alone.
        RenderedArtworkFile::giveBackRows(shown, 0, size.height());
        QImage own = kept.copy();
        RenderedArtworkFile::giveBackRows(own, 0, size.height());
        QCOMPARE(shown, expected);
        QCOMPARE(own, kept);
        if (!mapped)
            QSKIP("the cache folder's filesystem is not one the pictures are mapped from");
    }

    void onlyItsOwnKindOfPictureIsKept()
    {
        const QSize size(20, 10);
        const RenderedArtworkFile file(cache(), m_artwork, size);
        QVERIFY(!file.store(picture(QSize(21, 10))));
        QVERIFY(!file.store(picture(size).convertToFormat(QImage::Format_RGB32)));
        QVERIFY(file.load().isNull());
    }
};

QTEST_GUILESS_MAIN(TestRenderedArtworkFile)
#include "tst_renderedartworkfile.moc"
