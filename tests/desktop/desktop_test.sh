#!/usr/bin/env bash
# Does to the built game what a desktop may: hangs up on it, puts a named pipe where its log goes, and has no display.
#
#   desktop_test.sh BUILD
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game=""
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT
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
echo "hung up on, given a pipe for a log and no display"
