// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's things behind the teacher's password, on either engine (testdatabase.h): a
// pupil reads their own report alone, the class, the export and others' records ask for the
// teacher.
#include "allscreens.h"
#include "appstate.h"
#include "attempthistory.h"
#include "checks.h"
#include "classoverviewmodel.h"
#include "classoverviewscreen.h"
#include "lessoncatalogue.h"
#include "modalanswerer.h"
#include "passwordhash.h"
#include "programsettings.h"
#include "progressscreen.h"
#include "recordsaccess.h"
#include "reportscreen.h"
#include "settingsfiles.h"
#include "teachergate.h"
#include "teacherpassworddialog.h"
#include "teacherrole.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Password is the teacher's real password: init writes its hash into the machine file, and the
// dialog answerers type it. Wrong is a guess that must be refused. cleanup fails the test if
// either text turns up in any captured message.
const QString Password = QStringLiteral("Muallim-2026-sirr");
const QString Wrong = QStringLiteral("Talib-guess-77");

// Every Qt message raised during a test, kept here until cleanup has searched it for the two
// password texts and then cleared it.
QStringList logged;
QtMessageHandler previousHandler = nullptr;
// Keeps a copy of each message and then hands it on to the handler that was installed before, so
// the output still appears. It relies on initTestCase having stored that earlier handler.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logged << message;
    previousHandler(type, context, message);
}

// Answers the teacher's sign-in as it opens: types each queued password and presses Enter, or
// Cancel when none is left; notes each time it was asked and each refusal it was shown.
class TeacherDialogAnswerer : public QObject
{
public:
    // A zero-interval timer fires each time the event loop turns. It therefore keeps ticking
    // inside the modal dialog's own loop while the click that opened the dialog is still blocked.
    // The answerer works for as long as it lives, so the tests scope it to the steps it should
    // answer.
    explicit TeacherDialogAnswerer(QStringList passwords = {})
        : m_passwords(std::move(passwords))
    {
        connect(&m_timer, &QTimer::timeout, this, &TeacherDialogAnswerer::answer);
        m_timer.start(0);
    }

    // asked counts distinct dialogs, not ticks. refusals holds each new refusal text once, in the
    // order it was shown.
    int asked = 0;
    QStringList refusals;

private:
    // Ticks that find no visible TeacherPasswordDialog as the active modal widget do nothing.
    // Comparing with m_last tells a newly opened dialog apart from the same one seen again on a
    // later tick.
    void answer()
    {
        auto *dialog = qobject_cast<TeacherPasswordDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog != m_last) {
            m_last = dialog;
            ++asked;
        }
        // A refusal stays on the dialog over many ticks, so it is recorded only when its text
        // differs from the last one kept.
        if (!dialog->refusal().isEmpty() && dialog->refusal() != m_lastRefusal)
            refusals << (m_lastRefusal = dialog->refusal());
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("TeacherPassword"));
        // With no password left, the dialog is cancelled. An answerer built with an empty list
        // therefore cancels at the first asking.
        if (m_passwords.isEmpty()) {
            dialog->findChild<QPushButton *>(QStringLiteral("TeacherCancel"))->click();
            return;
        }
        // Each password is used once. If it is refused, the dialog stays open, and the next tick
        // records the refusal and types the next password or cancels.
        field->setText(m_passwords.takeFirst());
        QTest::keyClick(field, Qt::Key_Return);
    }

    QStringList m_passwords;
    QTimer m_timer;
    QPointer<TeacherPasswordDialog> m_last;
    QString m_lastRefusal;
};

} // namespace

class TestTeacherGate : public QObject
{
    Q_OBJECT
private:
    // m_settings points the program at its test settings files for the whole run. m_database and
    // m_stage are made anew in init and torn down in cleanup.
    SettingsFiles m_settings;
    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;

    // Adds a trainee to the records at RecordsAccess::location() and records each (lesson, score)
    // pair. It then records one attempt that started a day before now.
    bool store(const QString &name, const QList<QPair<int, double>> &scores)
    {
        TraineeDatabase trainees(RecordsAccess::location());
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(trainees.addTrainee(name));
        for (const auto &score : scores)
            CHECK_VERIFY(trainees.recordTestScore(
                name, score.first, score.second, LessonCatalogue::progress()));
        AttemptHistory history(trainees);
        Attempt attempt;
        attempt.startedAt = QDateTime::currentDateTimeUtc().addDays(-1);
        CHECK_VERIFY(history.record(name, attempt));
        return true;
    }

    // Presented over the current screen, so a screen opened from the report (the class overview)
    // returns to it when closed, as theTeacherSignedInGetsThem checks.
    ReportScreen *openReport()
    {
        auto *report = new ReportScreen(*m_stage);
        m_stage->present(report, Stage::Opening::Over);
        return report;
    }

