#!/usr/bin/env bash
# Builds the program and starts it on its bundled demo archive.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
exec "${ROT_BUILD:-build}/Rotondario"
