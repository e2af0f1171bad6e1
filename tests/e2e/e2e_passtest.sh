#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: a new trainee signs in, opens lesson 1 and its pass test,
# types the test's four lines four times each on real keys (through the program's Arabic layout),
# is told the score of 100 and that the next lesson is open, finds lesson 2 open and lesson 3
# still locked on the hub, reads the score in the report, and the trainee file holds level 2 and
# the score of test 1.
# Usage: e2e_passtest.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, the test screen half-way, the verdict box and the program logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program passtest
start_program --windowed


sign_in_new_trainee
click "الدرس الأول" || die "the hub never showed lesson 1"
click "اختبار النجاح" || die "lesson 1 offers no pass test"
wait_described "الكلمة الحالية" "كمنت" || die "the pass test did not open on its first word"

# A space after a fully typed line completes it as Enter does; the third line's last round ends
# that way. Each line after the first starts once the one before was typed four times, and no
# key of it was refused.
# shellcheck disable=SC2034 # end_key is read by type_lesson1_pass_test.
pass_test_round() {
    local line=$1 repeat=$2
    if [[ $line -eq 2 && $repeat -eq 4 ]]; then end_key=65; fi
    if [[ $line -eq 1 && $repeat -eq 3 ]]; then screenshot passtest_mid.png; fi
    if [[ $line -gt 0 && $repeat -eq 1 ]]; then
        wait_described "الكلمة الحالية" "${LESSON1_PASS_TEST[$line]%% *}" \
            || die "after line $line typed four times, the next line does not start"
        wait_described "الأخطاء" 0 || die "keys were refused in line $line"
    fi
}
type_lesson1_pass_test

wait_shown "$PASS_TEST_VERDICT" || { dump_tree; die "the verdict never showed"; }
screenshot passtest_verdict.png
# Kept before the verdict is shown: a PC switched off now loses nothing.
trainee_rows_are 'SELECT "User Name", "Level", "Test1" FROM "جدول1"' "[('$TRAINEE', 2, 100)]" \
    || fail "the score and the level are not in the trainee file while the verdict is shown"
click "حسنا" || die "could not close the verdict"

wait_shown "الدرس الثاني" || die "the hub did not come back after the verdict"
lock="يجب عليك إنهاء المرحلة السابقة قبل أن تبدأ  بالمرحلة الجديدة"
description="$(atspi description "الدرس الثاني")" || die "lesson 2 is not on the hub"
[[ -z $description ]] || fail "lesson 2 is still locked after the pass test: '$description'"
description="$(atspi description "الدرس الثالث")" || die "lesson 3 is not on the hub"
[[ $description == "$lock" ]] || fail "lesson 3 says '$description', expected it locked"
# The hub marks the lesson passed with its score, and lesson 3 with a lock.
description="$(atspi description "الدرس الأول")" || die "lesson 1 is not on the hub"
[[ $description == "ناجح بنسبة 100 بالمئة" ]] \
    || fail "lesson 1 says '$description', expected it passed with 100"
atspi showing "مقفل" || fail "no lock shows on the hub"

trainee_rows_are 'SELECT "User Name", "Level", "Test1", "Test2" FROM "جدول1"' \
    "[('$TRAINEE', 2, 100, None)]" \
    || fail "the trainee file does not hold level 2 and test 1 at 100"

search_report_for_trainee
# Each grade is read out with its lesson's title.
wait_shown "الدرس الأول، 100 %" || die "the report does not show the score of 100 for lesson 1"
# The grades are a column of fourteen labels, lesson 1 at the top: the score must be the first
# and the only one filled.
mapfile -t grades < <(atspi column "الدرس الأول، 100 %")
expected=("الدرس الأول، 100 %")
for title in الثاني الثالث الرابع الخامس السادس السابع الثامن التاسع العاشر "الحادي عشر" \
    "الثاني عشر" "الثالث عشر" "الرابع عشر"; do
    expected+=("الدرس $title، لا نتيجة")
done
[[ "${grades[*]@Q}" == "${expected[*]@Q}" ]] \
    || fail "the report's grade column reads ${grades[*]@Q}, not 100 % for lesson 1 alone"
finish
