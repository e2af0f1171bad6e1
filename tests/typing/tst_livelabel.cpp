#include "fontsubstitutions.h"
#include "livelabel.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintDevice>
#include <QTest>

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
        for (const QString &text : Texts)
            QTest::newRow(qPrintable(text)) << text;
    }

    void drawsAsAPlainLabel()
    {
        QFETCH(QString, text);
        QLabel plain;
        LiveLabel live;
        setUp(&plain, QRect(0, 0, 156, 34));
        setUp(&live, QRect(0, 0, 156, 34));
        plain.setText(text);
        live.showText(text);
        QCOMPARE(live.text(), text);
        QCOMPARE(live.grab().toImage(), plain.grab().toImage());
    }

    // A change draws again only where the texts lie; what stays on the screen is what a label
    // that drew its whole box shows.
    void changesLeaveWhatAWholePaintShows()
    {
        QWidget window;
        window.resize(160, 80);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::darkBlue);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *live = new LiveLabel(&window);
        auto *whole = new LiveLabel(&window);
        setUp(live, QRect(0, 0, 156, 34));
        setUp(whole, QRect(0, 40, 156, 34));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const QString &text : Texts) {
            live->showText(text);
            QCoreApplication::processEvents();
        }
        for (const QString &text : { QStringLiteral("مفتاح الإدخال"), QStringLiteral("ك") }) {
            live->showText(text);
            QCoreApplication::processEvents();
        }
        whole->setText(QStringLiteral("ك"));
        QCoreApplication::processEvents();
        // What the window holds, in its own pixels, after the partial paints.
        QPaintDevice *held = window.backingStore()->paintDevice();
        QCOMPARE(held->devType(), int(QInternal::Image));
        const QImage screen = *static_cast<QImage *>(held);
        const qreal ratio = screen.devicePixelRatio();
        const int height = qRound(34 * ratio);
        QCOMPARE(screen.copy(0, 0, screen.width(), height),
            screen.copy(0, qRound(40 * ratio), screen.width(), height));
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
