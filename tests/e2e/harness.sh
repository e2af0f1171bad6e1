# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every end-to-end script: a private X server, a private session bus with its
# accessibility bus, copies of the program folder (so the real trainee file, Text.mdb, is never
# touched), the program started on them, and the steps the scenarios share. Everything started
# here is ended when the script exits, however it exits.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
#   start_session FOLDER_OF_THE_RAQIM_BINARY
#
# Checks report with pass and fail (the script goes on) or die (it stops there); the script ends
# with finish. With OUTDIR set, the program logs and the screenshots are kept there; E2E_SCREEN
# sets the display's size (1920x1080 unless given).
set -Eeuo pipefail

E2E_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_NAME="$(basename "$0" .sh)"
PYTHON=/usr/bin/python3
# Seconds allowed for anything to happen: tests run side by side on a busy machine.
WAIT=${E2E_WAIT:-60}
# Arabic text is handled a character at a time.
export LC_ALL=C.UTF-8

WORK=""
LOGS=""
XVFB_PID=""
DBUS_PID=""
APP_PID=""
APP_TAG=""
PROGRAM=""
FAILED=0

note() { echo "----- $*"; }
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; FAILED=1; }
# die MESSAGE: a failure after which the scenario cannot go on.
die() {
    fail "$*"
    show_program_log
    exit 1
}
finish() {
    if [[ $FAILED -ne 0 ]]; then
        echo "$E2E_NAME: FAILED"
        exit 1
    fi
    echo "$E2E_NAME: all checks passed"
    exit 0
}
# A command that fails outside a condition ends the script; say where.
trap 'echo "FAIL: $E2E_NAME line $LINENO: \"$BASH_COMMAND\" exited with status $?"' ERR
trap 'exit 130' INT TERM

# True while the process runs (a finished child that was not yet waited for does not count).
running() {
    local state
    state="$(ps -o stat= -p "$1" 2>/dev/null || true)"
    [[ -n $state && $state != Z* ]]
}

# --- the session -------------------------------------------------------------------------------

# The accessibility bus launcher, its bus and the registry are started by our session bus, not
# by us: they are known by our runtime folder in their environment.
our_bus_helpers() {
    local pid
    for pid in $(pgrep -x 'at-spi-bus-laun|at-spi2-registr|dbus-daemon' 2>/dev/null || true); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" \
                | grep -qxF "XDG_RUNTIME_DIR=$WORK/runtime"; then
            echo "$pid"
        fi
    done
}

e2e_cleanup() {
    local status=$? pid deadline
    set +e
    trap - ERR
    stop_program
    [[ -n $DBUS_PID ]] && kill "$DBUS_PID" 2>/dev/null
    if [[ -n $WORK ]]; then
        # The helpers leave with the session bus; any that stays is ended.
        deadline=$((SECONDS + 5))
        while [[ -n "$(our_bus_helpers)" && $SECONDS -lt $deadline ]]; do sleep 0.2; done
        for pid in $(our_bus_helpers); do kill "$pid" 2>/dev/null; done
    fi
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    [[ -n $WORK ]] && rm -rf "$WORK"
    exit "$status"
}
trap e2e_cleanup EXIT

# start_session FOLDER: checks the tools, then starts the X server and the buses for a program
# whose binary, main.ini and media/ are in FOLDER.
start_session() {
    PROGRAM_FOLDER="$(cd "$1" && pwd)"
    [[ -x $PROGRAM_FOLDER/raqim ]] || die "no raqim program in $PROGRAM_FOLDER"
    local tool
    for tool in Xvfb xdotool dbus-daemon dbus-send import; do
        command -v "$tool" >/dev/null || die "$tool is not installed (scripts/install-deps.sh)"
    done
    "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        2>/dev/null || die "$PYTHON cannot import gi.repository.Atspi (gir1.2-atspi-2.0)"

    WORK="$(mktemp -d "${TMPDIR:-/tmp}/raqim-$E2E_NAME.XXXXXX")"
    LOGS="${OUTDIR:-$WORK/logs}"
    mkdir -p "$LOGS"
    start_x_server
    start_buses
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING NO_AT_BRIDGE
}

