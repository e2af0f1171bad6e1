// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "echobox.h"
#include "fontsubstitutions.h"
#include "partialpaints.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QtMath>

namespace {

const QString Line = QStringLiteral("كمنت شسيب كمنت شسيب");

// Returns the text cut to 1, 2, … size UTF-16 units, so "abc" gives "a", "ab", "abc"; empty text
// gives an empty list.
QStringList prefixes(const QString &text)
{
    QStringList shown;
    for (int i = 1; i <= text.size(); ++i)
        shown.append(text.left(i));
    return shown;
}

// Records the area each paint of a widget covers.
class PaintAreas : public QObject
{
public:
    QVector<QRegion> regions;

    // Returning false lets every paint still reach the widget; the filter only records the area.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

// Where anything but the white background was drawn.
QRect ink(const QImage &image)
{
    // Any pixel not exactly white counts, so anti-aliased edges widen the box. The result stays a
    // null QRect when the image is all white.
    QRect found;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != white)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The rectangles a QRegion iterates do not overlap, so their summed areas equal the region's area;
// qint64 keeps each product from overflowing.
qint64 pixels(const QRegion &region)
{
    qint64 count = 0;
    for (const QRect &rect : region)
        count += qint64(rect.width()) * rect.height();
    return count;
}

} // namespace

class TestEchoBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The box draws again only what a keystroke changed; whatever it leaves on the screen must
    // be what a box that drew the whole line at once shows.
    void keystrokesLeaveWhatAWholePaintShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("a line typed letter by letter") << prefixes(Line);
        QTest::newRow("a vowel mark on its dotted circle")
            << QStringList { QStringLiteral("بَ"), QStringLiteral("بَ ◌ُ"), QStringLiteral("بَ ◌ُت") };
        QTest::newRow("numbers among the words: the line is shaped whole")
            << prefixes(QStringLiteral("درس 12 و 345 كتب"));
        QTest::newRow("a line longer than the box keeps its newest letter in view")
            << prefixes(Line + QLatin1Char(' ') + Line + QLatin1Char(' ') + Line);
        QTest::newRow("a new line after a full one")
            << (QStringList { Line, QString(), QStringLiteral("ش"), QStringLiteral("شس") });
        QTest::newRow("a word taken back") << QStringList { QStringLiteral("كمنت شسيب"),
            QStringLiteral("كمنت ش"), QStringLiteral("كمنت شت") };
    }

    // The top box gets every step, with events processed after each one so that each keystroke
    // paints on its own instead of being merged. The bottom box gets only the last step, and the
    // two halves of what the window holds must match.
    void keystrokesLeaveWhatAWholePaintShows()
    {
        QFETCH(QStringList, steps);
        QWidget window;
        window.resize(300, 80);
        PartialPaints::fillWith(window, Qt::white);
        auto *typed = new EchoBox(QRect(0, 0, 300, 40), &window);
        auto *whole = new EchoBox(QRect(0, 40, 300, 40), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const QString &step : std::as_const(steps)) {
            typed->showTyped(step);
            QCoreApplication::processEvents();
        }
        whole->showTyped(steps.last());
        QCoreApplication::processEvents();

        QCOMPARE(typed->text(), steps.last());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(typed);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), steps.last());
        const QImage screen = PartialPaints::held(window);
        QVERIFY(!screen.isNull());
        // The window stacks two boxes of equal height, so half the held image separates the typed
        // box from the whole one.
        const int half = screen.height() / 2;
        QImage blank(screen.width(), half, screen.format());
        blank.fill(Qt::white);
        // A non-empty line must leave ink in the lower half, or the comparison below could pass
        // with both halves blank.
        QVERIFY(steps.last().isEmpty() || screen.copy(0, half, screen.width(), half) != blank);
        QCOMPARE(
            screen.copy(0, 0, screen.width(), half), screen.copy(0, half, screen.width(), half));
    }

    // It stands for a read-only, right-aligned line edit, and shows the line as one did: the same
    // height, the words the same distance apart, the line's ends within the two pixels by which
    // the line edit shifts a line as its rounded width and its last letter's overhang change.
    void looksAsTheLineEditItReplaces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("one word") << QStringLiteral("كمنت");
        QTest::newRow("two words") << QStringLiteral("كمنت شسيب");
        QTest::newRow("a line") << Line;
        QTest::newRow("a word begun") << QStringLiteral("كمنت شسيب كمنت شسيب كمن");
        QTest::newRow("a vowel mark on its dotted circle") << QStringLiteral("بَ ◌ُت");
        QTest::newRow("numbers among the words") << QStringLiteral("درس 12 و 345");
        QTest::newRow("a line longer than the box")
            << Line + QLatin1Char(' ') + Line + QLatin1Char(' ') + Line + QLatin1Char(' ') + Line;
    }

    void looksAsTheLineEditItReplaces()
    {
        QFETCH(QString, typed);
        const QRect box(0, 0, 592, 38);
        QWidget echoed;
        QWidget edited;
        for (QWidget *window : { &echoed, &edited }) {
            window->resize(box.size());
            window->setStyleSheet(QStringLiteral("background: white"));
        }
        auto *echo = new EchoBox(box, &echoed);
        auto *edit = new QLineEdit(&edited);
        edit->setGeometry(box);
        edit->setReadOnly(true);
        edit->setLayoutDirection(Qt::RightToLeft);
        edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        edit->setFrame(false);
        // Both widgets use the same font, so any difference comes from layout alone.
        edit->setFont(echo->font());
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: black; }"));

        echo->showTyped(typed);
        edit->setText(typed);
        // With the cursor at the end, the line edit scrolls to its last letters as the box does
        // for an overlong line.
        edit->setCursorPosition(int(typed.size()));
        const QImage echoImage = echoed.grab().toImage();
        const QRect echoInk = ink(echoImage);
        const QRect editInk = ink(edited.grab().toImage());
        // Two logical pixels in device pixels: at the scale of 1.8 set in main, qCeil(3.6) gives
        // 4.
        const int twoPixels = qCeil(2 * echoImage.devicePixelRatio());
        QVERIFY(!editInk.isEmpty());
        QCOMPARE(echoInk.top(), editInk.top());
        QCOMPARE(echoInk.bottom(), editInk.bottom());
        QVERIFY2(std::abs(echoInk.left() - editInk.left()) <= twoPixels
                && std::abs(echoInk.right() - editInk.right()) <= twoPixels
                && std::abs(echoInk.width() - editInk.width()) <= 1,
            qPrintable(QDebug::toString(echoInk) + QLatin1String(" against ")
                + QDebug::toString(editInk)));
    }

    // The filter is installed after the first line has painted, so only the paint caused by the
    // added letter is recorded. It must be a single paint covering under a quarter of the box: for
    // 600 x 40 = 24000, fewer than 6000 pixels.
    void aLetterRedrawsOnlyItsWord()
    {
        QWidget window;
        window.resize(600, 40);
        auto *box = new EchoBox(QRect(0, 0, 600, 40), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showTyped(QStringLiteral("كمنت شسيب كمنت"));
        QCoreApplication::processEvents();

        PaintAreas areas;
        box->installEventFilter(&areas);
        box->showTyped(QStringLiteral("كمنت شسيب كمنت ش"));
        QCoreApplication::processEvents();
        QCOMPARE(areas.regions.size(), 1);
        QVERIFY2(pixels(areas.regions.first()) * 4 < qint64(box->width()) * box->height(),
            qPrintable(QDebug::toString(areas.regions.first())));
    }
};

// The scale is set before QApplication is built, since it is read when the application starts;
// font substitutions are installed once the application exists.
int main(int argc, char **argv)
{
    // The scale of a full-screen run on a 1920 x 1080 display, where rounding shows.
    qputenv("QT_SCALE_FACTOR", "1.8");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    TestEchoBox test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_echobox.moc"
