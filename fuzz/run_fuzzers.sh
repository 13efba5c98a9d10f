#!/usr/bin/env bash
# Runs every fuzz target built in BUILD for SECONDS each, one after the other,
# on a working corpus in BUILD/work/TARGET/ seeded from fuzz/corpus/TARGET,
# the kept crash inputs of fuzz/regressions/TARGET and the example files.
# Exits non-zero when a target found a fault; its input is then in
# BUILD/work/TARGET/artifacts/.
#   usage: fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(line_read_fuzzer mealmaster_rewrite_fuzzer compuchef_rewrite_fuzzer whole_run_fuzzer)
fi
# The targets write and read files on every input: a memory file system is
# several times faster than a disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# Seeds from the example files, and from the real recipe files of the shared
# folder beside the source tree when it is there: whole files for the line
# read and the whole run, pieces of 40 lines for the whole run too, and every
# line (as a read delivers it, after a flag byte) for the rewriters.
make_seeds() {
  local target=$1 seeds=$2 file n=0
  rm -rf "$seeds" && mkdir -p "$seeds"
  for file in examples/*.TXT tests/fixtures/real/*/input.*; do
    [ -f "$file" ] || continue
    n=$((n + 1))
    case $target in
      line_read_fuzzer) { printf '\0\0'; cat "$file"; } > "$seeds/example_$n" ;;
      whole_run_fuzzer)
        cp "$file" "$seeds/example_$n"
        split -a 4 -l 40 "$file" "$seeds/example_${n}_part_" ;;
      *) awk -v dir="$seeds" -v n="$n" '{
           sub(/\r$/, ""); out = dir "/example_" n "_line_" NR
           printf " %s\n", substr($0, 1, 78) > out; close(out) }' "$file" ;;
    esac
  done
}

failed=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "== $target: not built, skipped"
    continue
  fi
  work="$build/work/$target"
  mkdir -p "$work/corpus" "$work/artifacts" "fuzz/corpus/$target" "fuzz/regressions/$target"
  make_seeds "$target" "$work/seeds"
  echo "== $target: $seconds s"
  if ! "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
      "$work/corpus" "fuzz/corpus/$target" "fuzz/regressions/$target" "$work/seeds" \
      > "$work/fuzz.log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$work/fuzz.log"
  else
    grep -E '^stat::number_of_executed_units|^Done ' "$work/fuzz.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]} (inputs in $build/work/TARGET/artifacts/)"
  exit 1
fi
echo "No fault found."
