// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "fullkeyboardview.h"
#include "keyboardpartsscreen.h"
#include "teststage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Every hover area of the screen (an element of an array carries its index) and the part it
// names, in English and in Arabic.
struct AreaNames
{
    // The hover area's object name. It also serves as the data row's name in
    // pointingAtAPartNamesIt.
    const char *area;
    const char *english;
    const char *arabic;
};

// The order matters: theAreasLieOnThePartsTheyName pairs areas.at(i) with Areas[i] to name an
// overlapping pair. Areas sharing a part differ only in their trailing digit, which partOf strips.
const AreaNames Areas[] = {
    { "ImgEsc", "Esc", "مفتاح الهروب" },
    { "ImgSFK0", "Special Function Keys", "مفاتيح الوظائف الخاصة" },
    { "ImgSFK1", "Special Function Keys", "مفاتيح الوظائف الخاصة" },
    { "ImgSFK2", "Special Function Keys", "مفاتيح الوظائف الخاصة" },
    { "ImgPrintScreen", "Print Screen", "مفتاح طباعة الشاشة" },
    { "ImgScrollBar", "Scroll Lock", "مفتاح تحريك الشاشة" },
    { "ImgPause", "Pause or Break", "مفتاح إيقاف الجهاز" },
    { "ImgIndicatorLeds", "Indicator Leds", "لمبات بيانية" },
    { "ImgTK0", "Typing Keys", "مجموعة مفاتيح الكتابة" },
    { "ImgTK1", "Typing Keys", "مجموعة مفاتيح الكتابة" },
    { "ImgTK2", "Typing Keys", "مجموعة مفاتيح الكتابة" },
    { "ImgTK3", "Typing Keys", "مجموعة مفاتيح الكتابة" },
    { "ImgTK4", "Typing Keys", "مجموعة مفاتيح الكتابة" },
    { "ImgTab", "Tab", "مفتاح الجدولة" },
    { "ImgCapsLock", "Caps Lock", "مفتاح الحروف الكبيرة" },
    { "ImgShift0", "Shift", "مفتاح العالي" },
    { "ImgShift1", "Shift", "مفتاح العالي" },
    { "ImgCtrl0", "Ctrl", "مفتاح التحكم" },
    { "ImgCtrl1", "Ctrl", "مفتاح التحكم" },
    { "ImgAlt0", "Alt", "مفتاح التغير" },
    { "ImgAlt1", "Alt", "مفتاح التغير" },
    { "ImgSpaceBar", "Space Bar", "مفتاح المسافة" },
    { "ImgEnter0", "Enter", "مفتاح الإدخال" },
    { "ImgEnter1", "Enter", "مفتاح الإدخال" },
    { "ImgBackSpace", "Back Space", "مفتاح الإلغاء الخلفي" },
    { "ImgInsert", "Insert", "مفتاح الحشر" },
    { "ImgHome", "Home", "مفتاح بداية السطر" },
    { "ImgPageUp", "Page Up", "مفتاح صفحة لأعلى" },
    { "ImgDelete", "Delete", "مفتاح الإلغاء" },
    { "ImgEnd", "End", "مفتاح نهاية السطر" },
    { "ImgPageDown", "Page Down", "مفتاح صفحة لأسفل" },
    { "ImgUp", "Arrow Up", "سهم التحرك لأعلى" },
    { "ImgLeft", "Arrow Left", "سهم التحرك لليسار" },
    { "ImgDown", "Arrow Down", "سهم التحرك لأسفل" },
    { "ImgRight", "Arrow Right", "سهم التحرك لليمين" },
    { "ImgNumLock", "Num Lock", "مفتاح منع الأرقام" },
    { "ImgNP0", "Numerical Part", "مفاتيح الأرقام الجانبية" },
    { "ImgNP1", "Numerical Part", "مفاتيح الأرقام الجانبية" },
};

// The part an area belongs to: its name without the index of its array element.
QString partOf(const QString &area)
{
    // Strips trailing digits. "ImgSFK2" becomes "ImgSFK" and "ImgShift1" becomes "ImgShift", while
    // "ImgEsc" is left as it is. The result is compared with FullKeyboardView::Key::part.
    QString part = area;
    while (part.back().isDigit())
        part.chop(1);
    return part;
}

