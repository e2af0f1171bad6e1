// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns true only when the file opens and every byte is written, so a short write fails the
// calling QVERIFY instead of leaving a cut-off config behind; an empty array writes 0 of 0 bytes
// and still counts as success, which the "empty" row relies on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Checks Startup::mediaFolderFromConfig and Startup::appFolderFrom as pure functions, and
// Startup::run against real main.ini files in temporary folders, with the shared appState() reset
// before every test.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    int m_layoutLoads = 0;
    int m_backdropShows = 0;

    // The first callable counts layout loads and the second counts backdrop shows. Both capture
    // this, so the counts add up across several run calls within one test, which is how
    // runsOnceAndFillsTheState proves the second run calls neither hook.
    Startup::Hooks countingHooks()
    {
        return { [this] { ++m_layoutLoads; }, [this] { ++m_backdropShows; } };
    }

private Q_SLOTS:
    // Runs before each test function and each data row. run sets startupDone in the global state,
    // so without this reset every later test would get AlreadyDone.
    void init()
    {
        appState() = AppState();
        m_layoutLoads = 0;
        m_backdropShows = 0;
    }

    // Each row pairs config text with the folder expected. For example, "m=c:\SeTuP\media" keeps
    // what follows the first '=', upper-cases it to "C:\SETUP\MEDIA", drops the SETUP segment in
    // any case and appends a backslash, giving "C:\MEDIA\". Values without a backslash get '/'
    // instead, so an empty value yields "/".
    void mediaFolder_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("folder");
        QTest::newRow("setup folder removed")
            << QStringLiteral("media=d:\\setup\\") << QStringLiteral("D:\\");
        QTest::newRow("upper-cased, one backslash added")
            << QStringLiteral("x=e:\\media") << QStringLiteral("E:\\MEDIA\\");
        QTest::newRow("setup inside the path")
            << QStringLiteral("m=D:\\SETUP\\DATA\\") << QStringLiteral("D:\\DATA\\");
        QTest::newRow("setup in any case")
            << QStringLiteral("m=c:\\SeTuP\\media") << QStringLiteral("C:\\MEDIA\\");
        QTest::newRow("spaces dropped")
            << QStringLiteral("m=  e:\\media\\  ") << QStringLiteral("E:\\MEDIA\\");
        QTest::newRow("CR LF at the end")
            << QStringLiteral("m=e:\\media\r\n") << QStringLiteral("E:\\MEDIA\\");
        // Line breaks are dropped and the lines joined, so "e:\me" and "dia" become one path.
        QTest::newRow("later lines are appended")
            << QStringLiteral("m=e:\\me\r\ndia\r\n") << QStringLiteral("E:\\MEDIA\\");
        QTest::newRow("only the first = counts")
            << QStringLiteral("a=b=c") << QStringLiteral("B=C/");
        QTest::newRow("no = takes the whole text")
            << QStringLiteral("e:\\media") << QStringLiteral("E:\\MEDIA\\");
        QTest::newRow("nothing after =") << QStringLiteral("media=") << QStringLiteral("/");
        QTest::newRow("empty file") << QString() << QStringLiteral("/");
        QTest::newRow("posix absolute path")
            << QStringLiteral("media=/tmp/x/Media") << QStringLiteral("/TMP/X/MEDIA/");
        QTest::newRow("posix setup folder") << QStringLiteral("media=/opt/raqim/setup/media/")
                                            << QStringLiteral("/OPT/RAQIM/MEDIA/");
        QTest::newRow("relative folder")
            << QStringLiteral("MediaFolder=media") << QStringLiteral("MEDIA/");
        QTest::newRow("arabic folder name")
            << QStringLiteral("m=/srv/وسائط") << QStringLiteral("/SRV/وسائط/");
    }

    void mediaFolder()
    {
        QFETCH(QString, config);
        QFETCH(QString, folder);
        QCOMPARE(Startup::mediaFolderFromConfig(config), folder);
    }

    // A '/' is appended to the program folder unless it already ends in one, so "/" stays "/".
    void appFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("ordinary folder")
            << QStringLiteral("/opt/raqim") << QStringLiteral("/opt/raqim/");
        QTest::newRow("root is not doubled") << QStringLiteral("/") << QStringLiteral("/");
    }

    void appFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QCOMPARE(Startup::appFolderFrom(program), folder);
    }

    // The CR LF in main.ini must not reach the stored folder. appFolder is the program path plus
    // '/', and recordsFolder equals it.
    void runsOnceAndFillsTheState()
    {
        QTemporaryDir program;
        QVERIFY(writeFile(program.filePath(QStringLiteral("main.ini")), "MediaFolder=media\r\n"));

        const Startup::Result first = Startup::run(appState(), program.path(), countingHooks());
        QCOMPARE(first.outcome, Startup::Outcome::Done);
        QVERIFY(appState().startupDone);
        QCOMPARE(appState().mediaFolder, QStringLiteral("MEDIA/"));
        QCOMPARE(appState().appFolder, program.path() + QLatin1Char('/'));
        QCOMPARE(appState().recordsFolder, appState().appFolder);
        QCOMPARE(m_layoutLoads, 1);
        QCOMPARE(m_backdropShows, 1);

        // Coming back to the menu reads nothing again, even with main.ini gone.
        QVERIFY(QFile::remove(program.filePath(QStringLiteral("main.ini"))));
        // The config file is already deleted here, so Done would need to read it; AlreadyDone with
        // unchanged state and hook counts shows the second call reads nothing.
        const Startup::Result again = Startup::run(appState(), program.path(), countingHooks());
        QCOMPARE(again.outcome, Startup::Outcome::AlreadyDone);
        QCOMPARE(appState().mediaFolder, QStringLiteral("MEDIA/"));
        QCOMPARE(m_layoutLoads, 1);
        QCOMPARE(m_backdropShows, 1);
    }

    // The file is written as MAIN.INI, while a missing file is reported as main.ini, so lookup
    // does not depend on the name's case; configPath gives the name actually found.
    void configFileNameMatchesWithoutCase()
    {
        QTemporaryDir program;
        QVERIFY(writeFile(program.filePath(QStringLiteral("MAIN.INI")), "m=/srv/media"));
        const Startup::Result result = Startup::run(appState(), program.path(), countingHooks());
        QCOMPARE(result.outcome, Startup::Outcome::Done);
        QCOMPARE(result.configPath, program.filePath(QStringLiteral("MAIN.INI")));
        QCOMPARE(appState().mediaFolder, QStringLiteral("/SRV/MEDIA/"));
    }

    // Without main.ini, run reports ConfigUnreadable with the expected path, leaves startupDone
    // false and calls no hook.
    void missingConfigStopsBeforeAnything()
    {
        QTemporaryDir program;
        const Startup::Result result = Startup::run(appState(), program.path(), countingHooks());
        QCOMPARE(result.outcome, Startup::Outcome::ConfigUnreadable);
        QCOMPARE(result.configPath, program.filePath(QStringLiteral("main.ini")));
        QVERIFY(!appState().startupDone);
        QCOMPARE(m_layoutLoads, 0);
        QCOMPARE(m_backdropShows, 0);
    }

    void unreadableConfigIsReported()
    {
        QTemporaryDir program;
        // A folder named main.ini cannot be read as a file.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("main.ini")));
        const Startup::Result result = Startup::run(appState(), program.path(), countingHooks());
        QCOMPARE(result.outcome, Startup::Outcome::ConfigUnreadable);
        QCOMPARE(m_backdropShows, 0);
    }

    // An empty expected folder means only the trailing separator is checked.
    void oddConfigFilesDoNotBreakStartup_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("/");
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBFm=/srv/media") << QStringLiteral("/SRV/MEDIA/");
        QTest::newRow("Windows Arabic code page")
            << QByteArray("m=c:\\\xE6\xD3\xC7\xC6\xD8") // وسائط
            << QStringLiteral("C:\\وسائط\\");
        const QString arabicValue = QStringLiteral("m=d:\\وسائط\\setup\\\r\n");
        QByteArray littleEndian("\xFF\xFE");
        QByteArray bigEndian("\xFE\xFF");
        // Each UTF-16 code unit is split into two bytes after the byte-order mark: 'm' (0x006D)
        // becomes 6D 00 little-endian and 00 6D big-endian.
        for (const QChar c : arabicValue) {
            littleEndian += char(c.unicode() & 0xFF);
            littleEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() & 0xFF);
        }
        QTest::newRow("UTF-16 with byte-order mark")
            << littleEndian << QStringLiteral("D:\\وسائط\\");
        QTest::newRow("UTF-16 big-endian with byte-order mark")
            << bigEndian << QStringLiteral("D:\\وسائط\\");
        // The length 9 is passed explicitly because the literal begins with a NUL byte, which
        // would otherwise end it at once.
        QTest::newRow("binary") << QByteArray("\x00\x01\xFF\xFE=\x00/x\x7F", 9) << QString();
        // 1 << 20 is 1048576 bytes of 'a', with no '=' and no line break.
        QTest::newRow("one megabyte") << QByteArray(1 << 20, 'a') << QString();
    }

    // Whatever the bytes are, run must finish with Done and leave a media folder ending in either
    // separator.
    void oddConfigFilesDoNotBreakStartup()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, folder);
        QTemporaryDir program;
        QVERIFY(writeFile(program.filePath(QStringLiteral("main.ini")), bytes));
        QCOMPARE(Startup::run(appState(), program.path(), countingHooks()).outcome,
            Startup::Outcome::Done);
        if (!folder.isEmpty())
            QCOMPARE(appState().mediaFolder, folder);
        QVERIFY(appState().mediaFolder.endsWith(QLatin1Char('/'))
            || appState().mediaFolder.endsWith(QLatin1Char('\\')));
    }
};

// Builds a QCoreApplication only, since these tests create no widgets.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
