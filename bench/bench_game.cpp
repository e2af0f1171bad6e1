// Prints the share of one processor core that the falling-words game takes while four words fall,
// at the first stage (a fall tick every 50 ms) and at the last (every millisecond), with the real
// screen, its timers and its drawing. The platform is the one Qt is given (QT_QPA_PLATFORM):
// offscreen by default, or xcb under an X server; the X server's own work is not counted.
//
//   bench_game [seconds per stage, default 10]
//
// A stand-in trainee keeps four words falling: it drops a word whenever a slot is free and catches
// each word by its keys and the space bar before it reaches the loss line, so no miss ends the
// game.
#include "appstate.h"
#include "fallingwordsrun.h"
#include "fontsubstitutions.h"
#include "frmarabicgame.h"
#include "stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

using Game = FallingWordsGame;

// Where the stand-in trainee catches a word: well above the loss line at every stage.
constexpr int CatchTop = 6500;

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void type(FrmArabicGame *game, const QString &text)
{
    QWidget *input = game->findChild<QWidget *>(QStringLiteral("TxtInput"));
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

int showing(const Game &game)
{
    int count = 0;
    for (int slot = 0; slot < Game::SlotCount; ++slot)
        count += game.slot(slot).showing;
    return count;
}

// Drops words until every slot shows one (a few drop ticks at most).
void fillSlots(FrmArabicGame *game)
{
    for (int tick = 0; tick < 16 && showing(game->game()) < Game::SlotCount; ++tick)
        game->TmrPutWord_Timer();
}

// Catches the words that have come down to the catch line.
void catchLowWords(FrmArabicGame *game)
{
    for (int slot = 0; slot < Game::SlotCount; ++slot) {
        const Game::Slot &word = game->game().slot(slot);
        if (word.showing && word.top >= CatchTop)
            type(game, word.caption + QLatin1Char(' '));
    }
}

// Catches words dropped one by one, without the timers, until the game is at its last stage.
void reachLastStage(FrmArabicGame *game)
{
    const int last = Game::SpeedStages.back().correctCount;
    while (game->game().correct() < last) {
        fillSlots(game);
        for (int slot = 0; slot < Game::SlotCount && game->game().correct() < last; ++slot) {
            if (game->game().slot(slot).showing)
                type(game, game->game().slot(slot).caption + QLatin1Char(' '));
        }
    }
}

void measure(Stage &stage, FallingWordsRun &run, bool lastStage, int seconds)
{
    auto *game = new FrmArabicGame(stage, run);
    stage.present(game, Stage::Opening::Instead);
    if (lastStage)
        reachLastStage(game);

    long fallTicks = 0;
    QObject::connect(game->findChild<QTimer *>(QStringLiteral("TmrDownWord")), &QTimer::timeout,
        [&fallTicks] { ++fallTicks; });
    long samples = 0;
    long wordsSeen = 0;
    QTimer trainee;
    trainee.setTimerType(Qt::PreciseTimer);
    trainee.setInterval(10);
    QObject::connect(&trainee, &QTimer::timeout, [&] {
        catchLowWords(game);
        fillSlots(game);
        ++samples;
        wordsSeen += showing(game->game());
    });
    fillSlots(game);
    trainee.start();

    const int missesBefore = game->game().wrong();
    QElapsedTimer wall;
    wall.start();
    const double processorBefore = processorSeconds();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const double processor = processorSeconds() - processorBefore;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    trainee.stop();

    std::printf("stage %d (fall timer %d ms): %.1f %% of one core over %.1f s; %.0f fall ticks a"
                " second, %.2f words falling on average, %d words caught, %d missed\n",
        game->game().level(), game->game().fallInterval(), 100.0 * processor / elapsed, elapsed,
        double(fallTicks) / elapsed, samples ? double(wordsSeen) / double(samples) : 0.0,
        game->game().correct(), missesBefore - game->game().wrong());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    appState().GameLevelKey = QStringLiteral("levels6");
    Stage stage(nullptr);
    stage.QWidget::show();
    FallingWordsRun run(2024u);
    measure(stage, run, false, seconds);
    measure(stage, run, true, seconds);
    return 0;
}
