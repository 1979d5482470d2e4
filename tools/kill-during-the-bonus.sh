#!/usr/bin/env bash
# Wins level 1001 on the dev game from an empty save, through the console, and kills the game at the
# given moments after the winning line, while the bonus runs. Each time it starts the game again and
# checks that the level, once won, holds at least the stars that the bar showed half a second before
# the kill, and that the total of stars grew by the level's stars alone. No other dev game may run: they share the
# console's port. Where others do, `unshare -n sh -c 'ip link set lo up && tools/kill-during-the-bonus.sh'`
# gives it a port of its own.
#
#     tools/kill-during-the-bonus.sh [seconds after the winning line...]
set -euo pipefail
moments=("$@")
((${#moments[@]})) || moments=(0.5 1 1.5 2 2.5 3 3.5 4 5 6 7 8 9 10)
program=$(dirname "$0")/../build/dev/quillmora
home=
game=
trap '[ -z "$game" ] || kill -KILL $game 2>/dev/null; [ -z "$home" ] || rm -rf "$home"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none QUILLMORA_WINDOW=180x320

fail() {
    echo "killed $kill s after the winning line: $1" >&2
    cat "$home/errors" >&2
    exit 1
}

ask() {
    local answer
    echo "run ${1//$'\n'/ }" >&3 && read -r -t 60 answer <&3 && echo "$answer"
}

start() {
    XDG_DATA_HOME=$home "$program" >/dev/null 2>>"$home/errors" &
    game=$!
    until { exec 3<>/dev/tcp/127.0.0.1/10001; } 2>/dev/null; do
        kill -0 $game || fail "the game does not start"
        sleep 0.02
    done
}

# Asks until the answer is true, for at most a minute.
await() {
    for _ in $(seq 600); do
        [ "$(ask "$1")" = true ] && return
        sleep 0.1
    done
    fail "waited in vain for: $1"
}

# Draws the line of three that does most for the green goal, as a finger would: one touch a step.
lines='function bestLine()
    local b = board()
    local at = {}
    for _, c in ipairs(b.cells) do
        if c.type >= 1 and c.type <= 5 and not c.covered then at[c.x * 100 + c.y] = c end
    end
    local best, bestWorth = nil, -1
    local function around(c, f)
        for dx = -1, 1 do for dy = -1, 1 do
            local n = at[(c.x + dx) * 100 + c.y + dy]
            if n and n ~= c and n.type == c.type then f(n) end
        end end
    end
    for _, first in pairs(at) do
        around(first, function(second) around(second, function(third)
            if third ~= first then
                local worth = (first.type == 3 and 2 or 0) + (first.y == third.y and 1 or 0)
                if worth > bestWorth then best, bestWorth = { first, second, third }, worth end
            end
        end) end)
    end
    return best
end
function draw(line)
    pending = {}
    for i, c in ipairs(line) do pending[#pending + 1] = { i == 1 and "began" or "moved", c.px, c.py } end
    pending[#pending + 1] = { "ended", line[#line].px, line[#line].py }
end
function nextTouch()
    local t = table.remove(pending, 1)
    if t then touch(t[1], t[2], t[3]) end
    return #pending == 0
end
return true'

# Plays lines until the goal is one green line from done, and leaves that line ready to draw.
play_to_the_last_line() {
    await 'return scene() == "game.view.scene.DramaScene"'
    ask "$lines" >/dev/null
    ask 'speed(8) battle(1001) return true' >/dev/null
    local greens=0
    for _ in $(seq 11); do
        await 'return board().ready'
        # After the first line the tutorial waits for a tap; one above the board does nothing else.
        ask 'touch("began", 320, 1090) return true' >/dev/null
        ask 'touch("ended", 320, 1090) return true' >/dev/null
        sleep 0.3
        await 'return board().ready'
        [ "$(ask 'local line = bestLine() draw(line) return line[1].type')" = 3 ] && greens=$((greens + 1))
        ((greens < 2)) || return 0
        await 'return nextTouch()'
    done
    fail "no second green line within the level's moves"
}

kill=
if { exec 3<>/dev/tcp/127.0.0.1/10001; } 2>/dev/null; then
    echo "another dev game holds the console's port" >&2
    exit 1
fi
for kill in "${moments[@]}"; do
    home=$(mktemp -d)
    start
    play_to_the_last_line
    ask 'speed(1) return true' >/dev/null
    await 'return nextTouch()'
    released=$EPOCHREALTIME
    deadline=$(echo "$released + $kill" | bc)
    samples=()
    while (($(echo "$EPOCHREALTIME < $deadline" | bc))); do
        stars=$(ask 'local ok, b = pcall(board) return ok and b.stars or -1') || fail "the game does not answer"
        samples+=("$EPOCHREALTIME $stars")
        sleep 0.05
    done
    kill -KILL $game
    killed=$EPOCHREALTIME
    wait $game 2>/dev/null || true
    game=

    # What the bar showed by half a second before the kill; -1 once the win scene had come.
    shown=0
    seen=0
    scene=battle
    timeline=
    for sample in "${samples[@]}"; do
        read -r at stars <<<"$sample"
        after=$(printf '%.1f' "$(echo "$at - $released" | bc)")
        if [ "$stars" = -1 ]; then
            [ "$scene" = "win scene" ] || timeline+=" win scene $after s"
            scene="win scene"
        elif ((stars > seen)); then
            timeline+=" star $stars $after s,"
            seen=$stars
        fi
        (($(echo "$at <= $killed - 0.5" | bc))) && ((stars > shown)) && shown=$stars
    done

    start
    await 'return scene() ~= "game.view.scene.LoadScene"'
    found=$(ask 'return read("1001").star .. " " .. read("star").count .. " " .. read("point")')
    read -r saved total point <<<"${found//\"/}"
    kill -KILL $game
    wait $game 2>/dev/null || true
    game=
    ! grep -q "save" "$home/errors" || fail "the game complains of its save"
    printf '%5s s, in the %s: the bar showed %s, the save holds %s of %s in all, point %s (seen:%s)\n' \
        "$kill" "$scene" "$shown" "$saved" "$total" "$point" "${timeline%,}"
    ((total == saved)) || fail "the level holds $saved stars and the total is $total"
    if ((point == 1001)); then
        # The turn of the winning line was not over: the level was not won yet, and holds no star.
        ((saved == 0)) || fail "the level holds $saved stars and is not passed"
    else
        ((saved >= shown)) || fail "the bar showed $shown stars and the save holds $saved"
    fi
    rm -rf "$home"
    home=
done
echo "${#moments[@]} kills after a winning line: the save always held the stars that the bar had shown"
