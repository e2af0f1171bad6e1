#pragma once

#include "screenid.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class Stage;

// One screen of the program, 800 x 600, drawn over its background picture and hosted by the stage.
// It covers its whole area, so that nothing behind it is painted again when part of it changes,
// and it keeps its rendered background while it shows.
class Screen : public QWidget
{
    Q_OBJECT
public:
    static const QColor DefaultBackground;

    Screen(Stage &stage, ScreenId id, const QString &backgroundResource);

    Stage &stage() const { return m_stage; }
    ScreenId id() const { return m_id; }

    // Runs each time the screen becomes the active one.
    virtual void activate() { }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void setBackgroundColour(const QColor &colour) { m_background = colour; }

private:
    Stage &m_stage;
    ScreenId m_id;
    QString m_backgroundResource;
    QColor m_background = DefaultBackground;
    QPixmap m_backgroundPicture;
};
