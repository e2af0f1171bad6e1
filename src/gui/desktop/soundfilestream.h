// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>

struct sf_private_tag;

// A sound file read through libsndfile as a stream of 16-bit samples, frame by frame, so that a
// long recording is never held in memory whole. WAV (PCM or ADPCM), FLAC and Ogg all read alike.
class SoundFileStream : public QIODevice
{
    Q_OBJECT
public:
    explicit SoundFileStream(QObject *parent = nullptr);
    ~SoundFileStream() override;

    // Opens the file for reading; false when it is missing or holds no sound libsndfile knows.
    bool openFile(const QString &path);
    void close() override;

    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channels; }
    qint64 frameCount() const { return m_frames; }
    double seconds() const { return m_sampleRate > 0 ? double(m_frames) / m_sampleRate : 0.0; }

    // Reading goes on from this frame (clamped to the file).
    bool seekFrame(qint64 frame);

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    sf_private_tag *m_file = nullptr;
    int m_sampleRate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
    qint64 m_frame = 0;
};
