#!/usr/bin/env bash
# Does to the built game what a desktop may: hangs up on it, puts a named pipe where its log goes, has no display, and
# does not grant a full screen.
#
#   desktop_test.sh BUILD
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game=""
server=""
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# start NAME [VARIABLE=VALUE...]: the game on the data folder NAME, its console in NAME.out.
start() {
    local name=$1
    shift
    mkdir -p "$name"
    env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$@" \
        "$build/vesk" --data-dir "$scratch/$name" --log-level info >"$name.out" 2>&1 &
    game=$!
}

# until_menu NAME: waits for the main menu, as the console tells it.
until_menu() {
    for _ in $(seq 600); do
        grep -qF "Activating Main Menu" "$1.out" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    cat "$1.out"
    fail "$1: the main menu did not come up"
}

# ends SIGNAL: sends it, and leaves the game's exit status in $status.
ends() {
    status=0
    kill "-$1" "$game"
    wait "$game" || status=$?
    game=""
}

# A hang-up, as when the terminal closes or the session ends, is a quit like any other.
start hangup
until_menu hangup
ends HUP
[ "$status" = 0 ] || fail "a hang-up ended the game with $status"
grep -qF "Activating Main Menu" hangup/vesk.log || fail "the log lost its lines"

# A named pipe where the log goes holds nothing up, and is left as it was.
mkdir pipe
mkfifo pipe/vesk.log
start pipe
until_menu pipe
grep -qF "pipe/vesk.log is not a plain file" pipe.out || fail "the pipe was not refused"
ends TERM
[ "$status" = 0 ] || fail "the game without a log ended with $status"
[ -p pipe/vesk.log ] || fail "the pipe was replaced"

# Without a display the reason is in the log as well as on the console.
status=0
env SDL_VIDEODRIVER=nowhere "$build/vesk" --data-dir "$scratch/dark" >dark.out 2>&1 || status=$?
[ "$status" = 1 ] || fail "the game without a display ended with $status"
grep -qF "there is no display" dark/vesk.log || fail "the log does not say why the game did not start"
[ "$(grep -c "there is no display" dark.out)" = 1 ] || fail "the console should say it once"

# A full screen that is not granted: a display of 1920 x 1080 with no window manager to honour the wish leaves the
# window at the 1280 x 720 it opens at. The game draws for that window, so its first button lies where the title is
# composed to have it, and a click there reaches it.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>display 2>xvfb.out &
server=$!
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
[ -s display ] || fail "no display to try a full screen on: $(cat xvfb.out)"
screen=":$(cat display)"
mkdir denied
env DISPLAY="$screen" LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null \
    "$build/vesk" --data-dir "$scratch/denied" --fullscreen --log-level info >denied.out 2>&1 &
game=$!
until_menu denied
window=$(DISPLAY="$screen" xdotool search --name '^Vesk$' | head -n 1)
size=$(DISPLAY="$screen" xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$size" = 1280x720 ] || fail "the window is $size, where the display was to grant no full screen"
for _ in $(seq 20); do
    sleep 0.5
    DISPLAY="$screen" xdotool mousemove --window "$window" 296 349 click 1
    grep -qF "Main Menu- New Game" denied.out && break
done
grep -qF "Main Menu- New Game" denied.out || fail "a click on New Game, where the window shows it, did nothing"
ends TERM

echo "hung up on, given a pipe for a log, no display and no full screen"
