// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How fast the voice goes, against a pupil typing two letters a second.
namespace SpeechPace {

// The rate asked of the speech service, from -1 (slowest) through 0 (its usual rate) to 1
// (fastest): about one and a half times its usual rate, where a letter's brief name is heard
// whole between two keys and stays clear.
inline constexpr double Rate = 0.4;

// Time between two keys at two letters a second: a letter's cue is said within it.
inline constexpr int KeyIntervalMs = 500;

// A pupil who has typed nothing for this long has paused: the next letter's finger is said.
inline constexpr int PauseMs = 1000;

} // namespace SpeechPace
