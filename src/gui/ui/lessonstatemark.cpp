// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonstatemark.h"

#include "theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

const QString LessonStateMark::LockedName = QStringLiteral("مقفل");
const QString LessonStateMark::PassedName = QStringLiteral("ناجح بنسبة %1 بالمئة");
const QString LessonStateMark::PassedWithoutScoreName = QStringLiteral("ناجح");

LessonStateMark::LessonStateMark(const QString &name, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    // Clicks pass through to the lesson button beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The mark never takes focus; assistive tools read it only through its accessible name.
    setFocusPolicy(Qt::NoFocus);
    // It stays hidden until showLocked or showPassed is called.
    hide();
}

void LessonStateMark::showOpen()
{
    m_state = State::Open;
    m_score.clear();
    // An open lesson has no name and is hidden, so nothing of it is read out or drawn.
    setAccessibleName(QString());
    hide();
}

void LessonStateMark::showLocked()
{
    m_state = State::Locked;
    m_score.clear();
    setAccessibleName(LockedName);
    show();
    // update() is needed because show() does nothing for a mark that is already visible, and the
    // new state would not be repainted.
    update();
}

void LessonStateMark::showPassed(const QString &score)
{
    m_state = State::Passed;
    m_score = score;
    // An empty score gives the plain passed name; a score such as "85" fills the %1 of PassedName.
    setAccessibleName(score.isEmpty() ? PassedWithoutScoreName : PassedName.arg(score));
    show();
    update();
}

void LessonStateMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // State::Open paints nothing.
    if (m_state == State::Locked)
        paintLock(painter);
    else if (m_state == State::Passed)
        paintPassed(painter);
}

void LessonStateMark::paintLock(QPainter &painter) const
{
    // A padlock as tall as the mark, at its left, next to the button it locks: a shackle over a
    // body with a keyhole.
    const qreal size = std::min(width(), height()) - 2;
    const QRectF box(QPointF(1, (height() - size) / 2.0), QSizeF(size, size));
    // The body fills the lower part of the box from 45% down; the shackle's rectangle starts near
    // the top and reaches into the body.
    const QRectF body(box.left() + size * 0.12, box.top() + size * 0.45, size * 0.76, size * 0.53);
    const QRectF shackle(
        box.left() + size * 0.26, box.top() + size * 0.06, size * 0.48, size * 0.7);

    painter.setBrush(Qt::NoBrush);
    // A wide white stroke and then a narrower coloured one on the same arc give the shackle its
    // outline. Angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half.
    painter.setPen(QPen(Theme::PassedEdge, size * 0.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(shackle, 0, 180 * 16);
    painter.setPen(QPen(Theme::LockShackle, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(shackle, 0, 180 * 16);
    // The legs run from the arc's middle height down to the body's top; the body drawn next covers
    // their ends.
    painter.drawLine(
        QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    painter.drawLine(
        QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));

    painter.setPen(QPen(Theme::PassedEdge, 1.2));
    painter.setBrush(Theme::LockBody);
    painter.drawRoundedRect(body, size * 0.1, size * 0.1);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::LockKeyhole);
    // The keyhole is a round head 42% of the way down the body, with a narrow slot under it.
    const QPointF hole(body.center().x(), body.top() + body.height() * 0.42);
    painter.drawEllipse(hole, size * 0.08, size * 0.08);
    painter.drawRect(QRectF(hole.x() - size * 0.035, hole.y(), size * 0.07, body.height() * 0.32));
}

void LessonStateMark::paintPassed(QPainter &painter) const
{
    // A green pill with a tick and, when the records hold one, the score.
    const QRectF pill = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Theme::PassedEdge, 1.5));
    painter.setBrush(Theme::PassedBadge);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const qreal h = pill.height();
    // The tick sits at the pill's right end, where an Arabic reader starts.
    const qreal tickRight
        = m_score.isEmpty() ? pill.center().x() + h * 0.3 : pill.right() - h * 0.3;
    QPainterPath tick;
    tick.moveTo(tickRight - h * 0.5, pill.center().y());
    tick.lineTo(tickRight - h * 0.32, pill.center().y() + h * 0.2);
    tick.lineTo(tickRight, pill.center().y() - h * 0.22);
    painter.setPen(
        QPen(Theme::PassedText, h * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);

    if (m_score.isEmpty())
        return;
    // The score's box runs from 0.3 h inside the left end to 0.65 h left of the tick's end. For a
    // pill from 1 to 59 with h = 18, tickRight is 53.6 and the box is 35.5 wide.
    const QRectF text(pill.left() + h * 0.3, pill.top(),
        tickRight - h * 0.65 - pill.left() - h * 0.3, pill.height());
    // A score with decimals is set smaller rather than run into the tick.
    QFont font = painter.font();
    font.setBold(true);
    // The size starts at 0.62 h in pixels and drops one pixel at a time; when nothing fits, it
    // stops at 7.
    for (int size = qRound(h * 0.62); size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(m_score) <= text.width())
            break;
    }
    painter.setFont(font);
    // The score is centred in its box, clear of the tick.
    painter.drawText(text, Qt::AlignCenter, m_score);
}
