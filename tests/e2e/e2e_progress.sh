#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: a new trainee signs in and takes the pass test of lesson 1
# on real keys with three wrong ones (ش twice where the test begins with ك, س once where its
# second line begins with ش). `raqim --export-csv`, run without a display, then writes that
# attempt with its errors by key, and the progress screen lists the same confusions and
# colours the ك key by its errors.
# Usage: e2e_progress.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, the progress screen and the program logs are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program progress
start_program --windowed

# The text without the marks that keep names apart from the text around them.
without_isolates() {
    local text=$1
    text=${text//$'\u2068'/}
    printf '%s' "${text//$'\u2069'/}"
}

sign_in_new_trainee
click "الدرس الأول" || die "the hub never showed lesson 1"
click "اختبار النجاح" || die "lesson 1 offers no pass test"
wait_described "الكلمة الحالية" "كمنت" || die "the pass test did not open on its first word"

focus_newest_window "^راقم$" || die "could not focus the test screen"
xdotool key 38 38
wait_described "الأخطاء" 2 || die "the two wrong keys for ك were not counted"
pass_test_round() {
    if [[ $1 -eq 1 && $2 -eq 1 ]]; then
        xdotool key 39
        wait_described "الأخطاء" 3 || die "the wrong key for ش was not counted"
    fi
}
type_lesson1_pass_test
wait_shown "$PASS_TEST_VERDICT" || { dump_tree; die "the verdict never showed"; }
click "حسنا" || die "could not close the verdict"
wait_shown "الدرس الثاني" || die "the hub did not come back after the verdict"

# The export needs no display: it is answered before any window could open.
csv="$WORK/attempts.csv"
if (cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM "$PROGRAM/raqim" --export-csv "$csv" \
        >"$LOGS/export.out" 2>"$LOGS/export.err"); then
    pass "the export ran without a display: $(cat "$LOGS/export.out")"
else
    fail "the export failed: $(cat "$LOGS/export.err")"
fi
if "$PYTHON" - "$csv" "$TRAINEE" <<'PY'; then
import csv, re, sys
path, trainee = sys.argv[1:]
raw = open(path, "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
rows = list(csv.reader(open(path, newline="", encoding="utf-8-sig"), strict=True))
columns = "trainee,kind,item,started_at,seconds,typed_letters,errors,net_lpm,score,errors_by_key"
assert rows[0] == columns.split(","), rows[0]
assert len(rows) == 2, rows
row = dict(zip(rows[0], rows[1]))
expected = {"trainee": trainee, "kind": "pass-test", "item": "1", "errors": "3",
            "typed_letters": "936", "score": "100", "errors_by_key": "ك→ش:2 ش→س:1"}
for column, value in expected.items():
    assert row[column] == value, f"{column} is {row[column]!r}, expected {value!r}"
assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", row["started_at"]), row["started_at"]
assert row["seconds"].isdigit() and row["net_lpm"].lstrip("-").isdigit(), row
print(rows[1])
PY
    pass "the export holds the pass test with its errors by key"
else
    fail "the export does not hold the pass test as it was typed"
fi

click "تقدمي" || die "the hub offers no progress"
wait_shown "تدريب على المفاتيح الأضعف" || die "the progress screen never opened"
confusions="$(atspi described "الأخطاء الأكثر تكرارًا")" || die "no list of confusions"
confusions="$(without_isolates "$confusions")"
expected_confusions="حروف متشابهة: س ش
س بدل ش (1)
أخطاء أخرى
ش بدل ك (2)"
[[ $confusions == "$expected_confusions" ]] \
    || fail "the confusions read '$confusions', expected '$expected_confusions'"
key_k=""
while IFS= read -r key; do
    key="$(without_isolates "$key")"
    [[ $key == "ك — "* ]] && key_k=$key
done < <(atspi all-described "مفتاح")
[[ $key_k == "ك — الأخطاء 2 من "* ]] || fail "the ك key says '$key_k'"
# The chart is drawn by the charts module, which the screen loads as it is made.
if grep -q "No progress chart" "$LOGS/$APP_TAG.err"; then
    fail "the progress chart was not made: $(grep "No progress chart" "$LOGS/$APP_TAG.err")"
fi
screenshot progress.png
finish
