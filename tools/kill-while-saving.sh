#!/usr/bin/env bash
# Kills the dev game at random moments while it saves, and checks each time that it starts again with
# its last flush whole. No other dev game may run: they share the console's port. Where others do,
# `unshare -n sh -c 'ip link set lo up && tools/kill-while-saving.sh'` gives it a port of its own.
#
#     tools/kill-while-saving.sh [kills]
set -euo pipefail
kills=${1:-200}
program=$(dirname "$0")/../build/dev/quillmora
home=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL $game; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none QUILLMORA_WINDOW=180x320

fail() {
    echo "after $done kills: $1" >&2
    cat "$home/errors" >&2
    exit 1
}

ask() {
    local answer
    echo "run $1" >&3 && read -r -t 60 answer <&3 && echo "$answer"
}

start() {
    "$program" >/dev/null 2>"$home/errors" &
    game=$!
    until { exec 3<>/dev/tcp/127.0.0.1/10001; } 2>/dev/null; do
        kill -0 $game || fail "the game does not start"
        sleep 0.02
    done
}

# Round n saves a list of many database pages, and then n itself. The answer is the last round.
save_rounds='local n = read("diamond")
    for round = n + 1, n + 20 do
        local rows = {}
        for i = 1, 8 do rows[i] = { name = string.rep("x", 3000), checkPoint = round, starCount = i } end
        save("friendInfo", rows)
        save("diamond", round)
    end
    return n + 20'

# The last round, or false when the list is torn or belongs to neither that round nor the next.
last_round='local n, rows = read("diamond"), read("friendInfo")
    local round = rows[1].checkPoint
    for i = 1, 8 do if rows[i].checkPoint ~= round then return false end end
    return (round == n or round == n + 1) and n'

done=0
interrupted=0
if { exec 3<>/dev/tcp/127.0.0.1/10001; } 2>/dev/null; then
    echo "another dev game holds the console's port" >&2
    exit 1
fi
start
while ((done < kills)); do
    confirmed=$(ask "${save_rounds//$'\n'/}") || fail "the game does not save"
    (sleep "0.$(printf %03d $((RANDOM % 300)))" && kill -KILL $game) &
    {
        while answer=$(ask "${save_rounds//$'\n'/}"); do confirmed=$answer; done
        wait
    } 2>/dev/null
    done=$((done + 1))

    start
    found=$(ask "${last_round//$'\n'/}") || fail "the game does not answer"
    [[ $found =~ ^[0-9]+$ ]] || fail "the save is torn: $found"
    ((found >= confirmed)) || fail "round $confirmed was flushed, and the save holds round $found"
    ! grep -q "save" "$home/errors" || fail "the game complains of its save"
    (((found - confirmed) % 20 == 0)) || interrupted=$((interrupted + 1))
done
echo "$kills kills, $interrupted of them in the middle of a run of saves: the last flush was always whole"
