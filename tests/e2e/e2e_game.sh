#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: a trainee signs in, opens the games from the hub, picks
# level 3, reads a falling word through the accessibility bus, types it on real keys (through
# the program's Arabic layout) with the space bar, and the "الصواب" panel counts 1.
# Usage: e2e_game.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, the level chooser, the game mid-way and the program logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program game
start_program --windowed
SPACE=65
FALLING="كلمة تسقط"

sign_in_new_trainee
click "ألعاب" || die "the hub offers no games"
wait_shown "المستوى الثالث" || die "the level chooser never showed"
screenshot game_levels.png
click "المستوى الثالث" || die "could not click level 3"
wait_described "الصواب" 0 || die "the game did not open with no word caught"
focus_newest_window "^راقم$" || die "could not focus the game"

# Words fall one to four seconds apart and take eleven seconds to reach the line.
word=""
deadline=$((SECONDS + WAIT))
while [[ -z $word && $SECONDS -lt $deadline ]]; do
    while IFS= read -r showing; do
        # Words with a letter that needs Shift are passed over for the next.
        if keys_for "$showing" unshifted; then
            word=$showing
            break
        fi
    done < <(atspi all-described "$FALLING" || true)
    [[ -n $word ]] || sleep 0.5
done
[[ -n $word ]] || { dump_tree; die "no word that can be typed without Shift fell"; }
note "typing the falling word '$word'"
screenshot game_playing.png
xdotool key --delay 40 "${keys[@]}"
if wait_described "الكلمة" "$word"; then
    pass "the word panel shows the typed word '$word'"
else
    fail "the word panel does not show '$word'"
fi
xdotool key $SPACE
if wait_described "الصواب" 1; then
    pass "typing '$word' and the space bar counts one correct answer"
else
    fail "the correct answers do not read 1 after '$word' and the space bar"
fi
if wait_described "الكلمة" ""; then
    pass "the space bar empties the word panel"
else
    fail "the word panel keeps its text after the space bar"
fi
screenshot game_caught.png
finish
