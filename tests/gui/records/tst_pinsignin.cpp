// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Signing in with a pupil's PIN where the lab asks for them: a new pupil chooses one, typed
// twice alike; a registered one gives theirs; nobody signs in as another without it, and five
// wrong tries lock the name.
#include "allscreens.h"
#include "appstate.h"
#include "modalanswerer.h"
#include "programsettings.h"
#include "recordsaccess.h"
#include "settingsfiles.h"
#include "signinscreen.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"

#include <QTest>
#include <memory>

// Each test signs in through the screen with dialog answers, then checks where the stage ends up,
// what appState holds and, over a connection of its own, what the records store.
class TestPinSignIn : public QObject
{
    Q_OBJECT
private:
    // Points the program's settings at test files in initTestCase, where the machine file turns
    // pupil PINs on for every test here.
    SettingsFiles m_files;
    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;

    SignInScreen *openSignIn()
    {
        return qobject_cast<SignInScreen *>(
            m_stage->open(ScreenId::SignIn, Stage::Opening::Instead));
    }

    // A registered pupil, with the PIN given (none when empty) and the level given.
    bool registered(const QString &name, const QString &pin)
    {
        TraineeDatabase trainees(RecordsAccess::location());
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(trainees.addTrainee(name));
        // A score on test 1 is what the sign-in tests later see as unlocked level 2.
        CHECK_VERIFY(trainees.recordTestScore(name, 1, 99, LessonCatalogue::progress()));
        // Left without a PIN, the record is one aRecordFromBeforePinsChoosesOneAtItsNextSignIn can
        // start from.
        if (!pin.isEmpty())
            CHECK_VERIFY(trainees.setPin(name, pin));
        return true;
    }

    // Failed stands for a table that would not open, so an opening failure is never read as Wrong
    // or Accepted.
    TraineeDatabase::PinCheck checkPin(const QString &name, const QString &pin)
    {
        TraineeDatabase trainees(RecordsAccess::location());
        if (!trainees.openTraineeTable())
            return TraineeDatabase::PinCheck::Failed;
        return trainees.checkPin(name, pin);
    }

    // Signs in as name, answering the dialogs with typed; the messages told.
    QStringList signIn(const QString &name, const QStringList &typed)
    {
        // The answerer is made first, so each dialog of the sign-in takes the next entry of typed
        // in turn.
        ModalAnswerer answerer(typed);
        openSignIn()->signInWithName(name);
        return answerer.messages;
    }

    ScreenId currentId() const { return m_stage->current()->id(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_files.pointTheProgramHere();
        QVERIFY(SettingsFiles::write(m_files.machineFile(), "[General]\nPupilPins=true\n"));
    }

    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        m_stage->startUpDone();
        // Settings read from files, so the machine file written in initTestCase applies.
        m_stage->setSettings(new ProgramSettings(ProgramSettings::Storage::Files, m_stage));
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        m_stage->setProgramFolder(m_database->folder());
        AllScreens::enterInto(m_stage->directory());
    }

    void cleanup()
    {
        delete m_stage;
        m_database.reset();
    }

