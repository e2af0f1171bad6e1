// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "attempthistory.h"
#include "attemptschartmodule.h"
#include "checks.h"
#include "confusionlist.h"
#include "heatscale.h"
#include "keyheatmap.h"
#include "lessoncatalogue.h"
#include "modalanswerer.h"
#include "pdftext.h"
#include "progresschart.h"
#include "progressscreen.h"
#include "teststage.h"
#include "traineedatabase.h"
#include "weakkeypractice.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a one-minute attempt on item "1" with a fixed start, so the tests vary only the kind, the
// net speed, the typed letters, the errors and the target. A nullopt target marks an attempt that
// is measured against no target, as the game is.
Attempt attempt(Attempt::Kind kind, int net, int typed, int errors, std::optional<double> target)
{
    Attempt attempt;
    attempt.kind = kind;
    attempt.item = QStringLiteral("1");
    attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
    attempt.seconds = 60;
    attempt.typedLetters = typed;
    attempt.errors = errors;
    attempt.netLettersPerMinute = net;
    attempt.targetSpeed = target;
    return attempt;
}

// The tests compare a chart line as a list of points, where x is the attempt's number in the
// history and y is the value charted.
QList<QPointF> points(const QLineSeries *series)
{
    return series->points();
}

} // namespace

// The progress screen over a history kept in a folder of the test's own.
class TestProgressScreen : public QObject
{
    Q_OBJECT
private:
    // Made afresh in init for every test and deleted in cleanup.
    TestStage *m_stage = nullptr;
    // Presented in place of whatever was shown before, so it is the screen behind the progress
    // screen, and the one that exit should bring back.
    Screen *m_hub = nullptr;
    // A QPointer, so the tests can check that the screen was deleted once deferred deletes have
    // run.
    QPointer<ProgressScreen> m_progress;

    // Every helper and every check on files goes through this folder, so a test that keeps nothing
    // expects it to stay empty.
    QString folder() const { return m_stage->recordsFolder(); }

    // Opens its own database and history on each call, so every attempt is written before the
    // screen reads the folder. It returns true only once the table opened and the attempt was
    // recorded, which lets the callers wrap it in QVERIFY.
    bool keep(const QString &trainee, const Attempt &kept)
    {
        TraineeDatabase trainees(folder());
        AttemptHistory history(trainees);
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(history.record(trainee, kept));
        return true;
    }

    // Each call makes a new screen over the current one and replaces m_progress. The request
    // carries the trainee's name exactly as the test spells it, so tests can open with a different
    // case than the name was kept under.
    void open(const QString &trainee)
    {
        m_progress = new ProgressScreen(*m_stage, ScreenRequest::progressOf(trainee));
        m_stage->present(m_progress, Stage::Opening::Over);
    }

    // Looks a widget up by object name among the current progress screen's children. The name must
    // match the object name the screen gives, not the class name.
    template<typename T>
    T *child(const char *name) const
    {
        return m_progress->findChild<T *>(QLatin1String(name));
    }

    KeyHeatMap *heatMap() const { return child<KeyHeatMap>("KeyHeatMap"); }

private Q_SLOTS:
    // The chart is linked in, so that the test reads it as its own class.
    void initTestCase()
    {
        // The factory hands the screen a ProgressChart, so findChild<ProgressChart> and its series
        // accessors work on what the screen actually built.
        AttemptsChartModule::useLinkedIn(
            [](QWidget *parent) -> AttemptsChart * { return new ProgressChart(parent); });
    }

    // Every test starts signed in as Ali with level 3 unlocked. The practice test relies on that
    // level when it takes sentences from lessons 1 to 3.
    void init()
    {
        m_stage = new TestStage;
        appState().traineeName = QStringLiteral("Ali");
        appState().visitorMode = false;
        appState().unlockedLevel = 3;
        // With no seed, practice stays unfixed unless a test sets one, as the practice test does
        // with 11.
        ProgressScreen::setPracticeSeed(std::nullopt);
        m_hub = new Screen(*m_stage, ScreenId::Hub, QString());
        m_stage->present(m_hub, Stage::Opening::Instead);
        m_stage->QWidget::show();
    }

    void cleanup() { delete m_stage; }

