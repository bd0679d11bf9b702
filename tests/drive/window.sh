#!/usr/bin/env bash
# Plays `tarv` in a real window with real mouse and key events. Usage: window.sh BUILD-FOLDER
set -euo pipefail
build=$1
# Under the sanitizers, the list of the leaks they let pass is no message of the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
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
# Whether the pixel at X Y is about that colour.
looks() {
    local x=$1 y=$2 blue green red
    read -r blue green red < <(tail -c $((((height - y) * width - x) * 4)) "$work/Xvfb_screen0" | od -An -tu1 -N3)
    ((${red} - $3 < 16 && $3 - red < 16 && green - $4 < 16 && $4 - green < 16 && blue - $5 < 16 && $5 - blue < 16))
}

# So many videos that only clicks get past them in time.
readonly videos=40
mkdir -p "$work/source/app/data"
{ echo file; for _ in $(seq $videos); do echo video/intro.txt; done; } >"$work/source/app/data/video.tsv"
"$build/bin/tarv-pack" "$work/source" "$work/videos" >/dev/null
cp -rs "$build/content" "$work/content"
cp --remove-destination "$work/videos/data/video.txt.varne" "$work/content/data/"

Xvfb -noreset -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" 3>"$work/display" 2>"$work/xvfb.log" &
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
# A second game on the data folder in use is refused by name before it opens a window.
if "$build/bin/tarv" --data "$work/data" --content "$work/content" >"$work/second" 2>&1; then
    echo "A second game started on the data folder in use"
    exit 1
fi
grep -qF "Another game is playing from the data folder $work/data/" "$work/second" || { cat "$work/second"; exit 1; }
[[ $(xdotool search --name '^Tarv$' | wc -l) == 1 ]] || { echo "The second game opened a window"; exit 1; }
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

# A window destroyed from outside ends the game as a close does, and the local server with it.
launch
server=$(pgrep -f -- "tarv-server .*--data $work/data/server/")
xdotool windowkill "$window"
wait $game || { echo "A window destroyed from outside ended the game with $?"; exit 1; }
eventually "the server ends with the game" not kill -0 "$server" 2>/dev/null

# The rows FROM to TO of the screen once they have stopped changing, as a checksum.
settled() {
    local last= now
    for _ in $(seq 100); do
        sleep 0.3
        now=$(tail -c $(((height - $1) * width * 4)) "$work/Xvfb_screen0" | head -c $((($2 - $1) * width * 4)) | md5sum)
        [[ $now == "$last" ]] && { echo "$now"; return; }
        last=$now
    done
    echo "The screen never settles" >&2
    exit 1
}
wheel() { xdotool mousemove 200 300 click --repeat "$2" --delay 20 "$1"; }

# The wheel scrolls the hero roster as a drag would, and stops at its ends. A veteran has a long one.
echo 'login("Warden Wh")' >"$work/login.lua"
SDL_VIDEODRIVER=offscreen "$build/bin/tarv-drive" --data "$work/wheel" "$work/login.lua"
"$build/bin/tarv" --size 200x300 --data "$work/wheel" 2>>"$work/log" &
game=$!
eventually "the window opens" xdotool search --name '^Tarv$'
window=$(xdotool search --name '^Tarv$')
xdotool windowmove "$window" 0 0 windowsize "$window" $width $height
past_videos() { xdotool mousemove 2 2 click 1; looks 110 548 213 109 34; }
eventually "the login shows its orange button" past_videos
xdotool mousemove 200 548 click 1 # Enter the Vale
eventually "the day's news shows its red close button" looks 370 55 172 40 45
# A touch on the news as it opens may be lost; home has its shop there, so only the close button is touched.
close_news() {
    if looks 370 55 172 40 45; then xdotool mousemove 380 55 click 1; fi
    sleep 0.3
    looks 185 480 80 139 149
}
eventually "the news closes on the Heroes shield of home" close_news
xdotool mousemove 200 499 click 1 # Heroes
eventually "the heroes menu opens over it" looks 185 480 39 51 79
xdotool mousemove 224 473 click 1 # Roster, at the right of the menu's top row
eventually "the roster shows" looks 110 548 78 95 156
top=$(settled 130 520)
wheel 5 2
moved=$(settled 130 520)
wheel 5 60
bottom=$(settled 130 520)
wheel 5 3
[[ $moved != "$top" && $bottom != "$moved" && $(settled 130 520) == "$bottom" ]] || { echo "The wheel does not scroll the roster to its end"; exit 1; }
wheel 4 80
[[ $(settled 130 520) == "$top" ]] || { echo "The wheel does not bring the roster back to its top, untouched"; exit 1; }
kill $game
wait $game

# What the games printed is what a user can act on.
not grep -v '^warning: ' "$work/log"
