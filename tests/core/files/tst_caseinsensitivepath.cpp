// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caseinsensitivepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that CaseInsensitivePath finds real files and folders whatever the case and separators of
// the written path, and keeps the unmatched rest as written.
class TestCaseInsensitivePath : public QObject
{
    Q_OBJECT
private:
    // One temporary tree is shared by every test function and is removed with the test object.
    QTemporaryDir m_root;

private Q_SLOTS:
    // Creates Media/mirdex/Index.htm as an empty file; its mixed case is what resolution must
    // recover.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("Media/mirdex")));
        // Opening for writing creates the file, and the QFile closes it when it goes out of scope.
        QFile page(m_root.filePath(QStringLiteral("Media/mirdex/Index.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("expected"); // relative to the root
        QTest::newRow("relative, upper case, backslashes") << QStringLiteral(
            "MEDIA\\MIRDEX\\INDEX.HTM") << true << QStringLiteral("Media/mirdex/Index.htm");
        QTest::newRow("relative, mixed separators") << QStringLiteral(
            "MEDIA/mirdex\\index.htm") << true << QStringLiteral("Media/mirdex/Index.htm");
        QTest::newRow("dot and doubled separators")
            << QStringLiteral("./MEDIA//MIRDEX/") << true << QStringLiteral("Media/mirdex");
        // Folders that exist take their real case, and the missing name is kept as written with
        // normalized separators.
        QTest::newRow("missing file keeps the rest as written") << QStringLiteral(
            "MEDIA/MIRDEX/NONE.HTM") << false << QStringLiteral("Media/mirdex/NONE.HTM");
        QTest::newRow("missing folder") << QStringLiteral("OTHER/mirdex/index.htm") << false
                                        << QStringLiteral("OTHER/mirdex/index.htm");
        // The "." and ".." parts are applied as the path is walked, so the path still ends at the
        // real file.
        QTest::newRow("parent folder")
            << QStringLiteral("MEDIA/../media/./MIRDEX/../MIRDEX/INDEX.HTM") << true
            << QStringLiteral("Media/mirdex/Index.htm");
        // 1 << 17 repeats of "Media\X" make close to a megabyte of input. Only the first "Media"
        // exists, so the rest must come back as written, with forward slashes.
        QTest::newRow("a megabyte of folders")
            << QStringLiteral("Media\\X").repeated(1 << 17) << false
            << QStringLiteral("Media/X").repeated(1 << 17);
    }

    void resolve()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        QFETCH(QString, expected);
        const CaseInsensitivePath::Result result
            = CaseInsensitivePath::resolve(path, m_root.path());
        QCOMPARE(result.exists, exists);
        // The result is always an absolute path joined onto the root.
        QCOMPARE(result.path, QDir(m_root.path()).filePath(expected));
    }

    void absolutePathInUpperCaseFindsTheRealFolder()
    {
        // The absolute path is resolved on its own. The "/nowhere" base is not used, and even the
        // root's own folders are matched regardless of case.
        const QString written = m_root.path().toUpper() + QStringLiteral("/MEDIA/");
        const CaseInsensitivePath::Result result
            = CaseInsensitivePath::resolve(written, QStringLiteral("/nowhere"));
        QVERIFY(result.exists);
        QCOMPARE(result.path, m_root.filePath(QStringLiteral("Media")));
    }

    void exactNameWinsOverOtherCase()
    {
        QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("Text.mdb"))).open(QIODevice::WriteOnly);
        QFile(dir.filePath(QStringLiteral("text.mdb"))).open(QIODevice::WriteOnly);
        // An exact match wins over a name that differs only in case.
        QCOMPARE(CaseInsensitivePath::findEntry(dir.path(), QStringLiteral("text.mdb")),
            QStringLiteral("text.mdb"));
        // For a query that matches neither file exactly, either file is acceptable, hence the
        // toLower.
        QCOMPARE(CaseInsensitivePath::findEntry(dir.path(), QStringLiteral("TEXT.MDB")).toLower(),
            QStringLiteral("text.mdb"));
        // No match gives an empty string.
        QVERIFY(CaseInsensitivePath::findEntry(dir.path(), QStringLiteral("none")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCaseInsensitivePath)
#include "tst_caseinsensitivepath.moc"
