#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server with a speech service of the test's own (speech-dispatcher
# with espeak-ng, playing into libao's null output): the pass test of lesson 1 opens, F4 switches
# the voice on and names the screen, a right key, a wrong key, the exit are spoken; keys at 120
# letters a minute each get their letter's cue, each heard whole before the next key (the
# service's log gives when each came, espeak-ng how long each takes); the target speed's prompt
# is read with its text and a digit typed into it named; F4 switches the voice off again, and
# the service's log shows that it took each utterance, and nothing once the voice was off.
# Usage: e2e_voice.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, the program and speech-dispatcher logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

command -v speech-dispatcher >/dev/null \
    || die "speech-dispatcher is not installed (scripts/install-deps.sh)"
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] \
    || die "speech-dispatcher-espeak-ng is not installed (scripts/install-deps.sh)"
start_session "$1"

# --- the speech service ------------------------------------------------------------------------

SPEECHD_PID=""
voice_cleanup() {
    local status=$?
    # Neither an error trap nor errexit may cut the session's cleanup short when the test failed.
    set +e
    trap - ERR
    [[ -n $SPEECHD_PID ]] && kill "$SPEECHD_PID" 2>/dev/null
    (exit "$status")
    e2e_cleanup
}
trap voice_cleanup EXIT

# A configuration of its own: the espeak-ng module, Arabic, a log of every message, and sound
# played by the server through libao, whose null driver (chosen in the server's own home) plays
# nothing.
SPEECHD="$WORK/speechd"
mkdir -p "$SPEECHD/modules" "$SPEECHD/home"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$SPEECHD/modules/"
cat >"$SPEECHD/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 5
LogDir "$LOGS"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ar"
CONF
echo "default_driver=null" >"$SPEECHD/home/.libao"
SPEECHD_LOG="$LOGS/speech-dispatcher.log"
# The service appends to its log: one kept from an earlier run would answer for this one.
rm -f "$SPEECHD_LOG"
# Single-application mode without a time-out: it serves until the test ends it.
HOME="$SPEECHD/home" speech-dispatcher --run-single --timeout 0 --config-dir "$SPEECHD" \
    >"$LOGS/speechd.out" 2>&1 &
SPEECHD_PID=$!
socket="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
deadline=$((SECONDS + WAIT))
while [[ ! -S $socket ]]; do
    running "$SPEECHD_PID" || die "speech-dispatcher ended at once: $(cat "$LOGS/speechd.out")"
    [[ $SECONDS -lt $deadline ]] || die "speech-dispatcher never opened its socket"
    sleep 0.1
done
# The program finds this server, and never starts one of its own.
export SPEECHD_ADDRESS="unix_socket:$socket"

# heard TEXT: waits until the service has queued the utterance TEXT.
heard() {
    local deadline=$((SECONDS + WAIT))
    until grep -qF "Queueing message |$1|" "$SPEECHD_LOG" 2>/dev/null; do
        [[ $SECONDS -lt $deadline ]] || return 1
        sleep 0.2
    done
}
# times_heard TEXT: how many times the service queued TEXT.
times_heard() { grep -cF "Queueing message |$1|" "$SPEECHD_LOG" 2>/dev/null || true; }

# --- the program -------------------------------------------------------------------------------

copy_program voice
start_program --windowed --pass-test 1
wait_described "الكلمة الحالية" "كمنت" || die "the pass test did not open on its first word"
focus_newest_window "^راقم$" || die "could not focus the test screen"
[[ $(times_heard "كمنت شسيب") -eq 0 ]] || fail "the voice spoke before it was switched on"

xdotool key F4
heard "التَّوْجيهُ الصَّوْتِيُّ مُفَعَّل" && pass "F4 switches the voice on, and says so" \
    || die "speech-dispatcher never took the switch's words"
heard "اختبار النجاح" && pass "switched on, the voice names the screen" \
    || fail "the screen's title was not said as the voice came on"

# ك is right: the next letter is named alone. ش is wrong: the key pressed, then the letter
# asked for with its finger.
xdotool key 47
heard "ميم" && pass "a right key: the next letter is named" \
    || fail "the next letter was not said after a right key"
xdotool key 38
wait_described "الأخطاء" 1 || fail "the wrong key was not counted"
heard "شين بَدَل ميم، بِنْصَر اليَدِ اليُمْنى" \
    && pass "a wrong key: the key pressed is named, then the letter asked for and its finger" \
    || fail "the wrong key's cue does not name the key pressed"