    void aNewPupilChoosesAPinTypedTwiceAlike_data()
    {
        // typed holds the answers to the PIN prompts in order; told holds the messages shown.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("pin"); // empty: no record made
        QTest::newRow("alike") << QStringList { "2468", "2468" }
                               << QStringList { SignInScreen::Welcome } << "2468";
        // Arabic-Indic digits are stored as 2468, the same PIN as in the first row.
        QTest::newRow("Arabic-Indic digits")
            << QStringList { "٢٤٦٨", "٢٤٦٨" } << QStringList { SignInScreen::Welcome } << "2468";
        // The first two differ: PinsDiffer is shown and both are asked again.
        QTest::newRow("unalike, then alike")
            << QStringList { "2468", "8642", "1357", "1357" }
            << QStringList { SignInScreen::PinsDiffer, SignInScreen::Welcome } << "1357";
        // 12 is too short, so ChoosePin is shown and the choice starts over.
        QTest::newRow("too short")
            << QStringList { "12", "1234", "1234" }
            << QStringList { SignInScreen::ChoosePin, SignInScreen::Welcome } << "1234";
        // No answers: the first prompt is cancelled.
        QTest::newRow("cancelled") << QStringList {} << QStringList {} << QString();
    }
    void aNewPupilChoosesAPinTypedTwiceAlike()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, told);
        QFETCH(QString, pin);
        QCOMPARE(signIn(QStringLiteral("سارة"), typed), told);
        // The cancelled row: the pupil stays on sign-in, and the records never got the name.
        if (pin.isEmpty()) {
            QCOMPARE(currentId(), ScreenId::SignIn);
            TraineeDatabase trainees(RecordsAccess::location());
            QVERIFY(trainees.openTraineeTable());
            QCOMPARE(
                trainees.findTrainee(QStringLiteral("سارة")), TraineeDatabase::Lookup::NotFound);
            return;
        }
        QCOMPARE(currentId(), ScreenId::Hub);
        // 0000 is refused, so a PIN was really set, not just any accepted.
        QCOMPARE(checkPin(QStringLiteral("سارة"), QStringLiteral("0000")),
            TraineeDatabase::PinCheck::Wrong);
        QCOMPARE(checkPin(QStringLiteral("سارة"), pin), TraineeDatabase::PinCheck::Accepted);
    }

    void nobodySignsInAsAnotherWithoutTheirPin_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("their PIN") << "4711" << QStringList {};
        QTest::newRow("a wrong PIN") << "1174" << QStringList { SignInScreen::WrongPin };
        // Cancelling the PIN prompt leaves the pupil out without a message.
        QTest::newRow("cancelled") << QString() << QStringList {};
    }
    void nobodySignsInAsAnotherWithoutTheirPin()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, told);
        QVERIFY(registered(QStringLiteral("Ali"), QStringLiteral("4711")));
        QCOMPARE(signIn(QStringLiteral("Ali"), { typed }), told);
        const bool in = typed == QLatin1String("4711");
        QCOMPARE(currentId(), in ? ScreenId::Hub : ScreenId::SignIn);
        // Nothing of Ali's is left to a pupil who could not prove the name.
        QCOMPARE(appState().traineeName, in ? QStringLiteral("Ali") : QString());
        // Ali's record is at level 2 with a score; a refused pupil keeps level 1 and no scores.
        QCOMPARE(int(appState().unlockedLevel), in ? 2 : 1);
        QCOMPARE(appState().traineeScores.isEmpty(), !in);
    }

    void fiveWrongPinsLockTheName()
    {
        QVERIFY(registered(QStringLiteral("Ali"), QStringLiteral("4711")));
        // PinTries − 1 wrong tries, each told WrongPin.
        for (int attempt = 1; attempt < TraineeDatabase::PinTries; ++attempt)
            QCOMPARE(signIn(QStringLiteral("Ali"), { QStringLiteral("0000") }),
                QStringList { SignInScreen::WrongPin });
        // The fifth wrong one locks; the right one is then refused until the lock ends.
        const QStringList fifth = signIn(QStringLiteral("Ali"), { QStringLiteral("0000") });
        // Either message is accepted on the try that locks.
        QVERIFY(fifth == QStringList { SignInScreen::WrongPin }
            || fifth == QStringList { SignInScreen::PinLocked });
        QCOMPARE(signIn(QStringLiteral("Ali"), { QStringLiteral("4711") }),
            QStringList { SignInScreen::PinLocked });
        QCOMPARE(currentId(), ScreenId::SignIn);
    }

    void aRecordFromBeforePinsChoosesOneAtItsNextSignIn()
    {
        // Registered without a PIN: the two alike answers choose one, no message is shown since
        // the name is known, and the level is the stored one.
        QVERIFY(registered(QStringLiteral("Ali"), QString()));
        QCOMPARE(signIn(QStringLiteral("Ali"), { QStringLiteral("9090"), QStringLiteral("9090") }),
            QStringList {});
        QCOMPARE(currentId(), ScreenId::Hub);
        QCOMPARE(int(appState().unlockedLevel), 2);
        QCOMPARE(checkPin(QStringLiteral("Ali"), QStringLiteral("9090")),
            TraineeDatabase::PinCheck::Accepted);
    }
};

QTEST_MAIN(TestPinSignIn)
#include "tst_pinsignin.moc"
