// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenid.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QTimer;
class Stage;

// One screen of the program, 800 x 600, drawn over its background picture and hosted by the stage.
// It covers its whole area, so that nothing behind it is painted again when part of it changes.
// Its background is rendered for a whole paint and dropped soon after, since a screen that only
// shows need not hold a copy the size of the display; once part of it is painted again, or when the
// screen says so (see keepBackground), it keeps the rendered background while it shows, so that
// a change costs a copy.
class Screen : public QWidget
{
    Q_OBJECT
public:
    static const QColor DefaultBackground;

    Screen(Stage &stage, ScreenId id, const QString &backgroundResource);

    Stage &stage() const { return m_stage; }
    ScreenId id() const { return m_id; }

    // Runs each time the screen becomes the active one.
    virtual void activate() { }

    // The controls Tab goes round, in order: the order of reading, unless the screen knows a
    // better one.
    virtual QList<QWidget *> tabStops() const;

    // Starts rendering the background for the paint to come on a thread of its own.
    void renderBackgroundAhead() const;

protected:
    // key (one that types nothing, such as F10) presses button while it is shown, wherever the
    // focus is on the screen: on a typing screen the typing box keeps the keys. The screen's
    // accessible description names its keys, so that a pupil who cannot see them hears them.
    void addKeyFor(Qt::Key key, QAbstractButton *button);
    // button leaves the screen: Escape and F10 press it, as on every screen that types nothing.
    void setExit(QAbstractButton *button);

    // Enter presses the push button the keys are on, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tab and Shift+Tab go round the screen's own controls, in reading order: from the last
    // to the first and back, never on into the stage's other screens or out of the window.
    bool focusNextPrevChild(bool next) override;
    void setBackgroundColour(const QColor &colour) { m_background = colour; }
    // For a screen on which things change all the time (keys, falling words): its background is
    // rendered now and kept while it shows, so that not even the first change waits for it.
    void keepBackground();

private:
    struct KeyForButton
    {
        Qt::Key key;
        QAbstractButton *button;
    };
    void describeKeys();

    Stage &m_stage;
    ScreenId m_id;
    QString m_backgroundResource;
    QColor m_background = DefaultBackground;
    QPixmap m_backgroundPicture;
    bool m_keepBackground = false;
    QTimer *m_dropBackground;
    QList<KeyForButton> m_keys;
};
