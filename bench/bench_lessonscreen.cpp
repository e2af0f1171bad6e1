// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what one keystroke costs on the lesson screen, from the key reaching the program's
// window to the screen repainted and handed to the display: the key event goes in through the
// window system's queue, as a real key does, then the event loop runs what is posted (the
// repaint of what changed and its flush to the display). Under X a second figure goes on until
// the X server has answered a round trip, so that it has taken the new pixels in: that adds the
// server's own work and two switches between the processes.
//
//   bench_lessonscreen [keystrokes, default 400] [--paints]
//
// --paints also prints, for each widget that painted during the keystrokes, how many times it
// painted and how many pixels (in the screen's own units) those paints covered: what a keystroke
// makes Qt draw.
//
// The platform is the one Qt is given (QT_QPA_PLATFORM): offscreen by default, or xcb under an X
// server (run it under Xvfb: QT_QPA_PLATFORM=xcb DISPLAY=:N). The scale is that of a full-screen
// run on a 1920 x 1080 display (QT_SCALE_FACTOR=1.8) unless QT_SCALE_FACTOR is set; under X the
// stage fills the display as the program does, offscreen it is given the display's size.
//
// Beside the times, the processor time of the program's thread for the keystroke: the
// machine's other loads stretch the times, far less that.
//
// The keys follow the lesson: every letter of each line, then Enter, and every 20th key a wrong
// one (which beeps). The first keystroke is printed apart: it is the one that finds out what the
// screen did not prepare when it opened.
#include "appstate.h"
#include "devicesoundoutput.h"
#include "fontsubstitutions.h"
#include "fullscreenstage.h"
#include "lessonscreen.h"
#include "stage.h"
#include "targetspeed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Waits for the X server to answer, so that the pixels sent before are in.
void roundTrip()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The next key the lesson asks for: its letter, or Enter at the end of a line.
QChar nextKey(const TypingExercise &exercise)
{
    const ExerciseText &text = exercise.text();
    if (text.letterIndex > text.lineLength)
        return QChar(13);
    return text.letterAt(text.letterIndex);
}

// One keystroke, pressed and released, and what it posts run. Kept apart so that a profiler can
// be told to count just this: valgrind --tool=callgrind --toggle-collect='*typeOneKey*'
Q_NEVER_INLINE void typeOneKey(QWindow *window, QChar key)
{
    const Qt::Key code = key == QChar(13) ? Qt::Key_Return : Qt::Key(key.unicode());
    const QString text = key == QChar(13) ? QString() : QString(key);
    QTest::sendKeyEvent(QTest::Press, window, code, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, window, code, text, Qt::NoModifier);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

double threadMicros()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1000.0;
}

