#!/usr/bin/env bash
# Builds the program and runs the comparisons that say whether each tool is
# fast where the user waits: every benchmark drives the real window offscreen
# at real sizes beside an outside reference (find, cp -a + sync, a bare Qt
# window, an ordinary start) measured in the same run, and prints one BENCHROW
# line. This script gathers those lines into one table.
#   scripts/bench.sh            every comparison
#   scripts/bench.sh ICON       only the rows whose benchmark name matches ICON
# The start-up comparisons need an X server; they run under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
only=${1:-}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# executable | benchmark filter | runner (empty, or xvfb for the start-up)
comparisons=(
  "bench_icons|SearchWindow|"
  "bench_icons|IconCleanerThroughWindow|"
  "bench_icons|PrintAllIconsThroughWindow|"
  "bench_fonts|RingSetupListAtViewerLoad|"
  "bench_backup|BackupOfCaseProjects|"
  "bench_paint|FirstZoom|"
  "bench_shell|StartBesideBareQtWindow|xvfb"
  "bench_shell|StartWithLargeSettingsBesideOrdinaryStart|xvfb"
)

for entry in "${comparisons[@]}"; do
  IFS='|' read -r exe filter runner <<<"$entry"
  [ -n "$only" ] && ! grep -qi -- "$only" <<<"$filter" && continue
  echo "running $exe $filter ..." >&2
  cmd=("build/bench/$exe" "--benchmark_filter=$filter")
  if [ "$runner" = xvfb ]; then
    cmd=(env -u QT_QPA_PLATFORM xvfb-run -a "${cmd[@]}")
  fi
  "${cmd[@]}" 2>&1 | tee -a "$log" >/dev/null || echo "BENCHROW|$exe $filter|failed|||" >>"$log"
done

echo
echo "| tool | ours | reference | ratio | goal |"
echo "|---|---|---|---|---|"
grep '^BENCHROW|' "$log" | while IFS='|' read -r _ tool ours reference ratio goal; do
  echo "| $tool | $ours | $reference | $ratio | $goal |"
done
