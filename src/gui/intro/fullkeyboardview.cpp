// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fullkeyboardview.h"

#include "keycappainter.h"
#include "keytable.h"
#include "theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using Form = FullKeyboardView::Key::Form;

// The space between neighbouring caps is twice this.
constexpr qreal CapInset = 0.75;

// Rows of the keyboard, top and bottom edges in screen pixels. The parts screen's hover areas
// fix where the rows meet: Tab and the top of Enter must fit between the number row and the Caps
// Lock row (an area may reach a pixel's fraction over a neighbouring cap), and the Shift keys
// between that row and the bottom one.
struct Row
{
    qreal top;
    qreal bottom;
};
constexpr Row FunctionRow { 343, 362 };
constexpr Row NumberRow { 373, 391.5 };
constexpr Row TabRow { 391.5, 409.5 };
constexpr Row CapsRow { 409.5, 429 };
constexpr Row ShiftRow { 429, 448.5 };
constexpr Row BottomRow { 448.5, 466.5 };

// The editing, arrow and numeric blocks are laid out in columns of equal width.
constexpr qreal EditingLeft = 552.5;
constexpr qreal NumericLeft = 632.5;
constexpr qreal BlockColumn = 24;

constexpr qreal editingColumn(int column)
{
    return EditingLeft + column * BlockColumn;
}

constexpr qreal numericColumn(int column)
{
    return NumericLeft + column * BlockColumn;
}

class KeyListBuilder
{
public:
    QVector<FullKeyboardView::Key> keys;

    void key(qreal left, qreal right, Row row, const QString &part, const QString &caption,
        Form form = Form::Cap)
    {
        FullKeyboardView::Key key;
        key.cell = QRectF(QPointF(left, row.top), QPointF(right, row.bottom));
        key.part = part;
        key.caption = caption;
        key.form = form;
        keys.append(key);
    }

    // A key two rows high.
    void tallKey(
        qreal left, qreal right, Row upper, Row lower, const QString &part, const QString &caption)
    {
        key(left, right, Row { upper.top, lower.bottom }, part, caption);
    }

    // Keys of equal width side by side, each with its caption.
    void run(qreal left, qreal right, Row row, const QString &part, const QStringList &captions)
    {
        const qreal width = (right - left) / captions.size();
        for (int i = 0; i < captions.size(); ++i)
            key(left + i * width, left + (i + 1) * width, row, part, captions.at(i));
    }

    // Typing keys of equal width side by side, named by their physical keys.
    void typingRun(qreal left, qreal right, Row row, std::initializer_list<int> xKeycodes)
    {
        const qreal width = (right - left) / int(xKeycodes.size());
        int i = 0;
        for (int xKeycode : xKeycodes) {
            key(left + i * width, left + (i + 1) * width, row, QStringLiteral("ImgTK"), QString());
            keys.last().xKeycode = xKeycode;
            ++i;
        }
    }
};

