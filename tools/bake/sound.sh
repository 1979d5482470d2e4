#!/usr/bin/env bash
# Bakes every sound of one source file into an MP3 file. docs/formats.md describes the source.
# Usage: sound.sh SOURCE OUTPUT_FOLDER SOUNDFONT
set -Eeuo pipefail
set -o noglob
export LC_ALL=C
# -R makes noise the same in every bake.
export SOX_OPTS="-R -V1 --single-threaded"

if (($# != 3)); then
    echo "usage: $0 SOURCE OUTPUT_FOLDER SOUNDFONT" >&2
    exit 2
fi
readonly source=$1 output=$2 soundfont=$3
readonly rate=44100 drumChannel=10 number='^-?[0-9]+(\.[0-9]+)?$'
# The encoder overshoots a little, so a sound must stay this far below full scale.
readonly highestPeak=-1.5
# Melody and bass come first and stay in the middle; the other voices stand to the sides.
readonly pans=(64 64 40 88 52 76 34 94 64)
# General MIDI programs, counted from 0.
declare -rA programs=(
    [harpsichord]=6 [celesta]=8 [glockenspiel]=9 [musicbox]=10 [vibraphone]=11 [marimba]=12
    [xylophone]=13 [bells]=14 [accordion]=21 [guitar]=24 [bass]=32 [violin]=40 [tremolo]=44
    [pizzicato]=45 [harp]=46 [timpani]=47 [strings]=48 [choir]=52 [trumpet]=56 [trombone]=57
    [tuba]=58 [mutedtrumpet]=59 [horn]=60 [brass]=61 [oboe]=68 [bassoon]=70 [clarinet]=71
    [piccolo]=72 [flute]=73 [panflute]=75 [ocarina]=79 [banjo]=105 [kalimba]=108 [steeldrum]=114
    [drums]=0)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'fail "${BASH_COMMAND%% *} failed"' ERR

name="" line=0 soundLine=0 loudness=""

fail() {
    echo "$source:$line: ${name:+$name: }$1" >&2
    exit 1
}

needNumbers() {
    local value
    for value in "$@"; do
        [[ $value =~ $number ]] || fail "expected a number, found '$value'"
    done
}

calculate() { awk "BEGIN { print ($1) }"; }

beginSound() {
    name=$1 soundLine=$line
    [[ $name =~ ^[A-Za-z0-9_]+$ ]] || fail "a name has only letters, digits and underscores"
    tempo=240 key=C beats="" length="" reverb=20 score=""
    layers=() bars=()
}

addNotes() {
    local notes=$1 times=1 barLines
    ((${#bars[@]} > 0)) || fail "notes without a voice"
    if [[ $notes =~ ^([0-9]+)x\ (.*) ]]; then
        times=${BASH_REMATCH[1]} notes=${BASH_REMATCH[2]}
    fi
    barLines=${notes//[^|]/}
    for (( ; times > 0; times--)); do
        score+=$notes$'\n'
        bars[-1]=$((bars[-1] + ${#barLines}))
    done
}

addVoice() {
    local instrument volume notes index=${#bars[@]}
    read -r instrument volume notes <<<"$1"
    needNumbers "$volume"
    [[ -v programs[$instrument] ]] || fail "unknown instrument '$instrument'"
    ((index < ${#pans[@]})) || fail "more than ${#pans[@]} voices"
    score+="V:$((index + 1))"$'\n'
    if [[ $instrument == drums ]]; then
        score+=$'K:C\n'"%%MIDI channel $drumChannel"$'\n'
    else
        score+="%%MIDI program ${programs[$instrument]}"$'\n'
    fi
    score+="%%MIDI control 7 $volume"$'\n'"%%MIDI control 10 ${pans[index]}"$'\n'
    bars+=(0)
    [[ -z $notes ]] || addNotes "$notes"
}

addNoise() {
    local kind=$1 at gain seconds recipe envelope layer=$work/layer${#layers[@]}.sox
    read -r at gain seconds recipe <<<"$2"
    needNumbers "$at" "$gain" "$seconds"
    if [[ $kind == hit ]]; then
        envelope="fade t 0 -0 $seconds fade t 0 -0 $seconds fade t 0.001"
    else
        envelope="fade q $seconds fade t 0 -0 $seconds"
    fi
    # shellcheck disable=SC2086 # A recipe is a list of words.
    sox -r $rate -c 1 -n "$layer" synth "$seconds" $recipe $envelope gain -n "$gain" pad "$at"
    layers+=("$layer")
}

playScore() {
    local channels=$1 meter=none complaints
    [[ -z $beats ]] || meter=$beats/4
    printf '%s\n' X:1 "T:$name" "M:$meter" L:1/8 "Q:1/4=$tempo" '%%propagate-accidentals not' \
        "K:$key" "$score" >"$work/score.abc"
    abc2midi "$work/score.abc" -o "$work/score.mid" >"$work/log" || fail "$(<"$work/log")"
    # The voices of an effect may end at different times; those of a loop are counted in bars.
    complaints=$(sed -n '/quarter notes long/d; /^Error\|^Warning/p' "$work/log")
    [[ -z $complaints ]] || fail "$complaints"
    fluidsynth -niq -R 0 -C 0 -g 0.3 -r $rate -O s32 -o synth.dynamic-sample-loading=1 \
        -F "$work/score.wav" "$soundfont" "$work/score.mid"
    sox "$work/score.wav" "$work/score.sox" ${length:+trim 0 "$(calculate "$length + 0.1")"} channels "$channels" gain -n
    layers+=("$work/score.sox")
}

# Leaves headroom for the sum and the reverb; the loudness is set afterwards.
mixLayers() {
    local inputs=() layer
    ((${#layers[@]} > 0)) || fail "no voice, hit or swell"
    ((${#layers[@]} == 1)) || inputs=(-m)
    for layer in "${layers[@]}"; do inputs+=(-v 0.2 "$layer"); done
    sox "${inputs[@]}" "$work/mix.sox" pad 0 "${length:-2}" highpass 35 reverb "$reverb" 60 70
}

# What rings on past the last bar is laid over the first, as it would be in an endless performance.
foldLoop() {
    local count samples join
    ((${#bars[@]} > 0)) || fail "a loop needs a voice"
    for count in "${bars[@]}"; do
        ((count == bars[0])) || fail "the voices differ in their number of bars: ${bars[*]}"
    done
    samples=$((bars[0] * beats * 60 * rate / tempo))
    sox "$work/mix.sox" "$work/tail.sox" trim ${samples}s
    sox -m "$work/mix.sox" "$work/tail.sox" "$work/loop.sox" trim 0 ${samples}s
    # The encoder takes both ends to border on silence, so the loop is turned to begin at the
    # stillest sample of its last 40 ms.
    join=$(sox "$work/loop.sox" -t dat - trim -0.04 | awk '!/^;/ {
        n++; swing = $2 * $2 + $3 * $3
        if (n == 1 || swing < least) { least = swing; stillest = n }
    } END { print n - stillest }')
    sox "$work/loop.sox" "$work/loop.sox" "$work/cut.sox" trim $((samples - join))s ${samples}s
}

cutEffect() {
    [[ -n $length ]] || fail "needs a length or a loop"
    sox "$work/mix.sox" "$work/cut.sox" channels 1 gain -n -3 silence 1 1s 0.3% \
        fade h 0.001 "$length" "$(calculate "$length * 0.4")"
}

encode() {
    local loudest peak gain
    # stats ignores the first quarter second, hence the padding.
    read -r peak loudest < <(sox "$work/cut.sox" -n pad 0.3 0.1 stats 2>&1 |
        awk '/^Pk lev|^RMS Pk/ { printf "%s ", $4 } END { print "" }')
    [[ $loudest =~ $number ]] || fail "is silent"
    gain=$(calculate "$loudness - ($loudest)")
    (($(calculate "$peak + $gain <= $highestPeak"))) ||
        fail "would peak at $(calculate "$peak + $gain") dB: soften its attack or lengthen it"
    sox "$work/cut.sox" -b 24 "$work/final.wav" gain "$gain"
    # Unlike SoX, lame records the encoder's delay and padding, which the player then skips.
    lame --quiet --noreplaygain -V 3 -q 7 --resample 44.1 "$work/final.wav" "$output/$name.mp3"
}

finishSound() {
    [[ -n $name ]] || return 0
    local line=$soundLine channels=1
    [[ -z $beats ]] || channels=2
    [[ -n $loudness ]] || fail "the file gives no loudness"
    [[ -z $score ]] || playScore $channels
    mixLayers
    if [[ -n $beats ]]; then foldLoop; else cutEffect; fi
    encode
}

mkdir -p "$output"
mapfile -t lines <"$source"
for text in "${lines[@]}"; do
    line=$((line + 1))
    read -r word rest <<<"$text"
    [[ -n $word && $word != \#* ]] || continue
    if [[ -z $name ]]; then
        case $word in
            loudness) needNumbers "$rest"; loudness=$rest ;;
            sound) beginSound "$rest" ;;
            *) fail "expected 'loudness' or 'sound', found '$word'" ;;
        esac
    elif [[ $text == "    "* ]]; then
        addNotes "$word $rest"
    else
        case $word in
            sound) finishSound; beginSound "$rest" ;;
            length) needNumbers "$rest"; length=$rest ;;
            loop) needNumbers "$rest"; beats=$rest ;;
            tempo) needNumbers "$rest"; tempo=$rest ;;
            reverb) needNumbers "$rest"; reverb=$rest ;;
            key) key=$rest ;;
            voice) addVoice "$rest" ;;
            hit | swell) addNoise "$word" "$rest" ;;
            *) fail "unknown word '$word'" ;;
        esac
    fi
done
[[ -n $name ]] || fail "holds no sound"
finishSound
