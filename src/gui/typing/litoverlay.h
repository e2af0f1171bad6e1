// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "overlaypicture.h"
#include "underlay.h"

#include <QWidget>

// A small mark that lights over the screen when the trainee must look at it: a key, a fingertip,
// the space bar. It stays shown and draws either its picture or nothing, because showing or
// hiding a widget makes Qt ask the window system where the pointer is, a round trip to the
// display server on every keystroke. Its picture is rendered when the screen opens (prepare()),
// so that lighting it costs a copy.
//
// Once the window has drawn everything beneath it, the mark keeps those pixels and covers its
// place itself (Underlay): a keystroke that lights one key and dims another then repaints the two
// marks alone. What lies beneath a mark is its parent's picture and the screen's background;
// a parent that changes its look under its marks calls forgetUnderlay() on them.
class LitOverlay : public QWidget
{
    Q_OBJECT
public:
    bool isLit() const { return m_lit; }
    void setLit(bool lit);

    // Renders the picture for where the mark lies now.
    void prepare();
    // What lies beneath the mark changed: the window draws it again under the mark, which keeps
    // it anew.
    void forgetUnderlay();

protected:
    LitOverlay(const QString &name, const QRect &geometry, QWidget *parent);

    // Paints the mark's look in its own coordinates.
    virtual void paintLook(QPainter &painter) const = 0;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool overlapsAnotherMark() const;

    OverlayPicture m_picture;
    Underlay m_underlay;
    bool m_lit = false;
};
