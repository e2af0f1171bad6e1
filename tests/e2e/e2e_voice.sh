#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server with a speech service of the test's own (speech-dispatcher
# with espeak-ng, playing into libao's null output): the pass test of lesson 1 opens, F4 switches
# the voice on, a right key, a wrong key and the exit are spoken, F4 switches it off again, and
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
heard "التوجيه الصوتي مفعّل" && pass "F4 switches the voice on, and says so" \
    || die "speech-dispatcher never took the switch's words"

# ك is right; the next letter is named with its finger. ش is wrong: the sound, and the letter
# asked for again.
NEXT="ميم، بنصر اليد اليمنى"
xdotool key 47
heard "$NEXT" && pass "a right key: the next letter is said with its finger" \
    || fail "the next letter was not said after a right key"
xdotool key 38
wait_described "الأخطاء" 1 || fail "the wrong key was not counted"
deadline=$((SECONDS + WAIT))
while [[ $(times_heard "$NEXT") -lt 2 && $SECONDS -lt $deadline ]]; do sleep 0.2; done
[[ $(times_heard "$NEXT") -eq 2 ]] && pass "a wrong key: the letter asked for is said again" \
    || fail "the letter asked for was not said again after a wrong key"

# Leaving the test: the hub is announced by its title.
click "خروج" || die "the test screen has no exit"
heard "اللغة العربية" && pass "the hub is announced by its title as it opens" \
    || fail "the hub's title was not said"

focus_newest_window "^راقم$" || die "could not focus the hub"
xdotool key F4
heard "التوجيه الصوتي متوقف" && pass "F4 switches the voice off, and says so" \
    || fail "the voice did not say it was switched off"
said=$(grep -c "Queueing message" "$SPEECHD_LOG" || true)
xdotool key Tab Tab
sleep 1
[[ $(grep -c "Queueing message" "$SPEECHD_LOG" || true) -eq $said ]] \
    && pass "switched off, the voice says nothing" || fail "the voice spoke after it was switched off"

grep -q "No speech" "$LOGS/$APP_TAG.err" && fail "the program found no speech: $(cat "$LOGS/$APP_TAG.err")"
finish
