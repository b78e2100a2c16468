#!/usr/bin/env bash
# Whatever stops a program from starting is reported in one line, with the right status.
source "$(dirname "$0")/common.sh"
unset DISPLAY
game=$build/daub
drive=$build/daub-drive

[[ $("$game" --version) == "daub "[0-9]* ]] || fail "no version"
[[ $("$game" --help) == *--data-dir* ]] || fail "no help"

refuses 2 --bogus "$game" --bogus
refuses 2 --size "$game" --size 540
refuses 2 --now "$drive" --now 2026-02-30T12:00:00
refuses 2 "FILE.KEY=VALUE" "$game" --set ads
refuses 2 "nothing.json" "$game" --set nothing.ads=false
refuses 2 "app.json: adds is not a known key" "$game" --set app.adds=false
refuses 2 "app.json: ads must be true or false" "$game" --set app.ads=maybe
refuses 2 "app.json: joystickConfig.alpha must be from 0 to 1" "$game" --set app.joystickConfig.alpha=2
refuses 1 "no display" "$game"

touch "$scratch/file"
refuses 1 "cannot use the data folder" "$game" --data-dir "$scratch/file/data"
mkdir "$scratch/busy"
refuses 1 "another copy" flock "$scratch/busy/.lock" "$game" --data-dir "$scratch/busy"

mkdir "$scratch/bare"
cp "$game" "$scratch/bare"
refuses 1 "missing asset" "$scratch/bare/daub"

refuses 1 "line 3 (tap Nothing): there is no object Nothing" "$drive" <<<$'# a comment\nwait 0.1\ntap Nothing'
refuses 1 "line 1 (wait soon)" "$drive" <<<'wait soon'
refuses 1 "timed out" "$drive" <<<'until errors 7 0.5'

# Every file of settings is checked at the start, whenever its feature first needs it.
for file in "$build"/assets/config/*.json; do
    refuses 2 "bogus is not a known key" "$drive" --set "$(basename "$file" .json).bogus=1" </dev/null
done

# A stream that is closed, or that nobody reads, fails the run in the usual way.
refuses 1 "cannot write the results" bash -c '"$0" >&-' "$drive" <<<'state'
refuses 1 "cannot write the results" bash -c 'yes state 2>&- | "$0" | true; exit "${PIPESTATUS[1]}"' "$drive"
refuses 1 "" bash -c '"$0" 2>&-' "$drive" <<<'nonsense'

"$drive" --data-dir "$scratch/endless" <<<$'state\nwait 1e9' >"$scratch/begun" 2>/dev/null &
endless=$!
eventually test -s "$scratch/begun"
kill -TERM $endless
eventually eval '! kill -0 $endless 2>/dev/null'

# A display whose graphics stop short of what the game draws with.
start_display
refuses 1 "OpenGL ES 3 is not available" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data-dir "$scratch/old-graphics"
