// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "soundoutput.h"

#include <QStringList>
#include <algorithm>

// A sound output that plays nothing and counts what it was asked to play. A recording "loads"
// whenever loadable is true and lasts length seconds; its position stands still until the test
// moves it on.
class FakeSoundOutput : public SoundOutput
{
public:
    void beep() override { ++beeps; }

    bool loadRecording(const QString &path) override
    {
        stopRecording();
        loadedPaths << path;
        file = loadable ? path : QString();
        position = 0.0;
        return loadable;
    }
    QString recordingFile() const override { return file; }
    double recordingLength() const override { return file.isEmpty() ? 0.0 : length; }
    void setRecordingPosition(double seconds) override
    {
        position = std::clamp(seconds, 0.0, recordingLength());
    }
    double recordingPosition() const override { return position; }
    void playRecording() override
    {
        if (file.isEmpty())
            return;
        playing = true;
        ++plays;
    }
    void stopRecording() override { playing = false; }
    void setRecordingVolume(int percent) override { recordingVolume = percent; }

    int beeps = 0;
    bool loadable = true;
    double length = 60.0;
    QStringList loadedPaths;
    QString file;
    double position = 0.0;
    bool playing = false;
    int plays = 0;
    int recordingVolume = 100;
};
