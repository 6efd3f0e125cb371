#!/usr/bin/env bash
# Builds the tests and the fuzz target of the archive update with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in a folder of their own, fuzzes the update for a minute
# (ROT_FUZZ_SECONDI) from the real lines in tests/fuzz/semi, then runs every test. Any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh sanitizzatori
dir=${ROT_BUILD_SAN:-build-san}
secondi=${ROT_FUZZ_SECONDI:-60}
inizio=$SECONDS
registro=$(mktemp -d)
trap 'rm -rf "$registro"' EXIT

# fuzzer-no-link: the program's code carries libFuzzer's coverage marks, so one build serves the
# tests and the fuzz target. Only these two targets are built.
flag="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DROT_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flag" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
if ! cmake --build "$dir" -j"$(nproc)" --target rotondario_tests rotondario_fuzz >"$registro/compilazione.txt" 2>&1; then
  grep -E -A5 "error" "$registro/compilazione.txt" | head -n 80
  echo "sanitizzatori: compilazione non riuscita"
  exit 1
fi
echo "sanitizzatori: compilazione in $((SECONDS - inizio)) s"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

t=$SECONDS
mkdir -p "$registro/corpus"
if ! "$dir/rotondario_fuzz" -max_total_time="$secondi" -max_len=2048 -timeout=30 \
     -dict=tests/fuzz/aggiornamento.dict -artifact_prefix="$registro/" -print_final_stats=1 \
     "$registro/corpus" tests/fuzz/semi >"$registro/fuzz.txt" 2>&1; then
  tail -n 60 "$registro/fuzz.txt"
  for f in "$registro"/crash-* "$registro"/leak-* "$registro"/timeout-* "$registro"/oom-*; do
    [ -e "$f" ] && { echo "ingresso che fallisce ($f), in base64:"; base64 -w0 "$f"; echo; }
  done
  echo "sanitizzatori: il fuzz dell'aggiornamento ha trovato un errore"
  exit 1
fi
grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$registro/fuzz.txt" || true
echo "sanitizzatori: fuzz in $((SECONDS - t)) s; compilazione e fuzz in $((SECONDS - inizio)) s"

# Every test in a process of its own: any report ends that process with a failure. The log is
# searched too, so that no report passes unseen.
if ! ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -O "$registro/test.txt"; then
  echo "sanitizzatori: i test sono falliti o un sanitizzatore ha segnalato un errore"
  exit 1
fi
if grep -qE "runtime error|ERROR: (Address|Leak)Sanitizer|SUMMARY: .*Sanitizer" "$registro/test.txt"; then
  grep -E -B2 -A20 "runtime error|Sanitizer" "$registro/test.txt" | head -n 80
  echo "sanitizzatori: segnalazione durante i test"
  exit 1
fi
