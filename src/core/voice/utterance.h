// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One thing the voice says, or the short sound it makes instead of speech.
struct Utterance
{
    enum class Kind {
        Speech,
        // A wrong key: a short sound, quicker to take in than a word.
        WrongKeySound,
    };

    // What becomes of whatever is being said when this utterance comes.
    enum class Delivery {
        // Cuts it short: the trainee has moved on, and the old news would lag behind the keys.
        Interrupt,
        // Waits for it to end: this follows on from it (the first letter after the line).
        Queue,
    };

    Kind kind = Kind::Speech;
    QString text;
    Delivery delivery = Delivery::Interrupt;

    static Utterance speech(const QString &text, Delivery delivery = Delivery::Interrupt)
    {
        return { Kind::Speech, text, delivery };
    }
    static Utterance wrongKeySound()
    {
        return { Kind::WrongKeySound, QString(), Delivery::Interrupt };
    }

    bool operator==(const Utterance &other) const
    {
        return kind == other.kind && text == other.text && delivery == other.delivery;
    }
};
