#!/usr/bin/env bash
# bench/look.sh OUT [BEFORE]: a picture of every chapter into OUT, at 1280x720 with a fixed seed, 3 s into it, every
# frame before it drawn as in a window.
# With BEFORE, a folder that an earlier build filled, each chapter is compared with it: the root mean square difference
# and the largest, of 255, and the share of pixels off by more than 16 in a channel. Needs ImageMagick.
set -euo pipefail
out=$1
before=${2:-}
build=$(dirname "$0")/../build
mkdir -p "$out"
for level in Castle CaveGO Credits Desert DesertCave Dream FlyTransition Forest ForestToPark Gate Goblins HouseYard Park \
    Prison Room SeaDown SeaFly SeaUp Space; do
    printf 'chapter %s\nwait 3\nshot %s/%s.png\n' "$level" "$out" "$level" |
        "$build/vesk-drive" --size 1280x720 --seed 7 --every-picture - >/dev/null
    [[ -z $before ]] && continue
    share() { compare -metric "$@" "$before/$level.png" "$out/$level.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true; }
    differing=$(compare -metric AE -fuzz 6.3% "$before/$level.png" "$out/$level.png" null: 2>&1 || true)
    awk -v level="$level" -v rms="$(share RMSE)" -v largest="$(share PAE)" -v differing="$differing" 'BEGIN {
        printf "%-14s rms %5.2f  largest %3.0f  off by more than 16: %6.3f%%\n", level, rms * 255, largest * 255,
            100 * differing / (1280 * 720) }'
done
