#!/usr/bin/env bash
# End to end, on a private X server: a trainee signs in, opens the games from the hub, picks
# level 3, reads a falling word through the accessibility bus, types it on real keys (through
# the program's Arabic layout) with the space bar, and the "الصواب" panel counts 1.
# Usage: e2e_game.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, the level chooser, the game mid-way and the program logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program game
start_program --windowed

# The X keycode of each letter on a US keyboard, which the program's layout turns into that
# letter, as on an Arabic (101) keyboard; the letters of level 3 that need Shift are left out,
# and a word that has one is passed over for the next.
declare -A keycode=(
    [ض]=24 [ص]=25 [ث]=26 [ق]=27 [ف]=28 [غ]=29 [ع]=30 [ه]=31 [خ]=32 [ح]=33 [ج]=34 [د]=35
    [ش]=38 [س]=39 [ي]=40 [ب]=41 [ل]=42 [ا]=43 [ت]=44 [ن]=45 [م]=46 [ك]=47 [ط]=48
    [ئ]=52 [ء]=53 [ؤ]=54 [ر]=55 [ى]=57 [ة]=58 [و]=59 [ز]=60 [ظ]=61 [ذ]=49
)
SPACE=65
FALLING="كلمة تسقط"

# keys_for TEXT: sets keys to the keycodes that type TEXT; false when a letter has none here.
keys_for() {
    local text=$1 index character
    keys=()
    for ((index = 0; index < ${#text}; index++)); do
        character="${text:index:1}"
        [[ -n ${keycode[$character]:-} ]] || return 1
        keys+=("${keycode[$character]}")
    done
}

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
        if keys_for "$showing"; then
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
