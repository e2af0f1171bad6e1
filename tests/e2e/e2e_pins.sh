#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server, on a PC whose administrator asks for pupils' PINs: a new
# trainee chooses a PIN on real keys, typed twice, and reaches the hub; at the next run a wrong
# PIN is refused and the right one signs in. The PIN is kept as a hash only.
# Usage: e2e_pins.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
mkdir -p "$WORK/machine/raqim"
printf '[General]\nPupilPins=true\n' >"$WORK/machine/raqim/raqim.conf"
export XDG_CONFIG_DIRS="$WORK/machine"
copy_program pins

# The digits 2, 4, 6, 8 and 1, 3, 5, 7 of the keyboard's top row.
PIN_KEYS=(11 13 15 17)
WRONG_KEYS=(10 12 14 16)

# type_pin PROMPT KEYS...: waits for the PIN dialog that asks PROMPT, types the keys and Enter.
type_pin() {
    local prompt=$1
    shift
    wait_shown "$prompt" || die "the PIN dialog never asked '$prompt'"
    focus_newest_window "الرقم السري" || die "could not focus the PIN dialog"
    xdotool key "$@" Return
}

start_program --windowed
give_trainee_name
wait_shown "اختر رقمًا سريًا من أربعة أرقام، واحفظه ولا تخبر به أحدًا" \
    || die "a new trainee was not asked to choose a PIN"
screenshot choose-pin.png
type_pin "اختر رقمًا سريًا من أربعة أرقام، واحفظه ولا تخبر به أحدًا" "${PIN_KEYS[@]}"
type_pin "أعد كتابة رقمك السري للتأكيد" "${PIN_KEYS[@]}"
click "حسنا" || die "the welcome never showed"
wait_shown "الدرس الأول" || die "the hub never showed"
stop_program

"$PYTHON" - "$PROGRAM" <<'PY' || fail "the PIN is not kept as a hash alone"
import pathlib, sqlite3, sys
folder = pathlib.Path(sys.argv[1])
path = next(p for p in folder.iterdir() if p.name.lower() == "text.mdb")
hashes = [row[0] for row in sqlite3.connect(path).execute("SELECT pin_hash FROM raqim_pins")]
if len(hashes) != 1 or not hashes[0].startswith("$argon2id$") or "2468" in hashes[0]:
    sys.exit(f"the PINs' table holds {hashes}")
PY

start_program --windowed
give_trainee_name
type_pin "الرجاء إدخال رقمك السري" "${WRONG_KEYS[@]}"
click "حسنا" || die "a wrong PIN was not refused"
atspi wait "الدرس الأول" --timeout 2 >/dev/null 2>&1 && fail "a wrong PIN reached the hub"
click "متدرّب مسجّل" || die "the sign-in screen did not stay after the wrong PIN"
wait_shown "الرجاء إدخال الاسم" || die "the name prompt never opened again"
focus_newest_window "اسم المستخدم" || die "could not focus the name prompt"
type_into_field "$TRAINEE" "${TRAINEE_KEYS[@]}" || die "the name prompt does not show the name"
xdotool key Return
type_pin "الرجاء إدخال رقمك السري" "${PIN_KEYS[@]}"
wait_shown "الدرس الأول" || die "the right PIN did not reach the hub"
finish
