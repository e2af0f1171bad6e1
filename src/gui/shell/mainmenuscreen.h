// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"
#include "startup.h"

class ImageHotspot;
class QLabel;

// The main menu: the first screen of a run, and the one every section returns to.
class MainMenuScreen : public Screen
{
    Q_OBJECT
public:
    // Ten letters that, typed as the very first keys on the menu, show the hidden picture.
    static const QString HiddenKeySequence;
    static const QString SpeedPrompt;
    static const QString SpeedRefusal;

    explicit MainMenuScreen(Stage &stage);

    // The menu's load step: the run's start-up, which only the first menu of a run performs.
    Startup::Result load();

    void activate() override;

    // What the Arabic button does once the speed has been asked: remembers the answer and
    // moves on, or refuses it with a message.
    void acceptSpeedAnswer(const QString &answer);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openArabicSection();

    ImageHotspot *m_arabic;
    ImageHotspot *m_basic;
    ImageHotspot *m_about;
    ImageHotspot *m_product;
    ImageHotspot *m_settings;
    ImageHotspot *m_exit;
    QLabel *m_hiddenPicture;
};
