// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what one keystroke costs on the dictation screen, from the key reaching the program's
// window to the screen repainted, once with the passage's recording playing and once without a
// recording, so that what playing costs the keys shows. The keys come at a trainee's pace (one
// every 60 ms by default), so that the recording's playback, its position shown each second and
// the screen's timers run between them as they do in a real test.
//
//   bench_dictation [keystrokes, default 200] [milliseconds between keys, default 60]
//
// Beside each time, the processor time the keystroke took on the screen's thread and the page
// faults it made: a keystroke that waits on nothing yet takes longer at a trainee's pace than back
// to back runs the same instructions more slowly, and a fault counts memory the kernel had to make
// for it anew.
//
// The recording is passage 1 read at the medium speed, from the program's built media folder;
// it plays through the sound module on the system's sound output, or, on a machine without one,
// keeps its time by the clock (the line printed first says which). The platform is the one Qt is
// given (QT_QPA_PLATFORM): offscreen by default, or xcb under an X server; the scale is that of a
// full-screen run on a 1920 x 1080 display unless QT_SCALE_FACTOR is set.
#include "appstate.h"
#include "devicesoundoutput.h"
#include "dictationrecordings.h"
#include "dictationscreen.h"
#include "fontsubstitutions.h"
#include "fullscreenstage.h"
#include "keytable.h"
#include "stage.h"

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLabel>
#include <QMediaDevices>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

// The next key the passage asks for: its letter, or Enter at the end of a line. Characters that
// no key types are stepped over by the screen itself.
QChar nextKey(const TypingExercise &exercise)
{
    const ExerciseText &text = exercise.text();
    if (text.letterIndex > text.lineLength)
        return QChar(13);
    return text.letterAt(text.letterIndex);
}

double threadMicros()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1000.0;
}

long threadFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double percentile(const std::vector<double> &sorted, double share)
{
    const size_t index = std::min(sorted.size() - 1, size_t(share * double(sorted.size())));
    return sorted[index];
}

void measure(Stage &stage, bool withRecording, int keystrokes, int pace)
{
    appState().dictationSpeed = DictationRecordings::Normal;
    // A passage number without a recording leaves the test silent and untimed.
    appState().selectedPassage = 1;
    appState().mediaFolder
        = withRecording ? QStringLiteral("MEDIA/") : QStringLiteral("NO-SUCH-MEDIA/");
    auto *test = new DictationScreen(stage);
    stage.present(test, Stage::Opening::Instead);
    QTest::qWait(200);
    QWindow *window = stage.windowHandle();

    std::vector<double> costs;
    std::vector<double> processor;
    long faults = 0;
    for (int n = 1; n <= keystrokes && !test->exercise().guidance().exerciseFinished; ++n) {
        const QChar key = nextKey(test->exercise());
        if (key != QChar(13) && !KeyTable::typesCharacter(key)) {
            // Typed by no key: the trainee cannot type it either, and the screen moves on.
            QTest::qWait(pace);
            continue;
        }
        const Qt::Key code = key == QChar(13) ? Qt::Key_Return : Qt::Key(key.unicode());
        const QString text = key == QChar(13) ? QString() : QString(key);
        const double processorBefore = threadMicros();
        const long faultsBefore = threadFaults();
        QElapsedTimer timer;
        timer.start();
        QTest::sendKeyEvent(QTest::Press, window, code, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, code, text, Qt::NoModifier);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        costs.push_back(double(timer.nsecsElapsed()) / 1000.0);
        processor.push_back(threadMicros() - processorBefore);
        faults += threadFaults() - faultsBefore;
        QTest::qWait(pace);
    }
    const QString playing = stage.sound().recordingFile();
    const QString shown = test->findChild<QLabel *>(QStringLiteral("MediaPlayer1"))->text();
    std::sort(costs.begin(), costs.end());
    std::sort(processor.begin(), processor.end());
    std::printf("%s (%s, the player shows %s): %zu keystrokes, median %.0f us, 99th percentile "
                "%.0f us, worst %.0f us; processor time median %.0f us, 99th percentile %.0f us; "
                "%.2f page faults a keystroke\n",
        withRecording ? "with the recording playing" : "without a recording",
        !withRecording || playing.isEmpty() ? "none loaded"
                                            : qPrintable(playing.section(QLatin1Char('/'), -2)),
        qPrintable(shown), costs.size(), percentile(costs, 0.5), percentile(costs, 0.99),
        costs.back(), percentile(processor, 0.5), percentile(processor, 0.99),
        double(faults) / double(costs.size()));
    std::fflush(stdout);
    stage.sound().stopRecording();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FullScreenStage::setScale();
    QApplication app(argc, argv);
    FontSubstitutions::install();
    const int keystrokes = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    const int pace = argc > 2 ? std::max(0, std::atoi(argv[2])) : 60;

    appState().appFolder = QStringLiteral(RAQIM_PROGRAM_FOLDER "/");
    DeviceSoundOutput sound(nullptr, { QStringLiteral(RAQIM_SOUND_MODULE_FOLDER) });
    sound.prepare();
    std::printf("platform %s, scale %s; sound output: %s\n",
        qPrintable(QGuiApplication::platformName()), qgetenv("QT_SCALE_FACTOR").constData(),
        QMediaDevices::defaultAudioOutput().isNull()
            ? "none (the recording keeps its time by the clock)"
            : qPrintable(QMediaDevices::defaultAudioOutput().description()));

    Stage stage(nullptr, Stage::WindowMode::FullScreen, &sound);
    if (!FullScreenStage::show(stage)) {
        std::fprintf(stderr, "bench_dictation: the stage never showed\n");
        return 1;
    }
    measure(stage, false, keystrokes, pace);
    measure(stage, true, keystrokes, pace);
    measure(stage, false, keystrokes, pace);
    measure(stage, true, keystrokes, pace);
    return 0;
}
