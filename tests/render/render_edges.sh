#!/bin/sh
# Edge smoothing in the window. The scene RenderEdges holds a white square turned on
# black and, far off, a box with fine stripes. At the quality levels below smoothing
# (the game's Low and Medium, 1 and 3) the square's edges are hard: only black and
# white. At its High (4) they get in-between shades, also once the level is raised in a
# running game, and lowering it again makes them hard. The far stripes are filtered to
# a flat grey at any level, where unfiltered they beat against the pixels (moire).
#   render_edges.sh GAVELTOWN CHECKER CONTENT_DIR WORK_DIR
# Exit 77 (skipped) when xvfb-run is not installed.
set -u
game=$1 checker=$2 content=$3 work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed; the edge-smoothing test is skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

# shot NAME QUALITY... : the scene drawn at each quality level in turn, three frames
# each, and a picture of the last frame.
shot() {
    name=$1
    shift
    echo "scene RenderEdges" > "$work/$name.scn"
    for level in "$@"; do
        printf 'call Device.SetQualityLevel %s\nframes 3\n' "$level" >> "$work/$name.scn"
    done
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
        "$game" --content "$content" --scenario "$work/$name.scn" --data-dir "$work/$name" \
        --screenshot "$work/$name.png" >/dev/null || { echo "no picture of $name"; exit 1; }
}

square="320 230 270 260"
stripes="672 342 36 36"
failed=0
check() {
    name=$1
    shift
    "$checker" "$work/$name.png" --size 1280x720 --pixel 450 360 '#FFFFFF' 4 --pixel 100 100 '#000000' 4 \
        --spread $stripes 3 "$@" || failed=1
}

shot low 1
check low --soft $square 0 0
shot medium 3
check medium --soft $square 0 0
shot high 4
check high --soft $square 150 100000
shot raised 1 4
check raised --soft $square 150 100000
shot lowered 4 1
check lowered --soft $square 0 0
exit $failed
