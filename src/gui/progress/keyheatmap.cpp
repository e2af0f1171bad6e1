// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyheatmap.h"

#include "arabickeyboardview.h"
#include "bidi.h"
#include "heatscale.h"
#include "hovercaption.h"
#include "keycappainter.h"
#include "keytable.h"
#include "theme.h"
#include "twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>
#include <cmath>

const QString KeyHeatMap::Heading = QStringLiteral("أخطاء المفاتيح");
const QString KeyHeatMap::Hint = QStringLiteral("ضع المؤشر على مفتاح لترى نسبة أخطائه");
const QString KeyHeatMap::SpaceBarName = QStringLiteral("المسافة");
const QString KeyHeatMap::KeyDescription = QStringLiteral("مفتاح");

namespace {

// The keyboard's case, where the typing screens draw it, and where it lies in this widget.
const QPoint CaseDesignTwips(3165, 4005);
const QPoint CasePlace(10, 28);
// The offset that moves the keyboard from where the typing screens draw its case to CasePlace, the
// pixels times 15 in twips: (10 × 15 − 3165, 28 × 15 − 4005) = (−3015, −3585).
const QPoint KeyOffset(
    CasePlace.x() * 15 - CaseDesignTwips.x(), CasePlace.y() * 15 - CaseDesignTwips.y());

// The index that stands for the space bar in m_areas and in the colour hashes, beside the indexes
// KeyTable gives its keys.
constexpr int SpaceBar = -1;

QString percent(double rate)
{
    // A rate as a whole percent: 0.123 gives lround(12.3) = 12, shown as 12 %.
    return QString::number(std::lround(rate * 100)) + QStringLiteral(" %");
}

} // namespace

KeyHeatMap::KeyHeatMap(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyHeatMap"));
    setAccessibleName(Heading);
    m_keyboard = new ArabicKeyboardView(KeyOffset, this);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("LblKeyRate"));
    m_caption->setFont(Theme::font(Theme::ArabicTransparent, 11.25, true));
    m_caption->setLayoutDirection(Qt::RightToLeft);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(Theme::captionStyle());
    // The caption sits 4 pixels under the keyboard's bottom edge, 532 pixels wide.
    m_caption->setGeometry(0, m_keyboard->geometry().bottom() + 4, 532, 24);

    // m_hover is handed each key's area and caption in setRates; whatever caption it reports goes
    // through showCaption, where an empty one brings back Hint.
    m_hover = new HoverCaption(
        this, [this](const QString &caption) { showCaption(caption); },
        HoverCaption::OnBackground::Clear);
    // Each key gets a transparent child widget over its rect, named Key followed by its index or
    // KeySpaceBar, so tooltips, hovering and assistive tools find it; setRates gives it its text.
    const auto addArea = [this](int index, const QRect &rect) {
        auto *area = new QWidget(this);
        area->setObjectName(
            index == SpaceBar ? QStringLiteral("KeySpaceBar") : QStringLiteral("Key%1").arg(index));
        area->setGeometry(rect);
        area->setAttribute(Qt::WA_TranslucentBackground);
        area->setAccessibleDescription(KeyDescription);
        m_areas.insert(index, area);
    };
    for (const KeyDefinition &key : KeyTable::keys())
        addArea(key.index, ArabicKeyboardView::keyRect(key.index, KeyOffset));
    addArea(SpaceBar, ArabicKeyboardView::spaceBarRect(KeyOffset));
    // Empty statistics give every area a caption and tooltip before the screen passes real rates.
    setRates(KeyErrorRates(AttemptStatistics()));
    showCaption(QString());
}

QString KeyHeatMap::keyName(int index)
{
    // Checked in this order: the space bar, then Enter, then any key without a character, named
    // Shift; only character keys reach their cap label.
    if (index == SpaceBar)
        return SpaceBarName;
    const KeyDefinition &key = KeyTable::key(index);
    if (key.kind == KeyDefinition::Kind::Enter)
        return QStringLiteral("Enter");
    if (!key.isCharacterKey())
        return QStringLiteral("Shift");
    return KeyCapPainter::capLabel(KeyTable::typedText(key, false));
}

QString KeyHeatMap::caption(const QString &keyName, const KeyErrorRates::Rate &rate)
{
    const QString name = Bidi::isolated(keyName);
    // A rate with no value is a key never asked for: its caption says so instead of showing
    // counts.
    if (!rate.rate())
        return name + QStringLiteral(" — لم يُطلب بعد");
    return name
        + QStringLiteral(" — الأخطاء %1 من %2 (%3)")
              .arg(rate.errors)
              .arg(rate.tries)
              .arg(percent(*rate.rate()));
}

