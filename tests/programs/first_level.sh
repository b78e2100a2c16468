#!/usr/bin/env bash
# In a real window, a new player wins level 1 with the mouse, and the next start is at level 2.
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

kill -TERM $game
wait $game || fail "the game did not quit in good order"

state=$("$build/daub-drive" --data-dir "$data" <<<$'enter\nstate')
[[ $state == *'"level":2,"maze":2,'* ]] || fail "the next start was at $state"
