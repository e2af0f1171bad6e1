// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

// The program started where it cannot show a window: it says so itself, in Arabic and English,
// and ends with status 2, whether no display is named or the one named cannot be reached.
class TestDisplayRequirement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endsWithItsOwnMessage_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("named");
        QTest::newRow("no display named") << QString() << QString() << QStringLiteral("no display");
        // An X display number no server serves.
        QTest::newRow("a display nobody serves")
            << QStringLiteral(":473") << QString() << QStringLiteral("the display :473");
        QTest::newRow("the X platform chosen, no display")
            << QString() << QStringLiteral("xcb") << QStringLiteral("no display");
    }

    void endsWithItsOwnMessage()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, named);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QLatin1String(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(RAQIM_PATH), { QStringLiteral("--windowed") });
        QVERIFY(program.waitForFinished(60000));
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(said.contains(named), qPrintable(said));
        QVERIFY2(
            said.contains(QStringLiteral("Raqim needs a graphical desktop")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("يحتاج راقم إلى سطح مكتب رسومي")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Reinstalling")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestDisplayRequirement)
#include "tst_displayrequirement.moc"
