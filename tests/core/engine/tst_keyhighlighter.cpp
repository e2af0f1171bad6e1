// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyhighlighter.h"

#include <QTest>

class TestKeyHighlighter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the character, the one after it on the line, and the key indexes expected in
    // ascending order; the rows show 34 as right Shift and 45 as left Shift.
    void lightsTheKeyAndShiftOfACharacter_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("following");
        QTest::addColumn<QVector<int>>("keys");
        QTest::newRow("ف alone") << "ف"
                                 << "ي" << QVector<int> { 27 };
        QTest::newRow("ل before ي") << "ل"
                                    << "ي" << QVector<int> { 33 };
        QTest::newRow("ل at line end") << "ل"
                                       << "" << QVector<int> { 33 };
        // Lam before a plain alef lights only key 40, not lam's own key 33: the next character
        // chooses the key.
        QTest::newRow("لا: the lam-alef key only") << "ل"
                                                   << "ا" << QVector<int> { 40 };
        // With a hamza or madda alef after it, lam lights 33, 27 or 40, chosen by the following
        // alef, plus left Shift.
        QTest::newRow("لأ: key 33 with left Shift") << "ل"
                                                    << "أ" << QVector<int> { 33, 45 };
        QTest::newRow("لإ: key 27 with left Shift") << "ل"
                                                    << "إ" << QVector<int> { 27, 45 };
        QTest::newRow("لآ: key 40 with left Shift") << "ل"
                                                    << "آ" << QVector<int> { 40, 45 };
        // Lesson 12 sentence 3 starts with lam, fatha, alef: no lam-alef key.
        QTest::newRow("ل before fatha") << "ل"
                                        << "\u064E" << QVector<int> { 33 };
        // Only the following character is looked at: an alef that comes after lam on the line
        // still lights its own key 13.
        QTest::newRow("alef after lam is alef alone") << "ا"
                                                      << "ل" << QVector<int> { 13 };
        QTest::newRow("أ: key 13 with right Shift") << "أ"
                                                    << "" << QVector<int> { 13, 34 };
        QTest::newRow("fatha: key 31 with left Shift") << "\u064E"
                                                       << "" << QVector<int> { 31, 45 };
        QTest::newRow("shadda: key 32 with left Shift") << "\u0651"
                                                        << "\u064E" << QVector<int> { 32, 45 };
        // The following character matters only for lam: a digit after the bracket leaves key 10
        // with right Shift.
        QTest::newRow("(: key 10 with right Shift") << "("
                                                    << "1" << QVector<int> { 10, 34 };
        QTest::newRow("_ is shifted minus") << "_"
                                            << "" << QVector<int> { 11, 34 };
        // Key 35 with right Shift comes out as 34 then 35, since the list is in ascending order.
        QTest::newRow("؟: key 35 with right Shift") << "؟"
                                                    << "" << QVector<int> { 34, 35 };
        QTest::newRow("digit 0 unshifted") << "0"
                                           << "" << QVector<int> { 10 };
        // Index 0 is a valid key, so a lit key 0 cannot mean that no key is lit.
        QTest::newRow("reverse solidus") << "\\"
                                         << "" << QVector<int> { 0 };
        // A character that no key types lights nothing at all, not even Shift.
        QTest::newRow("Latin letter: nothing") << "a"
                                               << "" << QVector<int> {};
        QTest::newRow("empty text: nothing") << ""
                                             << "" << QVector<int> {};
    }

    void lightsTheKeyAndShiftOfACharacter()
    {
        QFETCH(QString, c);
        QFETCH(QString, following);
        QFETCH(QVector<int>, keys);
        // lightLetter takes the first UTF-16 unit as a code, with 0 for empty text, as well as the
        // text itself.
        const int code = c.isEmpty() ? 0 : c.at(0).unicode();
        const KeyLighting lighting = KeyHighlighter::lightLetter(code, c, following);
        QCOMPARE(lighting.keyIndexes(), keys);
        // None of these rows lights the space bar.
        QVERIFY(!lighting.spaceBar);
    }

    void spaceLightsOnlyTheSpaceBar()
    {
        // Space as text lights the bar alone: keys.none() holds, so neither a key nor Shift is
        // lit.
        const KeyLighting lighting = KeyHighlighter::lightLetter(' ', QStringLiteral(" "), "ل");
        QVERIFY(lighting.spaceBar);
        QVERIFY(lighting.keys.none());
        // A space wins over the Enter code.
        QVERIFY(KeyHighlighter::lightLetter(13, QStringLiteral(" "), {}).spaceBar);
    }

    void enterCodeLightsEnterWhateverTheCharacter()
    {
        // Code 13 lights Enter whatever the text is: a letter, a Latin letter or empty text, even
        // with alef after it.
        for (const QString &c : { QStringLiteral("ل"), QStringLiteral("x"), QString() }) {
            const KeyLighting lighting = KeyHighlighter::lightLetter(13, c, QStringLiteral("ا"));
            // Index 19 is the Enter key in the key table tests too.
            QCOMPARE(lighting.keyIndexes(), QVector<int> { 19 });
            QVERIFY(!lighting.spaceBar);
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyHighlighter)
#include "tst_keyhighlighter.moc"
