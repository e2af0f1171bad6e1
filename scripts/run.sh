#!/usr/bin/env bash
# Installs the dependencies, builds Raqim and starts it with the shipped main.ini and media
# folder. Arguments go to the program (for example --windowed).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "$top/build/src/app/raqim" "$@"
