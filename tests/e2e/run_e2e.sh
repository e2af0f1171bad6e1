#!/usr/bin/env bash
# End-to-end test of the raqim executable: a private X server, a private session bus with the
# accessibility bus, real key presses and mouse clicks through xdotool, and checks through AT-SPI.
#
#   tests/e2e/run_e2e.sh build/src/app/raqim
#
# The program folder (binary, main.ini, media/) is copied to a temporary folder for each
# scenario, so the build folder is never touched. OUTDIR (default: that temporary folder) receives
# the screenshot of the menu and the program logs.
set -euo pipefail

if [[ $# -ne 1 || ! -x $1 ]]; then
    echo "usage: $0 PATH/TO/raqim" >&2
    exit 2
fi

BINARY="$(readlink -f "$1")"
PROGRAM_DIR="$(dirname "$BINARY")"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PYTHON=/usr/bin/python3
QUERY=("$PYTHON" "$HERE/atspi_query.py")
WAIT=25 # seconds allowed for anything to happen; the machine may be busy

WORK="$(mktemp -d "${TMPDIR:-/tmp}/raqim-e2e.XXXXXX")"
OUTDIR="${OUTDIR:-$WORK}"
mkdir -p "$OUTDIR"

FAILURES=0
PASSES=0
XVFB_PID=""
DBUS_PID=""
APP_PID=""

pass() { echo "PASS: $*"; PASSES=$((PASSES + 1)); }
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
note() { echo "----- $*"; }

# True while the process runs (a finished child that was not yet waited for does not count).
running() {
    local state
    state="$(ps -o stat= -p "$1" 2>/dev/null || true)"
    [[ -n $state && $state != Z* ]]
}

# Processes started on behalf of our private session bus (the accessibility bus launcher, its
# bus and the registry) carry its address, or our runtime folder, in their environment.
our_bus_helpers() {
    local pid
    for pid in $(pgrep -x 'at-spi-bus-laun|at-spi2-registr|dbus-daemon' 2>/dev/null || true); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qF "$WORK/"; then
            echo "$pid"
        fi
    done
}

cleanup() {
    local status=$?
    set +e
    if [[ -n $APP_PID ]] && running "$APP_PID"; then kill "$APP_PID"; fi
    if [[ -n $DBUS_PID ]]; then kill "$DBUS_PID" 2>/dev/null; fi
    # The helpers leave with the session bus; end any that stays.
    local pid deadline=$((SECONDS + 5))
    while [[ -n "$(our_bus_helpers)" && $SECONDS -lt $deadline ]]; do sleep 0.2; done
    for pid in $(our_bus_helpers); do kill "$pid" 2>/dev/null; done
    if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
    # Keep the logs and the screenshot; drop the program copies and the runtime folder.
    rm -rf "$WORK"/prog-* "$WORK/runtime"
    exit "$status"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited with status $?"' ERR
trap 'exit 130' INT TERM

# --- tools -------------------------------------------------------------------------------------
for tool in Xvfb xdotool dbus-daemon dbus-send import; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 1
    fi
done
if ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    echo "FAIL: $PYTHON cannot import gi.repository.Atspi (python3-gi, gir1.2-atspi-2.0)"
    exit 1
fi

# --- private X server --------------------------------------------------------------------------
for n in $(seq 91 120); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    deadline=$((SECONDS + WAIT))
    while running "$XVFB_PID" && [[ ! -S /tmp/.X11-unix/X$n && $SECONDS -lt $deadline ]]; do
        sleep 0.1
    done
    if running "$XVFB_PID" && [[ -S /tmp/.X11-unix/X$n ]]; then
        export DISPLAY=":$n"
        break
    fi
    # Another server took this number first: try the next one.
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
done
if [[ -z $XVFB_PID ]]; then
    echo "FAIL: could not start Xvfb on any display from :91 to :120"
    exit 1
fi
deadline=$((SECONDS + WAIT))
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    if [[ $SECONDS -ge $deadline ]]; then echo "FAIL: Xvfb on $DISPLAY does not answer"; exit 1; fi
    sleep 0.2
done
echo "X server $DISPLAY ($(xdotool getdisplaygeometry)), work folder $WORK"

# --- private session bus and accessibility bus -------------------------------------------------
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
{
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r DBUS_PID
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
if [[ -z $DBUS_SESSION_BUS_ADDRESS || -z $DBUS_PID ]]; then
    echo "FAIL: the session bus did not start"
    exit 1
fi
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$WORK/a11y-bus.log" 2>&1; then
    echo "FAIL: the accessibility bus did not start (at-spi2-core):"
    cat "$WORK/a11y-bus.log"
    exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
unset QT_ACCESSIBILITY NO_AT_BRIDGE

# --- helpers -----------------------------------------------------------------------------------

# copy_program NAME: a fresh copy of the program folder; prints its path.
copy_program() {
    local dir="$WORK/prog-$1"
    mkdir -p "$dir"
    cp -a "$BINARY" "$PROGRAM_DIR/main.ini" "$dir/"
    cp -a "$PROGRAM_DIR/media" "$dir/"
    echo "$dir"
}

# start_program DIR LOGNAME ARGS...: runs DIR/raqim from the work folder (not its own folder).
start_program() {
    local dir=$1 log=$2
    shift 2
    (cd "$WORK" && exec "$dir/raqim" "$@" >"$OUTDIR/$log.out" 2>"$OUTDIR/$log.err") &
    APP_PID=$!
}

# wait_exit SECONDS: waits for the program; sets EXIT_STATUS (124 when it had to be ended).
wait_exit() {
    local deadline=$((SECONDS + $1))
    while running "$APP_PID" && [[ $SECONDS -lt $deadline ]]; do sleep 0.2; done
    if running "$APP_PID"; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
        EXIT_STATUS=124
    else
        EXIT_STATUS=0
        wait "$APP_PID" || EXIT_STATUS=$?
    fi
    APP_PID=""
}

# find_window: waits for a visible raqim window; sets WIN, WIN_X, WIN_Y, WIN_W, WIN_H.
find_window() {
    local deadline=$((SECONDS + WAIT)) geometry
    WIN=""
    while [[ -z $WIN && $SECONDS -lt $deadline ]]; do
        running "$APP_PID" || return 1
        WIN="$(xdotool search --onlyvisible --class raqim 2>/dev/null | head -n 1 || true)"
        [[ -n $WIN ]] || sleep 0.2
    done
    [[ -n $WIN ]] || return 1
    geometry="$(xdotool getwindowgeometry --shell "$WIN")"
    WIN_X="$(sed -n 's/^X=//p' <<<"$geometry")"
    WIN_Y="$(sed -n 's/^Y=//p' <<<"$geometry")"
    WIN_W="$(sed -n 's/^WIDTH=//p' <<<"$geometry")"
    WIN_H="$(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
}

focus_window() {
    timeout "$WAIT" xdotool windowfocus --sync "$WIN"
}

# click_named NAME: clicks the centre of the accessible NAME with the mouse.
click_named() {
    local point
    point="$("${QUERY[@]}" extents "$1" --window "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")" || return 1
    # mousemove --sync waits for the pointer to move, so it must not already be there.
    xdotool mousemove 1 1
    # shellcheck disable=SC2086
    timeout "$WAIT" xdotool mousemove --sync $point click 1
}

# The menu's click areas.
MENU_BUTTONS=("اللغة العربية" "أساسيات لوحة المفاتيح" "حول البرنامج" "إصداراتنا" "خروج")
EXIT_BUTTON="خروج"
PICTURE="صورة"
# ب ر ن ا م ج ر ا ق م by X keycode (f v k h l [ v h r l on a US keyboard).
HIDDEN_KEYS=(41 55 45 43 46 34 55 43 27 46)

# --- scenario A: full screen, the hidden picture, exit ------------------------------------------
note "A: full screen menu, the ten hidden keys first, Exit"
dir="$(copy_program A)"
start_program "$dir" A
if ! find_window; then
    fail "A: no raqim window appeared"
elif ! "${QUERY[@]}" wait-name "$EXIT_BUTTON" --showing --timeout "$WAIT"; then
    fail "A: the menu did not appear"
    "${QUERY[@]}" dump || true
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
        "${QUERY[@]}" showing "$name" >/dev/null || missing+=" '$name'"
    done
    if [[ -z $missing ]]; then
        pass "A: the menu buttons and the layout badge are showing"
    else
        fail "A: not showing:$missing"
    fi
    if "${QUERY[@]}" showing "$PICTURE" >/dev/null; then
        fail "A: the hidden picture shows before any key was typed"
    fi
    focus_window || fail "A: could not focus the window"
    xdotool key --delay 50 "${HIDDEN_KEYS[@]}"
    if "${QUERY[@]}" wait-name "$PICTURE" --showing --timeout "$WAIT"; then
        pass "A: the hidden picture shows after the ten keys"
    else
        fail "A: the hidden picture did not show after the ten keys"
    fi
    if import -window root "$OUTDIR/e2e-menu.png"; then
        echo "A: screenshot $OUTDIR/e2e-menu.png"
    else
        fail "A: could not save the screenshot"
    fi
    if click_named "$EXIT_BUTTON"; then
        wait_exit "$WAIT"
        if [[ $EXIT_STATUS -eq 0 ]]; then
            pass "A: clicking Exit ends the program with status 0"
        else
            fail "A: after clicking Exit the status is $EXIT_STATUS (124: still running)"
        fi
    else
        fail "A: could not click the Exit button"
    fi
fi
[[ -z $APP_PID ]] || wait_exit 0

# --- scenario B: windowed, another key first: no picture ---------------------------------------
note "B: windowed menu, one other key before the ten hidden keys"
dir="$(copy_program B)"
start_program "$dir" B --windowed
if ! find_window; then
    fail "B: no raqim window appeared"
elif ! "${QUERY[@]}" wait-name "$EXIT_BUTTON" --showing --timeout "$WAIT"; then
    fail "B: the menu did not appear"
    "${QUERY[@]}" dump || true
else
    if [[ $WIN_W -eq 800 && $WIN_H -eq 600 ]]; then
        pass "B: the window is 800x600"
    else
        fail "B: the window is ${WIN_W}x$WIN_H, not 800x600"
    fi
    focus_window || fail "B: could not focus the window"
    xdotool key --delay 50 38 "${HIDDEN_KEYS[@]}"
    # Alt+Shift switches the badge to EN; once it reads EN, every earlier key was handled.
    xdotool key alt+shift
    if "${QUERY[@]}" wait-name EN --timeout "$WAIT"; then
        pass "B: Alt+Shift switches the layout badge to EN"
        if "${QUERY[@]}" showing "$PICTURE" >/dev/null; then
            fail "B: the hidden picture shows although another key came first"
        else
            pass "B: the hidden picture stays hidden when another key came first"
        fi
    else
        fail "B: the layout badge did not switch to EN after Alt+Shift"
    fi
    if click_named "$EXIT_BUTTON"; then
        wait_exit "$WAIT"
        if [[ $EXIT_STATUS -eq 0 ]]; then
            pass "B: clicking Exit ends the program with status 0"
        else
            fail "B: after clicking Exit the status is $EXIT_STATUS (124: still running)"
        fi
    else
        fail "B: could not click the Exit button"
    fi
fi
[[ -z $APP_PID ]] || wait_exit 0

# --- scenario C: main.ini missing --------------------------------------------------------------
note "C: main.ini missing"
dir="$(copy_program C)"
rm "$dir/main.ini"
start_program "$dir" C
if ! "${QUERY[@]}" wait-name "حسنا" --showing --timeout "$WAIT"; then
    fail "C: no message box with an OK button appeared"
    "${QUERY[@]}" dump || true
else
    pass "C: the message box shows its OK button"
    if "${QUERY[@]}" absent "$EXIT_BUTTON"; then
        pass "C: the menu is not shown behind the message box"
    else
        fail "C: the menu exists although main.ini is missing"
    fi
    if grep -q "main\.ini" "$OUTDIR/C.err"; then
        pass "C: the error output names main.ini"
    else
        fail "C: the error output does not name main.ini: $(cat "$OUTDIR/C.err")"
    fi
    if find_window && focus_window; then
        xdotool key Return
        wait_exit "$WAIT"
        if [[ $EXIT_STATUS -eq 2 ]]; then
            pass "C: Return on the message box ends the program with status 2"
        else
            fail "C: after Return the status is $EXIT_STATUS, not 2 (124: still running)"
        fi
    else
        fail "C: the message box window could not be focused"
    fi
fi
[[ -z $APP_PID ]] || wait_exit 0

# --- scenario D: a lesson typed on real keys ---------------------------------------------------
note "D: lesson 1, its first line typed on the Arabic keys with one wrong key"
# wait_described DESCRIPTION EXPECTED: waits until the label described so shows EXPECTED.
wait_described() {
    local deadline=$((SECONDS + WAIT)) value=""
    while [[ $SECONDS -lt $deadline ]]; do
        value="$("${QUERY[@]}" described "$1" 2>/dev/null || true)"
        [[ $value == "$2" ]] && return 0
        sleep 0.25
    done
    echo "   '$1' shows '$value', expected '$2'"
    return 1
}
# Lesson 1's first line "كمنت شسيب" seven times, by X keycode: ك ; م l ن k ت j, ش a س s ي d ب f.
WORD1=(47 46 45 44)
WORD2=(38 39 40 41)
dir="$(copy_program D)"
start_program "$dir" D --windowed --lesson 1
if ! find_window || ! "${QUERY[@]}" wait-name "$EXIT_BUTTON" --showing --timeout "$WAIT"; then
    fail "D: the lesson screen did not appear"
else
    focus_window || fail "D: could not focus the window"
    xdotool key --delay 40 "${WORD1[@]}" 65 "${WORD2[@]}" 24 65
    if wait_described "الأخطاء" 1 && wait_described "الكلمة الحالية" "كمنت"; then
        pass "D: a wrong key counts one error; the red word moves on after a space"
    else
        fail "D: errors or red word wrong after the first words"
    fi
    for repeat in 1 2 3 4 5 6; do
        xdotool key --delay 30 "${WORD1[@]}" 65 "${WORD2[@]}"
        [[ $repeat -lt 6 ]] && xdotool key 65
    done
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
    import -window root "$OUTDIR/e2e-lesson.png" || true
    if click_named "$EXIT_BUTTON" && "${QUERY[@]}" wait-name "اللغة العربية" --showing --timeout "$WAIT"; then
        pass "D: Exit leaves the lesson for the menu"
    else
        fail "D: Exit did not lead back to the menu"
    fi
fi
[[ -z $APP_PID ]] || wait_exit 0

echo "logs and screenshot in $OUTDIR"
echo "e2e: $PASSES passed, $FAILURES failed"
[[ $FAILURES -eq 0 ]]
