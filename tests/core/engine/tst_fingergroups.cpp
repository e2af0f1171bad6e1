// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingergroups.h"
#include "keytable.h"

#include <QTest>

// Registers std::optional<Finger> with the meta-type system, so it can serve as a QTest column
// type and be read by QFETCH.
Q_DECLARE_METATYPE(std::optional<Finger>)

class TestFingerGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachCharacterHasTheFingerOfItsKey_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<std::optional<Finger>>("finger");
        // An empty optional is the expected result for a character that no finger types.
        const auto none = std::optional<Finger>();
        QTest::newRow("ش") << "ش" << std::optional(Finger::LeftLittle);
        QTest::newRow("ك") << "ك" << std::optional(Finger::RightLittle);
        QTest::newRow("ل") << "ل" << std::optional(Finger::LeftIndex);
        QTest::newRow("ا") << "ا" << std::optional(Finger::RightIndex);
        // Marks map to fingers just like letters: shadda to the left little finger, sukun to the
        // left ring finger.
        QTest::newRow("shadda") << "\u0651" << std::optional(Finger::LeftLittle);
        QTest::newRow("sukun") << "\u0652" << std::optional(Finger::LeftRing);
        // Characters in two groups go to the finger of the key that types them.
        QTest::newRow("space: left thumb") << " " << std::optional(Finger::LeftThumb);
        QTest::newRow("أ, on the key of ا: right index")
            << "أ" << std::optional(Finger::RightIndex);
        QTest::newRow("full stop, on the key of ز: right ring")
            << "." << std::optional(Finger::RightRing);
        QTest::newRow("_, on the key of -: right little")
            << "_" << std::optional(Finger::RightLittle);
        QTest::newRow("Arabic comma, on the key of ن: right middle")
            << "،" << std::optional(Finger::RightMiddle);
        // A bracket, digits, a Latin letter and empty text have no finger: fingerFor returns
        // nullopt rather than some default finger.
        QTest::newRow("(") << "(" << none;
        QTest::newRow("0") << "0" << none;
        QTest::newRow("9") << "9" << none;
        QTest::newRow("Latin letter") << "a" << none;
        QTest::newRow("empty text") << "" << none;
    }

    void eachCharacterHasTheFingerOfItsKey()
    {
        QFETCH(QString, c);
        QFETCH(std::optional<Finger>, finger);
        // Comparing the optionals needs both to be empty, or both present with the same finger.
        QCOMPARE(FingerGroups::fingerFor(c), finger);
    }

    // Whatever a key types, shifted or not, the finger shown is the one that presses that key:
    // the finger of its own character.
    void everyCharacterOfAKeyHasThatKeysFinger()
    {
        // Goes through every key in the table; a key whose own unshifted character has no finger
        // is skipped, since there is nothing to compare.
        for (const KeyDefinition &key : KeyTable::keys()) {
            const std::optional<Finger> keyFinger = FingerGroups::fingerFor(key.unshifted);
            if (!keyFinger)
                continue;
            const std::optional<Finger> shifted = FingerGroups::fingerFor(key.shifted);
            // A shifted character without a finger is allowed; only one that has a finger must
            // match its key's finger.
            if (shifted) {
                // On failure, the message names the shifted character and its key's unshifted
                // character.
                QVERIFY2(*shifted == *keyFinger,
                    qPrintable(key.shifted + QStringLiteral(" on the key of ") + key.unshifted));
            }
        }
    }

    void fingersAreNumberedLikeTheirDots()
    {
        // The enum runs from 1 for the left little finger, through 5 for the left thumb, to 10 for
        // the right little finger, so casting it gives the dot's number.
        QCOMPARE(static_cast<int>(Finger::LeftLittle), 1);
        QCOMPARE(static_cast<int>(Finger::LeftThumb), 5);
        QCOMPARE(static_cast<int>(Finger::RightLittle), 10);
    }
};

QTEST_GUILESS_MAIN(TestFingerGroups)
#include "tst_fingergroups.moc"
