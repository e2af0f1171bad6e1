// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allscreens.h"
#include "appstate.h"
#include "modalanswerer.h"
#include "teststage.h"

#include <QPointer>
#include <QTest>

// The program opens screens by id only: every id must lead to the screen of its name.
class TestAllScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyIdOpensItsScreen_data()
    {
        QTest::addColumn<ScreenId>("id");
        for (ScreenId id : AllScreenIds)
            QTest::newRow(qPrintable(screenName(id))) << id;
    }

    void everyIdOpensItsScreen()
    {
        QFETCH(ScreenId, id);
        TestStage stage;
        stage.startUpDone();
        stage.targetSpeedAccepted();
        appState().selectedLesson = 1;
        AllScreens::enterInto(stage.directory());

        QVERIFY(stage.directory().contains(id));
        Screen *screen = stage.open(id, Stage::Opening::Instead);
        QVERIFY(screen);
        QCOMPARE(screen->id(), id);
        QCOMPARE(screen->objectName(), screenName(id));
        QCOMPARE(stage.current(), screen);
        // Opened again, the open screen is shown again rather than made anew.
        QCOMPARE(stage.open(id, Stage::Opening::Over), screen);
    }

    // A pupil without a mouse leaves every screen by a key that types nothing, and hears which:
    // F10 everywhere, Escape too where no typing takes the keys. The main menu's exit ends the
    // program, and is left out here.
    void everyScreenIsLeftByItsKeys_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<Qt::Key>("key");
        const QList<ScreenId> typing { ScreenId::Lesson, ScreenId::PassTest, ScreenId::Dictation,
            ScreenId::Game };
        for (ScreenId id : AllScreenIds) {
            if (id == ScreenId::MainMenu)
                continue;
            const QString name = screenName(id);
            QTest::newRow(qPrintable(name + QStringLiteral(" F10"))) << id << Qt::Key_F10;
            if (!typing.contains(id))
                QTest::newRow(qPrintable(name + QStringLiteral(" Escape"))) << id << Qt::Key_Escape;
        }
    }

    void everyScreenIsLeftByItsKeys()
    {
        QFETCH(ScreenId, id);
        QFETCH(Qt::Key, key);
        TestStage stage;
        stage.startUpDone();
        stage.targetSpeedAccepted();
        appState().selectedLesson = 1;
        AllScreens::enterInto(stage.directory());
        stage.show();
        stage.open(ScreenId::MainMenu, Stage::Opening::Instead);
        QPointer<Screen> screen = stage.open(id, Stage::Opening::Over);
        QVERIFY(screen);
        QVERIFY2(screen->accessibleDescription().contains(QStringLiteral("F10")),
            qPrintable(screen->accessibleDescription()));

        ModalAnswerer answerer;
        answerer.yesNoAnswers = { QStringLiteral("yes") };
        stage.pressKey(key);
        QTRY_VERIFY(stage.current() != screen);
    }
};

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