    void chartsTheSpeedTheAccuracyAndTheTargetOfEachAttempt()
    {
        // Names kept as "Ali" and "ALI" and opened as "ali" are all charted, but Omar's is not, so
        // the history is matched to the trainee without regard to case.
        QVERIFY(keep("Ali", attempt(Attempt::Kind::Lesson, 50, 90, 10, 120)));
        QVERIFY(keep("ALI", attempt(Attempt::Kind::Game, 30, 40, 0, std::nullopt)));
        QVERIFY(keep("Ali", attempt(Attempt::Kind::PassTest, 95, 100, 25, 150)));
        QVERIFY(keep("Omar", attempt(Attempt::Kind::Lesson, 10, 10, 0, 100)));
        open(QStringLiteral("ali"));

        auto *chart = child<ProgressChart>("ProgressChart");
        QVERIFY(chart->isVisibleTo(m_progress));
        QVERIFY(!child<QLabel>("LblNoAttempts")->isVisibleTo(m_progress));
        // Attempts are numbered 1, 2 and 3 in the order they were kept, and the speed is their net
        // letters per minute.
        QCOMPARE(
            points(chart->speedSeries()), (QList<QPointF> { { 1, 50 }, { 2, 30 }, { 3, 95 } }));
        // The expected values fit typed ÷ (typed + errors) × 100: 90/(90+10) gives 90, 40/40 gives
        // 100, and 100/(100+25) gives 80.
        QCOMPARE(
            points(chart->accuracySeries()), (QList<QPointF> { { 1, 90 }, { 2, 100 }, { 3, 80 } }));
        // The game is measured against no target: the line passes over it.
        QCOMPARE(points(chart->targetSeries()), (QList<QPointF> { { 1, 120 }, { 3, 150 } }));
        // The label shows the name as the request spelled it, in lower case here.
        QVERIFY(child<QLabel>("LblTrainee")->text().contains(QStringLiteral("ali")));
        QVERIFY(child<QLabel>("LblTrainee")->text().contains(QStringLiteral(": 3")));
    }

    void onlyTheLatestAttemptsAreCharted()
    {
        // Keeps ShownAttempts + 5 attempts, each with a net speed equal to its own number.
        for (int number = 1; number <= ProgressChart::ShownAttempts + 5; ++number)
            QVERIFY(keep("Ali", attempt(Attempt::Kind::Lesson, number, 10, 0, 100)));
        open(QStringLiteral("Ali"));
        const QList<QPointF> speed = points(child<ProgressChart>("ProgressChart")->speedSeries());
        QCOMPARE(speed.size(), ProgressChart::ShownAttempts);
        // The five oldest attempts are dropped, but the points keep their numbers in the whole
        // history, so the first point is (6, 6) rather than (1, …). The last point, (35, 35),
        // holds only if ShownAttempts is 30.
        QCOMPARE(speed.first(), QPointF(6, 6));
        QCOMPARE(speed.last(), QPointF(35, 35));
    }

