#!/bin/sh
# SIGTERM and SIGINT end every way of running in an orderly quit: the program exits by
# itself rather than dying of the signal, its quit callbacks run (the main menu's daily
# reward stores the moment the app was left), the device log records the end and the
# store was closed, its WAL emptied, which only the quit path does.
#   signals.sh GAVELTOWN WORK_DIR
set -u
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
export SDL_AUDIODRIVER=dummy
# In a sanitizer build, leaks of the system libraries under the window are not ours.
LSAN_OPTIONS="suppressions=$(dirname "$0")/../render/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
failures=0
fail() {
    echo "FAIL $1: $2"
    sed 's/^/    /' "$3" 2>/dev/null | tail -5
    failures=$((failures + 1))
}

# stored KEY DB: the text of a key in a store file, empty when absent.
stored() {
    python3 -c 'import sqlite3,sys
c = sqlite3.connect("file:" + sys.argv[2] + "?mode=ro", uri=True)
r = c.execute("SELECT value FROM settings WHERE key = ?", (sys.argv[1],)).fetchone()
print(r[0] if r else "")' "$1" "$2"
}

# run NAME SIGNAL STATUS ARGS...: starts the game, signals it once it plays.
run() {
    name=$1 signal=$2 want=$3
    shift 3
    dir="$work/$name"
    mkdir -p "$dir"
    "$@" --data-dir "$dir/data" >"$dir/out" 2>"$dir/err" &
    pid=$!
    # Under way once its store is open; a moment later it is playing.
    tries=0
    until [ -s "$dir/data/prefs.sqlite" ] || [ $tries -gt 300 ]; do tries=$((tries + 1)); sleep 0.1; done
    sleep 2
    kill -s "$signal" $pid 2>/dev/null
    # A run that does not end by itself is stopped hard, and fails.
    (sleep 60 && kill -s KILL $pid) >/dev/null 2>&1 &
    watchdog=$!
    wait $pid
    code=$?
    kill $watchdog 2>/dev/null
    log="$dir/data/logs/device.log"
    if [ $code -ne "$want" ]; then fail "$name" "exit status $code, expected $want" "$dir/err"; return; fi
    grep -q "gaveltown ends with status $want, interrupted by a signal" "$log" ||
        fail "$name" "the device log does not record an orderly end" "$log"
    if [ -s "$dir/data/prefs.sqlite-wal" ]; then fail "$name" "the store was not closed" "$log"; fi
    echo "ok $name: $signal ended it with status $code ($(date +%T))"
}

run headless-menu TERM 0 "$game" --headless --scene OV_MainMenu --seconds 10000000
[ -n "$(stored LeaveTimeData "$work/headless-menu/data/prefs.sqlite")" ] ||
    fail headless-menu "the quit callbacks did not run" "$work/headless-menu/err"
run headless-int INT 0 "$game" --headless --scene OV_Splash --seconds 10000000

printf 'scene OV_MainMenu\nstore set int marker 7\nwait 10000000\n' >"$work/long.scn"
run scenario TERM 2 "$game" --headless --scenario "$work/long.scn"
grep -q "interrupted" "$work/scenario/err" || fail scenario "no word of the interruption" "$work/scenario/err"
[ "$(stored marker "$work/scenario/data/prefs.sqlite")" = 7 ] ||
    fail scenario "the script's write is not in the store" "$work/scenario/err"

run autoplay TERM 1 "$game" --headless --autoplay 5
grep -q "interrupted after" "$work/autoplay/err" || fail autoplay "no word of the interruption" "$work/autoplay/err"

if command -v Xvfb >/dev/null 2>&1; then
    # Our own display, so the signal goes to the game and not to a wrapper.
    Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    tries=0
    while [ ! -s "$work/display" ] && [ $tries -lt 100 ]; do tries=$((tries + 1)); sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    run window TERM 0 "$game" --scene OV_MainMenu
    [ -n "$(stored LeaveTimeData "$work/window/data/prefs.sqlite")" ] ||
        fail window "the quit callbacks did not run" "$work/window/err"

    # With changes the store could not save (files may not grow past 16 KB, so SQLite's
    # WAL index cannot be made), the first signal keeps the window up a few seconds to
    # name them, and a second one closes it at once.
    for signals in 1 2; do
        name="window-unsaved-$signals"
        dir="$work/$name"
        mkdir -p "$dir"
        (
            trap '' XFSZ
            ulimit -f 32
            exec "$game" --scene OV_MainMenu --data-dir "$dir/data"
        ) >"$dir/out" 2>"$dir/err" &
        pid=$!
        tries=0
        until [ -e "$dir/data/prefs.sqlite" ] || [ $tries -gt 300 ]; do tries=$((tries + 1)); sleep 0.1; done
        sleep 2
        kill -s TERM $pid
        sleep 1
        [ "$signals" = 2 ] && kill -s TERM $pid
        sleep 1
        if kill -0 $pid 2>/dev/null; then up=yes; else up=no; fi
        (sleep 60 && kill -s KILL $pid) >/dev/null 2>&1 &
        watchdog=$!
        wait $pid
        code=$?
        kill $watchdog 2>/dev/null
        [ $code -eq 0 ] || fail "$name" "exit status $code, expected 0" "$dir/err"
        grep -q "could not save .*LeaveTimeData" "$dir/err" || fail "$name" "the unsaved keys are not named" "$dir/err"
        if [ "$signals" = 1 ] && [ $up = no ]; then fail "$name" "closed before naming what it could not save" "$dir/err"; fi
        if [ "$signals" = 2 ] && [ $up = yes ]; then fail "$name" "a second signal did not close it" "$dir/err"; fi
        echo "ok $name: still up a second after the last signal: $up"
    done
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
else
    echo "Xvfb is not installed; the window case is skipped"
fi

echo "$failures failed"
[ $failures -eq 0 ]
