// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the share of one processor core that the falling-words game takes while four words fall,
// at the first stage (a fall step every 50 ms) and at the last (every millisecond), with the real
// screen shown and drawn, its timers and its drawing, and how many times a second it paints. The
// platform is the one Qt is given (QT_QPA_PLATFORM): offscreen by default, or xcb under an X
// server (QT_QPA_PLATFORM=xcb DISPLAY=:N, the stage filling a 1920 x 1080 display as the program
// does), where the X server's own work while the game runs is counted too, read from /proc.
//
//   bench_game [seconds per stage, default 10]
//
// Both stages run in one window, each in an event loop of its own: quitting the application
// would close the window, and the second stage would then be measured with nothing drawn.
//
// A stand-in trainee keeps four words falling: it drops a word whenever a slot is free and catches
// each word by its keys and the space bar before it reaches the loss line, so no miss ends the
// game.
#include "appstate.h"
#include "fallingwordsrun.h"
#include "fontsubstitutions.h"
#include "fullscreenstage.h"
#include "gamescreen.h"
#include "stage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Game = FallingWordsGame;

// Where the stand-in trainee catches a word: well above the loss line at every stage.
constexpr int CatchTop = 6500;
// The processor time of another process so far, in seconds, or -1 when it cannot be read.
double processorSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong())
        / double(sysconf(_SC_CLK_TCK));
}

// The X server that serves DISPLAY: a process named Xvfb, Xorg or X whose command line names
// the display; 0 when there is none (offscreen) or it cannot be told.
qint64 xServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    const QString number
        = QString::fromLatin1(display).section(QLatin1Char(':'), 1).section(QLatin1Char('.'), 0, 0);
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name != "Xvfb" && name != "Xorg" && name != "X")
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        if (arguments.contains(':' + number.toLatin1()))
            return pid.toLongLong();
    }
    return 0;
}

// Counts the pictures sent to the display (the window's update requests, each of which paints
// what changed and flushes it) and the widget paints they take.
class PaintCounter : public QObject
{
public:
    long frames = 0;
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::UpdateRequest)
            ++frames;
        return false;
    }
};

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void type(GameScreen *game, const QString &text)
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
void fillSlots(GameScreen *game)
{
    for (int tick = 0; tick < 16 && showing(game->game()) < Game::SlotCount; ++tick)
        game->dropWord();
}

// Catches the words that have come down to the catch line.
void catchLowWords(GameScreen *game)
{
    for (int slot = 0; slot < Game::SlotCount; ++slot) {
        const Game::Slot &word = game->game().slot(slot);
        if (word.showing && word.top >= CatchTop)
            type(game, word.caption + QLatin1Char(' '));
    }
}

// Catches words dropped one by one, without the timers, until the game is at its last stage.
void reachLastStage(GameScreen *game)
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
    auto *game = new GameScreen(stage, run);
    stage.present(game, Stage::Opening::Instead);
    if (lastStage)
        reachLastStage(game);

    long fallTimerTicks = 0;
    QObject::connect(game->findChild<QTimer *>(QStringLiteral("TmrDownWord")), &QTimer::timeout,
        [&fallTimerTicks] { ++fallTimerTicks; });
    PaintCounter painted;
    for (QWidget *widget : game->findChildren<QWidget *>())
        widget->installEventFilter(&painted);
    game->installEventFilter(&painted);
    stage.installEventFilter(&painted);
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
    const qint64 server = xServerPid();
    painted.frames = 0;
    painted.paints = 0;
    QElapsedTimer wall;
    wall.start();
    const double processorBefore = processorSeconds();
    const double serverBefore = processorSecondsOf(server);
    QEventLoop stageLoop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &stageLoop, &QEventLoop::quit);
    stageLoop.exec();
    const double processor = processorSeconds() - processorBefore;
    const double serverAfter = processorSecondsOf(server);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    trainee.stop();

    std::printf("stage %d (a fall step every %d ms, fall timer %d ms): %.1f %% of one core in the"
                " program",
        game->game().level(), game->game().fallInterval(),
        game->findChild<QTimer *>(QStringLiteral("TmrDownWord"))->interval(),
        100.0 * processor / elapsed);
    if (serverBefore >= 0 && serverAfter >= 0) {
        const double serverShare = 100.0 * (serverAfter - serverBefore) / elapsed;
        std::printf(" + %.1f %% in the X server = %.1f %%", serverShare,
            100.0 * processor / elapsed + serverShare);
    }
    std::printf(" over %.1f s; the window %s; %.0f pictures (%.0f widget paints) and %.0f fall"
                " timer ticks a second; %.2f words falling on average, %d words caught, %d"
                " missed\n",
        elapsed, stage.isVisible() ? "shown" : "NOT SHOWN", double(painted.frames) / elapsed,
        double(painted.paints) / elapsed, double(fallTimerTicks) / elapsed,
        samples ? double(wordsSeen) / double(samples) : 0.0, game->game().correct(),
        missesBefore - game->game().wrong());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FullScreenStage::setScale();
    QApplication app(argc, argv);
    FontSubstitutions::install();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    appState().gameLevelKey = QStringLiteral("levels6");
    Stage stage(nullptr, Stage::WindowMode::FullScreen);
    if (!FullScreenStage::show(stage)) {
        std::fprintf(stderr, "bench_game: the stage never showed\n");
        return 1;
    }
    FallingWordsRun run(2024u);
    measure(stage, run, false, seconds);
    measure(stage, run, true, seconds);
    return 0;
}