    void theScaleOfColoursRunsFromGreenToRed_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QColor>("colour");
        // None stands for no wrong keys, Half for a rate of 0.1, and Full from 0.2 upwards, so a
        // rate beyond 0.2 is capped at Full.
        QTest::newRow("no wrong keys") << 0.0 << HeatScale::None;
        QTest::newRow("one in ten") << 0.1 << HeatScale::Half;
        QTest::newRow("one in five") << 0.2 << HeatScale::Full;
        QTest::newRow("beyond") << 0.75 << HeatScale::Full;
        // Between the fixed points the colour is blended: 0.05 lies half way from None to Half,
        // and 0.15 half way from Half to Full.
        QTest::newRow("one in twenty, half way to yellow") << 0.05 << QColor(0xB6, 0xCF, 0x54);
        QTest::newRow("three in twenty, half way to red") << 0.15 << QColor(0xF2, 0x81, 0x36);
    }

    void theScaleOfColoursRunsFromGreenToRed()
    {
        QFETCH(double, rate);
        QFETCH(QColor, colour);
        QCOMPARE(HeatScale::colourFor(rate), colour);
    }

    // Each key is coloured by the rate of all attempts together and tells its counts.
    void theKeyboardShowsEachKeysErrorRate()
    {
        // Summed over both attempts: ش is asked for 4+1+4+1 = 10 times and is wrong twice, giving
        // 0.2. The space bar is asked for 10+1 = 11 times and is wrong once, giving 1/11. ك is
        // asked for 5 times and is never wrong.
        Attempt first = attempt(Attempt::Kind::Lesson, 50, 20, 2, 100);
        first.keys.countRight(QChar(u'ش'), 4);
        first.keys.countWrong(QChar(u'ش'), QChar(u'س'), 1);
        first.keys.countRight(QChar(u' '), 10);
        first.keys.countRight(QChar(u'ك'), 5);
        Attempt second = attempt(Attempt::Kind::Lesson, 50, 20, 2, 100);
        second.keys.countRight(QChar(u'ش'), 4);
        second.keys.countWrong(QChar(u'ش'), QChar(u'ص'), 1);
        // The wrong key typed for the space here is a carriage return. It is counted against the
        // space bar all the same.
        second.keys.countWrong(QChar(u' '), QChar(13), 1);
        QVERIFY(keep("Ali", first));
        QVERIFY(keep("Ali", second));
        open(QStringLiteral("Ali"));

        KeyHeatMap *map = heatMap();
        QCOMPARE(map->keyColour(46), HeatScale::colourFor(0.2)); // ش: 2 of 10
        QCOMPARE(map->keyColour(17), HeatScale::None); // ك: never wrong
        QCOMPARE(map->keyColour(-1), HeatScale::colourFor(1.0 / 11)); // the space bar
        // A letter that appears only as the wrong key typed, and never as the key asked for, has
        // no rate, so it gets an invalid colour rather than None.
        QVERIFY(!map->keyColour(47).isValid()); // س: typed, never asked for
        const QString caption = map->keyArea(46)->accessibleName();
        // The caption comes from the same summed counts, 10 asked and 2 wrong, and shows the rate
        // as 20 %.
        QCOMPARE(caption, KeyHeatMap::caption(QStringLiteral("ش"), { 10, 2 }));
        QVERIFY(caption.contains(QStringLiteral("الأخطاء 2 من 10 (20 %)")));

        // Pointing at the key shows its caption under the keyboard; the bare panel the hint.
        QEvent enter(QEvent::Enter);
        // The enter event goes straight to the key's area, so the caption follows the key's own
        // hover handling without moving the pointer.
        QCoreApplication::sendEvent(map->keyArea(46), &enter);
        QCOMPARE(map->shownCaption(), caption);
        // A point near the panel's lower left corner, where the test expects no key, so the shown
        // text falls back to the hint.
        QTest::mouseMove(map, QPoint(2, map->height() - 2));
        QCOMPARE(map->shownCaption(), KeyHeatMap::Hint);
    }

    void theConfusionsAreGroupedByLetterFamily()
    {
        // The confusions kept are ك for ش 5 times, ة for ه 3 times, ش for س 2 times, and م for ن
        // once.
        Attempt kept = attempt(Attempt::Kind::Lesson, 50, 20, 11, 100);
        kept.keys.countWrong(QChar(u'ك'), QChar(u'ش'), 5);
        kept.keys.countWrong(QChar(u'ة'), QChar(u'ه'), 3);
        kept.keys.countWrong(QChar(u'ش'), QChar(u'س'), 2);
        kept.keys.countWrong(QChar(u'م'), QChar(u'ن'), 1);
        QVERIFY(keep("Ali", kept));
        open(QStringLiteral("Ali"));
        const AttemptStatistics &keys = m_progress->keys();
        const QVector<AttemptStatistics::Count> confusions = keys.confusions();
        // Each family title comes before its lines, then the neighbouring keys, and the rest last.
        // So the entry at index 0, the five-times ك/ش confusion, is listed under OtherTitle. The
        // family titles take the two letters in code-point order, as in "سش".
        QCOMPARE(child<ConfusionList>("LblConfusions")->lines(),
            (QStringList { ConfusionList::familyTitle(QStringLiteral("ةه")),
                ConfusionList::confusionLine(confusions.at(1)),
                ConfusionList::familyTitle(QStringLiteral("سش")),
                ConfusionList::confusionLine(confusions.at(2)),
                ConfusionList::NeighbouringKeysTitle,
                ConfusionList::confusionLine(confusions.at(3)), ConfusionList::OtherTitle,
                ConfusionList::confusionLine(confusions.at(0)) }));
        QVERIFY(ConfusionList::confusionLine(confusions.at(1)).contains(QStringLiteral("بدل")));
    }

    void withoutAttemptsTheScreenSaysSoAndMakesNoFile()
    {
        // No attempt is kept before the screen opens.
        open(QStringLiteral("Ali"));
        QVERIFY(child<QLabel>("LblNoAttempts")->isVisibleTo(m_progress));
        QCOMPARE(child<QLabel>("LblNoAttempts")->text(), ProgressScreen::NoAttemptsCaption);
        QVERIFY(!child<ProgressChart>("ProgressChart")->isVisibleTo(m_progress));
        QCOMPARE(child<ConfusionList>("LblConfusions")->lines(),
            QStringList { ConfusionList::NoConfusions });
        // Opening the screen on an empty history leaves the records folder empty, so reading
        // creates no file.
        QVERIFY(QDir(folder()).isEmpty());
    }

    void aVisitorIsToldThatNoAttemptIsKept()
    {
        // A visitor's screen shows its own caption instead of the no-attempts one, and offers no
        // practice, since a visitor's attempts are not kept.
        appState().traineeName = QStringLiteral("unknown user");
        appState().visitorMode = true;
        open(QStringLiteral("unknown user"));
        QCOMPARE(child<QLabel>("LblNoAttempts")->text(), ProgressScreen::VisitorCaption);
        QVERIFY(!child<QPushButton>("cmdPractice")->isVisibleTo(m_progress));
    }

    // Looked up from the report, another trainee's progress offers no practice: it would be
    // typed, and kept, as the trainee signed in.
    void anotherTraineesProgressOffersNoPractice()
    {
        QVERIFY(keep("Omar", attempt(Attempt::Kind::Lesson, 40, 10, 0, 100)));
        open(QStringLiteral("Omar"));
        // Omar's history is read even though Ali is signed in.
        QCOMPARE(m_progress->attempts().size(), 1);
        QVERIFY(!child<QPushButton>("cmdPractice")->isVisibleTo(m_progress));
        // Nor is it called "mine", on the screen or aloud.
        QCOMPARE(child<QLabel>("LblTitle")->text(), ProgressScreen::OtherTraineeTitle);
        QCOMPARE(m_progress->accessibleName(), ProgressScreen::OtherTraineeTitle);
        // "ALI" differs only in case from the signed-in "Ali", yet it gets the practice button and
        // the own title. So the comparison with the signed-in trainee ignores case.
        open(QStringLiteral("ALI"));
        QVERIFY(child<QPushButton>("cmdPractice")->isVisibleTo(m_progress));
        QCOMPARE(child<QLabel>("LblTitle")->text(), ProgressScreen::Title);
        QCOMPARE(m_progress->accessibleName(), ProgressScreen::Title);
    }

    // The practice is drawn from the lessons the trainee has opened, weighted by the keys of the
    // whole history, and typed on the lesson screen in place of this one.
    void thePracticeOpensOnTheLessonScreen()
    {
        // ط is asked for 6 times and is wrong on 3 of them, which makes it the weak key that the
        // practice should stress.
        Attempt kept = attempt(Attempt::Kind::Lesson, 50, 20, 3, 100);
        kept.keys.countRight(QChar(u'ط'), 3);
        kept.keys.countWrong(QChar(u'ط'), QChar(u'ظ'), 3);
        QVERIFY(keep("Ali", kept));
        // The stage is told to stand in for the lesson screen, so opening it records the request
        // and counts it in opened.
        m_stage->standIn({ ScreenId::Lesson });
        // The fixed seed makes the draw repeatable, so the test can rebuild the same lines from
        // the same words, counts and seed.
        ProgressScreen::setPracticeSeed(11u);
        open(QStringLiteral("Ali"));
        child<QPushButton>("cmdPractice")->click();

        QStringList opened;
        // Lessons 1 to 3 are those unlocked in init, which the test takes as the lessons the
        // trainee has opened.
        for (int lesson = 1; lesson <= 3; ++lesson)
            opened << LessonCatalogue::sentences(lesson);
        const QStringList expected
            = WeakKeyPractice::lines(WeakKeyPractice::distinctWords(opened), kept.keys, 11u);
        QCOMPARE(m_stage->lastRequest.practiceLines, expected);
        QVERIFY(expected.join(QString()).contains(QChar(u'ط')));
        QCOMPARE(m_stage->opened.count(ScreenId::Lesson), 1);
        // The lesson screen takes the progress screen's place rather than opening over it, and the
        // progress screen is deleted once deferred deletes are sent.
        QCOMPARE(m_stage->current()->id(), ScreenId::Lesson);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_progress);
    }

    void comingBackReadsTheHistoryAgain()
    {
        QVERIFY(keep("Ali", attempt(Attempt::Kind::Lesson, 40, 10, 0, 100)));
        open(QStringLiteral("Ali"));
        QCOMPARE(m_progress->attempts().size(), 1);
        // Kept after the screen has read the history, so only a fresh read picks it up.
        QVERIFY(keep("Ali", attempt(Attempt::Kind::Practice, 45, 10, 0, 100)));
        // Activating the screen again, as on coming back to it, reads the history anew, and the
        // count goes from 1 to 2.
        m_progress->activate();
        QCOMPARE(m_progress->attempts().size(), 2);
    }

    void printsTheReportAndOffersTheCertificateOnceEarned_data()
    {
        QTest::addColumn<double>("lastScore");
        QTest::addColumn<bool>("earned");
        QTest::newRow("every test passed") << LessonProgress::PassingScore << true;
        // Half a point below PassingScore on the last lesson is enough to withhold the
        // certificate.
        QTest::newRow("the last test failed") << LessonProgress::PassingScore - 0.5 << false;
    }

    void printsTheReportAndOffersTheCertificateOnceEarned()
    {
        QFETCH(double, lastScore);
        QFETCH(bool, earned);
        {
            // The inner scope closes this database before the screen opens. Every lesson but the
            // last gets 75, and the last gets the row's score.
            TraineeDatabase trainees(folder());
            QVERIFY(trainees.openTraineeTable());
            for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
                const Attempt test = attempt(Attempt::Kind::PassTest, 90, 100, 2, 100);
                QVERIFY(trainees.recordTestScore(QStringLiteral("Ali"), lesson,
                    lesson == LessonCatalogue::LessonCount ? lastScore : 75,
                    LessonCatalogue::progress(), &test));
            }
        }
        open(QStringLiteral("ali"));
        auto *print = child<QPushButton>("cmdPrint");
        auto *save = child<QPushButton>("cmdSavePdf");
        auto *certificate = child<QPushButton>("cmdCertificate");
        // Each button must be reachable by Tab as well as by click, and must be read aloud by its
        // visible text.
        for (QPushButton *button : { print, save, certificate }) {
            QCOMPARE(button->accessibleName(), button->text());
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        }
        QVERIFY(print->isVisibleTo(m_progress));
        QVERIFY(save->isVisibleTo(m_progress));
        QCOMPARE(certificate->isVisibleTo(m_progress), earned);

        // The print dialog is answered with a printer that prints into a file.
        const QString printed = folder() + QStringLiteral("printed.pdf");
        // The asker stands in for the print dialog. Turning down any page size other than A4 also
        // checks that the screen asks for A4. Switching to PDF output into a file lets pdfText
        // read back what was printed.
        m_progress->setPrinterAsker([&](QPrinter &printer, QWidget *) {
            if (printer.pageLayout().pageSize().id() != QPageSize::A4)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        print->click();
        QVERIFY2(pdfText(printed).contains(QStringLiteral("Ali")), qPrintable(pdfText(printed)));

        QStringList asked;
        const QString saved = folder() + QStringLiteral("saved.pdf");
        // Both the report and the certificate are given the same path, so the certificate
        // overwrites the report. The names suggested are collected to count how many times a path
        // was asked for.
        m_progress->setSavePathAsker([&](QWidget *, const QString &suggested) {
            asked << suggested;
            return saved;
        });
        // Answers the modal message boxes and keeps their texts, which the failing row reads
        // below.
        ModalAnswerer answerer;
        save->click();
        // The report shows the 75 kept for the earlier lessons.
        QVERIFY(pdfText(saved).contains(QStringLiteral("75%")));
        m_progress->saveCertificate();
        // A path is asked for once for the report, and once more only if the certificate has been
        // earned. Otherwise saveCertificate shows a message instead of asking.
        QCOMPARE(asked.size(), earned ? 2 : 1);
        if (earned) {
            QVERIFY(asked.last().endsWith(QStringLiteral("Ali.pdf")));
            QVERIFY(pdfText(saved).contains(normalisedPdfText(QStringLiteral("شهادة إتمام"))));
        } else {
            QVERIFY2(answerer.messages.last().contains(QStringLiteral("إلا في 13 من 14")),
                qPrintable(answerer.messages.join(QLatin1Char('\n'))));
        }
    }

    void exitGoesBackToTheScreenBehind()
    {
        open(QStringLiteral("Ali"));
        // The exit control is found as a QAbstractButton by its object name.
        m_progress->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), m_hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_progress);
    }
};

QTEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
