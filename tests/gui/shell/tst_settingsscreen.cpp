// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings screen: reached from the main menu, every control by keyboard and named, each
// change applied at once and written to the user's file; what a lab locks shown but fixed; a
// change that cannot be written said so.
#include "fakesoundoutput.h"
#include "modalanswerer.h"
#include "programsettings.h"
#include "readingorder.h"
#include "settingsfiles.h"
#include "settingsscreen.h"
#include "shellscreens.h"
#include "teststage.h"
#include "themedcheckbox.h"
#include "themedslider.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Each test starts with empty machine and user files and a new stage. openSettings() reads the
// files at the moment it is called, so a test writes them first.
class TestSettingsScreen : public QObject
{
    Q_OBJECT
private:
    SettingsFiles m_files;
    QTemporaryDir m_program;
    FakeSoundOutput m_sound;
    TestStage *m_stage = nullptr;
    ProgramSettings *m_settings = nullptr;

    Screen *screen() const { return m_stage->current(); }
    // Returns null if the current screen has no child of that name and type.
    template<typename Control>
    Control *control(const char *name) const
    {
        return screen()->findChild<Control *>(QLatin1String(name));
    }

    // The program as it starts with the files as they are now, on the settings screen.
    void openSettings()
    {
        // The settings are read from the files as they are now. Writes made after this call do not
        // affect them.
        m_settings = new ProgramSettings(ProgramSettings::Storage::Files, m_stage);
        m_stage->setSettings(m_settings);
        // Each call replaces whatever is showing with a new main menu, then reaches settings
        // through its button.
        m_stage->open(ScreenId::MainMenu, Stage::Opening::Instead);
        screen()->findChild<QAbstractButton *>(QStringLiteral("ImgSettingsClick"))->click();
        QCOMPARE(screen()->id(), ScreenId::Settings);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_files.pointTheProgramHere();
        QVERIFY(SettingsFiles::write(
            m_program.filePath(QStringLiteral("main.ini")), "MediaFolder=media\r\n"));
    }

    void init()
    {
        // The recorded volume is reset so any value seen later comes from this test.
        m_sound.recordingVolume = -1;
        // Both files are emptied, so each test starts from the defaults.
        QVERIFY(SettingsFiles::write(m_files.machineFile(), QByteArray()));
        QVERIFY(SettingsFiles::write(m_files.userFile(), QByteArray()));
        m_stage = new TestStage(&m_sound);
        m_stage->setProgramFolder(m_program.path());
        ShellScreens::enterInto(m_stage->directory());
    }

    void cleanup() { delete m_stage; }

    void theKeyboardReachesEveryControlByItsName()
    {
        openSettings();
        QCOMPARE(screen()->accessibleName(), QStringLiteral("الإعدادات"));
        QStringList order;
        QStringList names;
        for (const QWidget *widget : ReadingOrder::of(screen())) {
            order << widget->objectName();
            names << widget->accessibleName();
        }
        QCOMPARE(order,
            QStringList({ "ChkWrongKeyBeep", "SldRecordingVolume", "ChkFullScreen",
                "ChkSpokenGuidance", "ImgExitClick" }));
        QCOMPARE(names,
            QStringList({ "صوت التنبيه عند الخطأ", "مستوى صوت التسجيلات", "ملء الشاشة عند البدء",
                "التوجيه الصوتي", "خروج" }));
        // The defaults, and nothing locked.
        QVERIFY(control<ThemedCheckBox>("ChkWrongKeyBeep")->isChecked());
        QCOMPARE(control<ThemedSlider>("SldRecordingVolume")->value(), 100);
        QVERIFY(control<ThemedCheckBox>("ChkFullScreen")->isChecked());
        QVERIFY(!control<ThemedCheckBox>("ChkSpokenGuidance")->isChecked());
        QVERIFY(!control<QLabel>("LblLockedNote")->isVisibleTo(screen()));

        control<QAbstractButton>("ImgExitClick")->click();
        QCOMPARE(screen()->id(), ScreenId::MainMenu);
        // Escape leaves too, from whichever control has the keys.
        openSettings();
        control<ThemedCheckBox>("ChkFullScreen")->setFocus();
        // pressKey() goes through the stage, so Escape must leave whichever control holds the
        // focus.
        m_stage->pressKey(Qt::Key_Escape);
        QCOMPARE(screen()->id(), ScreenId::MainMenu);
    }

