#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server, by keyboard alone: the administrator sets the teacher's
# password with raqim --set-teacher-password (typed twice through a pipe) into the machine's
# raqim.conf; a pupil signs in and, from the students' report, asks for the class overview. The
# teacher's password box opens; Escape closes it and the overview stays shut. Asked again, a
# wrong password is refused in the box; the teacher types the password and Enter, and the
# overview of the class opens.
# Usage: e2e_teacher.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"

TAB=23
RETURN=36
ESCAPE=Escape
# Typed with the desktop's own layout (the X server's US one), as it was set on the terminal.
PASSWORD="qwerty135"
PASSWORD_KEYS=(q w e r t y 1 3 5)
PROMPT="هذا للمعلّم: أدخل كلمة سرّ المعلّم"

# tab_to NAME [KEY]: presses KEY (Tab unless given) until the keyboard focus is on NAME, at most
# 30 times; nothing when it is there already.
tab_to() {
    local tabs key=${2:-$TAB}
    atspi wait-focused "$1" --timeout 1 2>/dev/null && return 0
    for ((tabs = 1; tabs <= 30; tabs++)); do
        xdotool key "$key"
        if atspi wait-focused "$1" --timeout 3 2>/dev/null; then
            return 0
        fi
    done
    echo "the focus is on '$(atspi focused --timeout 1 || true)', never on '$1'" >&2
    return 1
}

# ask_for_the_class: Enter on the report's class overview button, then the teacher's box.
ask_for_the_class() {
    focus_newest_window "^راقم$" || die "could not focus the report"
    # Above the name field, where the report puts the focus: back one step.
    tab_to "نظرة على الصف" shift+Tab || die "Shift+Tab never reached the class overview button"
    xdotool key "$RETURN"
    wait_shown "$PROMPT" || { dump_tree; die "the teacher's password box did not open"; }
    focus_newest_window "دخول المعلّم" || die "could not focus the teacher's password box"
    atspi wait-focused "$PROMPT" --timeout "$WAIT" \
        || die "the password field does not have the focus under the prompt"
}

note "the machine's teacher password"
export XDG_CONFIG_DIRS="$WORK/etc"
copy_program teacher
printf '%s\n%s\n' "$PASSWORD" "$PASSWORD" \
    | env -u DISPLAY "$PROGRAM/raqim" --set-teacher-password \
        >"$LOGS/set-password.out" 2>"$LOGS/set-password.err" \
    || die "raqim --set-teacher-password failed: $(cat "$LOGS/set-password.err")"
machine_file="$XDG_CONFIG_DIRS/raqim/raqim.conf"
grep -q '^TeacherPassword="\$argon2id\$' "$machine_file" \
    || die "the machine's raqim.conf holds no teacher password hash"
if grep -qF "$PASSWORD" "$machine_file" "$LOGS/set-password.out" "$LOGS/set-password.err"; then
    fail "the password itself was written or shown"
else
    pass "only the password's hash is kept, in the machine's raqim.conf"
fi

note "a pupil signs in"
start_program --windowed
newest_window || die "no raqim window appeared"
wait_shown "خروج" || die "the menu did not appear"
focus_newest_window || die "could not focus the window"
tab_to "اللغة العربية" || die "Tab never reached the Arabic course"
xdotool key "$RETURN"
wait_shown "موافق" || die "the speed prompt never opened"
focus_newest_window "راقم" || die "could not focus the speed prompt"
xdotool key "$RETURN"
focus_newest_window "^راقم$" || die "could not focus the sign-in"
tab_to "متدرّب مسجّل" || die "Tab never reached the registered trainee button"
xdotool key "$RETURN"
wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
xdotool key "$RETURN"
wait_shown "حسنا" || die "the welcome never showed"
focus_newest_window || die "could not focus the welcome"
xdotool key "$RETURN"
wait_shown "الدرس الأول" || die "the hub never showed"
focus_newest_window "^راقم$" || die "could not focus the hub"
tab_to "تقارير الطلاب" || die "Tab never reached the students' report"
xdotool key "$RETURN"
wait_shown "بحث" || die "the report never opened"
pass "the pupil reaches the students' report by keyboard"

note "the class overview asks for the teacher"
ask_for_the_class
pass "the class overview asks for the teacher's password"
screenshot e2e-teacher-dialog.png || fail "could not save the screenshot"
xdotool key "$ESCAPE"
deadline=$((SECONDS + WAIT))
while atspi showing "$PROMPT" && ((SECONDS < deadline)); do sleep 0.2; done
if atspi showing "$PROMPT"; then
    fail "Escape did not close the teacher's password box"
elif atspi showing "ابحث بالاسم:"; then
    fail "the class overview opened without the teacher's password"
else
    pass "Escape closes the box and the class overview stays shut"
fi
atspi showing "بحث" || fail "the report is not showing after Escape"

note "the teacher signs in"
ask_for_the_class
# The X server delivers the keys in order: Enter comes after the last character.
xdotool key a s d "$RETURN"
if wait_shown "كلمة سرّ المعلّم غير صحيحة."; then
    pass "a wrong password is refused in the box, which stays for another try"
else
    dump_tree
    fail "a wrong password was not refused in the box"
fi
xdotool key "${PASSWORD_KEYS[@]}"
screenshot e2e-teacher-typed.png || fail "could not save the screenshot"
xdotool key "$RETURN"
if wait_shown "المتدرّبون: 1"; then
    pass "the teacher's password opens the class overview, with the pupil in it"
else
    dump_tree
    fail "the class overview did not open after the teacher's password"
fi
if atspi showing "$PROMPT"; then fail "the teacher's password box stayed open"; fi
screenshot e2e-teacher-overview.png || fail "could not save the screenshot"
if grep -qF "$PASSWORD" "$LOGS/teacher.out" "$LOGS/teacher.err"; then
    fail "the program logged the password"
fi
stop_program
finish
