#!/usr/bin/env bash
# The one benchmark command: builds the benchmarks (Release) in build-bench/, runs them all and
# prints one table.
#   A0/B/C  the engine's tick, raw Box2D and matter.js (bench/matter_peer.js) on the same box of
#           N circles: time per step (min / median of 5 runs), callgrind instructions per step
#           (A0, B), touching contacts, position checksum, heap allocations per steady tick.
#   A1      the bot playing 10 minutes of game time headless (and callgrind's instructions per
#           frame, host, bot and engine, the start of the game left out).
#   Prefs   one merge's writes on the main thread, and the end-of-frame commit of them.
#   Render  one 1080 × 2160 software frame of 100 balls with trails under a full-screen panel, and
#           each part alone (min / median of 11 runs).
# matter.js is installed with `npm ci` in bench/ when bench/node_modules is missing; without node
# or the registry, C shows "not run". Without valgrind the instruction counts show "not run".
#   tools/bench.sh --readme   also puts the table into README.md, between its bench markers.
set -euo pipefail
cd "$(dirname "$0")/.."
readme=0
[ "${1:-}" = --readme ] && readme=1
build=${PELLIX_BENCH_BUILD:-build-bench}
out=$(mktemp -d "${TMPDIR:-/tmp}/pellix-bench-XXXXXX")
trap 'rm -rf "$out"' EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIX_TESTS=OFF > "$out/cmake.log"
cmake --build "$build" --target sidebyside_bench bot_game_bench prefs_bench render_bench > "$out/build.log" || {
  cat "$out/build.log"
  exit 1
}
bin=$build/bench

# Instruction counts first, in the background: they take longest and do not mind a busy machine.
cg_pids=()
if command -v valgrind > /dev/null; then
  for kind in engine raw; do
    for n in 50 100 300; do
      valgrind --tool=callgrind --toggle-collect='*TimedSteps*' --callgrind-out-file="$out/cg.$kind.$n" \
        "$bin/sidebyside_bench" --callgrind="$kind:$n" > /dev/null 2>&1 &
      cg_pids+=($!)
    done
  done
  valgrind --tool=callgrind --toggle-collect='*OneFrame*' --callgrind-out-file="$out/cg.a1" \
    "$bin/bot_game_bench" > /dev/null 2>&1 &
  cg_pids+=($!)
fi
for pid in "${cg_pids[@]}"; do wait "$pid" || true; done

echo "bench: A0 and B" >&2
"$bin/sidebyside_bench" --benchmark_report_aggregates_only=true > "$out/sbs.txt" 2> /dev/null
echo "bench: C (matter.js)" >&2
if command -v node > /dev/null && command -v npm > /dev/null; then
  [ -d bench/node_modules/matter-js ] || (cd bench && npm ci --no-audit --no-fund) > "$out/npm.log" 2>&1 || true
  [ -d bench/node_modules/matter-js ] && node bench/matter_peer.js > "$out/matter.txt" 2> /dev/null || true
fi
echo "bench: A1 (the bot, 10 minutes of game time)" >&2
"$bin/bot_game_bench" > "$out/a1.txt" 2> /dev/null
echo "bench: Prefs" >&2
"$bin/prefs_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
  > "$out/prefs.csv" 2> /dev/null
echo "bench: Render" >&2
"$bin/render_bench" --benchmark_repetitions=11 --benchmark_format=csv > "$out/render.csv" 2> /dev/null
cat "$out"/sbs.txt "$out"/matter.txt "$out"/a1.txt 2> /dev/null | grep '^RESULT' > "$out/results.txt" || true

