#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures Raqim in build/ at the top of the source tree and builds it: everything, or only the
# targets named (scripts/run.sh names raqim_program, the program with its modules).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# One build at a time in build/: scripts/run.sh leaves the recordings building in the background,
# and two Ninjas in one folder would run the same steps and spoil its logs.
mkdir -p "$top/build"
exec 9>"$top/build/.build.lock"
if ! flock -n 9; then
    echo "build.sh: waiting for the build already running in build/ (build/recordings.log)" >&2
    flock 9
fi
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$top/build" --parallel "$(nproc)" "${targets[@]}"
