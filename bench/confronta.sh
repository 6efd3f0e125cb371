#!/usr/bin/env bash
# Two builds side by side, in one run on one machine: the felt figures of bench_sentito.cpp and the
# computations alone, timed under Xvfb (the user's screen: X11 at 1920x1080), each figure run by the
# two builds in turn so that a change of the machine's load falls on both; the instructions of each
# felt figure's first click (callgrind, which a loaded machine does not sway); the memory with every
# window open. Prints a Markdown table.
#   bash bench/confronta.sh PRIMA/rotondario_bench DOPO/rotondario_bench [ripetizioni]
set -euo pipefail
prima=$(realpath "$1")
dopo=$(realpath "$2")
ripetizioni=${3:-5}
cd "$(dirname "$0")"
out=$(mktemp -d)

nomi=$("$dopo" --benchmark_list_tests=true |
       grep -E '^(Sentito|Motore_|CaricamentoAvvio/9999$|SequenzeTutteLePresenze$|MiglioriTerneMotore$)')
schermo() { xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$@"; }
for nome in $nomi; do
  for lato in prima dopo; do
    schermo "${!lato}" --benchmark_filter="^${nome}\$" --benchmark_repetitions="$ripetizioni" \
      --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/$lato.$(echo "$nome" | tr / _).json" 2>/dev/null
  done
done
for lato in prima dopo; do
  schermo "${!lato}" --benchmark_filter='^Memoria' --benchmark_format=json >"$out/$lato.memoria.json" 2>/dev/null
done
profila_uno() {
  local binario=$prima file
  [ "$1" = dopo ] && binario=$dopo
  file="$out/$1.$(echo "$2" | tr / _)"
  bash profila.sh "$2" "$binario" "$file.cg" >"$file.ir" || true
}
export -f profila_uno
export prima dopo out
for lato in prima dopo; do
  for nome in $(echo "$nomi" | grep '^Sentito'); do echo "$lato $nome"; done
done | xargs -P 4 -L 1 bash -c 'profila_uno "$0" "$1"'

python3 - "$out" "$nomi" <<'PY'
import json, os, sys
out, nomi = sys.argv[1], sys.argv[2].split()
def mediana(lato, nome):
    try:
        d = json.load(open(f"{out}/{lato}.{nome.replace('/', '_')}.json"))
    except (OSError, ValueError):
        return None
    for b in d["benchmarks"]:
        if b.get("aggregate_name") == "median":
            return b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
def istruzioni(lato, nome):
    try:
        return int(open(f"{out}/{lato}.{nome.replace('/', '_')}.ir").read().split()[1]) / 1e6
    except (OSError, ValueError, IndexError):
        return None
f = lambda v, fmt: fmt.format(v) if v is not None else "—"
print("| figure | before ms | after ms | before Minstr | after Minstr |")
print("|---|---:|---:|---:|---:|")
for n in nomi:
    print(f"| {n} | {f(mediana('prima', n), '{:.1f}')} | {f(mediana('dopo', n), '{:.1f}')} | "
          f"{f(istruzioni('prima', n), '{:.0f}')} | {f(istruzioni('dopo', n), '{:.0f}')} |")
for lato in ("prima", "dopo"):
    try:
        m = json.load(open(f"{out}/{lato}.memoria.json"))["benchmarks"][0]
        print(f"\nmemory {lato} (MB resident):", ", ".join(f"{k} {v:.1f}" for k, v in m.items()
              if isinstance(v, float) and k not in ("real_time", "cpu_time")))
    except (OSError, ValueError, IndexError, KeyError):
        pass
PY
echo "raw results: $out" >&2
