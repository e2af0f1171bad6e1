// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "fingersscreen.h"
#include "markedlabel.h"
#include "teststage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// The screen's heading. The same text also fills the key list until a finger is chosen, as
// opensWithTheTitleTwiceAndTheHandsMarked checks.
const QString Title = QStringLiteral("أجزاء لوحة المفاتيح");
// U+25CC, the base the screen draws under a lone mark. showsKeys strips it before comparing with
// the list as given.
const QChar DottedCircle(0x25CC);

// The name the accessibility interface reports, which is what a screen reader announces, as
// distinct from the text drawn on screen.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The skin of the drawn hands, its outline and nails are warm; the screen and the panel behind
// the hands are blue.
bool isSkin(QRgb pixel)
{
    // Worked example: a warm pixel (200, 150, 120) passes, because 200 > 140. A blue pixel (40,
    // 80, 200) fails, because 40 is not greater than 220.
    return qRed(pixel) > qBlue(pixel) + 20;
}

} // namespace

class TestFingers : public QObject
{
    Q_OBJECT
private:
    // The stage is rebuilt in init and deleted in cleanup, so every test starts with a screen that
    // no one has pointed at or focused.
    TestStage *m_stage = nullptr;
    // A QPointer, so exitLeadsBackToTheMenu can tell that the screen was destroyed: it reads null
    // once the screen object is deleted.
    QPointer<FingersScreen> m_screen;

    // Finds the label by object name anywhere under the screen. The result is null when no such
    // label exists.
    QLabel *label(const char *name) const
    {
        return m_screen->findChild<QLabel *>(QLatin1String(name));
    }
    // The list as drawn; the label's text, which assistive tools read, is the list as given.
    QString keysShown() const
    {
        return qobject_cast<MarkedLabel *>(label("LblArabic"))->shownText();
    }
    QWidget *child(const QString &name) const { return m_screen->findChild<QWidget *>(name); }

    // The position is in the screen widget's coordinates.
    void pointAt(const QPoint &position) { QTest::mouseMove(m_screen, position); }
    // Points at the centre of the named child's geometry, which is in its parent's coordinates and
    // is then used as a point on the screen.
    void pointAt(const QString &name) { pointAt(child(name)->geometry().center()); }

