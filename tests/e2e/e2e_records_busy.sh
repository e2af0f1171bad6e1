#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: another program (here a script, as a backup tool would)
# holds the trainee file in an exclusive transaction while a new trainee signs in. The program
# waits for it, then says that the file is in use by another program and asks whether to try
# again, without calling it damaged; the other program lets go, the trainee answers yes, is
# welcomed, reaches the hub, and the record is in the file.
# Usage: e2e_records_busy.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program records_busy

# The holder keeps its transaction until its standard input is closed (or this script ends).
coproc HOLDER {
    "$PYTHON" -c '
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
sys.stdin.readline()
db.execute("ROLLBACK")
' "$PROGRAM/Text.mdb"
}
read -r -t "$WAIT" held <&"${HOLDER[0]}" || die "the holder did not start"
[[ $held == held ]] || die "the holder says '$held'"

start_program --windowed
click "اللغة العربية" || die "could not click the Arabic course in the menu"
wait_shown "موافق" || die "the speed dialog never opened"
focus_newest_window "راقم" || die "could not focus the speed dialog"
xdotool key Return
click "متدرّب مسجّل" || die "could not choose a registered trainee"
wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
xdotool key Return

question="سجل المتدربين
"$'\u202a'"$PROGRAM/Text.mdb"$'\u202c'"
يستخدمه الآن برنامج آخر.
هل تريد المحاولة مرة أخرى؟"
wait_shown "$question" || { dump_tree; die "the program did not say the file is in use"; }
pass "the held file is called in use by another program, and a retry is offered"
screenshot records_busy_question.png
atspi absent "أهلا و سهلا بك ، أنت مستخدم جديد" || fail "the welcome showed while the file was held"

exec {HOLDER[1]}>&-
wait "$HOLDER_PID" 2>/dev/null || true
click "نعم" || die "could not answer yes"
click "حسنا" || die "the welcome never showed after trying again"
wait_shown "الدرس الأول" || die "the hub never showed"
trainee_rows_are 'SELECT "User Name", "Level" FROM "جدول1"' "[('$TRAINEE', 1)]" \
    || fail "the new trainee's record is not in the trainee file"
finish
