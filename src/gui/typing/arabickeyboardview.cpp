// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arabickeyboardview.h"

#include "keycappainter.h"
#include "keytable.h"
#include "litoverlay.h"
#include "theme.h"
#include "twips.h"

#include <QPainter>

namespace {

// The keyboard's case around the keys, in design twips.
const QRect CaseTwips(3165, 4005, 7680, 2025);

} // namespace

// The widget's geometry is the case rectangle moved by offsetTwips, so every key is drawn relative
// to its top-left; mouse events pass through it to what lies beneath.
ArabicKeyboardView::ArabicKeyboardView(const QPoint &offsetTwips, QWidget *parent)
    : QWidget(parent)
    , m_offset(offsetTwips)
{
    setObjectName(QStringLiteral("ArabicKeyboard"));
    setAccessibleName(QStringLiteral("لوحة المفاتيح"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(caseRect(offsetTwips));
}

// Replaces the colours wholesale: a key missing from keys is drawn in the normal look, and an
// invalid spaceBar colour leaves the space bar normal.
void ArabicKeyboardView::setKeyColours(const QHash<int, QColor> &keys, const QColor &spaceBar)
{
    m_keyColours = keys;
    m_spaceBarColour = spaceBar;
    // Dropping the cached picture makes the next paintEvent redraw with the new colours.
    m_picture = QPixmap();
    // The marks over the keys keep what they cover.
    for (LitOverlay *mark : findChildren<LitOverlay *>(Qt::FindDirectChildrenOnly))
        mark->forgetUnderlay();
    update();
}

// Adds the offset in twips before twipsRect converts the rectangle, so the offset is converted
// along with the key.
QRect ArabicKeyboardView::placed(const QRect &twips, const QPoint &offsetTwips)
{
    return twipsRect(twips.left() + offsetTwips.x(), twips.top() + offsetTwips.y(), twips.width(),
        twips.height());
}

QRect ArabicKeyboardView::keyRect(int index, const QPoint &offsetTwips)
{
    return placed(KeyTable::key(index).twips, offsetTwips);
}

QRect ArabicKeyboardView::spaceBarRect(const QPoint &offsetTwips)
{
    // plainKeys keeps the space bar as its first entry.
    return placed(plainKeys().constFirst().twips, offsetTwips);
}

QRect ArabicKeyboardView::caseRect(const QPoint &offsetTwips)
{
    return placed(CaseTwips, offsetTwips);
}

// Keys that type nothing the lessons ask for; they complete the picture of the keyboard.
const QVector<ArabicKeyboardView::PlainKey> &ArabicKeyboardView::plainKeys()
{
    // A function-local static, built on the first call and shared by every view. Its order
    // matters: paint and spaceBarRect both take the first entry as the space bar.
    static const QVector<PlainKey> keys = {
        { QRect(4890, 5595, 3615, 345), QString() }, // the space bar comes first
        { QRect(10275, 4095, 480, 345), QStringLiteral("⌫") },
        { QRect(3255, 4470, 645, 330), QStringLiteral("Tab") },
        { QRect(3255, 4830, 765, 330), QStringLiteral("Caps") },
        { QRect(9555, 4830, 390, 330), QString() },
        { QRect(3255, 5595, 570, 345), QStringLiteral("Ctrl") },
        { QRect(3870, 5595, 975, 345), QStringLiteral("Alt") },
        { QRect(8550, 5595, 1035, 345), QStringLiteral("Alt") },
        { QRect(9630, 5595, 1125, 345), QStringLiteral("Ctrl") },
    };
    return keys;
}

void ArabicKeyboardView::paintEvent(QPaintEvent *)
{
    // The keyboard never changes: it is drawn once per size and pixel ratio, then copied.
    const qreal ratio = devicePixelRatioF();
    // The size check catches both a resize and a move to a display with another pixel ratio; for
    // example, a 100×50 widget at ratio 2 needs a 200×100 pixmap.
    if (m_picture.isNull() || m_picture.size() != size() * ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        // Transparent, so anything the case and keys do not paint shows what lies behind the
        // widget.
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        paint(painter, m_offset, m_keyColours, m_spaceBarColour);
    }
    // Drawn at 0,0 in logical units; the pixmap's own ratio keeps it at full resolution.
    QPainter(this).drawPixmap(0, 0, m_picture);
}

// Draws in coordinates relative to the case's top-left corner. Each rectangle is placed with the
// offset and then moved back by origin, so the drawing always starts at 0,0 of the painter, as the
// cached picture needs.
void ArabicKeyboardView::paint(QPainter &painter, const QPoint &offsetTwips,
    const QHash<int, QColor> &keyColours, const QColor &spaceBarColour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plateRect = caseRect(offsetTwips);
    const QPoint origin = plateRect.topLeft();

    // Half a pixel in on each side, so an antialiased one-pixel outline falls on whole pixels
    // instead of blurring across two.
    const QRectF plate = QRectF(QPoint(0, 0), plateRect.size()).adjusted(0.5, 0.5, -0.5, -0.5);
    Theme::paintKeyboardCase(painter, plate, 8);

    // The plain keys are drawn before the lettered keys from KeyTable, which therefore paint over
    // them wherever they overlap.
    for (const PlainKey &key : plainKeys()) {
        const QRect rect = placed(key.twips, offsetTwips).translated(-origin);
        // The space bar is the first of them.
        if (&key == &plainKeys().constFirst() && spaceBarColour.isValid())
            KeyCapPainter::paintPlain(painter, rect, key.caption, spaceBarColour);
        else
            KeyCapPainter::paintPlain(painter, rect, key.caption, KeyCapPainter::Look::Normal);
    }
    for (const KeyDefinition &key : KeyTable::keys()) {
        const QRect rect = keyRect(key.index, offsetTwips).translated(-origin);
        // A key with no entry in keyColours keeps the normal look.
        const auto colour = keyColours.constFind(key.index);
        if (colour != keyColours.constEnd())
            KeyCapPainter::paint(painter, rect, key, *colour);
        else
            KeyCapPainter::paint(painter, rect, key, KeyCapPainter::Look::Normal);
    }
}
