#!/usr/bin/env bash
# Runs every benchmark program of a benchmark build (BUILD/bench/bench_*) with its benchmarks
# in random interleaving and BENCH_REPETITIONS repetitions (default 7), then prints one table
# of every figure: min and median over the repetitions, beside its yardstick and goal where
# bench/goals.tsv names them. A new program in bench/ is run and shown without more ado; a
# line in bench/goals.tsv gives one of its figures a yardstick and a goal.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for bench in "$build"/bench/bench_*; do
  [ -x "$bench" ] || continue
  name=$(basename "$bench")
  echo "== $name" >&2
  "$bench" --benchmark_enable_random_interleaving=true --benchmark_repetitions="${BENCH_REPETITIONS:-7}" \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.log" 2>&1 ||
    { status=1; tail -n 5 "$out/$name.log" >&2; }
done
python3 "$here/benchmark-table.py" "$here/../bench/goals.tsv" "$out"/*.json
exit $status
