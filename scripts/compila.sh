#!/usr/bin/env bash
# Configures and builds into build/ (or $ROT_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
dir=${ROT_BUILD:-build}
lanciatore=()
if command -v ccache >/dev/null; then
  lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Sibling checkouts of the project share their compiled objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$PWD")}
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanciatore[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
