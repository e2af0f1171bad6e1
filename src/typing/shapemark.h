#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle or circle: the space-bar mark and the fingertip dots.
class ShapeMark : public QWidget
{
    Q_OBJECT
public:
    enum class Form { Rectangle, Circle };

    ShapeMark(const QString &name, Form form, const QRect &geometry, const QColor &fill,
        const QColor &border, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Form m_form;
    QColor m_fill;
    QColor m_border;
};
