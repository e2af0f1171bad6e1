// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QLabel>
#include <QTextLayout>
#include <memory>

// A label whose text changes with every keystroke (the next letter to type). A plain label draws
// its whole box again on each change, and with it whatever that box overlaps, and shapes its
// text again on every paint; this one draws again only where its old and new text lie, and
// shapes each of the few texts it shows once.
class LiveLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void showText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A text as this label sets it: shaped, where it goes and where its ink reaches.
    struct Shaped
    {
        std::shared_ptr<QTextLayout> layout;
        QPointF origin;
        bool overflows = false;
        QRect area;
    };

    const Shaped &shaped(const QString &text);

    QHash<QString, Shaped> m_shaped;
};
