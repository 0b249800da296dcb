#!/usr/bin/env bash
# Installs what is missing, builds Quorvela and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVELA_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target quorvela
exec build/release/app/quorvela "$@"
