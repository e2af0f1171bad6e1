#include "checks.h"
#include "lessoncatalogue.h"
#include "scoretext.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString Visitor = QStringLiteral("unknown user");
const LessonProgress Progress = LessonCatalogue::progress();

// A second, plain connection to the file, to arrange what the program itself never writes
// and to read back what it stored.
class RawTable
{
public:
    explicit RawTable(const QString &path)
        : m_name(QStringLiteral("raw-%1").arg(++serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawTable()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    QSqlQuery exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning() << "raw statement failed:" << sql;
        return query;
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query = exec(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }

private:
    static inline int serial = 0;
    QString m_name;
};

QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    CHECK_VERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return true;
}

} // namespace

class TestTraineeDatabase : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_folder;

    QString folder() const { return m_folder->path() + QLatin1Char('/'); }
    QString file() const { return folder() + TraineeDatabase::FileName; }

    std::unique_ptr<TraineeDatabase> opened()
    {
        auto database = std::make_unique<TraineeDatabase>(folder());
        if (!database->OpenTraineeTable())
            qWarning() << database->failureMessage();
        return database;
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    void missingFileIsCreatedEmptyAndKeepsWhatIsAdded()
    {
        QVERIFY(!QFileInfo::exists(file()));
        {
            auto database = opened();
            QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
            QCOMPARE(
                database->FindTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::NotFound);
            QVERIFY(database->AddTrainee(QStringLiteral("  علي  ")));
        }
        auto reopened = opened();
        QCOMPARE(reopened->FindTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::Found);
        QCOMPARE(reopened->currentRecord().name, QStringLiteral("علي"));
        QCOMPARE(reopened->ReadTraineeLevel(), 1);
        QCOMPARE(reopened->ReadTestScores(), QStringList(14, QString()));
    }

    void namesAreFoundByTheirTrimmedCaseFoldedForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("found");
        QTest::newRow("Latin case") << QStringLiteral("Ali") << QStringLiteral("ALI") << true;
        QTest::newRow("accented case")
            << QStringLiteral("Émile") << QStringLiteral("émile") << true;
        QTest::newRow("Greek case") << QStringLiteral("Σοφία") << QStringLiteral("σοφία") << true;
        QTest::newRow("Cyrillic case")
            << QStringLiteral("Ольга") << QStringLiteral("ОЛЬГА") << true;
        QTest::newRow("surrounding spaces")
            << QStringLiteral("Ali") << QStringLiteral("  Ali ") << true;
        QTest::newRow("stored with spaces")
            << QStringLiteral(" سارة  ") << QStringLiteral("سارة") << true;
        QTest::newRow("Arabic exactly") << QStringLiteral("أحمد") << QStringLiteral("أحمد") << true;
        QTest::newRow("hamza differs") << QStringLiteral("أحمد") << QStringLiteral("احمد") << false;
        QTest::newRow("inner spaces count")
            << QStringLiteral("Ali Omar") << QStringLiteral("Ali  Omar") << false;
        QTest::newRow("tab is not trimmed")
            << QStringLiteral("Ali\t") << QStringLiteral("Ali") << false;
        QTest::newRow("accent is not dropped")
            << QStringLiteral("Émile") << QStringLiteral("Emile") << false;
        QTest::newRow("single quote")
            << QStringLiteral("O'Brien") << QStringLiteral("o'brien") << true;
        QTest::newRow("looks like SQL")
            << QStringLiteral("x' OR '1'='1") << QStringLiteral("x' OR '1'='1") << true;
        QTest::newRow("SQL does not match others")
            << QStringLiteral("Ali") << QStringLiteral("x' OR '1'='1") << false;
        QTest::newRow("statement in a name")
            << QStringLiteral("a\"); DROP TABLE \"جدول1\"; --")
            << QStringLiteral("a\"); DROP TABLE \"جدول1\"; --") << true;
        QTest::newRow("percent and underscore")
            << QStringLiteral("50%_a") << QStringLiteral("50%_b") << false;
        QTest::newRow("control characters")
            << QStringLiteral("a\x01\x1b b") << QStringLiteral("a\x01\x1b b") << true;
        QTest::newRow("bidi controls") << QStringLiteral("\u202Eعلي\u2067x\u2069")
                                       << QStringLiteral("\u202Eعلي\u2067x\u2069") << true;
        QTest::newRow("bidi control matters")
            << QStringLiteral("\u202Eعلي") << QStringLiteral("علي") << false;
        QTest::newRow("embedded NUL")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QString::fromUtf16(u"ab\u0000cd", 5) << true;
        QTest::newRow("NUL does not end the name")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QStringLiteral("ab") << false;
        QTest::newRow("10 000 characters")
            << QString(10000, QChar(0x0628)) << QString(10000, QChar(0x0628)) << true;
        QTest::newRow("one character short")
            << QString(10000, QChar(0x0628)) << QString(9999, QChar(0x0628)) << false;
    }

    void namesAreFoundByTheirTrimmedCaseFoldedForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, searched);
        QFETCH(bool, found);
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(stored));
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(searched),
            found ? TraineeDatabase::Lookup::Found : TraineeDatabase::Lookup::NotFound);
        const QString kept = TraineeName::trimmed(stored);
        if (found)
            QCOMPARE(database->currentRecord().name, kept);
        // Whatever the name held, the table is intact and holds exactly the one record.
        RawTable raw(file());
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT \"User Name\" FROM \"جدول1\"")).toString(), kept);
    }

    void fileNameIsMatchedWithoutRegardToCase()
    {
        const QString lowerCase = folder() + QStringLiteral("text.mdb");
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
        }
        QVERIFY(QFile::rename(file(), lowerCase));
        auto database = opened();
        QCOMPARE(database->filePath(), lowerCase);
        QCOMPARE(database->FindTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        QVERIFY(!QFileInfo::exists(file()));
    }

    void aNameStoredTwiceGivesTheFirstRecordInTableOrder()
    {
        opened();
        RawTable raw(file());
        for (int level : { 7, 3 }) {
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                                    "VALUES ('Ali', ?, 'ali')"),
                { level });
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(QStringLiteral("ALI")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTraineeLevel(), 7);

        QVERIFY(database->RecordTestScore(QStringLiteral("Ali"), 2, 50, Progress));
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(\"Test2\") FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT \"Test2\" FROM \"جدول1\" ORDER BY rowid LIMIT 1"))
                     .toDouble(),
            50.0);
    }

    void testScores_data()
    {
        QTest::addColumn<int>("storedLevel"); // 0: no record yet
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("expectedLevel");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("new record, fail") << 0 << 5 << 40.0 << 5 << QStringLiteral("40");
        QTest::newRow("new record, pass") << 0 << 5 << 80.5 << 6 << QStringLiteral("80.5");
        QTest::newRow("exactly 60 passes") << 1 << 1 << 60.0 << 2 << QStringLiteral("60");
        QTest::newRow("59.99 does not") << 1 << 1 << 59.99 << 1 << QStringLiteral("59.99");
        QTest::newRow("fail keeps the level") << 4 << 4 << 12.5 << 4 << QStringLiteral("12.5");
        QTest::newRow("retake keeps a higher level")
            << 10 << 3 << 75.0 << 10 << QStringLiteral("75");
        QTest::newRow("pass raises the level") << 3 << 3 << 72.33 << 4 << QStringLiteral("72.33");
        QTest::newRow("test 14 gives level 15") << 14 << 14 << 100.0 << 15 << QStringLiteral("100");
        QTest::newRow("two decimals kept") << 2 << 2 << 60.8 << 3 << QStringLiteral("60.8");
        QTest::newRow("rounded to two decimals")
            << 2 << 2 << 72.333 << 3 << QStringLiteral("72.33");
        QTest::newRow("zero is a score") << 2 << 2 << 0.0 << 2 << QStringLiteral("0");
    }

    void testScores()
    {
        QFETCH(int, storedLevel);
        QFETCH(int, lesson);
        QFETCH(double, score);
        QFETCH(int, expectedLevel);
        QFETCH(QString, expectedText);
        {
            auto database = opened();
            if (storedLevel > 0) {
                QVERIFY(database->AddTrainee(Visitor));
                RawTable(file()).exec(
                    QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = ?"), { storedLevel });
            }
            QVERIFY(database->RecordTestScore(
                QStringLiteral(" UNKNOWN user "), lesson, score, Progress));
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->currentRecord().name,
            storedLevel > 0 ? Visitor : QStringLiteral("UNKNOWN user"));
        QCOMPARE(database->ReadTraineeLevel(), expectedLevel);
        QStringList expectedScores(14, QString());
        expectedScores[lesson - 1] = expectedText;
        QCOMPARE(database->ReadTestScores(), expectedScores);
    }

    void laterAttemptsOverwriteAndOtherScoresStay()
    {
        auto database = opened();
        QVERIFY(database->RecordTestScore(Visitor, 1, 90, Progress));
        QVERIFY(database->RecordTestScore(Visitor, 3, 55.5, Progress));
        QVERIFY(database->RecordTestScore(Visitor, 1, 61.25, Progress));
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QStringList expected(14, QString());
        expected[0] = QStringLiteral("61.25");
        expected[2] = QStringLiteral("55.5");
        QCOMPARE(database->ReadTestScores(), expected);
        QCOMPARE(database->ReadTraineeLevel(), 2);
    }

    void impossibleScoresAreRefused_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::newRow("lesson 0") << 0 << 70.0;
        QTest::newRow("lesson 15") << 15 << 70.0;
        QTest::newRow("not a number") << 3 << std::nan("");
    }

    void impossibleScoresAreRefused()
    {
        QFETCH(int, lesson);
        QFETCH(double, score);
        auto database = opened();
        QVERIFY(!database->RecordTestScore(Visitor, lesson, score, Progress));
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::NotFound);
    }

    void filesOfOthersAreNeverChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Jet database") << QStringLiteral("jet");
        QTest::newRow("damaged SQLite") << QStringLiteral("damaged");
        QTest::newRow("SQLite without the table") << QStringLiteral("other table");
        QTest::newRow("table without a field") << QStringLiteral("missing field");
        QTest::newRow("text file") << QStringLiteral("text");
    }

    void filesOfOthersAreNeverChanged()
    {
        QFETCH(QString, kind);
        const QString path = folder() + QStringLiteral("TEXT.MDB");
        if (kind == QLatin1String("jet")) {
            QByteArray jet(4096, '\0');
            jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
            QVERIFY(writeFile(path, jet));
        } else if (kind == QLatin1String("damaged")) {
            QVERIFY(
                writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\x7f')));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(writeFile(path, "User Name,Level\r\nAli,3\r\n"));
        } else {
            RawTable raw(path);
            if (kind == QLatin1String("other table"))
                raw.exec(QStringLiteral("CREATE TABLE pupils (name TEXT)"));
            else
                raw.exec(QStringLiteral(
                    "CREATE TABLE \"جدول1\" (\"User Name\" TEXT, \"Level\" INTEGER)"));
        }
        const QByteArray before = fingerprint(path);
        const QDateTime modified = QFileInfo(path).lastModified();

        TraineeDatabase database(folder());
        QVERIFY(!database.OpenTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::NotOurs);
        QVERIFY(database.failureMessage().contains(path));
        QCOMPARE(database.FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Failed);
        QVERIFY(!database.AddTrainee(QStringLiteral("Ali")));
        QVERIFY(!database.RecordTestScore(QStringLiteral("Ali"), 1, 80, Progress));

        QCOMPARE(fingerprint(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList { QStringLiteral("TEXT.MDB") });
    }

    void anEmptyFileBecomesTheTable()
    {
        QVERIFY(writeFile(file(), QByteArray()));
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
    }

    void aTableWithoutTheKeyIsGivenOne()
    {
        {
            RawTable raw(file());
            QStringList columns { QStringLiteral("\"User Name\" TEXT"),
                QStringLiteral("\"Level\" INTEGER") };
            for (int n = 1; n <= 14; ++n)
                columns << QStringLiteral("\"test%1\" REAL").arg(n);
            raw.exec(QStringLiteral("CREATE TABLE \"جدول1\" (%1, \"Remark\" TEXT)")
                         .arg(columns.join(',')));
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"test2\") "
                                    "VALUES ('Émile', 3, 88.5)"));
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(QStringLiteral("ÉMILE")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTraineeLevel(), 3);
        QCOMPARE(database->ReadTestScores().at(1), QStringLiteral("88.5"));
    }

    void aRefusedSaveIsReported()
    {
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
        }
        // The engine refuses every change, as a full disk or a locked file would.
        RawTable(file()).exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON "
                                             "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));
        RawTable(file()).exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON "
                                             "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));

        auto database = opened();
        QVERIFY(!database->AddTrainee(QStringLiteral("Omar")));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        QVERIFY(database->failureMessage().contains(database->filePath()));
        QVERIFY(!database->RecordTestScore(QStringLiteral("Ali"), 1, 90, Progress));
        QVERIFY(!database->RecordTestScore(QStringLiteral("Omar"), 1, 90, Progress));

        // Nothing half-written: Ali is as before and Omar does not exist.
        QCOMPARE(database->FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTestScores(), QStringList(14, QString()));
        QCOMPARE(database->FindTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
    }

    void aFolderThatCannotHoldTheFileIsReported()
    {
        // A file stands where the folder would have to be made.
        QVERIFY(writeFile(folder() + QStringLiteral("not a folder"), "text"));
        TraineeDatabase database(folder() + QStringLiteral("not a folder/raqim/"));
        QVERIFY(!database.OpenTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::CannotCreate);
        QVERIFY(database.failureMessage().contains(QStringLiteral("not a folder")));
    }

    // The user's records folder does not exist before the first trainee is written.
    void aMissingFolderIsMadeForTheFirstRecords()
    {
        TraineeDatabase database(folder() + QStringLiteral("data/raqim/"));
        QVERIFY(database.OpenTraineeTable());
        QVERIFY(database.AddTrainee(QStringLiteral("Ali")));
        QVERIFY(QFile::exists(folder() + QStringLiteral("data/raqim/Text.mdb")));
    }

    void lookupsUseTheIndex()
    {
        opened();
        RawTable raw(file());
        QSqlQuery plan
            = raw.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT \"Level\" FROM \"جدول1\" "
                                      "WHERE \"NameKey\" = ? ORDER BY rowid LIMIT 1"),
                { QStringLiteral("ali") });
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        QVERIFY2(
            steps.join('\n').contains(QStringLiteral("USING INDEX")), qPrintable(steps.join('\n')));
        QVERIFY2(!steps.join('\n').contains(QStringLiteral("TEMP B-TREE")),
            qPrintable(steps.join('\n')));
    }

    void scoreTexts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("never taken") << QVariant() << QString();
        QTest::newRow("100") << QVariant(100.0) << QStringLiteral("100");
        QTest::newRow("60") << QVariant(60.0) << QStringLiteral("60");
        QTest::newRow("72.33") << QVariant(72.33) << QStringLiteral("72.33");
        QTest::newRow("60.8") << QVariant(60.8) << QStringLiteral("60.8");
        QTest::newRow("whole number stored as integer") << QVariant(75) << QStringLiteral("75");
        QTest::newRow("text from elsewhere")
            << QVariant(QStringLiteral("غائب")) << QStringLiteral("غائب");
    }

    void scoreTexts()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QCOMPARE(ScoreText::from(stored), text);
    }
};

QTEST_GUILESS_MAIN(TestTraineeDatabase)
#include "tst_traineedatabase.moc"
