// Records every dictation text at the three reading speeds with espeak-ng's Arabic voice, into
// the media folder under the names the program looks for (dictationrecordings.h):
//
//   raqim_make_recordings --espeak /usr/bin/espeak-ng --media build/src/app/media
//
// A dictation is read line by line, each line when a trainee typing at the speed's pace would
// begin it, so that the recording lasts as long as that trainee takes: its end starts the test's
// time-out count. The program counts no recording as longer than its time limit allows, so a
// text that would take longer at a speed's pace (the sentence exercise, read slowly) is paced to
// end within it. The texts are the catalogue's, so a changed passage is recorded anew.

#include "dictationrecordings.h"
#include "dictationtimelimit.h"
#include "passagecatalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sndfile.h>
#include <vector>

namespace {

struct Reading
{
    QString speed;
    // espeak-ng's speaking rate, in its words per minute.
    int wordsPerMinute;
    // The typing pace the recording is timed for, in letters (characters) per minute.
    double lettersPerMinute;
};

// Clearly apart: the normal pace is the dictation's grading speed of 120 letters a minute.
std::vector<Reading> readings()
{
    return {
        { DictationRecordings::Slow, 100, 90.0 },
        { DictationRecordings::Normal, 135, 120.0 },
        { DictationRecordings::Fast, 170, 160.0 },
    };
}

constexpr double LeadIn = 0.5; // seconds of silence before the first line
constexpr double LinePause = 0.4; // at least this between two lines read
constexpr double TailSilence = 1.0; // after the last line, at the least

int fail(const QString &message)
{
    std::fprintf(stderr, "raqim_make_recordings: %s\n", qUtf8Printable(message));
    return 1;
}

// One line spoken, as mono 16-bit samples at the voice's rate.
bool speak(const QString &espeak, const QString &line, int wordsPerMinute, const QString &wavPath,
    std::vector<short> &samples, int &sampleRate, QString &error)
{
    QProcess process;
    process.start(espeak,
        { QStringLiteral("-v"), QStringLiteral("ar"), QStringLiteral("-s"),
            QString::number(wordsPerMinute), QStringLiteral("-w"), wavPath,
            QStringLiteral("--stdin") });
    if (!process.waitForStarted()) {
        error = QStringLiteral("cannot start %1").arg(espeak);
        return false;
    }
    process.write(line.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error = QStringLiteral("espeak-ng failed: %1")
                    .arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    SF_INFO info {};
    SNDFILE *file = sf_open(QFile::encodeName(wavPath).constData(), SFM_READ, &info);
    if (!file) {
        error = QStringLiteral("espeak-ng wrote no sound to %1").arg(wavPath);
        return false;
    }
    std::vector<short> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_short(file, frames.data(), info.frames);
    sf_close(file);
    samples.clear();
    // The voice is mono; were it not, its first channel is enough for a dictation.
    for (sf_count_t i = 0; i < read; ++i)
        samples.push_back(frames[size_t(i) * size_t(info.channels)]);
    sampleRate = info.samplerate;
    return true;
}

class RecordingWriter
{
public:
    ~RecordingWriter()
    {
        if (m_file)
            sf_close(m_file);
    }

    bool open(const QString &path, int sampleRate)
    {
        SF_INFO info {};
        info.samplerate = sampleRate;
        info.channels = 1;
        // ADPCM keeps the long silences of a dictation at a quarter of their PCM size.
        info.format = SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM;
        m_file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
        m_rate = sampleRate;
        return m_file != nullptr;
    }

    double seconds() const { return double(m_frames) / m_rate; }

    void silenceUntil(double seconds)
    {
        const auto target = sf_count_t(seconds * m_rate);
        const std::vector<short> quiet(4096, 0);
        while (m_frames < target) {
            const sf_count_t chunk
                = std::min<sf_count_t>(target - m_frames, sf_count_t(quiet.size()));
            write(quiet.data(), chunk);
        }
    }

    void write(const short *samples, sf_count_t count)
    {
        m_frames += sf_writef_short(m_file, samples, count);
    }

    bool close()
    {
        const bool ok = sf_close(m_file) == 0;
        m_file = nullptr;
        return ok;
    }

private:
    SNDFILE *m_file = nullptr;
    int m_rate = 1;
    sf_count_t m_frames = 0;
};

bool record(const QString &espeak, const QStringList &lines, const Reading &reading,
    const QString &target, const QString &scratch, QString &error)
{
    const QString partial = target + QStringLiteral(".part");
    int characters = 0;
    for (const QString &line : lines)
        characters += int(line.size());
    const double longest = DictationTimeLimit::LongestRecording - TailSilence - LeadIn;
    const double lettersPerMinute = std::max(reading.lettersPerMinute, 60.0 * characters / longest);
    RecordingWriter writer;
    bool opened = false;
    double typedBefore = 0; // characters of the lines before this one
    double lastEnd = 0;
    int rate = 0;
    std::vector<short> speech;
    for (const QString &line : lines) {
        if (!speak(espeak, line, reading.wordsPerMinute, scratch, speech, rate, error))
            return false;
        // The file takes the voice's own rate.
        if (!opened && !(rate > 0 && writer.open(partial, rate))) {
            error = QStringLiteral("cannot write %1").arg(partial);
            return false;
        }
        const double due = 60.0 * typedBefore / lettersPerMinute;
        writer.silenceUntil(std::max(due, opened ? lastEnd + LinePause : LeadIn));
        opened = true;
        writer.write(speech.data(), sf_count_t(speech.size()));
        lastEnd = writer.seconds();
        typedBefore += line.size();
    }
    writer.silenceUntil(std::max(lastEnd + TailSilence, 60.0 * typedBefore / lettersPerMinute));
    if (!writer.close()) {
        error = QStringLiteral("cannot finish %1").arg(partial);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        error = QStringLiteral("cannot move %1 into place").arg(target);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Records the dictation texts with espeak-ng into a media folder."));
    parser.addHelpOption();
    const QCommandLineOption espeakOption(
        QStringLiteral("espeak"), QStringLiteral("The espeak-ng program."), QStringLiteral("path"));
    const QCommandLineOption mediaOption(QStringLiteral("media"),
        QStringLiteral("The media folder the recordings go into."), QStringLiteral("folder"));
    parser.addOption(espeakOption);
    parser.addOption(mediaOption);
    parser.process(app);
    if (!parser.isSet(espeakOption) || !parser.isSet(mediaOption))
        return fail(QStringLiteral("--espeak and --media are both needed"));

    const QString espeak = parser.value(espeakOption);
    const QDir media(parser.value(mediaOption));
    QTemporaryDir scratchFolder;
    if (!scratchFolder.isValid())
        return fail(QStringLiteral("no scratch folder"));
    const QString scratch = scratchFolder.filePath(QStringLiteral("line.wav"));

    for (const Reading &reading : readings()) {
        for (const QString &name : PassageCatalogue::testNames()) {
            const QString target
                = media.filePath(DictationRecordings::relativePath(reading.speed, name));
            if (!QDir().mkpath(QFileInfo(target).path()))
                return fail(QStringLiteral("cannot make the folder of %1").arg(target));
            QString error;
            if (!record(espeak, PassageCatalogue::lines(name), reading, target, scratch, error))
                return fail(error);
        }
    }
    return 0;
}
