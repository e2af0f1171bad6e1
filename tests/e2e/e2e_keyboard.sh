#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the program without a mouse, read as a screen reader reads it: from the main
# menu to lesson 1 with Tab and Enter only, on real key presses. Each screen is announced by its
# title as it opens, no control on the way takes the focus without a name, and the lesson screen
# tells the line to type, the typed part and the next letter with its finger. Then F11 gives the
# window and takes it back.
#
#   tests/e2e/e2e_keyboard.sh FOLDER_OF_THE_RAQIM_BINARY
if [[ $# -ne 1 || ! -x $1/raqim ]]; then
    echo "usage: $0 FOLDER_OF_THE_RAQIM_BINARY" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"

TAB=23
RETURN=36
F11=95
LESSON1_LINE1="كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب"

# tab_to NAME: presses Tab until the keyboard focus is on NAME, at most 30 times; TABS says how
# many it took.
tab_to() {
    for ((TABS = 1; TABS <= 30; TABS++)); do
        xdotool key "$TAB"
        if atspi wait-focused "$1" --timeout 3 2>/dev/null; then
            return 0
        fi
    done
    echo "the focus is on '$(atspi focused --timeout 1 || true)', never on '$1'" >&2
    return 1
}

# announced STEP TITLE: the screen that has just opened holds the focus under its title.
announced() {
    if atspi wait-focused "$2" --timeout "$WAIT"; then
        pass "$1: the screen is announced as '$2'"
    else
        fail "$1: the screen is not announced as '$2'"
    fi
}

# all_named STEP: no control on the screen takes the focus without a name.
all_named() {
    local unnamed
    if unnamed="$(atspi unnamed-focusable)"; then
        pass "$1: every control that takes the focus has a name"
    else
        fail "$1: focusable controls without a name: $unnamed"
    fi
}

copy_program K
start_program
newest_window || die "no raqim window appeared"
wait_shown "خروج" || die "the menu did not appear"
focus_newest_window || die "could not focus the window"

note "the main menu"
announced menu "القائمة الرئيسية"
all_named menu
tab_to "اللغة العربية" || die "Tab never reached the Arabic course"
if [[ $TABS -eq 1 ]]; then
    pass "menu: the first Tab is on the Arabic course, the first button in reading order"
else
    fail "menu: the Arabic course took $TABS Tabs, not 1"
fi
xdotool key "$RETURN"

note "the speed prompt"
wait_shown "موافق" || die "Enter on the Arabic course did not open the speed prompt"
focus_newest_window "راقم" || die "could not focus the speed prompt"
all_named "speed prompt"
xdotool key "$RETURN"

note "sign-in"
focus_newest_window "^راقم$" || die "could not focus the program after the prompt"
announced sign-in "تسجيل الدخول"
all_named sign-in
tab_to "زائر" || die "Tab never reached the visitor button"
xdotool key "$RETURN"

note "the hub"
announced hub "اللغة العربية"
all_named hub
tab_to "الدرس الأول" || die "Tab never reached lesson 1"
if [[ $TABS -eq 1 ]]; then
    pass "hub: the first Tab is on lesson 1"
else
    fail "hub: lesson 1 took $TABS Tabs, not 1"
fi
xdotool key "$RETURN"

note "lesson 1"
if wait_described "السطر المطلوب كتابته" "$LESSON1_LINE1"; then
    pass "lesson: the line to type is exposed"
else
    fail "lesson: the line to type is not exposed"
    dump_tree
fi
if atspi wait-focused "اكتب هنا" --timeout "$WAIT"; then
    pass "lesson: the keys go to the named typing box"
else
    fail "lesson: the typing box does not have the focus under its name"
fi
all_named lesson
hint="$(atspi description "اكتب هنا" || true)"
if [[ $hint == "الحرف التالي: ك، بإصبع "?* ]]; then
    pass "lesson: the typing box tells the next letter and its finger ($hint)"
else
    fail "lesson: the typing box tells '$hint', not the next letter ك and its finger"
fi
# The first letter typed on its real key.
xdotool key "${E2E_KEYCODE[ك]}"
if wait_described "ما كتبته" "ك"; then
    pass "lesson: the typed part is exposed as it grows"
else
    fail "lesson: the typed part is not exposed"
fi
screenshot e2e-keyboard-lesson.png || fail "could not save the screenshot"

note "F11"
display_w="$(xdotool getdisplaygeometry | cut -d' ' -f1)"
display_h="$(xdotool getdisplaygeometry | cut -d' ' -f2)"
xdotool key "$F11"
deadline=$((SECONDS + WAIT))
while newest_window "^راقم$" && ((WIN_W >= display_w && SECONDS < deadline)); do sleep 0.2; done
# Centred to the pixel the scale factor allows: the program places its window in its own units.
off_centre() { local d=$(($1 * 2 + $2 - $3)); echo $((d < 0 ? -d : d)); }
if ((WIN_W < display_w && $(off_centre "$WIN_X" "$WIN_W" "$display_w") <= 4
    && $(off_centre "$WIN_Y" "$WIN_H" "$display_h") <= 4)); then
    pass "F11: the window is ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y, centred on the display"
else
    fail "F11: the window is ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y on a ${display_w}x$display_h display"
fi
xdotool key "$F11"
deadline=$((SECONDS + WAIT))
while newest_window "^راقم$" && ((WIN_W < display_w && SECONDS < deadline)); do sleep 0.2; done
if ((WIN_W >= display_w)); then
    pass "F11: a second F11 fills the display again"
else
    fail "F11: after a second F11 the window is ${WIN_W}x$WIN_H"
fi
stop_program
finish
