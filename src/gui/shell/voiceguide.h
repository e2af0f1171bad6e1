// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voicescript.h"

#include <QObject>
#include <QPointer>

class SpeechOutput;
class QWidget;

// The program's voice, for a pupil who cannot see the screen: it says each screen's title as it
// opens, the name of the control the keyboard moves to, the text of every message box, and what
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

    // The stage brackets a screen's opening with these: its title first, then whatever the
    // screen says as it starts, then the control that has the keys, unless the screen already
    // spoke for itself.
    void screenOpening(const QString &title);
    void screenOpened(QWidget *focus);

Q_SIGNALS:
    void enabledChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    void announceWindow(QWidget *window);
    void tellUnavailable();

    SpeechOutput &m_speech;
    bool m_enabled = false;
    // While a screen opens, everything it says follows its title instead of cutting it short.
    bool m_opening = false;
    // A dialog just read out: the first control it gives the keys to follows its text.
    QPointer<QWidget> m_announcedWindow;
    bool m_spokeWhileOpening = false;
    bool m_toldUnavailable = false;
};
