# Shared by ./play and ./check: installs what is missing, and builds.

# install_packages play|check|long
install_packages() {
    local list missing=() why=""
    case "$1" in
        play) list=$(sed '/^\[check\]/,$d' packages.txt) ;;
        check) list=$(sed '/^\[long\]/,$d' packages.txt) ;;
        long) list=$(cat packages.txt) ;;
    esac
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you: packages.txt lists what the build needs." >&2
        return
    fi

    local installed name purpose
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    while read -r name purpose; do
        case "$name" in "" | \#* | \[*) continue ;; esac
        grep -qxF "$name" <<<"$installed" && continue
        missing+=("$name")
        why+=$(printf '\n  %-20s %s' "$name" "$purpose")
    done <<<"$list"
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing with apt-get${as_root:+ (through sudo)}:$why"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1
    shift
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}
