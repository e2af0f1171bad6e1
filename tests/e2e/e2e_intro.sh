#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, on a private X server: from the main menu the keyboard introduction names the part
# under the real pointer, its next button leads to the finger screen, which lists the keys of the
# finger under the pointer, and its exit button leads back to the menu.
# Usage: e2e_intro.sh FOLDER_OF_THE_RAQIM_BINARY
# With OUTDIR set, both screens with a part or a finger pointed at, and the logs, are kept there.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
start_session "$1"
copy_program intro
start_program --windowed

# point_at NAME: moves the real pointer onto the middle of the element called NAME.
point_at() {
    local point
    wait_shown "$1" || return 1
    point="$(atspi centre "$1")" || return 1
    xdotool mousemove 1 1
    # shellcheck disable=SC2086
    timeout "$WAIT" xdotool mousemove --sync $point
}

click "أساسيات لوحة المفاتيح" || die "could not open the keyboard introduction from the menu"
wait_shown "KeyBoard Parts" || die "the keyboard parts screen did not open on its English title"

point_at "مفتاح العالي" || die "no Shift key to point at"
if wait_shown "Shift"; then
    pass "pointing at Shift names it in English"
else
    fail "pointing at Shift does not name it"
fi
point_at "مفتاح الحروف الكبيرة" || die "no Caps Lock key to point at"
wait_shown "Caps Lock" || fail "pointing at Caps Lock does not name it"
screenshot intro_parts.png

click "التالي" || die "could not click the next button"
wait_shown "يسار" || die "the finger screen did not open"
point_at "بنصر اليد اليمنى" || die "no right ring finger to point at"
if wait_shown ". / × ) ز م خ 9"; then
    pass "pointing at the right ring finger lists its keys"
else
    fail "pointing at the right ring finger does not list its keys"
fi
screenshot intro_fingers.png

click "خروج" || die "could not click the exit button of the finger screen"
if wait_shown "أساسيات لوحة المفاتيح"; then
    pass "the finger screen leads back to the main menu"
else
    fail "the main menu did not come back"
fi
finish
