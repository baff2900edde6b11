#!/usr/bin/env bash
# Builds the program and runs the comparisons that say whether each tool is
# fast where the user waits: every benchmark drives the real window at real
# sizes beside an outside reference (find, cp -a + sync, a bare Qt window)
# measured in the same run, or against a budget of its own, and prints one
# BENCHROW line:
#   BENCHROW|tool|ours|reference|ratio|goal
# goal is "<= N x" of the reference where the row has one (ratio = ours /
# reference), else a budget for ours ("<= 100 ms") with "-" for reference and
# ratio. This script gathers those lines into one table. A benchmark that
# reports an error, a benchmark program that fails, or a comparison that
# prints no row gives a row that says "failed", and the script then exits 1.
#   scripts/bench.sh            every comparison
#   scripts/bench.sh ICON       only the rows whose benchmark filter matches ICON
# Rows that draw on a real X server (runner "x") share one Xvfb, started for
# the first of them; the others run offscreen. The whole output of every
# benchmark program is kept in build/bench.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
only=${1:-}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# Without a session's runtime folder Qt makes one in the temporary folder and
# leaves it there; the run's own goes with the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 0700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

# Xvfb picks a display free at its start and says which (-displayfd), so
# other X servers on the machine, started before or meanwhile, never collide.
display=
start_xvfb() {
  [ -n "$display" ] && return
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  display=:$(head -1 "$work/display")
  [ "$display" != : ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
}

# executable | benchmark filter | runner (empty: offscreen; x: on Xvfb)
comparisons=(
  "bench_icons|SearchWindow|"
  "bench_icons|ShowIconsAsFoundOnX|x"
  "bench_icons|IconCleanerThroughWindow|"
  "bench_icons|PrintAllIconsThroughWindow|"
  "bench_fonts|RingSetupListAtViewerLoad|"
  "bench_fonts|RingSetupListGrowsWithItsRecords|"
  "bench_fonts|TubeIntoOneFileGrowsWithItsFonts|"
  "bench_backup|BackupOfCaseProjects|"
  "bench_projects|ZipAllPeakMemoryStaysFlat|"
  "bench_platform|AtomicWriteOnAFuseDiskBesideManyFiles|"
  "bench_paint|FirstZoom|"
  "bench_shell|StartBesideBareQtWindow|x"
  "bench_shell|StartWithLargeSettingsBesideOrdinaryStart|x"
)

: >build/bench.log
: >"$work/rows"
for entry in "${comparisons[@]}"; do
  IFS='|' read -r exe filter runner <<<"$entry"
  [ -n "$only" ] && ! grep -qi -- "$only" <<<"$filter" && continue
  echo "running $exe $filter ..." >&2
  cmd=("build/bench/$exe" "--benchmark_filter=$filter")
  if [ "$runner" = x ]; then
    start_xvfb
    cmd=(env QT_QPA_PLATFORM=xcb DISPLAY="$display" "${cmd[@]}")
  fi
  status=0
  "${cmd[@]}" >"$work/out" 2>"$work/err" || status=$?
  { echo "== $exe $filter (exit $status)"; cat "$work/out" "$work/err"; } >>build/bench.log
  grep '^BENCHROW|' "$work/out" >>"$work/rows" || true
  # Google Benchmark prints "<name>  ERROR OCCURRED: '<why>'" for a run that
  # reported an error; it prints no row of its own.
  sed -n "s/^\([^ ]*\) .*ERROR OCCURRED: '\(.*\)'\$/BENCHROW|$exe \1|failed: \2|||/p" "$work/out" >>"$work/rows"
  if [ "$status" -ne 0 ]; then
    echo "BENCHROW|$exe $filter|failed: exit status $status|||" >>"$work/rows"
  elif ! grep -q -e '^BENCHROW|' -e 'ERROR OCCURRED' "$work/out"; then
    echo "BENCHROW|$exe $filter|failed: no row printed|||" >>"$work/rows"
  fi
done

echo
echo "| tool | ours | reference | ratio | goal |"
echo "|---|---|---|---|---|"
while IFS='|' read -r _ tool ours reference ratio goal; do
  echo "| $tool | $ours | $reference | $ratio | $goal |"
done <"$work/rows"
! grep -q '^BENCHROW|[^|]*|failed' "$work/rows"
