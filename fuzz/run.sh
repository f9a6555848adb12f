#!/bin/sh
# Fuzzes every target of a fuzzing build (the fuzz preset) for a fixed time each:
#   fuzz/run.sh [BUILD_FOLDER [SECONDS]]        (default build/fuzz, 25 s)
# Inputs that find new paths collect in BUILD/fuzz/work/NAME. An input that crashes is left in
# BUILD/fuzz/found/NAME and fails the run: commit it under fuzz/crashes/NAME/ with its fix, so that
# every build replays it from then on.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-25}
status=0
found_any=no
# Every libFuzzer program of the build, fuzz_NAME; fuzz_seeds writes the seed corpus and is no target.
for program in "$build"/fuzz/fuzz_*; do
  name=${program##*/fuzz_}
  [ -x "$program" ] && [ "$name" != seeds ] || continue
  found_any=yes
  work=$build/fuzz/work/$name
  found=$build/fuzz/found/$name
  log=$build/fuzz/$name.log
  mkdir -p "$work" "$found"
  seeds="$build/fuzz/corpus/$name"
  # The crash inputs found so far seed the search too.
  [ -d "fuzz/crashes/$name" ] && seeds="$seeds fuzz/crashes/$name"
  if LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$found/" "$work" $seeds >"$log" 2>&1; then
    result=clean
  else
    result=FAILED
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $name: $result, ${runs:-?} runs in $seconds s, $(ls "$work" | wc -l) inputs in the corpus, $(ls "$found" | wc -l) crash inputs"
  if [ "$result" = FAILED ]; then
    tail -n 40 "$log"
  fi
done
if [ "$found_any" = no ]; then
  echo "fuzz: no fuzz programs in $build/fuzz (build the fuzz preset first)"
  exit 1
fi
exit $status
