// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptcsv.h"
#include "attemptexport.h"
#include "attempthistory.h"
#include "filesizelimit.h"
#include "traineedatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one history entry whose values are all fixed, so the expected CSV text can be written out
// whole. Only wrong presses reach the errors_by_key column. The 40 right presses of ش never show
// there, and the three mistakes come out as ش→س:3, then ␣→⏎:1 and ة→ه:1.
AttemptHistory::Entry entry(const QString &trainee, Attempt::Kind kind, const QString &item)
{
    AttemptHistory::Entry entry;
    entry.trainee = trainee;
    entry.number = 1;
    Attempt &attempt = entry.attempt;
    attempt.kind = kind;
    attempt.item = item;
    // The time is given in UTC, so the started_at column reads back with a trailing Z whatever the
    // machine's time zone.
    attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 5), Qt::UTC);
    attempt.seconds = 125;
    attempt.typedLetters = 300;
    attempt.errors = 5;
    attempt.netLettersPerMinute = 149;
    attempt.score = 86.67;
    attempt.keys.countRight(QChar(u'ش'), 40);
    attempt.keys.countWrong(QChar(u'ش'), QChar(u'س'), 3);
    attempt.keys.countWrong(QChar(u'ة'), QChar(u'ه'), 1);
    // A space is expected and a carriage return typed. Both are invisible, so keyText writes them
    // as ␣ and ⏎ in the errors_by_key column.
    attempt.keys.countWrong(QChar(u' '), QChar(13), 1);
    return entry;
}

