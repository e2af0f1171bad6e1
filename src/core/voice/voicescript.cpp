// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voicescript.h"

#include "fingernames.h"
#include "keytable.h"
#include "letternames.h"
#include "spokenforms.h"
#include "typingguidance.h"

#include <QRegularExpression>

namespace VoiceScript {

namespace {

// What is typed next at index of line: a lam-alef pair is one key, named as such, since its lam
// alone would send the pupil to the wrong key; past the end of the line, Enter.
QString keyAt(const QString &line, int index)
{
    if (index >= line.size())
        return QStringLiteral("\r");
    const QString pair = line.mid(index, 2);
    for (const LigatureKey &ligature : KeyTable::ligatures()) {
        if (ligature.pair == pair)
            return pair;
    }
    return line.mid(index, 1);
}

// The key the guidance asks for next, as text the letter names know; empty when it asks for
// none.
QString nextKeyText(const TypingGuidance &guidance, const QString &line)
{
    if (guidance.nextLetterCaption.isEmpty())
        return QString();
    return keyAt(line, guidance.typedText.size());
}

// The first key of line: the exercise steps over what no key types (joiners).
QString firstKeyText(const QString &line)
{
    for (int index = 0; index < line.size(); ++index) {
        if (KeyTable::typesCharacter(line.at(index)))
            return keyAt(line, index);
    }
    return QString();
}

Utterances spoken(
    const QString &text, Utterance::Delivery delivery = Utterance::Delivery::Interrupt)
{
    if (text.isEmpty())
        return {};
    return { Utterance::speech(text, delivery) };
}

// The program's own text as it is said: its lines run on with a pause between them.
QString said(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString joined = text;
    joined.replace(lineBreaks, SpokenForms::pause());
    return SpokenForms::sentence(joined);
}

} // namespace

Utterances screenOpened(const QString &title, const QString &description)
{
    Utterances both = spoken(said(title));
    both << spoken(said(description), Utterance::Delivery::Queue);
    return both;
}

Utterances focusMoved(const QString &name, const QString &description)
{
    if (name.isEmpty())
        return {};
    QString text = said(name);
    if (!description.isEmpty())
        text += SpokenForms::pause() + said(description);
    return spoken(text);
}

Utterances fieldFocused(const QString &name, const QString &text, const QString &description)
{
    QStringList parts;
    for (const QString &part : { said(name), SpokenForms::word(text), said(description) }) {
        if (!part.isEmpty())
            parts << part;
    }
    return spoken(parts.join(SpokenForms::pause()));
}

Utterances characterEntered(const QString &character, bool hidden)
{
    // A hidden field's character is never said: only that one was typed.
    return spoken(
        hidden ? LetterNames::brief(QStringLiteral("*")) : LetterNames::spoken(character));
}

Utterances message(const QString &text)
{
    return spoken(said(text));
}

Utterances switched(bool on)
{
    return spoken(SpokenForms::sentence(
        on ? QStringLiteral("التوجيه الصوتي مفعّل") : QStringLiteral("التوجيه الصوتي متوقف")));
}

QString unavailableNotice()
{
    return QStringLiteral("التوجيه الصوتي غير متاح: لا تعمل خدمة النطق");
}

QString letterCue(const QString &key)
{
    return key.isEmpty() ? QString() : LetterNames::brief(key);
}

QString fingerCue(const QString &key, int finger)
{
    if (key.isEmpty())
        return QString();
    const QString name = LetterNames::spoken(key);
    const QString fingerName = FingerNames::arabic(finger);
    return fingerName.isEmpty() ? name
                                : name + SpokenForms::pause() + SpokenForms::sentence(fingerName);
}

QString wrongKeyCue(const QString &pressed, const QString &expected, int finger)
{
    return LetterNames::spoken(pressed) + QLatin1Char(' ')
        + SpokenForms::sentence(QStringLiteral("بدل")) + QLatin1Char(' ')
        + fingerCue(expected, finger);
}

Utterances lineStarted(const QString &line)
{
    Utterances said = spoken(SpokenForms::line(line));
    said << spoken(letterCue(firstKeyText(line)), Utterance::Delivery::Queue);
    return said;
}

Utterances keystroke(const KeystrokeResult &result, QChar typed, const TypingGuidance &guidance,
    const QString &currentLine)
{
    using Outcome = KeystrokeResult::Outcome;
    if (result.outcome == Outcome::Ignored || result.exerciseFinished)
        return {};
    if (result.newLine)
        return lineStarted(currentLine);
    const QString key = nextKeyText(guidance, currentLine);
    if (result.outcome == Outcome::Refused) {
        Utterances said { Utterance::wrongKeySound() };
        if (!key.isEmpty())
            said << Utterance::speech(
                wrongKeyCue(QString(typed), key, guidance.fingerDot), Utterance::Delivery::Queue);
        return said;
    }
    return spoken(letterCue(key));
}

Utterances paused(const TypingGuidance &guidance, const QString &currentLine)
{
    return spoken(fingerCue(nextKeyText(guidance, currentLine), guidance.fingerDot),
        Utterance::Delivery::Queue);
}

Utterances wordFalling(const QString &word)
{
    return spoken(SpokenForms::word(word), Utterance::Delivery::Queue);
}

Utterances wordCaught(const QString &word)
{
    return spoken(SpokenForms::sentence(QStringLiteral("أحسنت")) + SpokenForms::pause()
        + SpokenForms::word(word));
}

Utterances wordMissed(const QString &word)
{
    return spoken(SpokenForms::sentence(QStringLiteral("فاتتك")) + SpokenForms::pause()
        + SpokenForms::word(word));
}

} // namespace VoiceScript
