// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// The translucent rounded panel a caption that comes and goes sits on (a hint under the pointer):
// the panel and its caption show while the caption has something to say, and nothing at all is
// drawn while it is empty, so that no empty frame and no nameless label is left on the screen.
class CaptionPanel : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        qreal radius;
        QColor fill;
        QColor edge;
    };
    // The sign-in's hint panel and the dictation chooser's tip panel.
    static const Look SignInHint;
    static const Look DictationTip;

    // The panel at geometry behind caption.
    CaptionPanel(const QString &name, const QRect &geometry, const Look &look, QWidget *caption);

    // Shows the panel and the caption for a caption with text, hides both for an empty one.
    void showFor(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    QWidget *m_caption;
};
