// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rosterreporttext.h"

#include "bidi.h"

namespace {

// A line of the file inside the Arabic sentence, read as it was written: a Latin line that
// starts with a quote keeps the quote at its start.
QString inItsDirection(const QString &text)
{
    // The text's own direction picks the isolate. An Arabic line is isolated as it stands, and any
    // other is forced left to right. A Latin line opening with a quote therefore keeps the quote
    // at its start instead of having it pulled to the far side.
    return text.isRightToLeft() ? Bidi::isolated(text) : Bidi::leftToRightIsolated(text);
}

} // namespace

QString RosterReportText::reason(RosterReport::Reason reason)
{
    switch (reason) {
    case RosterReport::Reason::Blank:
        return QStringLiteral("لا اسم فيه");
    case RosterReport::Reason::NotStorable:
        return QStringLiteral("فيه حرف لا يحفظه سجل المتدربين");
    case RosterReport::Reason::SeveralLines:
        return QStringLiteral("الاسم مقسوم على أكثر من سطر");
    case RosterReport::Reason::Visitor:
        return QStringLiteral("هذا اسم الزائر المشترك، لا اسم متدرّب");
    case RosterReport::Reason::SeveralColumns:
        return QStringLiteral("فيه أكثر من قيمة، وليس في الملف عمود اسمه name");
    case RosterReport::Reason::UnclosedQuote:
        return QStringLiteral("علامة تنصيص فُتحت ولم تُغلق");
    }
    // Reached only for a value outside the enumerators, which then gets an empty phrase.
    return {};
}

QStringList RosterReportText::lines(const RosterReport &report)
{
    // The three counts are always given, zero included.
    QStringList lines {
        QStringLiteral("أُضيف إلى الصف: %1").arg(report.added.size()),
        QStringLiteral("منهم جدد في سجل المتدربين: %1").arg(report.newTrainees.size()),
        QStringLiteral("كانوا في الصف من قبل: %1").arg(report.alreadyThere.size()),
    };
    // With nothing refused, the report is those three lines alone.
    if (report.refused.isEmpty())
        return lines;
    lines << QStringLiteral("سطور رُفضت: %1").arg(report.refused.size());
    for (int i = 0; i < report.refused.size() && i < ListedRefusals; ++i) {
        const RosterReport::Refusal &refusal = report.refused.at(i);
        // simplified() trims and collapses whitespace, so a line of spaces leaves no parenthesis.
        // The first arg fills %1 with the line number, and the two-argument arg then fills %2 and
        // %3.
        const QString text = refusal.text.simplified();
        // The name keeps its own direction inside the Arabic sentence.
        lines << QStringLiteral("السطر %1: %2%3")
                     .arg(refusal.line)
                     .arg(reason(refusal.reason),
                         text.isEmpty() ? QString()
                                        : QStringLiteral(" (%1)").arg(inItsDirection(text)));
    }
    if (report.refused.size() > ListedRefusals)
        lines << QStringLiteral("و%1 سطرًا آخر رُفض").arg(report.refused.size() - ListedRefusals);
    return lines;
}

// Only the three outcomes that refuse the whole file get a sentence; Done and Failed both give an
// empty string.
QString RosterReportText::refusedFile(RosterImport::Outcome outcome)
{
    switch (outcome) {
    case RosterImport::Outcome::Unreadable:
        return QStringLiteral("تعذّرت قراءة الملف، فلم يُستورد منه شيء.");
    case RosterImport::Outcome::NotUtf8:
        return QStringLiteral("الملف ليس نصًا بترميز UTF-8، فلم يُستورد منه شيء. احفظه من برنامج "
                              "الجداول بصيغة CSV UTF-8 ثم استورده.");
    case RosterImport::Outcome::NoSuchClass:
        return QStringLiteral("لم يعد هذا الصف في السجلات، فلم يُستورد شيء.");
    case RosterImport::Outcome::Done:
    case RosterImport::Outcome::Failed:
        break;
    }
    return {};
}
