#!/usr/bin/env bash
# A start on a disk that fails one read: for each program folder (as a first start leaves it, with the
# archive cut off in the middle of a write, with the settings so), the start is run once for each K,
# with the K-th read (pread64) of the start failed by strace with EIO, and what the program told the
# user is sorted: started, a read failure told as such, or told as something else (damage, a missing
# table, a first start, a journal that does not fit). Also whether the files stayed as they were
# where the program says so. Only the reads of the folder's files and of the check's copies
# are failed: those of the system's libraries are not the program's to tell.
# Usage: bash scripts/letture_guaste.sh [passo] [casi...]   (passo: every how many K; 1 tries all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ROT_BUILD:-build}
prove=$PWD/$build/rotondario_tests
passo=${1:-1}
shift || true
casi=("$@")
[[ ${#casi[@]} -gt 0 ]] || casi=(pulita archivio impostazioni)
export QT_QPA_PLATFORM=offscreen
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

avvia() {   # $1: folder; runs the start under strace with the rest of the arguments
  local cartella=$1
  shift
  ROT_CARTELLA=$cartella TMPDIR=$lavoro/tmp strace -qq -o /dev/null "$@" "$prove" --gtest_also_run_disabled_tests \
    --gtest_filter=LettureGuaste.DISABLED_Avvio 2>/dev/null | grep -E '^(MESSAGGIO|SCELTA|AVVIATO|NON AVVIATO)' || true
}
impronta() { (cd "$1" && find . -maxdepth 1 -type f -print0 | sort -z | xargs -0 sha1sum); }

mkdir -p "$lavoro/tmp"
totale_ok=0 totale=0
for caso in "${casi[@]}"; do
  # The folder is made where every run finds it, since the settings name the archive by its path, and
  # kept aside to be put back before each run.
  cartella=$lavoro/programma modello=$lavoro/modello-$caso
  rm -rf "$cartella" && mkdir -p "$cartella"
  ROT_CARTELLA=$cartella ROT_CASO=$caso "$prove" --gtest_also_run_disabled_tests \
    --gtest_filter=LettureGuaste.DISABLED_Prepara >/dev/null
  rm -rf "$modello" && cp -a "$cartella" "$modello"
  # The reads of a start without failures, and the file each one reads.
  ROT_CARTELLA=$cartella TMPDIR=$lavoro/tmp strace -qq -y -e trace=pread64 -o "$lavoro/letture" "$prove" \
    --gtest_also_run_disabled_tests --gtest_filter=LettureGuaste.DISABLED_Avvio >/dev/null 2>&1
  mapfile -t file < <(sed -E 's/^pread64\([0-9]+<([^>]*)>.*/\1/' "$lavoro/letture")
  n=${#file[@]}
  ok=0 corretti=0 altri=0 sbagliati=0 cambiati=0
  prove_caso=0
  for ((k = 1; k <= n; k += passo)); do
    # Only the reads of the program folder's files and of the check's copies count.
    [[ ${file[k - 1]} == "$lavoro"/* ]] || continue
    prove_caso=$((prove_caso + 1))
    rm -rf "$cartella" "$lavoro/tmp" && cp -a "$modello" "$cartella" && mkdir -p "$lavoro/tmp"
    prima=$(impronta "$cartella")
    uscita=$(avvia "$cartella" -e trace=pread64 -e inject=pread64:error=EIO:when=$k)
    dopo=$(impronta "$cartella")
    letto=${file[k - 1]#$lavoro/}
    if grep -qx AVVIATO <<<"$uscita" && ! grep -q '^MESSAGGIO' <<<"$uscita"; then
      esito=avviato; ok=$((ok + 1))
    elif grep -qiE 'danneggiat|non contiene|non esiste|la prima volta|non corrisponde|non è un database|altro archivio' <<<"$uscita"; then
      esito=SBAGLIATO; sbagliati=$((sbagliati + 1))
    elif grep -qiE 'errore del disco' <<<"$uscita"; then
      esito="lettura fallita"; corretti=$((corretti + 1))
    else
      esito=ALTRO; altri=$((altri + 1))
    fi
    # A start may take a journal back and fail later; what it says stayed as it was must have.
    if grep -qE "rimast[oi] com" <<<"$uscita" && [[ "$prima" != "$dopo" ]]; then
      esito="$esito, FILE CAMBIATI"; cambiati=$((cambiati + 1))
    fi
    printf '%s K=%d (%s): %s\n' "$caso" "$k" "$letto" "$esito"
    [[ $esito == avviato ]] || sed 's/^/    /' <<<"$uscita" | grep -v '^    NON AVVIATO' | head -3
  done
  echo "== $caso: $n letture, $prove_caso prove: avviato $ok, lettura fallita detta come tale $corretti, detta altrimenti $sbagliati, altro $altri, file cambiati $cambiati"
  totale=$((totale + prove_caso)); totale_ok=$((totale_ok + ok + corretti))
done
echo "== in tutto: $totale_ok di $totale avviati o detti come lettura fallita"
