// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keytable.h"

#include <QHash>
#include <QSet>

namespace {

using Kind = KeyDefinition::Kind;
using Side = KeyDefinition::ShiftSide;

// The kind stays at its default, Character. An empty literal gives an empty text, which typedText
// and the ligature list read as a key that types a lam-alef pair, as keys 27, 33 and 40 do.
KeyDefinition characterKey(int index, int left, int top, int width, int height,
    const char *unshifted, const char *shifted, Side side, int xKeycode)
{
    KeyDefinition key;
    key.index = index;
    key.twips = QRect(left, top, width, height);
    key.unshifted = QString::fromUtf8(unshifted);
    key.shifted = QString::fromUtf8(shifted);
    key.side = side;
    key.xKeycode = xKeycode;
    return key;
}

// Control keys keep empty texts and side None. So typedText returns nothing for them, and
// shiftKeyIndex gives -1.
KeyDefinition controlKey(
    int index, Kind kind, int left, int top, int width, int height, int xKeycode)
{
    KeyDefinition key;
    key.index = index;
    key.kind = kind;
    key.twips = QRect(left, top, width, height);
    key.xKeycode = xKeycode;
    return key;
}

// Each entry's index must equal its position in the vector, because key(index) reads by position
// and the header's EnterIndex 19, RightShiftIndex 34 and LeftShiftIndex 45 point into it. The
// entries follow no keyboard row order, so a new key goes at the end with the next index, and
// KeyCount must grow with it.
QVector<KeyDefinition> buildKeys()
{
    // The side names the Shift picture that a shifted character lights. For example, key 13 is R,
    // so its shifted "أ" lights key 34.
    const Side L = Side::Left;
    const Side R = Side::Right;
    // Index, design rectangle in twips, unshifted and shifted character, Shift side, X keycode.
    return {
        characterKey(0, 9780, 4095, 465, 330, "\\", "|", R, 51),
        characterKey(1, 3765, 4095, 465, 330, "1", "!", L, 10),
        characterKey(2, 4260, 4095, 480, 345, "2", "@", L, 11),
        characterKey(3, 4770, 4095, 465, 345, "3", "#", L, 12),
        characterKey(4, 5265, 4095, 465, 330, "4", "$", L, 13),
        characterKey(5, 5775, 4095, 465, 330, "5", "%", L, 14),
        characterKey(6, 6270, 4095, 465, 330, "6", "^", L, 15),
        characterKey(7, 6765, 4095, 480, 315, "7", "&", R, 16),
        characterKey(8, 7275, 4095, 465, 345, "8", "*", R, 17),
        characterKey(9, 7770, 4095, 465, 345, "9", ")", R, 18),
        characterKey(10, 8265, 4095, 480, 345, "0", "(", R, 19),
        characterKey(11, 8775, 4095, 465, 345, "-", "_", R, 20),
        characterKey(12, 9285, 4095, 465, 345, "=", "+", R, 21),
        characterKey(13, 6540, 4830, 480, 330, "ا", "أ", R, 43),
        characterKey(14, 7050, 4830, 465, 330, "ت", "ـ", R, 44),
        characterKey(15, 7545, 4830, 465, 330, "ن", "،", R, 45),
        characterKey(16, 8055, 4830, 465, 330, "م", "/", R, 46),
        characterKey(17, 8550, 4830, 465, 330, "ك", ":", R, 47),
        characterKey(18, 9060, 4830, 465, 315, "ط", "\"", R, 48),
        controlKey(19, Kind::Enter, 9960, 4470, 795, 690, 36),
        characterKey(20, 9435, 4470, 465, 330, "د", ">", R, 35),
        characterKey(21, 8925, 4470, 480, 330, "ج", "<", R, 34),
        characterKey(22, 8430, 4470, 465, 330, "ح", "؛", R, 33),
        characterKey(23, 7935, 4470, 465, 330, "خ", "×", R, 32),
        characterKey(24, 7425, 4470, 465, 330, "ه", "÷", R, 31),
        characterKey(25, 6930, 4470, 465, 330, "ع", "‘", R, 30),
        characterKey(26, 6435, 4470, 465, 345, "غ", "إ", L, 29),
        characterKey(27, 5925, 4470, 465, 330, "ف", "", L, 28),
        characterKey(28, 5415, 4470, 480, 345, "ق", "ٌ", L, 27),
        characterKey(29, 4920, 4470, 465, 330, "ث", "ُ", L, 26),
        characterKey(30, 4425, 4470, 465, 330, "ص", "ً", L, 25),
        characterKey(31, 3915, 4470, 465, 330, "ض", "َ", L, 24),
        characterKey(32, 3255, 4095, 480, 345, "ذ", "ّ", L, 49),
        characterKey(33, 6045, 4830, 465, 330, "ل", "", L, 42),
        controlKey(34, Kind::RightShift, 9375, 5220, 1380, 315, 62),
        characterKey(35, 8865, 5220, 465, 345, "ظ", "؟", R, 61),
        characterKey(36, 8355, 5220, 480, 330, "ز", ".", R, 60),
        characterKey(37, 7860, 5220, 465, 345, "و", ",", R, 59),
        characterKey(38, 7365, 5220, 465, 330, "ة", "’", R, 58),
        characterKey(39, 6855, 5220, 480, 330, "ى", "آ", R, 57),
        characterKey(40, 6360, 5220, 465, 345, "", "", L, 56),
        characterKey(41, 5850, 5220, 480, 345, "ر", "{", L, 55),
        characterKey(42, 5355, 5220, 465, 345, "ؤ", "}", L, 54),
        characterKey(43, 4845, 5220, 480, 345, "ء", "ْ", L, 53),
        characterKey(44, 4350, 5220, 465, 345, "ئ", "~", L, 52),
        controlKey(45, Kind::LeftShift, 3270, 5220, 1020, 330, 50),
        characterKey(46, 4035, 4830, 465, 345, "ش", "ِ", L, 38),
        characterKey(47, 4545, 4830, 465, 330, "س", "ٍ", L, 39),
        characterKey(48, 5040, 4830, 465, 330, "ي", "]", L, 40),
        characterKey(49, 5535, 4830, 480, 345, "ب", "[", L, 41),
    };
}

} // namespace

