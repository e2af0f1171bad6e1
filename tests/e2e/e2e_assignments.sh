#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: the teacher, signed in with the machine's password, makes a
# class of two trainees on the classes screen (one already in the records, one new) and sets it
# lesson 1's pass test, due tomorrow. In a new run the first pupil signs in, finds the test
# under "واجباتي" on the hub, opens it with one press of Enter and passes it on real keys; back
# on the hub the work is gone from the list. The teacher's view of the class then shows it done
# by the one and not yet by the other.
# Usage: e2e_assignments.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"

RETURN=36
PASSWORD="qwerty135"
PASSWORD_KEYS=(q w e r t y 1 3 5)
PROMPT="هذا للمعلّم: أدخل كلمة سرّ المعلّم"
CLASS="بيت"
SECOND="سيب"
TOMORROW="$(date -d tomorrow +%-d/%-m)"
ASSIGNMENT="اختبار النجاح: الدرس الأول — حتى $TOMORROW"
# The same work, as the teacher's table heads its column.
COLUMN="اختبار النجاح: الدرس الأول، حتى $TOMORROW"

# tab_to NAME: presses Tab until the keyboard focus is on NAME, at most 30 times.
tab_to() {
    local tabs
    atspi wait-focused "$1" --timeout 1 2>/dev/null && return 0
    for ((tabs = 1; tabs <= 30; tabs++)); do
        xdotool key Tab
        if atspi wait-focused "$1" --timeout 3 2>/dev/null; then
            return 0
        fi
    done
    echo "the focus is on '$(atspi focused --timeout 1 || true)', never on '$1'" >&2
    return 1
}

# sign_in NAME: from the menu through the sign-in as NAME, typed on the keys, to the hub.
sign_in() {
    keys_for "$1" || die "no key types '$missing_character'"
    local name_keys=("${keys[@]}")
    wait_shown "خروج" || die "the menu did not appear"
    focus_newest_window || die "could not focus the window"
    click "اللغة العربية" || die "could not open the Arabic course"
    wait_shown "موافق" || die "the speed prompt never opened"
    focus_newest_window "راقم" || die "could not focus the speed prompt"
    xdotool key "$RETURN"
    click "متدرّب مسجّل" || die "could not choose a registered trainee"
    wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
    focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
    type_into_field "$1" "${name_keys[@]}" || die "the name prompt does not show the name"
    xdotool key "$RETURN"
    # A new trainee is welcomed first.
    local deadline=$((SECONDS + WAIT))
    until atspi showing "حسنا" || atspi showing "الدرس الأول" || ((SECONDS > deadline)); do
        sleep 0.2
    done
    if atspi showing "حسنا"; then
        focus_newest_window || die "could not focus the welcome"
        xdotool key "$RETURN"
    fi
    wait_shown "الدرس الأول" || die "the hub never showed"
    focus_newest_window "^راقم$" || die "could not focus the hub"
}

# teacher_desk: from the hub through the report to the class overview, the teacher signed in.
teacher_desk() {
    click "تقارير الطلاب" || die "could not open the report"
    click "نظرة على الصف" || die "the report offers no class overview"
    wait_shown "$PROMPT" || die "the teacher's password box did not open"
    focus_newest_window "دخول المعلّم" || die "could not focus the teacher's password box"
    xdotool key "${PASSWORD_KEYS[@]}" "$RETURN"
    wait_shown "الصفوف" || die "the class overview did not open for the teacher"
}

note "the machine's teacher password"
export XDG_CONFIG_DIRS="$WORK/etc"
copy_program assignments
printf '%s\n%s\n' "$PASSWORD" "$PASSWORD" \
    | env -u DISPLAY "$PROGRAM/raqim" --set-teacher-password \
        >"$LOGS/set-password.out" 2>"$LOGS/set-password.err" \
    || die "raqim --set-teacher-password failed: $(cat "$LOGS/set-password.err")"

note "the teacher makes a class of two and sets it lesson 1's pass test"
start_program --windowed
newest_window || die "no raqim window appeared"
sign_in "$TRAINEE"
teacher_desk
screenshot e2e-assignments-overview.png || fail "could not save the screenshot"
click "الصفوف" || die "the class overview offers no classes screen"
click "صف جديد" || die "the classes screen offers no new class"
wait_shown "اكتب اسم الصف الجديد:" || die "the new class's name was not asked"
focus_newest_window "صف جديد" || die "could not focus the class name prompt"
keys_for "$CLASS" || die "no key types '$missing_character'"
type_into_field "$CLASS" "${keys[@]}" || die "the prompt does not show the class name"
xdotool key "$RETURN"
wait_shown "$CLASS" || die "the new class is not listed"
focus_newest_window "^راقم$" || die "could not focus the classes screen"
# Enter on the class takes the keys on to the name of a trainee to add.
tab_to "$CLASS" || die "Tab never reached the class"
xdotool key "$RETURN"
for name in "$TRAINEE" "$SECOND"; do
    keys_for "$name" || die "no key types '$missing_character'"
    type_into_field "$name" "${keys[@]}" || die "the name field does not show $name"
    # Enter in the name field adds the trainee.
    xdotool key "$RETURN"
    wait_shown "$name" || die "$name was not added to the class"
done
pass "the teacher made the class $CLASS of $TRAINEE and $SECOND"
xdotool key Escape
click "الواجبات" || die "the class overview offers no assignments"
wait_shown "أضف الواجب" || die "the assignments screen did not open"
click "أضف الواجب" || die "could not set the assignment"
wait_shown "$COLUMN" || { dump_tree; die "the assignment is not shown to the teacher"; }
pass "the teacher set '$ASSIGNMENT'"
screenshot e2e-assignments-set.png || fail "could not save the screenshot"
stop_program

note "the pupil finds the work on the hub and does it"
start_program --windowed
newest_window || die "no raqim window appeared"
sign_in "$TRAINEE"
if wait_shown "$ASSIGNMENT"; then
    pass "the hub lists '$ASSIGNMENT' under واجباتي"
else
    dump_tree
    die "the hub does not list the assignment"
fi
screenshot e2e-assignments-hub.png || fail "could not save the screenshot"
xdotool key Tab
atspi wait-focused "$ASSIGNMENT" --timeout "$WAIT" || die "the first Tab is not on the assignment"
xdotool key "$RETURN"
wait_described "الكلمة الحالية" "كمنت" || die "Enter on the assignment did not open lesson 1's test"
pass "one press opens the pass test"
type_lesson1_pass_test
wait_shown "$PASS_TEST_VERDICT" || die "the verdict of a pass did not show"
click "حسنا" || die "could not close the verdict"
wait_shown "الدرس الثاني" || die "the hub did not come back after the verdict"
deadline=$((SECONDS + WAIT))
while atspi showing "$ASSIGNMENT" && ((SECONDS < deadline)); do sleep 0.2; done
if atspi showing "$ASSIGNMENT"; then
    fail "the assignment is still listed after the pass"
else
    pass "the assignment left the hub's list once met"
fi

note "the teacher sees one done and one open"
teacher_desk
click "الواجبات" || die "the class overview offers no assignments"
if wait_shown "$TRAINEE، اختبار النجاح: الدرس الأول، أُنجز" \
    && atspi showing "$SECOND، اختبار النجاح: الدرس الأول، لم يُنجز بعد"; then
    pass "the teacher's view shows the work done by one and open for the other"
else
    dump_tree
    fail "the teacher's view does not show one done and one open"
fi
screenshot e2e-assignments-teacher.png || fail "could not save the screenshot"
stop_program
finish
