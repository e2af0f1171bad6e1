// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptcsv.h"

#include "scoretext.h"

// The order of the fields that line writes. header uses this same list, so a change here must
// match the field list in line.
const QStringList AttemptCsv::Columns { QStringLiteral("trainee"), QStringLiteral("kind"),
    QStringLiteral("item"), QStringLiteral("started_at"), QStringLiteral("seconds"),
    QStringLiteral("typed_letters"), QStringLiteral("errors"), QStringLiteral("net_lpm"),
    QStringLiteral("score"), QStringLiteral("errors_by_key") };

namespace {

// Every row ends with CR LF, the header and the last row included.
const QString LineEnd = QStringLiteral("\r\n");

} // namespace

QByteArray AttemptCsv::header()
{
    // A fixed three-byte prefix comes first, then the column names joined by commas.
    return QByteArray("\xEF\xBB\xBF") + (Columns.join(QLatin1Char(',')) + LineEnd).toUtf8();
}

QByteArray AttemptCsv::document(const QVector<AttemptHistory::Entry> &entries)
{
    QByteArray document = header();
    for (const AttemptHistory::Entry &entry : entries)
        document += (line(entry) + LineEnd).toUtf8();
    return document;
}

QString AttemptCsv::line(const AttemptHistory::Entry &entry)
{
    const Attempt &attempt = entry.attempt;
    // The trainee, item and errors-by-key fields pass through plainText; the numbers do not. The
    // score is empty when the attempt has none.
    const QStringList fields {
        plainText(entry.trainee),
        Attempt::kindName(attempt.kind),
        plainText(attempt.item),
        startedAt(attempt.startedAt),
        QString::number(attempt.seconds),
        QString::number(attempt.typedLetters),
        QString::number(attempt.errors),
        QString::number(attempt.netLettersPerMinute),
        attempt.score ? ScoreText::fromNumber(*attempt.score) : QString(),
        plainText(errorsByKey(attempt.keys)),
    };
    QStringList written;
    for (const QString &value : fields)
        written << field(value);
    return written.join(QLatin1Char(','));
}

// Quotes only the fields that contain a comma, a quote, CR or LF, and doubles any quote inside.
// For example, He said "hi" becomes "He said ""hi""".
QString AttemptCsv::field(const QString &value)
{
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    if (!quoted)
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A value starting with =, +, -, @, tab or CR gets a leading apostrophe, so a spreadsheet shows it
// as text instead of reading it as a formula. For example, -5 becomes '-5. Empty values are left
// unchanged.
QString AttemptCsv::plainText(const QString &value)
{
    if (value.isEmpty())
        return value;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return formulaStarts.contains(value.at(0)) ? QLatin1Char('\'') + value : value;
}

// Writes "expected→typed:count" pairs separated by single spaces; this is why keyText replaces
// spaces and other whitespace with symbols or codes.
QString AttemptCsv::errorsByKey(const AttemptStatistics &keys)
{
    QStringList pairs;
    for (const AttemptStatistics::Count &confusion : keys.confusions()) {
        pairs << keyText(confusion.expected) + QChar(0x2192) + keyText(confusion.typed)
                + QLatin1Char(':') + QString::number(confusion.count);
    }
    return pairs.join(QLatin1Char(' '));
}

QString AttemptCsv::keyText(QChar c)
{
    switch (c.unicode()) {
    case u' ':
        return QStringLiteral("␣");
    case 13:
        return QStringLiteral("⏎");
    case 8:
        return QStringLiteral("⌫");
    case 9:
        return QStringLiteral("⇥");
    default:
        break;
    }
    // Controls, lone halves of a pair and other characters that do not print or would split
    // the list are written by their code.
    if (c.category() == QChar::Other_Control || c.isSurrogate() || c.isSpace()
        || c.category() == QChar::Other_Format || c.category() == QChar::Other_NotAssigned) {
        // Pads the code to four hex digits and upper-cases the result; for example, a control with
        // code 1B hex gives U+001B.
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return QString(c);
}

QString AttemptCsv::startedAt(const QDateTime &time)
{
    // Written in UTF-8 ISO form whatever the attempt's own time zone, so rows from different PCs
    // compare alike.
    return time.toUTC().toString(Qt::ISODate);
}
