# Shared by the tests that run the programs themselves. Each test gets the build folder as its argument.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/home ALSOFT_DRIVERS=null
export LSAN_OPTIONS=suppressions=$(realpath "$(dirname "$0")")/leaks.supp:print_suppressions=0
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses STATUS TEXT COMMAND...: the command ends with that status and one line that holds the text.
refuses() {
    local wanted=$1 text=$2 status=0
    shift 2
    "$@" >/dev/null 2>"$scratch/stderr" || status=$?
    local said
    said=$(grep -v '^\[' "$scratch/stderr" || true)
    [[ $status == "$wanted" ]] || fail "$* ended with $status, not $wanted: $said"
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# within SECONDS COMMAND...: repeats the command until it succeeds, for up to that many seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.1
    done
}

# eventually COMMAND...: the same for up to a minute.
eventually() {
    within 60 "$@"
}

# Starts an X server without a screen, for the programs that follow.
start_display() {
    Xvfb -displayfd 3 -screen 0 800x1000x24 3>"$scratch/display" 2>/dev/null &
    eventually test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}
