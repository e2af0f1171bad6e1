// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postgresresult.h"

#include "postgresdriver.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>
#include <libpq-fe.h>
#include <vector>

namespace {

// The server's type numbers (pg_type.oid) that the program's tables and functions use.
enum TypeOid : Oid {
    // Zero is what an untyped parameter carries: with it the server works out the parameter's type
    // from where it stands in the statement.
    Unknown = 0,
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Oid_ = 26,
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    TimestampTz = 1184,
    Numeric = 1700,
};

// Gives the Qt type that a column of the given server type reads as. It names the type of a typed
// null in data() and of each field in record(). Numeric maps to double, though data() may hand it
// back as text; any type not listed maps to QString.
QMetaType metaTypeOf(Oid type)
{
    switch (type) {
    case Bool:
        return QMetaType::fromType<bool>();
    case Bytea:
        return QMetaType::fromType<QByteArray>();
    case Int8:
        return QMetaType::fromType<qlonglong>();
    case Int2:
    case Int4:
    case Oid_:
        return QMetaType::fromType<int>();
    case Float4:
    case Float8:
    case Numeric:
        return QMetaType::fromType<double>();
    case Date:
        return QMetaType::fromType<QDate>();
    case Time:
        return QMetaType::fromType<QTime>();
    case Timestamp:
    case TimestampTz:
        return QMetaType::fromType<QDateTime>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// What the program binds as no value: a null variant, and the empty-but-null values of Qt's
// string, bytes and clock types (as Qt's own drivers take them).
bool isNullValue(const QVariant &value)
{
    // A null variant counts as no value whatever its type; only the string, bytes and clock types
    // listed below can also be null while holding a non-null variant.
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QTime:
        return value.toTime().isNull();
    default:
        return false;
    }
}

// Writes a double as the numeric type spells it: NaN and the two infinities by name, anything else
// with the fewest digits that still read back as the same double, so 0.1 becomes "0.1" and not
// "0.10000000000000001".
QByteArray numberText(double number)
{
    if (std::isnan(number))
        return QByteArrayLiteral("NaN");
    if (std::isinf(number))
        return number > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    return QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1();
}

// One value as the server takes it. Numbers and truth go typed, as the literals Qt's driver wrote
// into the SQL were; text, clocks and everything else go untyped, for the server to read as the
// column or the function's parameter wants. Bytes go as they are.
struct Parameter
{
    explicit Parameter(const QVariant &value)
    {
        // Decided before the switch, so a null value still carries the type its Qt type would give
        // it; its text is then never sent.
        null = isNullValue(value);
        switch (value.typeId()) {
        case QMetaType::Bool:
            type = Bool;
            text = value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            // Every type in this case fits the server's four-byte integer.
            type = Int4;
            text = QByteArray::number(value.toInt());
            break;
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            // An unsigned int can exceed the four-byte range, so it goes as an eight-byte integer
            // along with long and long long.
            type = Int8;
            text = QByteArray::number(value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // An unsigned 64-bit value can exceed the eight-byte signed range, so it is sent as
            // numeric text.
            type = Numeric;
            text = QByteArray::number(value.toULongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            type = Numeric;
            text = numberText(value.toDouble());
            break;
        case QMetaType::QByteArray:
            type = Bytea;
            text = value.toByteArray();
            // Bytes go in the binary format, where the server reads the length given for the value
            // instead of stopping at a zero byte.
            binary = true;
            break;
        case QMetaType::QDateTime:
            // No type is set here, so the server reads the ISO text as whatever clock type the
            // statement wants there.
            text = value.toDateTime().toString(Qt::ISODateWithMs).toLatin1();
            break;
        case QMetaType::QDate:
            text = value.toDate().toString(Qt::ISODate).toLatin1();
            break;
        case QMetaType::QTime:
            text = value.toTime().toString(Qt::ISODateWithMs).toLatin1();
            break;
        default:
            // Anything else goes as its string form in UTF-8, typed by the server.
            text = value.toString().toUtf8();
            break;
        }
    }

    Oid type = Unknown;
    QByteArray text;
    bool null = false;
    bool binary = false;
};

QVariant numberValue(const char *text, Oid type, QSql::NumericalPrecisionPolicy policy)
{
    // With HighPrecision a numeric comes back as the server's own text, so no digit is lost to a
    // double.
    if (type == Numeric && policy == QSql::HighPrecision)
        return QString::fromLatin1(text);
    const QByteArray number(text);
    double value = 0;
    if (number == "NaN")
        value = std::nan("");
    else if (number == "Infinity")
        value = INFINITY;
    else if (number == "-Infinity")
        value = -INFINITY;
    else
        value = number.toDouble();
    switch (policy) {
    case QSql::LowPrecisionInt32:
        // The double is truncated toward zero here, so "2.9" reads as 2.
        return static_cast<int>(value);
    case QSql::LowPrecisionInt64:
        return static_cast<qlonglong>(value);
    default:
        return value;
    }
}

QDateTime clockValue(const char *text)
{
    // A value without an offset, such as a timestamp column's, passes through unchanged.
    QString clock = QString::fromLatin1(text);
    // The server gives an offset of whole hours as "+03"; Qt reads "+03:00".
    if (!clock.endsWith(QLatin1Char('Z')) && clock.size() > 10) {
        const QChar sign = clock.at(clock.size() - 3);
        if (sign == QLatin1Char('+') || sign == QLatin1Char('-'))
            clock += QStringLiteral(":00");
    }
    return QDateTime::fromString(clock, Qt::ISODateWithMs);
}

// The length of the dollar quote ($$, $name$) that starts at position at, or 0.
qsizetype dollarTag(const QString &statement, qsizetype at)
{
    // A '$' right after a letter, digit or underscore belongs to an identifier and starts no
    // quote.
    if (statement.at(at) != QLatin1Char('$')
        || (at > 0 && (statement.at(at - 1).isLetterOrNumber() || statement.at(at - 1) == u'_')))
        return 0;
    // The tag may hold letters and underscores, plus digits after its first character, so
    // "$raqim$" at position 0 gives 7, while "$1" gives 0 and stays a positional parameter.
    for (qsizetype i = at + 1; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (c == QLatin1Char('$'))
            return i - at + 1;
        if (!(c.isLetter() || c == QLatin1Char('_') || (i > at + 1 && c.isDigit())))
            return 0;
    }
    // A '$' with no closing '$' after it starts no quote.
    return 0;
}

} // namespace

PostgresResult::PostgresResult(const PostgresDriver *driver)
    : QSqlResult(driver)
    , m_driver(driver)
{
}

PostgresResult::~PostgresResult()
{
    clearResult();
}

// Walks the statement once, tracking whether it is inside a quote. For example, "a = ? AND b =
// '?'" becomes "a = $1 AND b = '?'".
QString PostgresResult::numberedPlaceholders(const QString &statement)
{
    QString numbered;
    numbered.reserve(statement.size() + 16);
    int count = 0;
    QChar quote;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!quote.isNull()) {
            // A doubled quote ('') leaves the quote and enters it again, which ends in the same
            // state, so escaped quotes need no separate case.
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (const qsizetype tag = dollarTag(statement, i); tag > 0) {
            // A body in dollar quotes ($$ … $$, $name$ … $name$) is copied whole.
            const QString quoteTag = statement.mid(i, tag);
            // The same tag closes the body; when none follows, the rest of the statement is copied
            // as part of the body.
            const qsizetype end = statement.indexOf(quoteTag, i + tag);
            const qsizetype stop = end < 0 ? statement.size() : end + tag;
            numbered += statement.mid(i, stop - i);
            // One less than stop, because the loop's ++i moves on to stop itself.
            i = stop - 1;
            continue;
        } else if (c == QLatin1Char('?')) {
            // Placeholders are numbered in the order they appear, matching the order of
            // boundValues() in exec().
            numbered += QLatin1Char('$') + QString::number(++count);
            continue;
        }
        numbered += c;
    }
    return numbered;
}

void PostgresResult::clearResult()
{
    // The result owns the kept PGresult and frees it here, whether it is replaced, detached or
    // destroyed.
    if (m_result)
        PQclear(m_result);
    m_result = nullptr;
    m_rows = 0;
}

bool PostgresResult::take(PGresult *result)
{
    // The previous result is freed before the new one is kept.
    clearResult();
    PGconn *connection = m_driver->connection();
    switch (PQresultStatus(result)) {
    case PGRES_TUPLES_OK:
        m_result = result;
        m_rows = PQntuples(result);
        setSelect(true);
        setActive(true);
        return true;
    // Statements that return no rows keep their result as well, for numRowsAffected(); m_rows
    // stays 0, so fetch() finds nothing.
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        m_result = result;
        setSelect(false);
        setActive(true);
        return true;
    // Any other status, including the fatal one that libpq reports for a null result, leaves no
    // result behind.
    default:
        break;
    }
    // No result at all, or one without a state, is the client library's own: the connection
    // is gone.
    const QString words = QString::fromUtf8(
        result ? PQresultErrorMessage(result) : (connection ? PQerrorMessage(connection) : ""));
    setLastError(
        QSqlError(QStringLiteral("Unable to run the statement"), words, QSqlError::StatementError,
            QString::fromLatin1(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr)));
    // A failed result is freed here at once, since it is never kept in m_result.
    PQclear(result);
    setActive(false);
    return false;
}

bool PostgresResult::prepare(const QString &statement)
{
    clearResult();
    // Nothing goes to the server yet: the statement is only renumbered and kept as UTF-8 until
    // exec() sends it together with its values.
    m_statement = numberedPlaceholders(statement).toUtf8();
    return true;
}

bool PostgresResult::exec()
{
    PGconn *connection = m_driver->connection();
    if (!connection) {
        setLastError(
            QSqlError(QStringLiteral("Not connected"), QString(), QSqlError::ConnectionError));
        return false;
    }
    // The Parameter objects own the texts that the pointer array refers to, so they must outlive
    // the PQexecParams call below.
    std::vector<Parameter> parameters;
    const QVariantList &values = boundValues();
    parameters.reserve(values.size());
    for (const QVariant &value : values)
        parameters.emplace_back(value);
    std::vector<Oid> types;
    std::vector<const char *> texts;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Parameter &parameter : parameters) {
        types.push_back(parameter.type);
        // A null pointer is how libpq receives SQL NULL.
        texts.push_back(parameter.null ? nullptr : parameter.text.constData());
        // libpq reads a length only for a binary parameter; text parameters end at their zero
        // byte.
        lengths.push_back(int(parameter.text.size()));
        formats.push_back(parameter.binary ? 1 : 0);
    }
    // The last argument asks for every column in text format, the form that data() parses.
    return take(PQexecParams(connection, m_statement.constData(), int(parameters.size()),
        types.data(), texts.data(), lengths.data(), formats.data(), 0));
}

bool PostgresResult::reset(const QString &statement)
{
    clearResult();
    PGconn *connection = m_driver->connection();
    if (!connection) {
        setLastError(
            QSqlError(QStringLiteral("Not connected"), QString(), QSqlError::ConnectionError));
        return false;
    }
    // A plain statement is sent without parameters; when it holds several statements, libpq
    // returns the last one's result.
    return take(PQexec(connection, statement.toUtf8().constData()));
}

QVariant PostgresResult::data(int column)
{
    // Without a row, or for a column outside the result, the value is invalid.
    if (!m_result || at() < 0 || at() >= m_rows || column < 0 || column >= PQnfields(m_result))
        return {};
    const Oid type = PQftype(m_result, column);
    // A null column becomes a null variant of the column's own type, not an invalid one.
    if (PQgetisnull(m_result, at(), column))
        return QVariant(metaTypeOf(type));
    const char *text = PQgetvalue(m_result, at(), column);
    switch (type) {
    case Bool:
        // The text format writes a boolean as "t" or "f".
        return text[0] == 't';
    case Int2:
    case Int4:
    case Oid_:
        return QByteArray(text).toInt();
    case Int8:
        return QByteArray(text).toLongLong();
    case Float4:
    case Float8:
    case Numeric:
        return numberValue(text, type, numericalPrecisionPolicy());
    case Date:
        return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case Time:
        return QTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    case Timestamp:
    case TimestampTz:
        return clockValue(text);
    // In the text format bytea arrives escaped; PQunescapeBytea decodes it into memory that has to
    // be freed with PQfreemem once it has been copied.
    case Bytea: {
        size_t length = 0;
        unsigned char *bytes
            = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text);
    }
}

bool PostgresResult::isNull(int column)
{
    // With no current row, every column counts as null.
    return !m_result || at() < 0 || at() >= m_rows || PQgetisnull(m_result, at(), column);
}

bool PostgresResult::fetch(int row)
{
    // Every row is held in m_result, so any row can be reached directly, forward or back.
    if (!isActive() || !isSelect() || row < 0 || row >= m_rows)
        return false;
    setAt(row);
    return true;
}

bool PostgresResult::fetchFirst()
{
    return fetch(0);
}

bool PostgresResult::fetchLast()
{
    // With no rows this asks for row -1, which fetch() refuses.
    return fetch(m_rows - 1);
}

int PostgresResult::size()
{
    // -1 is how QSqlResult reports a size it doesn't know, here for a statement that returned no
    // rows.
    return isSelect() ? m_rows : -1;
}

int PostgresResult::numRowsAffected()
{
    // PQcmdTuples gives the count as digits for commands that report one and an empty string
    // otherwise, which reads as 0.
    return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : -1;
}

QSqlRecord PostgresResult::record() const
{
    QSqlRecord record;
    if (!m_result || !isSelect())
        return record;
    for (int column = 0; column < PQnfields(m_result); ++column) {
        record.append(QSqlField(
            QString::fromUtf8(PQfname(m_result, column)), metaTypeOf(PQftype(m_result, column))));
    }
    return record;
}

void PostgresResult::detachFromResultSet()
{
    // Frees the rows at once; the statement stays kept, so exec() can run it again.
    clearResult();
}

QVariant PostgresResult::handle() const
{
    // The result exposes no handle; the connection is reached through PostgresDriver::handle().
    return {};
}
