#pragma once

#include "screen.h"

#include <QStringList>

class ImageHotspot;
class QPushButton;

// The passage chooser: eight buttons, one per dictation passage, in two columns read from right
// to left. A button opens the dictation on its passage at the speed chosen before.
class FrmTheSpeedLevel : public Screen
{
    Q_OBJECT
public:
    static const QStringList Captions;

    explicit FrmTheSpeedLevel(Stage &stage);

private:
    void Command1_Click(int index);
    QFont buttonFont() const;

    ImageHotspot *m_exit;
};
