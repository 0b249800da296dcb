#!/usr/bin/env bash
# Builds the benchmarks (release) and runs them on a real X display (a private
# Xvfb unless DISPLAY is set): times with their ratio to a bare window of the
# main window's size, then the peak memory of every window against that floor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
need=()
for p in libbenchmark-dev xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  s=""; [ "$(id -u)" -eq 0 ] || s=sudo
  $s apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUORVELA_BUILD_TESTS=OFF -DQUORVELA_BUILD_BENCH=ON >/dev/null
cmake --build build/bench --parallel "$(nproc)" --target bench_quorvela
b=build/bench/bench/bench_quorvela

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
export QT_QPA_PLATFORM=xcb
run "$b" --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
floor=$(run "$b" --peak=floor | tail -1)
main=$(run "$b" --peak=main | tail -1)
all=$(run "$b" --peak=all | tail -1)
echo
echo "peak memory (KiB): floor ${floor}, main window ${main}, every window opened once ${all};" \
     "every window over the floor: $(( (all - floor) / 1024 )) MiB"
