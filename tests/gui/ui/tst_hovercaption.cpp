// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hovercaption.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

// A screen with two watched areas, a control that is not watched, and bare background.
class TestHoverCaption : public QObject
{
    Q_OBJECT
private:
    // Sends a mouse move with no buttons held straight to the screen widget, so the caption logic
    // sees it without the window ever being shown.
    static void move(QWidget *screen, const QPoint &position)
    {
        QMouseEvent event(QEvent::MouseMove, position, screen->mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen, &event);
    }

    // A bare Enter event, as the area receives when the pointer crosses into it.
    static void enter(QWidget *area)
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(area, &event);
    }

private Q_SLOTS:
    void captionFollowsThePointer_data()
    {
        QTest::addColumn<HoverCaption::OnBackground>("onBackground");
        QTest::addColumn<QString>("afterBackground");
        // With Clear the background empties the caption; with Keep it stays on the last area
        // entered, "يمين".
        QTest::newRow("cleared") << HoverCaption::OnBackground::Clear << QString();
        QTest::newRow("kept") << HoverCaption::OnBackground::Keep << QStringLiteral("يمين");
    }

    void captionFollowsThePointer()
    {
        QFETCH(HoverCaption::OnBackground, onBackground);
        QFETCH(QString, afterBackground);
        QWidget screen;
        screen.resize(300, 100);
        auto *left = new QWidget(&screen);
        left->setGeometry(0, 0, 50, 50);
        auto *right = new QWidget(&screen);
        right->setGeometry(100, 0, 50, 50);
        auto *other = new QLabel(QStringLiteral("عنوان"), &screen);
        other->setGeometry(200, 0, 50, 50);

        QString shown = QStringLiteral("start");
        // The callback writes into shown, which starts as "start" so that a missing call would
        // show in the first comparison.
        auto *hover = new HoverCaption(
            &screen, [&shown](const QString &caption) { shown = caption; }, onBackground);
        hover->watch(left, QStringLiteral("يسار"));
        hover->watch(right, QStringLiteral("يمين"));

        enter(left);
        QCOMPARE(shown, QStringLiteral("يسار"));
        enter(right);
        QCOMPARE(shown, QStringLiteral("يمين"));
        // Another control leaves the caption as it is; only the bare background may clear it.
        move(&screen, QPoint(225, 25));
        QCOMPARE(shown, QStringLiteral("يمين"));
        // 75,80 is below every child, since all of them end at y 50, so this point is the bare
        // background.
        move(&screen, QPoint(75, 80));
        QCOMPARE(shown, afterBackground);
    }
};

QTEST_MAIN(TestHoverCaption)
#include "tst_hovercaption.moc"
