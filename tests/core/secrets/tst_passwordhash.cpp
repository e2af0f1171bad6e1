// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordhash.h"

#include <QTest>

// Tests the three PasswordHash calls together: make turns a secret into a stored string, isHash
// recognises that string, and matches checks a secret against it.
class TestPasswordHash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each pair is a secret and a near miss that differs from it by a single digit, a single added
    // mark, or empty against one space.
    void aHashMatchesItsSecretOnly_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("other");
        QTest::newRow("PIN") << QStringLiteral("0420") << QStringLiteral("0421");
        QTest::newRow("Arabic password")
            << QStringLiteral("كلمة سر المعلم") << QStringLiteral("كلمة سر المعلّم");
        QTest::newRow("empty against space") << QString() << QStringLiteral(" ");
    }
    void aHashMatchesItsSecretOnly()
    {
        QFETCH(QString, secret);
        QFETCH(QString, other);
        const QString hash = PasswordHash::make(secret);
        QVERIFY(PasswordHash::isHash(hash));
        // Every string contains the empty string, so the plaintext-leak check only means something
        // for a non-empty secret.
        if (!secret.isEmpty())
            QVERIFY(!hash.contains(secret));
        QVERIFY(PasswordHash::matches(hash, secret));
        QVERIFY(!PasswordHash::matches(hash, other));
    }

    // Two hashes of the same secret must differ, so make has to mix something new into each call.
    void eachHashIsSalted()
    {
        QVERIFY(PasswordHash::make(QStringLiteral("1234"))
            != PasswordHash::make(QStringLiteral("1234")));
    }

    void whatIsNotAHashMatchesNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("the secret itself") << QStringLiteral("1234");
        // The first 30 characters of a real hash must not pass for a whole one.
        QTest::newRow("cut short") << PasswordHash::make(QStringLiteral("1234")).left(30);
        QTest::newRow("another algorithm") << QStringLiteral("$2b$10$abcdefghijklmnopqrstuv");
    }
    void whatIsNotAHashMatchesNothing()
    {
        QFETCH(QString, stored);
        QVERIFY(!PasswordHash::matches(stored, QStringLiteral("1234")));
        // Passing the stored string back as the secret must also fail, so a value stored in plain
        // text is never accepted as its own password.
        QVERIFY(!PasswordHash::matches(stored, stored));
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