QHash<int, QColor> KeyHeatMap::keyColours(const KeyErrorRates &rates)
{
    QHash<int, QColor> colours;
    // Only keys with a rate get an entry, so keys never asked for are missing from the hash and
    // keep their usual cap.
    const auto colour = [&colours](int index, const KeyErrorRates::Rate &rate) {
        if (rate.rate())
            colours.insert(index, HeatScale::colourFor(*rate.rate()));
    };
    for (const KeyDefinition &key : KeyTable::keys())
        colour(key.index, rates.key(key.index));
    colour(SpaceBar, rates.spaceBar());
    return colours;
}

void KeyHeatMap::setRates(const KeyErrorRates &rates)
{
    // Each area's caption serves three readers at once: its accessible name, its tooltip and the
    // hover caption.
    for (auto it = m_areas.cbegin(); it != m_areas.cend(); ++it) {
        const int index = it.key();
        const KeyErrorRates::Rate &rate = index == SpaceBar ? rates.spaceBar() : rates.key(index);
        const QString text = caption(keyName(index), rate);
        it.value()->setAccessibleName(text);
        it.value()->setToolTip(text);
        m_hover->watch(it.value(), text);
    }
    m_colours = keyColours(rates);
    // take pulls the space bar out so m_colours holds keys alone; when the space bar has no rate,
    // take returns an invalid colour.
    m_spaceBarColour = m_colours.take(SpaceBar);
    m_keyboard->setKeyColours(m_colours, m_spaceBarColour);
    update();
}

QColor KeyHeatMap::keyColour(int index) const
{
    return index == SpaceBar ? m_spaceBarColour : m_colours.value(index);
}

QString KeyHeatMap::shownCaption() const
{
    return m_caption->text();
}

void KeyHeatMap::showCaption(const QString &caption)
{
    m_caption->setText(caption.isEmpty() ? Hint : caption);
    m_caption->setAccessibleName(m_caption->text());
}

QSize KeyHeatMap::mapSize()
{
    const QRect keyboard = ArabicKeyboardView::caseRect(KeyOffset);
    // Width runs to the case's right edge plus CasePlace.x, a right margin as wide as the left;
    // the +1 turns QRect's inclusive right and bottom into a size.
    return QSize(keyboard.right() + CasePlace.x() + 1, keyboard.bottom() + 1);
}

void KeyHeatMap::paintMap(QPainter &painter, const KeyErrorRates &rates)
{
    // save and restore leave the caller's painter as it was; the translation moves the origin to
    // where caseRect puts the case.
    painter.save();
    paintScale(painter);
    QHash<int, QColor> colours = keyColours(rates);
    const QColor spaceBar = colours.take(SpaceBar);
    painter.translate(ArabicKeyboardView::caseRect(KeyOffset).topLeft());
    ArabicKeyboardView::paint(painter, KeyOffset, colours, spaceBar);
    painter.restore();
}

void KeyHeatMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the scale is painted here: the keyboard and the caption are child widgets that paint
    // themselves.
    paintScale(painter);
}

void KeyHeatMap::paintScale(QPainter &painter)
{
    // The scale of the colours, at the top left: from no wrong keys to one in five and more.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(46, 9, 110, 10);
    QLinearGradient scale(bar.topLeft(), bar.topRight());
    scale.setColorAt(0, HeatScale::None);
    scale.setColorAt(0.5, HeatScale::Half);
    scale.setColorAt(1, HeatScale::Full);
    painter.setPen(QPen(Theme::FrameBlue, 1));
    painter.setBrush(scale);
    painter.drawRoundedRect(bar, 4, 4);
    painter.setFont(Theme::font(Theme::ArabicTransparent, 8.25, true));
    painter.setPen(Theme::Navy);
    // "20 %" reads left to right, as the report's grades do.
    QTextOption leftToRight(Qt::AlignRight | Qt::AlignVCenter);
    leftToRight.setTextDirection(Qt::LeftToRight);
    // The left label reads 0 %, the right one 20 %+ from FullRate 0.2, each beside the bar.
    painter.drawText(QRectF(6, 4, 38, 20), percent(0), leftToRight);
    leftToRight.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(QRectF(bar.right() + 4, 4, 60, 20),
        percent(HeatScale::FullRate) + QStringLiteral("+"), leftToRight);
}
