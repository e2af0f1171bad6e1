#pragma once

#include <QWidget>

// The translucent rounded panel a caption that comes and goes sits on (the sign-in's hint): drawn
// while the caption has something to say, and nothing at all while it is empty, so that no empty
// frame is left on the screen.
class CaptionPanel : public QWidget
{
    Q_OBJECT
public:
    // The panel around caption, a little larger than it; it stays behind the caption.
    CaptionPanel(const QString &name, QWidget *caption);

    // Shows the panel for a caption with text, hides it for an empty one.
    void showFor(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};
