#!/usr/bin/env bash
# Decodes every baked sound and measures it. All levels are dB below full scale.
# Usage: sound_levels.sh SOURCE_FOLDER AUDIO_FOLDER
set -euo pipefail
export LC_ALL=C

readonly sources=$1 audio=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly decoded=$work/decoded.wav
failures=0

expect() {
    awk "BEGIN { exit !($1) }" && return
    echo "$name: $2 (expected $1)"
    failures=$((failures + 1))
}

# Prints one row of SoX's statistics, taken after the given effects.
level() {
    sox "$decoded" -n "${@:2}" stats 2>&1 | awk -v row="^$1" '$0 ~ row { print ($4 == "-inf" ? -200 : $4) }'
}

checkEffect() {
    expect "$(level 'Pk lev' trim 0 0.01) > -50" "starts late"
    expect "$(level 'Pk lev' trim -0.002) < -50" "is cut off"
}

checkLoop() {
    local seconds step usualStep
    seconds=$(soxi -D "$decoded")
    [[ $name != music_* ]] || expect "$seconds >= 40" "is too short"
    expect "$(level 'RMS lev' trim 0 0.01) > -60" "has a gap at its start"
    expect "$(level 'RMS lev' trim -0.01) > -60" "has a gap at its end"
    # A click is a step between the last sample and the first, larger than those around it.
    read -r step usualStep < <(sox "$decoded" "$decoded" -t dat - trim "$(($(soxi -s "$decoded") - 220))s" 440s |
        awk '!/^;/ { n++; d = $2 > last ? $2 - last : last - $2; last = $2
                     if (n == 221) join = d; else if (n > 1 && d > usual) usual = d }
             END { print join, usual }')
    expect "$step <= 1.5 * $usualStep" "clicks where it loops"
}

: >"$work/music"
: >"$work/effects"
while read -r source; do
    family=$(awk '$1 == "loudness" { print $2 }' "$source")
    while read -r name; do
        lame --quiet --decode "$audio/$name.mp3" "$decoded"
        loudness=$(level 'RMS Pk' pad 0.3 0.1)
        expect "$(level 'Pk lev') < -0.5" "clips"
        expect "($loudness - ($family)) ^ 2 < 1" "is not as loud as its family"
        if [[ $source == */music/* ]]; then
            checkLoop
            echo "$loudness" >>"$work/music"
        else
            checkEffect
            echo "$loudness" >>"$work/effects"
        fi
    done < <(awk '$1 == "sound" { print $2 }' "$source")
done < <(find "$sources" -name '*.sound')

name=$audio
expect "$(sort -g "$work/music" | tail -1) < $(sort -g "$work/effects" | sed -n 1p)" "music drowns an effect"
expect "$(md5sum "$audio"/*.mp3 | sort | uniq -d -w 32 | wc -l) == 0" "two files are the same"
((failures == 0))
