#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the dependencies, builds what the program needs to show its window (the program and its
# modules; not the tests, which scripts/test.sh builds) and starts it with the shipped main.ini
# and media folder. The dictation recordings, a minute and a half of processor time, are made
# after the program starts, beside it: until they are, the dictation screen says its recording
# is being made. Arguments go to the program (for example --windowed).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
echo "run.sh: building the program and its modules (not the tests); the dictation recordings" \
    "are made once it has started (build/recordings.log)" >&2
"$top/scripts/build.sh" raqim_program
# In a session of its own, so that closing the program or its terminal does not stop it; under
# build.sh's lock, so that no other build runs in build/ meanwhile; and at a low priority, so
# that the program starting beside it comes first.
setsid -f nice -n 10 flock "$top/build/.build.lock" \
    cmake --build "$top/build" --target raqim_recordings >"$top/build/recordings.log" 2>&1 </dev/null
exec "$top/build/src/app/raqim" "$@"
