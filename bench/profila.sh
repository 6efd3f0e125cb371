#!/usr/bin/env bash
# Counts the instructions of the timed part of felt figures (bench_sentito.cpp) with callgrind, whose
# counts hold on a loaded machine where times swing; one iteration each.
#   bash bench/profila.sh 'Sentito/CicliAMbi_Elabora' [rotondario_bench] [file of the profile]
# Prints the figure's instructions; the profile is left for callgrind_annotate.
set -euo pipefail
filtro=$1
binario=${2:-build/rotondario_bench}
profilo=${3:-$(mktemp /tmp/profilo.XXXXXX)}
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --tool=callgrind --collect-atstart=no \
  --toggle-collect='*cliccaEAttendi*' --callgrind-out-file="$profilo" \
  "$binario" --benchmark_filter="^${filtro}(/iterations:[0-9]+)?\$" --benchmark_min_time=0 >/dev/null 2>"$profilo.log"
printf '%s\t%s\t%s\n' "$filtro" "$(grep -o 'Collected : [0-9]*' "$profilo.log" | grep -o '[0-9]*')" "$profilo"
