// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "litkeylook.h"
#include "overlaypicture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

class Mark : public QWidget
{
public:
    Mark(bool overlay, const QRect &geometry, QWidget *parent)
        : QWidget(parent)
        , m_overlay(overlay)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_overlay)
            m_picture.draw(painter, *this, paintLitKeyLook);
        else
            paintLitKeyLook(painter);
    }

private:
    bool m_overlay;
    OverlayPicture m_picture;
};

} // namespace

// A picture of a widget, copied into place, looks exactly as the widget painting itself there.
class TestOverlayPicture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void looksAsPaintedInPlace_data()
    {
        QTest::addColumn<QPoint>("place");
        // At this scale 10 falls on a pixel, 7 and 163 between two.
        QTest::newRow("on a pixel") << QPoint(10, 10);
        QTest::newRow("between pixels") << QPoint(7, 10);
        QTest::newRow("between pixels both ways") << QPoint(163, 7);
    }

    void looksAsPaintedInPlace()
    {
        QFETCH(QPoint, place);
        QWidget inPlace;
        QWidget copied;
        for (QWidget *window : { &inPlace, &copied }) {
            window->resize(220, 60);
            new Mark(window == &copied, QRect(place, QSize(30, 22)), window);
        }
        const QImage expected = inPlace.grab().toImage();
        QCOMPARE(copied.grab().toImage(), expected);
        // Drawn a second time from the picture kept.
        QCOMPARE(copied.grab().toImage(), expected);
    }
};

int main(int argc, char **argv)
{
    // The scale of a full-screen run on a 1920 x 1080 display, where rounding shows.
    qputenv("QT_SCALE_FACTOR", "1.8");
    QApplication app(argc, argv);
    TestOverlayPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_overlaypicture.moc"
