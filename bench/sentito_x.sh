#!/usr/bin/env bash
# The felt figures of bench_sentito.cpp as the user meets them: a virtual X server at a laptop's
# 1366x768 with a window manager (openbox), each figure run in fresh processes, the two builds in
# turn, so that a change of the machine's load falls on both. Prints each figure's median (ms).
#   bash bench/sentito_x.sh PRIMA/rotondario_bench DOPO/rotondario_bench [processi] [filtro]
set -euo pipefail
if [ "${ROT_DENTRO_X:-}" != 1 ]; then
  ROT_DENTRO_X=1 exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi
prima=$(realpath "$1")
dopo=$(realpath "$2")
processi=${3:-3}
filtro=${4:-^Sentito}
out=$(mktemp -d)
. "$(dirname "$0")/../scripts/gestore_finestre.sh"
avvia_gestore_finestre || exit 1

nomi=$("$dopo" --benchmark_list_tests=true | grep -E "$filtro")
for giro in $(seq "$processi"); do
  for nome in $nomi; do
    for lato in prima dopo; do
      QT_QPA_PLATFORM=xcb "${!lato}" --benchmark_filter="^${nome}\$" --benchmark_format=json \
        >"$out/$lato.$(echo "$nome" | tr / _).$giro.json" 2>/dev/null || true
    done
  done
done

python3 - "$out" "$processi" "$nomi" <<'PY'
import json, statistics, sys
out, processi, nomi = sys.argv[1], int(sys.argv[2]), sys.argv[3].split()
def tempi(lato, nome):
    v = []
    for g in range(1, processi + 1):
        try:
            d = json.load(open(f"{out}/{lato}.{nome.replace('/', '_')}.{g}.json"))
            b = d["benchmarks"][0]
            v.append(b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]])
        except (OSError, ValueError, IndexError, KeyError):
            pass
    return v
f = lambda v: f"{statistics.median(v):.1f}" if v else "—"
g = lambda v: " / ".join(f"{x:.1f}" for x in v)
print("| figure | before ms | after ms | before runs | after runs |")
print("|---|---:|---:|---|---|")
for n in nomi:
    p, d = tempi("prima", n), tempi("dopo", n)
    print(f"| {n} | {f(p)} | {f(d)} | {g(p)} | {g(d)} |")
PY
