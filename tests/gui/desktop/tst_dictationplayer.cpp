// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationplayer.h"
#include "soundfilestream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <vector>

namespace {

constexpr int Rate = 8000;

// A mono recording of the given length: a quiet saw tone, so that no frame is all silence.
bool writeRecording(const QString &path, double seconds, int format)
{
    SF_INFO info {};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> samples(size_t(seconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short((i % 80) * 100 - 4000);
    const bool written = sf_writef_short(file, samples.data(), sf_count_t(samples.size()))
        == sf_count_t(samples.size());
    return sf_close(file) == 0 && written;
}

} // namespace

// The player on a machine without sound, as our test machines are: the clock keeps its time,
// and the test moves the clock on itself.
class TestDictationPlayer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    qint64 m_now = 0;

    QString recording(const char *name) const { return m_folder.filePath(QLatin1String(name)); }

    void makePlayer(DictationPlayer &player)
    {
        m_now = 1000;
        player.setClock([this] { return m_now; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(writeRecording(recording("pcm.wav"), 2.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QVERIFY(writeRecording(recording("adpcm.wav"), 2.5, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM));
        QVERIFY(writeRecording(recording("opus.opus"), 2.5, SF_FORMAT_OGG | SF_FORMAT_OPUS));
        QFile notSound(recording("notes.wav"));
        QVERIFY(notSound.open(QIODevice::WriteOnly));
        notSound.write("RIFF, but not really a recording");
    }

    void loadsAndTellsTheLength_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("PCM") << QStringLiteral("pcm.wav");
        QTest::newRow("ADPCM, as a school's own may be") << QStringLiteral("adpcm.wav");
        QTest::newRow("Ogg Opus, as the recording step writes") << QStringLiteral("opus.opus");
    }

    void loadsAndTellsTheLength()
    {
        QFETCH(QString, file);
        DictationPlayer player { QAudioDevice() };
        QVERIFY(player.load(m_folder.filePath(file)));
        QCOMPARE(player.fileName(), m_folder.filePath(file));
        // ADPCM fills its last block; the length is within that block of the tone written.
        QVERIFY2(qAbs(player.length() - 2.5) < 0.07, qPrintable(QString::number(player.length())));
        QCOMPARE(player.position(), 0.0);
        QVERIFY(!player.isAudible());
    }

    void loadsNothingFromWhatIsNoRecording_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("missing.wav");
        QTest::newRow("not sound") << QStringLiteral("notes.wav");
        QTest::newRow("a folder") << QString();
    }

    void loadsNothingFromWhatIsNoRecording()
    {
        QFETCH(QString, file);
        DictationPlayer player { QAudioDevice() };
        QVERIFY(player.load(recording("pcm.wav")));
        QVERIFY(!player.load(m_folder.filePath(file)));
        QCOMPARE(player.fileName(), QString());
        QCOMPARE(player.length(), 0.0);
        player.play();
        QVERIFY(!player.isPlaying());
    }

    // The dictation asks for a position far beyond any end and reads the length back.
    void positionBeyondTheEndIsTheEnd()
    {
        DictationPlayer player { QAudioDevice() };
        makePlayer(player);
        QVERIFY(player.load(recording("pcm.wav")));
        player.setPosition(1000.0);
        QCOMPARE(player.position(), 2.5);
        player.setPosition(-3.0);
        QCOMPARE(player.position(), 0.0);
        player.setPosition(1.25);
        QCOMPARE(player.position(), 1.25);
    }

    void playsToTheEndByTheClock()
    {
        DictationPlayer player { QAudioDevice() };
        makePlayer(player);
        QVERIFY(player.load(recording("pcm.wav")));
        player.setPosition(0.0);
        player.play();
        QVERIFY(player.isPlaying());
        m_now += 1500;
        QCOMPARE(player.position(), 1.5);
        m_now += 900;
        QCOMPARE(player.position(), 2.4);
        QVERIFY(player.isPlaying());
        // Once the end is reached the position stays at the length, however long it is asked.
        m_now += 100;
        QCOMPARE(player.position(), 2.5);
        QVERIFY(!player.isPlaying());
        m_now += 60000;
        QCOMPARE(player.position(), 2.5);
    }

    void stopKeepsThePositionAndLoadingStops()
    {
        DictationPlayer player { QAudioDevice() };
        makePlayer(player);
        QVERIFY(player.load(recording("pcm.wav")));
        player.play();
        m_now += 700;
        player.stop();
        QVERIFY(!player.isPlaying());
        m_now += 5000;
        QCOMPARE(player.position(), 0.7);
        // Moving the position while playing goes on from there.
        player.play();
        m_now += 300;
        player.setPosition(2.0);
        QVERIFY(player.isPlaying());
        m_now += 200;
        QCOMPARE(player.position(), 2.2);
        QVERIFY(player.load(recording("adpcm.wav")));
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.position(), 0.0);
    }

    // The stream a sound device pulls: every frame once, as 16-bit samples, from any frame.
    void streamGivesEveryFrameFromWhereItWasSet()
    {
        SoundFileStream stream;
        QVERIFY(stream.openFile(recording("pcm.wav")));
        QCOMPARE(stream.sampleRate(), Rate);
        QCOMPARE(stream.channelCount(), 1);
        QCOMPARE(stream.frameCount(), qint64(2.5 * Rate));
        QVERIFY(stream.seekFrame(Rate * 2));
        QCOMPARE(stream.bytesAvailable(), qint64(Rate / 2 * 2));
        const QByteArray rest = stream.readAll();
        QCOMPARE(rest.size(), Rate / 2 * 2);
        QVERIFY(stream.atEnd());
        const auto *samples = reinterpret_cast<const short *>(rest.constData());
        QCOMPARE(samples[0], short((Rate * 2 % 80) * 100 - 4000));
        QCOMPARE(samples[1], short(((Rate * 2 + 1) % 80) * 100 - 4000));
    }

    // Ogg has no table of where each frame lies: a seek searches the pages and must land on the
    // frame asked for, as read from the start, and count the frames left exactly.
    void opusStreamSeeksToTheFrame()
    {
        SoundFileStream stream;
        QVERIFY(stream.openFile(recording("opus.opus")));
        QCOMPARE(stream.frameCount(), qint64(2.5 * Rate));
        const QByteArray whole = stream.readAll();
        QCOMPARE(whole.size(), qsizetype(2.5 * Rate * 2));
        const auto *fromStart = reinterpret_cast<const short *>(whole.constData());
        for (const qint64 frame : { qint64(Rate * 2), qint64(Rate / 3), qint64(0) }) {
            QVERIFY(stream.seekFrame(frame));
            const QByteArray rest = stream.readAll();
            QCOMPARE(rest.size(), whole.size() - frame * 2);
            const auto *samples = reinterpret_cast<const short *>(rest.constData());
            // The decoder settles within its pre-roll: what it gives differs by a trace at most.
            for (int i = 0; i < 256; ++i)
                QVERIFY2(qAbs(samples[i] - fromStart[frame + i]) < 200,
                    qPrintable(QStringLiteral("frame %1").arg(frame + i)));
        }
    }
};

QTEST_GUILESS_MAIN(TestDictationPlayer)
#include "tst_dictationplayer.moc"
