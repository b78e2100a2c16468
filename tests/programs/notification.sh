#!/usr/bin/env bash
# The prize wheel's reminder, scheduled by the game, arrives at a real notification service on a bus of its own.
source "$(dirname "$0")/common.sh"

start_display
dbus-daemon --session --nofork --address "unix:path=$scratch/bus" &
eventually test -S "$scratch/bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
dunst -config /dev/null -print >"$scratch/shown" 2>/dev/null &
eventually dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
    string:org.freedesktop.Notifications &>/dev/null

# Notifications keep out of the night, so the game lives in a time zone where it is now just past noon.
export TZ=DAUB$(($(date -u +%-H) - 12))
# In test mode the next free spin, and its reminder, come half a minute after a spin. The player spins a little in the
# past, so that the reminder is due soon after the game starts, but not so soon that a busy machine starts the game
# only after it: a reminder whose time has passed is dropped at the start.
data=$scratch/data
"$build/daub-drive" --data-dir "$data" --now "$(date -d '10 seconds ago' +%FT%T)" --set roulette.testMode=true \
    2>/dev/null <<'SCRIPT'
enter
console level 12
enter
wait 1
tap ButtonsBar/Roulette
wait 1
tap SpinButton
wait 7
SCRIPT
grep -q '"title": "Your free spin is ready! ' "$data/notification-schedule.json" || fail "the wheel scheduled no reminder"

"$build/daub" --data-dir "$data" --size 360x640 2>"$scratch/log" &
game=$!
eventually grep -q "summary: 'Your free spin is ready! " "$scratch/shown"
for field in "appname: 'Daub'" "body: 'Don't miss your chance! " "icon_large.png"; do
    eventually grep -qF "$field" "$scratch/shown"
done

kill -TERM $game
wait $game || fail "the game did not quit in good order: $(<"$scratch/log")"
