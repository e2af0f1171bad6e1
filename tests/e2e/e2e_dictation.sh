#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: a new trainee goes from the hub to the tests, chooses the
# slow reading and passage 3, and types the passage's first line on real keys (through the
# program's Arabic layout) while its recording plays: the line is completed without an error, the
# next line comes up, and the recording's time goes on. Leaving the test returns to the hub.
# Usage: e2e_dictation.sh FOLDER_OF_THE_RAQIM_BINARY (its media folder holds the recordings)
# With OUTDIR set, the test screen after the first line and the program logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
[[ -f $PROGRAM_FOLDER/media/بطيء/S3.opus ]] \
    || die "no recording of passage 3 in $PROGRAM_FOLDER/media (is espeak-ng installed?)"
copy_program dictation
start_program --windowed

RECORDING="القراءة الصوتية"
# seconds_of MM:SS
seconds_of() { echo $((10#${1%%:*} * 60 + 10#${1##*:})); }

sign_in_new_trainee
click "اختبارات" || die "the hub offers no tests"
click "الاختبار الأول" || die "the speed chooser never showed the slow reading"
click "القطعة الثالثة" || die "the passage chooser never showed passage 3"
wait_described "الكلمة الحالية" "تقع" || die "the test did not open on passage 3"
wait_described "$RECORDING" "00:00" || die "the recording's time is not shown before the start"

focus_newest_window "^راقم$" || die "could not focus the test screen"
keys_for "تقع شبه الجزيرة العربية في الجنوب الغربي من قارة آسيا، ويحدها من الشرق الخليج" \
    || die "no key types '$missing_character'"
xdotool key --delay 8 "${keys[@]}" Return
wait_described "عدد الجمل" 1 || die "the first line was not completed"
wait_described "الأخطاء" 0 || fail "keys were refused in the first line"
wait_described "الكلمة الحالية" "العربي،" || fail "the second line did not come up"

# The recording started with the first letter and goes on playing.
started="$(atspi described "$RECORDING")" || die "the recording's time is not shown"
[[ $started =~ ^([0-9]{2}:[0-9]{2})\ /\ ([0-9]{2}:[0-9]{2})$ ]] \
    || die "the recording shows '$started', not its position and length"
length=$(seconds_of "${BASH_REMATCH[2]}")
[[ $length -gt 60 ]] || fail "the slow reading of passage 3 lasts only $length seconds"
sleep 2.5
later="$(atspi described "$RECORDING")" || die "the recording's time is not shown"
[[ $later =~ ^([0-9]{2}:[0-9]{2})\ / ]] || die "the recording shows '$later'"
position=$(seconds_of "${BASH_REMATCH[1]}")
if [[ $position -ge 2 && $position -lt $length && $later != "$started" ]]; then
    pass "the recording plays: '$started', then '$later'"
else
    fail "the recording does not play on: '$started', then '$later'"
fi
screenshot dictation_first_line.png

click "خروج" || die "could not leave the test"
wait_shown "الدرس الأول" || die "leaving the test did not return to the hub"
finish
