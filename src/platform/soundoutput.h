#pragma once

#include <QObject>

// Where the program's sounds go: the wrong-key tone now, the dictation recordings later. The
// stage holds one for the whole run; tests hold a fake that only counts.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The short tone that answers a wrong key.
    virtual void beep() = 0;
};
