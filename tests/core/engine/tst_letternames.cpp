// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keytable.h"
#include "letternames.h"

#include <QHash>
#include <QTest>

class TestLetterNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whatever the keyboard types, a pupil who cannot see it hears it named; two characters
    // with one name, or one brief name, could not be told apart.
    void everyTypedCharacterHasItsOwnName()
    {
        // The space and carriage return come from no key's typedText, so they are added by hand
        // before every non-empty typedText for both shift states, lam-alef pairs included.
        QStringList typed { QStringLiteral(" "), QString(QChar(13)) };
        for (const KeyDefinition &key : KeyTable::keys()) {
            for (const bool shift : { false, true }) {
                const QString text = KeyTable::typedText(key, shift);
                if (!text.isEmpty())
                    typed << text;
            }
        }
        // Both maps point from a name back to its text, so a clash's message can name both
        // characters.
        QHash<QString, QString> characterByName;
        QHash<QString, QString> characterByBriefName;
        for (const QString &text : std::as_const(typed)) {
            const QString name = LetterNames::arabic(text);
            // An empty full name fails; brief names get no such check, but two empty ones would
            // still clash below.
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("no name for ") + text));
            QVERIFY2(!characterByName.contains(name),
                qPrintable(name + QStringLiteral(" names ") + text + QStringLiteral(" and ")
                    + characterByName.value(name)));
            characterByName.insert(name, text);
            // Brief names must be unique as well, since a keystroke's cue speaks only the brief
            // name.
            const QString brief = LetterNames::brief(text);
            QVERIFY2(!characterByBriefName.contains(brief),
                qPrintable(brief + QStringLiteral(" names ") + text + QStringLiteral(" and ")
                    + characterByBriefName.value(brief)));
            characterByBriefName.insert(brief, text);
        }
    }

    // The name, and the brief name a keystroke's cue says, where there is one; else the text.
    void spokenFallsBackToTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("brief");
        // For a letter and a mark the full and brief names are the same; a hamza seat and a
        // lam-alef have a shorter brief name.
        QTest::newRow("letter") << QStringLiteral("ش") << QStringLiteral("شين")
                                << QStringLiteral("شين");
        QTest::newRow("mark") << QStringLiteral("ّ") << QStringLiteral("شَدَّة")
                              << QStringLiteral("شَدَّة");
        QTest::newRow("hamza seat")
            << QStringLiteral("ؤ") << QStringLiteral("واو عليها همزة") << QStringLiteral("واو فَوْق");
        QTest::newRow("lam-alef") << QStringLiteral("لإ") << QStringLiteral("لام أَلِف تحتها همزة")
                                  << QStringLiteral("لا تَحْت");
        // Text with no name, such as a key caption, comes back unchanged from both spoken and
        // brief.
        QTest::newRow("key caption")
            << QStringLiteral("مسطرة المسافة") << QStringLiteral("مسطرة المسافة")
            << QStringLiteral("مسطرة المسافة");
    }
    void spokenFallsBackToTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QFETCH(QString, brief);
        QCOMPARE(LetterNames::spoken(text), spoken);
        QCOMPARE(LetterNames::brief(text), brief);
    }
};

QTEST_GUILESS_MAIN(TestLetterNames)
#include "tst_letternames.moc"
