// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "checks.h"
#include "fallingwordsrun.h"
#include "gamescreen.h"
#include "gamewordlists.h"
#include "keptattempts.h"
#include "keyedstatusbar.h"
#include "modalanswerer.h"
#include "recordingspeechoutput.h"
#include "spokenforms.h"
#include "teststage.h"
#include "twips.h"
#include "voiceguide.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Game = FallingWordsGame;

// Answers the message boxes that open while it lives with the button of that name, after
// running whileOpen as the box stands on screen; keeps their prompts.
class MessageAnswerer : public QObject
{
public:
    // Answers the named button only after the prompt has been recorded and whileOpen has run, so
    // checks made inside whileOpen see the game as it is while the box waits.
    MessageAnswerer(const QString &button, std::function<void()> whileOpen = {})
        : m_button(button)
        , m_whileOpen(std::move(whileOpen))
    {
        // A zero-interval timer fires whenever the event loop is idle, including the modal box's
        // own loop, so the box is answered from inside its exec().
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            // Between boxes the timer keeps firing with no modal widget, and those ticks do
            // nothing.
            if (!box || !box->isVisible())
                return;
            messages << box->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            if (m_whileOpen)
                m_whileOpen();
            box->findChild<QPushButton *>(m_button)->click();
        });
        // The timer is a member, so it stops when the answerer goes out of scope at the end of the
        // test.
        m_timer.start(0);
    }

    // One entry per box answered, so a second box opened by mistake shows up as a second prompt.
    QStringList messages;

private:
    QString m_button;
    std::function<void()> m_whileOpen;
    QTimer m_timer;
};

} // namespace

// Drives the game screen by its timers' slots and by key and mouse events, then reads the result
// back from the status bar panels, the word labels, the speech record and the kept history.
class TestGameScreen : public QObject
{
    Q_OBJECT
private:
    // A member, so the same recorder is shared by every test; init clears what an earlier test
    // left in it.
    RecordingSpeechOutput m_speech;
    TestStage *m_stage = nullptr;
    FallingWordsRun *m_run = nullptr;
    QPointer<GameScreen> m_game;

    // The level key must be in appState() before the screen is built, because the screen picks its
    // word list from it.
    void open(const QString &levelKey)
    {
        appState().gameLevelKey = levelKey;
        m_game = new GameScreen(*m_stage, *m_run);
        m_stage->present(m_game, Stage::Opening::Instead);
    }

    const Game &game() const { return m_game->game(); }
    KeyedStatusBar *statusBar() const { return m_game->findChild<KeyedStatusBar *>("SBar1"); }
    QString panel(const QString &key) const { return statusBar()->text(key); }
    QLabel *word(int slot) const
    {
        return m_game->findChild<QLabel *>(QStringLiteral("LblWord%1").arg(slot));
    }
    QLabel *spaceBarHint() const { return m_game->findChild<QLabel *>("LblSpaceBar"); }
    QTimer *timer(const char *name) const { return m_game->findChild<QTimer *>(name); }