// The name a screen reader announces for the widget, as opposed to its displayed text.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class TestKeyboardParts : public QObject
{
    Q_OBJECT
private:
    // Deleted in cleanup, so every test gets a new stage and screen.
    TestStage *m_stage = nullptr;
    // A QPointer, so buttonsLeadOnOrBack can see the screen being destroyed after it hands over.
    QPointer<KeyboardPartsScreen> m_screen;

    QLabel *label(const char *name) const
    {
        // Looks the label up by object name anywhere under the screen. The result is null if there
        // is none.
        return m_screen->findChild<QLabel *>(QLatin1String(name));
    }
    // Recursive lookup by object name. It returns null when no child carries the name.
    QWidget *child(const QString &name) const { return m_screen->findChild<QWidget *>(name); }

    // Moves the real pointer there, so that what lies on top at that point gets it.
    void pointAt(const QPoint &position) { QTest::mouseMove(m_screen, position); }
    // Uses the centre of the child's geometry, which is expressed in its parent's coordinates.
    void pointAt(const QString &name) { pointAt(child(name)->geometry().center()); }

    // Returns bool so that callers can wrap it in QVERIFY; for the same reason its checks use the
    // CHECK_ forms rather than the void test macros.
    bool showsNames(const QString &english, const QString &arabic)
    {
        CHECK_COMPARE(label("LblEnglish")->text(), english);
        CHECK_COMPARE(label("LblArabic")->text(), arabic);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_stage = new TestStage;
        m_stage->startUpDone();
        // The menu and the finger screen are the only two screens the buttons lead to, so only
        // these are stood in.
        m_stage->standIn({ ScreenId::MainMenu, ScreenId::Fingers });
        m_screen = new KeyboardPartsScreen(*m_stage);
        m_stage->present(m_screen, Stage::Opening::Instead);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    void cleanup() { delete m_stage; }

    void opensWithTheTitleAndNoPartNamed()
    {
        // The screen reports its own id.
        QCOMPARE(m_screen->id(), ScreenId::KeyboardParts);
        QCOMPARE(label("Label2")->text(), QStringLiteral("أجزاء لوحة المفاتيح"));
        // Before anything is pointed at, the English label holds the English heading and the
        // Arabic label is empty.
        QVERIFY(showsNames(QStringLiteral("KeyBoard Parts"), QString()));
        // Assistive tools read the labels as they read on screen.
        for (const char *name : { "Label2", "LblEnglish" })
            QCOMPARE(accessibleName(label(name)), label(name)->text());
    }

    void pointingAtAPartNamesIt_data()
    {
        // One row per entry of Areas, named after the area's object name. The names are decoded
        // from UTF-8 because the Arabic literals are UTF-8 bytes.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("arabic");
        for (const AreaNames &names : Areas) {
            QTest::newRow(names.area)
                << QString::fromUtf8(names.area) << QString::fromUtf8(names.english)
                << QString::fromUtf8(names.arabic);
        }
    }

    void pointingAtAPartNamesIt()
    {
        QFETCH(QString, area);
        QFETCH(QString, english);
        QFETCH(QString, arabic);
        // Start from another part, so that the names must change.
        pointAt(
            area == QLatin1String("ImgEsc") ? QStringLiteral("ImgTab") : QStringLiteral("ImgEsc"));
        pointAt(area);
        QVERIFY(showsNames(english, arabic));
        // Assistive tools must read both names exactly as shown.
        QCOMPARE(accessibleName(label("LblArabic")), arabic);
        QCOMPARE(accessibleName(label("LblEnglish")), english);
        // The parts are named, not pressed: they keep the ordinary pointer.
        QCOMPARE(child(area)->cursor().shape(), Qt::ArrowCursor);
    }

    void theNamesStayWhenThePointerLeavesThePart()
    {
        pointAt(QStringLiteral("ImgCapsLock"));
        QVERIFY(showsNames(QStringLiteral("Caps Lock"), QStringLiteral("مفتاح الحروف الكبيرة")));
        // Checked to be bare background with no child, so the pointer truly leaves every area.
        const QPoint background(400, 290);
        QCOMPARE(m_screen->childAt(background), nullptr);
        pointAt(background);
        QVERIFY(showsNames(QStringLiteral("Caps Lock"), QStringLiteral("مفتاح الحروف الكبيرة")));
        // Nor do the title, the drawn keyboard between its keys or the buttons change them.
        for (const QString &name :
            { QStringLiteral("Label2"), QStringLiteral("ImgNext"), QStringLiteral("ImgExit") }) {
            pointAt(name);
            QVERIFY(
                showsNames(QStringLiteral("Caps Lock"), QStringLiteral("مفتاح الحروف الكبيرة")));
        }
        // Three pixels inside the keyboard case's left edge: on the drawn keyboard but off every
        // hover area. If an area reached this point, the names would change.
        pointAt(QPoint(FullKeyboardView::caseRect().left() + 3, 400));
        QVERIFY(showsNames(QStringLiteral("Caps Lock"), QStringLiteral("مفتاح الحروف الكبيرة")));
    }

    // The hover areas are where the parts are drawn: each lies on the keyboard, mostly on keys of
    // its own part and not over another part's key; neighbouring areas overlap by a pixel at most.
    void theAreasLieOnThePartsTheyName()
    {
        // Every area must lie wholly inside the keyboard case.
        const QRectF keyboard = FullKeyboardView::caseRect();
        QVector<QRect> areas;
        for (const AreaNames &names : Areas) {
            const QString name = QString::fromUtf8(names.area);
            const QString part = partOf(name);
            QWidget *area = child(name);
            // The message names the area, so a missing widget shows which one it was.
            QVERIFY2(area, qPrintable(name));
            const QRectF rect = area->geometry();
            QVERIFY2(keyboard.contains(rect), qPrintable(name));

            // Sums how much of the area overlaps the keys of its own part. Keys of other parts may
            // touch the area only as a strip one pixel wide or tall: a 1 × 30 overlap passes, but
            // 2 × 2 fails.
            qreal ownArea = 0;
            for (const FullKeyboardView::Key &key : FullKeyboardView::keys()) {
                // Rectangles that do not meet give an empty rectangle of zero size, which passes
                // the one-pixel test.
                const QRectF common = rect.intersected(FullKeyboardView::capRect(key));
                // Keys are matched to the area by the digit-stripped name that partOf gives.
                if (key.part == part)
                    ownArea += common.width() * common.height();
                else
                    QVERIFY2(common.width() <= 1 || common.height() <= 1,
                        qPrintable(name + QLatin1String(" lies over a key of ")
                            + (key.part.isEmpty() ? key.caption : key.part)));
            }
            // At least three quarters must be on the area's own keys. A 40 × 20 area needs 600 of
            // its 800 square pixels.
            QVERIFY2(ownArea >= 0.75 * rect.width() * rect.height(),
                qPrintable(name + QLatin1String(" is not on its keys")));
            // Appended in the order of Areas, so index i here matches Areas[i] in the message
            // below.
            areas.append(area->geometry());
        }
        // Each pair is checked once, with j above i. For the 38 areas that makes 703 pairs.
        for (int i = 0; i < areas.size(); ++i) {
            for (int j = i + 1; j < areas.size(); ++j) {
                const QRect common = areas.at(i).intersected(areas.at(j));
                // An area may share at most a one-pixel strip with any other area.
                QVERIFY2(common.isEmpty() || common.width() <= 1 || common.height() <= 1,
                    qPrintable(QStringLiteral("%1 and %2").arg(Areas[i].area, Areas[j].area)));
            }
        }
    }

    void buttonsLeadOnOrBack_data()
    {
        // Each button and the screen it must open.
        QTest::addColumn<QString>("button");
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("next") << QStringLiteral("ImgNext") << ScreenId::Fingers;
        QTest::newRow("exit") << QStringLiteral("ImgExit") << ScreenId::MainMenu;
    }

    void buttonsLeadOnOrBack()
    {
        QFETCH(QString, button);
        QFETCH(ScreenId, screen);
        auto *hotspot = m_screen->findChild<QAbstractButton *>(button);
        // The buttons carry a bitmap cursor, unlike the parts, which keep the arrow.
        QCOMPARE(hotspot->cursor().shape(), Qt::BitmapCursor);
        hotspot->click();
        // The stage's record of opened screens must list only the target.
        QCOMPARE(m_stage->opened, QList<ScreenId> { screen });
        QCOMPARE(m_stage->current()->id(), screen);
        // Delivers pending deferred deletions. The QPointer going null shows the screen was
        // scheduled for deletion once it handed over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_screen.isNull());
    }
};

QTEST_MAIN(TestKeyboardParts)
#include "tst_keyboardpartsscreen.moc"