# Tests run in parallel, so the display number is not chosen here: with -displayfd the server
# takes the first free one itself (its lock makes that safe against a server starting at the
# same moment) and writes the number to the file once it accepts clients.
start_x_server() {
    local number="" deadline=$((SECONDS + WAIT))
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1920x1080}x24" -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # read fails until the whole line, newline included, is there.
    until read -r number 2>/dev/null <"$WORK/display"; do
        if ! running "$XVFB_PID" || [[ $SECONDS -ge $deadline ]]; then
            echo "FAIL: the X server did not start:"
            cat "$WORK/xvfb.log"
            exit 1
        fi
        sleep 0.1
    done
    [[ $number =~ ^[0-9]+$ ]] || die "the X server gave '$number' as its display number"
    export DISPLAY=":$number"
    running "$XVFB_PID" || die "the X server on $DISPLAY ended at once: $(cat "$WORK/xvfb.log")"
    xdotool getdisplaygeometry >/dev/null 2>&1 || die "the X server on $DISPLAY does not answer"
    echo "X server $DISPLAY ($(xdotool getdisplaygeometry)), work folder $WORK"
}

start_buses() {
    mkdir -m 700 "$WORK/runtime"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    # The program's settings are the test's own: a run that switches the voice on (which is
    # remembered) leaves the user's raqim.conf, and the tests running beside it, as they were.
    export XDG_CONFIG_HOME="$WORK/config"
    {
        read -r DBUS_SESSION_BUS_ADDRESS
        read -r DBUS_PID
    } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS
    [[ -n $DBUS_SESSION_BUS_ADDRESS && -n $DBUS_PID ]] || die "the session bus did not start"
    # Asking for the accessibility bus starts it, with the registry.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$WORK/a11y-bus.log" 2>&1 \
        || die "the accessibility bus did not start (at-spi2-core): $(cat "$WORK/a11y-bus.log")"
}

# --- the program -------------------------------------------------------------------------------

# copy_program TAG: a fresh copy of the program folder in $PROGRAM; its logs are named TAG.
copy_program() {
    APP_TAG=$1
    PROGRAM="$WORK/$1"
    mkdir -p "$PROGRAM"
    cp -a "$PROGRAM_FOLDER/raqim" "$PROGRAM_FOLDER/main.ini" "$PROGRAM/"
    # The sound module, which the program loads from beside itself on its first sound.
    cp -a "$PROGRAM_FOLDER/libraqimsound.so" "$PROGRAM/"
    # The charts module, which the progress screen loads when it is made.
    cp -a "$PROGRAM_FOLDER/libraqimcharts.so" "$PROGRAM/"
    # The speech module, which the voice loads on its first word.
    cp -a "$PROGRAM_FOLDER/libraqimspeech.so" "$PROGRAM/"
    # The media folder is only read, and its recordings are large: its files are linked.
    cp -as "$PROGRAM_FOLDER/media" "$PROGRAM/"
}

# start_program ARGS...: runs the copy in $PROGRAM from the work folder, so that it finds its
# files by its own location and not by the current folder.
start_program() {
    (cd "$WORK" && exec "$PROGRAM/raqim" "$@" >"$LOGS/$APP_TAG.out" 2>"$LOGS/$APP_TAG.err") &
    APP_PID=$!
}

