#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: once in a plain
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
status=0

# The plain build's tests run in a bare environment, as in a fresh container: no
# locale, a minimal PATH and an empty HOME, so that no test can lean on the user's.
bare_home=$(mktemp -d)
trap 'rm -rf "$bare_home"' EXIT
in_bare_environment() {
  env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$bare_home" \
         QT_QPA_PLATFORM=offscreen "$@"
}
in_this_environment() { "$@"; }

run_suite() {  # name, environment (in_bare_environment or in_this_environment), extra cmake arguments...
  local dir=build/$1 environment=$2; shift 2
  echo "== $dir, tests ${environment//_/ }"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  "$environment" ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" || status=1
}

run_suite test in_bare_environment
run_suite sanitize in_this_environment -DQUORVELA_SANITIZE=ON
exit $status
