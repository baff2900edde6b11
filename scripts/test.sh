#!/usr/bin/env bash
# Builds the program and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
echo "Test time: $(( $(date +%s) - start )) s"
