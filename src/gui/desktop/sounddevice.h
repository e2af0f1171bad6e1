// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

// The sound device as the sound module gives it to the program: the wrong-key tone and the
// dictation recording, played through Qt Multimedia and decoded by libsndfile. The module is
// loaded on first use (see DeviceSoundOutput), so that a run that never sounds never maps those
// libraries. The calls mean what SoundOutput's do.
class SoundDevice
{
public:
    virtual ~SoundDevice() = default;

    // Makes the output ready to play the tone at once: finds the device and opens a stream.
    virtual void prepare() = 0;
    // Plays the tone; false when there is no output device to play it on.
    virtual bool playTone() = 0;

    virtual bool loadRecording(const QString &path) = 0;
    virtual QString recordingFile() const = 0;
    virtual double recordingLength() const = 0;
    virtual void setRecordingPosition(double seconds) = 0;
    virtual double recordingPosition() const = 0;
    virtual void playRecording() = 0;
    virtual void stopRecording() = 0;
    virtual void setRecordingVolume(int percent) = 0;
};

// The module's one entry point, resolved by name: a new device whose Qt objects are children
// of parent.
using CreateSoundDevice = SoundDevice *(*)(QObject *parent);
inline constexpr char CreateSoundDeviceSymbol[] = "raqimCreateSoundDevice";
