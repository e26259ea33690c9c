#!/usr/bin/env bash
# Fuzzes each target under tests/fuzz for a while with clang's libFuzzer, under the
# address and undefined-behaviour sanitizers, starting from its checked-in corpus.
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]    (default 60 s; targets: scene
#   scenario remote_config ads_config store)
# Prints, per target, how long it ran, how many inputs it tried, the coverage reached and
# what it found. Findings are kept in build/fuzz/findings/TARGET; a crash found belongs in
# tests/fuzz/crashes/TARGET once fixed, where every build's tests replay it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tools/deps.sh"
gt_install_deps
gt_install_fuzz_deps
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene scenario remote_config ads_config store)

build="$here/build/fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
flags="$flags -gline-tables-only"
# clang warns where g++ does not; those are for the ordinary builds to settle, so its
# warnings stay warnings here (the launcher puts -Wno-error after the build's -Werror).
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    "-DCMAKE_CXX_COMPILER_LAUNCHER=sh;-c;exec \"\$0\" \"\$@\" -Wno-error" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DGT_FUZZ=ON -DGT_BUILD_BENCH=OFF >/dev/null
names=()
for t in "${targets[@]}"; do names+=("fuzz_$t"); done
cmake --build "$build" -j "$(gt_jobs)" --target "${names[@]}"

export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
# The scene and store targets write their input to a scratch file for each run: in memory
# that costs no disk syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
summary=()
for t in "${targets[@]}"; do
    work="$build/work/$t"
    findings="$build/findings/$t"
    rm -rf "$work"
    mkdir -p "$work" "$findings"
    cp -r "$here/tests/fuzz/corpus/$t/." "$work/"
    echo "== $t: fuzzing for $seconds s"
    touch "$build/$t.started"
    start=$(date +%s)
    set +e
    "$build/tests/fuzz/fuzz_$t" "$work" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$build/$t.log" 2>&1
    code=$?
    set -e
    ran=$(( $(date +%s) - start ))
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$build/$t.log" | tail -1 | grep -o '[0-9]*' || echo "?")
    found=$(find "$findings" -type f -newer "$build/$t.started" | wc -l)
    line="$t: ran ${ran} s, ${runs} inputs, coverage ${cov}, corpus $(find "$work" -type f | wc -l) files, new findings ${found}"
    [ $code -eq 0 ] || line="$line (stopped with status $code: see $build/$t.log)"
    summary+=("$line")
done
echo
printf '%s\n' "${summary[@]}"
