#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the dependencies, builds what the program needs to run (the program, its modules and
# its recordings; not the tests, which scripts/test.sh builds) and starts it with the shipped
# main.ini and media folder. Arguments go to the program (for example --windowed).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
echo "run.sh: building the program, its modules and its recordings (not the tests)" >&2
"$top/scripts/build.sh" raqim_program
exec "$top/build/src/app/raqim" "$@"
