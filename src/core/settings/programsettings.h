// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The program's settings, read from raqim.conf as the records server's Database= line is: the
// user's own file ($XDG_CONFIG_HOME/raqim/raqim.conf) over the machine's
// (/etc/xdg/raqim/raqim.conf, as a lab's image carries it), and defaults for what neither holds.
// A key the machine's file names in its Locked= line takes the machine's value whatever the
// user's file says, and cannot be changed from the program: a lab can keep every PC silent.
// Changes are written to the user's file at once; a change that cannot be written still holds
// for the run, and the caller is told.
class ProgramSettings : public QObject
{
    Q_OBJECT
public:
    static const QString WrongKeyBeepKey;
    static const QString RecordingVolumeKey;
    static const QString FullScreenKey;
    static const QString SpokenGuidanceKey;
    static const QString LockedKey;
    static const QString PupilPinsKey;

    static constexpr bool DefaultWrongKeyBeep = true;
    static constexpr int DefaultRecordingVolume = 100;
    static constexpr bool DefaultFullScreen = true;
    static constexpr bool DefaultSpokenGuidance = false;

    enum class Storage {
        // Read from the settings files, changes written to the user's.
        Files,
        // The defaults, and changes kept for the run alone: nothing read or written.
        RunOnly,
    };

    enum class Change {
        Stored,
        // Applied for the run, but the user's file could not be written.
        NotStored,
        // The machine's file locks the key; nothing changed.
        Locked,
    };

    explicit ProgramSettings(Storage storage, QObject *parent = nullptr);

    // The wrong-key tone sounds.
    bool wrongKeyBeep() const { return m_wrongKeyBeep; }
    // The dictation recordings' volume, 0 (silent) to 100 (as recorded).
    int recordingVolume() const { return m_recordingVolume; }
    // The program starts full screen rather than in a window.
    bool fullScreen() const { return m_fullScreen; }
    // The lessons speak their guidance aloud.
    bool spokenGuidance() const { return m_spokenGuidance; }

    // Pupils sign in with a PIN of their own. Read from the machine's file alone: it is the
    // administrator's to turn on, and a pupil's own file cannot turn it off.
    bool pupilPins() const { return m_pupilPins; }

    bool isLocked(const QString &key) const;

    Change setWrongKeyBeep(bool on);
    // Taken into 0 … 100.
    Change setRecordingVolume(int volume);
    Change setFullScreen(bool on);
    Change setSpokenGuidance(bool on);

    // Where changes are written: the user's raqim.conf.
    QString userFile() const;

Q_SIGNALS:
    void wrongKeyBeepChanged(bool on);
    void recordingVolumeChanged(int volume);
    void fullScreenChanged(bool on);
    void spokenGuidanceChanged(bool on);

private:
    void read();
    Change store(const QString &key, const QVariant &value);
    // Stores value under key unless the key is locked, and takes it for the run (telling who
    // listens to changed) even when it could not be stored.
    template<typename Value, typename Signal>
    Change update(const QString &key, Value &field, Value value, Signal changed);

    Storage m_storage;
    QStringList m_locked;
    bool m_wrongKeyBeep = DefaultWrongKeyBeep;
    int m_recordingVolume = DefaultRecordingVolume;
    bool m_fullScreen = DefaultFullScreen;
    bool m_spokenGuidance = DefaultSpokenGuidance;
    bool m_pupilPins = false;
};
