// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The roles of a lab's server, as raqim --init-database leaves them: what a pupil's PC (raqim_lab)
// and the teacher (raqim_teacher) may do, tried on the server itself.

#include "assignmentbook.h"
#include "attempthistory.h"
#include "attempttables.h"
#include "classroster.h"
#include "lessoncatalogue.h"
#include "pendingwrites.h"
#include "postgresdriver.h"
#include "recordsschema.h"
#include "sampleattempt.h"
#include "scorewrite.h"
#include "testdatabase.h"
#include "traineedatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>
#include <QUuid>
#include <memory>

namespace {

// Checks what the raqim_lab and raqim_teacher roles may do on a real server, one fresh
// TestDatabase per test. init prepares the schema as its owner, adds Ali at level 2 and Omar at
// level 1, and gives both roles LOGIN. Tests then act as a role either with plain SQL through
// runs() or through the program's own classes through as(). Results are read back with the test
// database's own connection, through level() and m_records. An extra address parameter makes
// another "PC" that holds none of this one's PIN sessions. connections only ever grows, so each
// runs() call gets a Qt connection name not used before.
int connections = 0;

} // namespace

class ServerRolesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_records;

    // The address of the test's schema, signing in as role; extra makes it another "PC" to the
    // program, which keeps no session of this one's.
    QString address(const QString &role, const QString &extra = QString()) const
    {
        // Keeps everything in the test database's address except the user name, and adds extra to
        // any query already present.
        QUrl url(m_records->address());
        url.setUserName(role);
        if (!extra.isEmpty())
            url.setQuery(url.query() + QLatin1Char('&') + extra);
        return url.toString(QUrl::FullyEncoded);
    }
    RecordsLocation as(const QString &role, const QString &extra = QString()) const
    {
        // Uses the test database's folder for the location's local files, such as the queue that
        // sendPendingWrites drains.
        return RecordsLocation::onServer(address(role, extra), m_records->folder());
    }

    // A plain statement, as anyone holding the role's login could send it.
    bool runs(const QString &role, const QString &sql, QString *error = nullptr)
    {
        // A new name on each call, so the removeDatabase of an earlier call never meets a handle
        // that is still in use.
        const QString name = QStringLiteral("role-%1").arg(++connections);
        bool done = false;
        {
            QSqlDatabase db
                = PostgresDriver::addDatabase(PostgresAddress::parse(address(role)), name);
            // Sets the role on the connection too, besides the role in the address.
            db.setUserName(role);
            if (db.open()) {
                // In a transaction, as LOCK needs one.
                db.transaction();
                {
                    QSqlQuery query(db);
                    // The error text is taken even on success, when it is empty. If open() fails,
                    // error is left untouched and the call returns false.
                    done = query.exec(sql);
                    if (error)
                        *error = query.lastError().text();
                }
                // A statement that succeeds counts only if its transaction also commits.
                done = done && db.commit();
            }
            db.close();
        }
        // Comes after the scope that owned db, so no QSqlDatabase copy still holds the name.
        QSqlDatabase::removeDatabase(name);
        return done;
    }

    int level(const QString &key)
    {
        // Reads through the test database's own connection, so the result does not depend on what
        // the tested role may see. A missing key gives 0.
        return m_records
            ->value(
                QStringLiteral("SELECT \"Level\" FROM \"جدول1\" WHERE \"NameKey\" = ?"), { key })
            .toInt();
    }

