// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screendirectory.h"
#include "startup.h"

#include <QCursor>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ArabicKeyboardFilter;
class LayoutIndicator;
class ProgramSettings;
class Screen;
class SoundOutput;
class SpeechOutput;
class VoiceGuide;

// The backdrop: the one top-level window of the run, navy, full screen. It hosts the current
// screen centred on it, keeps screens that stay open behind another, holds the hand cursor, the
// sound output and the voice, and opens every screen by its id.
class Stage : public QWidget
{
    Q_OBJECT
public:
    enum class WindowMode { FullScreen, Windowed };

    // How a screen is opened: in place of the current one, which is closed and destroyed, or
    // over it, which stays open behind.
    enum class Opening { Instead, Over };

    // Without a sound output of its own the stage plays through the system's; without a speech
    // output of its own it speaks through the desktop's speech service.
    explicit Stage(ArabicKeyboardFilter *keyboard, WindowMode mode = WindowMode::Windowed,
        SoundOutput *sound = nullptr, SpeechOutput *speech = nullptr);
    ~Stage() override;

    // Where the sections enter their screens.
    ScreenDirectory &directory() { return m_directory; }

    // Makes the screen of id the current one, made with request. A screen of id that is still
    // open behind another is shown again rather than made anew. Returns the screen, or nullptr
    // when no section has entered one under id.
    Screen *open(ScreenId id, Opening opening, const ScreenRequest &request = {});
    // Makes a screen made elsewhere (by a test, say) the current one.
    void present(Screen *next, Opening opening);
    // Closes and destroys the screen; the screen behind it, if any, becomes current again.
    void close(Screen *screen);

    Screen *current() const;
    // The open screen of id, current or behind, or nullptr.
    Screen *openScreen(ScreenId id) const;

    SoundOutput &sound() const { return *m_sound; }
    VoiceGuide &voice() const { return *m_voice; }

    // The program's settings as the run uses them. A stage starts with the defaults kept for the
    // run alone; the program gives it the settings read from the files. The recordings' volume
    // follows them from then on.
    ProgramSettings &settings() const { return *m_settings; }
    void setSettings(ProgramSettings *settings);

    // Starts rendering the backdrop for the first frame of a stage in mode, on a thread of its
    // own, before the stage itself is made: start-up calls it as soon as the display is known.
    static void renderBackdropAhead(WindowMode mode);

    // Start-up's hooks: the Arabic keyboard and the backdrop.
    Startup::Hooks startupHooks();
    void showBackdrop();

    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

    QCursor handCursor() const;
    void applyHandCursor(QWidget *target) const;

    ArabicKeyboardFilter *keyboard() const { return m_keyboard; }

    void toggleFullScreen();

Q_SIGNALS:
    void screenActivated(Screen *screen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void adopt(Screen *screen);
    void makeCurrent(Screen *screen);
    void placeChildren();

    ArabicKeyboardFilter *m_keyboard;
    WindowMode m_mode;
    QString m_programFolder;
    ScreenDirectory m_directory;
    SoundOutput *m_sound;
    ProgramSettings *m_settings = nullptr;
    VoiceGuide *m_voice;
    // Open screens from the bottom (oldest) to the top (current).
    QVector<QPointer<Screen>> m_screens;
    LayoutIndicator *m_layoutIndicator = nullptr;
    // The one hand cursor of the run, made on first use: every clickable shares it, so that its
    // picture is turned into a cursor once.
    mutable QCursor m_handCursor;
    mutable qreal m_handCursorRatio = 0;
    // From the backdrop's showing to the first frame, the artwork of that frame is rendered on
    // threads of its own, the backdrop's and each screen's side by side.
    bool m_firstFramePending = false;
};