    // One key click per character, with the character's code as the key and the character as the
    // text, so Arabic letters reach the input as typed text.
    void type(const QString &text) const
    {
        QWidget *input = m_game->findChild<QWidget *>("TxtInput");
        for (const QChar c : text)
            QTest::sendKeyEvent(
                QTest::Click, input, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
    }

    // Ticks the drop timer until a word drops; returns the slot where it shows, or -1.
    int dropWord() const
    {
        for (int tick = 0; tick < 8; ++tick) {
            QList<bool> before;
            for (int slot = 0; slot < Game::SlotCount; ++slot)
                before << word(slot)->isVisibleTo(m_game);
            m_game->dropWord();
            for (int slot = 0; slot < Game::SlotCount; ++slot) {
                if (!before.at(slot) && word(slot)->isVisibleTo(m_game))
                    return slot;
            }
        }
        return -1;
    }

    // Drops a word and catches it by typing it and the space bar.
    bool dropAndCatch()
    {
        const int slot = dropWord();
        CHECK_VERIFY(slot >= 0);
        // The count before typing, so the check below sees exactly one more catch.
        const int caught = game().correct();
        type(word(slot)->text() + QLatin1Char(' '));
        CHECK_COMPARE(game().correct(), caught + 1);
        CHECK_VERIFY(!word(slot)->isVisibleTo(m_game));
        return true;
    }

    // The bottom of the word's design box, in pixels, for a word whose top is top twips.
    static int bottomAt(int top) { return twipsToPixels(top + Game::WordHeight); }

private Q_SLOTS:
    void init()
    {
        m_speech.said.clear();
        m_stage = new TestStage(nullptr, &m_speech);
        m_stage->standIn({ ScreenId::Hub });
        // Every test builds its run from the same value 1234u.
        m_run = new FallingWordsRun(1234u);
    }

    void cleanup()
    {
        delete m_stage;
        delete m_run;
    }

    void opensReadyToPlay()
    {
        open(QStringLiteral("levels3"));
        QCOMPARE(m_game->id(), ScreenId::Game);
        // Twelve panels, read by index 1 to 12 against the texts below; "0" is the starting
        // Correct value and "10" the starting Wrong value.
        QCOMPARE(statusBar()->count(), 12);
        const QStringList texts { "خروج", "", "الكلمة", "", "1", "المرحلة", "", "0", "الصواب", "",
            "10", "الأخطاء" };
        for (int index = 1; index <= 12; ++index)
            QCOMPARE(statusBar()->panel(index)->text(), texts.at(index - 1));
        // Each value is read by its caption.
        for (const auto &[key, caption] :
            { std::pair { "Correct", "الصواب" }, std::pair { "Wrong", "الأخطاء" },
                std::pair { "Level", "المرحلة" }, std::pair { "Word", "الكلمة" } })
            QCOMPARE(statusBar()->panel(QLatin1String(key))->accessibleDescription(),
                QString::fromUtf8(caption));
        for (int slot = 0; slot < Game::SlotCount; ++slot)
            QVERIFY(!word(slot)->isVisibleTo(m_game));
        // The space bar hint stays hidden until a whole word is typed.
        QVERIFY(!spaceBarHint()->isVisibleTo(m_game));
        QCOMPARE(spaceBarHint()->text(), QStringLiteral("إضغط على مسطرة المسافة"));
        QVERIFY(timer("TmrPutWord")->isActive());
        QVERIFY(timer("TmrDownWord")->isActive());
        QCOMPARE(timer("TmrPutWord")->interval(), 1000);
        QCOMPARE(timer("TmrDownWord")->interval(), 50);
        // A precise timer, so the fall timer keeps close to its 50 ms.
        QCOMPARE(timer("TmrDownWord")->timerType(), Qt::PreciseTimer);
        QCOMPARE(m_game->findChild<QWidget *>("Image1")->cursor().shape(), Qt::BitmapCursor);
    }

    // The four slots stand from right to left, and a word sinks with its slot's state.
    void aDroppedWordShowsAndSinks()
    {
        open(QStringLiteral("levels6"));
        // Each slot's centre lies left of the one before, so slot 0 is the rightmost.
        for (int slot = 1; slot < Game::SlotCount; ++slot)
            QVERIFY(word(slot)->geometry().center().x() < word(slot - 1)->geometry().center().x());

        const int slot = dropWord();
        QVERIFY(slot >= 0);
        QLabel *label = word(slot);
        QCOMPARE(label->text(), game().slot(slot).caption);
        QVERIFY(GameWordLists::Levels6().contains(label->text()));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("كلمة تسقط"));
        // A new word starts at RestingTop, and its label's bottom edge follows the slot's top
        // converted to pixels.
        QCOMPARE(label->geometry().bottom() + 1, bottomAt(Game::RestingTop));
        // The whole word fits on its tile.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) < label->width());

        // Forty steps move the word 1000 twips, 25 twips a step at the opening speed.
        for (int tick = 0; tick < 40; ++tick)
            m_game->fallOneStep();
        QCOMPARE(game().slot(slot).top, Game::RestingTop + 1000);
        QCOMPARE(label->geometry().bottom() + 1, bottomAt(Game::RestingTop + 1000));
    }

