// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sign-in and report screens over the trainee records on either engine (testdatabase.h).
#include "allscreens.h"
#include "appstate.h"
#include "attemptcsv.h"
#include "attempthistory.h"
#include "checks.h"
#include "classoverviewmodel.h"
#include "classoverviewscreen.h"
#include "classroster.h"
#include "hubscreen.h"
#include "knowntrainees.h"
#include "lessoncatalogue.h"
#include "lessondescriptions.h"
#include "mainmenuscreen.h"
#include "modalanswerer.h"
#include "pdftext.h"
#include "printchoices.h"
#include "progressscreen.h"
#include "recordsaccess.h"
#include "reportscreen.h"
#include "signinscreen.h"
#include "teachergate.h"
#include "teacherrole.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"
#include "traineefileholder.h"
#include "traineename.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// SHA-256 of a file's bytes, compared before and after to show the program left the file as it
// was; a file that will not open reads as no bytes.
QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Each test starts from fresh records and a stage holding every screen, opens the screen it needs
// directly and answers its dialogs through a ModalAnswerer. It then checks the stage, appState and
// the records. On a server the teacher is signed in first, so the report and class screens read
// with the teacher's rights.
class TestRecordsScreens : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;

    // Path of the database file, used by the tests that look at the file itself.
    QString databasePath() const { return m_database->file(); }
    // Where the failure messages say the records are.
    QString place() const
    {
        // Failure messages name the server's address there and the file's path otherwise;
        // aRefusedSaveIsToldAndTheTraineeGoesOn looks for it in the message.
        return TestDatabase::onServer() ? m_database->location().address().displayName()
                                        : databasePath();
    }

    // Adds the trainee and their scores over one connection inside the inner block, which ends
    // before arrange, then sets Level directly with SQL, so a test can give any stored level, such
    // as 15.
    bool store(const QString &name, int level, const QList<QPair<int, double>> &scores = {})
    {
        {
            TraineeDatabase trainees(RecordsAccess::location());
            CHECK_VERIFY(trainees.openTraineeTable());
            CHECK_VERIFY(trainees.addTrainee(name));
            for (const auto &score : scores)
                CHECK_VERIFY(trainees.recordTestScore(
                    name, score.first, score.second, LessonCatalogue::progress()));
        }
        // The values bind to the two placeholders in order: level, then name.
        return arrange(QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = ? WHERE \"User Name\" = ?"),
            { level, name });
    }

    // Writes to the records behind the program's back, as a pass test or another tool would.
    bool arrange(const QString &sql, const QVariantList &values = {})
    {
        // The test's connection is closed after each statement; true only when the statement ran.
        CHECK_VERIFY(m_database->exec(sql, values).isActive());
        m_database->close();
        return true;
    }

    SignInScreen *openSignIn()
    {
        return qobject_cast<SignInScreen *>(
            m_stage->open(ScreenId::SignIn, Stage::Opening::Instead));
    }

    ReportScreen *openReport()
    {
        auto *report = new ReportScreen(*m_stage);
        // Over keeps the screen beneath, which is where the report's exit returns to in
        // reportExitReturnsToTheHub.
        m_stage->present(report, Stage::Opening::Over);
        return report;
    }

    ScreenId currentId() const { return m_stage->current()->id(); }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        m_stage->startUpDone();
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        m_stage->setProgramFolder(m_database->folder());
        // Every screen reads the records at the address set just above.
        AllScreens::enterInto(m_stage->directory());
        // A server always has its teacher, whose things these tests open: signed in, with any
        // password the tests' server lets in. The teacher's role only reads: the tables are
        // there before, as a lab's administrator makes them (--init-database).
        if (TestDatabase::onServer()) {
            QVERIFY(TraineeDatabase(m_database->location()).openTraineeTable());
            QVERIFY(TeacherRole::grant(*m_database));
            QCOMPARE(appState().teacher.signIn(m_database->address(), QStringLiteral("teacher")),
                TeacherAccess::Outcome::SignedIn);
        }
    }

    void cleanup()
    {
        delete m_stage;
        m_database.reset();
    }

    // storedLevel 0 means no record is made; welcomed is whether the Welcome message is shown.
    void registeredSignIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("storedLevel"); // 0: no record of that name
        QTest::addColumn<bool>("welcomed");
        QTest::addColumn<int>("unlockedLevel");
        QTest::newRow("new trainee") << "علي" << 0 << true << 1;
        QTest::newRow("known trainee") << "Ali" << 5 << false << 5;
        // Spaces and case aside, the typed name finds the stored Ali.
        QTest::newRow("other letter case and spaces") << "  aLI " << 5 << false << 5;
        // Stored level 15 shows as unlocked level 14, not 15.
        QTest::newRow("test 14 passed") << "Ali" << 15 << false << 14;
        // A quote in the name is stored and found like any other name.
        QTest::newRow("name with a quote") << "O'Brien" << 0 << true << 1;
    }

    // Signs in by name from visitor mode and checks the stage, appState, that the sign-in screen
    // is deleted, and the record found afterwards; a new trainee's record holds the trimmed name
    // at level 1.
    void registeredSignIn()
    {
        QFETCH(QString, typed);
        QFETCH(int, storedLevel);
        QFETCH(bool, welcomed);
        QFETCH(int, unlockedLevel);
        if (storedLevel > 0)
            QVERIFY(store(QStringLiteral("Ali"), storedLevel));
        // Set first, so the check below shows a registered sign-in clears visitor mode.
        appState().visitorMode = true;

        QPointer<SignInScreen> signIn = openSignIn();
        ModalAnswerer answerer;
        signIn->signInWithName(typed);

        QCOMPARE(
            answerer.messages, welcomed ? QStringList { SignInScreen::Welcome } : QStringList());
        QCOMPARE(currentId(), ScreenId::Hub);
        // appState keeps the name as typed, spaces and case included, while a new record holds it
        // trimmed.
        QCOMPARE(appState().traineeName, typed);
        QVERIFY(!appState().visitorMode);
        QCOMPARE(int(appState().unlockedLevel), unlockedLevel);
        // The sign-in screen is deleted later, so posted deletions are run before the QPointer is
        // checked to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!signIn);

        TraineeDatabase trainees(RecordsAccess::location());
        QVERIFY(trainees.openTraineeTable());
        QCOMPARE(trainees.findTrainee(typed), TraineeDatabase::Lookup::Found);
        if (welcomed) {
            QCOMPARE(trainees.currentRecord().name, typed.trimmed());
            QCOMPARE(trainees.readTraineeLevel(), 1);
        }
    }

    // The hint label and its panel are shown together, by focus or pointer, and hidden together
    // when the hint is cleared.
    void theHintAndItsPanelShowOnlyWhileThereIsAHint()
    {
        SignInScreen *signIn = openSignIn();
        auto *hint = signIn->findChild<QLabel *>(QStringLiteral("Label1"));
        QWidget *panel = signIn->findChild<QWidget *>(QStringLiteral("HintPanel"));
        QCOMPARE(hint->text(), QString());
        QVERIFY(!panel->isVisibleTo(signIn));

        // The keyboard arriving on a button shows its hint as the pointer does.
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        signIn->findChild<QWidget *>(QStringLiteral("ImgVisitor"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(hint->text(), SignInScreen::VisitorHint);
        QVERIFY(panel->isVisibleTo(signIn));

        // The pointer on the bare background clears it.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), signIn->mapToGlobal(QPointF(5, 5)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // A move at (5, 5), on the screen's bare background, with no button held.
        QApplication::sendEvent(signIn, &move);
        QCOMPARE(hint->text(), QString());
        QVERIFY(!panel->isVisibleTo(signIn));
    }

    void theNamePromptAndItsRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("cancel") << QString();
        QTest::newRow("only spaces") << QStringLiteral("    ");
    }

    // Both rows refuse the name: the prompt was shown once with its title at its place, no message
    // follows, the screen stays and nothing is kept.
    void theNamePromptAndItsRefusals()
    {
        QFETCH(QString, typed);
        SignInScreen *signIn = openSignIn();
        // Set high first, so the check below shows a refused name resets it to 1.
        appState().unlockedLevel = 9;
        // Empty typed stands for cancelling the prompt; a row of spaces is given as typed.
        ModalAnswerer answerer({ typed.isEmpty() ? QString() : typed });
        signIn->findChild<QAbstractButton *>(QStringLiteral("ImgUser"))->click();

        QCOMPARE(answerer.inputTitles, QStringList { SignInScreen::NameTitle });
        // The prompt is placed at a fixed point of the screen, mapped to the desktop.
        QCOMPARE(answerer.inputPositions.value(0), signIn->mapToGlobal(QPoint(233, 233)));
        QVERIFY(answerer.messages.isEmpty());
        QCOMPARE(m_stage->current(), signIn);
        QCOMPARE(appState().unlockedLevel, 1);
        QCOMPARE(appState().traineeName, QString());
        // A refused name never creates the records file.
        QVERIFY(!QFile::exists(databasePath()));
    }

    void typedNameGoesThroughThePrompt()
    {
        SignInScreen *signIn = openSignIn();
        ModalAnswerer answerer({ QStringLiteral("سارة") });
        signIn->findChild<QAbstractButton *>(QStringLiteral("ImgUser"))->click();
        QCOMPARE(answerer.messages, QStringList { SignInScreen::Welcome });
        QCOMPARE(appState().traineeName, QStringLiteral("سارة"));
        QCOMPARE(currentId(), ScreenId::Hub);
    }

    // A visitor goes straight to the hub; leaving by the menu keeps the sign-in screen alive, and
    // a later registered sign-in unloads it.
    void visitorKeepsTheSignInLoadedAndNeverTouchesTheFile()
    {
        QPointer<SignInScreen> signIn = openSignIn();
        signIn->findChild<QAbstractButton *>(QStringLiteral("ImgVisitor"))->click();
        QCOMPARE(currentId(), ScreenId::Hub);
        QCOMPARE(appState().traineeName, TraineeName::VisitorName);
        QVERIFY(appState().visitorMode);
        // A visitor gets level 14, and nothing is written to the records file.
        QCOMPARE(appState().unlockedLevel, 14);
        QVERIFY(!QFile::exists(databasePath()));

        // Back to the menu, and the menu brings back the same sign-in screen.
        m_stage->current()->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        // Runs pending deletions, so the QPointer still being set shows the screen was kept, not
        // deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(signIn);
        auto *menu = qobject_cast<MainMenuScreen *>(m_stage->current());
        QVERIFY(menu);
        // Answering the speed prompt takes the menu on to sign-in, here the same screen object.
        menu->acceptSpeedAnswer(QStringLiteral("120"));
        QCOMPARE(m_stage->current(), signIn.data());

        // A registered sign-in now clears the visitor's state and unloads the screen.
        ModalAnswerer answerer;
        // Ali is new here, so the Welcome message goes to the answerer.
        signIn->signInWithName(QStringLiteral("Ali"));
        QVERIFY(!appState().visitorMode);
        QCOMPARE(appState().unlockedLevel, 1);
        // A registered sign-in does unload the screen, unlike the visitor's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!signIn);
    }

    void aHeldFileShowsTheBusyCursorWhileItWaits_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("answer");
        QTest::newRow("free") << false << QString();
        // In the held rows the file is held during the first try; the answer is to the try-again
        // question.
        QTest::newRow("held, given up") << true << QStringLiteral("no");
        QTest::newRow("held, tried again") << true << QStringLiteral("yes");
    }

    // Drives RecordsAccess::run directly with an opening that may meet a held file, recording the
    // cursor on each try.
    void aHeldFileShowsTheBusyCursorWhileItWaits()
    {
        FILE_ONLY();
        QFETCH(bool, held);
        QFETCH(QString, answer);
        QVERIFY(store(QStringLiteral("Ali"), 3));
        // Held from here on; the free row releases it at once.
        TraineeFileHolder holder(databasePath());
        if (!held)
            holder.release();
        QCOMPARE(holder.held(), held);

        TraineeDatabase trainees(RecordsAccess::location());
        // A short busy wait on this connection, so a held file is given up on soon.
        trainees.setBusyWait(200);
        RecordsAccess access(trainees);
        ModalAnswerer answerer;
        answerer.yesNoAnswers = { answer };
        bool plainCursorWhileAsking = true;
        // Records whether any override cursor is up while the question is asked, then releases the
        // file so a try after yes can open it.
        answerer.onMessage = [&](const QString &) {
            plainCursorWhileAsking = !QGuiApplication::overrideCursor();
            holder.release();
        };
        QList<int> cursors;
        // One entry per try: the override cursor's shape while opening, or -1 with none.
        const RecordsAccess::Outcome outcome = access.run([&] {
            const bool opened = trainees.openTraineeTable();
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cursors << (cursor ? int(cursor->shape()) : -1);
            return opened;
        });

        // However it ends, no override cursor is left up.
        QVERIFY(!QGuiApplication::overrideCursor());
        if (!held) {
            QCOMPARE(outcome, RecordsAccess::Outcome::Done);
            QCOMPARE(cursors, QList<int> { -1 });
            QVERIFY(answerer.messages.isEmpty());
            return;
        }
        // The held try runs under the wait cursor; the question is shown with the plain cursor.
        QCOMPARE(cursors.first(), int(Qt::WaitCursor));
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().contains(QStringLiteral("برنامج آخر")));
        QVERIFY(answerer.messages.first().endsWith(RecordsAccess::TryAgainQuestion));
        QVERIFY(plainCursorWhileAsking);
        if (answer == QLatin1String("no")) {
            QCOMPARE(outcome, RecordsAccess::Outcome::GivenUp);
            // No: a single try and the outcome GivenUp.
            QCOMPARE(cursors.size(), 1);
            return;
        }
        QCOMPARE(outcome, RecordsAccess::Outcome::Done);
        // Yes: a second try with no cursor, and the opened records find Ali's row by another case.
        QCOMPARE(cursors, (QList<int> { int(Qt::WaitCursor), -1 }));
        QCOMPARE(trainees.findTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
    }

    void signInWhileTheFileIsHeld_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("given up") << QStringLiteral("no");
        QTest::newRow("tried again") << QStringLiteral("yes");
    }

    // A held file at sign-in: the question names the file; no leaves everything untouched, yes
    // tries again and signs in.
    void signInWhileTheFileIsHeld()
    {
        FILE_ONLY();
        QFETCH(QString, answer);
        // Omar makes the records file exist, so there is something to hold and hash.
        QVERIFY(store(QStringLiteral("Omar"), 4));
        const QByteArray before = fingerprint(databasePath());
        TraineeFileHolder holder(databasePath());
        QVERIFY(holder.held());
        SignInScreen *signIn = openSignIn();
        ModalAnswerer answerer;
        answerer.yesNoAnswers = { answer };
        // Releasing at the first message means the try after yes finds the file free.
        answerer.onMessage = [&](const QString &) { holder.release(); };
        signIn->signInWithName(QStringLiteral("Ali"));

        // Yes gives two messages, the question and then the welcome of the new Ali; no gives the
        // question alone.
        QCOMPARE(answerer.messages.size(), answer == QLatin1String("yes") ? 2 : 1);
        QVERIFY(answerer.messages.first().contains(databasePath()));
        QVERIFY(answerer.messages.first().endsWith(RecordsAccess::TryAgainQuestion));
        // A held file is not told as a damaged one.
        QVERIFY(!answerer.messages.first().contains(QStringLiteral("تالف")));
        if (answer == QLatin1String("no")) {
            // Nothing happened: the screen waits for another try, the file is as it was.
            QCOMPARE(m_stage->current(), signIn);
            QCOMPARE(fingerprint(databasePath()), before);
            return;
        }
        QCOMPARE(answerer.messages.at(1), SignInScreen::Welcome);
        QCOMPARE(currentId(), ScreenId::Hub);
        TraineeDatabase trainees(RecordsAccess::location());
        QVERIFY(trainees.openTraineeTable());
        QCOMPARE(trainees.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
    }

    // The new trainee's row must already be stored while the welcome is still on the screen.
    void aNewTraineeIsKeptBeforeTheWelcomeIsShown()
    {
        SignInScreen *signIn = openSignIn();
        ModalAnswerer answerer;
        TraineeDatabase::Lookup whileWelcomed = TraineeDatabase::Lookup::Failed;
        // Runs while the welcome is shown: a separate connection already finds the new trainee.
        answerer.onMessage = [&](const QString &) {
            TraineeDatabase trainees(RecordsAccess::location());
            if (trainees.openTraineeTable())
                whileWelcomed = trainees.findTrainee(QStringLiteral("سارة"));
        };
        signIn->signInWithName(QStringLiteral("سارة"));
        QCOMPARE(answerer.messages, QStringList { SignInScreen::Welcome });
        QCOMPARE(whileWelcomed, TraineeDatabase::Lookup::Found);
        QCOMPARE(currentId(), ScreenId::Hub);
    }

    void exitLeadsToTheMenu()
    {
        SignInScreen *signIn = openSignIn();
        appState().traineeName = QStringLiteral("Ali");
        signIn->findChild<QAbstractButton *>(QStringLiteral("ImgExit"))->click();
        QCOMPARE(currentId(), ScreenId::MainMenu);
        // Going to the menu keeps the trainee's name.
        QCOMPARE(appState().traineeName, QStringLiteral("Ali"));
    }

    // A file that is not the program's records, found where the records are expected, refuses
    // registered sign-in and is left untouched; visitors still get in.
    void aFileOfOthersRefusesRegisteredSignIn()
    {
        FILE_ONLY();
        {
            QFile jet(m_database->folder() + QStringLiteral("text.MDB"));
            QVERIFY(jet.open(QIODevice::WriteOnly));
            // Bytes that are not the program's own records; the size is given because they begin
            // with NULs.
            jet.write(QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(2000, '\0'));
        }
        const QString path = m_database->folder() + QStringLiteral("text.MDB");
        const QByteArray before = fingerprint(path);
        SignInScreen *signIn = openSignIn();
        ModalAnswerer answerer;
        signIn->signInWithName(QStringLiteral("Ali"));
        QCOMPARE(answerer.messages.size(), 1);
        // The one message names the file, which is left byte for byte as it was.
        QVERIFY2(answerer.messages.first().contains(path), qPrintable(answerer.messages.first()));
        QCOMPARE(m_stage->current(), signIn);
        QCOMPARE(fingerprint(path), before);

        // Visitors still practise.
        signIn->findChild<QAbstractButton *>(QStringLiteral("ImgVisitor"))->click();
        QCOMPARE(currentId(), ScreenId::Hub);
    }

    // A save the database refuses is reported, and the trainee still practises.
    void aRefusedSaveIsToldAndTheTraineeGoesOn()
    {
        // Omar makes the trainee table exist, so the trigger below has a table to act on.
        QVERIFY(store(QStringLiteral("Omar"), 1));
        // Each engine gets a trigger in its own syntax that aborts any new row in the trainee
        // table, so adding Ali fails.
        if (TestDatabase::onServer()) {
            QVERIFY(arrange(
                QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger "
                               "LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'full'; END$$")));
            QVERIFY(arrange(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"جدول1\" "
                                           "FOR EACH ROW EXECUTE FUNCTION refuse()")));
        } else {
            QVERIFY(arrange(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"جدول1\" "
                                           "BEGIN SELECT RAISE(ABORT, 'full'); END")));
        }
        SignInScreen *signIn = openSignIn();
        ModalAnswerer answerer;
        signIn->signInWithName(QStringLiteral("Ali"));
        // The welcome still comes first, then the failure naming where the records are; the
        // trainee reaches the hub at level 1.
        QCOMPARE(answerer.messages.size(), 2);
        QCOMPARE(answerer.messages.at(0), SignInScreen::Welcome);
        QVERIFY(answerer.messages.at(1).contains(place()));
        QCOMPARE(currentId(), ScreenId::Hub);
        QCOMPARE(appState().unlockedLevel, 1);
    }

    // Every stored score shows in its lesson's label, coloured by whether it reaches the green
    // mark.
    void reportShowsEveryStoredScoreInItsColour()
    {
        // Lessons 5 and 7 to 13 have no score.
        QVERIFY(store(QStringLiteral("Ali"), 1,
            { { 1, 100 }, { 2, 60 }, { 3, 72.33 }, { 4, 59.99 }, { 6, 45.5 }, { 14, 60.8 } }));
        ReportScreen *report = openReport();
        report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"))
            ->setText(QStringLiteral("  ALI "));
        report->findChild<QPushButton *>(QStringLiteral("Command1"))->click();

        // 60 shows green and 59.99 yellow, so the line between the colours lies between them; 60.8
        // and 72.33 are green, 45.5 yellow.
        const QMap<int, QPair<QString, QColor>> expected {
            { 1, { "100 %", ReportScreen::Green } },
            { 2, { "60 %", ReportScreen::Green } },
            { 3, { "72.33 %", ReportScreen::Green } },
            { 4, { "59.99 %", ReportScreen::Yellow } },
            { 6, { "45.5 %", ReportScreen::Yellow } },
            { 14, { "60.8 %", ReportScreen::Green } },
        };
        for (int lesson = 1; lesson <= 14; ++lesson) {
            auto *grade = report->findChild<QLabel *>(QStringLiteral("LblGrade%1").arg(lesson));
            // A lesson without a score has empty text in the yellow colour.
            const auto shown = expected.value(lesson, { QString(), ReportScreen::Yellow });
            QCOMPARE(grade->text(), shown.first);
            QCOMPARE(grade->palette().color(QPalette::WindowText), shown.second);
        }
    }

    void theReportOffersTheNamesInTheRecordsAsTheTeacherTypes()
    {
        QVERIFY(store(QStringLiteral("Omar"), 1, { { 2, 40 } }));
        QVERIFY(store(QStringLiteral("Ali"), 1, { { 1, 90 } }));
        // A name stored without scores is offered too.
        QVERIFY(store(QStringLiteral("شسي"), 1));
        ReportScreen *report = openReport();
        auto *name = report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"));
        QCompleter *names = name->completer();
        QVERIFY(names);
        // In Arabic order: Arabic names first.
        QCOMPARE(static_cast<QStringListModel *>(names->model())->stringList(),
            QStringList({ "شسي", "Ali", "Omar" }));

        // Any part of a name, in any case, finds it; picking it looks the trainee up.
        names->setCompletionPrefix(QStringLiteral("MA"));
        QCOMPARE(names->completionCount(), 1);
        QCOMPARE(names->currentCompletion(), QStringLiteral("Omar"));
        // Emitting activated as a pick would, the search runs without the search button.
        Q_EMIT names->activated(QStringLiteral("Omar"));
        QCOMPARE(name->text(), QStringLiteral("Omar"));
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("LblGrade2"))->text(),
            QStringLiteral("40 %"));

        // Each grade is read out with its lesson, also while it is empty.
        auto *second = report->findChild<QLabel *>(QStringLiteral("LblGrade2"));
        auto *first = report->findChild<QLabel *>(QStringLiteral("LblGrade1"));
        // The accessible name joins the lesson's title, a separator and the grade, or NoGrade when
        // empty.
        QCOMPARE(second->accessibleName(),
            LessonDescriptions::title(2) + QStringLiteral("، ") + QStringLiteral("40 %"));
        QCOMPARE(first->accessibleName(),
            LessonDescriptions::title(1) + QStringLiteral("، ") + ReportScreen::NoGrade);
        // The field is read out by its prompt.
        QCOMPARE(name->accessibleName(), ReportScreen::Prompt);
    }

    // Return and Space both press the button the focus is on.
    void enterPressesTheButtonTheKeysAreOn()
    {
        ReportScreen *report = openReport();
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        int asked = 0;
        // Returns no path, so only the number of asks is counted and no file is written.
        report->setSavePathAsker([&asked](QWidget *) {
            ++asked;
            return QString();
        });
        auto *exportButton = report->findChild<QPushButton *>(QStringLiteral("cmdExport"));
        exportButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exportButton, Qt::Key_Return);
        QCOMPARE(asked, 1);
        QTest::keyClick(exportButton, Qt::Key_Space);
        QCOMPARE(asked, 2);
    }

    void aReportWithoutRecordsOffersNoNameAndMakesNoFile()
    {
        ReportScreen *report = openReport();
        auto *name = report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"));
        QCOMPARE(static_cast<QStringListModel *>(name->completer()->model())->stringList(),
            QStringList());
        // On the file engine, opening the report creates no records file.
        if (!TestDatabase::onServer())
            QVERIFY(!QFile::exists(databasePath()));
    }

    // Each search empties every grade first, so a trainee without a lesson's score never shows
    // another's.
    void eachSearchStartsFromEmptyGrades()
    {
        QVERIFY(store(QStringLiteral("Ali"), 1, { { 1, 90 }, { 2, 80 } }));
        QVERIFY(store(QStringLiteral("Omar"), 1, { { 2, 40 } }));
        ReportScreen *report = openReport();
        auto *name = report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"));
        auto *first = report->findChild<QLabel *>(QStringLiteral("LblGrade1"));
        auto *second = report->findChild<QLabel *>(QStringLiteral("LblGrade2"));

        name->setText(QStringLiteral("Ali"));
        // Return and Enter in the name field each start a search.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(first->text(), QStringLiteral("90 %"));

        name->setText(QStringLiteral("Omar"));
        QTest::keyClick(name, Qt::Key_Enter);
        // Omar has no lesson 1, so Ali's 90 was cleared before Omar's grades were shown.
        QCOMPARE(first->text(), QString());
        QCOMPARE(second->text(), QStringLiteral("40 %"));
        // 40 is below the green mark, so it is yellow.
        QCOMPARE(second->palette().color(QPalette::WindowText), ReportScreen::Yellow);

        name->setText(QStringLiteral("nobody"));
        report->search();
        QCOMPARE(second->text(), QString());
        // No search, found or not, creates this file in the records folder.
        QVERIFY(!QFile::exists(m_database->folder() + QStringLiteral("text.mdb")));
    }

    // A server that does not answer at sign-in keeps the trainee's name: they go on from what
    // this PC last knew of them (a name it never saw at lesson 1), told so in one Arabic
    // sentence, and their results wait on this PC.
    void aServerThatDoesNotAnswerAtSignInKeepsTheName_data()
    {
        QTest::addColumn<int>("knownLevel");
        QTest::addColumn<int>("level");
        QTest::newRow("never seen here") << 0 << 1;
        QTest::newRow("signed in here before") << 6 << 6;
    }
    void aServerThatDoesNotAnswerAtSignInKeepsTheName()
    {
        QFETCH(int, knownLevel);
        QFETCH(int, level);
        // A server listens on a free local port and is closed at the end of the block, so the port
        // is one this process no longer answers on.
        quint16 port = 0;
        {
            QTcpServer vacant;
            QVERIFY(vacant.listen(QHostAddress::LocalHost));
            port = vacant.serverPort();
        }
        // The records now point to a PostgreSQL server at that port.
        appState().recordsDatabase
            = QStringLiteral("postgresql://raqim@127.0.0.1:%1/raqim").arg(port);
        if (knownLevel > 0) {
            const RecordsLocation location = RecordsAccess::location();
            // The row signed in here before leaves Ali at level 6, with 14 empty entries, in what
            // this PC keeps of its trainees.
            QVERIFY(KnownTrainees(location.queuePath(), location.address().identity())
                        .remember(QStringLiteral("Ali"), knownLevel, QStringList(14, QString())));
        }
        // Set high, so the level checked below is the one sign-in chose.
        appState().unlockedLevel = 9;
        QPointer<SignInScreen> signIn = openSignIn();
        ModalAnswerer answerer;
        signIn->signInWithName(QStringLiteral("Ali"));

        QCOMPARE(answerer.messages, QStringList { SignInScreen::ServerAway });
        QCOMPARE(currentId(), ScreenId::Hub);
        QVERIFY(!appState().visitorMode);
        QCOMPARE(appState().traineeName, QStringLiteral("Ali"));
        QCOMPARE(int(appState().unlockedLevel), level);
        // No override cursor is left up after the failed connection.
        QVERIFY(!QGuiApplication::overrideCursor());

        // The report of the trainee's own scores says the server cannot be reached.
        ReportScreen *report = openReport();
        // Only the report's own messages are counted from here.
        answerer.messages.clear();
        report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"))
            ->setText(QStringLiteral("Ali"));
        report->search();
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY2(answerer.messages.first().startsWith(
                     QStringLiteral("تعذّر الاتصال بخادم سجلات المتدربين")),
            qPrintable(answerer.messages.first()));
        // The message names the address tried, with its port.
        QVERIFY(answerer.messages.first().contains(QStringLiteral("127.0.0.1:%1").arg(port)));
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("LblGrade1"))->text(), QString());
    }

    // The report's exit goes to the hub beneath it, or to a new hub when there is none.
    void reportExitReturnsToTheHub()
    {
        // The hub is made at level 2, and the level is raised to 3 while the report is open over
        // it.
        appState().unlockedLevel = 2;
        QPointer<Screen> hub = new HubScreen(*m_stage);
        m_stage->present(hub, Stage::Opening::Instead);
        ReportScreen *report = openReport();
        appState().unlockedLevel = 3;
        report->findChild<QAbstractButton *>(QStringLiteral("Image1"))->click();
        // Exit returns to the same hub object, not a new one.
        QCOMPARE(m_stage->current(), hub.data());
        QCOMPARE(
            hub->findChild<QAbstractButton *>(QStringLiteral("ImgLessons3"))->toolTip(), QString());

        // Opened on its own, the report still leads to a hub.
        m_stage->present(new ReportScreen(*m_stage), Stage::Opening::Instead);
        // Here nothing is beneath the report, yet its exit still ends on a hub.
        m_stage->current()->findChild<QAbstractButton *>(QStringLiteral("Image1"))->click();
        QCOMPARE(currentId(), ScreenId::Hub);
    }

    // The report opens the progress of the trainee it found, by the name as stored, and comes
    // back when it closes.
    void theReportOpensTheProgressOfTheTraineeFound()
    {
        QVERIFY(store(QStringLiteral("Ali"), 1));
        ReportScreen *report = openReport();
        auto *name = report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"));
        auto *progress = report->findChild<QPushButton *>(QStringLiteral("cmdProgress"));
        QCOMPARE(progress->text(), ReportScreen::ProgressCaption);
        // Nothing is found yet, so the progress button is off.
        QVERIFY(!progress->isEnabled());
        name->setText(QStringLiteral(" ali "));
        report->search();
        // " ali " finds Ali, and the progress screen is opened for the stored name.
        QVERIFY(progress->isEnabled());
        progress->click();
        auto *shown = qobject_cast<ProgressScreen *>(m_stage->current());
        QVERIFY(shown);
        QCOMPARE(shown->trainee(), QStringLiteral("Ali"));
        shown->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        // The progress screen's exit comes back to this same report.
        QCOMPARE(m_stage->current(), report);

        name->setText(QStringLiteral("nobody"));
        report->search();
        // A failed search turns it off again.
        QVERIFY(!progress->isEnabled());
    }

    ClassOverviewScreen *openClassOverview(ReportScreen *report)
    {
        auto *button = report->findChild<QPushButton *>(QStringLiteral("cmdClass"));
        // Null when the button is missing or captioned otherwise, when the next screen is not an
        // overview, or when its reading does not finish in time.
        if (!button || button->text() != ReportScreen::ClassCaption)
            return nullptr;
        button->click();
        auto *overview = qobject_cast<ClassOverviewScreen *>(m_stage->current());
        if (overview && !QTest::qWaitFor([&] { return overview->isRead(); }))
            return nullptr;
        return overview;
    }

    static QStringList shownNames(const ClassOverviewScreen *overview)
    {
        QStringList names;
        // The trainees in the order of the overview's model rows.
        for (int row = 0; row < overview->model()->rowCount(); ++row)
            names << overview->model()->traineeAt(row);
        return names;
    }

    // The report opens the class, which shows a row per trainee, sorts by a heading's click or
    // by the keys, keeps to the names typed, opens a trainee's progress and goes back.
    void theReportOpensTheClassOverview()
    {
        QVERIFY(store(QStringLiteral("omar"), 1));
        QVERIFY(store(QStringLiteral("سارة"), 2, { { 1, 95 } }));
        QVERIFY(store(QStringLiteral("Ali"), 3, { { 1, 80 }, { 2, 70 } }));
        {
            TraineeDatabase trainees(RecordsAccess::location());
            QVERIFY(trainees.openTraineeTable());
            AttemptHistory history(trainees);
            // One attempt for Ali, shown below as 90% accuracy and 42 letters a minute.
            Attempt attempt;
            attempt.startedAt = QDateTime::currentDateTimeUtc().addDays(-1);
            attempt.typedLetters = 90;
            attempt.errors = 10;
            attempt.netLettersPerMinute = 42;
            QVERIFY(history.record(QStringLiteral("Ali"), attempt));
        }
        ReportScreen *report = openReport();
        ClassOverviewScreen *overview = openClassOverview(report);
        QVERIFY(overview);
        QTableView *table = overview->table();
        // First order: the Arabic name, then Ali, then omar.
        QCOMPARE(shownNames(overview),
            (QStringList {
                QStringLiteral("سارة"), QStringLiteral("Ali"), QStringLiteral("omar") }));
        auto *count = overview->findChild<QLabel *>(QStringLiteral("LblCount"));
        QCOMPARE(count->text(), QStringLiteral("المتدرّبون: 3"));
        // A cell says whose it is and what it holds.
        QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(table);
        QVERIFY(cells && cells->tableInterface());
        // Row 1 is Ali; each cell's accessible name gives the trainee, the column and the value.
        QCOMPARE(
            cells->tableInterface()->cellAt(1, ClassOverviewModel::Speed)->text(QAccessible::Name),
            QStringLiteral("Ali، السرعة، 42 حرفًا في الدقيقة"));
        QCOMPARE(cells->tableInterface()
                     ->cellAt(1, ClassOverviewModel::Accuracy)
                     ->text(QAccessible::Name),
            QStringLiteral("Ali، الدقة، 90٪"));

        // Tab goes round every control of the screen, the name box and the printing too.
        table->setFocus();
        QStringList reached;
        // Ten Tabs from the table; every control listed must be among the widgets reached.
        for (int tab = 0; tab < 10; ++tab) {
            m_stage->pressKey(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget());
            reached << QApplication::focusWidget()->objectName();
        }
        for (const char *control :
            { "TxtFilter", "cmdPrint", "cmdSavePdf", "CmbSort", "cmdSortOrder", "ImgExitClick" })
            QVERIFY2(reached.contains(QLatin1String(control)), qPrintable(reached.join(' ')));

        // A click on the speed's heading: the trainee with a speed first, then the others.
        QHeaderView *header = table->horizontalHeader();
        // A point 10 pixels into the speed section, halfway down the header.
        const QPoint speed(
            header->sectionViewportPosition(ClassOverviewModel::Speed) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, speed);
        // Only Ali has a speed, so he comes first.
        QCOMPARE(shownNames(overview).first(), QStringLiteral("Ali"));
        // The keys: the sort box to the lesson, the order button to the highest first.
        auto *sortBox = overview->findChild<QComboBox *>(QStringLiteral("CmbSort"));
        QCOMPARE(sortBox->currentIndex(), int(ClassOverviewModel::Speed));
        sortBox->setFocus();
        // Two steps up from Speed in the sort box is Lesson, and the header's indicator follows
        // the box.
        QTest::keyClick(sortBox, Qt::Key_Up);
        QTest::keyClick(sortBox, Qt::Key_Up);
        QCOMPARE(header->sortIndicatorSection(), int(ClassOverviewModel::Lesson));
        auto *order = overview->findChild<QPushButton *>(QStringLiteral("cmdSortOrder"));
        order->setFocus();
        QTest::keyClick(order, Qt::Key_Space);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Highest lesson first, by the stored levels: Ali 3, the Arabic name 2, omar 1.
        QCOMPARE(shownNames(overview),
            (QStringList {
                QStringLiteral("Ali"), QStringLiteral("سارة"), QStringLiteral("omar") }));

        // The name box keeps to the names holding what is typed, letter case aside.
        auto *filter = overview->findChild<QLineEdit *>(QStringLiteral("TxtFilter"));
        QTest::keyClicks(filter, QStringLiteral("AL"));
        QCOMPARE(shownNames(overview), QStringList { QStringLiteral("Ali") });
        // The count gives the rows shown out of all the trainees.
        QCOMPARE(count->text(), QStringLiteral("المتدرّبون: 1 من 3"));

        // Saved as PDF, the class is as shown: the rows kept to, with their scores.
        QTemporaryDir saved;
        const QString pdf = saved.filePath(QStringLiteral("class.pdf"));
        overview->setSavePathAsker([&](QWidget *, const QString &) { return pdf; });
        ModalAnswerer answerer;
        overview->findChild<QPushButton *>(QStringLiteral("cmdSavePdf"))->click();
        const QString printed = pdfText(pdf);
        QVERIFY2(printed.contains(QStringLiteral("Ali")), qPrintable(printed));
        // Ali's scores 80 and 70 run together in the text read from the PDF.
        QVERIFY(printed.contains(QStringLiteral("8070")));
        QVERIFY(!printed.contains(QStringLiteral("omar")));
        // One message, saying where the PDF was saved.
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().startsWith(PrintChoices::SavedMessage));

        // Enter on the row opens the trainee's progress; its exit comes back here, Escape goes
        // back to the report.
        table->setFocus();
        // After the filter, row 0 is Ali.
        table->setCurrentIndex(overview->model()->index(0, ClassOverviewModel::Name));
        QTest::keyClick(table, Qt::Key_Return);
        auto *progress = qobject_cast<ProgressScreen *>(m_stage->current());
        QVERIFY(progress);
        QCOMPARE(progress->trainee(), QStringLiteral("Ali"));
        progress->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), overview);
        // The filter is still in place after coming back.
        QCOMPARE(shownNames(overview), QStringList { QStringLiteral("Ali") });
        m_stage->pressKey(Qt::Key_Escape);
        QCOMPARE(m_stage->current(), report);
    }

    // The class box keeps the overview to one class's roster; what is printed or saved of it
    // names the class.
    void theClassBoxKeepsToOneClass()
    {
        QVERIFY(store(QStringLiteral("omar"), 1));
        QVERIFY(store(QStringLiteral("Zaid"), 2));
        QVERIFY(store(QStringLiteral("Ali"), 3));
        {
            TraineeDatabase trainees(RecordsAccess::location());
            QVERIFY(trainees.openTraineeTable());
            ClassRoster roster(trainees);
            qint64 id = 0;
            // id ends as 5A's, so Ali and omar join 5A, and 4A stays empty.
            QCOMPARE(roster.make(QStringLiteral("4A"), &id), ClassRoster::Outcome::Done);
            QCOMPARE(roster.make(QStringLiteral("5A"), &id), ClassRoster::Outcome::Done);
            RosterReport added;
            QCOMPARE(roster.addTrainees(id,
                         { { 0, QStringLiteral("Ali") }, { 0, QStringLiteral("omar") } }, &added),
                ClassRoster::Outcome::Done);
        }
        ClassOverviewScreen *overview = openClassOverview(openReport());
        QVERIFY(overview);
        auto *box = overview->findChild<QComboBox *>(QStringLiteral("CmbClass"));
        QCOMPARE(box->itemText(0), ClassOverviewScreen::EveryoneCaption);
        // Index 0 is everyone, 1 is 4A, 2 is 5A.
        QCOMPARE(box->itemText(2), QStringLiteral("5A"));

        // Down twice: the second choice is read once the first reading is over.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(QTest::qWaitFor([&] { return overview->isRead(); }));
        QCOMPARE(
            shownNames(overview), (QStringList { QStringLiteral("Ali"), QStringLiteral("omar") }));

        QTemporaryDir saved;
        const QString printed = saved.filePath(QStringLiteral("printed.pdf"));
        // The printer writes a PDF file, so what is printed can be read back.
        overview->setPrinterAsker([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        QString suggested;
        const QString pdf = saved.filePath(QStringLiteral("class.pdf"));
        // Keeps the file name the overview suggests, and saves to pdf.
        overview->setSavePathAsker([&](QWidget *, const QString &offered) {
            suggested = offered;
            return pdf;
        });
        ModalAnswerer answerer;
        overview->print();
        overview->saveAsPdf();
        for (const QString &file : { printed, pdf }) {
            const QString text = pdfText(file);
            // Both name the class and leave out Zaid, who is not in it.
            QVERIFY2(text.contains(QStringLiteral("5A")) && !text.contains(QStringLiteral("Zaid")),
                qPrintable(text));
        }
        // The suggested name ends with the class.
        QVERIFY2(suggested.endsWith(QStringLiteral("-5A.pdf")), qPrintable(suggested));

        // The classes screen opens on the class shown.
        overview->findChild<QPushButton *>(QStringLiteral("CmdClasses"))->click();
        QWidget *classes = m_stage->current();
        // FrmClasses is the classes screen, opened with 5A chosen.
        QCOMPARE(classes->objectName(), QStringLiteral("FrmClasses"));
        QCOMPARE(
            classes->findChild<QListWidget *>(QStringLiteral("LstClasses"))->currentItem()->text(),
            QStringLiteral("5A"));
        m_stage->pressKey(Qt::Key_Escape);
        QCOMPARE(m_stage->current(), overview);
        QVERIFY(QTest::qWaitFor([&] { return overview->isRead(); }));
        // Back on the overview, the box still shows 5A.
        QCOMPARE(box->currentText(), QStringLiteral("5A"));

        // Everyone again, as before a class was chosen.
        overview->chooseClass(0);
        QVERIFY(QTest::qWaitFor([&] { return overview->isRead(); }));
        // All three again, Zaid among them.
        QCOMPARE(shownNames(overview),
            (QStringList {
                QStringLiteral("Ali"), QStringLiteral("omar"), QStringLiteral("Zaid") }));
        QCOMPARE(box->currentIndex(), 0);
    }

    // With no records, the overview has no rows, and the state label is shown with EmptyCaption.
    void anEmptyClassSaysSo()
    {
        ClassOverviewScreen *overview = openClassOverview(openReport());
        QVERIFY(overview);
        QCOMPARE(overview->model()->rowCount(), 0);
        auto *state = overview->findChild<QLabel *>(QStringLiteral("LblState"));
        QVERIFY(!state->isHidden());
        QCOMPARE(state->text(), ClassOverviewScreen::EmptyCaption);
    }

    // Exports every trainee's attempts to a CSV file, one row each, sorted by name.
    void theReportExportsEveryTraineesAttempts()
    {
        {
            TraineeDatabase trainees(RecordsAccess::location());
            QVERIFY(trainees.openTraineeTable());
            AttemptHistory history(trainees);
            Attempt attempt;
            attempt.kind = Attempt::Kind::Game;
            attempt.item = QStringLiteral("2");
            // The same attempt, a game on item 2, for Omar and then Ali.
            attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
            QVERIFY(history.record(QStringLiteral("Omar"), attempt));
            QVERIFY(history.record(QStringLiteral("Ali"), attempt));
        }
        ReportScreen *report = openReport();
        const QString path = m_database->folder() + QStringLiteral("attempts.csv");
        QString asked;
        report->setSavePathAsker([&](QWidget *parent) {
            // The save dialog's parent is the report, Form1.
            asked = parent->objectName();
            return path;
        });
        ModalAnswerer answerer;
        report->findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
        QCOMPARE(asked, QStringLiteral("Form1"));
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().startsWith(ReportScreen::ExportedMessage.arg(2)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file begins with three fixed bytes, and its lines end in CR LF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.at(0), AttemptCsv::Columns.join(QLatin1Char(',')));
        // Rows go by trainee name, Ali before Omar, though Omar's was recorded first.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Ali,game,2,")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Omar,game,2,")));
    }

    void anExportThatIsCancelledOrFailsWritesNothing()
    {
        ReportScreen *report = openReport();
        QString path;
        // The empty path stands for a cancelled dialog: no message, nothing written.
        report->setSavePathAsker([&](QWidget *) { return path; });
        ModalAnswerer answerer;
        report->findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
        QVERIFY(answerer.messages.isEmpty());

        // A folder that does not exist: one message naming the file, and no file.
        path = m_database->folder() + QStringLiteral("no such folder/attempts.csv");
        report->findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().contains(QStringLiteral("attempts.csv")));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestRecordsScreens)
#include "tst_recordsscreens.moc"