double percentile(const std::vector<double> &sorted, double share)
{
    const size_t index = std::min(sorted.size() - 1, size_t(share * double(sorted.size())));
    return sorted[index];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FullScreenStage::setScale();
    QApplication app(argc, argv);
    FontSubstitutions::install();
    const QStringList arguments = QCoreApplication::arguments();
    const bool listPaints = arguments.contains(QStringLiteral("--paints"));
    const int keystrokes = arguments.size() > 1 && arguments.at(1).toInt() > 0
        ? std::max(10, arguments.at(1).toInt())
        : 400;
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");

    appState().targetLettersPerMinute = TargetSpeed::DefaultAnswer;
    appState().selectedLesson = 1;

    // The sound module as the program has it beside itself.
    DeviceSoundOutput sound(nullptr, { QStringLiteral(RAQIM_SOUND_MODULE_FOLDER) });
    Stage stage(nullptr, Stage::WindowMode::FullScreen, &sound);
    if (!FullScreenStage::show(stage)) {
        std::fprintf(stderr, "bench_lessonscreen: the stage never showed\n");
        return 1;
    }
    auto *lesson = new LessonScreen(stage);
    stage.present(lesson, Stage::Opening::Instead);
    // The screen as it shows once opened, before the first key.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        roundTrip();
    }
    QWindow *window = stage.windowHandle();

    std::vector<double> costs;
    std::vector<double> withServer;
    std::vector<double> processor;
    std::vector<const char *> kinds;
    double first = 0;
    int paints = 0;
    struct PaintCounter : QObject
    {
        int &count;
        explicit PaintCounter(int &c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    lesson->installEventFilter(&counter);
    struct PaintLog : QObject
    {
        std::map<QString, std::pair<int, qint64>> widgets;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() != QEvent::Paint)
                return false;
            auto &[paints, pixels] = widgets[QString::fromLatin1(object->metaObject()->className())
                + QLatin1Char(' ') + object->objectName()];
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
            return false;
        }
    } paintLog;
    if (listPaints)
        qApp->installEventFilter(&paintLog);

    for (int n = 1; n <= keystrokes && !lesson->exercise().guidance().exerciseFinished; ++n) {
        // A wrong key: the lesson never asks for a Latin letter.
        const QChar key = n % 20 == 0 ? QLatin1Char('q') : nextKey(lesson->exercise());
        const double processorBefore = threadMicros();
        QElapsedTimer timer;
        timer.start();
        typeOneKey(window, key);
        const double micros = double(timer.nsecsElapsed()) / 1000.0;
        processor.push_back(threadMicros() - processorBefore);
        roundTrip();
        if (n == 1)
            first = micros;
        costs.push_back(micros);
        kinds.push_back(n % 20 == 0 ? "a wrong key" : key == QChar(13) ? "Enter" : "a letter");
        withServer.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }

    qApp->removeEventFilter(&paintLog);
    for (const auto &[widget, figures] : paintLog.widgets)
        std::printf(
            "%-40s %5d paints %10lld pixels\n", qPrintable(widget), figures.first, figures.second);
    const size_t worst = size_t(std::max_element(costs.begin(), costs.end()) - costs.begin());
    std::vector<double> sorted = costs;
    std::sort(sorted.begin(), sorted.end());
    std::sort(withServer.begin(), withServer.end());
    std::printf("platform %s, scale %s, stage %dx%d device pixels\n",
        qPrintable(QGuiApplication::platformName()), qgetenv("QT_SCALE_FACTOR").constData(),
        qRound(stage.width() * stage.devicePixelRatioF()),
        qRound(stage.height() * stage.devicePixelRatioF()));
    std::printf("lesson screen, keystroke to repainted screen (%zu keystrokes, %.1f paints of the "
                "screen each): median %.0f us, 99th percentile %.0f us, worst %.0f us; "
                "first keystroke %.0f us\n",
        sorted.size(), double(paints) / double(sorted.size()), percentile(sorted, 0.5),
        percentile(sorted, 0.99), sorted.back(), first);
    std::sort(processor.begin(), processor.end());
    std::printf("processor time of the program's thread: median %.0f us, 99th percentile %.0f us, "
                "worst %.0f us\n",
        percentile(processor, 0.5), percentile(processor, 0.99), processor.back());
    std::printf("the worst was keystroke %zu, %s\n", worst + 1, kinds[worst]);
    for (const char *kind : { "a letter", "Enter", "a wrong key" }) {
        std::vector<double> ofKind;
        for (size_t i = 0; i < costs.size(); ++i) {
            if (std::strcmp(kinds[i], kind) == 0)
                ofKind.push_back(costs[i]);
        }
        if (ofKind.empty())
            continue;
        std::sort(ofKind.begin(), ofKind.end());
        std::printf("  %s (%zu): median %.0f us, worst %.0f us\n", kind, ofKind.size(),
            percentile(ofKind, 0.5), ofKind.back());
    }
    if (x11) {
        std::printf("the same until the X server has answered: median %.0f us, 99th percentile "
                    "%.0f us, worst %.0f us\n",
            percentile(withServer, 0.5), percentile(withServer, 0.99), withServer.back());
    }
    return 0;
}
