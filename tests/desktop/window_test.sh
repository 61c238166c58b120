#!/usr/bin/env bash
# The real game in a real window. Run under xvfb-run, with the game's path as the argument.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

eventually() {
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do "$@" && return; sleep 0.1; done
    fail "it never came about that $*"
}

# The title has a blue sky in its top left corner, and the level choice a pink wall.
corner_is() {
    xwd -silent -id "$window" | python3 -c '
import struct, sys
dump = sys.stdin.buffer.read()
header = struct.unpack(">25I", dump[:100])
start = header[0] + 12 * header[19] + 120 * header[12] + 4 * 4
blue, _, red = dump[start:start + 3]
sys.exit({"sky": blue > 240 and red < 215, "wall": red > 245 and 200 < blue < 245}[sys.argv[1]] != True)' "$1"
}

refuses_in_one_line() {
    local said
    said=$("$@" 2>&1) && fail "$* succeeded"
    [[ $said == "Cuddleton cannot "* && $said != *$'\n'* ]] || fail "$* said: $said"
}

export SDL_AUDIODRIVER=dummy
cp "$game" "$scratch/game"
refuses_in_one_line "$scratch/game"
refuses_in_one_line env -u DISPLAY -u WAYLAND_DISPLAY "$game"

SDL_VIDEODRIVER=x11 "$game" &
pid=$!
eventually xdotool search --onlyvisible --name '^Cuddleton$'
window=$(xdotool search --onlyvisible --name '^Cuddleton$')
xdotool windowfocus "$window"
eventually corner_is sky

# The play button slides in first, so it may take more than one try.
click_play() { corner_is wall || { xdotool mousemove --window "$window" 524 586 click 1; sleep 1; false; }; }
eventually click_play
xdotool key Escape
eventually corner_is sky
xdotool key Escape
wait $pid || fail "the game left with status $?"