// The rows a CSV parser of its own reads from the file: Python's csv module, which knows RFC
// 4180's quoting and nothing of this program.
QList<QStringList> parsedByPython(const QString &path, QString *problem)
{
    // The lookup searches PATH. When it finds nothing, the exact text "no python3" is what the
    // caller turns into a skip rather than a failure.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *problem = QStringLiteral("no python3");
        return {};
    }
    QProcess process;
    // The script opens the file with newline='' so line breaks inside quoted fields reach
    // csv.reader untouched. It asserts the byte-order mark, strips it, and parses with
    // strict=True, so bad quoting raises. keepends=True keeps each line end, which lets a quoted
    // field spanning lines be joined back. Any exception gives a nonzero exit.
    process.start(python,
        { QStringLiteral("-c"),
            QStringLiteral(
                "import csv, json, sys\n"
                "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                "    text = f.read()\n"
                "assert text.startswith('\\ufeff'), 'no byte-order mark'\n"
                "rows = list(csv.reader(text[1:].splitlines(keepends=True), strict=True))\n"
                "print(json.dumps(rows))\n"),
            path });
    process.waitForFinished(30000);
    // Any nonzero exit ends here, the failed byte-order-mark assertion included, with the script's
    // error output as the problem.
    if (process.exitCode() != 0) {
        *problem = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    // The script prints the rows as one JSON array of arrays of strings, turned here into a list
    // of string lists.
    for (const QJsonValue &row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

} // namespace

// The export for teachers: the attempt history as CSV that spreadsheet programs and CSV parsers
// read back exactly, whatever the trainees' names hold.
class TestAttemptCsv : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The whole document is the byte-order mark, then the column row, then one row per entry.
    // Every row ends with CR LF, the last one too.
    void writesTheColumnsThenALinePerAttempt()
    {
        const QByteArray document = AttemptCsv::document(
            { entry(QStringLiteral("علي"), Attempt::Kind::PassTest, QStringLiteral("3")) });
        // The three bytes are checked as bytes and then cut off with mid(3), so the rest compares
        // as plain text.
        QVERIFY(document.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(document.mid(3));
        QCOMPARE(text,
            QStringLiteral("trainee,kind,item,started_at,seconds,typed_letters,errors,net_lpm,"
                           "score,errors_by_key\r\n"
                           "علي,pass-test,3,2025-03-01T09:30:05Z,125,300,5,149,86.67,"
                           "ش→س:3 ␣→⏎:1 ة→ه:1\r\n"));
    }

    // Each row gives a column index and the text expected in it: 1 is kind, 2 is item and 8 is
    // score.
    void writesTheValuesAsTheColumnsSay_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a passage with its speed") << 2 << QStringLiteral("7/fast");
        QTest::newRow("no score") << 8 << QString();
        QTest::newRow("a whole score") << 8 << QStringLiteral("100");
        QTest::newRow("kind") << 1 << QStringLiteral("dictation");
    }

    void writesTheValuesAsTheColumnsSay()
    {
        QFETCH(int, column);
        QFETCH(QString, expected);
        AttemptHistory::Entry dictation
            = entry(QStringLiteral("x"), Attempt::Kind::Dictation, QStringLiteral("7/fast"));
        // The data tag chooses how the score is changed. Reset leaves an empty field, and a whole
        // 100 is written without decimals, unlike 86.67.
        if (QByteArray(QTest::currentDataTag()) == "no score")
            dictation.attempt.score.reset();
        if (QByteArray(QTest::currentDataTag()) == "a whole score")
            dictation.attempt.score = 100;
        // Splitting on commas works here because none of these values holds a comma, so no field
        // gets quoted.
        QCOMPARE(AttemptCsv::line(dictation).split(QLatin1Char(',')).at(column), expected);
    }

    // Printable keys, the colon used as the count separator among them, are written as they are.
    // Space, Enter, Backspace and Tab get a symbol. Any other invisible character, a lone
    // surrogate too, becomes U+ and four upper-case hex digits, as with escape written as U+001B.
    void namesEachKeyThatTypesNoVisibleCharacter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("a letter") << QStringLiteral("ض") << QStringLiteral("ض");
        QTest::newRow("a colon") << QStringLiteral(":") << QStringLiteral(":");
        QTest::newRow("space") << QStringLiteral(" ") << QStringLiteral("␣");
        QTest::newRow("Enter") << QStringLiteral("\r") << QStringLiteral("⏎");
        QTest::newRow("Backspace") << QStringLiteral("\b") << QStringLiteral("⌫");
        QTest::newRow("Tab") << QStringLiteral("\t") << QStringLiteral("⇥");
        QTest::newRow("escape") << QStringLiteral("\x1b") << QStringLiteral("U+001B");
        QTest::newRow("a direction mark") << QStringLiteral("\u200F") << QStringLiteral("U+200F");
        QTest::newRow("half a pair") << QString(QChar(0xD83D)) << QStringLiteral("U+D83D");
    }

    void namesEachKeyThatTypesNoVisibleCharacter()
    {
        QFETCH(QString, key);
        QFETCH(QString, written);
        // Only the first QChar is passed in, which is why the surrogate row holds a single half of
        // a pair.
        QCOMPARE(AttemptCsv::keyText(key.at(0)), written);
    }

    // A field is quoted only when it holds a comma, a quote, a line feed or a carriage return.
    // Quotes inside are doubled, so a"b becomes "a""b". Leading and trailing spaces stay,
    // unquoted.
    void quotesAsRfc4180Says_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("علي") << QStringLiteral("علي");
        QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
        QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("\"a\"\"b\"");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
        QTest::newRow("spaces are kept") << QStringLiteral(" a ") << QStringLiteral(" a ");
    }

    void quotesAsRfc4180Says()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(AttemptCsv::field(value), field);
    }

    // A leading =, +, -, @ or tab gets an apostrophe in front, so a spreadsheet shows the value as
    // text: -2+3 becomes '-2+3. The same characters later in the value change nothing.
    void aFieldASpreadsheetWouldRunIsPlainText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("equals") << QStringLiteral("=HYPERLINK(\"x\")")
                                << QStringLiteral("'=HYPERLINK(\"x\")");
        QTest::newRow("plus") << QStringLiteral("+1") << QStringLiteral("'+1");
        QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
        QTest::newRow("at") << QStringLiteral("@SUM(1)") << QStringLiteral("'@SUM(1)");
        QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
        QTest::newRow("inside is harmless") << QStringLiteral("a=b") << QStringLiteral("a=b");
    }

    void aFieldASpreadsheetWouldRunIsPlainText()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(AttemptCsv::plainText(value), written);
    }

    // Each name mixes quoting hazards: commas with quotes, a CR LF inside, direction marks beside
    // a comma, a lone pair of quotes, and a comma between spaces. A separate parser must give each
    // back unchanged as the first field. Every row must keep all its columns and the last column
    // must still read the key text, so no name spilled into a neighbouring field.
    void hostileNamesAreReadBackByACsvParser()
    {
        const QStringList names { QStringLiteral("O'Brien, \"the quick\""),
            QStringLiteral("سطر\r\nآخر"), QStringLiteral("\u202Eعلي\u202C\u200F, x"),
            QStringLiteral("\"\""), QStringLiteral(" , ") };
        QVector<AttemptHistory::Entry> entries;
        for (const QString &name : names)
            entries << entry(name, Attempt::Kind::Lesson, QStringLiteral("1"));
        // The folder and the file in it are removed when the test ends.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("out.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(AttemptCsv::document(entries));
        file.close();

        QString problem;
        const QList<QStringList> rows = parsedByPython(file.fileName(), &problem);
        // A missing interpreter skips the test; any other problem fails it with the script's
        // message.
        if (problem == QLatin1String("no python3"))
            QSKIP("python3 is not installed");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Expected: the column row plus one row per name. The CR LF inside a name must not start a
        // row of its own.
        QCOMPARE(rows.size(), names.size() + 1);
        QCOMPARE(rows.at(0), AttemptCsv::Columns);
        for (int index = 0; index < names.size(); ++index) {
            QCOMPARE(rows.at(index + 1).size(), AttemptCsv::Columns.size());
            QCOMPARE(rows.at(index + 1).at(0), names.at(index));
            QCOMPARE(rows.at(index + 1).at(9), QStringLiteral("ش→س:3 ␣→⏎:1 ة→ه:1"));
        }
    }

    // An empty records folder still yields a file: the byte-order mark, the column names and one
    // CR LF. Reading the folder for the export must also leave it empty.
    void theExportOfNoRecordsIsTheColumnsAloneAndMakesNoRecords()
    {
        QTemporaryDir records;
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("attempts.csv"));
        // The records folder is passed with a trailing slash, the form the other export calls here
        // use too.
        const AttemptExport::Result result = AttemptExport::toFile(records.path() + "/", path);
        QVERIFY(result.done);
        QCOMPARE(result.attempts, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "\xEF\xBB\xBF" + AttemptCsv::Columns.join(',').toUtf8() + "\r\n");
        QVERIFY(QDir(records.path()).isEmpty());
    }

    void theExportWritesEveryTraineesAttempts()
    {
        QTemporaryDir records;
        const QString folder = records.path() + QLatin1Char('/');
        {
            TraineeDatabase trainees(folder);
            QVERIFY(trainees.openTraineeTable());
            AttemptHistory history(trainees);
            // The entry's trainee is left empty because record takes the name separately, so only
            // the attempt is used.
            QVERIFY(history.record(QStringLiteral("Omar"),
                entry(QString(), Attempt::Kind::Game, QStringLiteral("2")).attempt));
            QVERIFY(history.record(QStringLiteral("Ali"),
                entry(QString(), Attempt::Kind::Lesson, QStringLiteral("5")).attempt));
        }
        const QString path = records.filePath(QStringLiteral("attempts.csv"));
        const AttemptExport::Result result = AttemptExport::toFile(folder, path);
        QVERIFY(result.done);
        QCOMPARE(result.attempts, 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4); // the columns, two attempts, and the empty end
        // Rows come grouped by trainee name, not in recording order: the attempt recorded second
        // comes first.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Ali,lesson,5,")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Omar,game,2,")));
    }

    // Each row pairs a number of attempts with a file size limit in bytes. The byte-order mark and
    // the column row alone take 90 bytes, already past 16. Two hundred attempt lines of more than
    // 41 bytes each pass 8192, and 8192 / 200 is about 41, so that cut falls among the attempts.
    void anExportCutShortFailsAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("limit");
        QTest::newRow("within the column names") << 0 << 16;
        QTest::newRow("among the attempts") << 200 << 8192;
    }

    void anExportCutShortFailsAndKeepsTheEarlierFile()
    {
        QFETCH(int, attempts);
        QFETCH(int, limit);
        QTemporaryDir records;
        const QString folder = records.path() + QLatin1Char('/');
        if (attempts > 0) {
            TraineeDatabase trainees(folder);
            QVERIFY(trainees.openTraineeTable());
            AttemptHistory history(trainees);
            const Attempt attempt
                = entry(QString(), Attempt::Kind::Lesson, QStringLiteral("5")).attempt;
            for (int made = 0; made < attempts; ++made)
                QVERIFY(history.record(QStringLiteral("Omar"), attempt));
        }
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("attempts.csv"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QVERIFY(earlier.write("the export of last week\r\n") > 0);
        earlier.close();

        AttemptExport::Result result;
        {
            // The extra parentheses stop this from being read as a declaration of a function
            // taking an rlim_t. The block ends cut before the checks below run.
            const FileSizeLimit cut((rlim_t(limit)));
            QVERIFY(cut.isSet());
            result = AttemptExport::toFile(folder, path);
        }
        // The failure carries the system's text for a file over the size limit in the English
        // message, and the other message names the file.
        QVERIFY(!result.done);
        QVERIFY2(result.englishMessage.contains(QStringLiteral("File too large")),
            qPrintable(result.englishMessage));
        QVERIFY(result.message.contains(QStringLiteral("attempts.csv")));
        // The earlier content is intact, and the folder, hidden files included, holds attempts.csv
        // alone: no partial copy is left beside it.
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the export of last week\r\n"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("attempts.csv") });
    }

    // The target's folder does not exist. The failure names the file in both messages, and nothing
    // is created.
    void anExportThatCannotBeWrittenSaysWhereAndWhy()
    {
        QTemporaryDir records;
        const QString path = records.filePath(QStringLiteral("no such folder/attempts.csv"));
        const AttemptExport::Result result = AttemptExport::toFile(records.path() + "/", path);
        QVERIFY(!result.done);
        QVERIFY(result.message.contains(QStringLiteral("attempts.csv")));
        QVERIFY(result.englishMessage.contains(QStringLiteral("attempts.csv")));
        QVERIFY(!QFile::exists(path));
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestAttemptCsv)
#include "tst_attemptcsv.moc"
