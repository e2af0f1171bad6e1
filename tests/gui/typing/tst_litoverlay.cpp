// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "litkeylook.h"
#include "litoverlay.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>

namespace {

// What lies beneath the marks, as the screen and the keyboard are: a background that changes
// every few pixels, and a plate that leaves the background showing at its corners. (A gradient
// would not do: Qt shades one a little differently depending on where a repaint begins.)
class Backdrop : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter painter(this);
        for (int y = 0; y < height(); y += 3) {
            for (int x = 0; x < width(); x += 3)
                painter.fillRect(x, y, 3, 3, QColor(20 + x % 200, 40 + y, 160 + (x + y) % 90));
        }
    }
};

class Plate : public QWidget
{
public:
    QColor colour = QColor(40, 60, 200, 180);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    }
};

class Mark : public LitOverlay
{
public:
    Mark(const QRect &geometry, QWidget *parent)
        : LitOverlay(QStringLiteral("Mark"), geometry, parent)
    {
    }

protected:
    void paintLook(QPainter &painter) const override { paintLitKeyLook(painter); }
};

// The same look painted in place whenever it is lit: what the marks must look like.
class PaintedMark : public QWidget
{
public:
    PaintedMark(const QRect &geometry, QWidget *parent)
        : QWidget(parent)
    {
        setGeometry(geometry);
    }
    void setLit(bool lit)
    {
        m_lit = lit;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_lit)
            return;
        QPainter painter(this);
        paintLitKeyLook(painter);
    }

private:
    bool m_lit = false;
};

// A window of marks, or of marks painted in place, over the same backdrop.
template<typename MarkType>
struct Window
{
    Backdrop backdrop;
    Plate *plate;
    QList<MarkType *> marks;

    explicit Window(const QList<QPoint> &places)
    {
        backdrop.resize(260, 90);
        plate = new Plate;
        plate->setParent(&backdrop);
        plate->setGeometry(13, 9, 230, 70);
        for (const QPoint &place : places)
            marks.append(new MarkType(QRect(place, QSize(30, 22)), plate));
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    }

    // The window's own pixels, after what is pending is painted: not a picture of the widgets
    // painted anew, which is what QWidget::grab() would give.
    QImage shown()
    {
        QCoreApplication::processEvents();
        QPaintDevice *pixels = backdrop.backingStore()->paintDevice();
        if (pixels->devType() != QInternal::Image)
            return QImage();
        return *static_cast<QImage *>(pixels);
    }
};

// Places on and between the pixels of a scale of 1.8, on the plate's edge and inside it.
const QList<QPoint> Places = { QPoint(0, 0), QPoint(37, 7), QPoint(71, 30), QPoint(163, 41) };

} // namespace

// A mark that keeps what lies beneath it looks exactly as one painted in place, while it comes and
// goes over and over, moves, and has what lies beneath it change; and lighting it repaints it
// alone.
class TestLitOverlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void looksAsPaintedInPlaceAndRepaintsAlone()
    {
        Window<Mark> marks(Places);
        Window<PaintedMark> reference(Places);
        QCOMPARE(marks.shown(), reference.shown());

        const int backdropPaints = marks.backdrop.paints;
        for (int lit : { 1, 2, 1, 3, 0, 3 }) {
            for (int i = 0; i < Places.size(); ++i) {
                marks.marks.at(i)->setLit(i == lit);
                reference.marks.at(i)->setLit(i == lit);
            }
            QCOMPARE(marks.shown(), reference.shown());
        }
        QCOMPARE(marks.backdrop.paints, backdropPaints);

        // Moved by a fraction of a pixel at this scale, then lit and dimmed where it lies now.
        for (auto *mark : { static_cast<QWidget *>(marks.marks.at(2)),
                 static_cast<QWidget *>(reference.marks.at(2)) })
            mark->move(mark->pos() + QPoint(3, 1));
        QCOMPARE(marks.shown(), reference.shown());
        marks.marks.at(2)->setLit(true);
        reference.marks.at(2)->setLit(true);
        QCOMPARE(marks.shown(), reference.shown());

        // What lies beneath changes: the marks are told, and keep it anew.
        for (auto *window : { &marks.backdrop, &reference.backdrop })
            window->findChild<Plate *>()->colour = QColor(10, 120, 60, 200);
        for (Mark *mark : marks.marks)
            mark->forgetUnderlay();
        marks.plate->update();
        reference.plate->update();
        QCOMPARE(marks.shown(), reference.shown());
        marks.marks.at(2)->setLit(false);
        reference.marks.at(2)->setLit(false);
        QCOMPARE(marks.shown(), reference.shown());
    }

    // Two marks over each other never keep what lies beneath: each could keep the other's look.
    void overlappingMarksStayClear()
    {
        const QList<QPoint> overlapping = { QPoint(40, 10), QPoint(55, 20) };
        Window<Mark> marks(overlapping);
        Window<PaintedMark> reference(overlapping);
        for (int lit : { 0, 1, 0 }) {
            for (int i = 0; i < overlapping.size(); ++i) {
                marks.marks.at(i)->setLit(i == lit);
                reference.marks.at(i)->setLit(i == lit);
            }
            QCOMPARE(marks.shown(), reference.shown());
        }
    }
};

int main(int argc, char **argv)
{
    // The scale of a full-screen run on a 1920 x 1080 display, where rounding shows.
    qputenv("QT_SCALE_FACTOR", "1.8");
    QApplication app(argc, argv);
    TestLitOverlay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_litoverlay.moc"
