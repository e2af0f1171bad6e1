// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's classes screen over the records on either engine (testdatabase.h), worked by the
// keyboard.
#include "allscreens.h"
#include "appstate.h"
#include "assignmenttables.h"
#include "checks.h"
#include "classoverviewscreen.h"
#include "classroster.h"
#include "classrosterscreen.h"
#include "classtables.h"
#include "modalanswerer.h"
#include "recordsaccess.h"
#include "recordsschema.h"
#include "reportscreen.h"
#include "rosterreporttext.h"
#include "serverroles.h"
#include "teacherrole.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

// Each test starts from empty records and a fresh stage made by init. It reaches the classes
// screen the way a teacher does and works it by keys and dialog answers. It then checks both the
// widgets and the records, read back over a connection of its own so the screen's state cannot
// stand in for what was stored.
class TestClassRosterScreen : public QObject
{
    Q_OBJECT
private:
    // Made anew in init and reset in cleanup only after the stage is deleted, so no screen
    // outlives the records it was opened on.
    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;

    // Row texts in list order, so a comparison checks the order the screen sorts classes and
    // members into as well as which are there; an empty list gives an empty QStringList.
    static QStringList texts(const QListWidget *list)
    {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        return shown;
    }

    // Puts a trainee straight into the records, not through the screen, so a test starts with a
    // name already known; true only when the table opened and the name was added.
    bool store(const QString &name)
    {
        TraineeDatabase trainees(RecordsAccess::location());
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(trainees.addTrainee(name));
        return true;
    }

    // The trainees of the class named, as the records keep them.
    QStringList membersOf(const QString &className)
    {
        // A fresh connection, so what is compared is what the records hold, not what the screen
        // last showed.
        TraineeDatabase trainees(RecordsAccess::location());
        QStringList names;
        QVector<ClassRoster::Class> classes;
        // A failed read returns a marker no real roster holds, so the QCOMPARE using it fails and
        // prints why.
        if (!trainees.openTraineeTable() || !ClassRoster(trainees).classes(&classes))
            return { QStringLiteral("(records not read)") };
        for (const ClassRoster::Class &each : std::as_const(classes)) {
            // Names match exactly; if reading a matching class's members fails, the loop goes on
            // and ends at the no-such-class marker.
            if (each.name == className && ClassRoster(trainees).members(each.id, &names))
                return names;
        }
        // aClassIsMadeRenamedAndRemoved compares with this marker to show a deleted class is gone
        // from the records.
        return { QStringLiteral("(no such class)") };
    }

    // The classes screen, reached from the class overview as the teacher reaches it.
    ClassRosterScreen *openClasses()
    {
        // The report is presented over the current screen, and its class button brings up the
        // overview, which reads its rows before it is ready; the classes button is clicked only
        // once isRead holds. A screen of another type at either step, or a read that never
        // finishes, gives nullptr.
        auto *report = new ReportScreen(*m_stage);
        m_stage->present(report, Stage::Opening::Over);
        report->findChild<QPushButton *>(QStringLiteral("cmdClass"))->click();
        auto *overview = qobject_cast<ClassOverviewScreen *>(m_stage->current());
        if (!overview || !QTest::qWaitFor([&] { return overview->isRead(); }))
            return nullptr;
        overview->findChild<QPushButton *>(QStringLiteral("CmdClasses"))->click();
        return qobject_cast<ClassRosterScreen *>(m_stage->current());
    }

    // Presses the screen's button by the keyboard: the focus on it, then Space.
    static void press(ClassRosterScreen *screen, const char *button)
    {
        // A missing or disabled button fails the test here; QVERIFY returns only from press, so
        // the caller goes on to its own checks.
        auto *found = screen->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY(found && found->isEnabled());
        found->setFocus();
        QTest::keyClick(found, Qt::Key_Space);
    }

