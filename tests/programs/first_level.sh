#!/usr/bin/env bash
# In a real window, a new player wins level 1 with the mouse and ends the game, and the next start is at level 2.
# The second argument says how the game is ended: by a signal, or by the window's close button.
source "$(dirname "$0")/common.sh"

start_display

data=$scratch/data
"$build/daub" --data-dir "$data" --size 360x640 &
game=$!
eventually xdotool search --onlyvisible --name Daub >"$scratch/window"
window=$(head -n 1 "$scratch/window")

swipe() {
    xdotool mousemove --window "$window" 180 320 mousedown 1 sleep 0.1 mousemove_relative -- "$1" "$2" sleep 0.1 \
        mouseup 1 sleep 0.3
}

# The level is a ring, so going round and round wins it however many swipes were lost while the game was loading.
go_round_and_check() {
    swipe 40 0
    swipe 0 -40
    swipe -40 0
    swipe 0 40
    grep -qs 'complete.*Level0001\|Level0001.*complete' "$data/analytics.jsonl"
}
eventually go_round_and_check

# What a window manager sends when its close button is pressed: xdotool cannot, and Debian's own Python has Xlib.
close_window() {
    /usr/bin/python3 - "$1" <<'SEND'
import sys
from Xlib import X, display
from Xlib.protocol import event

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
protocols, delete = (screen.intern_atom(name) for name in ("WM_PROTOCOLS", "WM_DELETE_WINDOW"))
request = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(request)
screen.flush()
SEND
}

ended() {
    ! kill -0 "$1" 2>/dev/null
}

case $2 in
    signal) kill -TERM $game ;;
    close) close_window "$window" ;;
    *) fail "no way to end the game called $2" ;;
esac
# The game takes well under a second to quit; a busy machine may take a few.
within 5 ended $game
wait $game || fail "the game did not quit in good order"

state=$("$build/daub-drive" --data-dir "$data" <<<$'enter\nstate')
[[ $state == *'"level":2,"maze":2,'* ]] || fail "the next start was at $state"
