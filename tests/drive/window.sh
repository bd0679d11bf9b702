#!/usr/bin/env bash
# Plays `tarv` in a real window with real mouse and key events. Usage: window.sh BUILD-FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# eventually DESCRIPTION COMMAND...
eventually() {
    local description=$1
    shift
    local deadline=$((SECONDS + 40))
    while ((SECONDS < deadline)); do
        "$@" && return
        sleep 0.1
    done
    echo "This never happened: $description"
    cat "$work/log"
    exit 1
}

# The splash glows ember at its bottom edge. Xvfb's frame buffer file ends with the screen's rows, four bytes a pixel.
readonly width=400 height=600
glows() {
    local x=$1 y=$2 blue green red
    read -r blue green red < <(tail -c $((((height - y) * width - x) * 4)) "$work/Xvfb_screen0" | od -An -tu1 -N3)
    ((red > 100 && red < 120 && green < 50 && blue < 30))
}
not() { ! "$@"; }

# So many videos that only clicks get past them in time.
readonly videos=40
mkdir -p "$work/source/app/data"
{ echo file; for _ in $(seq $videos); do echo video/intro.txt; done; } >"$work/source/app/data/video.tsv"
"$build/bin/tarv-pack" "$work/source" "$work/videos" >/dev/null
cp -rs "$build/content" "$work/content"
cp --remove-destination "$work/videos/data/video.txt.varne" "$work/content/data/"

Xvfb -noreset -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" 3>"$work/display" 2>"$work/log" &
eventually "the display starts" test -s "$work/display"
export DISPLAY=":$(<"$work/display")" SDL_VIDEODRIVER=x11

launch() {
    "$build/bin/tarv" --size 200x300 --data "$work/data" --content "$work/content" 2>>"$work/log" &
    game=$!
    eventually "the splash is drawn" glows 102 447
    window=$(xdotool search --name '^Tarv$')
    xdotool windowfocus "$window"
}

launch
xdotool key Escape
eventually "Esc quits" not kill -0 $game 2>/dev/null
wait $game
eventually "the window goes" not glows 102 447

launch
xdotool windowmove "$window" 0 0 windowsize "$window" $width $height
eventually "the game fills the resized window" glows $((width - 2)) $((height - 2))
xdotool mousemove 2 2 click --repeat $((videos + 1)) --delay 30 1
eventually "clicks skip the videos" not glows $((width - 2)) $((height - 2))
kill $game
wait $game

# A window taller than the display is scaled down to fit it, keeping its shape.
"$build/bin/tarv" --size 600x900 --data "$work/data" --content "$work/content" 2>>"$work/log" &
game=$!
eventually "the tall window opens" xdotool search --name '^Tarv$'
fitted=$(xdotool getwindowgeometry "$(xdotool search --name '^Tarv$')" | sed -n 's/.*Geometry: //p')
[[ $fitted == 360x540 ]] || { echo "A 600x900 window on a ${width}x${height} display is $fitted"; exit 1; }
kill $game
wait $game
not grep '^error' "$work/log"
