#pragma once

#include <QWidget>

// A picture control: SVG artwork drawn to fill the control.
class SvgImage : public QWidget
{
    Q_OBJECT
public:
    SvgImage(const QString &name, const QString &resource, const QRect &geometry, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
};
