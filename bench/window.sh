#!/usr/bin/env bash
# bench/window.sh [SECONDS] [ROUNDS]: the processor time of the whole game, every thread of the graphics driver's
# included, in a real 1280x720 window with software GL while the Park stands still; each round next to that of one of
# its backdrops alone, with nothing of the game around it, and of a bare window, one after the other. Needs Xvfb and
# xdotool; the window is reached as a player would, by the chapter menu.
set -euo pipefail
seconds=${1:-20}
rounds=${2:-3}
build=$(cd "$(dirname "$0")/../build" && pwd)
scratch=$(mktemp -d)
export DISPLAY=:77 LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
screen=$!
trap 'kill $screen 2>/dev/null || true; rm -rf "$scratch"' EXIT
sleep 1

# Share of one core that the process used over the seconds.
usage() {
    local ticks=$(getconf CLK_TCK) before after
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    echo "scale=1; 100 * ($after - $before) / $ticks / $seconds" | bc
}

# A save that has reached the Park, so that the chapter menu offers it.
printf 'chapter Park\nwait 5\n' | "$build/vesk-drive" --data-dir "$scratch/save" - >/dev/null
for round in $(seq "$rounds"); do
    rm -rf "$scratch/game" && cp -a "$scratch/save" "$scratch/game"
    "$build/vesk" --data-dir "$scratch/game" >/dev/null 2>&1 &
    game=$!
    sleep 6 && xdotool mousemove 295 431 click 1    # Chapters
    sleep 2 && xdotool mousemove 131 343 click 1    # the seventh, the Park
    sleep 12
    park=$(usage $game)
    kill $game && wait $game || true
    "$build/vesk-bench" --bare-window $((seconds + 10)) park/stage#jetty >/dev/null &
    alone=$!
    sleep 5
    backdrop=$(usage $alone)
    kill $alone && wait $alone || true
    "$build/vesk-bench" --bare-window $((seconds + 10)) >/dev/null &
    bare=$!
    sleep 5
    floor=$(usage $bare)
    kill $bare && wait $bare || true
    echo "round $round: the Park $park% of a core, its backdrop alone $backdrop%, a bare window $floor%"
done
