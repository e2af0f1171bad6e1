// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <sndfile.h>
#include <vector>

// A dictation recording as the program ships it: mono Ogg Opus, which keeps a dictation's speech
// at a few kilobytes a second and its long silences at next to nothing. It is written from the
// voice's samples, timed at the voice's own rate; Opus takes 24 kHz, to which the voice's rate
// is raised on the way (the encoder keeps no more than 8 kHz of band at a dictation's bitrate,
// so straight-line interpolation loses nothing that is kept).
class RecordingWriter
{
public:
    // Opus's rate nearest above espeak-ng's 22 050 Hz.
    static constexpr int FileRate = 24000;

    explicit RecordingWriter(int voiceRate);

    double seconds() const { return double(m_samples.size()) / m_voiceRate; }

    void silenceUntil(double seconds);
    void write(const std::vector<short> &speech);

    // Writes what was given to path; false, with the reason in error, when it cannot.
    bool save(const QString &path, QString &error) const;

private:
    std::vector<short> atFileRate() const;

    int m_voiceRate;
    std::vector<short> m_samples;
};
