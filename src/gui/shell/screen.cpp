// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include "bidi.h"
#include "displayscaling.h"
#include "readingorder.h"
#include "screentitle.h"
#include "svgpicture.h"
#include "theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

const QColor Screen::DefaultBackground = Theme::Lavender;

namespace {

// How long a screen that keeps no background holds it after a whole paint, in milliseconds.
constexpr int BackgroundKeptAfterPaint = 500;

} // namespace

Screen::Screen(Stage &stage, ScreenId id, const QString &backgroundResource)
    : m_stage(stage)
    , m_id(id)
    , m_backgroundResource(backgroundResource)
{
    setObjectName(screenName(id));
    // The screen holds the keys while no control does, and is announced by its title.
    setAccessibleName(screenTitle(id));
    setFixedSize(DisplayScaling::DesignWidth, DisplayScaling::DesignHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The background colour and picture cover every pixel of the screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_dropBackground = new QTimer(this);
    m_dropBackground->setSingleShot(true);
    m_dropBackground->setInterval(BackgroundKeptAfterPaint);
    connect(m_dropBackground, &QTimer::timeout, this, [this] {
        if (!m_keepBackground)
            m_backgroundPicture = QPixmap();
    });
    // The backdrop shows the hand everywhere; a screen shows the arrow except where it says so.
    setCursor(Qt::ArrowCursor);
}

void Screen::renderBackgroundAhead() const
{
    if (!m_backgroundResource.isEmpty())
        SvgPicture::renderAhead(m_backgroundResource, size(), devicePixelRatioF());
}

void Screen::keepBackground()
{
    m_keepBackground = true;
    if (!m_backgroundResource.isEmpty())
        SvgPicture::keepFresh(
            m_backgroundPicture, m_backgroundResource, size(), devicePixelRatioF());
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    // A push button takes Space only; the drawn buttons take Enter too, and so do these.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && isAncestorOf(button) && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QList<QWidget *> Screen::tabStops() const
{
    return ReadingOrder::of(this);
}

bool Screen::focusNextPrevChild(bool next)
{
    QList<QWidget *> stops;
    for (QWidget *control : tabStops()) {
        if (control->isVisible() && control->isEnabled())
            stops.append(control);
    }
    const QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype stop = 0; stop < stops.size() && focus; ++stop) {
        if (stops.at(stop) == focus || stops.at(stop)->isAncestorOf(focus))
            at = stop;
    }
    // Keys on none of them (on the screen itself, in a list that popped up): as Qt goes.
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = stops.size();
    stops.at((at + (next ? 1 : count - 1)) % count)
        ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Screen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_backgroundResource.isEmpty()) {
        painter.fillRect(rect(), m_background);
        return;
    }
    const bool whole = event->region().contains(rect());
    if (!whole)
        m_keepBackground = true;
    SvgPicture::keepFresh(m_backgroundPicture, m_backgroundResource, size(), devicePixelRatioF());
    // An opaque picture covers the colour.
    if (m_backgroundPicture.hasAlphaChannel())
        painter.fillRect(rect(), m_background);
    // A picture not kept is drawn whole a few times at most before it goes: its memory goes
    // back to the system as it is drawn.
    if (whole && !m_keepBackground)
        SvgPicture::drawPixelForPixelOnce(painter, QPoint(), m_backgroundPicture);
    else
        SvgPicture::drawPixelForPixel(painter, QPoint(), m_backgroundPicture);
    // The first paints of a window come in twos and threes: the picture stays for a moment.
    if (!m_keepBackground)
        m_dropBackground->start();
}

// The screen draws no mark of its own when it holds the keys: Qt's default would repaint all of
// it (the picture of a whole screen) each time it takes or gives up the focus, as it does once
// just after it first shows.
void Screen::focusInEvent(QFocusEvent *) { }

void Screen::focusOutEvent(QFocusEvent *) { }

void Screen::hideEvent(QHideEvent *event)
{
    // A screen behind another gives its picture back; it renders it again when it shows.
    m_backgroundPicture = QPixmap();
    QWidget::hideEvent(event);
}

void Screen::addKeyFor(Qt::Key key, QAbstractButton *button)
{
    auto *shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, button, [button] {
        // An open list takes Escape to close itself, not the screen.
        if (QApplication::activePopupWidget())
            return;
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    m_keys.append({ key, button });
    describeKeys();
}

void Screen::setExit(QAbstractButton *button)
{
    addKeyFor(Qt::Key_Escape, button);
    addKeyFor(Qt::Key_F10, button);
}

void Screen::describeKeys()
{
    // "Esc أو F10: خروج، F9: انقر هنا لاجتياز اختبار النجاح", each key by its own name, kept
    // left to right inside the Arabic.
    QStringList said;
    QList<QAbstractButton *> buttons;
    for (const KeyForButton &key : std::as_const(m_keys)) {
        if (!buttons.contains(key.button))
            buttons.append(key.button);
    }
    for (QAbstractButton *button : std::as_const(buttons)) {
        QStringList names;
        for (const KeyForButton &key : std::as_const(m_keys)) {
            if (key.button == button)
                names.append(Bidi::leftToRightIsolated(key.key == Qt::Key_Escape
                        ? QStringLiteral("Esc")
                        : QKeySequence(key.key).toString()));
        }
        const QString name
            = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        said.append(names.join(QStringLiteral(" أو ")) + QStringLiteral(": ") + name);
    }
    setAccessibleDescription(said.join(QStringLiteral("، ")));
}