const QVector<KeyDefinition> &KeyTable::keys()
{
    // The table is built on the first call and kept for the program's life, so the references that
    // key() and the other look-ups hand out stay valid.
    static const QVector<KeyDefinition> table = buildKeys();
    return table;
}

const KeyDefinition &KeyTable::key(int index)
{
    // The index is not range-checked here; the caller must pass 0 to KeyCount - 1.
    return keys().at(index);
}

const QVector<LigatureKey> &KeyTable::ligatures()
{
    // Each pair fills an empty slot of its key: key 40 unshifted and shifted, and keys 27 and 33
    // shifted. typedText finds a pair by matching keyIndex and withShift. The pair texts all
    // differ, so at most one of them can match a given text.
    static const QVector<LigatureKey> pairs = {
        { QStringLiteral("لا"), 40, false },
        { QStringLiteral("لإ"), 27, true },
        { QStringLiteral("لأ"), 33, true },
        { QStringLiteral("لآ"), 40, true },
    };
    return pairs;
}

const KeyDefinition *KeyTable::keyForXKeycode(int xKeycode)
{
    // This maps each X keycode to a key index and is built once. insert replaces, so if two keys
    // shared a keycode, the later one in the table would win.
    static const QHash<int, int> indexByKeycode = [] {
        QHash<int, int> map;
        for (const KeyDefinition &key : keys())
            map.insert(key.xKeycode, key.index);
        return map;
    }();
    const auto found = indexByKeycode.constFind(xKeycode);
    // The result points into the static table; a keycode that no entry carries gives nullptr.
    return found == indexByKeycode.cend() ? nullptr : &keys().at(*found);
}

QString KeyTable::typedText(const KeyDefinition &key, bool shift)
{
    // Enter and both Shift keys type nothing through this function.
    if (!key.isCharacterKey())
        return {};
    const QString &character = shift ? key.shifted : key.unshifted;
    // A key's own character comes first. For example, key 13 with shift gives "أ".
    if (!character.isEmpty())
        return character;
    // This is reached only for an empty slot. Key 33 with shift matches {"لأ", 33, true} and
    // returns the pair; an empty slot that no ligature names returns empty.
    for (const LigatureKey &ligature : ligatures()) {
        if (ligature.keyIndex == key.index && ligature.withShift == shift)
            return ligature.pair;
    }
    return {};
}

bool KeyTable::typesCharacter(QChar c)
{
    // The set is built once from every key's typedText in both shift states, so each half of a
    // lam-alef pair is counted. The space and 13 are added by hand because no entry holds them.
    static const QSet<QChar> typed = [] {
        QSet<QChar> characters { QChar(u' '), QChar(13) };
        for (const KeyDefinition &key : keys()) {
            for (const bool shift : { false, true }) {
                for (const QChar character : typedText(key, shift))
                    characters.insert(character);
            }
        }
        return characters;
    }();
    return typed.contains(c);
}

int KeyTable::keyIndexFor(QChar c)
{
    static const QHash<QChar, int> indexByCharacter = [] {
        // Enter is seeded first. Keys are then scanned in index order, unshifted before shifted,
        // and the contains check keeps the first key that holds a character. Empty slots and
        // two-character texts are skipped, which is why pair halves only come from keys that hold
        // them alone.
        QHash<QChar, int> map { { QChar(13), EnterIndex } };
        for (const KeyDefinition &key : keys()) {
            for (const QString &character : { key.unshifted, key.shifted }) {
                if (character.size() == 1 && !map.contains(character.at(0)))
                    map.insert(character.at(0), key.index);
            }
        }
        return map;
    }();
    // The result is -1 for the space and for any character no picture holds.
    return indexByCharacter.value(c, -1);
}

int KeyTable::shiftKeyIndex(KeyDefinition::ShiftSide side)
{
    switch (side) {
    case KeyDefinition::ShiftSide::Left:
        return LeftShiftIndex;
    case KeyDefinition::ShiftSide::Right:
        return RightShiftIndex;
    // Control keys carry None, so they map to no Shift picture.
    case KeyDefinition::ShiftSide::None:
        break;
    }
    return -1;
}