QVector<FullKeyboardView::Key> buildKeys()
{
    KeyListBuilder b;
    const QString tk = QStringLiteral("ImgTK");
    const QString np = QStringLiteral("ImgNP");

    // Function row.
    b.key(214.5, 242.5, FunctionRow, QStringLiteral("ImgEsc"), QStringLiteral("Esc"));
    b.run(255.5, 345.5, FunctionRow, QStringLiteral("ImgSFK"),
        { QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4") });
    b.run(359.5, 449.5, FunctionRow, QStringLiteral("ImgSFK"),
        { QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8") });
    b.run(463.5, 547, FunctionRow, QStringLiteral("ImgSFK"),
        { QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"),
            QStringLiteral("F12") });
    b.key(editingColumn(0), editingColumn(1), FunctionRow, QStringLiteral("ImgPrintScreen"),
        QStringLiteral("PrtSc"));
    b.key(editingColumn(1), editingColumn(2), FunctionRow, QStringLiteral("ImgScrollBar"),
        QStringLiteral("ScrLk"));
    b.key(editingColumn(2), editingColumn(3), FunctionRow, QStringLiteral("ImgPause"),
        QStringLiteral("Pause"));
    b.key(numericColumn(0), numericColumn(4), FunctionRow, QStringLiteral("ImgIndicatorLeds"),
        QString(), Form::Lights);

    // Number row: the backslash key sits beside a one-key Backspace.
    b.typingRun(
        214.5, 528.5, NumberRow, { 49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 51 });
    b.key(528.5, 547, NumberRow, QStringLiteral("ImgBackSpace"), QStringLiteral("⌫"));
    b.key(editingColumn(0), editingColumn(1), NumberRow, QStringLiteral("ImgInsert"),
        QStringLiteral("Ins"));
    b.key(editingColumn(1), editingColumn(2), NumberRow, QStringLiteral("ImgHome"),
        QStringLiteral("Home"));
    b.key(editingColumn(2), editingColumn(3), NumberRow, QStringLiteral("ImgPageUp"),
        QStringLiteral("PgUp"));
    b.key(numericColumn(0), numericColumn(1), NumberRow, QStringLiteral("ImgNumLock"),
        QStringLiteral("Num"));
    b.run(numericColumn(1), numericColumn(4), NumberRow, np,
        { QStringLiteral("/"), QStringLiteral("*"), QStringLiteral("-") });

    // Tab row, with the narrow top of the Enter key.
    b.key(214.5, 255.5, TabRow, QStringLiteral("ImgTab"), QStringLiteral("Tab"));
    b.typingRun(255.5, 516.5, TabRow, { 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 });
    b.key(516.5, 547, TabRow, QStringLiteral("ImgEnter"), QString(), Form::Enter);
    b.key(editingColumn(0), editingColumn(1), TabRow, QStringLiteral("ImgDelete"),
        QStringLiteral("Del"));
    b.key(editingColumn(1), editingColumn(2), TabRow, QStringLiteral("ImgEnd"),
        QStringLiteral("End"));
    b.key(editingColumn(2), editingColumn(3), TabRow, QStringLiteral("ImgPageDown"),
        QStringLiteral("PgDn"));
    b.run(numericColumn(0), numericColumn(3), TabRow, np,
        { QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9") });
    b.tallKey(numericColumn(3), numericColumn(4), TabRow, CapsRow, np, QStringLiteral("+"));

    // Caps Lock row, with the wide foot of the Enter key.
    b.key(214.5, 256.5, CapsRow, QStringLiteral("ImgCapsLock"), QStringLiteral("Caps"));
    b.typingRun(256.5, 498, CapsRow, { 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48 });
    b.key(498, 547, CapsRow, QStringLiteral("ImgEnter"), QStringLiteral("Enter"), Form::Enter);
    b.run(numericColumn(0), numericColumn(3), CapsRow, np,
        { QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") });

    // Shift row.
    b.key(214.5, 272.5, ShiftRow, QStringLiteral("ImgShift"), QStringLiteral("Shift"));
    b.typingRun(272.5, 496.5, ShiftRow, { 52, 53, 54, 55, 56, 57, 58, 59, 60, 61 });
    b.key(496.5, 547, ShiftRow, QStringLiteral("ImgShift"), QStringLiteral("Shift"));
    b.key(
        editingColumn(1), editingColumn(2), ShiftRow, QStringLiteral("ImgUp"), QStringLiteral("▲"));
    b.run(numericColumn(0), numericColumn(3), ShiftRow, np,
        { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    b.tallKey(numericColumn(3), numericColumn(4), ShiftRow, BottomRow, np, QStringLiteral("Ent"));

    // Bottom row.
    b.key(214.5, 250, BottomRow, QStringLiteral("ImgCtrl"), QStringLiteral("Ctrl"));
    b.key(250, 272, BottomRow, QString(), QString());
    b.key(272, 304.5, BottomRow, QStringLiteral("ImgAlt"), QStringLiteral("Alt"));
    b.key(304.5, 464.5, BottomRow, QStringLiteral("ImgSpaceBar"), QString());
    b.key(464.5, 497.5, BottomRow, QStringLiteral("ImgAlt"), QStringLiteral("Alt"));
    b.key(497.5, 511.5, BottomRow, QString(), QStringLiteral("≡"));
    b.key(511.5, 547, BottomRow, QStringLiteral("ImgCtrl"), QStringLiteral("Ctrl"));
    b.key(editingColumn(0), editingColumn(1), BottomRow, QStringLiteral("ImgLeft"),
        QStringLiteral("◀"));
    b.key(editingColumn(1), editingColumn(2), BottomRow, QStringLiteral("ImgDown"),
        QStringLiteral("▼"));
    b.key(editingColumn(2), editingColumn(3), BottomRow, QStringLiteral("ImgRight"),
        QStringLiteral("▶"));
    b.key(numericColumn(0), numericColumn(2), BottomRow, np, QStringLiteral("0"));
    b.key(numericColumn(2), numericColumn(3), BottomRow, np, QStringLiteral("."));
    return b.keys;
}

QFont captionFont(qreal pixelSize, bool condensed = false)
{
    QFont font(Theme::Arial);
    font.setPixelSize(qMax(5, qRound(pixelSize)));
    font.setBold(true);
    if (condensed)
        font.setStretch(QFont::Condensed);
    return font;
}

} // namespace

FullKeyboardView::FullKeyboardView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImgKeyboard"));
    setAccessibleName(QStringLiteral("لوحة المفاتيح"));
    // The hover areas lie over the drawing; the pointer is theirs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(caseRect());
}

const QVector<FullKeyboardView::Key> &FullKeyboardView::keys()
{
    static const QVector<Key> keys = buildKeys();
    return keys;
}

QRectF FullKeyboardView::capRect(const Key &key)
{
    QRectF cap = key.cell.adjusted(CapInset, CapInset, -CapInset, -CapInset);
    // The narrow top of the Enter key reaches down through its wide foot: together they make
    // one L-shaped key.
    if (key.form == Form::Enter && key.cell.top() == TabRow.top)
        cap.setBottom(CapsRow.bottom - CapInset);
    return cap;
}

QRect FullKeyboardView::caseRect()
{
    return QRect(204, 333, 535, 144);
}

void FullKeyboardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The keys are laid out on the screen; this widget covers the case.
    painter.translate(-pos());

    const QRectF plate = QRectF(caseRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    Theme::paintKeyboardCase(painter, plate, 9);

    QPainterPath enter;
    enter.setFillRule(Qt::WindingFill);
    QRectF enterCaption;
    for (const Key &key : keys()) {
        const QRectF cap = capRect(key);
        switch (key.form) {
        case Form::Lights:
            drawLights(painter, cap);
            break;
        case Form::Enter:
            enter.addRoundedRect(cap, 2.5, 2.5);
            if (!key.caption.isEmpty())
                enterCaption = cap;
            break;
        case Form::Cap:
            if (const KeyDefinition *typing = KeyTable::keyForXKeycode(key.xKeycode)) {
                KeyCapPainter::paint(painter, cap, *typing, KeyCapPainter::Look::Normal);
            } else {
                KeyCapPainter::paintPlain(painter, cap, QString(), KeyCapPainter::Look::Normal);
                drawCaption(painter, cap, key.caption);
            }
            break;
        }
    }
    KeyCapPainter::paintCap(painter, enter.simplified(), KeyCapPainter::Look::Normal);
    drawCaption(painter, enterCaption, QStringLiteral("Enter"));
}

void FullKeyboardView::drawCaption(
    QPainter &painter, const QRectF &cap, const QString &caption) const
{
    if (caption.isEmpty())
        return;
    // As large as the key allows, up to the size of the typing keys' labels; a long caption on
    // a small key is set narrower before it is set smaller.
    const QRectF room = cap.adjusted(2, 1.5, -2, -1.5);
    const auto fits = [&](const QFont &font) {
        return QFontMetricsF(font).horizontalAdvance(caption) <= room.width();
    };
    qreal size = qMin(9.0, room.height() * 0.62);
    QFont font = captionFont(size);
    while (size > 5 && !fits(font)) {
        font = captionFont(size, true);
        if (fits(font))
            break;
        size -= 0.5;
        font = captionFont(size);
    }
    painter.setFont(font);
    painter.setPen(Theme::Navy);
    painter.drawText(room, Qt::AlignCenter | Qt::TextDontClip, caption);
}

void FullKeyboardView::drawLights(QPainter &painter, const QRectF &panel) const
{
    // A dark strip with the three lights, Num Lock's and Caps Lock's lit.
    painter.setPen(QPen(Theme::NavyEdge, 1));
    painter.setBrush(Theme::NightBlue);
    painter.drawRoundedRect(panel, 3, 3);
    const QStringList names
        = { QStringLiteral("Num"), QStringLiteral("Caps"), QStringLiteral("Scroll") };
    const qreal width = panel.width() / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const QPointF centre(panel.left() + (i + 0.5) * width, panel.top() + 5.5);
        const bool lit = i < 2;
        painter.setPen(QPen(QColor(0x00, 0x30, 0x00), 0.8));
        painter.setBrush(lit ? QColor(0x40, 0xFF, 0x40) : QColor(0x20, 0x60, 0x20));
        painter.drawEllipse(centre, 2.6, 2.6);
        painter.setFont(captionFont(6));
        painter.setPen(QColor(0xD6, 0xD6, 0xFF));
        painter.drawText(QRectF(centre.x() - width / 2, panel.top() + 8.5, width, 9),
            Qt::AlignCenter | Qt::TextDontClip, names.at(i));
    }
}
