// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignment.h"

#include "dictationrecordings.h"
#include "gamewordlists.h"
#include "lessoncatalogue.h"
#include "passagecatalogue.h"

namespace {

// The highest item a Practice assignment may have, counted in minutes (see lastItem).
constexpr int LongestPracticeMinutes = 120;

} // namespace

QString Assignment::kindName(Kind kind)
{
    switch (kind) {
    case Kind::PassTest:
        return QStringLiteral("pass-test");
    case Kind::Dictation:
        return QStringLiteral("dictation");
    case Kind::GameLevel:
        return QStringLiteral("game-level");
    case Kind::Practice:
        return QStringLiteral("practice");
    }
    // Reached only for a value outside the four named kinds.
    return QString();
}

// Searches AllKinds and compares each kindName, so the two functions stay inverse. A name no kind
// has gives nullopt.
std::optional<Assignment::Kind> Assignment::kindFromName(const QString &name)
{
    for (Kind kind : AllKinds) {
        if (kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

int Assignment::lastItem(Kind kind)
{
    switch (kind) {
    case Kind::PassTest:
        return LessonCatalogue::LessonCount;
    case Kind::Dictation:
        return PassageCatalogue::PassageCount;
    case Kind::GameLevel:
        return GameWordLists::LevelCount;
    case Kind::Practice:
        return LongestPracticeMinutes;
    }
    // Gives 0 for a value outside the named kinds, which makes isValid fail for any item, since an
    // item must be at least 1.
    return 0;
}

QStringList Assignment::speeds()
{
    return DictationRecordings::speeds();
}

bool Assignment::isValid() const
{
    // An empty speed means any speed and passes here. A non-empty speed must be one of
    // DictationRecordings' speeds.
    if (kind == Kind::Dictation && !speed.isEmpty() && !speeds().contains(speed))
        return false;
    const int last = lastItem(kind);
    // Only pass tests are held to a score from 1 to 100; the other kinds ignore minScore. A target
    // speed, when set, must be positive. For example, a Practice assignment with item 150 fails
    // because lastItem gives 120.
    const bool scoreFits = kind != Kind::PassTest || (minScore >= 1 && minScore <= 100);
    const bool speedFits = !targetSpeed || *targetSpeed > 0;
    return item >= 1 && item <= last && scoreFits && speedFits && due.isValid() && setOn.isValid()
        && due >= setOn;
}
