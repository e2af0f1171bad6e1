// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicesoundoutput.h"

#include "programmodule.h"
#include "sounddevice.h"

#include <QApplication>

// An empty folder list means the module is looked for in the default folders.
DeviceSoundOutput::DeviceSoundOutput(QObject *parent, QStringList moduleFolders)
    : SoundOutput(parent)
    , m_moduleFolders(
          moduleFolders.isEmpty() ? ProgramModule::defaultFolders() : std::move(moduleFolders))
{
}

DeviceSoundOutput::~DeviceSoundOutput()
{
    // The device's Qt objects are our children; the device itself goes first.
    delete m_device;
}

SoundDevice *DeviceSoundOutput::device()
{
    // Loading is tried only once. After a failure every call returns nullptr, without retrying and
    // without warning again.
    if (m_loadTried)
        return m_device;
    m_loadTried = true;
    QString why;
    // The entry point is looked up in libraqimsound.so across the folders in order, and why
    // receives the reason it could not be found.
    const auto create = reinterpret_cast<CreateSoundDevice>(ProgramModule::entryPoint(
        m_moduleFolders, QStringLiteral("libraqimsound.so"), CreateSoundDeviceSymbol, &why));
    if (!create) {
        qWarning("No sound: the sound module could not be loaded (%s)", qUtf8Printable(why));
        return nullptr;
    }
    m_device = create(this);
    // The volume may have been set before the module was loaded, so the stored value is passed on
    // now.
    m_device->setRecordingVolume(m_recordingVolume);
    return m_device;
}

void DeviceSoundOutput::prepare()
{
    if (SoundDevice *sound = device())
        sound->prepare();
}

void DeviceSoundOutput::beep()
{
    SoundDevice *sound = device();
    // The bell is rung both when there is no module and when the device cannot play its tone.
    if (!sound || !sound->playTone())
        QApplication::beep();
}

bool DeviceSoundOutput::loadRecording(const QString &path)
{
    SoundDevice *sound = device();
    // Loading a recording is one of the calls that loads the module, and it reports false without
    // the module.
    return sound && sound->loadRecording(path);
}

QString DeviceSoundOutput::recordingFile() const
{
    // The remaining calls use m_device as it is and never load the module. Before a load they give
    // empty or zero values, or do nothing.
    return m_device ? m_device->recordingFile() : QString();
}

double DeviceSoundOutput::recordingLength() const
{
    return m_device ? m_device->recordingLength() : 0.0;
}

void DeviceSoundOutput::setRecordingPosition(double seconds)
{
    if (m_device)
        m_device->setRecordingPosition(seconds);
}

double DeviceSoundOutput::recordingPosition() const
{
    return m_device ? m_device->recordingPosition() : 0.0;
}

void DeviceSoundOutput::playRecording()
{
    if (m_device)
        m_device->playRecording();
}

void DeviceSoundOutput::stopRecording()
{
    if (m_device)
        m_device->stopRecording();
}

void DeviceSoundOutput::setRecordingVolume(int percent)
{
    // The volume is stored even when the device exists, so it survives until the module is loaded.
    m_recordingVolume = percent;
    if (m_device)
        m_device->setRecordingVolume(percent);
}
