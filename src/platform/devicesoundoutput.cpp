/*
 * Sends sounds to a SoundDevice that is made by a module library, loaded on first use. device()
 * tries each module folder in turn and keeps the first device created. It also remembers that it
 * tried, so a failed load is warned about once and never retried. prepare, beep and loadRecording
 * can trigger the load. The recording queries and controls only use a device that is already
 * loaded; otherwise they do nothing, or report zero or an empty name. Without a device, beep falls
 * back to the application bell.
 */
#include "devicesoundoutput.h"

#include "sounddevice.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

// An empty folder list means the program's own folder first, then the configured module folder
// beneath it.
DeviceSoundOutput::DeviceSoundOutput(QObject *parent, QStringList moduleFolders)
    : SoundOutput(parent)
    , m_moduleFolders(moduleFolders.isEmpty() ? defaultModuleFolders() : std::move(moduleFolders))
{
}

DeviceSoundOutput::~DeviceSoundOutput()
{
    // The device's Qt objects are our children; the device itself goes first.
    delete m_device;
}

QStringList DeviceSoundOutput::defaultModuleFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return { program,
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(RAQIM_SOUND_MODULE_DIR)) };
}

SoundDevice *DeviceSoundOutput::device()
{
    // Both outcomes are cached: a device found earlier, or nullptr after a failed search.
    if (m_loadTried)
        return m_device;
    m_loadTried = true;
    QStringList errors;
    for (const QString &folder : std::as_const(m_moduleFolders)) {
        // The library stays loaded for the rest of the run: the device's code lives in it.
        QLibrary module(folder + QStringLiteral("/libraqimsound.so"));
        const auto create
            = reinterpret_cast<CreateSoundDevice>(module.resolve(CreateSoundDeviceSymbol));
        if (create) {
            // The device is created with this object as its parent, which is why the destructor
            // deletes it before Qt deletes the children.
            m_device = create(this);
            return m_device;
        }
        errors << module.errorString();
    }
    qWarning("No sound: the sound module could not be loaded (%s)",
        qUtf8Printable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

void DeviceSoundOutput::prepare()
{
    if (SoundDevice *sound = device())
        sound->prepare();
}

void DeviceSoundOutput::beep()
{
    SoundDevice *sound = device();
    // The bell also sounds when a device is loaded but its tone could not be played.
    if (!sound || !sound->playTone())
        QApplication::beep();
}

bool DeviceSoundOutput::loadRecording(const QString &path)
{
    SoundDevice *sound = device();
    return sound && sound->loadRecording(path);
}

// Const queries never trigger the load; before any loading call they see no device.
QString DeviceSoundOutput::recordingFile() const
{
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
