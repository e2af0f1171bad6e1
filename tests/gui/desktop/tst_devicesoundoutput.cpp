// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicesoundoutput.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <vector>

namespace {

// Whether a library whose file name contains name is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

bool writeRecording(const QString &path, double seconds)
{
    SF_INFO info {};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> samples(size_t(seconds * info.samplerate), 1000);
    sf_writef_short(file, samples.data(), sf_count_t(samples.size()));
    return sf_close(file) == 0;
}

} // namespace

// The system's sound output, whose work lives in the sound module. Test machines have no sound
// device: the module then keeps a recording's time by the clock, which is enough to see that it
// was found, loaded and used.
class TestDeviceSoundOutput : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString m_recording;

private Q_SLOTS:
    void initTestCase()
    {
        m_recording = m_folder.filePath(QStringLiteral("S1.wav"));
        QVERIFY(writeRecording(m_recording, 1.5));
    }

    // Nothing of the sound system is loaded until a sound is asked for; then the module plays
    // and reads recordings.
    void loadsTheModuleOnFirstUse()
    {
        QVERIFY(!mapped("libQt6Multimedia"));
        DeviceSoundOutput sound(nullptr, { QStringLiteral(RAQIM_SOUND_MODULE_FOLDER) });
        // The volume of the settings, given at start-up, waits for the module.
        sound.setRecordingVolume(40);
        QVERIFY(!mapped("libraqimsound"));
        QVERIFY(!mapped("libQt6Multimedia"));

        sound.prepare();
        QVERIFY(mapped("libraqimsound"));
        QVERIFY(mapped("libQt6Multimedia"));

        QVERIFY(sound.loadRecording(m_recording));
        QCOMPARE(sound.recordingFile(), m_recording);
        QCOMPARE(sound.recordingLength(), 1.5);
        sound.setRecordingPosition(1.0);
        QCOMPARE(sound.recordingPosition(), 1.0);
        sound.beep();
        QVERIFY(!sound.loadRecording(m_folder.filePath(QStringLiteral("missing.wav"))));
        QVERIFY(sound.recordingFile().isEmpty());
    }

    // A program whose module is missing runs silent: the bell for the tone, and recordings that
    // do not load, as if their files were missing.
    void withoutTheModuleRunsSilent()
    {
        QTemporaryDir empty;
        DeviceSoundOutput sound(nullptr, { empty.path() });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound: ")));
        sound.prepare();
        sound.beep();
        QVERIFY(!sound.loadRecording(m_recording));
        QVERIFY(sound.recordingFile().isEmpty());
        QCOMPARE(sound.recordingLength(), 0.0);
        sound.playRecording();
        sound.stopRecording();
    }
};

QTEST_MAIN(TestDeviceSoundOutput)
#include "tst_devicesoundoutput.moc"
