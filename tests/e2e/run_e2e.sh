#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the main menu and a lesson through the raqim executable: real key presses
# and mouse clicks on a private X server, checks through the accessibility bus (harness.sh).
#
#   tests/e2e/run_e2e.sh build/src/app/raqim
#
# Each scenario runs a fresh copy of the program folder. With OUTDIR set, the screenshots of the
# menu and the lesson and the program logs are kept there.
if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: $0 PATH/TO/raqim" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$(dirname "$1")"

# The menu's click areas.
MENU_BUTTONS=("اللغة العربية" "أساسيات لوحة المفاتيح" "حول البرنامج" "إصداراتنا" "الإعدادات" "خروج")
EXIT_BUTTON="خروج"
PICTURE="صورة"
# ب ر ن ا م ج ر ا ق م by X keycode (f v k h l [ v h r l on a US keyboard).
HIDDEN_KEYS=(41 55 45 43 46 34 55 43 27 46)

# exit_by_button SCENARIO: clicks Exit and expects the program to end with status 0.
exit_by_button() {
    if click "$EXIT_BUTTON"; then
        wait_exit
        if [[ $EXIT_STATUS -eq 0 ]]; then
            pass "$1: clicking Exit ends the program with status 0"
        else
            fail "$1: after clicking Exit the status is $EXIT_STATUS (124: still running)"
        fi
    else
        fail "$1: could not click the Exit button"
    fi
}

# --- scenario A: full screen, the hidden picture, exit ------------------------------------------
note "A: full screen menu, the ten hidden keys first, Exit"
copy_program A
start_program
if ! newest_window; then
    fail "A: no raqim window appeared"
elif ! wait_shown "$EXIT_BUTTON"; then
    fail "A: the menu did not appear"
    dump_tree
else
    echo "A: window $WIN at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
    screen_w="$(xdotool getdisplaygeometry | cut -d' ' -f1)"
    if ((WIN_W >= screen_w)); then
        pass "A: the window fills the screen width"
    else
        fail "A: the full-screen window is only $WIN_W pixels wide on a $screen_w-pixel screen"
    fi
    missing=""
    for name in "${MENU_BUTTONS[@]}" "ع"; do
        atspi showing "$name" || missing+=" '$name'"
    done
    if [[ -z $missing ]]; then
        pass "A: the menu buttons and the layout badge are showing"
    else
        fail "A: not showing:$missing"
    fi
    if atspi showing "$PICTURE"; then
        fail "A: the hidden picture shows before any key was typed"
    fi
    focus_newest_window || fail "A: could not focus the window"
    xdotool key --delay 50 "${HIDDEN_KEYS[@]}"
    if wait_shown "$PICTURE"; then
        pass "A: the hidden picture shows after the ten keys"
    else
        fail "A: the hidden picture did not show after the ten keys"
    fi
    screenshot e2e-menu.png || fail "A: could not save the screenshot"
    exit_by_button A
fi
stop_program

# --- scenario B: windowed, another key first: no picture ---------------------------------------
note "B: windowed menu, one other key before the ten hidden keys"
copy_program B
start_program --windowed
if ! newest_window; then
    fail "B: no raqim window appeared"
elif ! wait_shown "$EXIT_BUTTON"; then
    fail "B: the menu did not appear"
    dump_tree
else
    # The design's 800 x 600, and a strip under it for the keyboard's badge.
    if [[ $WIN_W -eq 800 && $WIN_H -eq 638 ]]; then
        pass "B: the window is 800x638"
    else
        fail "B: the window is ${WIN_W}x$WIN_H, not 800x638"
    fi
    focus_newest_window || fail "B: could not focus the window"
    xdotool key --delay 50 38 "${HIDDEN_KEYS[@]}"
    # Alt+Shift switches the badge to EN; once it reads EN, every earlier key was handled.
    xdotool key alt+shift
    if wait_shown EN; then
        pass "B: Alt+Shift switches the layout badge to EN"
        if atspi showing "$PICTURE"; then
            fail "B: the hidden picture shows although another key came first"
        else
            pass "B: the hidden picture stays hidden when another key came first"
        fi
    else
        fail "B: the layout badge did not switch to EN after Alt+Shift"
    fi
    exit_by_button B
