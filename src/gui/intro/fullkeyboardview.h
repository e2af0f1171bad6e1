// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

// The drawing of a whole desktop keyboard on the keyboard parts screen: function row, typing
// block, editing and arrow keys, numeric pad and indicator lights. Each drawn key knows the part
// of the keyboard it belongs to, named as the screen's hover area over that part, so that the
// areas can be checked against what is drawn under them. The typing keys are labelled from the
// key table, as on the typing screens.
class FullKeyboardView : public QWidget
{
    Q_OBJECT
public:
    struct Key
    {
        enum class Form { Cap, Enter, Lights };

        // Where the key's share of its row lies on the screen, in pixels; the cap is drawn a
        // little inside it.
        QRectF cell;
        // The hover area's name of the part the key belongs to; empty for keys that belong to
        // no part the screen names (the system keys beside Alt).
        QString part;
        // What is written on a key that does not type a letter.
        QString caption;
        // The physical key (X keycode) of a typing key, whose characters the key table gives.
        int xKeycode = 0;
        Form form = Form::Cap;
    };

    explicit FullKeyboardView(QWidget *parent);

    static const QVector<Key> &keys();
    // Where the drawn key lies on the screen: its cell less the gap between neighbours.
    static QRectF capRect(const Key &key);
    // The keyboard's case, on the screen.
    static QRect caseRect();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaption(QPainter &painter, const QRectF &cap, const QString &caption) const;
    void drawLights(QPainter &painter, const QRectF &panel) const;
};
