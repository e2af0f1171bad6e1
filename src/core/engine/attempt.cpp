// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempt.h"

#include "passtestscore.h"

QString Attempt::kindName(Kind kind)
{
    // The closing empty return is reached only for a value outside the listed kinds.
    switch (kind) {
    case Kind::Lesson:
        return QStringLiteral("lesson");
    case Kind::PassTest:
        return QStringLiteral("pass-test");
    case Kind::Dictation:
        return QStringLiteral("dictation");
    case Kind::Exercise:
        return QStringLiteral("exercise");
    case Kind::Game:
        return QStringLiteral("game");
    case Kind::Practice:
        return QStringLiteral("practice");
    }
    return {};
}

std::optional<Attempt::Kind> Attempt::kindFromName(const QString &name)
{
    // Inverse of kindName() by a linear scan over AllKinds; a name that differs even in letter
    // case gives nullopt.
    for (const Kind kind : AllKinds) {
        if (kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

int Attempt::netSpeed(int typedLetters, int errors, int seconds)
{
    // Splits the seconds into the clock's minutes and seconds for PassTestScore: 150 seconds is
    // passed as 2 and 30.
    return PassTestScore::netSpeedFor(errors, seconds / 60, seconds % 60, typedLetters);
}

double Attempt::accuracy() const
{
    // Errors count as keys too: 90 right and 10 errors give 0.9.
    const int keys = typedLetters + errors;
    return keys == 0 ? 1.0 : double(typedLetters) / keys;
}
