#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, as a school installs the program: `cmake --install` into a staging root holds the
# program, its data, the recordings once, the desktop entry, the AppStream data, the icon, the
# manual page, the copyright file and the changelog, and the validators accept them; --help and
# --version answer without a display; the installed program, started with a fresh user data
# folder, signs a new trainee in and keeps the record in that folder, not beside its installed
# main.ini, and plays a dictation from the installed recordings.
# Usage: e2e_install.sh BUILD_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
build="$(cd "$1" && pwd)"
start_session "$build/src/app"

root="$WORK/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$LOGS/install.log" 2>&1 \
    || die "cmake --install failed: $(tail -n 5 "$LOGS/install.log")"
for file in bin/raqim share/raqim/main.ini share/raqim/media/mirdex/index.htm \
        share/applications/org.raqim.Raqim.desktop share/metainfo/org.raqim.Raqim.metainfo.xml \
        share/icons/hicolor/scalable/apps/org.raqim.Raqim.svg share/man/man1/raqim.1.gz \
        share/doc/raqim/copyright share/doc/raqim/changelog.gz; do
    [[ -e $root/usr/$file ]] && pass "installed: $file" || fail "not installed: $file"
done
# Every recording the build made, once, in the installed media folder, and none anywhere else.
made="$(cd "$build/src/app/media" && find . -name '*.opus' | sort)"
installed="$(cd "$root/usr/share/raqim/media" && find . -name '*.opus' | sort)"
everywhere="$(find "$root" -name '*.opus' -o -name '*.wav' | wc -l)"
if [[ -n $made && $installed == "$made" && $everywhere -eq $(wc -l <<<"$made") ]]; then
    pass "the $everywhere recordings are installed once, in share/raqim/media"
else
    fail "the recordings installed ($everywhere in all) are not the build's, once each"
fi
desktop-file-validate "$root/usr/share/applications/org.raqim.Raqim.desktop" \
    && pass "the desktop entry is valid" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.raqim.Raqim.metainfo.xml" \
        >"$LOGS/appstream.log" 2>&1 \
    && pass "the AppStream data is valid" \
    || fail "appstreamcli refuses the AppStream data: $(cat "$LOGS/appstream.log")"

for option in --help --version; do
    if answer="$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/raqim" "$option" 2>&1)" \
            && [[ $answer == *raqim* ]]; then
        pass "$option answers on standard output without a display"
    else
        fail "$option gave: $answer"
    fi
done

export XDG_DATA_HOME="$WORK/user-data"
APP_TAG=installed
PROGRAM="$root/usr/bin"
start_program --windowed
sign_in_new_trainee
wait_shown "الدرس الأول" || die "the hub never showed"
PROGRAM="$XDG_DATA_HOME/raqim" trainee_rows_are 'SELECT "User Name", "Level" FROM "جدول1"' \
    "[('$TRAINEE', 1)]" && pass "the record is in the user's data folder" \
    || fail "the new trainee's record is not in $XDG_DATA_HOME/raqim"
[[ -z "$(find "$root/usr/share/raqim" -iname text.mdb)" ]] \
    && pass "nothing is written beside the installed main.ini" \
    || fail "a trainee file was written into the installed data folder"

# Passage 3 read slowly: its first letter starts the installed recording, whose length shows.
click "اختبارات" || die "the hub offers no tests"
click "الاختبار الأول" || die "the speed chooser never showed the slow reading"
click "القطعة الثالثة" || die "the passage chooser never showed passage 3"
wait_described "الكلمة الحالية" "تقع" || die "the test did not open on passage 3"
focus_newest_window "^راقم$" || die "could not focus the test screen"
keys_for "ت" || die "no key types '$missing_character'"
xdotool key "${keys[@]}"
sleep 1
playing="$(atspi described "القراءة الصوتية")" || die "the recording's time is not shown"
[[ $playing =~ ^[0-9]{2}:[0-9]{2}\ /\ ([0-9]{2}):([0-9]{2})$ ]] \
    && [[ $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]})) -gt 60 ]] \
    && pass "the installed recording plays: $playing" \
    || fail "the installed recording does not play: '$playing'"
finish
