// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicescript.h"

#include "fingergroups.h"
#include "fingernames.h"
#include "keytable.h"
#include "letternames.h"
#include "typingguidance.h"

namespace VoiceScript {

namespace {

const QString Pause = QStringLiteral("، ");

QString withFinger(const QString &key, const QString &finger)
{
    return finger.isEmpty() ? key : key + Pause + finger;
}

// The name of what is typed next at index of line: a lam-alef pair is one key, named as such,
// since its lam alone would send the pupil to the wrong key.
QString letterAt(const QString &line, int index)
{
    const QString pair = line.mid(index, 2);
    for (const LigatureKey &ligature : KeyTable::ligatures()) {
        if (ligature.pair == pair)
            return LetterNames::spoken(pair);
    }
    return LetterNames::spoken(line.mid(index, 1));
}

} // namespace

Utterances screenOpened(const QString &title)
{
    return { Utterance::speech(title) };
}

Utterances focusMoved(const QString &name)
{
    if (name.isEmpty())
        return {};
    return { Utterance::speech(name) };
}

Utterances message(const QString &text)
{
    QString spoken = text;
    spoken.replace(QStringLiteral("\r\n"), Pause);
    spoken.replace(QChar(u'\n'), Pause);
    spoken.replace(QChar(u'\r'), Pause);
    return { Utterance::speech(spoken) };
}

Utterances switched(bool on)
{
    return { Utterance::speech(
        on ? QStringLiteral("التوجيه الصوتي مفعّل") : QStringLiteral("التوجيه الصوتي متوقف")) };
}

QString unavailableNotice()
{
    return QStringLiteral("التوجيه الصوتي غير متاح: لا تعمل خدمة النطق");
}

QString nextKey(const TypingGuidance &guidance, const QString &currentLine)
{
    const QString &caption = guidance.nextLetterCaption;
    if (caption.isEmpty())
        return QString();
    // A letter's caption is the letter itself; the space bar and Enter are named by theirs.
    const int index = guidance.typedText.size();
    const QString key = caption.size() == 1 && currentLine.mid(index, 1) == caption
        ? letterAt(currentLine, index)
        : LetterNames::spoken(caption);
    return withFinger(key, FingerNames::arabic(guidance.fingerDot));
}

Utterances lineStarted(const QString &line)
{
    Utterances said { Utterance::speech(line) };
    // The exercise steps over what no key types (joiners): the first key is the first it asks.
    for (int index = 0; index < line.size(); ++index) {
        if (!KeyTable::typesCharacter(line.at(index)))
            continue;
        const std::optional<Finger> finger = FingerGroups::fingerFor(line.mid(index, 1));
        said << Utterance::speech(withFinger(letterAt(line, index),
                                      finger ? FingerNames::arabic(int(*finger)) : QString()),
            Utterance::Delivery::Queue);
        break;
    }
    return said;
}

Utterances keystroke(
    const KeystrokeResult &result, const TypingGuidance &guidance, const QString &currentLine)
{
    using Outcome = KeystrokeResult::Outcome;
    if (result.outcome == Outcome::Ignored || result.exerciseFinished)
        return {};
    if (result.newLine)
        return lineStarted(currentLine);
    const QString key = nextKey(guidance, currentLine);
    if (result.outcome == Outcome::Refused) {
        Utterances said { Utterance::wrongKeySound() };
        if (!key.isEmpty())
            said << Utterance::speech(key, Utterance::Delivery::Queue);
        return said;
    }
    if (key.isEmpty())
        return {};
    return { Utterance::speech(key) };
}

Utterances wordFalling(const QString &word)
{
    return { Utterance::speech(word, Utterance::Delivery::Queue) };
}

Utterances wordCaught(const QString &word)
{
    return { Utterance::speech(QStringLiteral("أحسنت") + Pause + word) };
}

Utterances wordMissed(const QString &word)
{
    return { Utterance::speech(QStringLiteral("فاتتك") + Pause + word) };
}

} // namespace VoiceScript
