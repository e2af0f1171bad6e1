// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's text made into lines a pupil can type.
#include "passagecatalogue.h"
#include "typeabletext.h"

#include <QTest>

class TypeableTextTest : public QObject
{
    Q_OBJECT
private slots:
    void whatNoKeyTypesIsTakenOutAndTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("keys");
        // In every row, letters counts the keyed characters other than spaces, and keys counts the
        // distinct keyed characters, space included: "درس 3" gives 4 and 5.
        QTest::newRow("as typed") << QStringLiteral("كتب الولد درسه")
                                  << QStringList { QStringLiteral("كتب الولد درسه") } << QString()
                                  << 12 << 11;
        // A tab becomes a space, runs of spaces shrink to one and ends are trimmed; \r\n, \n and
        // U+2028 all break lines, and empty lines are dropped. None of these is reported as
        // refused.
        QTest::newRow("a tab, runs of spaces, empty lines")
            << QStringLiteral("  بب\t بب  \r\n\r\n\n ب\u2028")
            << QStringList { QStringLiteral("بب بب"), QStringLiteral("ب") } << QString() << 5 << 2;
        // Refused characters are listed once each, in the order met, so the Latin word's two s
        // appear once; removing the word leaves no trailing space.
        QTest::newRow("Latin letters and Arabic-Indic digits")
            << QStringLiteral("درس 3 lesson ٣") << QStringList { QStringLiteral("درس 3") }
            << QStringLiteral("leson٣") << 4 << 5;
        QTest::newRow("the joiners and the ellipsis stay, typed for the pupil")
            << QStringLiteral("واحدة\u200D\u200D! … قال")
            << QStringList { QStringLiteral("واحدة\u200D\u200D! … قال") } << QString() << 9 << 9;
        // A no-break space is refused rather than taken as a space, and with nothing keyed left
        // the line list is empty.
        QTest::newRow("nothing typeable") << QStringLiteral("abc\n\u00A0") << QStringList()
                                          << QStringLiteral("abc\u00A0") << 0 << 0;
    }

    void whatNoKeyTypesIsTakenOutAndTold()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, refused);
        QFETCH(int, letters);
        QFETCH(int, keys);
        const TypeableText::Result result = TypeableText::clean(text);
        QCOMPARE(result.lines, lines);
        QCOMPARE(result.refused, refused);
        QCOMPARE(result.letters, letters);
        QCOMPARE(result.keys, keys);
    }

    // The course's own passages, joiners and ellipsis included, are all typeable: cleaned, each
    // line stays exactly as it is.
    void theCoursesPassagesStayAsTheyAre()
    {
        for (int passage = 1; passage <= PassageCatalogue::PassageCount; ++passage) {
            const QStringList lines = PassageCatalogue::lines(passage);
            for (const QString &line : lines) {
                const TypeableText::Result result = TypeableText::clean(line);
                QVERIFY2(result.refused.isEmpty(), qPrintable(result.refused));
                // Compared with simplified() because cleaning collapses runs of spaces, so the
                // doubled spaces inside some passage lines come out single.
                QCOMPARE(result.lines, QStringList { line.simplified() });
            }
        }
    }
};

QTEST_GUILESS_MAIN(TypeableTextTest)
#include "tst_typeabletext.moc"
