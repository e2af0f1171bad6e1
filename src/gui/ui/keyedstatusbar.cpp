// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyedstatusbar.h"

#include "theme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

KeyedStatusBar::KeyedStatusBar(const QString &name, const QList<Panel> &panels, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    // paintEvent fills every pixel, so Qt need not erase the bar before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const Panel &design : panels) {
        auto *panel = new QLabel(design.text, this);
        // A keyed panel is named after the bar and its key: a bar "sb" with key "time" gives
        // "sb_time". Keyless panels get no name.
        panel->setObjectName(
            design.key.isEmpty() ? QString() : QStringLiteral("%1_%2").arg(name, design.key));
        // The key is kept as a dynamic property, which panel(key) searches.
        panel->setProperty("panelKey", design.key);
        panel->setAlignment(Qt::AlignCenter);
        // A label lets mouse presses through to the bar, which tells the panels apart.
        m_panels << panel;
        m_widths << design.width;
    }
    placePanels();
}

QLabel *KeyedStatusBar::panel(const QString &key) const
{
    // An empty key finds nothing, so keyless spacers can never be read or set by key.
    if (key.isEmpty())
        return nullptr;
    // The search runs from the left, so when two panels share a key, the leftmost one wins.
    for (QLabel *panel : m_panels) {
        if (panel->property("panelKey").toString() == key)
            return panel;
    }
    return nullptr;
}

QLabel *KeyedStatusBar::panel(int index) const
{
    // Indices are 1-based: 1 gives m_panels[0], and 0 or anything past count() gives nullptr.
    return index >= 1 && index <= count() ? m_panels.at(index - 1) : nullptr;
}

QString KeyedStatusBar::text(const QString &key) const
{
    const QLabel *found = panel(key);
    return found ? found->text() : QString();
}

void KeyedStatusBar::setText(const QString &key, const QString &text)
{
    // An unknown or empty key changes nothing.
    if (QLabel *found = panel(key))
        found->setText(text);
}

void KeyedStatusBar::setPanelWidths(const QList<int> &widths)
{
    // Only as many widths as both lists hold are taken; extra widths are dropped and missing ones
    // keep their old values. The last panel's width is never used by placePanels.
    for (int i = 0; i < std::min(count(), int(widths.size())); ++i)
        m_widths[i] = widths.at(i);
    placePanels();
}

void KeyedStatusBar::placePanels()
{
    // The panels fill the bar's contents; its margins stay bare.
    const QRect room = contentsRect();
    int left = room.left();
    for (int i = 0; i < count(); ++i) {
        const bool last = i == count() - 1;
        // The last panel takes what is left: with room from 0 to 399 and widths 100 and 150 before
        // it, it gets 400 - 250 = 150, or 0 if the others already overrun.
        const int width = last ? std::max(0, room.right() + 1 - left) : m_widths.at(i);
        m_panels.at(i)->setGeometry(left, room.top(), width, room.height());
        left += width;
    }
}

void KeyedStatusBar::resizeEvent(QResizeEvent *)
{
    // Re-placing on each resize keeps the last panel reaching the bar's right edge.
    placePanels();
}

int KeyedStatusBar::panelAt(const QPoint &position) const
{
    for (int i = 0; i < count(); ++i) {
        // Panel geometry and the event position share the bar's coordinates; a point in a margin
        // or a gap gives 0.
        if (m_panels.at(i)->geometry().contains(position))
            return i + 1;
    }
    return 0;
}

void KeyedStatusBar::mousePressEvent(QMouseEvent *event)
{
    // A press with another button, or one outside every panel, records 0, so the release emits
    // nothing.
    m_pressedPanel = event->button() == Qt::LeftButton ? panelAt(event->position().toPoint()) : 0;
}

void KeyedStatusBar::mouseReleaseEvent(QMouseEvent *event)
{
    // As on a button, the click belongs to the panel where it was pressed and released.
    const int pressed = m_pressedPanel;
    m_pressedPanel = 0;
    if (pressed != 0 && event->button() == Qt::LeftButton
        && panelAt(event->position().toPoint()) == pressed)
        Q_EMIT panelClick(pressed);
}

void KeyedStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A vertical gradient runs from NavyShine at the top to Navy at the bottom.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, Theme::NavyShine);
    fill.setColorAt(1, Theme::Navy);
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(192, 192, 255, 110));
    // A translucent pale line along the top edge.
    painter.drawLine(0, 0, width(), 0);
}
