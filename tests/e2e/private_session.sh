# Sourced by the end-to-end scripts: a copy of the program folder, a private X server and session
# bus with the accessibility bus, the program started on them, and the steps every scenario
# shares. Set script_name and binary_folder before sourcing; everything started here is ended
# when the script exits.

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
query() { /usr/bin/python3 "$here/e2e_records_atspi.py" "$@"; }
atspi() { /usr/bin/python3 "$here/atspi_query.py" "$@"; }
# Arabic text is handled a character at a time.
export LC_ALL=C.UTF-8

# A copy of the program folder, so the real trainee file is never touched.
work="$(mktemp -d)"
cp "$binary_folder/raqim" "$binary_folder/main.ini" "$work/"
cp -r "$binary_folder/media" "$work/"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

pids=()
# The accessibility bus and its registry are started for our session bus: they carry our
# runtime folder in their environment.
our_bus_helpers() {
    local pid
    for pid in $(pgrep -x 'at-spi-bus-laun|at-spi2-registr|dbus-daemon' 2>/dev/null || true); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qF "$work/"; then echo "$pid"; fi
    done
}
cleanup() {
    local pid deadline=$((SECONDS + 5))
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # They leave with the session bus; any that stays is ended.
    while [ -n "$(our_bus_helpers)" ] && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
    for pid in $(our_bus_helpers); do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

number=140
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"
DBUS_SESSION_BUS_ADDRESS="$(echo "$bus" | sed -n 1p)"
export DBUS_SESSION_BUS_ADDRESS
pids+=("$(echo "$bus" | sed -n 2p)")
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$work/raqim" --windowed >"$work/raqim.log" 2>&1 &
pids+=($!)

fail() { echo "$script_name: $*" >&2; cat "$work/raqim.log" >&2; exit 1; }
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

# From the main menu to the hub, as the new trainee "شسي": the physical keys A, S and D type
# ش س ي on the Arabic layout.
sign_in_new_trainee() {
    click "اللغة العربية"
    query wait "موافق" || fail "the speed dialog never opened"
    focus_newest_window "راقم"
    xdotool key Return

    click "متدرّب مسجّل"
    query wait "الرجاء إدخال الاسم" || fail "the name prompt never opened"
    focus_newest_window "اسم المستخدم"
    xdotool key 38 39 40
    sleep 0.3
    xdotool key Return
    click "حسنا"
}
