#!/usr/bin/env bash
# In a real window, the mouse drags the test scene's slider by its knob and clicks its button.
source "$(dirname "$0")/common.sh"

start_display

"$build/daub-bench" --show 2>"$scratch/log" &
scene=$!
eventually xdotool search --onlyvisible --name "Daub test scene" >"$scratch/window"
window=$(head -n 1 "$scratch/window")
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 540x960"* ]] || fail "the window is not 540x960"
eventually grep -q 'The test scene is shown' "$scratch/log"

# The knob rests at the slider's left end, half of it beyond the track.
xdotool mousemove --window "$window" 240 822 mousedown 1 sleep 0.1 mousemove --window "$window" 300 822 sleep 0.1 \
    mousemove --window "$window" 400 822 sleep 0.1 mouseup 1
eventually grep -q 'The slider is at 0\.[6-9]' "$scratch/log"
xdotool mousemove --window "$window" 340 885 click 1
eventually grep -q 'The button was clicked' "$scratch/log"
