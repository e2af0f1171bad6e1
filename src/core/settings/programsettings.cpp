// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programsettings.h"

#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <optional>

// These names are both the keys read from the settings files and the words the Locked list names,
// compared without regard to case.
const QString ProgramSettings::WrongKeyBeepKey = QStringLiteral("WrongKeyBeep");
const QString ProgramSettings::RecordingVolumeKey = QStringLiteral("RecordingVolume");
const QString ProgramSettings::FullScreenKey = QStringLiteral("FullScreen");
const QString ProgramSettings::SpokenGuidanceKey = QStringLiteral("SpokenGuidance");
const QString ProgramSettings::LockedKey = QStringLiteral("Locked");
const QString ProgramSettings::PupilPinsKey = QStringLiteral("PupilPins");

namespace {

// The names the records server's Database= line is read under, so that both live in one file.
const QString Organization = QStringLiteral("raqim");
const QString Application = QStringLiteral("raqim");

// A lab's administrator writes these files by hand: on and off in the words people use.
std::optional<bool> flagOf(const QVariant &value)
{
    // A missing key gives none, and so does an unrecognised word such as "maybe", letting the
    // caller fall back; " Yes " trims and lowers to "yes", which is on.
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed().toLower();
    for (const char *on : { "true", "1", "yes", "on" }) {
        if (text == QLatin1String(on))
            return true;
    }
    for (const char *off : { "false", "0", "no", "off" }) {
        if (text == QLatin1String(off))
            return false;
    }
    return std::nullopt;
}

std::optional<int> volumeOf(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // "150" gives 100 and "-5" gives 0 after clamping; "loud" gives none, so the caller falls
    // back.
    const int volume = value.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(volume, 0, 100);
}

// An unquoted value with commas in it reads as a list; one without, as a string.
QStringList namesOf(const QVariant &value)
{
    // A value read as a list is used as it is, a string is split on commas; blank items are
    // dropped and the rest trimmed, so "WrongKeyBeep, ,FullScreen" gives two names.
    const QStringList given = value.metaType().id() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(QLatin1Char(','));
    QStringList names;
    for (const QString &name : given) {
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    }
    return names;
}

} // namespace

ProgramSettings::ProgramSettings(Storage storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
{
    // RunOnly reads no file, so the fields keep the values they start with.
    if (m_storage == Storage::Files)
        read();
}

void ProgramSettings::read()
{
    const QSettings machine(
        QSettings::NativeFormat, QSettings::SystemScope, Organization, Application);
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
    // Without this the user-scope object would also return system-scope values, and the choice of
    // user over machine below could not be made.
    user.setFallbacksEnabled(false);
    // Locked is read from the machine's file only, and before valueOf, which consults it.
    m_locked = namesOf(machine.value(LockedKey));

    // The user's value where there is one the program can read, else the machine's; only the
    // machine's for a locked key.
    const auto valueOf = [&](const QString &key, auto readAs, auto fallback) {
        // A user's RecordingVolume of "abc" reads as none and the machine's value is used; with
        // none there either, the default.
        if (!isLocked(key)) {
            if (const auto value = readAs(user.value(key)))
                return *value;
        }
        return readAs(machine.value(key)).value_or(fallback);
    };
    m_wrongKeyBeep = valueOf(WrongKeyBeepKey, flagOf, DefaultWrongKeyBeep);
    m_recordingVolume = valueOf(RecordingVolumeKey, volumeOf, DefaultRecordingVolume);
    m_fullScreen = valueOf(FullScreenKey, flagOf, DefaultFullScreen);
    m_spokenGuidance = valueOf(SpokenGuidanceKey, flagOf, DefaultSpokenGuidance);
    // PupilPins is read from the machine's file alone, and is off unless set there.
    m_pupilPins = flagOf(machine.value(PupilPinsKey)).value_or(false);
}

bool ProgramSettings::isLocked(const QString &key) const
{
    return m_locked.contains(key, Qt::CaseInsensitive);
}

QString ProgramSettings::userFile() const
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application)
        .fileName();
}

ProgramSettings::Change ProgramSettings::store(const QString &key, const QVariant &value)
{
    // RunOnly reports Stored without writing, so a change lasts only for this run.
    if (m_storage == Storage::RunOnly)
        return Change::Stored;
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
    user.setValue(key, value);
    user.sync();
    // NotStored when the user's file cannot be written; update still applies the value for this
    // run.
    return user.status() == QSettings::NoError ? Change::Stored : Change::NotStored;
}

template<typename Value, typename Signal>
ProgramSettings::Change ProgramSettings::update(
    const QString &key, Value &field, Value value, Signal changed)
{
    // A locked key is neither stored nor changed in memory.
    if (isLocked(key))
        return Change::Locked;
    const Change change = store(key, value);
    // The field is set and the signal sent even when storing failed, but only when the value
    // actually differs.
    if (field != value) {
        field = value;
        Q_EMIT(this->*changed)(value);
    }
    return change;
}

ProgramSettings::Change ProgramSettings::setWrongKeyBeep(bool on)
{
    return update(WrongKeyBeepKey, m_wrongKeyBeep, on, &ProgramSettings::wrongKeyBeepChanged);
}

ProgramSettings::Change ProgramSettings::setRecordingVolume(int volume)
{
    // The volume is clamped before it is stored and compared, so 120 stores 100 and sends nothing
    // when the volume is already 100.
    return update(RecordingVolumeKey, m_recordingVolume, std::clamp(volume, 0, 100),
        &ProgramSettings::recordingVolumeChanged);
}

ProgramSettings::Change ProgramSettings::setFullScreen(bool on)
{
    return update(FullScreenKey, m_fullScreen, on, &ProgramSettings::fullScreenChanged);
}

ProgramSettings::Change ProgramSettings::setSpokenGuidance(bool on)
{
    return update(SpokenGuidanceKey, m_spokenGuidance, on, &ProgramSettings::spokenGuidanceChanged);
}
