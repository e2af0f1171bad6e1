#!/usr/bin/env bash
# End to end, on a private X server: a new trainee signs in, opens lesson 1 and its pass test,
# types the test's four lines four times each on real keys (through the program's Arabic layout),
# is told the score of 100 and that the next lesson is open, finds lesson 2 open and lesson 3
# still locked on the hub, reads the score in the report, and the trainee file holds level 2 and
# the score of test 1.
# Usage: e2e_passtest.sh FOLDER_OF_THE_RAQIM_BINARY
# With SCREENSHOTS=FOLDER set, the test screen half-way and the verdict box are saved there.
set -euo pipefail

binary_folder="$(cd "$1" && pwd)"
script_name=e2e_passtest
source "$(dirname "${BASH_SOURCE[0]}")/private_session.sh"

# wait_described DESCRIPTION EXPECTED: waits until the label so described shows EXPECTED.
wait_described() {
    local deadline=$((SECONDS + 60)) value=""
    while [ $SECONDS -lt $deadline ]; do
        value="$(atspi described "$1" 2>/dev/null || true)"
        [ "$value" = "$2" ] && return 0
        sleep 0.25
    done
    echo "e2e_passtest: '$1' shows '$value', expected '$2'" >&2
    return 1
}

# The X keycode of each letter on a US keyboard, which the program's layout turns into that
# letter, as on an Arabic (101) keyboard.
declare -A keycode=(
    [ض]=24 [ص]=25 [ث]=26 [ق]=27 [ف]=28 [غ]=29 [ع]=30 [ه]=31 [خ]=32 [ح]=33 [ج]=34 [د]=35
    [ش]=38 [س]=39 [ي]=40 [ب]=41 [ل]=42 [ا]=43 [ت]=44 [ن]=45 [م]=46 [ك]=47 [ط]=48
    [ئ]=52 [ء]=53 [ؤ]=54 [ر]=55 [ى]=57 [ة]=58 [و]=59 [ز]=60 [ظ]=61 [ذ]=49 [" "]=65
)
# keys_for TEXT: sets keys to the keycodes that type TEXT.
keys_for() {
    local text=$1 index character
    keys=()
    for ((index = 0; index < ${#text}; index++)); do
        character="${text:index:1}"
        [ -n "${keycode[$character]:-}" ] || fail "no key types '$character'"
        keys+=("${keycode[$character]}")
    done
}

sign_in_new_trainee
click "الدرس الأول"
click "اختبار النجاح"
wait_described "الكلمة الحالية" "كمنت" || fail "the pass test did not open on its first word"

lines=(
    "كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب كمنت شسيب"
    "شب يب شي سش  سب بس يس بش شب بي سش سب بس يس بست"
    "سكب شت سكب شت تمم سبب تمم سبب سكب شت سكب تمم سبب"
    "تبن بنت يمن نسي شبك كتث تبن بنت يمن نسي شبك كتث تبن بنت يمن نسي شبك كتث"
)
focus_newest_window "^راقم$"
completed=0
for line in "${!lines[@]}"; do
    keys_for "${lines[$line]}"
    for repeat in 1 2 3 4; do
        # A space after a fully typed line completes it as Enter does; the third line's last
        # round ends that way.
        finish=36
        [ "$line" -eq 2 ] && [ "$repeat" -eq 4 ] && finish=65
        xdotool key --delay 8 "${keys[@]}" "$finish"
        completed=$((completed + 1))
        [ "$completed" -eq 16 ] && break
        wait_described "عدد الجمل" "$completed" || fail "line $completed was not completed"
        if [ -n "${SCREENSHOTS:-}" ] && [ "$completed" -eq 6 ]; then
            import -window root "$SCREENSHOTS/passtest_mid.png"
        fi
    done
    if [ "$completed" -lt 16 ]; then
        first_word="${lines[$((line + 1))]%% *}"
        wait_described "الكلمة الحالية" "$first_word" \
            || fail "after line $((line + 1)) typed four times, the next line does not start"
        wait_described "الأخطاء" 0 || fail "keys were refused in line $((line + 1))"
    fi
done

verdict="أحسنت ، لقد حصلت على نسبة 100 بالمئة
تستطيع الآن الإنتقال إلى المرحلة التالية"
query wait "$verdict" --timeout 60 || { atspi dump >&2; fail "the verdict never showed"; }
if [ -n "${SCREENSHOTS:-}" ]; then import -window root "$SCREENSHOTS/passtest_verdict.png"; fi
click "حسنا"

query wait "الدرس الثاني" || fail "the hub did not come back after the verdict"
lock="يجب عليك إنهاء المرحلة السابقة قبل أن تبدأ  بالمرحلة الجديدة"
description="$(query description "الدرس الثاني")"
[ -z "$description" ] || fail "lesson 2 is still locked after the pass test: '$description'"
description="$(query description "الدرس الثالث")"
[ "$description" = "$lock" ] || fail "lesson 3 says '$description', expected it locked"

/usr/bin/python3 - "$work" <<'PY' || fail "the trainee file does not hold level 2 and test 1 at 100"
import pathlib, sqlite3, sys
files = [p for p in pathlib.Path(sys.argv[1]).iterdir() if p.name.lower() == "text.mdb"]
rows = sqlite3.connect(files[0]).execute(
    'SELECT "User Name", "Level", "Test1", "Test2" FROM "جدول1"').fetchall()
print(rows, file=sys.stderr)
sys.exit(0 if rows == [("شسي", 2, 100, None)] else 1)
PY

click "تقارير الطلاب"
query wait "بحث" || fail "the report never opened"
focus_newest_window "^راقم$"
xdotool key 38 39 40
sleep 0.3
xdotool key Return
query wait "100 %" || fail "the report does not show the score of 100"
# The grades are a column of fourteen labels, lesson 1 at the top: the score must be the first
# and the only one filled.
/usr/bin/python3 - <<'PY' || fail "the score of 100 is not lesson 1's grade alone"
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

def walk(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child)

def extents(node):
    return Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)

def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)

desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
app = next(a for a in apps if a is not None and a.get_name() == "raqim")
score = next(n for n in walk(app) if n.get_name() == "100 %" and showing(n))
left = extents(score).x
column = sorted((n for n in walk(score.get_parent())
                 if n.get_role() == Atspi.Role.LABEL and showing(n) and extents(n).x == left),
                key=lambda n: extents(n).y)
names = [n.get_name() for n in column]
print(names, file=sys.stderr)
sys.exit(0 if names == ["100 %"] + [""] * 13 else 1)
PY
echo "e2e_passtest: lesson 1's pass test typed on real keys opened lesson 2 and scored 100"
