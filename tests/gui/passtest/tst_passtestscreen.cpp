// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pass test screen, its records on either engine (testdatabase.h).
#include "allscreens.h"
#include "appstate.h"
#include "checks.h"
#include "echobox.h"
#include "hubscreen.h"
#include "keptattempts.h"
#include "keytable.h"
#include "lessoncatalogue.h"
#include "lessonscreen.h"
#include "modalanswerer.h"
#include "passtestcatalogue.h"
#include "passtestscreen.h"
#include "pendingwritessender.h"
#include "postgresaddress.h"
#include "postgresdriver.h"
#include "recordsaccess.h"
#include "serverproxy.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"
#include "traineefileholder.h"
#include "typingscreenkeys.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// A PostgreSQL server of the test's own, to stop and start (tests/core/records/postgres_server.sh).
bool server(const QString &command, const QString &folder)
{
    CHECK_COMPARE(
        QProcess::execute(QStringLiteral(POSTGRES_SERVER_SCRIPT), { command, folder }), 0);
    return true;
}

// How many writes the server at address has applied.
int appliedWrites(const QString &address)
{
    int count = -1;
    {
        QSqlDatabase db = PostgresDriver::addDatabase(
            PostgresAddress::parse(address), QStringLiteral("applied"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes"))
            && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("applied"));
    return count;
}

} // namespace

class TestPassTestScreen : public QObject
{
    Q_OBJECT
private:
    void type(const QString &text) const { TypingScreenKeys::type(m_test, text); }
    void pressEnter() const { TypingScreenKeys::pressEnter(m_test); }
    QWidget *typingBox() const { return TypingScreenKeys::typingBox(m_test); }
    QString text(const char *name) const { return TypingScreenKeys::caption(m_test, name); }

    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;
    HubScreen *m_hub = nullptr;
    QPointer<PassTestScreen> m_test;

    bool signIn(const QString &name, int level)
    {
        TraineeDatabase trainees(RecordsAccess::location());
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(trainees.addTrainee(name));
        for (int lesson = 1; lesson < level; ++lesson)
            CHECK_VERIFY(trainees.recordTestScore(name, lesson, 75, LessonCatalogue::progress()));
        appState().traineeName = name;
        appState().unlockedLevel = qint16(level);
        m_hub->activate();
        return true;
    }

    TraineeRecord storedRecord(const QString &name) const
    {
        TraineeDatabase trainees(RecordsAccess::location());
        if (!trainees.openTraineeTable()
            || trainees.findTrainee(name) != TraineeDatabase::Lookup::Found)
            return {};
        return trainees.currentRecord();
    }

    void open(int lesson)
    {
        appState().selectedLesson = qint16(lesson);
        m_test = new PassTestScreen(*m_stage);
        m_stage->present(m_test, Stage::Opening::Over);
    }

    // Types every line of the test four times, the clock standing still unless seconds says
    // how long the trainee took; the last Enter finishes it. Returns the completed lines shown
    // before that Enter.
    QString typeWholeTest(int lesson, int seconds = 0)
    {
        QString sentences;
        for (const QString &line : PassTestCatalogue::lines(lesson)) {
            for (int repeat = 0; repeat < 4; ++repeat) {
                type(line);
                sentences = text("LblNumberSentence");
                if (sentences.toInt() == PassTestCatalogue::lines(lesson).size() * 4 - 1
                    && !TypingScreenKeys::tickClock(m_test, seconds))
                    return QStringLiteral("the clock is not running");
                pressEnter();
            }
        }
        return sentences;
    }

    bool lessonOpens(int lesson)
    {
        m_hub->findChild<QAbstractButton *>(QStringLiteral("ImgLessons%1").arg(lesson))->click();
        auto *opened = qobject_cast<LessonScreen *>(m_stage->current());
        if (opened)
            m_stage->close(opened);
        return opened;
    }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        m_stage->targetSpeedAccepted();
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        // The writes kept for a server wait in the user's data folder: the test's own.
        qputenv("XDG_DATA_HOME", m_database->folder().toUtf8());
        AllScreens::enterInto(m_stage->directory());
        m_hub = new HubScreen(*m_stage);
        m_stage->present(m_hub, Stage::Opening::Instead);
        m_stage->QWidget::show();
    }

    void cleanup()
    {
        delete m_stage;
        m_database.reset();
    }

    void opensOnTheFirstLineOfTheLessonsTest()
    {
        open(12);
        QCOMPARE(m_test->exercise().text().sentences, PassTestCatalogue::lines(12));
        QCOMPARE(m_test->exercise().text().sentenceIndex, 1);
        for (const char *counter : { "LblErrors", "LblNumberSentence" })
            QCOMPARE(text(counter), QStringLiteral("0"));
        QCOMPARE(text("LblTime"), QStringLiteral("00:00"));
        QCOMPARE(text("Label3"), QStringLiteral("ل"));
        QVERIFY(!m_test->findChild<QWidget *>(QStringLiteral("ImgTestPassClick")));
        QVERIFY(!m_test->findChild<QWidget *>(QStringLiteral("Label20")));
    }

    void comingBackKeepsTheTestAndTheKeys()
    {
        open(1);
        auto *picture = m_test->findChild<QWidget *>(QStringLiteral("ImgTypePress17"));
        const QPoint placed = picture->mapTo(m_test.data(), QPoint());
        const QRect design = KeyTable::key(17).twips;
        QCOMPARE(placed, QPoint((design.x() + 30) / 15, (design.y() + 70) / 15));
        type(QStringLiteral("كم"));
        m_test->activate();
        QCOMPARE(picture->mapTo(m_test.data(), QPoint()), placed);
        QCOMPARE(
            m_test->findChild<EchoBox *>(QStringLiteral("Text2"))->text(), QStringLiteral("كم"));
    }

    void passOpensTheNextLessonAndIsRecorded()
    {
        const QString trainee = QStringLiteral("سارة");
        QVERIFY(signIn(trainee, 1));
        QVERIFY(!lessonOpens(2));
        open(1);
        type(QStringLiteral("x")); // one wrong key, counted for the whole test
        ModalAnswerer answerer;
        // The record is written before the verdict: what a PC switched off while the verdict
        // waits for its OK keeps.
        TraineeRecord whileShown;
        answerer.onMessage = [&](const QString &) { whileShown = storedRecord(trainee); };
        // 936 correct letters and one error in 09:30, which counts as ten minutes: a net 93
        // letters a minute, 77.5 % of the target.
        QCOMPARE(typeWholeTest(1, 9 * 60 + 30), QStringLiteral("15"));
        QCOMPARE(answerer.messages,
            QStringList { QStringLiteral("جيد ، لقد حصلت على نسبة 77.5 بالمئة\nتستطيع الآن "
                                         "الإنتقال إلى المرحلة التالية") });
        QCOMPARE(m_stage->current(), m_hub);
        QCOMPARE(appState().unlockedLevel, qint16(2));
        for (const TraineeRecord &record : { whileShown, storedRecord(trainee) }) {
            QCOMPARE(record.level, 2);
            QCOMPARE(record.scores[0].toDouble(), 77.5);
        }
        QVERIFY(lessonOpens(2));
        QVERIFY(!lessonOpens(3));
    }

    void failKeepsTheLevelButStoresTheScore()
    {
        const QString trainee = QStringLiteral("Omar");
        QVERIFY(signIn(trainee, 13));
        // No trainee can reach this target: the score is far below 30.
        appState().targetLettersPerMinute = QStringLiteral("100000000");
        open(13);
        ModalAnswerer answerer;
        QCOMPARE(typeWholeTest(13), QStringLiteral("11"));
        QCOMPARE(answerer.messages,
            QStringList {
                QStringLiteral("ما هذا ؟، لقد حصلت على نسبة أقل من 30 بالمئة حاول مرة أخرى") });
        QCOMPARE(appState().unlockedLevel, qint16(13));
        const TraineeRecord record = storedRecord(trainee);
        QCOMPARE(record.level, 13);
        QVERIFY(!record.scores[12].isNull());
        QCOMPARE(record.scores[12].toDouble(), 0.0);
    }

    void retakeKeepsTheHigherLevel()
    {
        const QString trainee = QStringLiteral("Lina");
        QVERIFY(signIn(trainee, 5));
        open(3);
        ModalAnswerer answerer;
        typeWholeTest(3);
        QCOMPARE(appState().unlockedLevel, qint16(5));
        QCOMPARE(storedRecord(trainee).level, 5);
    }

    void visitorsPassIsKeptUnderTheVisitorsName()
    {
        appState().visitorMode = true;
        appState().traineeName = QStringLiteral("unknown user");
        m_hub->activate();
        open(7);
        ModalAnswerer answerer;
        TraineeRecord whileShown;
        answerer.onMessage
            = [&](const QString &) { whileShown = storedRecord(QStringLiteral("unknown user")); };
        typeWholeTest(7);
        QCOMPARE(appState().unlockedLevel, qint16(14));
        for (const TraineeRecord &record : { whileShown, storedRecord("unknown user") }) {
            QCOMPARE(record.scores[6].toDouble(), 100.0);
            QCOMPARE(record.level, 8);
        }
        // A visitor's attempts make no history.
        QVERIFY(keptAttempts(RecordsAccess::location(), "unknown user").isEmpty());
    }

    // Once the score is in the record, and before the verdict shows, the test joins the
    // trainee's history with its counts and keys.
    void theTestJoinsTheHistoryOnceItsScoreIsKept()
    {
        const QString trainee = QStringLiteral("سارة");
        QVERIFY(signIn(trainee, 1));
        open(1);
        type(QStringLiteral("xش"));
        ModalAnswerer answerer;
        int keptWhileShown = -1;
        answerer.onMessage = [&](const QString &) {
            keptWhileShown = int(keptAttempts(RecordsAccess::location(), trainee).size());
        };
        QCOMPARE(typeWholeTest(1, 9 * 60 + 30), QStringLiteral("15"));
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(keptWhileShown, 1);

        const QVector<AttemptHistory::Entry> kept
            = keptAttempts(RecordsAccess::location(), trainee);
        QCOMPARE(kept.size(), 1);
        const Attempt &attempt = kept.at(0).attempt;
        QCOMPARE(attempt.kind, Attempt::Kind::PassTest);
        QCOMPARE(attempt.item, QStringLiteral("1"));
        QCOMPARE(attempt.seconds, 570);
        QCOMPARE(attempt.typedLetters, 936);
        QCOMPARE(attempt.errors, 2);
        QCOMPARE(attempt.netLettersPerMinute, 93);
        QCOMPARE(attempt.score, std::optional<double>(77.5));
        QCOMPARE(attempt.targetSpeed, std::optional<double>(120));
        const QVector<AttemptStatistics::Count> wrong { { QChar(u'ك'), QChar(u'x'), 1 },
            { QChar(u'ك'), QChar(u'ش'), 1 } };
        QCOMPARE(attempt.keys.confusions(), wrong);
    }

    // The score and the attempt go in one transaction: a program that dies, or a history that
    // refuses the attempt, between the two never leaves a score without its attempt.
    void aScoreIsNeverKeptWithoutItsAttempt()
    {
        const QString trainee = QStringLiteral("سارة");
        QVERIFY(signIn(trainee, 1));
        if (TestDatabase::onServer()) {
            m_database->exec(
                QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql "
                               "AS $$BEGIN RAISE EXCEPTION 'the history refuses'; END$$"));
            m_database->exec(
                QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON "
                               "attempt_history FOR EACH ROW EXECUTE FUNCTION refuse()"));
        } else {
            m_database->exec(
                QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempt_history "
                               "BEGIN SELECT RAISE(ABORT, 'the history refuses'); END"));
        }
        m_database->close();
        open(1);
        ModalAnswerer answerer;
        typeWholeTest(1);
        // The verdict, then that the score was not kept; on a server, kept aside on this PC.
        QCOMPARE(answerer.messages.size(), 2);
        QCOMPARE(m_stage->current(), m_hub);
        QVERIFY(storedRecord(trainee).scores[0].isNull());
        QVERIFY(keptAttempts(RecordsAccess::location(), trainee).isEmpty());
    }

    void exitRecordsNothing()
    {
        const QString trainee = QStringLiteral("Huda");
        QVERIFY(signIn(trainee, 4));
        open(4);
        type(PassTestCatalogue::lines(4).first());
        pressEnter();
        m_test->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), m_hub);
        QCOMPARE(appState().unlockedLevel, qint16(4));
        const TraineeRecord record = storedRecord(trainee);
        QCOMPARE(record.level, 4);
        QVERIFY(record.scores[3].isNull());
    }

    void failedSaveStillShowsTheVerdict()
    {
        FILE_ONLY();
        // Something that is not a trainee database sits where the records belong.
        QFile foreign(appState().recordsFolder + TraineeDatabase::FileName);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("a letter to the school, not a database");
        foreign.close();
        appState().traineeName = QStringLiteral("Sami");
        appState().unlockedLevel = 2;
        open(2);
        ModalAnswerer answerer;
        typeWholeTest(2);
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(answerer.messages.first().contains(QStringLiteral("100")));
        QVERIFY2(answerer.messages.last().contains(TraineeDatabase::FileName),
            qPrintable(answerer.messages.last()));
        QCOMPARE(m_stage->current(), m_hub);
        QCOMPARE(appState().unlockedLevel, qint16(3));
    }

    void aHeldFileIsAskedAboutAfterTheVerdict()
    {
        FILE_ONLY();
        const QString trainee = QStringLiteral("Nour");
        QVERIFY(signIn(trainee, 6));
        TraineeFileHolder holder(appState().recordsFolder + TraineeDatabase::FileName);
        QVERIFY(holder.held());
        open(6);
        ModalAnswerer answerer;
        answerer.yesNoAnswers = { QStringLiteral("yes") };
        // The backup tool lets go while the trainee reads the question.
        answerer.onMessage = [&](const QString &message) {
            if (message.endsWith(RecordsAccess::TryAgainQuestion))
                holder.release();
        };
        typeWholeTest(6);

        // The trainee sees the verdict first, as always, and then what keeps the record.
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(answerer.messages.at(0).contains(QStringLiteral("100 بالمئة")));
        QVERIFY(answerer.messages.at(1).contains(QStringLiteral("برنامج آخر")));
        QCOMPARE(m_stage->current(), m_hub);
        QCOMPARE(appState().unlockedLevel, qint16(7));
        const TraineeRecord record = storedRecord(trainee);
        QCOMPARE(record.level, 7);
        QCOMPARE(record.scores[5].toDouble(), 100.0);
    }

    void aScoreMadeWhileTheServerIsStoppedArrivesOnceItIsBack()
    {
        SERVER_ONLY();
        // A server of the test's own, which it stops and starts again.
        QTemporaryDir folder;
        // The server's own account passes through to its folder.
        QFile::setPermissions(folder.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                | QFile::ExeOther);
        const QString serverFolder = folder.filePath(QStringLiteral("server"));
        QVERIFY(server(QStringLiteral("start"), serverFolder));
        struct Removed
        {
            QString folder;
            ~Removed() { server(QStringLiteral("remove"), folder); }
        } removed { serverFolder };
        QFile uri(serverFolder + QStringLiteral("/uri"));
        QVERIFY(uri.open(QIODevice::ReadOnly));
        const QString address = QString::fromUtf8(uri.readAll()).trimmed();
        appState().recordsDatabase = address;

        // The trainee signs in while the server answers, and is at lesson 3.
        const QString trainee = QStringLiteral("سارة");
        QVERIFY(signIn(trainee, 3));
        QCOMPARE(appliedWrites(address), 2);
        open(3);
        type(PassTestCatalogue::lines(3).first());
        // The server is stopped while the trainee practises.
        QVERIFY(server(QStringLiteral("stop"), serverFolder));
        ModalAnswerer answerer;
        typeWholeTest(3);

        // The verdict, then where the score is: the trainee goes on at the next lesson.
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(answerer.messages.first().contains(QStringLiteral("100 بالمئة")));
        QCOMPARE(answerer.messages.at(1), TraineeDatabase::KeptOnThisComputer);
        QCOMPARE(m_stage->current(), m_hub);
        QCOMPARE(appState().unlockedLevel, qint16(4));
        // The score, with the test's attempt for the trainee's history, in one write.
        QCOMPARE(TraineeDatabase(RecordsAccess::location()).pendingWriteCount(), 1);

        // The server starts again: the program's background sender brings the score, once.
        QVERIFY(server(QStringLiteral("start"), serverFolder));
        {
            PendingWritesSender sender(RecordsAccess::location(), 50);
            sender.start();
            QTRY_COMPARE_WITH_TIMEOUT(
                TraineeDatabase(RecordsAccess::location()).pendingWriteCount(), 0, 60000);
        }
        const TraineeRecord record = storedRecord(trainee);
        QCOMPARE(record.level, 4);
        QCOMPARE(record.scores[2].toDouble(), 100.0);
        QCOMPARE(appliedWrites(address), 3);
        const QVector<AttemptHistory::Entry> kept
            = keptAttempts(RecordsAccess::location(), trainee);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).attempt.kind, Attempt::Kind::PassTest);
        QCOMPARE(kept.at(0).attempt.score, std::optional<double>(100));
    }

    // A server that stops answering in the middle of the score's write: the window goes on
    // drawing itself while the write waits for its time limit, then the score waits on this PC.
    void theWindowIsDrawnWhileAServerThatStoppedAnsweringIsWaitedFor()
    {
        SERVER_ONLY();
        ServerProxy proxy(PostgresAddress::parse(m_database->address()).port());
        QUrl address(m_database->address());
        address.setPort(proxy.port());
        appState().recordsDatabase = address.toString(QUrl::FullyEncoded);
        const QString trainee = QStringLiteral("سارة");
        QVERIFY(signIn(trainee, 1));
        open(1);
        type(PassTestCatalogue::lines(1).first());
        proxy.setFrozen(true);
        // The window's own timers stand for its drawing: they run only while its loop does.
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, [&] { ++ticks; });
        ModalAnswerer answerer;
        answerer.onMessage = [&](const QString &) { beat.stop(); };
        beat.start(50);
        typeWholeTest(1);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(answerer.messages.size(), 2);
        QCOMPARE(answerer.messages.at(1), TraineeDatabase::KeptOnThisComputer);
        QCOMPARE(TraineeDatabase(RecordsAccess::location()).pendingWriteCount(), 1);
        proxy.setFrozen(false);
    }

    void lessonHandsOverToItsTest()
    {
        appState().visitorMode = true;
        m_hub->activate();
        m_hub->findChild<QAbstractButton *>(QStringLiteral("ImgLessons12"))->click();
        QPointer<LessonScreen> lesson = qobject_cast<LessonScreen *>(m_stage->current());
        QVERIFY(lesson);
        lesson->findChild<QAbstractButton *>(QStringLiteral("ImgTestPassClick"))->click();
        auto *test = qobject_cast<PassTestScreen *>(m_stage->current());
        QVERIFY(test);
        QCOMPARE(test->exercise().text().sentences, PassTestCatalogue::lines(12));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(lesson.isNull());
        test->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), m_hub);
    }
};

QTEST_MAIN(TestPassTestScreen)
#include "tst_passtestscreen.moc"
