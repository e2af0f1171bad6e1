// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pageframe.h"

#include "printedtext.h"
#include "recordslocation.h"
#include "theme.h"
#include "traineedatabase.h"

#include <QDir>
#include <QPainter>

const QString PageFrame::ProgramName = QStringLiteral("راقم");
const QString PageFrame::PageNumber = QStringLiteral("صفحة %1 من %2");

namespace {

constexpr qreal HeaderHeight = 58;
constexpr qreal FooterHeight = 30;

} // namespace

PageFrame::PageFrame(const QString &location, const QDate &date)
    : m_location(location)
    , m_date(date)
{
}

// For a server the location is its address's display name. Otherwise it is the database file's
// path in the records folder, with the platform's separators.
QString PageFrame::locationOf(const RecordsLocation &records)
{
    if (records.isServer())
        return records.address().displayName();
    return QDir::toNativeSeparators(QDir(records.folder()).filePath(TraineeDatabase::FileName));
}

// The header's 58 and the footer's 30 are removed even for a handout, which draws no footer. A
// page 1000 high gives a body from 58 to 970, which is 912 high.
QRectF PageFrame::body(const QRectF &page) const
{
    return page.adjusted(0, HeaderHeight, 0, -FooterHeight);
}

// All drawing sits between save() and restore(), including the handout's early return, so the
// caller's pen and font come back unchanged.
void PageFrame::paint(
    QPainter &painter, const QRectF &page, int number, int count, bool handout) const
{
    painter.save();
    painter.setPen(Theme::Navy);
    painter.setFont(PrintedText::headingFont(24));
    // The name and the date share the same 34-high band, the name aligned right and the date
    // aligned left.
    PrintedText::draw(painter, QRectF(page.left(), page.top(), page.width(), 34), ProgramName,
        Qt::AlignRight | Qt::AlignVCenter);
    painter.setFont(PrintedText::font(12, false));
    PrintedText::draw(painter, QRectF(page.left(), page.top(), page.width(), 34),
        PrintedText::leftToRight(m_date.toString(QStringLiteral("d/M/yyyy"))),
        Qt::AlignLeft | Qt::AlignVCenter);
    // The records line sits just under that band, from 32 to 48. It is drawn only on a page that
    // is not a handout and has a location, so an empty location leaves the header without it.
    if (!handout && !m_location.isEmpty()) {
        painter.setPen(Theme::QuietInk);
        painter.setFont(PrintedText::font(11, false));
        PrintedText::draw(painter, QRectF(page.left(), page.top() + 32, page.width(), 16),
            QStringLiteral("السجلات: ") + PrintedText::leftToRight(m_location),
            Qt::AlignRight | Qt::AlignVCenter);
    }
    painter.setPen(QPen(Theme::Navy, 1.5));
    // The rule is drawn 58 - 8 = 50 below the page's top, which is 8 above where the body starts.
    const qreal rule = page.top() + HeaderHeight - 8;
    painter.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));

    // A handout stops after the rule, with no page number. The restore here stands in for the one
    // at the end.
    if (handout) {
        painter.restore();
        return;
    }
    painter.setPen(Theme::Navy);
    painter.setFont(PrintedText::font(11, false));
    // The footer band starts 10 below the body's bottom (page.bottom() - 30 + 10) and is 20 high.
    PrintedText::draw(painter,
        QRectF(page.left(), page.bottom() - FooterHeight + 10, page.width(), FooterHeight - 10),
        PageNumber.arg(number).arg(count), Qt::AlignHCenter | Qt::AlignVCenter);
    painter.restore();
}
