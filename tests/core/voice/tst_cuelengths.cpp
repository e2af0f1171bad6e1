// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingergroups.h"
#include "keytable.h"
#include "speechpace.h"
#include "voicescript.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The words a minute the speech service's espeak-ng module makes of the program's rate: its
// normal rate plus the rate's share of the way to its top rate. The top is the lowest the module
// has shipped with, so that the lengths hold at the slowest the program's request can become.
constexpr int NormalWordsPerMinute = 170;
constexpr int TopWordsPerMinute = 390;
const int WordsPerMinute
    = NormalWordsPerMinute + int((TopWordsPerMinute - NormalWordsPerMinute) * SpeechPace::Rate);

// Samples quieter than this are silence.
constexpr int SilenceLevel = 300;

// How long text takes to say, in milliseconds: the rendered sound up to its last audible
// sample. Every utterance ends in a pause of the synthesizer's own, which the next key's cue
// cuts short without loss; -1 when nothing could be rendered.
int spokenMilliseconds(const QString &text, const QString &folder)
{
    const QString wav = folder + QStringLiteral("/cue.wav");
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
        { QStringLiteral("-v"), QStringLiteral("ar"), QStringLiteral("-s"),
            QString::number(WordsPerMinute), QStringLiteral("-w"), wav, text });
    if (!espeak.waitForFinished() || espeak.exitCode() != 0)
        return -1;
    QFile file(wav);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // A RIFF file of chunks: the format's sample rate, then the 16-bit samples.
    int rate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char *body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 8)
            rate = int(qFromLittleEndian<quint32>(body + 4));
        if (id == "data" && rate > 0) {
            const qsizetype samples = std::min(size, bytes.size() - at - 8) / 2;
            qsizetype last = samples;
            while (last > 0
                && std::abs(qFromLittleEndian<qint16>(body + 2 * (last - 1))) < SilenceLevel)
                --last;
            return int(last * 1000 / rate);
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

// Every key the keyboard types, as the letter names know it: its characters, its lam-alef
// pairs, the space bar and Enter.
QStringList typedKeys()
{
    QStringList keys { QStringLiteral(" "), QStringLiteral("\r") };
    for (const KeyDefinition &key : KeyTable::keys()) {
        for (const bool shift : { false, true }) {
            const QString text = KeyTable::typedText(key, shift);
            if (!text.isEmpty() && !keys.contains(text))
                keys << text;
        }
    }
    return keys;
}

// The finger named with key; one of the longest names where the groups give none (Enter, the
// brackets), so that every cue is measured with a finger.
int fingerOf(const QString &key)
{
    return int(FingerGroups::fingerFor(key).value_or(Finger::RightLittle));
}

} // namespace

// The cues of the typing exercise, rendered by the synthesizer the speech service drives, at the
// program's rate: each is heard whole within its time. A letter's cue comes between two keys at
// two letters a second; the finger's after a pause, the wrong key's after the pupil stopped.
class TestCueLengths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cueFitsItsTime_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<int>("budgetMs");
        constexpr int FingerBudgetMs = 2500;
        constexpr int WrongKeyBudgetMs = 4000;
        // The longest name asked for after a wrong key.
        const QString longest = QStringLiteral("لإ");
        for (const QString &key : typedKeys()) {
            const QByteArray tag = key == QStringLiteral("\r") ? QByteArray("Enter") : key.toUtf8();
            QTest::addRow("letter %s", tag.constData())
                << VoiceScript::letterCue(key) << SpeechPace::KeyIntervalMs;
            QTest::addRow("finger %s", tag.constData())
                << VoiceScript::fingerCue(key, fingerOf(key)) << FingerBudgetMs;
            QTest::addRow("wrong %s", tag.constData())
                << VoiceScript::wrongKeyCue(key, longest, fingerOf(longest)) << WrongKeyBudgetMs;
        }
    }
    void cueFitsItsTime()
    {
        QFETCH(QString, cue);
        QFETCH(int, budgetMs);
        if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
            QSKIP("espeak-ng is not installed (scripts/install-deps.sh)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const int spoken = spokenMilliseconds(cue, folder.path());
        QVERIFY2(spoken > 0, qPrintable(QStringLiteral("espeak-ng rendered nothing of ") + cue));
        QVERIFY2(
            spoken < budgetMs, qPrintable(QStringLiteral("%1 takes %2 ms").arg(cue).arg(spoken)));
    }
};

QTEST_GUILESS_MAIN(TestCueLengths)
#include "tst_cuelengths.moc"
