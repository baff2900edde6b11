#!/usr/bin/env bash
# Configures and builds everything into build/ (program, tests, benchmarks).
# Prints the build's wall time and CPU time (user + system of every compiler
# and linker it ran), so the cost is seen as the code grows.
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
command -v ccache >/dev/null && ccache --zero-stats >/dev/null
TIMEFORMAT='Build time: %R s wall, CPU %U s user + %S s system'
time cmake --build build --parallel "$(nproc)"
if command -v ccache >/dev/null; then
  ccache --show-stats | grep -E '^ *(Hits|Misses):' | head -2 | sed 's/^ */Compiler cache /' || true
fi
