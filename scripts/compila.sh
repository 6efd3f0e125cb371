#!/usr/bin/env bash
# Configures and builds into build/ (or $ROT_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
dir=${ROT_BUILD:-build}
lanciatore=()
command -v ccache >/dev/null && lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanciatore[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
