#!/usr/bin/env bash
# Lines per second of varkan-calc on standard input: a file of LINES lines (default 1,000,000)
# cycling through the expressions of bench/expressions.txt (first column), run RUNS times
# (default 5) with x=0.5, y=2, z=3 (the values of the file's expected column) and the output
# thrown away; prints the best and the median.
#   scripts/calc-throughput.sh BUILD_DIR [RUNS] [LINES]   (a Release build dir)
set -euo pipefail
build=${1:?usage: scripts/calc-throughput.sh BUILD_DIR [RUNS] [LINES]}
runs=${2:-5}
lines=${3:-1000000}
here=$(cd "$(dirname "$0")/.." && pwd)
program="$build/varkan-calc"
[[ -x $program ]] || { echo "no $program: build the target varkan-calc first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -F'\t' -v n="$lines" '
  /^#/ || $1 == "" { next }
  { expr[count++] = $1 }
  END { for (i = 0; i < n; ++i) print expr[i % count] }' "$here/bench/expressions.txt" >"$work/input"

python3 - "$program" "$work/input" "$runs" "$lines" <<'PY'
import statistics, subprocess, sys, time
program, path, runs, lines = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
rates = []
for _ in range(runs):
    with open(path, "rb") as source:
        start = time.perf_counter()
        status = subprocess.run([program, "--var", "x=0.5", "--var", "y=2", "--var", "z=3"], stdin=source, stdout=subprocess.DEVNULL).returncode
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit("varkan-calc exited with %d" % status)
    rates.append(lines / seconds)
print("varkan-calc, %d lines, %d runs: best %.0f lines/s, median %.0f lines/s"
      % (lines, runs, max(rates), statistics.median(rates)))
PY
