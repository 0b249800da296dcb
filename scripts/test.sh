#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: once in a plain
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
status=0

run_suite() {  # name, extra cmake arguments...
  local dir=build/$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" || status=1
}

run_suite test
run_suite sanitize -DQUORVELA_SANITIZE=ON
exit $status
