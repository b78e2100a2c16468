#!/usr/bin/env bash
# An installation runs from any folder, also after it has been moved, and brings its desktop entry and icon.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/first" >/dev/null
grep -qx "Exec=\"$scratch/first/bin/daub\"" "$scratch/first/share/applications/daub.desktop" || fail "no desktop entry"
mv "$scratch/first" "$scratch/moved"
[[ -s $scratch/moved/share/icons/hicolor/scalable/apps/daub.svg ]] || fail "no icon"

cd /
SDL_VIDEODRIVER=offscreen "$scratch/moved/bin/daub" 2>"$scratch/log" &
game=$!
eventually test -s "$XDG_DATA_HOME/daub/Saves/progress.bin"
kill -TERM $game
wait $game || fail "the game did not quit in good order: $(<"$scratch/log")"
! grep '^\[error' "$scratch/log" || fail "the game logged errors"
