#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Switches the program off in the middle of its writes, again and again, as a lab's PCs are at
# the bell, and counts what the trainee file kept.
#
# Each round starts a writer that records pass-test scores the way the pass test does (the
# test helper recordwriter, built with the tests) and kills it with SIGKILL after a random
# moment; every other round a second writer works on the same file at the same time and is
# left to finish. Every third round starts without a file, so that kills also land while the
# file is being created. After each kill the file is opened as the program opens it and checked
# by the engine's integrity check, and every score a writer confirmed since the file was made
# is looked for.
#
#   tools/records_kill_loop.sh [KILLS] [BUILD_FOLDER]      (defaults: 300, build)
#
# Prints one line per damaged file or lost score, and a summary.
set -euo pipefail

kills=${1:-300}
build=${2:-build}
writer=$build/tests/core/records/recordwriter
if [[ ! -x $writer ]]; then
    echo "no $writer: build the target recordwriter first" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program
history=$work/confirmed.log

damaged=0
lost=0
lost_here=0 # confirmed scores missing from the present file; they stay missing in later checks
refused=0
new_file_kills=0
confirmed=0

for ((round = 0; round < kills; round++)); do
    fresh=0
    if ((round % 3 == 0)); then
        lost=$((lost + lost_here))
        lost_here=0
        rm -rf "$folder"
        mkdir -p "$folder"
        : >"$history"
        fresh=1
    fi

    "$writer" record "$folder/" "K$round-" 3 1 14 >"$work/killed.log" 2>/dev/null &
    victim=$!
    partner=
    if ((round % 2 == 1)); then
        "$writer" record "$folder/" "P$round-" 2 1 7 >"$work/partner.log" 2>/dev/null &
        partner=$!
    fi
    # Start-up, creating the file and the first writes all take a few milliseconds here; on a
    # new file the kill comes sooner, to land in its creation more often.
    sleep "$(printf '0.%03d' $((RANDOM % (fresh ? 40 : 80))))"
    kill -9 "$victim" 2>/dev/null || true
    wait "$victim" 2>/dev/null || true
    if [[ -n $partner ]]; then
        wait "$partner" 2>/dev/null || true
        cat "$work/partner.log" >>"$history"
        refused=$((refused + $(grep -c '^fail' "$work/partner.log" || true)))
    fi
    cat "$work/killed.log" >>"$history"
    if ((fresh)) && ! grep -q '^ok' "$work/killed.log"; then
        new_file_kills=$((new_file_kills + 1))
    fi

    result=$("$writer" verify "$folder/" "$history")
    open=${result#open=}
    open=${open%% *}
    integrity=${result#*integrity=}
    integrity=${integrity%% *}
    missing=${result#*lost=}
    if ((missing > lost_here)); then
        echo "round $round: $((missing - lost_here)) more confirmed scores are not in the file: $result"
        lost_here=$missing
    fi
    if [[ $open != ok || $integrity != ok ]]; then
        damaged=$((damaged + 1))
        echo "round $round: the file is refused or damaged: $result"
        # A damaged file would be counted again in every later round: start anew.
        lost=$((lost + lost_here))
        lost_here=0
        rm -rf "$folder"
        mkdir -p "$folder"
        : >"$history"
    fi
    # Scores confirmed in this round; the history holds the earlier ones too.
    confirmed=$((confirmed + $(grep -c '^ok' "$work/killed.log" || true)))
    if [[ -n $partner ]]; then
        confirmed=$((confirmed + $(grep -c '^ok' "$work/partner.log" || true)))
    fi
done
lost=$((lost + lost_here))

echo "kills: $kills ($new_file_kills of them on a new file before its first score)"
echo "damaged or refused files: $damaged"
echo "confirmed scores: $confirmed; lost confirmed scores: $lost"
echo "writes refused with a message (by the writer left to finish): $refused"
