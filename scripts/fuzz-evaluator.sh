#!/usr/bin/env bash
# Builds the expression evaluator's fuzz target (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it, in one process, for the given
# number of seconds. Inputs that fail are written to build-fuzz/artifacts/.
#   scripts/fuzz-evaluator.sh SECONDS
set -euo pipefail
seconds=${1:?usage: scripts/fuzz-evaluator.sh SECONDS}
cd "$(dirname "$0")/.."
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARKAN_BUILD_GUI=OFF -DVARKAN_BUILD_TESTS=OFF -DVARKAN_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target fuzz_evaluator
mkdir -p "$build/corpus" "$build/artifacts"
# The corpus grows in build-fuzz/corpus; fuzz/seeds holds the starting inputs. The slowest
# inputs that are not faults (a cumulative Poisson sum of a million terms, evaluated some
# twenty times by the three parsers, under the sanitizers) take about 12 s.
exec "$build/fuzz/fuzz_evaluator" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
  -dict=fuzz/evaluator.dict -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
  "$build/corpus" fuzz/seeds
