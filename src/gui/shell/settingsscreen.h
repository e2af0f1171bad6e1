// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programsettings.h"
#include "screen.h"

class ImageHotspot;
class QLabel;
class ThemedCheckBox;
class ThemedSlider;

// The settings: the wrong-key tone, the recordings' volume, full screen at start and the spoken
// guidance. A change applies at once and is written to the user's settings file; one the lab's
// machine-wide file locks is shown but cannot be changed.
class SettingsScreen : public Screen
{
    Q_OBJECT
public:
    static const QString WrongKeyBeepCaption;
    static const QString RecordingVolumeCaption;
    static const QString FullScreenCaption;
    static const QString FullScreenNote;
    static const QString SpokenGuidanceCaption;
    static const QString LockedNote;
    static const QString LockedTip;
    // Told when a change could not be written; %1 is the file.
    static const QString NotStoredMessage;

    explicit SettingsScreen(Stage &stage);

    // Shows the settings as they are now.
    void activate() override;

private:
    ProgramSettings &settings() const;
    void report(ProgramSettings::Change change);
    void showVolume(int volume);

    ThemedCheckBox *m_wrongKeyBeep;
    ThemedSlider *m_recordingVolume;
    QLabel *m_volumeValue;
    ThemedCheckBox *m_fullScreen;
    ThemedCheckBox *m_spokenGuidance;
    QLabel *m_lockedNote;
    ImageHotspot *m_exit;
};
