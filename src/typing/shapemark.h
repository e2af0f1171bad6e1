#pragma once

#include "overlaypicture.h"

#include <QColor>
#include <QWidget>

// A filled rectangle or circle: the space-bar mark and the fingertip dots. Its picture is
// prepared when the screen opens, so that showing it costs a copy.
class ShapeMark : public QWidget
{
    Q_OBJECT
public:
    enum class Form { Rectangle, Circle };

    ShapeMark(const QString &name, Form form, const QRect &geometry, const QColor &fill,
        const QColor &border, QWidget *parent);

    // Renders the picture for where the mark lies now.
    void prepare();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintShape(QPainter &painter) const;

    Form m_form;
    QColor m_fill;
    QColor m_border;
    OverlayPicture m_picture;
};
