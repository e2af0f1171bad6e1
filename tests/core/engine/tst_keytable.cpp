// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keytable.h"

#include <QSet>
#include <QTest>

class TestKeyTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every key test below indexes through KeyTable::key, so the layout of the table is checked
    // first.
    void hasFiftyKeysInIndexOrder()
    {
        // The table has KeyCount entries, and each one's index field equals its position, so
        // key(i) can be looked up by position.
        QCOMPARE(KeyTable::keys().size(), KeyTable::KeyCount);
        for (int i = 0; i < KeyTable::KeyCount; ++i)
            QCOMPARE(KeyTable::key(i).index, i);
        // Each special key sits at its named index with the matching kind.
        QCOMPARE(KeyTable::key(KeyTable::EnterIndex).kind, KeyDefinition::Kind::Enter);
        QCOMPARE(KeyTable::key(KeyTable::RightShiftIndex).kind, KeyDefinition::Kind::RightShift);
        QCOMPARE(KeyTable::key(KeyTable::LeftShiftIndex).kind, KeyDefinition::Kind::LeftShift);
    }

    // The highlighter relies on every character standing in exactly one slot.
    void everyCharacterOccursOnce()
    {
        // Collects every non-empty slot; a second sight of a character fails and prints that
        // character.
        QSet<QString> seen;
        for (const KeyDefinition &key : KeyTable::keys()) {
            for (const QString &slot : { key.unshifted, key.shifted }) {
                if (slot.isEmpty())
                    continue;
                // Every filled slot is a single QChar; the two-letter text of a lam-alef key comes
                // from typedText, not from a slot.
                QCOMPARE(slot.size(), 1);
                QVERIFY2(!seen.contains(slot), qPrintable(slot));
                seen.insert(slot);
            }
        }
        // 47 character keys with two slots each; four slots belong to lam-alef pairs.
        QCOMPARE(seen.size(), 47 * 2 - 4);
    }

    void physicalKeysAreDistinct()
    {
        // Each physical key needs a positive X keycode that no other key shares.
        QSet<int> keycodes;
        for (const KeyDefinition &key : KeyTable::keys()) {
            QVERIFY(key.xKeycode > 0);
            QVERIFY(!keycodes.contains(key.xKeycode));
            keycodes.insert(key.xKeycode);
            // Comparing with &key means keyForXKeycode must point into the same storage that
            // keys() walks, not at a copy.
            QCOMPARE(KeyTable::keyForXKeycode(key.xKeycode), &key);
        }
        // A keycode that no key uses gives nullptr.
        QCOMPARE(KeyTable::keyForXKeycode(94), nullptr);
    }

    void tellsWhichCharactersAKeyTypes_data()
    {
        // typesCharacter takes one QChar; space and carriage return count as typed.
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("typed");
        QTest::newRow("a letter") << QChar(u'ش') << true;
        QTest::newRow("a shifted mark") << QChar(u'ً') << true;
        QTest::newRow("the Latin comma") << QChar(u',') << true;
        // The alef of a lam-alef key counts as typed, along with the letters and marks in the
        // slots.
        QTest::newRow("alef of a lam-alef key") << QChar(u'آ') << true;
        QTest::newRow("the space bar") << QChar(u' ') << true;
        QTest::newRow("Enter") << QChar(13) << true;
        // An ellipsis, a zero-width joiner and a Latin letter are typed by no key.
        QTest::newRow("an ellipsis") << QChar(0x2026) << false;
        QTest::newRow("a zero width joiner") << QChar(0x200D) << false;
        QTest::newRow("a Latin letter") << QChar(u'a') << false;
    }

    void tellsWhichCharactersAKeyTypes()
    {
        QFETCH(QChar, character);
        QFETCH(bool, typed);
        QCOMPARE(KeyTable::typesCharacter(character), typed);
    }

    void lamAlefKeysTypeTwoLetters_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("typed");
        // typedText gives both letters of a lam-alef pair for keys 40, 27 and 33 as the shift
        // state picks; key 33 unshifted gives lam alone, and Enter gives empty text.
        QTest::newRow("key 40") << 40 << false << QStringLiteral("لا");
        QTest::newRow("key 40 shifted") << 40 << true << QStringLiteral("لآ");
        QTest::newRow("key 27 shifted") << 27 << true << QStringLiteral("لإ");
        QTest::newRow("key 33 shifted") << 33 << true << QStringLiteral("لأ");
        QTest::newRow("key 33 plain lam") << 33 << false << QStringLiteral("ل");
        QTest::newRow("Enter types nothing") << 19 << false << QString();
    }

    void lamAlefKeysTypeTwoLetters()
    {
        QFETCH(int, index);
        QFETCH(bool, shift);
        QFETCH(QString, typed);
        QCOMPARE(KeyTable::typedText(KeyTable::key(index), shift), typed);
    }

    void findsTheKeyWhosePictureHoldsACharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("index");
        // keyIndexFor returns the index of the key whose slots hold the character, or −1 when
        // there is none.
        QTest::newRow("unshifted ش") << QStringLiteral("ش") << 46;
        QTest::newRow("shifted أ on the ا key") << QStringLiteral("أ") << 13;
        QTest::newRow("shifted إ") << QStringLiteral("إ") << 26;
        // Lam is found on its own key 33 rather than on key 40, which types lam-alef.
        QTest::newRow("ل on its own key, not the lam-alef key") << QStringLiteral("ل") << 33;
        // A carriage return maps to EnterIndex.
        QTest::newRow("Enter") << QStringLiteral("\r") << KeyTable::EnterIndex;
        // Unlike typesCharacter, which is true for space, keyIndexFor returns −1 for it.
        QTest::newRow("the space bar is not in the table") << QStringLiteral(" ") << -1;
        QTest::newRow("a Latin letter") << QStringLiteral("q") << -1;
    }

    void findsTheKeyWhosePictureHoldsACharacter()
    {
        QFETCH(QString, character);
        QFETCH(int, index);
        // Only the first QChar of the row's text is looked up.
        QCOMPARE(KeyTable::keyIndexFor(character.at(0)), index);
    }
};

QTEST_GUILESS_MAIN(TestKeyTable)
#include "tst_keytable.moc"
