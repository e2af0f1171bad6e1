// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundfilestream.h"

#include <QFile>
#include <sndfile.h>

SoundFileStream::SoundFileStream(QObject *parent)
    : QIODevice(parent)
{
}

SoundFileStream::~SoundFileStream()
{
    // Closes the libsndfile handle along with the device.
    close();
}

bool SoundFileStream::openFile(const QString &path)
{
    // Any earlier file is closed and the fields are reset first, so a failed open leaves the
    // stream closed and empty.
    close();
    SF_INFO info {};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return false;
    // A file with no frames, rate or channels is refused, so seconds() and the bytes per frame are
    // never zero.
    if (info.samplerate <= 0 || info.channels <= 0 || info.frames <= 0) {
        sf_close(file);
        return false;
    }
    m_file = file;
    m_sampleRate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
    m_frame = 0;
    // Unbuffered: what was read is what the frame count says, so seeking and the end agree.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundFileStream::close()
{
    if (isOpen())
        QIODevice::close();
    if (m_file)
        sf_close(m_file);
    m_file = nullptr;
    m_sampleRate = 0;
    m_channels = 0;
    m_frames = 0;
    m_frame = 0;
}

bool SoundFileStream::seekFrame(qint64 frame)
{
    if (!m_file)
        return false;
    // A frame past the end becomes m_frames, and atEnd() then holds.
    frame = std::clamp<qint64>(frame, 0, m_frames);
    if (sf_seek(m_file, frame, SEEK_SET) < 0)
        return false;
    m_frame = frame;
    return true;
}

bool SoundFileStream::atEnd() const
{
    // The end needs every frame read and nothing left in QIODevice's own buffer.
    return (!m_file || m_frame >= m_frames) && QIODevice::bytesAvailable() == 0;
}

qint64 SoundFileStream::bytesAvailable() const
{
    // Bytes left are the remaining frames × channels × 2: 100 stereo frames make 400.
    const qint64 frameBytes = qint64(m_channels) * qint64(sizeof(short));
    return (m_frames - m_frame) * frameBytes + QIODevice::bytesAvailable();
}

qint64 SoundFileStream::readData(char *data, qint64 maxSize)
{
    if (!m_file)
        return -1;
    const qint64 frameBytes = qint64(m_channels) * qint64(sizeof(short));
    // Only whole frames are read: 10 bytes in stereo (4 per frame) reads 2 frames, 8 bytes. Less
    // than one frame reads nothing.
    const qint64 wanted = maxSize / frameBytes;
    if (wanted <= 0)
        return 0;
    // libsndfile converts whatever the file holds to interleaved 16-bit samples.
    const sf_count_t got = sf_readf_short(m_file, reinterpret_cast<short *>(data), wanted);
    if (got <= 0) {
        // A file shorter than its header says ends here.
        m_frame = m_frames;
        return 0;
    }
    m_frame += got;
    return got * frameBytes;
}
