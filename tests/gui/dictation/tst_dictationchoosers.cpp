// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "dictationscreens.h"
#include "dictationspeedscreen.h"
#include "fakesoundoutput.h"
#include "passagechooserscreen.h"
#include "teststage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Tests the two screens that lead into a dictation: the speed chooser and the passage chooser.
// Each test opens one of them on a fresh TestStage, clicks or hovers over its parts, and reads
// back the screens the stage was asked to open and the choices kept in appState(). init builds the
// stage, enters the dictation screens into its directory and shows it, and cleanup deletes it, so
// no screen outlives its test. openChooser empties the stage's record of opened screens, so that
// record holds only what a click opens afterwards. appState() is not reset between tests, so each
// test that reads a choice sets it first.
class TestDictationChoosers : public QObject
{
    Q_OBJECT
private:
    // One sound output serves the stage of every test; it outlives each stage that cleanup
    // deletes.
    FakeSoundOutput m_sound;
    // Made anew in init and deleted in cleanup.
    TestStage *m_stage = nullptr;

    // Opens the screen in place of the current one and casts it with qobject_cast, so the result
    // is null if the screen opened is not a T; tests check for that with QVERIFY.
    template<typename T>
    T *openChooser(ScreenId id)
    {
        auto *chooser = qobject_cast<T *>(m_stage->open(id, Stage::Opening::Instead));
        // The chooser's own opening is dropped, so a later comparison sees only the screens its
        // buttons open.
        m_stage->opened.clear();
        return chooser;
    }

    static QAbstractButton *button(QWidget *screen, const char *name)
    {
        // Searches all of the screen's descendants for the object name, not only its direct
        // children.
        return screen->findChild<QAbstractButton *>(QLatin1String(name));
    }

    static QString hoverText(QWidget *screen)
    {
        // Label1 is where the speed chooser writes the tip of the hotspot under the pointer.
        return screen->findChild<QLabel *>(QStringLiteral("Label1"))->text();
    }

    static void moveOver(QWidget *widget, const QPoint &position = QPoint(2, 2))
    {
        // An enter event and then a move are sent straight to the widget, so hover handlers run
        // without a real pointer. The position is in the widget's own coordinates; the default (2,
        // 2) lies just inside its top-left corner. The window and screen positions are mapped from
        // it.
        QEnterEvent enter(
            position, widget->mapTo(widget->window(), position), widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &enter);
        QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

private Q_SLOTS:
    void init()
    {
        m_stage = new TestStage(&m_sound);
        DictationScreens::enterInto(m_stage->directory());
        // The hub and the dictation screen are stood in for, so a choice that leads to them lands
        // on the stage while the choosers under test are the screens entered just above.
        m_stage->standIn({ ScreenId::Hub, ScreenId::Dictation });
        m_stage->QWidget::show();
    }

    void cleanup() { delete m_stage; }

    // Each row gives a hotspot's object name, its geometry in pixels on the chooser, and the tip
    // it carries.
    void speedHotspotsCarryTheirTips_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tip");
        QTest::newRow("slow") << QStringLiteral("ImgFirstTestClick") << QRect(32, 176, 610, 88)
                              << QStringLiteral("قراءة صوتية بطيئة");
        QTest::newRow("medium") << QStringLiteral("ImgSecondTestClick") << QRect(32, 280, 609, 95)
                                << QStringLiteral("قراءة صوتية متوسطة");
        QTest::newRow("fast") << QStringLiteral("ImgThirdTestClick") << QRect(32, 392, 609, 88)
                              << QStringLiteral("قراءة صوتية سريعة");
    }

    void speedHotspotsCarryTheirTips()
    {
        QFETCH(QString, hotspot);
        QFETCH(QRect, place);
        QFETCH(QString, tip);
        auto *chooser = openChooser<DictationSpeedScreen>(ScreenId::DictationSpeed);
        QVERIFY(chooser);
        auto *area = chooser->findChild<QAbstractButton *>(hotspot);
        QCOMPARE(area->geometry(), place);
        QCOMPARE(area->toolTip(), tip);
        // The hotspot's cursor must take its shape from the stage's hand cursor.
        QCOMPARE(area->cursor().shape(), m_stage->handCursor().shape());
        QVERIFY(!area->accessibleName().isEmpty());
    }

    // Before any move the hover text is empty; a speed shows its tip, the bare background
    // empties it, and the exit hotspot leaves it as it is. The tip's panel shows only with a tip.
    void hoverShowsTheSpeedUnderThePointer()
    {
        auto *chooser = openChooser<DictationSpeedScreen>(ScreenId::DictationSpeed);
        QWidget *panel = chooser->findChild<QWidget *>(QStringLiteral("TipPanel"));
        QCOMPARE(hoverText(chooser), QString());
        QVERIFY(!panel->isVisibleTo(chooser));
        moveOver(button(chooser, "ImgFirstTestClick"));
        QCOMPARE(hoverText(chooser), QStringLiteral("قراءة صوتية بطيئة"));
        QVERIFY(panel->isVisibleTo(chooser));
        // A point on the chooser itself, outside the three speed hotspots listed above, stands for
        // the bare background.
        moveOver(chooser, QPoint(790, 10));
        QCOMPARE(hoverText(chooser), QString());
        QVERIFY(!panel->isVisibleTo(chooser));
        moveOver(button(chooser, "ImgThirdTestClick"));
        // Crossing from the fast hotspot to the exit must leave the fast tip in place, not clear
        // it.
        moveOver(button(chooser, "ImgExitClick"));
        QCOMPARE(hoverText(chooser), QStringLiteral("قراءة صوتية سريعة"));
    }

