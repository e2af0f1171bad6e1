// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Records every dictation text at the three reading speeds with espeak-ng's Arabic voice, into
// the media folder under the names the program ships them (dictationrecordings.h), in Ogg Opus:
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
#include "recordingwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cstdio>
#include <optional>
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

bool record(const QString &espeak, const QStringList &lines, const Reading &reading,
    const QString &target, const QString &scratch, QString &error)
{
    int characters = 0;
    for (const QString &line : lines)
        characters += int(line.size());
    const double longest = DictationTimeLimit::LongestRecording - TailSilence - LeadIn;
    const double lettersPerMinute = std::max(reading.lettersPerMinute, 60.0 * characters / longest);
    std::optional<RecordingWriter> writer;
    double typedBefore = 0; // characters of the lines before this one
    double lastEnd = 0;
    std::vector<short> speech;
    for (const QString &line : lines) {
        int rate = 0;
        if (!speak(espeak, line, reading.wordsPerMinute, scratch, speech, rate, error))
            return false;
        const double due = 60.0 * typedBefore / lettersPerMinute;
        if (writer) {
            writer->silenceUntil(std::max(due, lastEnd + LinePause));
        } else {
            // The recording is timed at the voice's own rate.
            if (rate <= 0) {
                error = QStringLiteral("espeak-ng gave no sample rate for %1").arg(target);
                return false;
            }
            writer.emplace(rate);
            writer->silenceUntil(std::max(due, LeadIn));
        }
        writer->write(speech);
        lastEnd = writer->seconds();
        typedBefore += line.size();
    }
    if (!writer) {
        error = QStringLiteral("no text to record for %1").arg(target);
        return false;
    }
    writer->silenceUntil(std::max(lastEnd + TailSilence, 60.0 * typedBefore / lettersPerMinute));
    const QString partial = target + QStringLiteral(".part");
    if (!writer->save(partial, error))
        return false;
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        error = QStringLiteral("cannot move %1 into place").arg(target);
        return false;
    }
    return true;
}

// One recording to make: a text read at a speed.
struct Recording
{
    Reading reading;
    QString name;
    QStringList lines;
    QString error;

    // About how long it lasts, which is about how long it takes to encode.
    double seconds() const
    {
        double characters = 0;
        for (const QString &line : lines)
            characters += double(line.size());
        return std::min(60.0 * characters / reading.lettersPerMinute,
            double(DictationTimeLimit::LongestRecording));
    }
};

void make(const QString &espeak, const QDir &media, const QDir &scratchFolder, Recording &recording)
{
    const QString target = media.filePath(
        DictationRecordings::shippedRelativePath(recording.reading.speed, recording.name));
    const QString scratch
        = scratchFolder.filePath(recording.reading.speed + recording.name + QStringLiteral(".wav"));
    if (!record(espeak, recording.lines, recording.reading, target, scratch, recording.error))
        return;
    // A WAV recording under the design's name is a school's own and wins over this one; in a
    // build's media folder it can only be what an earlier version of this step wrote, which
    // would be heard instead of the new recording.
    const QString stale = media.filePath(
        DictationRecordings::relativePath(recording.reading.speed, recording.name));
    if (QFileInfo::exists(stale) && !QFile::remove(stale))
        recording.error = QStringLiteral("cannot remove the earlier recording %1").arg(stale);
}

// Makes every recording into media, each text at each speed; 0 when all are made.
int makeAll(const QString &espeak, const QDir &media)
{
    QTemporaryDir scratchFolder;
    if (!scratchFolder.isValid())
        return fail(QStringLiteral("no scratch folder"));

    std::vector<Recording> recordings;
    for (const Reading &reading : readings()) {
        const QString folder = media.filePath(DictationRecordings::folderAndLetter(reading.speed));
        if (!QDir().mkpath(QFileInfo(folder).path()))
            return fail(QStringLiteral("cannot make the folder of %1").arg(folder));
        for (const QString &name : PassageCatalogue::testNames())
            recordings.push_back({ reading, name, PassageCatalogue::lines(name), {} });
    }
    // Encoding takes nearly all the time. The recordings are made side by side, one on each
    // processor, the longest first, so that the last ones to finish are short.
    std::stable_sort(recordings.begin(), recordings.end(),
        [](const Recording &a, const Recording &b) { return a.seconds() > b.seconds(); });
    const QDir scratch(scratchFolder.path());
    QtConcurrent::blockingMap(
        recordings, [&](Recording &recording) { make(espeak, media, scratch, recording); });
    for (const Recording &recording : recordings) {
        if (!recording.error.isEmpty())
            return fail(recording.error);
    }
    return 0;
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
    // The program may already run from the build (scripts/run.sh starts it first): while this
    // works, a recording it does not find is one still being made.
    if (!QDir().mkpath(media.path()) || !DictationRecordings::markBeingMade(media.path()))
        return fail(QStringLiteral("cannot mark %1 as being recorded into").arg(media.path()));
    const int status = makeAll(espeak, media);
    if (!DictationRecordings::clearBeingMade(media.path()))
        return fail(QStringLiteral("cannot remove the marker from %1").arg(media.path()));
    return status;
}
