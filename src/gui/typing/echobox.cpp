// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "echobox.h"

#include "theme.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

// The room kept between the text and the box's sides, and the pixel a line edit keeps for its
// cursor at the text's end.
constexpr qreal SideMargin = 2;
constexpr qreal CursorRoom = 1;

// Words are shaped apart only where that cannot change the line: right-to-left text and the
// neutrals between its words. A left-to-right letter or a number would be ordered with its
// neighbours across the spaces, so such a line is shaped whole.
bool canShapeWordByWord(const QString &text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Assistive tools read the box as the text it shows.
QAccessibleInterface *accessibleEchoBox(const QString &className, QObject *object)
{
    if (className == QLatin1String("EchoBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

std::shared_ptr<QTextLayout> shaped(
    const QString &text, const QFont &font, qreal *width, qreal *overhang)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(100000);
    layout->endLayout();
    *width = line.horizontalAdvance();
    *overhang = line.naturalTextWidth() - *width;
    return layout;
}

// A space set between two Arabic letters takes the advance of the face that sets the Arabic
// around it, which may not be the face a lone space would take.
qreal spaceBetweenWords(const QFont &font)
{
    QTextLayout layout(QStringLiteral("ب ب"), font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    return std::abs(line.cursorToX(2) - line.cursorToX(1));
}

} // namespace

EchoBox::EchoBox(const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleEchoBox), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Text2"));
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayoutDirection(Qt::RightToLeft);
    QFont font = Theme::font(Theme::SimplifiedArabic, 12, true);
    setFont(font);
}

EchoBox::~EchoBox() = default;

void EchoBox::showTyped(const QString &typed)
{
    if (typed == m_text)
        return;
    QVector<Piece> pieces = piecesFor(typed);
    place(pieces);
    QRegion changed;
    for (int i = 0; i < std::max(pieces.size(), m_pieces.size()); ++i) {
        const Piece *before = i < m_pieces.size() ? &m_pieces.at(i) : nullptr;
        const Piece *after = i < pieces.size() ? &pieces.at(i) : nullptr;
        if (before && after && before->text == after->text && before->left == after->left)
            continue;
        if (before)
            changed += area(*before);
        if (after)
            changed += area(*after);
    }
    m_text = typed;
    m_pieces = pieces;
    setAccessibleName(typed);
    update(changed);
}

QVector<EchoBox::Piece> EchoBox::piecesFor(const QString &text) const
{
    const QStringList words
        = canShapeWordByWord(text) ? text.split(QLatin1Char(' ')) : QStringList { text };
    QVector<Piece> pieces;
    pieces.reserve(words.size());
    for (int i = 0; i < words.size(); ++i) {
        Piece piece;
        piece.text = words.at(i);
        if (i < m_pieces.size() && m_pieces.at(i).text == piece.text) {
            piece.layout = m_pieces.at(i).layout;
            piece.width = m_pieces.at(i).width;
            piece.overhang = m_pieces.at(i).overhang;
        } else if (!piece.text.isEmpty()) {
            piece.layout = shaped(piece.text, font(), &piece.width, &piece.overhang);
        }
        pieces.append(piece);
    }
    return pieces;
}

void EchoBox::place(QVector<Piece> &pieces) const
{
    if (pieces.isEmpty())
        return;
    // The words run leftwards from where a right-aligned line edit ends its text (its margin and
    // its cursor's pixel in from the edge), a space's advance apart, as one shaped line sets
    // them. A line edit also shifts the whole line by a fraction of a pixel as each letter
    // changes its rounded width; here the words typed before stay where they are.
    qreal right = width() - SideMargin - CursorRoom - SideMargin;
    for (Piece &piece : pieces) {
        piece.left = right - piece.width;
        right = piece.left - m_space;
    }
    // A line longer than the box keeps its newest letter, at the left end, in view.
    const qreal leftEnd = pieces.last().left - pieces.last().overhang;
    if (leftEnd < SideMargin) {
        const qreal shift = SideMargin - pieces.last().left;
        for (Piece &piece : pieces)
            piece.left += shift;
    }
}

QRect EchoBox::area(const Piece &piece) const
{
    // Marks and the tails of some letters reach past a word's advance.
    const qreal overhang = fontMetrics().height() / 3.0;
    return QRectF(piece.left - overhang, 0, piece.width + 2 * overhang, height())
        .toAlignedRect()
        .intersected(rect());
}

void EchoBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    const qreal top = (height() - fontMetrics().height() + 1) / 2;
    for (const Piece &piece : std::as_const(m_pieces)) {
        if (piece.layout && event->region().intersects(area(piece)))
            piece.layout->draw(&painter, QPointF(piece.left, top));
    }
}

void EchoBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_space = spaceBetweenWords(font());
        const QString text = m_text;
        m_text.clear();
        m_pieces.clear();
        showTyped(text);
        update();
    }
}

void EchoBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place(m_pieces);
}
