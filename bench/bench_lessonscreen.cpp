// Prints what one keystroke costs on the lesson screen, from the key event to the repainted
// screen (the whole screen rendered, as a full repaint would), with the real widgets on the
// offscreen platform.
#include "appstate.h"
#include "frmarabiclesson.h"
#include "lessoncatalogue.h"
#include "stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appState().TargetLettersPerMinute = QStringLiteral("120");
    appState().SelectedLesson = 1;

    Stage stage(nullptr);
    stage.QWidget::show();
    auto *lesson = new FrmArabicLesson(stage);
    stage.present(lesson, Stage::Opening::Instead);
    QWidget *box = lesson->findChild<QWidget *>(QStringLiteral("TxtType"));

    std::vector<double> costs;
    const QStringList sentences = LessonCatalogue::sentences(1);
    for (int round = 0; round < 3; ++round) {
        for (const QChar c : sentences.first()) {
            QElapsedTimer timer;
            timer.start();
            QTest::sendKeyEvent(
                QTest::Click, box, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
            lesson->grab();
            costs.push_back(timer.nsecsElapsed() / 1000.0);
        }
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_Return);
        lesson->grab();
        costs.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(costs.begin(), costs.end());
    std::printf("lesson screen, keystroke to repainted screen (%zu keystrokes): "
                "median %.0f us, 90th percentile %.0f us, max %.0f us\n",
        costs.size(), costs[costs.size() / 2], costs[costs.size() * 9 / 10], costs.back());
    return 0;
}
