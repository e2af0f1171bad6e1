// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rosterimport.h"

#include "traineename.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Header cells are trimmed and compared without case against this, so " Name " or "NAME" marks the
// column.
const QString NameHeader = QStringLiteral("name");

// The result of split; unclosed is true when the line ends inside a quoted value, and read then
// refuses the whole line.
struct Cells
{
    QStringList values;
    bool unclosed = false;
};

// One line's values, a quoted value taken without its quotes and with its doubled quotes as one.
Cells split(const QString &line, QChar delimiter)
{
    Cells cells;
    QString value;
    bool quoted = false;
    // A quote opens a quoted value only as a cell's first character; elsewhere, as in ab"c or
    // after a leading space, it is kept as a plain character.
    bool atStart = true;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line.at(at);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                value += c;
            } else if (at + 1 < line.size() && line.at(at + 1) == QLatin1Char('"')) {
                value += c;
                ++at;
            } else {
                // The closing quote ends quoting but not the cell: later characters up to the
                // delimiter are still appended, so "ab"c gives abc.
                quoted = false;
            }
            continue;
        }
        if (c == delimiter) {
            cells.values << value;
            value.clear();
            atStart = true;
            continue;
        }
        if (atStart && c == QLatin1Char('"'))
            quoted = true;
        else
            value += c;
        atStart = false;
    }
    // The last value is always pushed, even when empty, so a line ending in a delimiter has a
    // trailing empty cell and an empty line gives one empty value.
    cells.values << value;
    cells.unclosed = quoted;
    return cells;
}

bool blank(const QStringList &values)
{
    return std::all_of(values.cbegin(), values.cend(),
        [](const QString &value) { return TraineeName::isBlank(value); });
}

} // namespace

RosterImport::RosterImport(ClassRoster &roster)
    : m_roster(roster)
{
}

bool RosterImport::read(
    const QByteArray &csv, QVector<ClassRoster::Entry> *names, RosterReport *refusals)
{
    // Both outputs are reset first, so nothing from an earlier call is left, even when false is
    // returned.
    names->clear();
    *refusals = RosterReport();
    static const QByteArray Bom("\xEF\xBB\xBF");
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(csv.startsWith(Bom) ? csv.mid(Bom.size()) : csv);
    // A single invalid UTF-8 sequence rejects the whole input, and no names are read.
    if (decoder.hasError())
        return false;
    // CRLF is folded before a lone CR is replaced; in the other order each CRLF would become two
    // line breaks, adding blank lines and shifting every line number after it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    // The first line with anything in it tells the form: a header naming the column, or a name.
    qsizetype first = 0;
    while (first < lines.size() && TraineeName::isBlank(lines.at(first)))
        ++first;
    QChar delimiter = QLatin1Char(',');
    qsizetype column = -1;
    if (first < lines.size()) {
        // The candidates are tried in this order, and the first whose split holds a name cell
        // wins; when none does, the first line is read as data, split on commas.
        for (const QChar candidate : { QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t') }) {
            const QStringList header = split(lines.at(first), candidate).values;
            column = std::find_if(header.cbegin(), header.cend(), [](const QString &value) {
                return value.trimmed().compare(NameHeader, Qt::CaseInsensitive) == 0;
            }) - header.cbegin();
            if (column < header.size()) {
                delimiter = candidate;
                // The header line is stepped over so it is not taken as a name.
                ++first;
                break;
            }
            column = -1;
        }
    }

    for (qsizetype at = first; at < lines.size(); ++at) {
        // Line numbers count from 1 and include blank and header lines, so the file's third line
        // is 3.
        const int line = int(at + 1);
        const Cells cells = split(lines.at(at), delimiter);
        // This check comes before the blank check, so a line holding only " is refused rather than
        // passed over.
        if (cells.unclosed) {
            refusals->refused.append({ line, lines.at(at), RosterReport::Reason::UnclosedQuote });
            continue;
        }
        if (blank(cells.values))
            continue;
        if (column >= 0) {
            // Other columns are ignored; a line shorter than the header gives an empty value,
            // which is passed to addTrainees like any other.
            names->append({ line, cells.values.value(column) });
            continue;
        }
        // Blank cells are dropped, so ",Ann," still gives one name; the line was not blank, so
        // filled holds at least one value.
        QStringList filled;
        for (const QString &value : cells.values) {
            if (!TraineeName::isBlank(value))
                filled << value;
        }
        // Without a header, which of several values is the name is anyone's guess.
        if (filled.size() > 1)
            refusals->refused.append({ line, lines.at(at), RosterReport::Reason::SeveralColumns });
        else
            names->append({ line, filled.first() });
    }
    // This is true even when nothing was found, as for an empty file.
    return true;
}

RosterImport::Outcome RosterImport::importFile(
    qint64 classId, const QString &path, RosterReport *report)
{
    *report = RosterReport();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Unreadable;
    const QByteArray csv = file.readAll();
    // A read error after a successful open also counts as unreadable, so no content from a failed
    // read is imported.
    if (file.error() != QFileDevice::NoError)
        return Outcome::Unreadable;
    return import(classId, csv, report);
}

RosterImport::Outcome RosterImport::import(
    qint64 classId, const QByteArray &csv, RosterReport *report)
{
    *report = RosterReport();
    QVector<ClassRoster::Entry> names;
    // The refusals from reading are kept apart and merged only after addTrainees has filled
    // report.
    RosterReport unread;
    if (!read(csv, &names, &unread))
        return Outcome::NotUtf8;
    const ClassRoster::Outcome added = m_roster.addTrainees(classId, names, report);
    report->refused += unread.refused;
    // Sorting by line puts all refusals in file order, and stable_sort keeps the order of refusals
    // that share a line.
    std::stable_sort(report->refused.begin(), report->refused.end(),
        [](const RosterReport::Refusal &a, const RosterReport::Refusal &b) {
            return a.line < b.line;
        });
    switch (added) {
    case ClassRoster::Outcome::Done:
        return Outcome::Done;
    case ClassRoster::Outcome::NoSuchClass:
        return Outcome::NoSuchClass;
    // Any other roster outcome is reported as Failed.
    default:
        return Outcome::Failed;
    }
}
