// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "gamelevelsscreen.h"
#include "teststage.h"
#include "twips.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

// Each test builds a fresh stage and chooser. It checks the cursor, place and caption of the
// chooser's pictures, then checks which screen a click leads to and what the click leaves in
// appState().
class TestGameLevels : public QObject
{
    Q_OBJECT
private:
    TestStage *m_stage = nullptr;
    // A QPointer turns null once the chooser is deleted, so the tests can wait for that after it
    // hands over to another screen.
    QPointer<GameLevelsScreen> m_chooser;

    // Looks the button up by object name among the chooser's children; a name that matches nothing
    // gives null.
    QAbstractButton *button(const QString &name) const
    {
        return m_chooser->findChild<QAbstractButton *>(name);
    }

private Q_SLOTS:
    void init()
    {
        m_stage = new TestStage;
        // Game and Hub are the two screens the chooser can lead to, and the tests read them back
        // from opened.
        m_stage->standIn({ ScreenId::Game, ScreenId::Hub });
        m_chooser = new GameLevelsScreen(*m_stage);
        m_stage->present(m_chooser, Stage::Opening::Instead);
    }

    void cleanup() { delete m_stage; }

    void everyButtonShowsTheHand()
    {
        // Six level pictures, from ImgLevel1 to ImgLevel6; the exit picture is checked after them.
        for (int level = 1; level <= 6; ++level)
            QCOMPARE(button(QStringLiteral("ImgLevel%1").arg(level))->cursor().shape(),
                Qt::BitmapCursor);
        QCOMPARE(button(QStringLiteral("ImgExit"))->cursor().shape(), Qt::BitmapCursor);
    }

    // Level 1 at the top right, level 2 at the top left, then 3 and 4, then 5 and 6.
    void aLevelOpensTheGameWithItsList_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << QRect(5160, 2160, 4455, 1335) << "المستوى الأول";
        QTest::newRow("2") << 2 << QRect(480, 2160, 4455, 1335) << "المستوى الثاني";
        QTest::newRow("3") << 3 << QRect(5160, 4080, 4455, 1335) << "المستوى الثالث";
        QTest::newRow("4") << 4 << QRect(360, 4080, 4455, 1335) << "المستوى الرابع";
        QTest::newRow("5") << 5 << QRect(5160, 6000, 4455, 1335) << "المستوى الخامس";
        QTest::newRow("6") << 6 << QRect(360, 6000, 4455, 1335) << "المستوى السادس";
    }

    void aLevelOpensTheGameWithItsList()
    {
        QFETCH(int, level);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QAbstractButton *picture = button(QStringLiteral("ImgLevel%1").arg(level));
        // The expected rectangle is given in twips and converted with twipsRect, e.g. level 1 is
        // 4455 by 1335 twips with its corner at 5160, 2160.
        QCOMPARE(
            picture->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(picture->accessibleName(), caption);
        QTest::mouseClick(picture, Qt::LeftButton);
        // The key is "levels" plus the number, so clicking level 3 leaves "levels3" for the game
        // screen to read.
        QCOMPARE(appState().gameLevelKey, QStringLiteral("levels%1").arg(level));
        // Exactly one screen is opened, and it is the game.
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Game });
        QCOMPARE(m_stage->current()->id(), ScreenId::Game);
        // The chooser goes away only after the event loop has run, so QTRY_VERIFY polls until the
        // pointer is cleared.
        QTRY_VERIFY(!m_chooser);
    }

    void exitReturnsToTheHubAndKeepsTheLevel()
    {
        // A key already chosen is set first, so the test can show that leaving by the exit does
        // not touch it.
        appState().gameLevelKey = QStringLiteral("levels4");
        QAbstractButton *exit = button(QStringLiteral("ImgExit"));
        QCOMPARE(exit->geometry(), twipsRect(9120, 7920, 2415, 615));
        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Hub });
        QCOMPARE(appState().gameLevelKey, QStringLiteral("levels4"));
        QTRY_VERIFY(!m_chooser);
    }
};

QTEST_MAIN(TestGameLevels)
#include "tst_gamelevelsscreen.moc"
