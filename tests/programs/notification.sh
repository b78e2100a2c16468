#!/usr/bin/env bash
# A notification that falls due while the game runs arrives at a real notification service, on a bus of its own.
source "$(dirname "$0")/common.sh"

start_display
dbus-daemon --session --nofork --address "unix:path=$scratch/bus" &
eventually test -S "$scratch/bus"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
dunst -config /dev/null -print >"$scratch/shown" 2>/dev/null &
eventually dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
    string:org.freedesktop.Notifications &>/dev/null

# The game's own notifications keep out of the night, so the test puts its own into the schedule of a game that has
# been played: one for every second to come, because a slow start drops the first few.
data=$scratch/data
"$build/daub-drive" --data-dir "$data" --now "$(date +%FT%T)" <<<enter 2>/dev/null
now=$(date +%s)
for second in $(seq 60); do
    TZ=UTC printf '{"id": %d, "utc": "%(%FT%T)T", "title": "Wet paint", "text": "A gift 🎁", "icon": "icon_large"}\n' \
        "$second" $((now + second))
done | paste -sd , | sed 's/.*/[&]/' >"$data/notification-schedule.json"

"$build/daub" --data-dir "$data" --size 360x640 2>"$scratch/log" &
game=$!
eventually grep -q "summary: 'Wet paint'" "$scratch/shown"
for field in "appname: 'Daub'" "body: 'A gift 🎁'" "icon_large.png"; do
    eventually grep -q "$field" "$scratch/shown"
done

kill -TERM $game
wait $game || fail "the game did not quit in good order: $(<"$scratch/log")"
