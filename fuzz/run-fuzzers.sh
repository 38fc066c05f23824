#!/usr/bin/env bash
# Runs every fuzz target for a set time, all at once, each with its seeds from tests/fuzz/
# and a working corpus of its own in the build folder. Fails when any target finds a crash,
# a leak, a hang, a memory spike or a broken promise; the input is then in <build>/artifacts.
#
#   fuzz/run-fuzzers.sh BUILD_DIR SECONDS [TARGET...]
#
# The targets work in a folder of their own, so give them inputs by absolute path when
# replaying one: build/fuzz/fuzz/fuzz_map_file $PWD/build/fuzz/artifacts/crash-...
set -uo pipefail

build=$(cd "${1:?build folder}" && pwd)
seconds=${2:?seconds per target}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/tests/fuzz

# target  seed folder  longest input  most memory (MB): the TMX reader promises bounds of its
# own on entities and compressed layers, so it gets less room
table=(
  "map_file        map_file         65536  2048"
  "map_cells       map_file         65536  2048"
  "tile_descriptor tile_descriptor  4096   2048"
  "tile_bitmap     bitmap           65536  2048"
  "picture_script  picture_script   4096   2048"
  "bitmap_file     bitmap           65536  2048"
  "tmx_file        ../data/tiled    65536  512"
)

export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

mkdir -p "$build/logs" "$build/artifacts"
declare -A pids
for row in "${table[@]}"; do
  read -r target seed maxlen rss <<<"$row"
  if [ $# -gt 0 ] && [[ " $* " != *" $target "* ]]; then continue; fi
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss" -max_len="$maxlen"
           -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-")
  [ -f "$seeds/$target.dict" ] && options+=(-dict="$seeds/$target.dict")
  "$build/fuzz/fuzz_$target" "${options[@]}" "$corpus" "$seeds/$seed" >"$build/logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=()
for target in "${!pids[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$')
    echo "fuzz_$target: clean, ${runs:-?} inputs in ${seconds} s"
  else
    failed+=("$target")
    echo "fuzz_$target: FINDING (log: $build/logs/$target.log)"
    grep -E -A25 'ERROR: |Broken promise|==ERROR|runtime error|deadly signal|timeout' "$build/logs/$target.log" | head -60
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Findings in: ${failed[*]}"; exit 1; }