# At 120 letters a minute, a key every half second: the rest of the line's first two words and
# the next two.
keys_for "منت شسيب كمنت شسيب" || die "no key types $missing_character"
xdotool key --delay 500 "${keys[@]}"
sleep 2
# Each cue as the service took it, and when; each must take no longer than the time to the next.
# The rate is the one speech-dispatcher's espeak-ng module makes of the program's, by its
# configuration's normal and top rates.
rate_of() { sed -n "s/^$1 *//p" "$SPEECHD/modules/espeak-ng.conf" | head -n 1; }
program_rate=$(sed -n 's/.*double Rate = \(.*\);/\1/p' "$E2E_HERE/../../src/core/voice/speechpace.h")
if "$PYTHON" - "$SPEECHD_LOG" "$(rate_of EspeakNormalRate)" "$(rate_of EspeakMaxRate)" \
    "$program_rate" "$WORK" <<'PY'
import re, struct, subprocess, sys, wave
from datetime import datetime
log, normal, top, rate, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
words_per_minute = normal + int((top - normal) * rate)
expected = ["نون", "تاء", "مسافة", "شين", "سين", "ياء", "باء", "مسافة", "كاف", "ميم", "نون",
            "تاء", "مسافة", "شين", "سين", "ياء", "باء", "مسافة"]
said = []
for line in open(log, encoding="utf-8", errors="replace"):
    found = re.search(r"\[(.+?) : (\d+)\].*Queueing message \|(.*)\|", line)
    if found:
        when = datetime.strptime(found.group(1), "%a %b %d %H:%M:%S %Y").timestamp()
        said.append((when + int(found.group(2)) / 1e6, found.group(3)))
# The last of them: the same names came earlier, as the line's first keys.
cues = [(when, text) for when, text in said if text in expected][-len(expected):]
if [text for _, text in cues] != expected:
    sys.exit(f"the cues were {[text for _, text in cues]}, not {expected}")
def spoken_seconds(text):
    path = f"{work}/cue.wav"
    subprocess.run(["espeak-ng", "-v", "ar", "-s", str(words_per_minute), "-w", path, text], check=True)
    with wave.open(path) as sound:
        frames = sound.readframes(sound.getnframes())
        samples = struct.unpack(f"<{len(frames) // 2}h", frames)
        last = len(samples)
        while last > 0 and abs(samples[last - 1]) < 300:
            last -= 1
        return last / sound.getframerate()
for (when, text), (next_when, _) in zip(cues, cues[1:]):
    length = spoken_seconds(text)
    gap = next_when - when
    # The service stamps the second and its microseconds by two readings of the clock: across a
    # second's turn the stamp may fall a whole second behind. Keys come in order, never back.
    if gap < 0:
        gap += 1
    print(f"{text}: {length:.3f} s of {gap:.3f} s")
    if length > gap:
        sys.exit(f"{text} takes {length:.3f} s, the next key came after {gap:.3f} s")
PY
then
    pass "at 120 letters a minute every letter's cue is heard whole before the next key"
else
    fail "a letter's cue was cut short at 120 letters a minute"
fi

# Leaving the test: the hub is announced by its title.
click "خروج" || die "the test screen has no exit"
heard "اللغة العربية" && pass "the hub is announced by its title as it opens" \
    || fail "the hub's title was not said"

# The target speed's prompt: read with the speed it holds, and a digit typed into it named.
# The label is named by its caption, which holds the speed.
speed_label=$(atspi dump 2>/dev/null | grep -o "السرعة المستهدفة: [0-9.]* حرف/دقيقة" | head -n 1)
click "$speed_label" || die "the hub has no target speed"
wait_shown "موافق" || die "the target speed prompt never opened"
deadline=$((SECONDS + WAIT))
until grep -qF "Queueing message |أدخل عدد الحروف" "$SPEECHD_LOG"; do
    [[ $SECONDS -lt $deadline ]] || break
    sleep 0.2
done
grep -qF "Queueing message |أدخل عدد الحروف" "$SPEECHD_LOG" \
    && pass "the target speed prompt is read as it opens" || fail "the target speed prompt was not read"
focus_newest_window "راقم" || die "could not focus the target speed prompt"
xdotool key 12
heard "ثَلاثَة" && pass "a digit typed into the prompt is named" \
    || fail "the digit typed into the target speed prompt was not said"
xdotool key Escape

focus_newest_window "^راقم$" || die "could not focus the hub"
xdotool key F4
heard "التَّوْجيهُ الصَّوْتِيُّ مُتَوَقِّف" && pass "F4 switches the voice off, and says so" \
    || fail "the voice did not say it was switched off"
said=$(grep -c "Queueing message" "$SPEECHD_LOG" || true)
xdotool key Tab Tab
sleep 1
[[ $(grep -c "Queueing message" "$SPEECHD_LOG" || true) -eq $said ]] \
    && pass "switched off, the voice says nothing" || fail "the voice spoke after it was switched off"

grep -q "No speech" "$LOGS/$APP_TAG.err" && fail "the program found no speech: $(cat "$LOGS/$APP_TAG.err")"
finish
