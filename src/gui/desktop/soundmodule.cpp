// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module's entry point: the program loads this library the first time it has a sound
// to play, and asks it for its device by this one unmangled name.
#include "audiosounddevice.h"

extern "C" Q_DECL_EXPORT SoundDevice *raqimCreateSoundDevice(QObject *parent)
{
    return new AudioSoundDevice(parent);
}
