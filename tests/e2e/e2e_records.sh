#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: from the main menu a new trainee signs in with a name typed
# on real keys (through the program's Arabic layout), is welcomed, reaches the hub and finds
# lesson 1 open and lessons 2 to 14 locked; the record is in the trainee file.
# Usage: e2e_records.sh FOLDER_OF_THE_RAQIM_BINARY
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program records
start_program --windowed

sign_in_new_trainee
wait_shown "الدرس الأول" || die "the hub never showed"

lock="يجب عليك إنهاء المرحلة السابقة قبل أن تبدأ  بالمرحلة الجديدة"
lessons=("الأول" "الثاني" "الثالث" "الرابع" "الخامس" "السادس" "السابع" "الثامن" "التاسع" "العاشر"
    "الحادي عشر" "الثاني عشر" "الثالث عشر" "الرابع عشر")
for index in "${!lessons[@]}"; do
    description="$(atspi description "الدرس ${lessons[$index]}")" \
        || die "lesson $((index + 1)) is not on the hub"
    if [[ $index -eq 0 ]]; then expected=""; else expected="$lock"; fi
    [[ $description == "$expected" ]] \
        || fail "lesson $((index + 1)) says '$description', expected '$expected'"
done

trainee_rows_are 'SELECT "User Name", "Level" FROM "جدول1"' "[('$TRAINEE', 1)]" \
    || fail "the new trainee's record is not in the trainee file"
finish
