// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// Where the program's sounds go: the wrong-key tone and the dictation recordings. The stage
// holds one for the whole run; tests hold a fake that only counts and keeps time as told.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Gets ready to sound without delay, for a screen that will: called when it opens, so that
    // its first wrong key does not wait for the sound system to start.
    virtual void prepare() { }

    // The short tone that answers a wrong key.
    virtual void beep() = 0;

    // The dictation recording. Loading a file that cannot be read as sound loads nothing and
    // returns false; recordingFile() is then empty. Loading stops what was playing.
    virtual bool loadRecording(const QString &path) = 0;
    virtual QString recordingFile() const = 0;
    // In seconds.
    virtual double recordingLength() const = 0;
    // In seconds; a position beyond the end is taken as the end.
    virtual void setRecordingPosition(double seconds) = 0;
    // In seconds; at least the length once playback has reached the end.
    virtual double recordingPosition() const = 0;
    // Plays from the position set, on its own, until the end or until stopped.
    virtual void playRecording() = 0;
    virtual void stopRecording() = 0;
    // The recordings' volume from 0 (silent) to 100 (as recorded), for what plays now and what
    // plays later.
    virtual void setRecordingVolume(int percent) = 0;
};
