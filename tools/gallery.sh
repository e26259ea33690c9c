#!/usr/bin/env bash
# Builds the release game and saves a 1280x720 picture of each moment of the game, one
# scenario script a moment (tools/gallery/NN_name.scn), played in a virtual display:
#
#   bash tools/gallery.sh [OUTDIR]        (default build/gallery)
#
# Prints one line per picture and exits 1, naming the moments, when a script fails; a
# failed moment's output is kept next to the pictures as NAME.log. GALLERY_JOBS sets how
# many moments play at once (default 4); extra arguments after OUTDIR name the moments to
# play (e.g. `tools/gallery.sh build/gallery 13_auction`), all of them when none are given.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# One moment: its own data folder (a fresh install), a fixed clock and seed so that the
# pictures of two runs compare. The window is the reference 1280x720 screen. Every frame
# is drawn, which costs far more than playing it; frames of 1/10 s of game time (the
# physics still steps at its own rate) make a moment six times quicker than at 60.
play_moment() {
  local script="$1" name data start status
  name="$(basename "$script" .scn)"
  data="$(mktemp -d "${TMPDIR:-/tmp}/gallery-$name.XXXXXX")"
  start=$SECONDS
  status=0
  rm -f "$GALLERY_OUT/$name.png"
  SDL_AUDIODRIVER=dummy "$GALLERY_EXE" --scenario "$script" --screenshot "$GALLERY_OUT/$name.png" \
    --data-dir "$data" --clock 2026-12-22T10:00:00Z --seed 1 --width 1280 --height 720 \
    --frame-time "${GALLERY_FRAME_TIME:-0.1}" \
    >"$GALLERY_OUT/$name.log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    printf '%-24s %s (%ds)\n' "$name" "$GALLERY_OUT/$name.png" "$((SECONDS - start))"
    rm -rf "$data" "$GALLERY_OUT/$name.log"
  else
    printf '%-24s FAILED (exit %d, %ds): %s\n' "$name" "$status" "$((SECONDS - start))" \
      "$(grep -m1 -E 'expected|gaveltown:|unknown|cannot' "$GALLERY_OUT/$name.log" || tail -n1 "$GALLERY_OUT/$name.log")"
    touch "$GALLERY_OUT/$name.failed"
    rm -rf "$data"
  fi
}

if [ "${1:-}" = "--play-moment" ]; then
  play_moment "$2"
  exit 0
fi
source "$here/tools/deps.sh"
gt_install_deps
cd "$here"
out="$(realpath -m "${1:-$here/build/gallery}")"
shift || true
cmake --preset release >/dev/null
cmake --build --preset release -j "$(gt_jobs)" --target gaveltown >/dev/null

scripts=()
if [ "$#" -gt 0 ]; then
  for name in "$@"; do
    [ -f "$here/tools/gallery/$name.scn" ] || { echo "gallery: no moment named $name" >&2; exit 2; }
    scripts+=("$here/tools/gallery/$name.scn")
  done
else
  # The longest scripts (the garage moments) first, so that they do not run alone at the end.
  mapfile -t scripts < <(ls -S "$here"/tools/gallery/*.scn)
fi
mkdir -p "$out"
export GALLERY_EXE="$here/build/release/app/gaveltown" GALLERY_OUT="$out"
rm -f "$out"/*.failed

# Every moment draws into its own window of one shared virtual display: the picture is
# read from the window's own back buffer, so windows on top of each other do not matter.
start=$SECONDS
jobs="${GALLERY_JOBS:-4}"
printf '%s\0' "${scripts[@]}" |
  xvfb-run -a -s "-screen 0 1280x720x24" xargs -0 -n1 -P "$jobs" bash "$here/tools/gallery.sh" --play-moment

failed=()
for f in "$out"/*.failed; do
  [ -e "$f" ] || continue
  failed+=("$(basename "$f" .failed)")
  rm -f "$f"
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "gallery: ${#failed[@]} of ${#scripts[@]} moments failed: ${failed[*]} (logs in $out)" >&2
  exit 1
fi
echo "gallery: ${#scripts[@]} pictures in $out ($((SECONDS - start))s)"
