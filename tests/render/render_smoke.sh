#!/bin/sh
# The window smoke test: runs the game under a virtual display on the smoke scene,
# takes a screenshot and checks that the world was drawn and the HUD sits where the
# scene puts it (colours of the top bar, the timer's fill and the bid button). Then the
# sheet of model pictures: each model drawn in its own colours (the car in the paint
# its picture asks for) on a transparent background, and the coin and gem icons.
#   render_smoke.sh GAVELTOWN CHECKER CONTENT_DIR WORK_DIR
# Exit 77 (skipped) when xvfb-run is not installed.
set -u
game=$1 checker=$2 content=$3 work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed; the window smoke test is skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
# In a sanitizer build, leaks of the system libraries under the window are not ours.
LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --content "$content" --scene RenderSmoke --data-dir "$work/data" \
    --screenshot "$work/shot.png" --after 1 || { echo "the game did not take its screenshot"; exit 1; }
"$checker" "$work/shot.png" --size 1280x720 --not-blank \
    --pixel 640 10 '#1E50C8' 12 \
    --pixel 8 70 '#1E50C8' 12 \
    --pixel 100 118 '#32D25A' 12 \
    --pixel 250 118 '#202024' 12 \
    --pixel 1060 675 '#F08020' 24 || exit 1
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --content "$content" --scene RenderPictures --data-dir "$work/data3" \
    --screenshot "$work/pictures.png" --after 1 || { echo "the game did not take the pictures' screenshot"; exit 1; }
"$checker" "$work/pictures.png" --size 1280x720 --not-blank \
    --pixel 22 22 '#203040' 6 \
    --pixel 120 120 '#637F54' 30 \
    --pixel 232 22 '#203040' 6 \
    --pixel 330 120 '#E62323' 30 \
    --pixel 750 330 '#B3700A' 30 \
    --pixel 960 330 '#66CCFF' 30 || exit 1
# A scenario with a screenshot plays in the window and saves the state it ends in.
printf 'scene RenderSmoke\nframes 30\n' > "$work/smoke.scn"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --content "$content" --scenario "$work/smoke.scn" --data-dir "$work/data2" \
    --screenshot "$work/scenario.png" || { echo "the scenario in the window did not take its screenshot"; exit 1; }
exec "$checker" "$work/scenario.png" --size 1280x720 --not-blank \
    --pixel 640 10 '#1E50C8' 12 \
    --pixel 8 70 '#1E50C8' 12 \
    --pixel 1060 675 '#F08020' 24
