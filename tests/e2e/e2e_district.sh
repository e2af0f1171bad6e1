#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server, with the records on a server that takes the PC's connection
# and never answers (a machine hung, a network that swallows what is sent): the trainee signing
# in waits a moment, is told in one Arabic sentence that they go on under their own name, and
# reaches the hub as themselves, not as a visitor; the report's search then waits for the same
# server. While the program waits, its window answers the accessibility bus, as a screen reader
# asks it: nothing waits on the server on the window's thread.
# Usage: e2e_district.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"

# The silent server: takes every connection, reads nothing, answers nothing.
coproc SILENT {
    exec "$PYTHON" -c '
import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(64)
print(s.getsockname()[1], flush=True)
held = []
while True:
    connection, _ = s.accept()
    held.append(connection)
'
}
SILENT_OWN_PID=$SILENT_PID
# It ends with the test, or the test's runner would wait on its output.
trap 'status=$?; kill "$SILENT_OWN_PID" 2>/dev/null; (exit $status); e2e_cleanup' EXIT
read -r -t "$WAIT" port <&"${SILENT[0]}" || die "the silent server did not start"
ADDRESS="postgresql://raqim_lab@127.0.0.1:$port/raqim?connect_timeout=4"

# answers_at_once NAME: true when the accessibility bus says NAME is showing within 2 seconds.
answers_at_once() {
    local started elapsed
    started=$(date +%s%N)
    atspi showing "$1" || return 1
    elapsed=$((($(date +%s%N) - started) / 1000000))
    echo "the window answered in $elapsed ms"
    ((elapsed < 2000))
}

copy_program district
start_program --windowed --database "$ADDRESS"
give_trainee_name
sleep 0.5
answers_at_once "متدرّب مسجّل" || fail "the window did not answer while the sign-in waited"
pass "the window answers while the sign-in waits for the server"
wait_shown "خادم السجلات لا يجيب الآن، فتابع باسمك، وستُرسل نتائجك حين يجيب." \
    || { dump_tree; die "the trainee was not told to go on under their own name"; }
pass "a server that does not answer at sign-in keeps the trainee's name"
screenshot district_server_away.png
click "حسنا" || die "could not close the message"
wait_shown "الدرس الأول" || die "the hub never showed"
atspi absent "زائر" || fail "the trainee goes on as a visitor"

search_report_for_trainee
sleep 0.5
answers_at_once "بحث" || fail "the window did not answer while the report waited"
pass "the window answers while the report waits for the server"
unreachable="تعذّر الاتصال بخادم سجلات المتدربين
"$'\u202a'"raqim_lab@127.0.0.1:$port/raqim"$'\u202c'
wait_shown "$unreachable" || { dump_tree; die "the report did not say the server cannot be reached"; }
pass "the report says the server cannot be reached"
screenshot district_report_unreachable.png
finish