    // The list on screen is the finger's list as given, with every mark that has no letter under
    // it set on a dotted circle so that it shows.
    bool showsKeys(const QString &keys)
    {
        // Works on a copy, because remove() at the end changes the string in place.
        QString shown = keysShown();
        // Every non-spacing mark needs something to sit on: a letter, the dotted circle, or
        // another mark when marks are stacked.
        for (int i = 0; i < shown.size(); ++i) {
            if (shown.at(i).category() == QChar::Mark_NonSpacing) {
                // A mark at index 0 would have no base at all.
                CHECK_VERIFY(i > 0);
                const QChar base = shown.at(i - 1);
                CHECK_VERIFY(base.isLetter() || base == DottedCircle
                    || base.category() == QChar::Mark_NonSpacing);
            }
        }
        // Removing every circle must give back the given list character for character. This means
        // the circles are the only thing the screen adds.
        CHECK_COMPARE(shown.remove(DottedCircle), keys);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        // The order matters. Start-up is marked done, the menu is stood in so that the exit has
        // somewhere to lead, and the screen replaces whatever was shown. Only then is the window
        // shown and exposed, so that geometry and mouse moves act on a mapped window.
        m_stage = new TestStage;
        m_stage->startUpDone();
        m_stage->standIn({ ScreenId::MainMenu });
        m_screen = new FingersScreen(*m_stage);
        m_stage->present(m_screen, Stage::Opening::Instead);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    void cleanup() { delete m_stage; }

    void opensWithTheTitleTwiceAndTheHandsMarked()
    {
        QCOMPARE(m_screen->id(), ScreenId::Fingers);
        QCOMPARE(label("Label12")->text(), Title);
        // Before any finger is pointed at, the drawn key list reads the title.
        QCOMPARE(keysShown(), Title);
        QCOMPARE(label("Label20")->text(), QStringLiteral("يسار"));
        QCOMPARE(label("Label21")->text(), QStringLiteral("يمين"));
        // The left hand's mark stands over the left hand.
        QVERIFY(
            label("Label20")->geometry().center().x() < label("Label21")->geometry().center().x());
        // For each of the four labels, assistive tools must read exactly the drawn text.
        for (const char *name : { "Label12", "LblArabic", "Label20", "Label21" })
            QCOMPARE(accessibleName(label(name)), label(name)->text());
    }

    void pointingAtAFingerListsItsKeys_data()
    {
        // One row per finger: the object name of its hover area and the list of keys it types.
        // Both thumbs give the same text.
        QTest::addColumn<QString>("finger");
        QTest::addColumn<QString>("keys");
        QTest::newRow("left little")
            << QStringLiteral("ImgLeftBunsor") << QStringLiteral("ش ض ئ ذ 1 ! ّ َ ِ ~");
        QTest::newRow("left ring")
            << QStringLiteral("ImgLeftKunsor") << QStringLiteral("س ص ء ً ٍ ْ 2 @");
        QTest::newRow("left middle")
            << QStringLiteral("ImgLeftWusta") << QStringLiteral("ي ث ؤ ُ ] } 3 #");
        QTest::newRow("left index") << QStringLiteral("ImgLeftSubbaba")
                                    << QStringLiteral("ب ل ف ق ر لا 4 5 $ % ٌ لإ { [ لآ لأ أ");
        QTest::newRow("left thumb")
            << QStringLiteral("ImgLeftIbham") << QStringLiteral("مسطرة المسافات");
        QTest::newRow("right thumb")
            << QStringLiteral("ImgRightIbham") << QStringLiteral("مسطرة المسافات");
        QTest::newRow("right index") << QStringLiteral("ImgRightSubbaba")
                                     << QStringLiteral("ت ا ع غ ة ى 7 6 ـ أ ‘ إ ، آ & _");
        QTest::newRow("right middle")
            << QStringLiteral("ImgRightWusta") << QStringLiteral(", و ن ، 8 * ÷ ه");
        QTest::newRow("right ring")
            << QStringLiteral("ImgRightKunsor") << QStringLiteral(". / × ) ز م خ 9");
        QTest::newRow("right little") << QStringLiteral("ImgRightBunsor")
                                      << QStringLiteral("ك ط ظ د ج ح . \\ = - | + _ > < ؛ : ؟");
    }

    void pointingAtAFingerListsItsKeys()
    {
        QFETCH(QString, finger);
        QFETCH(QString, keys);
        // Starts from another finger so that the list must change. The left little finger's own
        // row starts from the right little finger instead.
        pointAt(finger == QLatin1String("ImgLeftBunsor") ? QStringLiteral("ImgRightBunsor")
                                                         : QStringLiteral("ImgLeftBunsor"));
        pointAt(finger);
        QVERIFY(showsKeys(keys));
        // Both the accessible name and the label text hold the list without any added circles.
        QCOMPARE(accessibleName(label("LblArabic")), keys);
        QCOMPARE(label("LblArabic")->text(), keys);
        // The finger areas carry a bitmap cursor rather than a standard shape.
        QCOMPARE(child(finger)->cursor().shape(), Qt::BitmapCursor);
    }

    // Without a pointer, the arrows walk the ten fingers in turn, each shown and read with its
    // keys.
    void theArrowsWalkTheFingers()
    {
        // The ordered spots that the arrow keys walk, starting from the front one.
        const auto &spots = FingersScreen::fingerSpots();
        QWidget *first = child(spots.front().name);
        m_stage->show();
        // The window must be active, or the key clicks would not reach the focus widget.
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        first->setFocus(Qt::TabFocusReason);
        // i runs from 1 to size, and i % size wraps. With ten spots, the tenth press lands on
        // index 0, which proves that Right goes from the last finger back to the first.
        for (size_t i = 1; i <= spots.size(); ++i) {
            // Sent to whatever currently has focus, because the screen moves focus on each arrow.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            const FingersScreen::FingerSpot &spot = spots[i % spots.size()];
            QCOMPARE(QApplication::focusWidget(), child(spot.name));
            QVERIFY(showsKeys(spot.keys));
            // The finger's name is read as the accessible name, and its keys as the description.
            QCOMPARE(accessibleName(child(spot.name)), spot.fingerName);
            QCOMPARE(child(spot.name)->accessibleDescription(), spot.keys);
        }
        // Left from the first spot must wrap back to the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), child(spots.back().name));
    }

    void theKeysStayWhenThePointerLeavesTheFinger()
    {
        pointAt(QStringLiteral("ImgRightKunsor"));
        const QString keys = QStringLiteral(". / × ) ز م خ 9");
        QVERIFY(showsKeys(keys));
        // Between the hands, beside them, on the hands' marks and on the exit button.
        for (const QPoint &place : { QPoint(472, 320), QPoint(250, 450) }) {
            // Checks that no child covers the point, so moving there really leaves every finger
            // area.
            QCOMPARE(m_screen->childAt(place), nullptr);
            pointAt(place);
            QVERIFY(showsKeys(keys));
        }
        for (const QString &name : { QStringLiteral("Label20"), QStringLiteral("ImgExit") }) {
            pointAt(name);
            QVERIFY(showsKeys(keys));
        }
    }

    // Each finger's area lies on the drawn hands: mostly on skin, and on skin at its middle.
    void theAreasLieOnTheDrawnFingers()
    {
        // The grab's device pixel ratio maps logical points to image pixels. At a ratio of 2, the
        // point (10, 10) is read from pixel (20, 20).
        const QImage screen = m_screen->grab().toImage();
        const qreal ratio = screen.devicePixelRatio();
        for (const FingersScreen::FingerSpot &spot : FingersScreen::fingerSpots()) {
            const QRect area = child(spot.name)->geometry();
            const auto pixel
                = [&](const QPoint &at) { return screen.pixel((QPointF(at) * ratio).toPoint()); };
            QVERIFY2(isSkin(pixel(area.center())), qPrintable(spot.name));
            int skin = 0;
            // QRect's right() and bottom() are inclusive, so the loops visit exactly width ×
            // height pixels.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    skin += isSkin(pixel(QPoint(x, y))) ? 1 : 0;
            }
            // Integer half: an area of 15 × 9 = 135 pixels needs at least 67 skin pixels.
            QVERIFY2(skin >= area.width() * area.height() / 2,
                qPrintable(QStringLiteral("%1: %2 of %3 pixels on the hands")
                               .arg(spot.name)
                               .arg(skin)
                               .arg(area.width() * area.height())));
        }
    }

    void exitLeadsBackToTheMenu()
    {
        auto *exit = m_screen->findChild<QAbstractButton *>(QStringLiteral("ImgExit"));
        // The exit carries the same bitmap cursor as the fingers.
        QCOMPARE(exit->cursor().shape(), Qt::BitmapCursor);
        exit->click();
        // The stage records exactly the screens that were opened, and here that is the menu alone.
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::MainMenu });
        QCOMPARE(m_stage->current()->id(), ScreenId::MainMenu);
        // Delivers pending deferred deletions. The QPointer going null then shows the screen was
        // scheduled for deletion when it left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_screen.isNull());
    }
};

QTEST_MAIN(TestFingers)
#include "tst_fingersscreen.moc"
