// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingwriter.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

// libsndfile's compression level for Opus runs from 256 kbit/s (0) down to 6 kbit/s (1): 0.98
// is about 11 kbit/s, where espeak-ng's voice stays clear.
constexpr double CompressionLevel = 0.98;

} // namespace

RecordingWriter::RecordingWriter(int voiceRate)
    : m_voiceRate(voiceRate)
{
}

void RecordingWriter::silenceUntil(double seconds)
{
    // Seconds become a sample count at the voice's rate, and negatives count as 0; a target at or
    // before the current end leaves the samples untouched, so silence only ever pads forward.
    const auto target = size_t(std::max(0.0, seconds) * m_voiceRate);
    if (target > m_samples.size())
        m_samples.resize(target, 0);
}

void RecordingWriter::write(const std::vector<short> &speech)
{
    m_samples.insert(m_samples.end(), speech.begin(), speech.end());
}

std::vector<short> RecordingWriter::atFileRate() const
{
    // An empty buffer returns early because `last` below would wrap around from zero.
    if (m_samples.empty())
        return {};
    // Each output sample sits `step` voice samples along and blends its two neighbours linearly;
    // with a step of 0.5, output 3 lies at 1.5, halfway between samples 1 and 2.
    const double step = double(m_voiceRate) / FileRate;
    std::vector<short> out(size_t(std::floor(double(m_samples.size()) / step)));
    // Clamping the right neighbour to `last` keeps the final outputs from reading past the buffer.
    const size_t last = m_samples.size() - 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * step;
        const auto before = std::min(size_t(at), last);
        const double after = m_samples[std::min(before + 1, last)];
        const double fraction = at - double(before);
        out[i] = short(std::lround(m_samples[before] + (after - m_samples[before]) * fraction));
    }
    return out;
}

bool RecordingWriter::save(const QString &path, QString &error) const
{
    SF_INFO info {};
    info.samplerate = FileRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_OPUS;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) {
        error = QStringLiteral("cannot write %1: %2")
                    .arg(path, QString::fromUtf8(sf_strerror(nullptr)));
        return false;
    }
    double level = CompressionLevel;
    // The level is set before any sample is written; a refusal closes the file and fails the save.
    if (sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level) != SF_TRUE) {
        sf_close(file);
        error = QStringLiteral("libsndfile refuses the compression level of %1").arg(path);
        return false;
    }
    const std::vector<short> samples = atFileRate();
    const bool written = sf_writef_short(file, samples.data(), sf_count_t(samples.size()))
        == sf_count_t(samples.size());
    // The error text is read while the handle is still open.
    const QString writeError = QString::fromUtf8(sf_strerror(file));
    // A failed close fails the save even when every sample was written.
    if (sf_close(file) != 0 || !written) {
        error = QStringLiteral("cannot finish %1: %2").arg(path, writeError);
        return false;
    }
    return true;
}
