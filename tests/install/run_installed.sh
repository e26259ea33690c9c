#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree elsewhere and
# plays a scenario and one autoplayed mission from it with the checkout and the build
# tree out of reach: where user namespaces allow, both are covered by empty folders for
# the game's run, so that any read of them fails; either way every content folder the game
# names in its log must lie inside the moved tree.
#   run_installed.sh BUILD_DIR SOURCE_DIR SCENARIO SEED
set -euo pipefail
build="$(cd "$1" && pwd -P)"
source_dir="$(cd "$2" && pwd -P)"
scenario="$3"
seed="$4"

work="$(mktemp -d "${TMPDIR:-/tmp}/gaveltown-installed-XXXXXX")"
work="$(cd "$work" && pwd -P)"
trap 'rm -rf "$work"' EXIT
case "$work/" in
  "$source_dir"/* | "$build"/*) echo "the temporary folder $work lies inside the tree it must not see" >&2; exit 1 ;;
esac

cmake --install "$build" --prefix "$work/staged" >/dev/null
# Nothing may depend on the prefix it was installed to.
mv "$work/staged" "$work/game"
game="$work/game"
for f in bin/gaveltown share/gaveltown/scenes/OV_Gameplay.json share/applications/gaveltown.desktop \
         share/icons/hicolor/256x256/apps/gaveltown.png share/icons/hicolor/64x64/apps/gaveltown.png \
         share/doc/gaveltown/README.md; do
  [ -e "$game/$f" ] || { echo "the installed tree lacks $f" >&2; exit 1; }
done
cp "$scenario" "$work/scenario.scn"
mkdir -p "$work/home"

# The game's runs, in a clean environment from inside the temporary folder.
play() {
  cd "$work"
  local run=(env -i "HOME=$work/home" "PATH=/usr/bin:/bin" SDL_AUDIODRIVER=dummy "$game/bin/gaveltown" --headless)
  "${run[@]}" --scenario "$work/scenario.scn" --data-dir "$work/scenario-data"
  "${run[@]}" --autoplay 1 --seed "$seed" --data-dir "$work/autoplay-data"
}

hidden=0
if unshare --user --map-root-user --mount true 2>/dev/null; then
  hidden=1
  # Both trees are covered in a mount namespace of the runs' own; the build tree first
  # in case it lies outside the checkout.
  export -f play
  export work game seed
  unshare --user --map-root-user --mount bash -euo pipefail -c '
    for tree in "$1" "$2"; do mount -t tmpfs -o size=1m gaveltown-hidden "$tree"; done
    if [ -e "$2/content" ] || [ -e "$1/content" ]; then echo "the trees are still visible" >&2; exit 1; fi
    play' hide "$build" "$source_dir"
else
  echo "note: no user namespaces here, so the trees stay visible; the log's content folders are checked instead"
  play
fi

# Whatever the hiding, the game read its content from the moved tree alone.
for log in "$work/scenario-data/logs/device.log" "$work/autoplay-data/logs/device.log"; do
  folders="$(grep -o 'content folder .*' "$log" | sed 's/^content folder //' | sort -u)"
  if [ "$folders" != "$game/share/gaveltown" ]; then
    echo "$log names these content folders, not only $game/share/gaveltown:" >&2
    echo "$folders" >&2
    exit 1
  fi
done
echo "installed game played from $game (trees hidden: $hidden)"
