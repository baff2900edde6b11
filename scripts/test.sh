#!/usr/bin/env bash
# Builds the program and runs every test, headless.
#   scripts/test.sh              the everyday build in build/, each test in
#                                a process of its own
#   scripts/test.sh --sanitize   a separate build in build-sanitize/ with the
#                                address and undefined-behaviour sanitizers;
#                                any report they make fails the test. The
#                                tests of each executable run in one process,
#                                which also shows what a test leaves behind
#                                for the next (and costs less under them)
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  scripts/install-deps.sh
  dir=build-sanitize
  # The benchmarks are left out: CI builds them in the everyday build.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_SANITIZE=ON \
    -DORVANTA_BUILD_BENCH=OFF >/dev/null
  TIMEFORMAT='Sanitizer build time: %R s wall, CPU %U s user + %S s system'
  time cmake --build "$dir" --parallel "$(nproc)"
  # The sanitizers split their options at spaces but within quotes, and the
  # checkout's path may hold one.
  supp() { printf "'%s/tests/sanitizers/%s'" "$PWD" "$1"; }
  export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$(supp asan.supp)"
  # Every report stops the test, but those that tests/sanitizers/ names: from
  # Qt's headers, leaks of libraries, and string reads inside the X keyboard
  # library.
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$(supp ubsan.supp)"
  export LSAN_OPTIONS="suppressions=$(supp lsan.supp):print_suppressions=0"
  leave_out=single
else
  scripts/build.sh
  dir=build
  leave_out=whole
fi
start=$(date +%s)
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300 --label-exclude "$leave_out"
echo "Test time: $(( $(date +%s) - start )) s"
