#!/usr/bin/env bash
# Runs bench/evaluator_instructions under callgrind and prints the instructions per call of
# each loop, the ratios ours/muparser per expression and their medians.
#   scripts/evaluator-instructions.sh BUILD_DIR      (a Release build with -DVARKAN_BUILD_BENCH=ON)
set -euo pipefail
build=${1:?usage: scripts/evaluator-instructions.sh BUILD_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" \
  "$build/bench/evaluator_instructions" 2>/dev/null
python3 - "$out" <<'PY'
import glob, re, statistics, sys
counts = {}
for path in glob.glob(sys.argv[1] + "/cg*"):
    text = open(path).read()
    name = re.search(r"^desc: Trigger: Client Request: (\S+)", text, re.M)
    total = re.search(r"^summary: (\d+)", text, re.M)
    if name and total:
        counts[name.group(1)] = int(total.group(1)) / (2000 if name.group(1).startswith('eval') else 100)
kinds = ["eval", "evalxyz", "construct+compile", "compile"]
n = max(int(k.split("/")[2]) for k in counts)
ratios = {k: [] for k in kinds}
print("%-3s" % "#" + "".join("%28s" % (k + " ours/mu") for k in kinds))
for i in range(1, n + 1):
    row = "%-3d" % i
    for k in kinds:
        o, m = counts["%s/ours/%02d" % (k, i)], counts["%s/muparser/%02d" % (k, i)]
        ratios[k].append(o / m)
        row += "%10.0f %8.0f %8.2f" % (o, m, o / m)
    print(row)
print("median ratio ours/muparser (instructions): " +
      ", ".join("%s %.3f" % (k, statistics.median(ratios[k])) for k in kinds))
PY
