// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programlayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A program folder "bin" and an installed data folder "share/raqim" beside it, each holding a
// main.ini or not.
class TestProgramLayout : public QObject
{
    Q_OBJECT
private:
    // Creates an empty file at path, making its parent folders first, since opening a file for
    // writing creates the file but not the folders above it.
    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }

private Q_SLOTS:
    // Each row says which main.ini exists, if any, and where find should place the data folder
    // relative to the temporary prefix; "portable wins" has both files and still expects bin/, so
    // a file beside the program outranks an installed one, and the letter-case rows expect a name
    // in any case to count.
    void findsTheDataFolder_data()
    {
        QTest::addColumn<QString>("besideProgram"); // the file beside the program, if any
        QTest::addColumn<QString>("installedData"); // the file in ../share/raqim, if any
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<bool>("installed");
        QTest::newRow("portable") << "main.ini"
                                  << ""
                                  << "bin/" << false;
        QTest::newRow("portable wins") << "main.ini"
                                       << "main.ini"
                                       << "bin/" << false;
        QTest::newRow("letter case aside") << "MAIN.INI"
                                           << ""
                                           << "bin/" << false;
        QTest::newRow("installed") << ""
                                   << "main.ini"
                                   << "share/raqim/" << true;
        QTest::newRow("installed, letter case aside") << ""
                                                      << "Main.Ini"
                                                      << "share/raqim/" << true;
        QTest::newRow("neither: the program's folder is named") << ""
                                                                << ""
                                                                << "bin/" << false;
    }

    void findsTheDataFolder()
    {
        QFETCH(QString, besideProgram);
        QFETCH(QString, installedData);
        QFETCH(QString, dataFolder);
        QFETCH(bool, installed);
        // A fresh temporary prefix for each row, removed when it goes out of scope; bin is made
        // even when it stays empty, because find is given that folder.
        QTemporaryDir prefix;
        QDir().mkpath(prefix.filePath(QStringLiteral("bin")));
        if (!besideProgram.isEmpty())
            touch(prefix.filePath(QStringLiteral("bin/") + besideProgram));
        if (!installedData.isEmpty())
            touch(prefix.filePath(QStringLiteral("share/raqim/") + installedData));

        const ProgramLayout layout = ProgramLayout::find(prefix.filePath(QStringLiteral("bin")));
        // The expected path is the prefix, a slash and the row's folder, which ends in a slash:
        // for the installed rows, prefix/share/raqim/.
        QCOMPARE(layout.dataFolder, prefix.path() + QLatin1Char('/') + dataFolder);
        QCOMPARE(layout.installed, installed);
    }

    void recordsStayBesideAPortableMainIni()
    {
        QTemporaryDir folder;
        ProgramLayout layout;
        // With installed left at its default, the records folder is expected to be exactly the
        // data folder, trailing slash included.
        layout.dataFolder = folder.path() + QLatin1Char('/');
        QCOMPARE(layout.recordsFolder(), layout.dataFolder);
    }

    void installedRecordsGoToTheUsersFolder()
    {
        QTemporaryDir userData;
        // XDG_DATA_HOME is pointed at a temporary folder so that the user's data folder is known;
        // records are then expected in its raqim subfolder, and the variable is unset afterwards
        // so later tests see the environment unchanged.
        qputenv("XDG_DATA_HOME", userData.path().toUtf8());
        ProgramLayout layout;
        layout.dataFolder = QDir::tempPath() + QLatin1Char('/');
        layout.installed = true;
        // Even where the user could write to it, the installed folder is the package's.
        QCOMPARE(layout.recordsFolder(), userData.path() + QStringLiteral("/raqim/"));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(TestProgramLayout)
#include "tst_programlayout.moc"
