#!/usr/bin/env bash
# End to end, on a private X server: from the main menu a new trainee signs in with a name typed
# on real keys (through the program's Arabic layout), is welcomed, reaches the hub and finds
# lesson 1 open and lessons 2 to 14 locked; the record is in the trainee file.
# Usage: e2e_records.sh FOLDER_OF_THE_RAQIM_BINARY
set -euo pipefail

binary_folder="$(cd "$1" && pwd)"
script_name=e2e_records
source "$(dirname "${BASH_SOURCE[0]}")/private_session.sh"

sign_in_new_trainee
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
