#pragma once

#include <QLabel>

// A caption that works as a link: a click on it emits clicked().
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    ClickableLabel(const QString &name, const QString &caption, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
