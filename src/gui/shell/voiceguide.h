// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voicescript.h"

#include <QObject>
#include <QPointer>

class SpeechOutput;
class QLineEdit;
class QWidget;

// The program's voice, for a pupil who cannot see the screen: it says each screen's title and
// description as it opens, the name and description of the control the keyboard moves to (a text
// field's text too, and each character typed into it), the text of every message box, and what
// the typing screens and the game give it to say. It watches the whole application, so that no
// screen has to announce itself; F4 switches it on and off on every screen, message boxes
// included. It is off until switched on.
class VoiceGuide : public QObject
{
    Q_OBJECT
public:
    static constexpr int SwitchKey = Qt::Key_F4;

    // The voice speaks through speech, which it does not own.
    explicit VoiceGuide(SpeechOutput &speech, QObject *parent = nullptr);
    ~VoiceGuide() override;

    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    // The switch: turns the voice on or off and says which, even as it falls silent.
    void toggle();

    // Says what the script gives, while the voice is on.
    void speak(const VoiceScript::Utterances &utterances);

    // The stage brackets a screen's opening with these: its title and description (its keys)
    // first, then whatever the screen says as it starts, then the control that has the keys,
    // unless the screen already spoke for itself.
    void screenOpening(QWidget *screen);
    void screenOpened(QWidget *focus);

Q_SIGNALS:
    void enabledChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    void announceWindow(QWidget *window);
    // What is said of a control the keys move to: its name and description, and a text field's
    // text.
    VoiceScript::Utterances focused(QWidget *widget);
    // Follows what is typed into widget, a text field, saying each character typed.
    void watchField(QWidget *widget);
    void tellUnavailable();

    SpeechOutput &m_speech;
    bool m_enabled = false;
    // While a screen opens, everything it says follows its title instead of cutting it short.
    bool m_opening = false;
    // A dialog just read out: the first control it gives the keys to follows its text.
    QPointer<QWidget> m_announcedWindow;
    // The screen last opened, said again when the voice is switched on.
    QPointer<QWidget> m_screen;
    // The text field followed.
    QPointer<QLineEdit> m_field;
    QMetaObject::Connection m_fieldEdited;
    // Whether the field's last key typed a character, rather than erased one.
    bool m_characterTyped = false;
    bool m_spokeWhileOpening = false;
    bool m_toldUnavailable = false;
};