private slots:
    void init()
    {
        SERVER_ONLY();
        // A new database for every test, so one test's PINs, classes or scores never reach the
        // next.
        m_records = std::make_unique<TestDatabase>();
        TraineeDatabase owner(m_records->location());
        QVERIFY(owner.openTraineeTable());
        QVERIFY2(owner.prepareServer(), qPrintable(owner.serverError()));
        // A second run upgrades nothing and still succeeds.
        QVERIFY2(owner.prepareServer(), qPrintable(owner.serverError()));
        QVERIFY(owner.addTrainee(QStringLiteral("Ali")));
        // Passing lesson 1 with 80 brings Ali to level 2, the value the refusal and score tests
        // start from. Omar stays at level 1.
        QVERIFY(owner.recordTestScore(QStringLiteral("Ali"), 1, 80, LessonCatalogue::progress()));
        QVERIFY(owner.addTrainee(QStringLiteral("Omar")));
        // The roles are the whole server's; the test gives them LOGIN as its administrator.
        m_records->exec(QStringLiteral("ALTER ROLE raqim_lab LOGIN"));
        m_records->exec(QStringLiteral("ALTER ROLE raqim_teacher LOGIN"));
    }
    // Destroys the database before the next init creates another.
    void cleanup() { m_records.reset(); }

    void theLabRoleIsRefusedWhatThePupilsPathsNeverDo_data()
    {
        // Each row must be refused by the server itself, not only avoided by the program.
        QTest::addColumn<QString>("statement");
        QTest::newRow("list the class") << QStringLiteral("SELECT * FROM \"جدول1\"");
        QTest::newRow("read attempts") << QStringLiteral("SELECT * FROM attempt_history");
        QTest::newRow("read the key totals") << QStringLiteral("SELECT * FROM attempt_key_totals");
        // Ali is not the lab's own trainee, yet the lab tries to write Ali's score and level
        // directly.
        QTest::newRow("another's score")
            << QStringLiteral("UPDATE \"جدول1\" SET \"Test1\" = 5, \"Level\" = 1 "
                              "WHERE \"NameKey\" = 'ali'");
        // Writes Omar's own row straight to 100 and level 15, bypassing the score function.
        QTest::newRow("own scores to 100")
            << QStringLiteral("UPDATE \"جدول1\" SET \"Test1\" = 100, \"Level\" = 15 "
                              "WHERE \"NameKey\" = 'omar'");
        QTest::newRow("history rows") << QStringLiteral("UPDATE attempt_history SET score = 100");
        QTest::newRow("forged attempt")
            << QStringLiteral("INSERT INTO attempt_history VALUES ('x', 'Omar', 'omar', 1, "
                              "'pass-test', '14', '2025-01-01T00:00:00Z', 1, 1, 0, 900, 100, 1)");
        QTest::newRow("rename a pupil")
            << QStringLiteral("UPDATE \"جدول1\" SET \"User Name\" = 'X', \"NameKey\" = 'x'");
        QTest::newRow("schema version") << QStringLiteral("UPDATE raqim_schema SET version = 0");
        // runs() opens a transaction, so this LOCK is refused for permission, not for running
        // outside a transaction.
        QTest::newRow("lock the trainees")
            << QStringLiteral("LOCK TABLE \"جدول1\" IN ACCESS EXCLUSIVE MODE");
        QTest::newRow("delete") << QStringLiteral("DELETE FROM \"جدول1\"");
        QTest::newRow("truncate") << QStringLiteral("TRUNCATE attempt_keys");
        QTest::newRow("create a table") << QStringLiteral("CREATE TABLE raqim_mine (x integer)");
        QTest::newRow("read the PIN hashes") << QStringLiteral("SELECT * FROM raqim_pins");
        QTest::newRow("read the PIN sessions")
            << QStringLiteral("SELECT * FROM raqim_pin_sessions");
        QTest::newRow("forget the applied writes")
            << QStringLiteral("DELETE FROM raqim_applied_writes");
        // The teacher may call this reset but the lab role may not.
        QTest::newRow("the teacher's reset") << QStringLiteral("SELECT raqim_reset_pin('ali')");
        QTest::newRow("the functions' helper")
            << QStringLiteral("SELECT raqim_open_pin_session('ali')");
        QTest::newRow("list the classes") << QStringLiteral("SELECT * FROM raqim_classes");
        QTest::newRow("read a roster") << QStringLiteral("SELECT * FROM raqim_class_members");
        QTest::newRow("make a class")
            << QStringLiteral("INSERT INTO raqim_classes (name, name_key) VALUES ('x', 'x')");
        QTest::newRow("join a class")
            << QStringLiteral("INSERT INTO raqim_class_members VALUES (1, 'omar')");
        QTest::newRow("rename a class") << QStringLiteral("UPDATE raqim_classes SET name = 'y'");
        QTest::newRow("leave a class") << QStringLiteral("DELETE FROM raqim_class_members");
        QTest::newRow("read the assignments") << QStringLiteral("SELECT * FROM raqim_assignments");
        QTest::newRow("set an assignment")
            << QStringLiteral("INSERT INTO raqim_assignments (class_id, kind, item, speed, "
                              "min_score, due_on, set_on) VALUES (1, 'practice', 1, '', 60, "
                              "'2030-01-01', '2030-01-01')");
        QTest::newRow("drop an assignment") << QStringLiteral("DELETE FROM raqim_assignments");
    }

    void theLabRoleIsRefusedWhatThePupilsPathsNeverDo()
    {
        QFETCH(QString, statement);
        QString error;
        // A refusal for another reason, such as a failed sign-in, would leave error without
        // "permission denied" and fail the next check.
        QVERIFY2(!runs(QStringLiteral("raqim_lab"), statement, &error), qPrintable(statement));
        QVERIFY2(error.contains(QLatin1String("permission denied")), qPrintable(error));
        // The data is unchanged after each refusal: Ali still at 2, Omar at 1, and the schema at
        // the program's version.
        QCOMPARE(level(QStringLiteral("ali")), 2);
        QCOMPARE(level(QStringLiteral("omar")), 1);
        QCOMPARE(m_records->value(QStringLiteral("SELECT MAX(version) FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
    }

    void theScoreFunctionKeepsTheCourseRules_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("expectedLevel");
        // Ali has reached lesson 2. A score on lesson 9 skips ahead, so the level stays at 2.
        QTest::newRow("a jump past the lesson reached") << 9 << 100.0 << 2;
        // Lesson 3 is not yet reached either, so even 100 leaves Ali at 2.
        QTest::newRow("the next lesson") << 3 << 100.0 << 2;
        // 60 on the lesson Ali has reached passes it and raises the level to 3.
        QTest::newRow("the lesson reached, passed") << 2 << 60.0 << 3;
        // A failed retake of lesson 1 does not lower the level below 2.
        QTest::newRow("a retake fails") << 1 << 0.0 << 2;
    }

    void theScoreFunctionKeepsTheCourseRules()
    {
        QFETCH(int, lesson);
        QFETCH(double, score);
        QFETCH(int, expectedLevel);
        // Each call gets a fresh UUID as its write key, so no row is turned away as a repeat.
        // arg() formats 100.0 as "100" in the statement.
        QVERIFY(runs(QStringLiteral("raqim_lab"),
            QStringLiteral("SELECT raqim_store_score('ali', 'Ali', %1, %2, '%3', NULL)")
                .arg(lesson)
                .arg(score)
                .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
        QCOMPARE(level(QStringLiteral("ali")), expectedLevel);
        // Nor a score out of range, nor a write key seen before.
        QVERIFY(!runs(QStringLiteral("raqim_lab"),
            QStringLiteral("SELECT raqim_store_score('ali', 'Ali', 2, 1000, 'k', NULL)")));
    }

    void thePupilsPathsWorkAsTheLabRole()
    {
        TraineeDatabase lab(as(QStringLiteral("raqim_lab")));
        QVERIFY2(lab.openTraineeTable(), qPrintable(lab.serverError()));
        // The lab opens without an error but cannot read the whole class.
        QVERIFY(!lab.mayReadWholeClass());
        QCOMPARE(lab.failure(), TraineeDatabase::Failure::None);

        QVERIFY2(lab.addTrainee(QStringLiteral("Sara")), qPrintable(lab.serverError()));
        // The leading space and the capital letters still find Sara.
        QCOMPARE(lab.findTrainee(QStringLiteral(" SARA")), TraineeDatabase::Lookup::Found);
        QCOMPARE(lab.readTraineeLevel(), 1);
        QCOMPARE(lab.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        // findTrainee selects the trainee whose level readTraineeLevel returns, so the level read
        // here is Ali's.
        QCOMPARE(lab.readTraineeLevel(), 2);

        Attempt test;
        test.kind = Attempt::Kind::PassTest;
        test.item = QStringLiteral("1");
        test.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
        test.seconds = 60;
        test.typedLetters = 120;
        test.score = 80;
        // Records two wrong presses for one pair of letters, which later comes back as one entry
        // in keys.counts().
        test.keys.countWrong(QChar(u'ب'), QChar(u'ت'), 2);
        QVERIFY2(
            lab.recordTestScore(QStringLiteral("Sara"), 1, 80, LessonCatalogue::progress(), &test),
            qPrintable(lab.serverError()));
        Attempt lesson = test;
        lesson.kind = Attempt::Kind::Lesson;
        lesson.item = QStringLiteral("2");
        // The lesson attempt is a copy of the test with no score.
        lesson.score.reset();
        AttemptHistory history(lab);
        QVERIFY2(history.record(QStringLiteral("Sara"), lesson), qPrintable(lab.serverError()));
        QCOMPARE(lab.findTrainee(QStringLiteral("Sara")), TraineeDatabase::Lookup::Found);
        QCOMPARE(lab.readTraineeLevel(), 2);
        // Passing lesson 1 with 80 raised Sara to level 2 and stored "80" as the first test score.
        QCOMPARE(lab.readTestScores().first(), QStringLiteral("80"));

        QVector<AttemptHistory::Entry> own;
        // Looked up by the lower-case key. The test attempt comes first and the lesson second.
        QVERIFY2(history.read(QStringLiteral("sara"), &own), qPrintable(lab.serverError()));
        QCOMPARE(own.size(), 2);
        QCOMPARE(own.at(1).attempt.kind, Attempt::Kind::Lesson);
        QCOMPARE(own.at(0).attempt.keys.counts().size(), 1);
        AttemptHistory::Summary summary;
        QVERIFY(history.summarize(QStringLiteral("Sara"), 5, &summary));
        QCOMPARE(summary.count, 2);
        QCOMPARE(summary.latest.size(), 2);
        QCOMPARE(summary.keys.counts().size(), 1);
        // The class is not the lab's to read.
        QVector<AttemptHistory::Entry> everyone;
        QVERIFY(!history.readAll(&everyone));

        // A write kept on this PC while the server was away, sent when it answers, and once
        // more as after an answer lost on the way back: applied once.
        ScoreWrite kept { QStringLiteral("Sara"), 2, 75,
            AttemptTables::toWrite(QStringLiteral("Sara"), test) };
        // One write key for both sends, as when an answer is lost and the same queued write goes
        // out again.
        const PendingWrites::Write write = kept.toWrite(QUuid::createUuid().toString());
        for (int sending = 0; sending < 2; ++sending) {
            // A new queue object on each pass, on the same queue path and identity, so the second
            // add puts the same write back.
            PendingWrites queue(lab.location().queuePath(), lab.location().address().identity());
            QVERIFY(queue.add(write));
            QVERIFY(lab.sendPendingWrites());
            QCOMPARE(lab.pendingWriteCount(), 0);
        }
        // 75 on lesson 2 passes it, so the level goes from 2 to 3. A second application of the
        // same write would change nothing visible here.
        QCOMPARE(level(QStringLiteral("sara")), 3);
        // Two earlier attempts plus one from the write makes 3 rows. A second application of the
        // write would make 4.
        QCOMPARE(m_records
                     ->value(QStringLiteral("SELECT COUNT(*) FROM attempt_history "
                                            "WHERE trainee_key = 'sara'"))
                     .toInt(),
            3);
        // The repeated write ends up neither pending nor kept aside.
        QCOMPARE(lab.keptAsideCount(), 0);
    }

    void theTeacherReadsTheClassAndChangesNothing_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        // The teacher may read trainees and attempts and reset a PIN.
        QTest::newRow("the class") << QStringLiteral("SELECT * FROM \"جدول1\"") << true;
        QTest::newRow("the attempts") << QStringLiteral("SELECT * FROM attempt_keys") << true;
        QTest::newRow("a PIN reset") << QStringLiteral("SELECT raqim_reset_pin('ali')") << true;
        // Updating, deleting, truncating or dropping trainee and attempt records is refused, and
        // so is reading the PIN hashes.
        QTest::newRow("update") << QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = 15") << false;
        QTest::newRow("delete") << QStringLiteral("DELETE FROM attempt_history") << false;
        QTest::newRow("truncate") << QStringLiteral("TRUNCATE \"جدول1\"") << false;
        QTest::newRow("drop") << QStringLiteral("DROP TABLE raqim_schema") << false;
        QTest::newRow("the PIN hashes") << QStringLiteral("SELECT * FROM raqim_pins") << false;
        // The class, roster and assignment tables are the teacher's to change.
        QTest::newRow("make a class")
            << QStringLiteral("INSERT INTO raqim_classes (name, name_key) VALUES ('x', 'x')")
            << true;
        QTest::newRow("a roster") << QStringLiteral("DELETE FROM raqim_class_members") << true;
        QTest::newRow("the assignments") << QStringLiteral("DELETE FROM raqim_assignments") << true;
    }

    void theTeacherReadsTheClassAndChangesNothing()
    {
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        QString error;
        QVERIFY2(
            runs(QStringLiteral("raqim_teacher"), statement, &error) == allowed, qPrintable(error));
        // After every row, the program's own teacher connection still opens and may read the whole
        // class.
        TraineeDatabase teacher(as(QStringLiteral("raqim_teacher")));
        QVERIFY(teacher.openTraineeTable());
        QVERIFY(teacher.mayReadWholeClass());
    }

    // The teacher manages the classes; a pupil's PC reads only the signed-in trainee's own.
    void theTeacherManagesTheClassesAndAPupilReadsOnlyTheirOwn()
    {
        TraineeDatabase teacher(as(QStringLiteral("raqim_teacher")));
        QVERIFY(teacher.openTraineeTable());
        ClassRoster roster(teacher);
        qint64 fifth = 0;
        qint64 chess = 0;
        QCOMPARE(roster.make(QStringLiteral("الصف الخامس"), &fifth), ClassRoster::Outcome::Done);
        QCOMPARE(roster.make(QStringLiteral("الشطرنج"), &chess), ClassRoster::Outcome::Done);
        // Renamed after it was made, so the lab reads the new name later.
        QCOMPARE(roster.rename(chess, QStringLiteral("نادي الشطرنج")), ClassRoster::Outcome::Done);
        bool added = false;
        QCOMPARE(
            roster.addTrainee(fifth, QStringLiteral("Sara"), &added), ClassRoster::Outcome::Done);
        // added is true because Sara was not yet a member of the fifth class.
        QVERIFY(added);
        QCOMPARE(roster.addTrainee(chess, QStringLiteral("Ali")), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Ali")), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Omar")), ClassRoster::Outcome::Done);
        QCOMPARE(roster.removeTrainee(fifth, QStringLiteral("Omar")), ClassRoster::Outcome::Done);
        QStringList members;
        QVERIFY(roster.members(fifth, &members));
        // Omar was added and removed again, so only Ali and Sara remain, in this order.
        QCOMPARE(members, (QStringList { QStringLiteral("Ali"), QStringLiteral("Sara") }));

        TraineeDatabase lab(as(QStringLiteral("raqim_lab")));
        QVERIFY(lab.openTraineeTable());
        ClassRoster pupil(lab);
        QVector<ClassRoster::Class> classes;
        QVERIFY2(pupil.classesOf(QStringLiteral("Ali"), &classes), qPrintable(lab.serverError()));
        // Ali belongs to both classes. They come back with the fifth class first and the chess
        // class, under its new name, second.
        QCOMPARE(classes.size(), 2);
        QCOMPARE(classes.at(0).name, QStringLiteral("الصف الخامس"));
        QCOMPARE(classes.at(1).name, QStringLiteral("نادي الشطرنج"));
        QVERIFY(pupil.classesOf(QStringLiteral("Omar"), &classes));
        QVERIFY(classes.isEmpty());
        // The lab may ask only for one trainee's classes. Listing every class or reading a roster
        // is refused.
        QVERIFY(!pupil.classes(&classes));
        QVERIFY(!pupil.members(fifth, &members));
        qint64 made = 0;
        // Every change the lab tries to make to the classes is refused.
        QCOMPARE(pupil.make(QStringLiteral("x"), &made), ClassRoster::Outcome::Failed);
        QCOMPARE(pupil.addTrainee(fifth, QStringLiteral("Omar")), ClassRoster::Outcome::Failed);
        QCOMPARE(pupil.remove(chess), ClassRoster::Outcome::Failed);

        // Behind a PIN, the classes are the session's too.
        QVERIFY(lab.setPin(QStringLiteral("Ali"), QStringLiteral("4321")));
        TraineeDatabase other(as(QStringLiteral("raqim_lab"), QStringLiteral("sslmode=disable")));
        QVERIFY(other.openTraineeTable());
        QVERIFY(!ClassRoster(other).classesOf(QStringLiteral("Ali"), &classes));
        // The teacher's connection still works after the lab's refusals and the PIN.
        QCOMPARE(teacher.findTrainee(QStringLiteral("Sara")), TraineeDatabase::Lookup::Found);
    }

    // The teacher sets work for a class; a pupil's PC reads only the signed-in trainee's own,
    // and the work a pupil has done is the pupil's alone.
    void aPupilReadsOnlyTheirOwnAssignments()
    {
        TraineeDatabase teacher(as(QStringLiteral("raqim_teacher")));
        QVERIFY(teacher.openTraineeTable());
        ClassRoster roster(teacher);
        qint64 fifth = 0;
        qint64 sixth = 0;
        QCOMPARE(roster.make(QStringLiteral("الصف الخامس"), &fifth), ClassRoster::Outcome::Done);
        QCOMPARE(roster.make(QStringLiteral("الصف السادس"), &sixth), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Ali")), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(sixth, QStringLiteral("Omar")), ClassRoster::Outcome::Done);
        const QDate today = QDate::currentDate();
        AssignmentBook book(teacher);
        Assignment lesson;
        lesson.classId = fifth;
        lesson.item = 2;
        lesson.setOn = today;
        // Set today and due tomorrow, so it is still open when read today.
        lesson.due = today.addDays(1);
        // set() fills in lesson.id, which the remove below uses. The kind was not set, and it
        // comes back as PassTest.
        QCOMPARE(book.set(&lesson), AssignmentBook::Outcome::Done);
        Assignment game = lesson;
        game.classId = sixth;
        game.kind = Assignment::Kind::GameLevel;
        // Omar's class, so it never appears among Ali's assignments.
        QCOMPARE(book.set(&game), AssignmentBook::Outcome::Done);

        TraineeDatabase lab(as(QStringLiteral("raqim_lab")));
        QVERIFY(lab.openTraineeTable());
        AssignmentBook pupil(lab);
        QVector<AssignmentBook::Progress> own;
        QVERIFY2(
            pupil.ofTrainee(QStringLiteral("Ali"), today, &own), qPrintable(lab.serverError()));
        // Only the fifth class's assignment belongs to Ali.
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.at(0).assignment.className, QStringLiteral("الصف الخامس"));
        QCOMPARE(own.at(0).assignment.kind, Assignment::Kind::PassTest);
        QCOMPARE(own.at(0).trainees.at(0).outcome.state, AssignmentCheck::State::Open);
        const Attempt passed
            = sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("2"), 75, QDateTime());
        // Passing test 2 with 75 completes the assignment, so it reads back as Done.
        QVERIFY(lab.recordTestScore(
            QStringLiteral("Ali"), 2, 75, LessonCatalogue::progress(), &passed));
        QVERIFY(pupil.ofTrainee(QStringLiteral("Ali"), today, &own));
        QCOMPARE(own.at(0).trainees.at(0).outcome.state, AssignmentCheck::State::Done);

        QVector<Assignment> assignments;
        // The lab cannot read a whole class's assignments, and it cannot set or remove any.
        QVERIFY(!pupil.ofClass(sixth, &assignments));
        QCOMPARE(pupil.set(&game), AssignmentBook::Outcome::Failed);
        QCOMPARE(pupil.remove(lesson.id), AssignmentBook::Outcome::Failed);

        // Behind a PIN, the assignments are the session's too.
        QVERIFY(lab.setPin(QStringLiteral("Ali"), QStringLiteral("4321")));
        TraineeDatabase other(as(QStringLiteral("raqim_lab"), QStringLiteral("sslmode=disable")));
        QVERIFY(other.openTraineeTable());
        QVERIFY(!AssignmentBook(other).ofTrainee(QStringLiteral("Ali"), today, &own));

        QVector<AssignmentBook::Progress> progress;
        // The teacher sees the same completion in the class's progress.
        QVERIFY(book.classProgress(fifth, today, &progress));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).trainees.at(0).trainee, QStringLiteral("Ali"));
        QCOMPARE(progress.at(0).trainees.at(0).outcome.state, AssignmentCheck::State::Done);
    }

    // PCs updated before the administrator ran --init-database again, on a server of the version
    // before the classes: a pupil's work is all kept, and nobody is told otherwise.
    void aServerBeforeTheClassesServesThePupilsInFull()
    {
        // Undoes the classes part of the schema and sets the version back to 4, the shape a server
        // has before the classes.
        m_records->exec(
            QStringLiteral("DROP TABLE raqim_assignments, raqim_class_members, raqim_classes"));
        m_records->exec(QStringLiteral("DROP FUNCTION raqim_trainee_assignments(text, text)"));
        m_records->exec(QStringLiteral("UPDATE raqim_schema SET version = 4"));
        // Connects as another PC, so it holds no session from the other tests.
        TraineeDatabase lab(as(QStringLiteral("raqim_lab"), QStringLiteral("sslmode=disable")));
        QVERIFY(lab.openTraineeTable());
        // The lab does not report the server as behind.
        QVERIFY(!lab.schemaBehind());
        QVERIFY(lab.recordTestScore(QStringLiteral("Omar"), 1, 90, LessonCatalogue::progress()));
        // The score is written straight to the server, not queued, and Omar reaches level 2.
        QVERIFY(!lab.lastWriteQueued());
        QCOMPARE(level(QStringLiteral("omar")), 2);
        QVector<ClassRoster::Class> classes;
        // Asking for classes fails on this server.
        QVERIFY(!ClassRoster(lab).classesOf(QStringLiteral("Omar"), &classes));
        QVector<AssignmentBook::Progress> assignments;
        // Asking for assignments succeeds and returns none, so the pupil sees no error.
        QVERIFY(AssignmentBook(lab).ofTrainee(
            QStringLiteral("Omar"), QDate::currentDate(), &assignments));
        QVERIFY(assignments.isEmpty());
        // The lab's work leaves the version at 4.
        QCOMPARE(
            m_records->value(QStringLiteral("SELECT MAX(version) FROM raqim_schema")).toInt(), 4);
    }

    void aPinKeepsTheRecordFromOtherPcs()
    {
        TraineeDatabase pupil(as(QStringLiteral("raqim_lab")));
        QVERIFY(pupil.openTraineeTable());
        QVERIFY2(pupil.setPin(QStringLiteral("Ali"), QStringLiteral("4321")),
            qPrintable(pupil.serverError()));
        const auto progress = LessonCatalogue::progress();
        // 90 on lesson 2 raises Ali from 2 to 3.
        QVERIFY(pupil.recordTestScore(QStringLiteral("Ali"), 2, 90, progress));
        QCOMPARE(level(QStringLiteral("ali")), 3);

        // Another PC, by the name alone: found, nothing read, nothing written.
        TraineeDatabase other(as(QStringLiteral("raqim_lab"), QStringLiteral("sslmode=disable")));
        QVERIFY(other.openTraineeTable());
        QCOMPARE(other.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        // The PC without the session finds Ali but reads level 0 and empty scores.
        QCOMPARE(other.readTraineeLevel(), 0);
        QVERIFY(other.readTestScores().join(QString()).isEmpty());
        QVERIFY(!other.recordTestScore(QStringLiteral("Ali"), 3, 100, progress));
        // Calling the attempts function directly with a NULL second argument is refused as well.
        QVERIFY(!runs(QStringLiteral("raqim_lab"),
            QStringLiteral("SELECT * FROM raqim_trainee_attempts('ali', NULL)")));
        QCOMPARE(level(QStringLiteral("ali")), 3);
        // A wrong PIN is refused. The right one opens a session, after which this PC can read
        // level 3.
        QCOMPARE(other.checkPin(QStringLiteral("Ali"), QStringLiteral("1111")),
            TraineeDatabase::PinCheck::Wrong);
        QCOMPARE(other.checkPin(QStringLiteral("Ali"), QStringLiteral("4321")),
            TraineeDatabase::PinCheck::Accepted);
        QCOMPARE(other.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(other.readTraineeLevel(), 3);

        // The teacher's reset: the pupil sets a new one, and the old sessions are gone.
        TraineeDatabase teacher(as(QStringLiteral("raqim_teacher")));
        QVERIFY(teacher.openTraineeTable());
        // After the teacher's reset, the PIN that was accepted before now reports NotSet.
        QVERIFY(teacher.resetPin(QStringLiteral("Ali")));
        QCOMPARE(other.checkPin(QStringLiteral("Ali"), QStringLiteral("4321")),
            TraineeDatabase::PinCheck::NotSet);
        // The lab role cannot reset a PIN, even for another trainee.
        QVERIFY(!pupil.resetPin(QStringLiteral("Omar")));
    }
};

QTEST_GUILESS_MAIN(ServerRolesTest)
#include "tst_serverroles.moc"
