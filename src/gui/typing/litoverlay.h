#pragma once

#include "overlaypicture.h"

#include <QWidget>

// A small mark that lights over the screen when the trainee must look at it: a key, a fingertip,
// the space bar. It stays shown and draws either its picture or nothing, because showing or
// hiding a widget makes Qt ask the window system where the pointer is, a round trip to the
// display server on every keystroke. Its picture is rendered when the screen opens (prepare()),
// so that lighting it costs a copy.
class LitOverlay : public QWidget
{
    Q_OBJECT
public:
    bool isLit() const { return m_lit; }
    void setLit(bool lit);

    // Renders the picture for where the mark lies now.
    void prepare();

protected:
    LitOverlay(const QString &name, const QRect &geometry, QWidget *parent);

    // Paints the mark's look in its own coordinates.
    virtual void paintLook(QPainter &painter) const = 0;
    void paintEvent(QPaintEvent *event) override;

private:
    OverlayPicture m_picture;
    bool m_lit = false;
};
