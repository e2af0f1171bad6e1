// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allscreens.h"
#include "appstate.h"
#include "teststage.h"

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
};

QTEST_MAIN(TestAllScreens)
#include "tst_allscreens.moc"
