#pragma once

#include <QAbstractButton>

// A transparent click area laid over a button drawn in a screen's background picture.
// Its accessible name is the drawn caption, so assistive tools can find and press it.
class ImageHotspot : public QAbstractButton
{
    Q_OBJECT
public:
    ImageHotspot(
        const QString &name, const QRect &geometry, const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
