#!/usr/bin/env bash
# Builds the benchmarks (release) and runs them headless: times with their ratio
# to a bare window, then the peak memory of every window against that floor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q 'install ok installed' ||
  { [ "$(id -u)" -eq 0 ] && s="" || s=sudo; $s apt-get install -y -qq libbenchmark-dev; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUORVELA_BUILD_TESTS=OFF -DQUORVELA_BUILD_BENCH=ON >/dev/null
cmake --build build/bench --parallel "$(nproc)" --target bench_quorvela
b=build/bench/bench/bench_quorvela
"$b" --benchmark_min_time=0.5 "$@"
floor=$("$b" --peak=floor | tail -1)
all=$("$b" --peak=all | tail -1)
echo
echo "peak memory: floor ${floor} KiB, every window opened once ${all} KiB," \
     "difference $(( (all - floor) / 1024 )) MiB"