# field CASE N KEY: a value of a RESULT line ("" when there is none).
field() {
  awk -v c="case=$1" -v n="n=$2" -v k="$3" '$2 == c && ($3 == n || n == "n=-") {
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == k) print kv[2] } }' "$out/results.txt" | head -n1
}
# instructions FILE COUNT: callgrind's instructions per timed step or frame.
instructions() {
  local file=$out/$1
  [ -s "$file" ] || { echo "not run"; return; }
  local total
  total=$(callgrind_annotate "$file" 2> /dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  awk -v t="$total" -v n="$2" 'BEGIN { printf "%.0f", t / n }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "not run"; else printf "%.3f", a / b }'; }
meets() {  # meets VALUE OP LIMIT
  awk -v v="$1" -v op="$2" -v l="$3" 'BEGIN { if (v == "not run" || v == "") print "—";
    else if ((op == "<=" && v + 0 <= l + 0) || (op == ">=" && v + 0 >= l + 0)) print "yes"; else print "NO" }'
}
or_not_run() { [ -n "$1" ] && echo "$1" || echo "not run"; }
row() { printf '| %-44s | %-26s | %-9s | %-4s |\n' "$@"; }

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
echo
echo "Pellix benchmarks — $cpu, $(nproc) cores, $(date -u +%Y-%m-%d)"
echo
{
row "measure" "figure" "goal" "met"
row "--------------------------------------------" "--------------------------" "---------" "----"
for n in 50 100 300; do
  a_min=$(field A0 $n min_us) a_med=$(field A0 $n median_us)
  b_min=$(field B $n min_us) b_med=$(field B $n median_us)
  c_min=$(field C $n min_us) c_med=$(field C $n median_us)
  row "A0 engine tick, N=$n: µs/step min / median" "$(or_not_run "$a_min") / $(or_not_run "$a_med")" "" ""
  row "B raw Box2D, N=$n: µs/step min / median" "$(or_not_run "$b_min") / $(or_not_run "$b_med")" "" ""
  row "C matter.js, N=$n: µs/step min / median" "$(or_not_run "$c_min") / $(or_not_run "$c_med")" "" ""
  limit=1.25
  [ $n -eq 300 ] && limit=1.15
  ab=$(ratio "$a_med" "$b_med")
  ca=$(ratio "$c_med" "$a_med")
  if [ $n -eq 100 ]; then row "A0/B, N=$n (medians)" "$ab" "" ""; else row "A0/B, N=$n (medians)" "$ab" "≤ $limit" "$(meets "$ab" "<=" $limit)"; fi
  row "C/A0, N=$n (medians)" "$ca" "≥ 8" "$(meets "$ca" ">=" 8)"
  ia=$(instructions cg.engine.$n 500) ib=$(instructions cg.raw.$n 500)
  row "instructions/step A0 / B, N=$n (callgrind)" "$ia / $ib" "" ""
  iab=$( [ "$ia" = "not run" ] || [ "$ib" = "not run" ] && echo "not run" || ratio "$ia" "$ib")
  row "instructions A0/B, N=$n (callgrind)" "$iab" "≤ 1.05" "$(meets "$iab" "<=" 1.05)"
  row "touching contacts A0 / B / C, N=$n" "$(or_not_run "$(field A0 $n contacts)") / $(or_not_run "$(field B $n contacts)") / $(or_not_run "$(field C $n contacts)")" "" ""
  row "position checksum A0 / B, N=$n" "$(field A0 $n checksum) / $(field B $n checksum)" "A0 = B" \
    "$([ "$(field A0 $n checksum)" = "$(field B $n checksum)" ] && echo yes || echo NO)"
  row "position checksum C, N=$n" "$(or_not_run "$(field C $n checksum)")" "" ""
  alloc=$(field A0 $n allocs_per_tick)
  row "heap allocations/steady tick A0 / B, N=$n" "$alloc / $(field B $n allocs_per_tick)" "0" "$(meets "$alloc" "<=" 0)"
done
speedup=$(field A1 - speedup)
row "A1 bot 10 min: wall s per game s" "$(field A1 - wall_per_game_s) (×$speedup real time)" "≥ ×500" "$(meets "$speedup" ">=" 500)"
p99=$(field A1 - p99_frame_ms) max=$(field A1 - max_frame_ms)
row "A1 instructions/frame (callgrind)" "$(instructions cg.a1 36000)" "" ""
row "A1 per-frame CPU p99 / max (ms)" "$p99 / $max" "≤ 4" "$(meets "$max" "<=" 4)"
row "A1 peak memory (MB)" "$(field A1 - peak_mb)" "" ""
prefs() {  # prefs NAME: median time in ms
  awk -F, -v n="\"$1_median\"" '$1 == n { t = $4; u = $5; gsub("\"", "", u);
    f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "ms") ? 1 : 1e3; printf "%.4f", t * f }' "$out/prefs.csv"
}
writes=$(prefs BM_MergeWrites)
row "Prefs: one merge's writes, median (ms)" "$writes" "≤ 0.2" "$(meets "$writes" "<=" 0.2)"
row "Prefs: end-of-frame commit of them, median (ms)" "$(prefs BM_CommitMergeWrites)" "" ""
render() {  # render NAME: min / median time in ms over the repetitions
  awk -F, -v n="\"BM_$1\"" -v m="\"BM_$1_median\"" '
    function ms(t, u) { gsub("\"", "", u); return t * ((u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "ms") ? 1 : 1e3) }
    $1 == n { t = ms($3, $5); if (min == "" || t < min) min = t }
    $1 == m { med = ms($3, $5) }
    END { if (min == "") print "not run"; else printf "%.2f / %.2f", min, med }' "$out/render.csv"
}
frame=$(render FullFrame)
row "Render: full frame, ms min / median" "$frame" "≤ 10" "$(meets "${frame##* / }" "<=" 10)"
row "Render: balls / trails / panel alone, ms median" \
  "$(render BallsOnly | sed 's|.* / ||') / $(render TrailsOnly | sed 's|.* / ||') / $(render PanelOnly | sed 's|.* / ||')" "" ""
} | tee "$out/table.md"
if [ $readme = 1 ]; then
  # The table replaces what lies between the README's two bench markers.
  awk -v table="$out/table.md" '
    /<!-- bench:end -->/ { while ((getline line < table) > 0) print line; skip = 0 }
    !skip { print }
    /<!-- bench:begin -->/ { skip = 1 }' README.md > "$out/README.md"
  cp "$out/README.md" README.md
  echo "bench: README.md updated" >&2
fi
