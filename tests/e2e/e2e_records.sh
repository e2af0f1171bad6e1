#!/usr/bin/env bash
# End to end, on a private X server: from the main menu a new trainee signs in with a name typed
# on real keys (through the program's Arabic layout), is welcomed, reaches the hub and finds
# lesson 1 open and lessons 2 to 14 locked; the record is in the trainee file.
# Usage: e2e_records.sh FOLDER_OF_THE_RAQIM_BINARY
set -euo pipefail

binary_folder="$(cd "$1" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
query() { /usr/bin/python3 "$here/e2e_records_atspi.py" "$@"; }

# A copy of the program folder, so the real trainee file is never touched.
work="$(mktemp -d)"
cp "$binary_folder/raqim" "$binary_folder/main.ini" "$work/"
cp -r "$binary_folder/media" "$work/"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

number=140
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"
export DBUS_SESSION_BUS_ADDRESS="$(echo "$bus" | sed -n 1p)"
pids+=("$(echo "$bus" | sed -n 2p)")
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$work/raqim" --windowed >"$work/raqim.log" 2>&1 &
pids+=($!)

fail() { echo "e2e_records: $*" >&2; cat "$work/raqim.log" >&2; exit 1; }
click() {
    query wait "$1" || fail "'$1' never showed"
    read -r x y <<<"$(query centre "$1")"
    xdotool mousemove "$x" "$y" click 1
}
# Keys go to the window that has the focus; without a window manager nobody else gives it.
focus_newest_window() {
    local window
    window="$(xdotool search --onlyvisible --name "$1" | tail -1)"
    [ -n "$window" ] || fail "no window called '$1'"
    xdotool windowfocus --sync "$window"
}

click "اللغة العربية"
query wait "موافق" || fail "the speed dialog never opened"
focus_newest_window "راقم"
xdotool key Return

click "متدرّب مسجّل"
query wait "الرجاء إدخال الاسم" || fail "the name prompt never opened"
focus_newest_window "اسم المستخدم"
# The physical keys A, S and D type ش س ي on the Arabic layout.
xdotool key 38 39 40
sleep 0.3
xdotool key Return

click "حسنا"
query wait "الدرس الأول" || fail "the hub never showed"

lock="يجب عليك إنهاء المرحلة السابقة قبل أن تبدأ  بالمرحلة الجديدة"
lessons=("الأول" "الثاني" "الثالث" "الرابع" "الخامس" "السادس" "السابع" "الثامن" "التاسع" "العاشر"
    "الحادي عشر" "الثاني عشر" "الثالث عشر" "الرابع عشر")
for index in "${!lessons[@]}"; do
    description="$(query description "الدرس ${lessons[$index]}")"
    if [ "$index" -eq 0 ]; then expected=""; else expected="$lock"; fi
    [ "$description" = "$expected" ] \
        || fail "lesson $((index + 1)) says '$description', expected '$expected'"
done

/usr/bin/python3 - "$work" <<'PY' || fail "the new trainee's record is not in the trainee file"
import pathlib, sqlite3, sys
files = [p for p in pathlib.Path(sys.argv[1]).iterdir() if p.name.lower() == "text.mdb"]
rows = sqlite3.connect(files[0]).execute('SELECT "User Name", "Level" FROM "جدول1"').fetchall()
sys.exit(0 if rows == [("شسي", 1)] else 1)
PY
echo "e2e_records: a new trainee signed in and found lessons 2 to 14 locked"
