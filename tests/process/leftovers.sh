#!/bin/sh
# What a headless run leaves behind, started with the loosest umask: a data folder that
# is its user's alone (folders 0700, files 0600), and nothing of a sound server in the
# user's runtime, configuration or temporary folders. The narrator speaks, so the speech
# library starts.
#   leftovers.sh GAVELTOWN SCENARIO_CONTENT WORK_DIR
set -u
game=$1 content=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/tmp" "$work/run"
printf 'scene ScnEmpty\nset Narrator.line "Sold"\ncall Narrator.SpeakFemale\nframes 5\nexpect said "Sold" female\n' \
    >"$work/speak.scn"
status=0
(
    umask 000
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
        exec "$game" --headless --content "$content" --scenario "$work/speak.scn" --data-dir "$work/data"
) >"$work/out" 2>&1 || { echo "FAIL: the run failed"; cat "$work/out"; status=1; }

found=$(find "$work" -name '*pulse*')
if [ -n "$found" ]; then echo "FAIL: a sound server's folders were made: $found"; status=1; fi
loose=$(find "$work/data" \( -type d ! -perm 0700 \) -o \( -type f ! -perm 0600 \))
if [ -n "$loose" ]; then
    echo "FAIL: not private to the user:"
    for f in $loose; do stat -c '    %a %n' "$f"; done
    status=1
fi
[ $status -eq 0 ] && echo "ok: private data folder, no sound server touched"
exit $status
