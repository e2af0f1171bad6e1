// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typeabletext.h"

#include "keytable.h"

#include <QRegularExpression>
#include <QSet>

bool TypeableText::typedForThePupil(QChar c)
{
    return c == QChar(0x200C) || c == QChar(0x200D) || c == QChar(0x2026);
}

TypeableText::Result TypeableText::clean(const QString &text)
{
    Result result;
    // Holds each distinct key index met in a kept letter, plus -1 for the space bar; its size
    // becomes result.keys, so a key struck many times counts once.
    QSet<int> keys;
    // CR LF is tried before a lone CR, so a Windows line break makes one split rather than two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    for (QString line : text.split(lineBreak)) {
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        QString kept;
        for (const QChar c : std::as_const(line)) {
            // Spaces and characters typed for the pupil stay in the line but count as neither
            // letters nor keys.
            if (c == QLatin1Char(' ') || typedForThePupil(c)) {
                kept += c;
                continue;
            }
            if (!KeyTable::typesCharacter(c) || c == QChar(13)) {
                if (!result.refused.contains(c))
                    result.refused += c;
                continue;
            }
            kept += c;
            ++result.letters;
            const int key = KeyTable::keyIndexFor(c);
            // A typeable character with no key index still counts as a letter but adds no key.
            if (key >= 0)
                keys.insert(key);
        }
        // Trims both ends and turns each run of spaces into one: "  ab   c " becomes "ab c".
        kept = kept.simplified();
        if (kept.isEmpty())
            continue;
        // Only a space left inside a line counts the space bar, since spaces at the ends were just
        // trimmed away.
        if (kept.contains(QLatin1Char(' ')))
            keys.insert(-1);
        result.lines << kept;
    }
    result.keys = int(keys.size());
    return result;
}
