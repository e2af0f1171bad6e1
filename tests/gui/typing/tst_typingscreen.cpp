// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakesoundoutput.h"
#include "messagebox.h"
#include "modalanswerer.h"
#include "programsettings.h"
#include "recordingspeechoutput.h"
#include "speechpace.h"
#include "spokenforms.h"
#include "teststage.h"
#include "typingscreen.h"
#include "typingscreenkeys.h"
#include "voiceguide.h"

#include <QPointer>
#include <QTest>

namespace {

// A typing screen as the dictation will be one: it watches every keystroke and may be ended
// from outside.
class WatchingScreen : public TypingScreen
{
public:
    explicit WatchingScreen(Stage &stage)
        : TypingScreen(stage, ScreenId::Dictation, QString(), TypingVariant::dictation(),
            TypingLayout::passTest(), QFont(), { QStringLiteral("كت") })
    {
    }

    QList<KeystrokeResult::Outcome> outcomes;
    int firstCorrect = 0;
    int finishes = 0;
    bool clockRanAtFinish = true;

protected:
    void keystrokeHandled(const KeystrokeResult &result) override
    {
        outcomes << result.outcome;
        firstCorrect += result.firstCorrectCharacter;
    }
    void finishExercise() override
    {
        ++finishes;
        clockRanAtFinish = TypingScreenKeys::clockRuns(this);
        returnToHub();
    }
};

// A dictation of two short lines, each typed once, whose verdict is its message, as the real
// screens show theirs.
class VerdictScreen : public TypingScreen
{
public:
    static inline const QString Verdict = QStringLiteral("لقد نجحت في الاختبار");

    explicit VerdictScreen(Stage &stage)
        : TypingScreen(stage, ScreenId::Dictation, QString(), TypingVariant::dictation(),
            TypingLayout::passTest(), QFont(), { QStringLiteral("كت"), QStringLiteral("لا") })
    {
    }

protected:
    void finishExercise() override
    {
        MessageBox::tell({ Verdict });
        returnToHub();
    }
};

} // namespace

class TestTypingScreen : public QObject
{
    Q_OBJECT
private:
    FakeSoundOutput m_sound;
    RecordingSpeechOutput m_speech;
    TestStage *m_stage = nullptr;

private Q_SLOTS:
    void init()
    {
        m_speech.said.clear();
        m_sound.beeps = 0;
        m_stage = new TestStage(&m_sound, &m_speech);
        m_stage->standIn({ ScreenId::Hub });
    }

    void cleanup() { delete m_stage; }

    void everyKeystrokeReachesTheScreen()
    {
        auto *screen = new WatchingScreen(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        TypingScreenKeys::type(screen, QStringLiteral("xكxت"));
        using Outcome = KeystrokeResult::Outcome;
        QCOMPARE(screen->outcomes,
            (QList<Outcome> {
                Outcome::Refused, Outcome::Accepted, Outcome::Refused, Outcome::Accepted }));
        QCOMPARE(screen->firstCorrect, 1);
        QCOMPARE(m_sound.beeps, 2);
        QVERIFY(TypingScreenKeys::clockRuns(screen));
    }

    void theWrongKeyToneFollowsTheSettingAtOnce_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("muted") << false;
    }

    void theWrongKeyToneFollowsTheSettingAtOnce()
    {
        QFETCH(bool, sound);
        m_sound.beeps = 0;
        auto *screen = new WatchingScreen(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        TypingScreenKeys::type(screen, QStringLiteral("x"));
        // Changed while the screen is open: the next wrong key already follows it.
        m_stage->settings().setWrongKeyBeep(sound);
        TypingScreenKeys::type(screen, QStringLiteral("xك"));
        QCOMPARE(screen->outcomes.count(KeystrokeResult::Outcome::Refused), 2);
        QCOMPARE(m_sound.beeps, sound ? 2 : 1);
    }

    // The hub closes itself when it opens the dictation: the screen must find its way back to a
    // new one.
    void endedFromOutsideItStopsTheClockAndReturnsToAHub()
    {
        QPointer<WatchingScreen> screen = new WatchingScreen(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        TypingScreenKeys::type(screen, QStringLiteral("ك"));
        QVERIFY(TypingScreenKeys::clockRuns(screen));
        screen->endExercise();
        QCOMPARE(screen->finishes, 1);
        QVERIFY(!screen->clockRanAtFinish);
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
    }

    // What a pupil who cannot see the screen hears through a short test: the title, each line
    // spelled and its first key, the next key after each keystroke, the wrong key's sound with
    // the key pressed and the key asked for, the verdict.
    void theVoiceGuidesEveryKeystroke()
    {
        m_stage->voice().setEnabled(true);
        auto *screen = new VerdictScreen(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        QCOMPARE(m_speech.take(), (QStringList { "الإملاء", "+ كاف تاء", "+ كاف" }));

        ModalAnswerer answerer;
        TypingScreenKeys::type(screen, QStringLiteral("كxت"));
        TypingScreenKeys::pressEnter(screen);
        TypingScreenKeys::type(screen, QStringLiteral("لا"));
        QCOMPARE(m_speech.take().mid(0, 8),
            (QStringList { "تاء", "stop", "+ x بَدَل تاء، سَبّابَة اليَدِ اليُمْنى", "إدخال", "لام أَلِف",
                "+ لا", "أَلِف", "إدخال" }));
        QCOMPARE(m_sound.beeps, 1);

        TypingScreenKeys::pressEnter(screen);
        QCOMPARE(answerer.messages, QStringList { VerdictScreen::Verdict });
        QCOMPARE(m_speech.said.value(0), SpokenForms::sentence(VerdictScreen::Verdict));
    }

    // A pupil who stops before a key hears its finger, once; after a wrong key, whose cue names
    // the finger already, nothing more.
    void aPauseBringsTheFinger()
    {
        m_stage->voice().setEnabled(true);
        auto *screen = new VerdictScreen(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        TypingScreenKeys::type(screen, QStringLiteral("ك"));
        m_speech.take();
        QTRY_COMPARE_WITH_TIMEOUT(
            m_speech.said, QStringList { "+ تاء، سَبّابَة اليَدِ اليُمْنى" }, 3 * SpeechPace::PauseMs);
        m_speech.take();
        TypingScreenKeys::type(screen, QStringLiteral("x"));
        m_speech.take();
        QTest::qWait(2 * SpeechPace::PauseMs);
        QVERIFY(m_speech.take().isEmpty());
    }
};

QTEST_MAIN(TestTypingScreen)
#include "tst_typingscreen.moc"