fi
stop_program

# --- scenario C: main.ini missing --------------------------------------------------------------
note "C: main.ini missing"
copy_program C
rm "$PROGRAM/main.ini"
start_program
if ! wait_shown "حسنا"; then
    fail "C: no message box with an OK button appeared"
    dump_tree
else
    pass "C: the message box shows its OK button"
    if atspi absent "$EXIT_BUTTON"; then
        pass "C: the menu is not shown behind the message box"
    else
        fail "C: the menu exists although main.ini is missing"
    fi
    if grep -q "main\.ini" "$LOGS/C.err"; then
        pass "C: the error output names main.ini"
    else
        fail "C: the error output does not name main.ini: $(cat "$LOGS/C.err")"
    fi
    if focus_newest_window; then
        xdotool key Return
        wait_exit
        if [[ $EXIT_STATUS -eq 2 ]]; then
            pass "C: Return on the message box ends the program with status 2"
        else
            fail "C: after Return the status is $EXIT_STATUS, not 2 (124: still running)"
        fi
    else
        fail "C: the message box window could not be focused"
    fi
fi
stop_program

# --- scenario D: a lesson typed on real keys ---------------------------------------------------
note "D: lesson 1, its first line typed on the Arabic keys with one wrong key, after clicks"
# Lesson 1's first line "كمنت شسيب" seven times, by X keycode: ك ; م l ن k ت j, ش a س s ي d ب f.
WORD1=(47 46 45 44)
WORD2=(38 39 40 41)
SPACE=65
copy_program D
start_program --windowed --lesson 1
if ! wait_shown "$EXIT_BUTTON"; then
    fail "D: the lesson screen did not appear"
    dump_tree
else
    focus_newest_window || fail "D: could not focus the window"
    # Clicks on the drawn keyboard and on a counter must leave the keys with the exercise.
    click "لوحة المفاتيح" || fail "D: could not click the drawn keyboard"
    click "الأخطاء" || fail "D: could not click the errors caption"
    xdotool key --delay 40 "${WORD1[@]}" $SPACE "${WORD2[@]}" 24 $SPACE
    if wait_described "الأخطاء" 1 && wait_described "الكلمة الحالية" "كمنت"; then
        pass "D: a wrong key counts one error; the red word moves on after a space"
    else
        fail "D: errors or red word wrong after the first words"
    fi
    for _ in 1 2 3 4 5; do
        xdotool key --delay 30 "${WORD1[@]}" $SPACE "${WORD2[@]}" $SPACE
    done
    xdotool key --delay 30 "${WORD1[@]}" $SPACE "${WORD2[@]}"
    if wait_described "الكلمة الحالية" "شسيب" && wait_described "عدد الجمل" 0; then
        pass "D: the last word is red at the line's end"
    else
        fail "D: the red word at the line's end is wrong"
    fi
    xdotool key Return
    if wait_described "عدد الجمل" 1 && wait_described "الأخطاء" 1 \
            && wait_described "الكلمة الحالية" "كمنت"; then
        pass "D: Enter completes the line: one completed line, still one error, first word red"
    else
        fail "D: the line was not completed as expected"
    fi
    screenshot e2e-lesson.png || true
    # Opened for development as a visitor, the lesson returns to a hub with every lesson open.
    if click "$EXIT_BUTTON" && wait_shown "الدرس الرابع عشر" \
            && [ -z "$(atspi description "الدرس الرابع عشر")" ]; then
        pass "D: Exit leaves the lesson for the hub, every lesson open"
    else
        fail "D: Exit did not lead to the hub with every lesson open"
    fi
fi
stop_program

finish
