#!/usr/bin/env bash
# Builds every harness of tests/fuzz/ with clang and libFuzzer (address and
# undefined-behaviour sanitizers on) into build-fuzz/ and fuzzes each for the
# given seconds (default 600), starting from its seed corpus in
# tests/data/fuzz/<reader>/. Prints runs and crashes per harness; a crash,
# hang (over 1 s) or input needing over 2 GB leaves its input in
# build-fuzz/crashes/<reader>/ and makes the script fail.
#   scripts/fuzz.sh [SECONDS]     FUZZ_JOBS=n harnesses at once (default: half the cores)
#   scripts/fuzz.sh SECONDS READER...   only these harnesses (e.g. registry)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}

"$(dirname "$0")/install-deps.sh"
if ! command -v clang++ >/dev/null; then
  echo "Installing clang"
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends clang
fi

names=("${@:2}")
if [ "${#names[@]}" -eq 0 ]; then
  for harness in tests/fuzz/*Fuzz.cpp; do
    name=$(basename "$harness" Fuzz.cpp)
    names+=("$(echo "$name" | tr '[:upper:]' '[:lower:]')")
  done
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTA_FUZZ=ON -DORVANTA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${names[@]/#/fuzz_}"

# Fuzzes one harness until its time is up. A busy machine can stall a run past
# the time limit: a timeout counts only when its input is slow again when run
# alone; otherwise it is set aside and fuzzing goes on.
fuzz_one() {
  local name=$1 corpus=build-fuzz/corpus/$1 crashes=build-fuzz/crashes/$1 log=build-fuzz/fuzz_$1.log
  local unconfirmed=build-fuzz/unconfirmed/$1 end=$(( $(date +%s) + seconds )) left
  rm -rf "$crashes" "$unconfirmed"
  mkdir -p "$corpus" "$crashes" "$unconfirmed"
  : >"$log"
  while left=$(( end - $(date +%s) )); [ "$left" -gt 0 ]; do
    if QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/fuzz_$name" "$corpus" "tests/data/fuzz/$name" \
        -max_total_time="$left" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$crashes/" >>"$log" 2>&1; then
      break
    fi
    for timeout in "$crashes"/timeout-*; do
      [ -e "$timeout" ] || continue
      if QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/fuzz_$name" -timeout=1 -rss_limit_mb=2048 "$timeout" \
          >/dev/null 2>&1; then
        mv "$timeout" "$unconfirmed/"
      fi
    done
    [ -z "$(ls -A "$crashes")" ] || break
  done
}

# Leaks inside libraries we call are named in tests/sanitizers/lsan.supp.
# Quoted: the sanitizers split their options at spaces, which the checkout's
# path may hold.
export LSAN_OPTIONS="suppressions='$PWD/tests/sanitizers/lsan.supp':print_suppressions=0"

running=0
for name in "${names[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-12s %12s %8s %s\n' harness runs crashes "(unconfirmed timeouts)"
for name in "${names[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz_$name.log" |
    awk '{ sum += $2 } END { print sum + 0 }')
  crashes=$(find "build-fuzz/crashes/$name" -type f | wc -l)
  unconfirmed=$(find "build-fuzz/unconfirmed/$name" -type f | wc -l)
  printf '%-12s %12s %8s %s\n' "$name" "${runs:-0}" "$crashes" "($unconfirmed)"
  [ "$crashes" -eq 0 ] || failed=1
done
exit "$failed"
