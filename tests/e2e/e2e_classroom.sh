#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server, with the trainee records on a PostgreSQL server of the
# test's own, named by the lab's settings file (Database= in raqim/raqim.conf):
# - a --database that names a server nobody answers at: the trainee signing in is told, in one
#   Arabic sentence, to go on under their own name, and does, at lesson 1 (this PC never saw them);
# - the lab's server: a new trainee signs in and the record is on the server; the server is
#   stopped while the trainee types the pass test of lesson 1 on real keys; after the verdict the
#   trainee is told the score is kept on this PC; the server starts again, and the report, read
#   through the accessibility bus, shows the score, which the server then holds once, with the
#   test's attempt in its history; raqim --export-csv, without a display, exports it from there.
# Usage: e2e_classroom.sh FOLDER_OF_THE_RAQIM_BINARY POSTGRES_SERVER_SCRIPT
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
SERVER_SCRIPT="$2"
[[ -x $SERVER_SCRIPT ]] || die "no server script at '$SERVER_SCRIPT'"

# The server's own account passes through the work folder to the server's.
chmod 711 "$WORK"
SERVER_DIR="$WORK/server"
trap 'status=$?; "$SERVER_SCRIPT" remove "$SERVER_DIR" >/dev/null 2>&1; (exit $status); e2e_cleanup' EXIT
"$SERVER_SCRIPT" start "$SERVER_DIR" || die "the PostgreSQL server did not start"
ADDRESS="$(cat "$SERVER_DIR/uri")"
server_rows() { psql "$ADDRESS" -X -tAc "$1"; }

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_CONFIG_HOME/raqim"
printf '[General]\nDatabase=%s\n' "$ADDRESS" >"$XDG_CONFIG_HOME/raqim/raqim.conf"

# --- nobody answers at sign-in -----------------------------------------------------------------
note "a server nobody answers at"
vacant="$("$PYTHON" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
copy_program classroom_unreachable
start_program --windowed --database "postgresql://postgres@127.0.0.1:$vacant/raqim"
click "اللغة العربية" || die "could not click the Arabic course in the menu"
wait_shown "موافق" || die "the speed dialog never opened"
focus_newest_window "راقم" || die "could not focus the speed dialog"
xdotool key Return
click "متدرّب مسجّل" || die "could not choose a registered trainee"
wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
xdotool key Return
unreachable="خادم السجلات لا يجيب الآن، فتابع باسمك، وستُرسل نتائجك حين يجيب."
wait_shown "$unreachable" || { dump_tree; die "the trainee was not told the server is unreachable"; }
pass "an unreachable server at sign-in is said in Arabic"
screenshot classroom_unreachable.png
click "حسنا" || die "could not close the message"
wait_shown "الدرس الرابع عشر" || die "the hub never showed"
description="$(atspi description "الدرس الرابع عشر")" || die "lesson 14 is not on the hub"
[[ -n $description ]] || fail "lesson 14 is open, as for a visitor"
atspi absent "زائر" || fail "the trainee goes on as a visitor"
pass "the trainee goes on under their own name at lesson 1"
stop_program

# --- the lab's server, stopped while the trainee practises --------------------------------------
note "the lab's server"
copy_program classroom
start_program --windowed
sign_in_new_trainee
wait_shown "الدرس الأول" || die "the hub never showed"
[[ "$(server_rows 'SELECT "User Name", "Level" FROM "جدول1"')" == "$TRAINEE|1" ]] \
    || fail "the new trainee's record is not on the server"
[[ ! -e $PROGRAM/Text.mdb ]] || fail "a Text.mdb was made beside the program"

click "الدرس الأول" || die "the hub never showed lesson 1"
click "اختبار النجاح" || die "lesson 1 offers no pass test"
wait_described "الكلمة الحالية" "كمنت" || die "the pass test did not open on its first word"
"$SERVER_SCRIPT" stop "$SERVER_DIR" || die "the server did not stop"
pass "the server is stopped while the trainee practises"

type_lesson1_pass_test

wait_shown "$PASS_TEST_VERDICT" || { dump_tree; die "the verdict never showed"; }
click "حسنا" || die "could not close the verdict"
kept="لم يُجب خادم سجلات المتدربين، فحُفظت النتيجة على هذا الجهاز، وستُرسل إليه حين يعود الاتصال."
wait_shown "$kept" || { dump_tree; die "the trainee was not told the score waits on this PC"; }
pass "after the verdict the trainee is told the score is kept on this PC"
screenshot classroom_kept.png
click "حسنا" || die "could not close the message"
wait_shown "الدرس الثاني" || die "the hub did not come back"
description="$(atspi description "الدرس الثاني")" || die "lesson 2 is not on the hub"
[[ -z $description ]] || fail "lesson 2 is still locked after the pass: '$description'"
[[ -s $XDG_DATA_HOME/raqim/queue.db ]] || fail "no queue file in the user's data folder"

"$SERVER_SCRIPT" start "$SERVER_DIR" || die "the server did not start again"
search_report_for_trainee
# Each grade is read out with its lesson's title.
wait_shown "الدرس الأول، 100 %" \
    || { dump_tree; die "the report does not show the score kept while away"; }
pass "the report shows the score once the server is back"
[[ "$(server_rows 'SELECT "User Name", "Level", "Test1" FROM "جدول1"')" == "$TRAINEE|2|100" ]] \
    || fail "the server does not hold level 2 and the score 100"
[[ "$(server_rows 'SELECT COUNT(*) FROM raqim_applied_writes')" == 1 ]] \
    || fail "the server applied the score other than once"
[[ "$(server_rows 'SELECT trainee_name, kind, item FROM attempt_history')" == "$TRAINEE|pass-test|1" ]] \
    || fail "the pass test's attempt is not in the server's history, once"
stop_program

# The teacher's export of the class, from the server the settings file names, without a display.
csv="$WORK/class.csv"
(cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM "$PROGRAM/raqim" --export-csv "$csv" \
    >"$LOGS/export.out" 2>"$LOGS/export.err") || die "the export failed: $(cat "$LOGS/export.err")"
sed -n 2p "$csv" | grep -q "^$TRAINEE,pass-test,1," \
    || fail "the class's export does not hold the pass test: $(cat "$csv")"
pass "the class is exported from the server"
finish
