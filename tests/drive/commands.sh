#!/usr/bin/env bash
# The programs' exit codes and messages. Usage: commands.sh BUILD-FOLDER
set -euo pipefail
bin=$1/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# refused MESSAGE COMMAND...
refused() {
    local message=$1
    shift
    if "$@" >"$work/output" 2>&1 || ! grep -qF -- "$message" "$work/output"; then
        echo "'$*' should have failed with '$message':"
        cat "$work/output"
        exit 1
    fi
}

echo 'equal(screen(), "Splash")' >"$work/good.lua"
printf 'wait(0.1)\nassert(false)\n' >"$work/bad.lua"
"$bin/tarv-drive" --size 720x1280 "$work/good.lua"
refused "bad.lua:2" "$bin/tarv-drive" "$work/bad.lua"
refused "expects WxH" "$bin/tarv-drive" --size 0x960 "$work/good.lua"
refused "http://HOST:PORT" "$bin/tarv-drive" --server elsewhere "$work/good.lua"
refused "tarv-drive" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$bin/tarv" --data "$work"

# The help names each option's argument and gives the defaults.
"$bin/tarv" --help >"$work/help"
grep -qE -- '--content DIR +Packed' "$work/help" && grep -qF -- '--size WxH=640x960' "$work/help" &&
    grep -qE -- '--data DIR=.+/tarv' "$work/help" || { echo "The help:"; cat "$work/help"; exit 1; }