    void choosingASpeedKeepsItAndOpensThePassages_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<QString>("speed");
        // The medium hotspot keeps the speed as "normal"; the other two keep the name of their
        // row.
        QTest::newRow("slow") << QStringLiteral("ImgFirstTestClick") << QStringLiteral("slow");
        QTest::newRow("medium") << QStringLiteral("ImgSecondTestClick") << QStringLiteral("normal");
        QTest::newRow("fast") << QStringLiteral("ImgThirdTestClick") << QStringLiteral("fast");
    }

    void choosingASpeedKeepsItAndOpensThePassages()
    {
        QFETCH(QString, hotspot);
        QFETCH(QString, speed);
        QPointer<DictationSpeedScreen> chooser
            = openChooser<DictationSpeedScreen>(ScreenId::DictationSpeed);
        // The click replaces the chooser with the passage chooser.
        chooser->findChild<QAbstractButton *>(hotspot)->click();
        QCOMPARE(appState().dictationSpeed, speed);
        QCOMPARE(m_stage->current()->id(), ScreenId::PassageChooser);
        // The replaced chooser is deleted later, so pending deferred deletes are run before the
        // QPointer is checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!chooser);
    }

    void speedChooserExitKeepsTheSpeed()
    {
        // A speed set before opening must survive the exit.
        appState().dictationSpeed = QStringLiteral("fast");
        auto *chooser = openChooser<DictationSpeedScreen>(ScreenId::DictationSpeed);
        button(chooser, "ImgExitClick")->click();
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Hub });
        QCOMPARE(appState().dictationSpeed, QStringLiteral("fast"));
    }

    // Two columns read right to left: odd passages on the right, even ones on the left.
    void passageButtonsStandInTwoColumns_data()
    {
        QTest::addColumn<int>("passage");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        const QStringList captions { QStringLiteral("القطعة الأولى"),
            QStringLiteral("القطعة الثانية"), QStringLiteral("القطعة الثالثة"),
            QStringLiteral("القطعة الرابعة"), QStringLiteral("القطعة الخامسة"),
            QStringLiteral("القطعة السادسة"), QStringLiteral("القطعة السابعة"),
            QStringLiteral("القطعة الثامنة") };
        for (int passage = 1; passage <= 8; ++passage) {
            // Odd passages go to the right column at x 408 and even ones to the left at x 64. Each
            // pair shares a row 80 pixels below the last: passage 5 gives left 408 and top 176 +
            // (4 / 2) * 80 = 336.
            const int left = passage % 2 ? 408 : 64;
            const int top = 176 + (passage - 1) / 2 * 80;
            QTest::addRow("%d", passage)
                << passage << QRect(left, top, 200, 57) << captions.at(passage - 1);
        }
    }

    void passageButtonsStandInTwoColumns()
    {
        QFETCH(int, passage);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto *chooser = openChooser<PassageChooserScreen>(ScreenId::PassageChooser);
        QVERIFY(chooser);
        // Button names are "Command1" followed by the passage number: passage 3 is Command13.
        auto *command
            = chooser->findChild<QPushButton *>(QStringLiteral("Command1%1").arg(passage));
        QVERIFY(command);
        QCOMPARE(command->geometry(), place);
        QCOMPARE(command->text(), caption);
        QVERIFY(command->font().bold());
        // The caption fits its button.
        QVERIFY(QFontMetrics(command->font()).horizontalAdvance(caption) < place.width());
    }

    void passageButtonOpensTheTestOnItsPassage()
    {
        appState().dictationSpeed = QStringLiteral("normal");
        auto *chooser = openChooser<PassageChooserScreen>(ScreenId::PassageChooser);
        // Command15 is passage 5, so selectedPassage becomes the integer 5.
        button(chooser, "Command15")->click();
        QCOMPARE(appState().selectedPassage, QVariant(5));
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Dictation });
        QCOMPARE(appState().dictationSpeed, QStringLiteral("normal"));
    }

    // The exit leads to the hub, not back to the speed chooser.
    void passageChooserExitLeadsToTheHub()
    {
        // The exit must leave the passage chosen before it untouched.
        appState().selectedPassage = 3;
        auto *chooser = openChooser<PassageChooserScreen>(ScreenId::PassageChooser);
        QAbstractButton *exit = button(chooser, "Image1");
        QCOMPARE(exit->geometry(), QRect(608, 528, 161, 41));
        QCOMPARE(exit->cursor().shape(), m_stage->handCursor().shape());
        exit->click();
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Hub });
        QCOMPARE(appState().selectedPassage, QVariant(3));
    }
};

QTEST_MAIN(TestDictationChoosers)
#include "tst_dictationchoosers.moc"
