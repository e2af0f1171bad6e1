// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "certificateprintout.h"

#include "lessoncatalogue.h"
#include "printedtext.h"
#include "theme.h"

#include <QPainter>

// The sentence takes three arguments: besides the name and the tests passed, "%3" is the lesson
// count from the catalogue.
const QString CertificatePrintout::Title = QStringLiteral("شهادة إتمام");
const QString CertificatePrintout::Refusal = QStringLiteral(
    "لا تُمنح الشهادة إلا لمن نجح في اختبارات النجاح كلها، ولم ينجح %1 إلا في %2 من %3.");
const QString CertificatePrintout::EnglishRefusal
    = QStringLiteral("%1 has passed %2 of the %3 pass tests: the certificate is for a trainee "
                     "who has passed every one");

namespace {

const QColor Gold(0xC8, 0x9B, 0x2A);

} // namespace

CertificatePrintout::CertificatePrintout(const TraineeReport &report, const QDate &date)
    : m_report(report)
    , m_date(date)
{
}

// The name goes through PrintedText::isolated, as it does on the certificate itself. The English
// form below takes the name as it is.
QString CertificatePrintout::refusalFor(const TraineeReport &report)
{
    return Refusal.arg(PrintedText::isolated(report.trainee))
        .arg(report.testsPassed())
        .arg(LessonCatalogue::LessonCount);
}

QString CertificatePrintout::englishRefusalFor(const TraineeReport &report)
{
    return EnglishRefusal.arg(report.trainee)
        .arg(report.testsPassed())
        .arg(LessonCatalogue::LessonCount);
}

QString CertificatePrintout::title() const
{
    return Title + QStringLiteral(": ") + m_report.trainee;
}

// A certificate is always one page, so nothing is measured and the painter and body go unused.
int CertificatePrintout::layout(QPainter &, const QSizeF &)
{
    return 1;
}

// The page index is ignored because layout() reports a single page.
void CertificatePrintout::paintPage(QPainter &painter, int, const QSizeF &body)
{
    // A double border, navy outside and gold inside.
    const QRectF outer(QPointF(0, 0), body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::Navy, 4));
    // The 4-wide pen is centred on its path, so an inset of 2 keeps the whole navy stroke inside
    // the body. The gold border then sits 12 in.
    painter.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 10, 10);
    painter.setPen(QPen(Gold, 2));
    painter.drawRoundedRect(outer.adjusted(12, 12, -12, -12), 6, 6);

    // The text area starts 48 from the sides and 36 from the top and bottom, well inside the gold
    // border.
    const QRectF inner = outer.adjusted(48, 36, -48, -36);
    qreal top = inner.top();
    // Draws one centred line in a band of the given height starting at top, then moves top down by
    // that height. The order of the calls is therefore the order down the page.
    const auto line = [&](const QString &text, const QFont &font, const QColor &ink, qreal height) {
        painter.setFont(font);
        painter.setPen(ink);
        PrintedText::draw(painter, QRectF(inner.left(), top, inner.width(), height), text,
            Qt::AlignHCenter | Qt::AlignVCenter);
        top += height;
    };
    // Tracing the steps: after these 20 and the title's 100-high band, the gold rule sits 120
    // below inner's top, and the next line starts 24 lower.
    top += 20;
    line(Title, PrintedText::headingFont(56), Theme::Navy, 100);
    // A gold rule under the title.
    painter.setPen(QPen(Gold, 2));
    painter.drawLine(
        QPointF(inner.center().x() - 120, top), QPointF(inner.center().x() + 120, top));
    top += 24;
    line(QStringLiteral("يمنح برنامج راقم لتعليم الكتابة باللمس هذه الشهادة إلى"),
        PrintedText::font(20, false), Theme::NightBlue, 48);
    line(PrintedText::isolated(m_report.trainee), PrintedText::headingFont(46), Theme::DarkRed, 96);
    line(QStringLiteral("لإتمام دروس لوحة المفاتيح العربية الأربعة عشر والنجاح في اختبارات النجاح "
                        "كلها (%1 من %1)")
             .arg(LessonCatalogue::LessonCount),
        PrintedText::font(20, false), Theme::NightBlue, 64);
    // The speed line appears only when the report holds a best pass-test speed. Leaving it out
    // moves nothing else, because the date is placed from the bottom.
    const std::optional<int> speed = m_report.bestPassTestSpeed();
    if (speed) {
        line(QStringLiteral("السرعة الصافية المحققة: %1 حرفًا في الدقيقة").arg(*speed),
            PrintedText::font(20), Theme::Navy, 48);
    }
    // top is reset to a fixed place, so the 40-high date band ends exactly on inner's bottom
    // whatever was drawn above it.
    top = inner.bottom() - 40;
    line(QStringLiteral("التاريخ: ")
            + PrintedText::leftToRight(m_date.toString(QStringLiteral("d/M/yyyy"))),
        PrintedText::font(16, false), Theme::NightBlue, 40);
}
