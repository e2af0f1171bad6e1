// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickablelabel.h"
#include "imagehotspot.h"
#include "theme.h"
#include "readingorder.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// A screen of drawn buttons: a column on the right, a row of three across the top, one button
// alone at the bottom left, and a caption that works as a link.
class TestKeyboardReach : public QObject
{
    Q_OBJECT
private:
    // Made fresh in init and deleted in cleanup, so each test starts from the same screen with
    // focus on the screen itself.
    QWidget *m_screen = nullptr;

    // The name is given both as first and third argument; child() and names() find these controls
    // by object name, so the tests rely on this name becoming the control's object name.
    ImageHotspot *add(const char *name, const QRect &geometry)
    {
        return new ImageHotspot(QLatin1String(name), geometry, QLatin1String(name), m_screen);
    }
    QWidget *child(const char *name) const
    {
        return m_screen->findChild<QWidget *>(QLatin1String(name));
    }
    static QStringList names(const QList<QWidget *> &widgets)
    {
        QStringList result;
        for (const QWidget *widget : widgets)
            result << widget->objectName();
        return result;
    }
    // Returns an empty string when no widget has focus, so a lost focus fails a comparison instead
    // of crashing.
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_screen = new QWidget;
        m_screen->setObjectName(QStringLiteral("screen"));
        // The screen itself must be able to hold focus: it starts there before the first Tab, and
        // a mouse click is expected to leave it there.
        m_screen->setFocusPolicy(Qt::StrongFocus);
        m_screen->resize(800, 600);
        // Made out of reading order on purpose.
        add("exit", QRect(20, 520, 160, 40));
        add("column3", QRect(560, 180, 160, 25));
        add("column1", QRect(560, 80, 160, 25));
        add("column2", QRect(560, 118, 160, 25));
        add("rowLeft", QRect(20, 112, 160, 28));
        add("rowRight", QRect(380, 112, 160, 28));
        add("rowMiddle", QRect(200, 114, 160, 30));
        new ClickableLabel(QStringLiteral("link"), QStringLiteral("link"), m_screen);
        child("link")->setGeometry(600, 560, 100, 24);
        // Applied after every control, link included, has its final geometry, since the order is
        // worked out from where each one lies.
        ReadingOrder::apply(m_screen);
        m_screen->show();
        // Focus changes and key clicks only reach the controls once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_screen));
        // With focus on the screen, the first Tab lands on the first control in reading order.
        m_screen->setFocus();
    }

    void cleanup() { delete m_screen; }

    void tabFollowsTheReadingOrderRowByRowFromTheRight()
    {
        // column2's top at 118 falls within the row's band from 112 to 144, so it reads as the
        // right end of that row, ahead of rowRight, while column3 at 180 starts a band of its own.
        const QStringList order { "column1", "column2", "rowRight", "rowMiddle", "rowLeft",
            "column3", "exit", "link" };
        QCOMPARE(names(ReadingOrder::of(m_screen)), order);
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            // Each Tab is sent to whichever widget holds focus now, so the loop follows the chain
            // exactly as a keyboard would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, order);
        // Backtab from the last control, the link, goes back one step to exit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("exit"));
    }

    void arrowsMoveWithinAColumnOrARowAndStopAtItsEnd_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("down the column") << "column1" << int(Qt::Key_Down) << "column2";
        // Down from column2 skips the row items beside it and goes to column3, the next in the
        // same column.
        QTest::newRow("down past the row") << "column2" << int(Qt::Key_Down) << "column3";
        QTest::newRow("up the column") << "column3" << int(Qt::Key_Up) << "column2";
        QTest::newRow("top of the column") << "column1" << int(Qt::Key_Up) << "column1";
        // Rows read from the right, so Left moves onward to the next item and Right moves back.
        QTest::newRow("left along the row") << "rowRight" << int(Qt::Key_Left) << "rowMiddle";
        QTest::newRow("right along the row") << "rowLeft" << int(Qt::Key_Right) << "rowMiddle";
        // rowLeft is the left end of its row, so Left keeps focus where it is rather than
        // wrapping.
        QTest::newRow("end of the row") << "rowLeft" << int(Qt::Key_Left) << "rowLeft";
        // exit has no neighbour in any row or column, so an arrow leaves focus on it.
        QTest::newRow("alone") << "exit" << int(Qt::Key_Right) << "exit";
    }

    void arrowsMoveWithinAColumnOrARowAndStopAtItsEnd()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        // Focus is given with TabFocusReason, as if the control had been reached from the
        // keyboard.
        child(qPrintable(from))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(child(qPrintable(from)), Qt::Key(key));
        QCOMPARE(focused(), to);
    }

    void enterAndSpacePressAButtonAndTheLink_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("button, Enter") << "column1" << int(Qt::Key_Return);
        QTest::newRow("button, keypad Enter") << "column1" << int(Qt::Key_Enter);
        QTest::newRow("button, Space") << "column1" << int(Qt::Key_Space);
        QTest::newRow("link, Enter") << "link" << int(Qt::Key_Return);
        QTest::newRow("link, Space") << "link" << int(Qt::Key_Space);
    }

    void enterAndSpacePressAButtonAndTheLink()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QWidget *target = child(qPrintable(control));
        // The spy uses the string form of clicked(), so this test needs both the hotspot and the
        // clickable label to declare that signal.
        QSignalSpy pressed(target, SIGNAL(clicked()));
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(pressed.count(), 1);
        // Other keys are the screen's (the main menu's hidden sequence, say).
        QTest::keyClick(target, Qt::Key_A);
        QCOMPARE(pressed.count(), 1);
    }

    void aClickLeavesTheKeysWhereTheyWere()
    {
        // Clicking a drawn button with the mouse must not move focus away from the screen where
        // init put it.
        QTest::mouseClick(child("column2"), Qt::LeftButton);
        QCOMPARE(focused(), QStringLiteral("screen"));
    }

    void theRingShowsOnlyWhileTheKeysAreOnTheControl()
    {
        // Samples the middle of the top side, four pixels down, where only the focus ring's colour
        // can be; the rest of the control is never read.
        const auto ringAtEdge = [this] {
            const QImage picture = child("rowMiddle")->grab().toImage();
            // The gold band runs just inside the navy edge, along the middle of the top side.
            return picture.pixelColor(picture.width() / 2, 4) == Theme::FocusRing;
        };
        // Before any focus reaches the control the ring is absent, then it appears with focus and
        // goes again once focus moves on to rowLeft.
        QVERIFY(!ringAtEdge());
        child("rowMiddle")->setFocus(Qt::TabFocusReason);
        QVERIFY(ringAtEdge());
        child("rowLeft")->setFocus(Qt::TabFocusReason);
        QVERIFY(!ringAtEdge());
    }
};

// QTEST_MAIN supplies the application that focus and key events need.
QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
