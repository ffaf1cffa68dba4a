#!/usr/bin/env bash
# Installs the game into a folder of its own and moves it, plays the installed game up to the main menu with the source
# and build folders out of its sight, and checks what a desktop reads from the installation.
#
#   install_test.sh CMAKE SOURCE BUILD
set -euo pipefail
cmake=$1 source=$2 build=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

case "$scratch/" in "$source"/* | "$build"/*) fail "the scratch folder $scratch is within the checkout" ;; esac
"$cmake" --install "$build" --prefix "$scratch/installed" >/dev/null
# Moved, so that nothing can have been told where it was put.
prefix=$scratch/moved
mv "$scratch/installed" "$prefix"

for folder in "$source" "$build"; do
    if strings -a "$prefix/bin/vesk" | grep -F "$folder"; then fail "the program names $folder"; fi
done

# The game, run where the checkout is empty (the build folder first, as it may lie within the source folder) and its
# installation cannot be written to, as under /usr. Where no mount namespace may be made, every path it touches is
# traced instead.
traced=""
hide='mount -t tmpfs hidden "$1" && mount -t tmpfs hidden "$2" && mount --bind "$3" "$3" &&
    mount -o remount,bind,ro "$3" && shift 3 && exec "$@"'
if unshare --mount --map-root-user sh -c "$hide" sh "$build" "$source" "$prefix" true 2>/dev/null; then
    run=(unshare --mount --map-root-user sh -c "$hide" sh "$build" "$source" "$prefix")
else
    echo "The checkout cannot be hidden here, so the paths the game touches are traced instead"
    traced=$scratch/trace
    run=(strace -f -qq -e trace=%file -o "$traced")
fi
cd "$scratch"
"${run[@]}" env -i PATH=/usr/bin:/bin HOME="$scratch/home" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "$prefix/bin/vesk" --data-dir "$scratch/data" --log-level info 2>"$scratch/output" &
started=$!
game=$started

# The main menu looks up the last saved level as it starts, and the boot activates it once it is loaded.
menu=("info: MainMenu- last save level is: None" "info: Activating Main Menu")
for _ in $(seq 600); do
    grep -qF "${menu[1]}" output && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
# Under strace the game is strace's child, which strace would leave running.
[ -z "$traced" ] || game=$(pgrep -P "$started" || echo "$started")
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$started" || status=$?

cat output
[ "$status" = 0 ] || fail "the game ended with $status"
for line in "${menu[@]}"; do grep -qF "$line" data/vesk.log || fail "the main menu did not come up"; done
if grep -E '^[0-9:.]+ (error|critical):' data/vesk.log; then fail "the game logged an error"; fi
if [ -n "$traced" ] && grep -F -e "\"$source" -e "\"$build" "$traced"; then fail "the game looked into the checkout"; fi

# What a desktop reads: the entry, the metadata, and an icon of every size the entry's name is found at.
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} = 1 ] || fail "there should be one desktop entry"
desktop-file-validate "${entries[0]}"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "there is no scalable icon"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "there is no icon of the theme's own size"
for picture in "$prefix"/share/icons/hicolor/*x*/apps/"$icon".png; do
    size=$(basename "$(dirname "$(dirname "$picture")")")
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$picture")
    [ "${width}x$height" = "$size" ] || fail "the $size icon is ${width}x$height"
done
echo "installed, played up to the main menu and validated"
