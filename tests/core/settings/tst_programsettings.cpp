// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's settings: read from the machine's and the user's raqim.conf in the right order,
// locked by a lab, written to the user's file and checked.
#include "programsettings.h"
#include "settingsfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

// Each test writes the machine's and the user's file through SettingsFiles, then builds a fresh
// ProgramSettings that reads them from disk.
class TestProgramSettings : public QObject
{
    Q_OBJECT
private:
    // Owns the locations of both test files and, once pointed, makes ProgramSettings look there
    // and not at the real files.
    SettingsFiles m_files;

    // The user's file is only written if the machine's write succeeded, because && stops at the
    // first false.
    bool writeBoth(const QByteArray &machine, const QByteArray &user)
    {
        return SettingsFiles::write(m_files.machineFile(), machine)
            && SettingsFiles::write(m_files.userFile(), user);
    }

private Q_SLOTS:
    // This runs once before every test, so each ProgramSettings built with Storage::Files reads
    // the files that m_files names.
    void initTestCase() { m_files.pointTheProgramHere(); }

    // The defaults, seen in the first row, are beep on, volume 100, full screen on and spoken
    // guidance off; each later row changes some of them and expects the rest unchanged.
    void theUsersFileOverTheMachinesOverTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("guidance");
        QTest::newRow("no file: the defaults")
            << QByteArray() << QByteArray() << true << 100 << true << false;
        QTest::newRow("the lab's image alone")
            << QByteArray("[General]\nWrongKeyBeep=false\nRecordingVolume=40\nFullScreen=false\n"
                          "SpokenGuidance=true\n")
            << QByteArray() << false << 40 << false << true;
        // The user's file wins key by key: beep true and volume 70 override the lab's false and
        // 40, FullScreen=no gives false, and guidance, set in neither file, stays false.
        QTest::newRow("the user's own over the lab's")
            << QByteArray("[General]\nWrongKeyBeep=false\nRecordingVolume=40\n")
            << QByteArray("[General]\nWrongKeyBeep=true\nRecordingVolume=70\nFullScreen=no\n")
            << true << 70 << false << false;
        // Off counts as false and yes with spaces around it counts as true.
        QTest::newRow("words an administrator writes")
            << QByteArray("[General]\nWrongKeyBeep=Off\nSpokenGuidance= yes \n") << QByteArray()
            << false << 100 << true << true;
        // A value that cannot be read is treated as absent, so the lab's false and 30 apply, not
        // the defaults.
        QTest::newRow("an unreadable user's value falls to the lab's")
            << QByteArray("[General]\nWrongKeyBeep=false\nRecordingVolume=30\n")
            << QByteArray("[General]\nWrongKeyBeep=maybe\nRecordingVolume=loud\n") << false << 30
            << true << false;
        // Out-of-range volumes, -5 in the machine's file and 250 in the user's, leave the volume
        // at 100.
        QTest::newRow("volumes beyond the ends")
            << QByteArray("[General]\nRecordingVolume=-5\n")
            << QByteArray("[General]\nRecordingVolume=250\n") << true << 100 << true << false;
        // Locked lists keys separated by a comma and a space, and only those keys ignore the user.
        // The user's FullScreen=false still applies because it is not in the list.
        QTest::newRow("locked: the lab's value whatever the user's")
            << QByteArray("[General]\nLocked=WrongKeyBeep, RecordingVolume\nWrongKeyBeep=false\n"
                          "RecordingVolume=0\n")
            << QByteArray("[General]\nWrongKeyBeep=true\nRecordingVolume=90\nFullScreen=false\n")
            << false << 0 << false << false;
        // A locked key that the lab gives no value falls to the default, false, even though the
        // user's file says true.
        QTest::newRow("locked without a value: the default")
            << QByteArray("[General]\nLocked=SpokenGuidance\n")
            << QByteArray("[General]\nSpokenGuidance=true\n") << true << 100 << true << false;
        // A Database line in the user's file is read alongside the settings without disturbing
        // them, and WrongKeyBeep=0 reads as false.
        QTest::newRow("beside the records server's line")
            << QByteArray()
            << QByteArray("[General]\nDatabase=postgresql://lab@server/raqim\nWrongKeyBeep=0\n")
            << false << 100 << true << false;
    }

    // Both files are rewritten for every row, so no row sees another row's files.
    void theUsersFileOverTheMachinesOverTheDefaults()
    {
        QFETCH(QByteArray, machine);
        QFETCH(QByteArray, user);
        QVERIFY(writeBoth(machine, user));
        const ProgramSettings settings(ProgramSettings::Storage::Files);
        QTEST(settings.wrongKeyBeep(), "beep");
        QTEST(settings.recordingVolume(), "volume");
        QTEST(settings.fullScreen(), "fullScreen");
        QTEST(settings.spokenGuidance(), "guidance");
    }

    // PupilPins is read from the machine's file only. Whatever the user's file says is ignored in
    // both directions.
    void pupilsPinsAreTheMachinesToTurnOn_data()
    {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<bool>("pins");
        QTest::newRow("neither: off") << QByteArray() << QByteArray() << false;
        QTest::newRow("the lab's image")
            << QByteArray("[General]\nPupilPins=true\n") << QByteArray() << true;
        QTest::newRow("a pupil's own file cannot turn them off")
            << QByteArray("[General]\nPupilPins=yes\n")
            << QByteArray("[General]\nPupilPins=false\n") << true;
        QTest::newRow("nor on") << QByteArray() << QByteArray("[General]\nPupilPins=true\n")
                                << false;
    }
    void pupilsPinsAreTheMachinesToTurnOn()
    {
        QFETCH(QByteArray, machine);
        QFETCH(QByteArray, user);
        QVERIFY(writeBoth(machine, user));
        QTEST(ProgramSettings(ProgramSettings::Storage::Files).pupilPins(), "pins");
    }

    // The values are set through one object and read back through a new one, so they must have
    // reached the user's file and not just memory.
    void aChangeIsWrittenToTheUsersFileAndReadBack()
    {
        const QByteArray machine("[General]\nRecordingVolume=40\n");
        QVERIFY(writeBoth(machine, "[General]\nDatabase=postgresql://lab@server/raqim\n"));
        ProgramSettings settings(ProgramSettings::Storage::Files);
        // cleanPath on both sides keeps differences in separators or redundant parts from failing
        // the comparison.
        QCOMPARE(QDir::cleanPath(settings.userFile()), QDir::cleanPath(m_files.userFile()));
        QSignalSpy guidance(&settings, &ProgramSettings::spokenGuidanceChanged);
        QCOMPARE(settings.setWrongKeyBeep(false), ProgramSettings::Change::Stored);
        QCOMPARE(settings.setRecordingVolume(65), ProgramSettings::Change::Stored);
        QCOMPARE(settings.setFullScreen(false), ProgramSettings::Change::Stored);
        QCOMPARE(settings.setSpokenGuidance(true), ProgramSettings::Change::Stored);
        // Setting the same value again still reports Stored but must not signal a second time.
        QCOMPARE(settings.setSpokenGuidance(true), ProgramSettings::Change::Stored);
        // Told once, when it changed.
        QCOMPARE(guidance.count(), 1);
        // The spy records one argument list per emission, and its first entry is the new value.
        QCOMPARE(guidance.first().first().toBool(), true);

        const ProgramSettings again(ProgramSettings::Storage::Files);
        QCOMPARE(again.wrongKeyBeep(), false);
        QCOMPARE(again.recordingVolume(), 65);
        QCOMPARE(again.fullScreen(), false);
        QCOMPARE(again.spokenGuidance(), true);
        // The user's other lines stay, and the machine's file is left as the lab wrote it.
        QVERIFY(SettingsFiles::read(m_files.userFile()).contains("Database=postgresql://"));
        QCOMPARE(SettingsFiles::read(m_files.machineFile()), machine);
    }

    void aLockedKeyCannotBeChanged()
    {
        // Only the machine's file is written with content, and it locks WrongKeyBeep at false.
        QVERIFY(writeBoth("[General]\nLocked=WrongKeyBeep\nWrongKeyBeep=false\n", QByteArray()));
        ProgramSettings settings(ProgramSettings::Storage::Files);
        QSignalSpy changed(&settings, &ProgramSettings::wrongKeyBeepChanged);
        QVERIFY(settings.isLocked(ProgramSettings::WrongKeyBeepKey));
        QVERIFY(!settings.isLocked(ProgramSettings::RecordingVolumeKey));
        // A refused change returns Locked, keeps the old value and emits nothing.
        QCOMPARE(settings.setWrongKeyBeep(true), ProgramSettings::Change::Locked);
        QCOMPARE(settings.wrongKeyBeep(), false);
        QCOMPARE(changed.count(), 0);
        // There is no user's file afterwards, so the refused change wrote nothing to disk.
        QVERIFY(!QFile::exists(m_files.userFile()));
    }

    // Last: the failed write stays pending in the settings' own cache for the rest of the run.
    void aFailedWriteIsReportedAndHoldsForTheRun()
    {
        // Both files are written first, before the user's path is turned into a folder.
        QVERIFY(writeBoth(QByteArray(), QByteArray()));
        ProgramSettings settings(ProgramSettings::Storage::Files);
        // A folder where the user's file should be: nothing can be written there.
        QVERIFY(QDir().mkpath(m_files.userFile()));
        QSignalSpy changed(&settings, &ProgramSettings::wrongKeyBeepChanged);
        // The write fails and reports NotStored, yet the value still changes in memory and the
        // change is signalled once.
        QCOMPARE(settings.setWrongKeyBeep(false), ProgramSettings::Change::NotStored);
        QCOMPARE(settings.wrongKeyBeep(), false);
        QCOMPARE(changed.count(), 1);
        // The folder is still there and still empty, so nothing was written in its place or inside
        // it.
        QVERIFY(QFileInfo(m_files.userFile()).isDir());
        QVERIFY(QDir(m_files.userFile()).isEmpty());
    }
};

// This provides main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