    static QString status(const ClassRosterScreen *screen)
    {
        return screen->findChild<QLabel *>(QStringLiteral("LblStatus"))->text();
    }

private Q_SLOTS:
    void init()
    {
        // The records come first: appState points every screen at this database's folder and
        // address before the screens are entered into the stage's directory.
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        m_stage->startUpDone();
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        m_stage->setProgramFolder(m_database->folder());
        AllScreens::enterInto(m_stage->directory());
        // On a server the teacher signs in with the rights an administrator gives the teacher's
        // role: reading the class, managing the classes.
        if (TestDatabase::onServer()) {
            // Opening the table once over the test's own connection makes the tables exist before
            // the teacher's role is granted rights over them.
            QVERIFY(TraineeDatabase(m_database->location()).openTraineeTable());
            QVERIFY(TeacherRole::grant(*m_database));
            for (const QString &statement : ServerRoles::grants(m_database->schema()))
                QVERIFY(m_database->exec(statement).isActive());
            // The test's own connection is closed before the teacher signs in.
            m_database->close();
            QCOMPARE(appState().teacher.signIn(m_database->address(), QStringLiteral("teacher")),
                TeacherAccess::Outcome::SignedIn);
        }
        // These tests work by keys, which only reach an active window; the wait fails the test if
        // the stage never becomes active.
        m_stage->show();
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
    }

    void cleanup()
    {
        // The stage and its screens go first, then the records they used.
        delete m_stage;
        m_database.reset();
    }

