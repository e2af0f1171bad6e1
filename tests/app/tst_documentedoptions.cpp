// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// An option as written: its name with its dashes, and the name of its value ("--database <uri>"
// gives "uri"), empty for an option that takes none.
using Options = QSet<QString>;

QString written(const QString &name, const QString &value)
{
    return value.isEmpty() ? name : name + QLatin1Char(' ') + value;
}

QString missing(const Options &from, const Options &in)
{
    QStringList names = (from - in).values();
    names.sort();
    return names.join(QStringLiteral(", "));
}

Options longOnly(const Options &options)
{
    Options names;
    for (const QString &option : options) {
        if (option.startsWith(QLatin1String("--")))
            names.insert(option.section(QLatin1Char(' '), 0, 0));
    }
    return names;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The manual page's text split in its sections (.SH), the roff's escaped dashes made plain.
QHash<QString, QStringList> manualSections(const QString &page)
{
    QHash<QString, QStringList> sections;
    QString current;
    for (QString line : page.split(QLatin1Char('\n'))) {
        line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        if (line.startsWith(QLatin1String(".SH "))) {
            current = line.mid(4).remove(QLatin1Char('"')).trimmed();
            continue;
        }
        sections[current].append(line);
    }
    return sections;
}

const QRegularExpression &optionWord()
{
    static const QRegularExpression word(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    return word;
}

} // namespace

// What `raqim --help` lists and what the manual page and the README say of the options, so that
// an option added, renamed or given another value in one of them cannot be forgotten in another.
class TestDocumentedOptions : public QObject
{
    Q_OBJECT
private:
    Options m_help;
    QHash<QString, QStringList> m_manual;

    // The tags of the OPTIONS section's paragraphs (the line after each .TP), each option with
    // the word of its value: `.BI --database " uri"`, `.BR -h ", " --help`.
    Options manualOptions() const
    {
        static const QRegularExpression tag(
            QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)(?:\\s+\"\\s*(\\w+)\")?"));
        Options options;
        const QStringList lines = m_manual.value(QStringLiteral("OPTIONS"));
        for (int line = 0; line + 1 < lines.size(); ++line) {
            if (lines.at(line) != QLatin1String(".TP"))
                continue;
            const QString text = lines.at(line + 1);
            auto matches = tag.globalMatch(text.mid(text.indexOf(QLatin1Char(' '))));
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                options.insert(written(match.captured(1), match.captured(2)));
            }
        }
        return options;
    }

    static Options optionsNamedIn(const QString &text)
    {
        Options names;
        auto matches = optionWord().globalMatch(text);
        while (matches.hasNext())
            names.insert(matches.next().captured(1));
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(RAQIM_PATH), { QStringLiteral("--help") });
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());

        // The options' column: the lines under "Options:" that begin, indented by two, with a
        // dash; a description's own lines are indented to the descriptions' column.
        static const QRegularExpression entry(
            QStringLiteral("^  (-[^ ].*?)(?:  |$)"), QRegularExpression::MultilineOption);
        static const QRegularExpression option(QStringLiteral("(--?[a-z][a-z-]*)(?: <(\\w+)>)?"));
        auto entries = entry.globalMatch(help.mid(help.indexOf(QLatin1String("Options:"))));
        while (entries.hasNext()) {
            auto options = option.globalMatch(entries.next().captured(1));
            while (options.hasNext()) {
                const QRegularExpressionMatch match = options.next();
                m_help.insert(written(match.captured(1), match.captured(2)));
            }
        }
        QVERIFY2(m_help.contains(QStringLiteral("--database uri")), qPrintable(help));

        const QString page = readText(QStringLiteral(RAQIM_MANUAL_PAGE));
        QVERIFY(!page.isEmpty());
        m_manual = manualSections(page);
    }

    // Each option's paragraph, under the name and the value --help gives it; none for an option
    // the program does not have.
    void theManualPageDescribesEveryOption()
    {
        const Options manual = manualOptions();
        QVERIFY2((m_help - manual).isEmpty(),
            qPrintable(QStringLiteral("not in OPTIONS: ") + missing(m_help, manual)));
        QVERIFY2((manual - m_help).isEmpty(),
            qPrintable(QStringLiteral("not in --help: ") + missing(manual, m_help)));
    }

    // Every long option in some form of the command, and no form with one the program lacks.
    void theSynopsisNamesEveryOption()
    {
        const Options listed = longOnly(m_help);
        const Options synopsis = longOnly(
            optionsNamedIn(m_manual.value(QStringLiteral("SYNOPSIS")).join(QLatin1Char(' '))));
        QVERIFY2((listed - synopsis).isEmpty(),
            qPrintable(QStringLiteral("not in SYNOPSIS: ") + missing(listed, synopsis)));
        QVERIFY2((synopsis - listed).isEmpty(),
            qPrintable(QStringLiteral("not in --help: ") + missing(synopsis, listed)));
    }

    // The README, which also names other programs' options, names each of the program's.
    void theReadmeNamesEveryOption()
    {
        const QString readme = readText(QStringLiteral(RAQIM_README));
        QVERIFY(!readme.isEmpty());
        Options named;
        static const QRegularExpression quoted(QStringLiteral("`([^`]*)`"));
        auto spans = quoted.globalMatch(readme);
        while (spans.hasNext())
            named.unite(optionsNamedIn(spans.next().captured(1)));
        const Options listed = longOnly(m_help);
        QVERIFY2((listed - named).isEmpty(),
            qPrintable(QStringLiteral("not in README: ") + missing(listed, named)));
    }
};

QTEST_GUILESS_MAIN(TestDocumentedOptions)
#include "tst_documentedoptions.moc"
