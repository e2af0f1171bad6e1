// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <QStringList>

class SoundDevice;

// Sounds through the system's sound output. Qt Multimedia and libsndfile, with the codec
// libraries they bring, live in the sound module (raqimsound), which is loaded the first time a
// sound is asked for or prepared, not at start-up. Without the module, or without an output
// device, the wrong-key tone falls back to the bell; without the module a recording does not
// load, as if its file were missing.
class DeviceSoundOutput : public SoundOutput
{
    Q_OBJECT
public:
    // The module is looked for in these folders, in order; by default beside the program, then
    // where an installed program keeps it.
    explicit DeviceSoundOutput(QObject *parent = nullptr, QStringList moduleFolders = {});
    ~DeviceSoundOutput() override;

    void prepare() override;
    void beep() override;

    bool loadRecording(const QString &path) override;
    QString recordingFile() const override;
    double recordingLength() const override;
    void setRecordingPosition(double seconds) override;
    double recordingPosition() const override;
    void playRecording() override;
    void stopRecording() override;
    // Kept until the module is loaded, rather than loading it for this.
    void setRecordingVolume(int percent) override;

private:
    // The module's device, loaded on the first call; nullptr when the module cannot be loaded.
    SoundDevice *device();

    QStringList m_moduleFolders;
    SoundDevice *m_device = nullptr;
    bool m_loadTried = false;
    int m_recordingVolume = 100;
};