    void theLevelKeyChoosesTheList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::newRow("levels1") << "levels1" << 1;
        QTest::newRow("levels4") << "levels4" << 4;
        // With an empty key the screen falls back to the level 1 list.
        QTest::newRow("no level chosen") << "" << 1;
    }

    void theLevelKeyChoosesTheList()
    {
        QFETCH(QString, key);
        QFETCH(int, level);
        open(key);
        const QStringList words = GameWordLists::wordList(level);
        // Each word is caught as soon as it drops, so the slots free up and ten drops keep coming.
        for (int i = 0; i < 10; ++i) {
            const int slot = dropWord();
            QVERIFY(slot >= 0);
            QVERIFY2(words.contains(word(slot)->text()), qPrintable(word(slot)->text()));
            type(word(slot)->text() + QLatin1Char(' '));
        }
    }

    void typingAWordAndTheSpaceBarCatchesIt()
    {
        open(QStringLiteral("levels6"));
        const int slot = dropWord();
        QVERIFY(slot >= 0);
        const QString caption = word(slot)->text();
        // All but the last letter, so the hint can be checked both before and after the word is
        // complete.
        const QString start = caption.left(caption.size() - 1);
        type(start);
        // The Word panel echoes the typed text as it grows.
        QCOMPARE(panel("Word"), start);
        QVERIFY(!spaceBarHint()->isVisibleTo(m_game));
        type(caption.right(1));
        QCOMPARE(panel("Word"), caption);
        QVERIFY(spaceBarHint()->isVisibleTo(m_game));

        type(QStringLiteral(" "));
        QVERIFY(!word(slot)->isVisibleTo(m_game));
        QVERIFY(!spaceBarHint()->isVisibleTo(m_game));
        // The catch clears the typed text, and Correct becomes 1.
        QCOMPARE(panel("Word"), QString());
        QCOMPARE(panel("Correct"), QStringLiteral("1"));
        QAccessibleInterface *correct
            = QAccessible::queryAccessibleInterface(statusBar()->panel(QStringLiteral("Correct")));
        QCOMPARE(correct->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(panel("Wrong"), QStringLiteral("10"));
    }

    void catchesRaiseTheStage_data()
    {
        QTest::addColumn<int>("catches");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("drop");
        QTest::addColumn<QString>("wrong");
        // After 30 catches the stage is 2, a word falls every 40 ms and drops every 1000 ms. After
        // 200 catches the stage is 8, with 1 ms falls and 100 ms drops.
        QTest::newRow("30") << 30 << "2" << 40 << 1000 << "11";
        QTest::newRow("200") << 200 << "8" << 1 << 100 << "21";
    }

    void catchesRaiseTheStage()
    {
        QFETCH(int, catches);
        QFETCH(QString, level);
        QFETCH(int, fall);
        QFETCH(int, drop);
        QFETCH(QString, wrong);
        open(QStringLiteral("levels3"));
        for (int i = 0; i < catches; ++i)
            QVERIFY(dropAndCatch());
        QCOMPARE(panel("Level"), level);
        QCOMPARE(panel("Correct"), QString::number(catches));
        QCOMPARE(panel("Wrong"), wrong);
        QCOMPARE(game().fallInterval(), fall);
        // The fall timer keeps to the display's frames; each of its ticks takes the steps due.
        QCOMPARE(timer("TmrDownWord")->interval(), std::max(fall, m_game->frameInterval()));
        // 1000 / 61 is 16 in integer division, the floor for any display up to 61 Hz.
        QVERIFY(timer("TmrDownWord")->interval() >= 1000 / 61);
        QCOMPARE(timer("TmrPutWord")->interval(), drop);
        QVERIFY(timer("TmrDownWord")->isActive());
        QVERIFY(timer("TmrPutWord")->isActive());
    }

    // Ten words lost: one message with the count, whatever the timers do meanwhile, then the hub.
    void theTenthLossEndsTheGameWithOneMessage()
    {
        open(QStringLiteral("levels2"));
        // One catch first, so the closing message must report 1 correct answer.
        QVERIFY(dropAndCatch());
        bool timersStoodStill = true;
        MessageAnswerer answerer(QStringLiteral("cmdok"), [&] {
            timersStoodStill
                = !timer("TmrPutWord")->isActive() && !timer("TmrDownWord")->isActive();
            // Whatever fires while the box is open changes nothing and opens no second box.
            for (int tick = 0; tick < 400; ++tick) {
                m_game->dropWord();
                m_game->fallOneStep();
            }
        });
        // Capped at 20000 ticks; the loop stops once the game is over or the screen is gone.
        for (int tick = 0; tick < 20000 && m_game && !game().isOver(); ++tick) {
            m_game->dropWord();
            m_game->fallOneStep();
        }
        QCOMPARE(answerer.messages,
            QStringList { QStringLiteral("لقد انتهت المسابقة وحصلت على 1 إجابة صحيحة") });
        QVERIFY(timersStoodStill);
        // The hub is opened exactly once.
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
        QTRY_VERIFY(!m_game);
    }

    // Each new word is queued behind the last, so that two dropping close together are both
    // heard; a catch and a miss cut in.
    void theVoiceCallsEachWordAsItFallsAndEnds()
    {
        open(QStringLiteral("levels6"));
        m_stage->voice().setEnabled(true);
        // Drains what opening said, so each take() below holds only what followed the last one.
        m_speech.take();
        const int caught = dropWord();
        QVERIFY(caught >= 0);
        const QString caughtWord = word(caught)->text();
        QCOMPARE(
            m_speech.take(), QStringList { QStringLiteral("+ ") + SpokenForms::word(caughtWord) });
        type(caughtWord + QLatin1Char(' '));
        QCOMPARE(m_speech.take(),
            QStringList { QStringLiteral("أَحْسَنْتَ، ") + SpokenForms::word(caughtWord) });

        const int missed = dropWord();
        QVERIFY(missed >= 0);
        const QString missedWord = word(missed)->text();
        m_speech.take();
        // Steps until the slot stops showing, i.e. until the word is missed.
        while (game().slot(missed).showing)
            m_game->fallOneStep();
        QCOMPARE(m_speech.take(),
            QStringList { QStringLiteral("فاتَتْكَ، ") + SpokenForms::word(missedWord) });
    }

    void answeringNoToTheExitQuestionGoesOnWithTheTypedTextCleared()
    {
        open(QStringLiteral("levels6"));
        const int slot = dropWord();
        QVERIFY(slot >= 0);
        // Twenty steps so the word is off its starting top, and the check after the answer shows
        // it did not move.
        for (int tick = 0; tick < 20; ++tick)
            m_game->fallOneStep();
        const int top = game().slot(slot).top;
        // The whole word but no space, so the hint is up when the exit is clicked.
        type(word(slot)->text());
        QVERIFY(spaceBarHint()->isVisibleTo(m_game));

        bool timersStoodStill = true;
        MessageAnswerer answerer(QStringLiteral("cmdno"), [&] {
            timersStoodStill
                = !timer("TmrPutWord")->isActive() && !timer("TmrDownWord")->isActive();
            // A step taken while the question is open; the unchanged top later shows the fall
            // waited.
            m_game->fallOneStep();
        });
        QLabel *exit = statusBar()->panel(QStringLiteral("Exit"));
        QCOMPARE(exit->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(answerer.messages, QStringList { QStringLiteral("هل أنت متأكد من الخروج ؟") });
        QVERIFY(timersStoodStill);

        // The same game goes on: the word where it was, the half-typed text gone.
        QCOMPARE(m_stage->current(), m_game.data());
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 0);
        QVERIFY(timer("TmrPutWord")->isActive());
        QVERIFY(timer("TmrDownWord")->isActive());
        QCOMPARE(game().slot(slot).top, top);
        QVERIFY(word(slot)->isVisibleTo(m_game));
        QCOMPARE(panel("Word"), QString());
        QVERIFY(!spaceBarHint()->isVisibleTo(m_game));
        // The space now has no typed word to match, so nothing is caught and the word stays.
        type(QStringLiteral(" "));
        QCOMPARE(panel("Correct"), QStringLiteral("0"));
        QVERIFY(word(slot)->isVisibleTo(m_game));
    }

    void answeringYesToTheExitQuestionLeavesForTheHub()
    {
        open(QStringLiteral("levels1"));
        MessageAnswerer answerer(QStringLiteral("cmdyes"));
        QTest::mouseClick(statusBar()->panel(QStringLiteral("Exit")), Qt::LeftButton);
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        QTRY_VERIFY(!m_game);
    }

    void otherPanelsIgnoreClicks()
    {
        open(QStringLiteral("levels1"));
        ModalAnswerer answerer;
        for (const char *key : { "Word", "TextWord", "Correct", "TextWrong" })
            QTest::mouseClick(statusBar()->panel(QLatin1String(key)), Qt::LeftButton);
        // Panel 4, counted from 1, is the one with empty text in the opening layout.
        QTest::mouseClick(statusBar()->panel(4), Qt::LeftButton);
        QVERIFY(answerer.messages.isEmpty());
        QCOMPARE(m_stage->current(), m_game.data());
        QVERIFY(timer("TmrDownWord")->isActive());
    }

    void theDrawnExitLeavesWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("clicked") << false;
        QTest::newRow("F10") << true;
    }
    void theDrawnExitLeavesWithoutAQuestion()
    {
        QFETCH(bool, byKey);
        open(QStringLiteral("levels1"));
        ModalAnswerer answerer;
        auto *exit = m_game->findChild<QAbstractButton *>("Image1");
        QCOMPARE(exit->accessibleName(), QStringLiteral("خروج"));
        if (byKey) {
            // F10 is sent to the stage's window, so the stage must be shown and active first.
            m_stage->QWidget::show();
            QApplication::setActiveWindow(m_stage);
            QVERIFY(QTest::qWaitForWindowActive(m_stage));
            QTest::keyClick(m_stage->windowHandle(), Qt::Key_F10);
        } else
            exit->click();
        QVERIFY(answerer.messages.isEmpty());
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        QTRY_VERIFY(!m_game);
    }

    // A game played to its end joins the trainee's history: the level, the words caught as its
    // score, the keys of the words typed.
    void aGameOverIsKeptInTheTraineesHistory()
    {
        // The name under which the history is kept and later read back by keptAttempts.
        appState().traineeName = QStringLiteral("Ali");
        open(GameWordLists::levelKey(3));
        QVERIFY(dropAndCatch());
        const int slot = dropWord();
        QVERIFY(slot >= 0);
        // The word with its first letter replaced by one it never begins with.
        const QString shown = word(slot)->text();
        // The first letter is swapped for an x, so the word is missed and the wrong key is counted
        // against the letter it should have been.
        type(QStringLiteral("x") + shown.mid(1) + QLatin1Char(' '));
        MessageAnswerer answerer(QStringLiteral("cmdok"));
        // The MessageAnswerer closes the end-of-game box so the loop can run until the game is
        // over.
        for (int tick = 0; tick < 20000 && m_game && !game().isOver(); ++tick) {
            m_game->dropWord();
            m_game->fallOneStep();
        }
        QCOMPARE(answerer.messages.size(), 1);

        const QVector<AttemptHistory::Entry> kept = keptAttempts(appState().recordsFolder, "Ali");
        QCOMPARE(kept.size(), 1);
        const Attempt &attempt = kept.at(0).attempt;
        QCOMPARE(attempt.kind, Attempt::Kind::Game);
        // The item is the level number alone, as given to levelKey(3).
        QCOMPARE(attempt.item, QStringLiteral("3"));
        // The score is the single word caught, and the errors are the single miss.
        QCOMPARE(attempt.score, std::optional<double>(1));
        QVERIFY(!attempt.targetSpeed);
        QCOMPARE(attempt.errors, 1);
        // The wrong key is counted once, against the word's first letter.
        QCOMPARE(attempt.keys.wrong(shown.at(0)), 1);
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestGameScreen)
#include "tst_gamescreen.moc"