    // The names the name field's completer proposes. The cast assumes that completer's model is a
    // QStringListModel.
    static QStringList offered(ReportScreen *report)
    {
        auto *name = report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"));
        return static_cast<QStringListModel *>(name->completer()->model())->stringList();
    }

    // The text of label LblGrade<lesson>. It is empty when no score is shown for that lesson.
    static QString grade(ReportScreen *report, int lesson)
    {
        return report->findChild<QLabel *>(QStringLiteral("LblGrade%1").arg(lesson))->text();
    }

    // Calls search() directly after setting the name, so no key press is needed.
    static void searchFor(ReportScreen *report, const QString &name)
    {
        report->findChild<QLineEdit *>(QStringLiteral("TxtNameOfStudent"))->setText(name);
        report->search();
    }

    static QPushButton *button(ReportScreen *report, const char *name)
    {
        return report->findChild<QPushButton *>(QLatin1String(name));
    }

private Q_SLOTS:
    // The handler is installed once for the whole run, so the messages of every test are captured.
    void initTestCase()
    {
        m_settings.pointTheProgramHere();
        previousHandler = qInstallMessageHandler(keepMessage);
    }

    // Each test gets a fresh database, and appState's records folder and address point at it
    // before any screen reads them.
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        m_stage->startUpDone();
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        m_stage->setProgramFolder(m_database->folder());
        AllScreens::enterInto(m_stage->directory());
        // One PC's teacher is the machine's; a server's is its role.
        if (TestDatabase::onServer())
            QVERIFY(TeacherRole::grant(*m_database));
        else
            QVERIFY(SettingsFiles::write(m_settings.machineFile(),
                "TeacherPassword=\"" + PasswordHash::make(Password).toUtf8() + "\"\n"));
        // Ali has 80 on lesson 1; Omar has 65 and 90 on lessons 1 and 2. Ali is then signed in as
        // a pupil, not a visitor.
        QVERIFY(store(QStringLiteral("Ali"), { { 1, 80 } }));
        QVERIFY(store(QStringLiteral("Omar"), { { 1, 65 }, { 2, 90 } }));
        appState().traineeName = QStringLiteral("Ali");
        appState().visitorMode = false;
    }

    // The stage goes before the database. The machine file is emptied so no teacher password
    // carries into the next test, and then every captured message is searched for both password
    // texts.
    void cleanup()
    {
        delete m_stage;
        m_database.reset();
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), {}));
        for (const QString &message : std::as_const(logged))
            QVERIFY2(!message.contains(Password) && !message.contains(Wrong), "a password logged");
        logged.clear();
    }

    // The pupil is offered their own name and reads their own scores; another's are refused with
    // the reason, a visitor's too.
    void aPupilReadsTheirOwnReportAlone_data()
    {
        // The same checks run once for a signed-in pupil and once for a visitor.
        QTest::addColumn<bool>("visitor");
        QTest::newRow("pupil") << false;
        QTest::newRow("visitor") << true;
    }
    void aPupilReadsTheirOwnReportAlone()
    {
        QFETCH(bool, visitor);
        appState().visitorMode = visitor;
        ReportScreen *report = openReport();
        // A visitor is offered no names at all; a pupil is offered only their own.
        QCOMPARE(offered(report), visitor ? QStringList() : QStringList { QStringLiteral("Ali") });
        QVERIFY(!button(report, "cmdTeacher")->isHidden());
        QCOMPARE(button(report, "cmdTeacher")->text(), ReportScreen::TeacherSignInCaption);

        // Searching another pupil's name, even in lower case, shows the TeacherOnly message. No
        // grade is shown and the progress button stays disabled.
        ModalAnswerer answerer;
        searchFor(report, QStringLiteral("omar"));
        QCOMPARE(answerer.messages, QStringList { TeacherGate::TeacherOnly });
        QCOMPARE(grade(report, 2), QString());
        QVERIFY(!button(report, "cmdProgress")->isEnabled());

        // A visitor is refused their own name too, making a second message. The pupil gets no new
        // message and sees Ali's 80.
        searchFor(report, QStringLiteral("ali"));
        if (visitor) {
            QCOMPARE(answerer.messages.size(), 2);
            QCOMPARE(grade(report, 1), QString());
        } else {
            QCOMPARE(answerer.messages.size(), 1);
            QCOMPARE(grade(report, 1), QStringLiteral("80 %"));
        }
    }

    // The class, the export and the sign-in button ask for the teacher; cancelled, nothing
    // opens and nothing is written.
    void theTeachersThingsAskForTheTeacher_data()
    {
        // Each row names the button to press before the teacher has signed in.
        QTest::addColumn<QByteArray>("clicked");
        QTest::newRow("class") << QByteArray("cmdClass");
        QTest::newRow("export") << QByteArray("cmdExport");
        QTest::newRow("sign-in") << QByteArray("cmdTeacher");
    }
    void theTeachersThingsAskForTheTeacher()
    {
        QFETCH(QByteArray, clicked);
        ReportScreen *report = openReport();
        // The export calls this asker only once the gate lets it through, so askedWhere staying
        // false shows that nothing was written.
        bool askedWhere = false;
        report->setSavePathAsker([&](QWidget *) {
            askedWhere = true;
            return QString();
        });
        // With no passwords queued, the dialog is cancelled as soon as it opens.
        TeacherDialogAnswerer answerer;
        button(report, clicked.constData())->click();
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(m_stage->current(), report);
        QVERIFY(!askedWhere);
        QVERIFY(!TeacherGate::teacherSignedIn());
    }

    // Signed in through the dialog, the teacher gets the class, others' reports and the export,
    // for the rest of the run, until the sign-out.
    void theTeacherSignedInGetsThem()
    {
        // The block ends the answerer before the later steps, which must not be asked anything.
        ReportScreen *report = openReport();
        {
            TeacherDialogAnswerer answerer({ Password });
            button(report, "cmdClass")->click();
            QCOMPARE(answerer.asked, 1);
            QVERIFY(answerer.refusals.isEmpty());
        }
        // On a server the teacher's screens connect as the teacher's role, with the password
        // typed; a file needs none.
        const RecordsLocation reading = TeacherGate::readingLocation();
        QCOMPARE(reading.isServer(), TestDatabase::onServer());
        QCOMPARE(reading.password(), TestDatabase::onServer() ? Password : QString());
        if (reading.isServer())
            QCOMPARE(reading.address().user(), TeacherAccess::ServerRole);
        // After the sign-in, cmdClass opened the class overview in place of the report. The
        // overview reads its rows without blocking, so the test waits for isRead before counting
        // Ali and Omar.
        auto *overview = qobject_cast<ClassOverviewScreen *>(m_stage->current());
        QVERIFY(overview);
        QVERIFY(QTest::qWaitFor([&] { return overview->isRead(); }));
        QCOMPARE(overview->model()->rowCount(), 2);
        overview->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), report);

        // A dialog opening now would be cancelled and counted, so asked staying 0 shows that none
        // of the following steps asked again.
        TeacherDialogAnswerer notAsked;
        QCOMPARE(button(report, "cmdTeacher")->text(), ReportScreen::TeacherSignOutCaption);
        QCOMPARE(offered(report).size(), 2);
        searchFor(report, QStringLiteral("Omar"));
        QCOMPARE(grade(report, 2), QStringLiteral("90 %"));
        // The export goes to a file in the test's own folder. Only the start of the message is
        // compared, with 2 filled in.
        const QString path = m_database->folder() + QStringLiteral("class.csv");
        report->setSavePathAsker([&](QWidget *) { return path; });
        ModalAnswerer told;
        button(report, "cmdExport")->click();
        QCOMPARE(told.messages.size(), 1);
        QVERIFY2(told.messages.first().startsWith(ReportScreen::ExportedMessage.arg(2)),
            qPrintable(told.messages.first()));
        QCOMPARE(notAsked.asked, 0);

        // Pressed while signed in, cmdTeacher signs out. Omar's grade clears, only Ali is offered
        // again, and the kept server password is emptied.
        button(report, "cmdTeacher")->click();
        QVERIFY(!TeacherGate::teacherSignedIn());
        QCOMPARE(grade(report, 2), QString());
        QCOMPARE(offered(report), QStringList { QStringLiteral("Ali") });
        QVERIFY(appState().teacher.serverPassword().isEmpty());
    }

    // A wrong password is refused in the dialog, which stays for another try; it is shown and
    // logged nowhere. (The tests' server lets its local connections in with any password: a
    // server's refusal is the role's, checked in the lab.)
    void aWrongPasswordIsRefused()
    {
        FILE_ONLY();
        ReportScreen *report = openReport();
        // One wrong password and then none. The same dialog shows the refusal and is then
        // cancelled, so it was asked exactly once.
        TeacherDialogAnswerer answerer({ Wrong });
        button(report, "cmdClass")->click();
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(answerer.refusals,
            QStringList { TeacherAccess::refusal(TeacherAccess::Outcome::WrongPassword) });
        // The refusal shown must not echo the typed guess.
        QVERIFY(!answerer.refusals.first().contains(Wrong));
        QCOMPARE(m_stage->current(), report);
        QVERIFY(!TeacherGate::teacherSignedIn());
    }

    // Where pupils sign in with PINs, the teacher gives one who forgot theirs a new start from
    // the pupil's progress; a pupil never sees the button.
    void theTeacherResetsAForgottenPin()
    {
        // On a server the teacher comes from the role granted in init. On one PC the hash is
        // written again next to PupilPins.
        const QByteArray teacher = TestDatabase::onServer()
            ? QByteArray()
            : "TeacherPassword=\"" + PasswordHash::make(Password).toUtf8() + "\"\n";
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), "PupilPins=true\n" + teacher));
        // The stage's settings are rebuilt from the files just written, so PupilPins takes effect.
        m_stage->setSettings(new ProgramSettings(ProgramSettings::Storage::Files, m_stage));
        // The result of checking a PIN for a pupil, or Failed when the trainee table will not
        // open.
        const auto pinOf = [](const QString &name, const QString &pin) {
            TraineeDatabase trainees(RecordsAccess::location());
            if (!trainees.openTraineeTable())
                return TraineeDatabase::PinCheck::Failed;
            return trainees.checkPin(name, pin);
        };
        {
            TraineeDatabase trainees(RecordsAccess::location());
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.setPin(QStringLiteral("Omar"), QStringLiteral("1357")));
        }
        // Opens the progress screen over the current one for the named pupil and returns its reset
        // button.
        const auto progressOf = [this](const QString &name) {
            m_stage->open(
                ScreenId::Progress, Stage::Opening::Over, ScreenRequest::progressOf(name));
            return m_stage->current()->findChild<QPushButton *>(QStringLiteral("cmdResetPin"));
        };
        // Before the teacher is admitted, the reset button is hidden.
        QVERIFY(progressOf(QStringLiteral("Ali"))->isHidden());
        m_stage->close(m_stage->current());

        {
            // admit() is called directly; the answerer types the password into the dialog it
            // opens.
            TeacherDialogAnswerer answerer({ Password });
            QVERIFY(TeacherGate::admit());
        }
        QPushButton *reset = progressOf(QStringLiteral("Omar"));
        QVERIFY(!reset->isHidden());
        QVERIFY(m_stage->current()
                    ->findChild<QLabel *>(QStringLiteral("LblTrainee"))
                    ->text()
                    .contains(QStringLiteral("Omar")));
        QCOMPARE(reset->accessibleName(), ProgressScreen::ResetPinCaption);
        {
            // Answering no keeps Omar's PIN: an empty PIN is still Wrong, not NotSet.
            ModalAnswerer answerer;
            answerer.yesNoAnswers = { QStringLiteral("no") };
            reset->click();
        }
        QCOMPARE(pinOf(QStringLiteral("Omar"), QString()), TraineeDatabase::PinCheck::Wrong);
        ModalAnswerer answerer;
        answerer.yesNoAnswers = { QStringLiteral("yes") };
        reset->click();
        // Answering yes shows two messages, the last being the done message; only its first 20
        // characters are compared. Afterwards Omar has no PIN set.
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(answerer.messages.last().startsWith(ProgressScreen::ResetPinDone.left(20)));
        QCOMPARE(pinOf(QStringLiteral("Omar"), QString()), TraineeDatabase::PinCheck::NotSet);
    }

    // Tab goes round the report's controls, the teacher's buttons among them, and comes back to
    // the first.
    void tabReachesTheTeachersButtons()
    {
        ReportScreen *report = openReport();
        // The stage must be shown and active for keyboard focus and Tab to work.
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        report->setFocus();
        QStringList visited;
        // Tab is pressed until focus returns to a control already visited. The cap of 20 stops the
        // loop if the chain never cycles, and the QCOMPARE then fails.
        while (
            visited.size() < 20 && !visited.contains(QApplication::focusWidget()->objectName())) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), visited.first());
        QVERIFY2(visited.contains(QStringLiteral("cmdClass"))
                && visited.contains(QStringLiteral("cmdTeacher")),
            qPrintable(visited.join(QLatin1Char(' '))));
    }

    // Without a teacher (one PC at home), nothing asks: the report is open as it always was.
    void withoutATeacherNothingAsks()
    {
        FILE_ONLY();
        // An empty machine file means no teacher. The sign-in button is hidden, both names are
        // offered, and the class opens with no dialog.
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), {}));
        ReportScreen *report = openReport();
        QVERIFY(button(report, "cmdTeacher")->isHidden());
        QCOMPARE(offered(report).size(), 2);
        TeacherDialogAnswerer answerer;
        button(report, "cmdClass")->click();
        QCOMPARE(answerer.asked, 0);
        QVERIFY(qobject_cast<ClassOverviewScreen *>(m_stage->current()));
    }
};

QTEST_MAIN(TestTeacherGate)
#include "tst_teachergate.moc"