    // A class made, refused a name taken, renamed and removed, by the keys alone.
    void aClassIsMadeRenamedAndRemoved()
    {
        ClassRosterScreen *screen = openClasses();
        QVERIFY(screen);
        auto *classes = screen->findChild<QListWidget *>(QStringLiteral("LstClasses"));
        {
            // Two answers for the two new-class prompts, in order; the spaces around 5B are
            // trimmed, as the list checked below shows.
            ModalAnswerer answerer({ QStringLiteral("الخامس"), QStringLiteral(" 5B ") });
            press(screen, "CmdNewClass");
            press(screen, "CmdNewClass");
            QVERIFY(answerer.messages.isEmpty());
        }
        // 5B sorts before the Arabic name, and the class just made is the one chosen.
        QCOMPARE(texts(classes), (QStringList { QStringLiteral("5B"), QStringLiteral("الخامس") }));
        QCOMPARE(classes->currentItem()->text(), QStringLiteral("5B"));

        // Another class's name, letter case aside, is refused and told.
        {
            // 5b differs from 5B only in case: one message, naming what was typed, and no third
            // class.
            ModalAnswerer answerer({ QStringLiteral("5b") });
            press(screen, "CmdNewClass");
            QCOMPARE(answerer.messages.size(), 1);
            QVERIFY(answerer.messages.first().contains(QStringLiteral("5b")));
        }
        QCOMPARE(classes->count(), 2);

        // F2 renames the class chosen, its old name offered.
        {
            ModalAnswerer answerer({ QStringLiteral("الخامس أ") });
            // Row 1 is the Arabic class; with the focus on the list, F2 reaches it, and the one
            // prompt shown is titled RenameCaption.
            classes->setCurrentRow(1);
            classes->setFocus();
            m_stage->pressKey(Qt::Key_F2);
            QCOMPARE(answerer.inputTitles, QStringList { ClassRosterScreen::RenameCaption });
        }
        QCOMPARE(
            texts(classes), (QStringList { QStringLiteral("5B"), QStringLiteral("الخامس أ") }));
        QCOMPARE(classes->currentItem()->text(), QStringLiteral("الخامس أ"));

        // Delete asks first: No keeps the class, Yes removes it.
        classes->setFocus();
        {
            ModalAnswerer answerer;
            answerer.yesNoAnswers = { QStringLiteral("no") };
            QTest::keyClick(classes, Qt::Key_Delete);
            QCOMPARE(answerer.messages.size(), 1);
        }
        QCOMPARE(classes->count(), 2);
        {
            ModalAnswerer answerer;
            answerer.yesNoAnswers = { QStringLiteral("yes") };
            // Yes this time: the class goes, and membersOf shows the records no longer hold it
            // under its new name.
            QTest::keyClick(classes, Qt::Key_Delete);
        }
        QCOMPARE(texts(classes), QStringList { QStringLiteral("5B") });
        QCOMPARE(membersOf(QStringLiteral("الخامس أ")),
            QStringList { QStringLiteral("(no such class)") });

        // Escape goes back to the overview, which offers the class left.
        m_stage->pressKey(Qt::Key_Escape);
        auto *overview = qobject_cast<ClassOverviewScreen *>(m_stage->current());
        QVERIFY(overview);
        // The overview reads its classes again on return, so the box is checked only once that
        // reading is done.
        QVERIFY(QTest::qWaitFor([&] { return overview->isRead(); }));
        auto *box = overview->findChild<QComboBox *>(QStringLiteral("CmbClass"));
        // Two entries: the one at index 0 and the class left, 5B, at index 1.
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(1), QStringLiteral("5B"));
    }

    void aTraineeIsAddedAndTakenOut_data()
    {
        // Each row types a name into the add field and expects the class's members afterwards,
        // both on the screen and in the records.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("members");
        // What the status says, or the message told; the other stays empty.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("told");

        // A name already in the records, typed in another case with spaces, joins as the records
        // keep it: Ali.
        QTest::newRow("in the records")
            << QStringLiteral("  ali ") << QStringList { QStringLiteral("Ali") }
            << QStringLiteral("إلى الصف") << QString();
        // A name not in the records joins the class and is added to the records too; the status
        // says it is new.
        QTest::newRow("new to the records")
            << QStringLiteral("منى") << QStringList { QStringLiteral("منى") }
            << QStringLiteral("اسم جديد في سجل المتدربين") << QString();
        // The visitor's name is refused: no member, and one message with the visitor reason.
        QTest::newRow("the visitor") << QStringLiteral("Unknown User") << QStringList() << QString()
                                     << RosterReportText::reason(RosterReport::Reason::Visitor);
    }

    void aTraineeIsAddedAndTakenOut()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, members);
        QFETCH(QString, said);
        QFETCH(QString, told);
        // Ali is in the records before the screen opens, so the name field's completer offers him
        // and the first row finds him.
        QVERIFY(store(QStringLiteral("Ali")));
        ClassRosterScreen *screen = openClasses();
        QVERIFY(screen);
        {
            ModalAnswerer answerer({ QStringLiteral("الخامس") });
            press(screen, "CmdNewClass");
        }
        // Enter on the class goes on to the name of a trainee to add.
        auto *classes = screen->findChild<QListWidget *>(QStringLiteral("LstClasses"));
        // The keys come back to the window once the name's dialog is gone.
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        // Return on the class list moves the focus to the trainee's name field.
        QTest::keyClick(classes, Qt::Key_Return);
        auto *name = screen->findChild<QLineEdit *>(QStringLiteral("TxtTrainee"));
        QCOMPARE(QApplication::focusWidget(), name);
        // match stops at one hit by default, so a size of 1 means some entry begins with Ali.
        QVERIFY(name->completer()
                    ->model()
                    ->match(name->completer()->model()->index(0, 0), Qt::DisplayRole,
                        QStringLiteral("Ali"))
                    .size()
            == 1);

        ModalAnswerer answerer;
        // Typed as the name prompt gives it: the test's keys are of one code page only.
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        auto *list = screen->findChild<QListWidget *>(QStringLiteral("LstMembers"));
        QCOMPARE(texts(list), members);
        QCOMPARE(membersOf(QStringLiteral("الخامس")), members);
        if (told.isEmpty()) {
            QVERIFY(answerer.messages.isEmpty());
            QVERIFY2(status(screen).contains(said), qPrintable(status(screen)));
            // The status holds the new-record word exactly when the row's expected phrase does, so
            // a known trainee is never reported as new.
            QCOMPARE(status(screen).contains(QStringLiteral("جديد")),
                said.contains(QStringLiteral("جديد")));
        } else {
            QCOMPARE(answerer.messages.size(), 1);
            QVERIFY2(
                answerer.messages.first().contains(told), qPrintable(answerer.messages.first()));
            // The visitor row added no one, so there is nothing to take out.
            return;
        }

        // Delete on the member takes them out of the class; the records keep them.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(texts(list), QStringList());
        QCOMPARE(membersOf(QStringLiteral("الخامس")), QStringList());
        TraineeDatabase trainees(RecordsAccess::location());
        QVERIFY(trainees.openTraineeTable());
        // Taken out of the class, the trainee is still found in the records.
        QCOMPARE(trainees.findTrainee(members.first()), TraineeDatabase::Lookup::Found);
    }

    void aRosterFileIsImportedWholeOrNotAtAll_data()
    {
        // file is the roster's bytes as written to disk; told lists the parts the one report
        // message must contain.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("good, twice and refused lines")
            << QByteArray("Ali\nمنى\n\n\"سارة\nali\nunknown user\n")
            << QStringList { QStringLiteral("منى"), QStringLiteral("Ali") }
            << QStringList { QStringLiteral("أُضيف إلى الصف: 2"),
                   QStringLiteral("منهم جدد في سجل المتدربين: 1"),
                   QStringLiteral("كانوا في الصف من قبل: 1"), QStringLiteral("سطور رُفضت: 2"),
                   QStringLiteral("السطر 4: ")
                       + RosterReportText::reason(RosterReport::Reason::UnclosedQuote),
                   QStringLiteral("السطر 6: ")
                       + RosterReportText::reason(RosterReport::Reason::Visitor) };
        // The size is given because the bytes hold NULs, at which a QByteArray made from a C
        // string alone would stop; the whole file is refused, so no one joins.
        QTest::newRow("not UTF-8")
            << QByteArray("\xff\xfe"
                          "A\0l\0i\0",
                   8)
            << QStringList()
            << QStringList { RosterReportText::refusedFile(RosterImport::Outcome::NotUtf8) };
    }

    void aRosterFileIsImportedWholeOrNotAtAll()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, members);
        QFETCH(QStringList, told);
        QVERIFY(store(QStringLiteral("Ali")));
        ClassRosterScreen *screen = openClasses();
        QVERIFY(screen);
        {
            ModalAnswerer answerer({ QStringLiteral("الخامس") });
            press(screen, "CmdNewClass");
        }
        const QString path = m_database->folder() + QStringLiteral("roster.csv");
        QFile roster(path);
        QVERIFY(roster.open(QIODevice::WriteOnly));
        // A short write would hand the screen other bytes than the row gives.
        QCOMPARE(roster.write(file), file.size());
        roster.close();
        // The open-file dialog is replaced by a function returning this path; it captures path by
        // reference, and path lives to the end of the test.
        screen->setOpenPathAsker([&](QWidget *) { return path; });

        ModalAnswerer answerer;
        press(screen, "CmdImport");
        // The import reports in one message whether it took the file or refused it; each expected
        // part must be in it.
        QCOMPARE(answerer.messages.size(), 1);
        const QString report = answerer.messages.first();
        for (const QString &line : told)
            QVERIFY2(report.contains(line), qPrintable(report));
        auto *list = screen->findChild<QListWidget *>(QStringLiteral("LstMembers"));
        QCOMPARE(texts(list), members);
        // The records hold just the members the screen shows, so a refused file left nothing half
        // imported.
        QCOMPARE(membersOf(QStringLiteral("الخامس")), members);
    }

    // A lab's server of the version before the classes, which the teacher's role may not bring
    // up to date: the teacher is told what the administrator is to do, and offered nothing.
    void anOlderServerIsToldToBeBroughtUpToDate()
    {
        if (!TestDatabase::onServer())
            QSKIP("a file is brought up to date as it is opened");
        // Dropping the assignment, member and class tables and setting the version to 4 leaves the
        // server as one from before the classes.
        QVERIFY(m_database
                    ->exec(QStringLiteral("DROP TABLE %1, %2, %3")
                               .arg(AssignmentTables::Table, ClassTables::MemberTable,
                                   ClassTables::ClassTable))
                    .isActive());
        QVERIFY(
            m_database
                ->exec(QStringLiteral("UPDATE %1 SET version = 4").arg(RecordsSchema::VersionTable))
                .isActive());
        // Closed so the screen meets the changed server through its own connection.
        m_database->close();
        // Made before the screens open, so any message they showed would be caught; none may be.
        ModalAnswerer answerer;
        ClassRosterScreen *screen = openClasses();
        QVERIFY(screen);
        // The state label says ServerBehind, and the list and the new-class button are hidden, so
        // nothing is offered.
        auto *state = screen->findChild<QLabel *>(QStringLiteral("LblState"));
        QVERIFY(state->isVisible());
        QCOMPARE(state->text(), ClassRosterScreen::ServerBehind);
        QVERIFY(!screen->findChild<QListWidget *>(QStringLiteral("LstClasses"))->isVisible());
        QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("CmdNewClass"))->isVisible());
        QVERIFY(answerer.messages.isEmpty());
    }
};

QTEST_MAIN(TestClassRosterScreen)
#include "tst_classrosterscreen.moc"
