// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontsubstitutions.h"
#include "labelfit.h"
#include "livelabel.h"
#include "partialpaints.h"

#include <QApplication>
#include <QTest>
#include <QtMath>

namespace {

const QStringList Texts { QStringLiteral("ك"), QStringLiteral("ت"), QStringLiteral("ي"),
    QStringLiteral("مفتاح الإدخال"), QStringLiteral("مسطرة المسافة"), QStringLiteral("◌َ"),
    QStringLiteral("!"), QStringLiteral("letter") };

// The next-letter strip as the typing screens set it up.
void setUp(QLabel *label, const QRect &geometry)
{
    QFont font(QStringLiteral("Arabic Transparent"));
    font.setPointSizeF(18);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    label->setPalette(palette);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setGeometry(geometry);
    // Set smaller until its longest caption fits, as the typing screens set it.
    const QString text = label->text();
    label->setText(QStringLiteral("مفتاح الإدخال"));
    LabelFit::shrinkToFit(label, geometry.size());
    label->resize(geometry.size());
    label->setText(text);
}

} // namespace

class TestLiveLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { FontSubstitutions::install(); }

    // It draws its text itself, from shapes it keeps: exactly where and as a plain label does.
    void drawsAsAPlainLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        for (const QString &text : Texts) {
            // The strips of the lesson and of the tests: the latter starts between two pixels.
            QTest::addRow("%s, lesson", qPrintable(text)) << text << QPoint(216, 528);
            QTest::addRow("%s, test", qPrintable(text)) << text << QPoint(223, 536);
        }
    }

    void drawsAsAPlainLabel()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QWidget plainScreen;
        QWidget liveScreen;
        auto *plain = new QLabel(&plainScreen);
        auto *live = new LiveLabel(&liveScreen);
        setUp(plain, QRect(place, QSize(156, 34)));
        setUp(live, QRect(place, QSize(156, 34)));
        plain->setText(text);
        live->showText(text);
        QCOMPARE(live->text(), text);
        // Whole screens, so that the strip lies on the pixels where it lies on a screen.
        plainScreen.resize(400, 580);
        liveScreen.resize(400, 580);
        QCOMPARE(liveScreen.grab().toImage(), plainScreen.grab().toImage());
    }

    // A change draws again only where the texts lie; what stays on the screen must be, after
    // every change, what a label that drew its whole box shows. Also where the strip starts
    // between two pixels (at this scale, 1 and 46 fall at eight tenths of a pixel).
    void changesLeaveWhatAWholePaintShows_data()
    {
        QTest::addColumn<int>("liveTop");
        QTest::addColumn<int>("wholeTop");
        QTest::newRow("on a pixel") << 0 << 40;
        QTest::newRow("between pixels") << 1 << 46;
    }

    void changesLeaveWhatAWholePaintShows()
    {
        QFETCH(int, liveTop);
        QFETCH(int, wholeTop);
        QWidget window;
        window.resize(160, 90);
        PartialPaints::fillWith(window, Qt::darkBlue);
        auto *live = new LiveLabel(&window);
        auto *whole = new QLabel(&window);
        setUp(live, QRect(0, liveTop, 156, 34));
        setUp(whole, QRect(0, wholeTop, 156, 34));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList shown
            = QStringLiteral("ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي ى ة ء ئ ؤ لا")
                  .split(QLatin1Char(' '));
        shown += Texts;
        shown += QStringLiteral("م");
        for (const QString &text : std::as_const(shown)) {
            live->showText(text);
            whole->setText(text);
            QCoreApplication::processEvents();
            const QImage screen = PartialPaints::held(window);
            QVERIFY(!screen.isNull());
            const qreal ratio = screen.devicePixelRatio();
            const int height = qCeil(34 * ratio) + 1;
            QVERIFY2(screen.copy(0, qFloor(liveTop * ratio), screen.width(), height)
                    == screen.copy(0, qFloor(wholeTop * ratio), screen.width(), height),
                qPrintable(text));
        }
    }
};

int main(int argc, char **argv)
{
    // The scale of a full-screen run on a 1920 x 1080 display, where rounding shows.
    qputenv("QT_SCALE_FACTOR", "1.8");
    QApplication app(argc, argv);
    TestLiveLabel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livelabel.moc"
