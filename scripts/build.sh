#!/usr/bin/env bash
# Configures and builds everything into build/ (program, tests, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/install-deps.sh"
start=$(date +%s)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
echo "Build time: $(( $(date +%s) - start )) s"