    void eachControlChangesItsSettingAtOnceAndStoresIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("tone off by Space")
            << "ChkWrongKeyBeep" << int(Qt::Key_Space) << QByteArray("WrongKeyBeep=false");
        QTest::newRow("window at start by Enter")
            << "ChkFullScreen" << int(Qt::Key_Return) << QByteArray("FullScreen=false");
        QTest::newRow("guidance on by Space")
            << "ChkSpokenGuidance" << int(Qt::Key_Space) << QByteArray("SpokenGuidance=true");
        // Home takes the slider to its lowest value, 0.
        QTest::newRow("volume down to nothing")
            << "SldRecordingVolume" << int(Qt::Key_Home) << QByteArray("RecordingVolume=0");
    }

    void eachControlChangesItsSettingAtOnceAndStoresIt()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QByteArray, stored);
        openSettings();
        m_stage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        auto *widget = screen()->findChild<QWidget *>(name);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key(key));

        // If the check fails, the user file's contents are printed.
        QVERIFY2(SettingsFiles::read(m_files.userFile()).contains(stored),
            SettingsFiles::read(m_files.userFile()).constData());
        // The defaults are beep on, full screen on, guidance off and volume 100, so only the
        // control pressed may differ from them.
        QCOMPARE(m_settings->wrongKeyBeep(), name != QStringLiteral("ChkWrongKeyBeep"));
        QCOMPARE(m_settings->fullScreen(), name != QStringLiteral("ChkFullScreen"));
        QCOMPARE(m_settings->spokenGuidance(), name == QStringLiteral("ChkSpokenGuidance"));
        const int volume = name == QStringLiteral("SldRecordingVolume") ? 0 : 100;
        QCOMPARE(m_settings->recordingVolume(), volume);
        // The recordings play at the new volume from now on.
        QCOMPARE(m_sound.recordingVolume, volume);
        if (volume == 0)
            QCOMPARE(control<QLabel>("LblVolumeValue")->text(), QStringLiteral("0٪"));
    }

    void theScreenShowsTheFilesAndWhatTheLabLocks()
    {
        // The machine file locks WrongKeyBeep at false and sets the volume to 30. The user file
        // sets the volume to 55.
        QVERIFY(SettingsFiles::write(m_files.machineFile(),
            "[General]\nLocked=WrongKeyBeep\nWrongKeyBeep=false\nRecordingVolume=30\n"));
        QVERIFY(SettingsFiles::write(m_files.userFile(), "[General]\nRecordingVolume=55\n"));
        openSettings();
        auto *tone = control<ThemedCheckBox>("ChkWrongKeyBeep");
        QVERIFY(!tone->isChecked());
        QVERIFY(!tone->isEnabled());
        QCOMPARE(tone->toolTip(), SettingsScreen::LockedTip);
        QVERIFY(control<QLabel>("LblLockedNote")->isVisibleTo(screen()));
        // The user's 55 wins over the machine's 30 because the volume is not locked.
        QCOMPARE(control<ThemedSlider>("SldRecordingVolume")->value(), 55);
        QCOMPARE(control<QLabel>("LblVolumeValue")->text(), QStringLiteral("55٪"));
        // The sound output already has the volume when the screen opens, before any change is
        // made.
        QCOMPARE(m_sound.recordingVolume, 55);
    }

    // Last: the failed write stays pending in the settings' own cache for the rest of the run.
    void aChangeThatCannotBeWrittenIsSaidAndHoldsForTheRun()
    {
        openSettings();
        // A directory is created at the user file's path, so writing the file fails.
        QVERIFY(QDir().mkpath(m_files.userFile()));
        ModalAnswerer answerer;
        control<ThemedCheckBox>("ChkWrongKeyBeep")->click();
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY2(answerer.messages.first().startsWith(QStringLiteral("تعذّر حفظ الإعداد في الملف")),
            qPrintable(answerer.messages.first()));
        QVERIFY(answerer.messages.first().contains(m_files.userFile()));
        // The click turned the beep off in memory even though it could not be written.
        QVERIFY(!m_settings->wrongKeyBeep());
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
