#pragma once

#include <QString>

// Every screen of the program. A screen is opened through the stage by its id, never by
// constructing another section's class, so a section depends only on the shell to reach it.
enum class ScreenId {
    MainMenu,
    About,
    Product,
    SignIn,
    Hub,
    Lesson,
    PassTest,
    Report,
    Dictation,
    DictationSpeed,
    GameLevels,
    PassageChooser,
    KeyboardParts,
    Fingers,
    Game,
    Progress,
};

// Every id, for the checks that each one has a screen.
inline constexpr ScreenId AllScreenIds[] = { ScreenId::MainMenu, ScreenId::About, ScreenId::Product,
    ScreenId::SignIn, ScreenId::Hub, ScreenId::Lesson, ScreenId::PassTest, ScreenId::Report,
    ScreenId::Dictation, ScreenId::DictationSpeed, ScreenId::GameLevels, ScreenId::PassageChooser,
    ScreenId::KeyboardParts, ScreenId::Fingers, ScreenId::Game, ScreenId::Progress };

// The screen's name, which is also its object name: "frm_main" for the main menu.
QString screenName(ScreenId id);
