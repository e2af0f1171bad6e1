// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;
struct KeyDefinition;

// Draws one key of the Arabic keyboard: the drawn keyboard and the lit key pictures share it,
// so a lit key always looks like the key it covers.
class KeyCapPainter
{
public:
    enum class Look { Normal, Lit };

    // A key of the table, labelled with both of its characters.
    static void paint(QPainter &painter, const QRectF &rect, const KeyDefinition &key, Look look);
    // A key outside the table (Tab, Backspace, the space bar …) with a plain caption.
    static void paintPlain(
        QPainter &painter, const QRectF &rect, const QString &caption, Look look);
    // The same keys with a cap of another colour, as a map of the keys colours them; the labels
    // stay dark on it.
    static void paint(
        QPainter &painter, const QRectF &rect, const KeyDefinition &key, const QColor &tint);
    static void paintPlain(
        QPainter &painter, const QRectF &rect, const QString &caption, const QColor &tint);

    // How a character is written on a key cap: marks sit on a dotted circle so they show.
    static QString capLabel(const QString &character);

    // A bare cap of any outline, for keys that are not rectangles (an L-shaped Enter).
    static void paintCap(QPainter &painter, const QPainterPath &outline, Look look);

private:
    // The colours of one look of a cap.
    struct Colours
    {
        QColor top, bottom, border, rim, ink, shiftedInk;
    };
    static Colours coloursOf(Look look);
    static Colours tinted(const QColor &tint);

    static void paintCap(QPainter &painter, const QRectF &rect, const Colours &colours);
    static void paintKey(
        QPainter &painter, const QRectF &rect, const KeyDefinition &key, const Colours &colours);
    static void paintPlainKey(
        QPainter &painter, const QRectF &rect, const QString &caption, const Colours &colours);
};
