#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (-DPELLIX_FUZZ=ON), all at once, each from its seed
# corpus in fuzz/corpus/<name>/. New inputs go to a scratch folder, never into the repository;
# a crash leaves its input there as crash-* and fails the run.
#   fuzz/run.sh BUILD_DIR time SECONDS     each target for SECONDS (CI: 30)
#   fuzz/run.sh BUILD_DIR runs N           each target for N executions (10^6 for the report)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 mode=$2 amount=$3
case $mode in
  time) limit=(-max_total_time="$amount") ;;
  runs) limit=(-runs="$amount") ;;
  *) echo "usage: fuzz/run.sh BUILD_DIR time SECONDS|runs N" >&2; exit 2 ;;
esac
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pellix-fuzz-XXXXXX")
pids=() names=()
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  mkdir -p "$scratch/$name"
  "$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$scratch/$name/" -max_len=65536 \
    "$scratch/$name" "fuzz/corpus/$name" > "$scratch/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then result=clean; else result=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" | grep -o '[0-9]*$' || echo 0)
  printf 'fuzz %-12s %-7s %10s executions\n' "$name" "$result" "$runs"
  if [ "$result" = FAILED ]; then tail -n 40 "$scratch/$name.log"; ls "$scratch/$name"/crash-* 2>/dev/null || true; fi
done
[ $status -eq 0 ] && rm -rf "$scratch" || echo "fuzz: inputs and logs kept in $scratch"
exit $status
