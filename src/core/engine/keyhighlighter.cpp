// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyhighlighter.h"

#include <QHash>

namespace {

// The lighting of every single character in the table, built once: the table holds each
// character at most once, so one look-up replaces the search through fifty keys.
const QHash<QChar, KeyLighting> &lightingByCharacter()
{
    static const QHash<QChar, KeyLighting> map = [] {
        QHash<QChar, KeyLighting> result;
        // Walk the keys backwards so that, should a character ever appear twice, the key with
        // the lower index wins, as a search in index order would find it.
        const QVector<KeyDefinition> &keys = KeyTable::keys();
        for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
            if (!key->isCharacterKey())
                continue;
            if (key->shifted.size() == 1) {
                KeyLighting lighting;
                lighting.keys.set(key->index);
                lighting.keys.set(KeyTable::shiftKeyIndex(key->side));
                result.insert(key->shifted.at(0), lighting);
            }
            if (key->unshifted.size() == 1) {
                KeyLighting lighting;
                lighting.keys.set(key->index);
                result.insert(key->unshifted.at(0), lighting);
            }
        }
        return result;
    }();
    return map;
}

} // namespace

KeyLighting KeyHighlighter::lightLetter(int code, const QString &c, const QString &following)
{
    KeyLighting lighting;
    if (c == QLatin1String(" ")) {
        lighting.spaceBar = true;
        return lighting;
    }
    if (code == EnterCode) {
        lighting.keys.set(KeyTable::EnterIndex);
        return lighting;
    }
    // A lam followed by an alef is typed with one key, so the pair is tried before the lam alone.
    const QString pair = c + following;
    for (const LigatureKey &ligature : KeyTable::ligatures()) {
        if (pair == ligature.pair) {
            lighting.keys.set(ligature.keyIndex);
            if (ligature.withShift)
                lighting.keys.set(KeyTable::shiftKeyIndex(KeyTable::key(ligature.keyIndex).side));
            return lighting;
        }
    }
    if (c.size() == 1)
        return lightingByCharacter().value(c.at(0));
    return lighting;
}
