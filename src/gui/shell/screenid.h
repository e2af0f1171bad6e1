// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every screen of the program, one entry each: its id and its name, which is also its object
// name ("frm_main" for the main menu). A screen is opened through the stage by its id, never by
// constructing another section's class, so a section depends only on the shell to reach it.
// A new screen is one more entry here and one line in its section's entry into the directory.
#define RAQIM_SCREENS(SCREEN)                                                                      \
    SCREEN(MainMenu, "frm_main")                                                                   \
    SCREEN(About, "FrmAbout")                                                                      \
    SCREEN(Product, "FrmProduct")                                                                  \
    SCREEN(SignIn, "FrmUserState")                                                                 \
    SCREEN(Hub, "FrmExplainArabic")                                                                \
    SCREEN(Lesson, "FrmArabicLesson")                                                              \
    SCREEN(PassTest, "FrmArabicTest")                                                              \
    SCREEN(Report, "Form1")                                                                        \
    SCREEN(Dictation, "frmArabicTests")                                                            \
    SCREEN(DictationSpeed, "FrmExplainArabicTests")                                                \
    SCREEN(GameLevels, "FrmExplainArabicGames")                                                    \
    SCREEN(PassageChooser, "FrmTheSpeedLevel")                                                     \
    SCREEN(KeyboardParts, "FrmTestKeyBoard")                                                       \
    SCREEN(Fingers, "FrmTestHand")                                                                 \
    SCREEN(Game, "FrmArabicGame")                                                                  \
    SCREEN(Progress, "FrmProgress")                                                                \
    SCREEN(Settings, "FrmSettings")                                                                \
    SCREEN(ClassOverview, "FrmClassOverview")                                                      \
    SCREEN(ClassRoster, "FrmClasses")                                                              \
    SCREEN(Assignments, "FrmAssignments")

#define RAQIM_SCREEN_ID(id, name) id,
enum class ScreenId { RAQIM_SCREENS(RAQIM_SCREEN_ID) };
#undef RAQIM_SCREEN_ID

// Every id, for the checks that each one has a screen.
#define RAQIM_SCREEN_ID(id, name) ScreenId::id,
inline constexpr ScreenId AllScreenIds[] = { RAQIM_SCREENS(RAQIM_SCREEN_ID) };
#undef RAQIM_SCREEN_ID

// The screen's name, which is also its object name.
QString screenName(ScreenId id);
