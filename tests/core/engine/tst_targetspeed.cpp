// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetspeed.h"

#include <QTest>

// Checks TargetSpeed three ways: whether a typed answer is accepted, the number parsed from it,
// and the target taken from a kept answer that may be text, a number or nothing.
class TestTargetSpeed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows draw the line at 100: "100" and "100.0" are accepted and "99.9" is not. Surrounding
    // spaces are ignored. Anything that is not a whole plain unsigned number is refused, such as
    // an exponent, a sign, a second point or trailing text.
    void acceptance_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("proposed 120") << QStringLiteral("120") << true;
        QTest::newRow("exactly 100") << QStringLiteral("100") << true;
        QTest::newRow("99") << QStringLiteral("99") << false;
        QTest::newRow("99.9") << QStringLiteral("99.9") << false;
        QTest::newRow("100.0") << QStringLiteral("100.0") << true;
        QTest::newRow("spaces around 150") << QStringLiteral(" 150 ") << true;
        QTest::newRow("letters") << QStringLiteral("abc") << false;
        QTest::newRow("arabic letters") << QStringLiteral("مئة") << false;
        // A null QString is the answer of a cancelled prompt; it must be refused just like the
        // blank and all-space rows.
        QTest::newRow("empty (cancelled)") << QString() << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << false;
        QTest::newRow("arabic-indic 150") << QStringLiteral("١٥٠") << true;
        QTest::newRow("arabic-indic 99") << QStringLiteral("٩٩") << false;
        // The Arabic decimal separator must be read as a point, so this answer lies above 100 and
        // is accepted.
        QTest::newRow("arabic decimal separator") << QStringLiteral("١٠٠٫٥") << true;
        QTest::newRow("number then text") << QStringLiteral("150 letters") << false;
        QTest::newRow("exponent is not a plain number") << QStringLiteral("1e3") << false;
        QTest::newRow("negative") << QStringLiteral("-150") << false;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << false;
    }

    void acceptance()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QCOMPARE(TargetSpeed::isAcceptable(answer), accepted);
    }

    void parsesTheNumber()
    {
        // parse returns an optional, so value() is called only on inputs expected to parse. ".5"
        // shows that a leading digit is not required.
        QCOMPARE(TargetSpeed::parse(QStringLiteral(" 150 ")).value(), 150.0);
        QCOMPARE(TargetSpeed::parse(QStringLiteral("١٢٠")).value(), 120.0);
        QCOMPARE(TargetSpeed::parse(QStringLiteral(".5")).value(), 0.5);
        // An empty string gives an empty optional rather than zero.
        QVERIFY(!TargetSpeed::parse(QStringLiteral("")).has_value());
    }

    // fromAnswer reads either a string or a number out of the QVariant. An unreadable string and a
    // null QVariant both fall back to 100, the same least value that isAcceptable accepts.
    void targetFromTheKeptAnswer_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<double>("target");
        QTest::newRow("typed 150") << QVariant(QStringLiteral("150")) << 150.0;
        QTest::newRow("spaces around 150") << QVariant(QStringLiteral(" 150 ")) << 150.0;
        QTest::newRow("arabic-indic 120") << QVariant(QStringLiteral("١٢٠")) << 120.0;
        QTest::newRow("decimal") << QVariant(QStringLiteral("120.5")) << 120.5;
        QTest::newRow("held as a number") << QVariant(180) << 180.0;
        QTest::newRow("unreadable: the least target") << QVariant(QStringLiteral("abc")) << 100.0;
        QTest::newRow("never answered: the least target") << QVariant() << 100.0;
    }

    void targetFromTheKeptAnswer()
    {
        QFETCH(QVariant, answer);
        // QTEST fetches the "target" column by name itself and compares it with the returned
        // value.
        QTEST(TargetSpeed::fromAnswer(answer), "target");
    }
};

QTEST_GUILESS_MAIN(TestTargetSpeed)
#include "tst_targetspeed.moc"
