#!/usr/bin/env bash
# Draws the difficulty curve as SVG from two outputs of `quillmora-playtest levels`.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 CAREFUL.tsv RANDOM.tsv > difficulty.svg" >&2
    exit 2
fi

LC_ALL=C awk -F'\t' '
function x(level) { return 40 + 7 * level }
function y(percent) { return 240 - 2 * percent }
function point(wins) { return sprintf("%d,%d ", x($1 - 1000), y(100 * wins / $2)) }
function label(left, top, text, style) { printf "<text x=\"%d\" y=\"%d\" %s>%s</text>\n", left, top, style, text }

function band(from, to, low, high) {
    printf "<rect x=\"%g\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#e3f1dc\"/>\n",
        x(from - 0.5), y(high), 7 * (to - from + 1), 2 * (high - low)
}

function curve(points, colour, name, left) {
    printf "<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\"/>\n", points, colour
    label(left, 22, name, "fill=\"" colour "\" font-weight=\"bold\"")
}

NR == FNR { careful = careful point($3); threeStars = threeStars point($4); next }
{ random = random point($3) }

END {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 760 270\" font-family=\"sans-serif\" font-size=\"12\">"
    print "<rect width=\"760\" height=\"270\" fill=\"white\"/>"
    band(1, 10, 85, 100)
    band(11, 40, 55, 95)
    band(41, 100, 30, 85)
    for (percent = 0; percent <= 100; percent += 25) {
        printf "<path d=\"M%d %dH%d\" stroke=\"#ccc\"/>\n", x(0), y(percent), x(101)
        label(x(0) - 4, y(percent) + 4, percent "%", "text-anchor=\"end\"")
    }
    for (level = 10; level <= 100; level += 10)
        label(x(level), y(0) + 18, level, "text-anchor=\"middle\"")
    curve(threeStars, "#c98a00", "careful player gets three stars", 230)
    curve(random, "#8a5fb8", "random player wins", 480)
    curve(careful, "#1f7a3a", "careful player wins", 50)
    print "</svg>"
}' "$1" "$2"