# wait_exit: waits for the program to end; sets EXIT_STATUS (124 when it had to be ended).
wait_exit() {
    local deadline=$((SECONDS + WAIT))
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

stop_program() {
    if [[ -n $APP_PID ]]; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=""
    fi
}

show_program_log() {
    local log
    for log in "$LOGS/$APP_TAG.out" "$LOGS/$APP_TAG.err"; do
        if [[ -n $APP_TAG && -s $log ]]; then
            echo "--- $log (its end):"
            tail -n 30 "$log"
        fi
    done
}

# --- looking and acting ------------------------------------------------------------------------

# atspi COMMAND ARGS...: the accessibility client (atspi_query.py), which stops waiting as soon
# as the program has ended.
atspi() { "$PYTHON" "$E2E_HERE/atspi_query.py" ${APP_PID:+--pid "$APP_PID"} "$@"; }

# wait_shown NAME: waits until the element called NAME is on screen.
wait_shown() { atspi wait "$1" --timeout "$WAIT"; }

# wait_described DESCRIPTION VALUE: waits until the label so described shows VALUE.
wait_described() { atspi wait-described "$1" "$2" --timeout "$WAIT"; }

# dump_tree: the program's accessible tree, to see why a check failed.
dump_tree() { atspi dump >&2 || true; }

# newest_window [TITLE]: waits for the program's newest visible window (whose title matches the
# regular expression TITLE); sets WIN and its geometry WIN_X, WIN_Y, WIN_W, WIN_H.
newest_window() {
    local deadline=$((SECONDS + WAIT)) geometry
    # The X server is ours alone: every window on it is the program's.
    local search=(xdotool search --onlyvisible --class raqim)
    [[ $# -eq 0 ]] || search=(xdotool search --onlyvisible --name "$1")
    WIN=""
    while [[ -z $WIN ]]; do
        # Windows come in stacking order: the last one was mapped last.
        WIN="$("${search[@]}" 2>/dev/null | tail -n 1 || true)"
        [[ -n $WIN ]] && break
        if ! running "$APP_PID" || [[ $SECONDS -ge $deadline ]]; then
            echo "no window of the program${1:+ called '$1'} is showing" >&2
            return 1
        fi
        sleep 0.2
    done
    geometry="$(xdotool getwindowgeometry --shell "$WIN")"
    WIN_X="$(sed -n 's/^X=//p' <<<"$geometry")"
    WIN_Y="$(sed -n 's/^Y=//p' <<<"$geometry")"
    WIN_W="$(sed -n 's/^WIDTH=//p' <<<"$geometry")"
    WIN_H="$(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
}

# focus_newest_window [TITLE]: keys go to the window that has the focus, and without a window
# manager nobody else gives it.
focus_newest_window() {
    newest_window "$@" && timeout "$WAIT" xdotool windowfocus --sync "$WIN"
}

# click NAME: waits for the element called NAME and clicks its centre with the mouse.
click() {
    local point
    wait_shown "$1" || return 1
    point="$(atspi centre "$1")" || return 1
    # mousemove --sync waits for the pointer to move, so it must not be there already.
    xdotool mousemove 1 1
    # shellcheck disable=SC2086
    timeout "$WAIT" xdotool mousemove --sync $point click 1
}

# type_into_field TEXT KEYS...: presses KEYS in the focused window and waits until an edit field
# holds TEXT, so that what follows (Return, say) comes after the keys were handled.
type_into_field() {
    local text=$1
    shift
    xdotool key "$@"
    atspi wait-text "$text" --timeout "$WAIT"
}

screenshot() {
    import -window root "$LOGS/$1"
}

# --- shared steps ------------------------------------------------------------------------------

# The physical keys A, S and D type ش س ي on the program's Arabic layout.
TRAINEE="شسي"
TRAINEE_KEYS=(38 39 40)

# sign_in_new_trainee: from the main menu to the hub, as the new trainee $TRAINEE.
sign_in_new_trainee() {
    give_trainee_name
    click "حسنا" || die "the welcome never showed"
}

# give_trainee_name: from the main menu through the sign-in, the name $TRAINEE typed and given.
give_trainee_name() {
    click "اللغة العربية" || die "could not click the Arabic course in the menu"
    wait_shown "موافق" || die "the speed dialog never opened"
    focus_newest_window "راقم" || die "could not focus the speed dialog"
    xdotool key Return

    click "متدرّب مسجّل" || die "could not choose a registered trainee"
    wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened"
    focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
    type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
    xdotool key Return
}

# search_report_for_trainee: from the hub, opens the students' report and searches $TRAINEE.
search_report_for_trainee() {
    click "تقارير الطلاب" || die "could not open the report"
    wait_shown "بحث" || die "the report never opened"
    focus_newest_window "^راقم$" || die "could not focus the report"
    type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" \
        || die "the report's search field does not show the name"
    xdotool key Return
}

# trainee_rows_are SQL ROWS: true when SQL on the copy's trainee file gives ROWS, a Python list
# of tuples compared by value (a score stored as 100.0 is 100); else tells what it gave.
trainee_rows_are() {
    "$PYTHON" - "$PROGRAM" "$1" "$2" <<'PY'
import ast, pathlib, sqlite3, sys
folder, query, expected = sys.argv[1:]
files = [p for p in pathlib.Path(folder).iterdir() if p.name.lower() == "text.mdb"]
if not files:
    sys.exit(f"no trainee file in {folder}")
rows = sqlite3.connect(files[0]).execute(query).fetchall()
if rows != ast.literal_eval(expected):
    sys.exit(f"the trainee file holds {rows}, expected {expected}")
PY
}

# --- typing on the Arabic layout ----------------------------------------------------------------

# The X keycode of each character on a US keyboard, which the program's layout turns into it, as
# on an Arabic (101) keyboard; shift+ for the characters on a key's upper half. Kept apart from
# the program's own key table on purpose: the tests check the program against it.
declare -A E2E_KEYCODE=(
    [ض]=24 [ص]=25 [ث]=26 [ق]=27 [ف]=28 [غ]=29 [ع]=30 [ه]=31 [خ]=32 [ح]=33 [ج]=34 [د]=35
    [ش]=38 [س]=39 [ي]=40 [ب]=41 [ل]=42 [ا]=43 [ت]=44 [ن]=45 [م]=46 [ك]=47 [ط]=48
    [ئ]=52 [ء]=53 [ؤ]=54 [ر]=55 [ى]=57 [ة]=58 [و]=59 [ز]=60 [ظ]=61 [ذ]=49 [" "]=65
    [آ]=shift+57 [،]=shift+45
)

# keys_for TEXT [unshifted]: sets keys to the keycodes that type TEXT. False, with the character
# in missing_character, when no key types one of its characters (or, asked for unshifted keys
# only, when one needs Shift).
keys_for() {
    local text=$1 only_unshifted=${2:-} index character code
    keys=()
    missing_character=""
    for ((index = 0; index < ${#text}; index++)); do
        character="${text:index:1}"
        code=${E2E_KEYCODE[$character]:-}
        if [[ -z $code || ( -n $only_unshifted && $code == shift+* ) ]]; then
            missing_character=$character
            return 1
        fi
        keys+=("$code")
    done
}

# The four lines of lesson 1's pass test, each typed four times (line 2 has two spaces after its
# fourth word).
LESSON1_PASS_TEST=(
    "كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب"
    "شب يب شي سش  سب بس يس بش شب بي سش سب بس يس بست"
    "سكب شت سكب شت تمم سبب تمم سبب سكب شت سكب تمم سبب"
    "تبن بنت يمن نسي شبك كتث تبن بنت يمن نسي شبك كتث تبن بنت يمن نسي شبك كتث"
)

# The verdict of a pass test passed without an error.
PASS_TEST_VERDICT="أحسنت ، لقد حصلت على نسبة 100 بالمئة
تستطيع الآن الإنتقال إلى المرحلة التالية"

# type_lesson1_pass_test: types each line of lesson 1's pass test four times on real keys, each
# round ended with Enter, and waits until every round but the last is counted as a completed
# line. A scenario may define pass_test_round LINE REPEAT (LINE from 0, REPEAT from 1), called
# before each round while the screen waits for it: it may type keys of its own, check the
# screen, or set end_key to the key that ends the round.
type_lesson1_pass_test() {
    local line repeat completed=0
    focus_newest_window "^راقم$" || die "could not focus the test screen"
    for line in "${!LESSON1_PASS_TEST[@]}"; do
        keys_for "${LESSON1_PASS_TEST[$line]}" || die "no key types '$missing_character'"
        for repeat in 1 2 3 4; do
            end_key=36
            if declare -F pass_test_round >/dev/null; then pass_test_round "$line" "$repeat"; fi
            xdotool key --delay 8 "${keys[@]}" "$end_key"
            completed=$((completed + 1))
            [[ $completed -lt 16 ]] || return 0
            wait_described "عدد الجمل" "$completed" || die "line $completed was not completed"
        done
    done
}
