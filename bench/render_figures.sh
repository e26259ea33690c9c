#!/bin/sh
# The town's frame at each graphics setting (render_bench's BM_GameplayFrame/Low,
# Medium and High) on Mesa's software renderer, once with as many renderer threads as
# the pinned cores and once with two (LP_NUM_THREADS=2), each REPEAT times. On a shared
# machine pin the runs to a few cores and compare ratios: fps is the frame's wall time,
# cpu_ms the work of every thread of the process, which other load disturbs far less;
# the benchmark's CPU column is the main thread alone.
#   bench/render_figures.sh BUILD_DIR [CORES] [REPEAT]    e.g. build/release 8-11 3
set -eu
build=$1 cores=${2:-0-3} repeat=${3:-1}
bench="$build/bench/render_bench"
first=${cores%-*} last=${cores#*-}
threads=$((last - first + 1))
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "render_figures: xvfb-run is not installed" >&2
    exit 1
fi
for lp in "$threads" 2; do
    i=0
    while [ "$i" -lt "$repeat" ]; do
        echo "LP_NUM_THREADS=$lp on cores $cores, run $((i + 1))"
        LP_NUM_THREADS=$lp SDL_AUDIODRIVER=dummy taskset -c "$cores" \
            xvfb-run -a -s "-screen 0 1280x720x24" "$bench" --benchmark_filter='BM_GameplayFrame/' 2>/dev/null |
            grep '^BM_'
        i=$((i + 1))
    done
done
