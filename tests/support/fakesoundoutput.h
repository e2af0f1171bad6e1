#pragma once

#include "soundoutput.h"

// A sound output that plays nothing and counts what it was asked to play.
class FakeSoundOutput : public SoundOutput
{
public:
    void beep() override { ++beeps; }

    int beeps = 0;
};
