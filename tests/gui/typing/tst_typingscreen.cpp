#include "appstate.h"
#include "fakesoundoutput.h"
#include "programsettings.h"
#include "stage.h"
#include "typingscreen.h"
#include "typingscreenkeys.h"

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

} // namespace

class TestTypingScreen : public QObject
{
    Q_OBJECT
private:
    FakeSoundOutput m_sound;
    Stage *m_stage = nullptr;
    int m_hubsMade = 0;

private Q_SLOTS:
    void init()
    {
        appState() = AppState();
        m_hubsMade = 0;
        m_stage = new Stage(nullptr, Stage::WindowMode::Windowed, &m_sound);
        m_stage->directory().enter(ScreenId::Hub, [this](Stage &stage) {
            ++m_hubsMade;
            return new Screen(stage, ScreenId::Hub, QString());
        });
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
        QCOMPARE(m_hubsMade, 1);
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
    }
};

QTEST_MAIN(TestTypingScreen)
#include "tst_typingscreen.moc"
