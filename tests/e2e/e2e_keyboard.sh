#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the program without a mouse, read as a screen reader reads it, on real key
# presses and no pointer event at all: from the main menu through the target speed and the
# sign-in to lesson 1, F9 to its pass test, typed and passed, the verdict, the hub with lesson 2
# open, the students' report and the class overview (its name box and printing reached by Tab),
# and Escape back to the menu. Each screen is announced by its title as it opens, no control on
# the way takes the focus without a name, and the lesson screen tells the line to type, the typed
# part, the next letter with its finger and its own keys. Then F11 gives the window and takes it
# back.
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

# back_tab_to NAME: as tab_to, with Shift+Tab.
back_tab_to() {
    local saved=$TAB
    TAB="shift+23"
    tab_to "$1"
    local status=$?
    TAB=$saved
    return $status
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
tab_to "متدرّب مسجّل" || die "Tab never reached the registered trainee button"
xdotool key "$RETURN"
wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
all_named "name prompt"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
xdotool key "$RETURN"
wait_shown "حسنا" || die "the welcome never showed"
focus_newest_window || die "could not focus the welcome"
xdotool key "$RETURN"

note "the hub"
focus_newest_window "^راقم$" || die "could not focus the program after the welcome"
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
keys="$(atspi description "الدرس" || true)"
if [[ $keys == *F9* && $keys == *F10* ]]; then
    pass "lesson: the screen names its keys ($keys)"
else
    fail "lesson: the screen's description '$keys' does not name F9 and F10"
fi
# The first letter typed on its real key.
xdotool key "${E2E_KEYCODE[ك]}"
if wait_described "ما كتبته" "ك"; then
    pass "lesson: the typed part is exposed as it grows"
else
    fail "lesson: the typed part is not exposed"
fi
screenshot e2e-keyboard-lesson.png || fail "could not save the screenshot"

note "F9: the pass test, typed"
xdotool key F9
wait_described "الكلمة الحالية" "كمنت" || die "F9 did not open the pass test on its first word"
all_named "pass test"
type_lesson1_pass_test
wait_shown "$PASS_TEST_VERDICT" || { dump_tree; die "the verdict never showed"; }
pass "pass test: typed on the keys alone, and passed"
focus_newest_window || die "could not focus the verdict"
xdotool key "$RETURN"

note "the hub, lesson 2 open"
focus_newest_window "^راقم$" || die "could not focus the program after the verdict"
announced "hub again" "اللغة العربية"
wait_shown "الدرس الثاني" || die "the hub did not come back after the verdict"
description="$(atspi description "الدرس الثاني")" || die "lesson 2 is not on the hub"
if [[ -z $description ]]; then
    pass "hub: lesson 2 is open"
else
    fail "hub: lesson 2 says '$description' after the pass test"
fi
back_tab_to "تقارير الطلاب" || die "Shift+Tab never reached the students' report"
pass "hub: the students' report took $TABS presses of Shift+Tab"
xdotool key "$RETURN"

note "the students' report"
# The keys go straight to the name to look up.
wait_shown "بحث" || die "the report never opened"
if atspi wait-focused "الرجاء إدخال اسم الطالب الذي تريد الاستعلام عنه" --timeout "$WAIT"; then
    pass "report: the keys are on the name to look up"
else
    fail "report: the keys are not on the name to look up"
fi
all_named report
tab_to "نظرة على الصف" || die "Tab never reached the class overview"
xdotool key "$RETURN"

note "the class overview"
# The keys go straight to the first trainee's row.
if atspi wait-focused "$TRAINEE، المتدرّب، $TRAINEE" --timeout "$WAIT"; then
    pass "class overview: the keys are on the trainee's row"
else
    fail "class overview: the keys are not on the trainee's row"
fi
all_named "class overview"
tab_to "ابحث بالاسم:" || die "Tab never reached the name box"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || fail "class overview: the name box does not take the name"
for control in "طباعة" "حفظ PDF"; do
    if tab_to "$control"; then
        pass "class overview: Tab reaches '$control'"
    else
        fail "class overview: Tab never reaches '$control'"
    fi
done
screenshot e2e-keyboard-class.png || fail "could not save the screenshot"

note "the classes"
tab_to "الصفوف" || die "Tab never reached the classes"
xdotool key "$RETURN"
if atspi wait-focused "الصفوف:" --timeout "$WAIT"; then
    pass "classes: the keys are on the list of classes"
else
    fail "classes: the keys are not on the list of classes"
fi
all_named "classes"
for control in "صف جديد" "الاسم:" "خروج"; do
    if tab_to "$control"; then
        pass "classes: Tab reaches '$control'"
    else
        fail "classes: Tab never reaches '$control'"
    fi
done
xdotool key Escape
if wait_shown "حفظ PDF"; then
    pass "Escape from the classes: back on the class overview"
else
    fail "Escape from the classes did not lead back to the class overview"
fi

note "Escape, back to the menu"
xdotool key Escape
if atspi wait-focused "الرجاء إدخال اسم الطالب الذي تريد الاستعلام عنه" --timeout "$WAIT"; then
    pass "Escape from the class overview: back on the report"
else
    fail "Escape from the class overview did not lead back to the report"
fi
xdotool key Escape
announced "Escape from the report" "اللغة العربية"
xdotool key Escape
announced "Escape from the hub" "القائمة الرئيسية"

note "F11"
display_w="$(xdotool getdisplaygeometry | cut -d' ' -f1)"
display_h="$(xdotool getdisplaygeometry | cut -d' ' -f2)"
# A display of the design's own size shows the window as large as the full screen.
if ((display_w <= 800)); then
    stop_program
    finish
fi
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
