#!/usr/bin/env bash
# A start on a system that fails one look at a name: for each program folder (as a first start leaves
# it; the archive or the settings cut off in a write, their journal beside them; with the journal of
# the settings' cut write beside the archive; with the archive's beside the settings; with the archive
# in a folder of its own and the settings' journal beside it: tests/app/cartelle_di_prova.h), the
# start is run once for each call that looks at the folder's files or at the check's copies (stat,
# statx, access, the opening of a folder or a file, readlink), with that call failed by strace: EIO at
# each, EMFILE at each opening, EACCES at each access. Each run must leave the files byte for byte as
# they were, or as a start without the fault leaves them (a journal whose taking back the fault broke
# off stays beside its file, which the next start takes back); load no other draws than that start;
# and say nothing of a first start, a missing table, damage, an archive not found or one that cannot
# be created where a start without the fault does not say so. The next start, without the fault, must
# say and load what a start that never had it says and loads, and leave the files as it leaves them.
# Usage: bash scripts/sguardi_guasti.sh [casi...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ROT_BUILD:-build}
prove=$PWD/$build/rotondario_tests
casi=("$@")
[[ ${#casi[@]} -gt 0 ]] || casi=(pulita archivio impostazioni archivio-altrui impostazioni-altrui cartella-propria)
export QT_QPA_PLATFORM=offscreen
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
# The program runs from "/": only the names under the work folder are the program's files.
cd /

chiamate=(newfstatat statx access faccessat faccessat2 openat readlink readlinkat)
errori() {   # the errnos a call is failed with
  case $1 in
    openat) echo EIO EMFILE ;;
    access | faccessat | faccessat2) echo EIO EACCES ;;
    *) echo EIO ;;
  esac
}
avvia() {   # the start on $cartella, under strace with the arguments given
  ROT_CARTELLA=$cartella TMPDIR=$lavoro/tmp strace -qq -o /dev/null "$@" "$prove" --gtest_also_run_disabled_tests \
    --gtest_filter=LettureGuaste.DISABLED_Avvio 2>/dev/null | grep -E '^(MESSAGGIO|SCELTA|AVVIATO|NON AVVIATO|ESTRAZIONI)' || true
}
impronta() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha1sum); }
rimetti() { rm -rf "$cartella" "$lavoro/tmp" && cp -a "$modello" "$cartella" && mkdir -p "$lavoro/tmp"; }
vietate='la prima volta|non contiene|danneggiat|Archivio non trovato|non creat|impossibile creare|non esiste'

totale=0 totale_ok=0
for caso in "${casi[@]}"; do
  cartella=$lavoro/programma modello=$lavoro/modello-$caso
  rm -rf "$cartella" && mkdir -p "$cartella"
  ROT_CARTELLA=$cartella ROT_CASO=$caso "$prove" --gtest_also_run_disabled_tests \
    --gtest_filter=LettureGuaste.DISABLED_Prepara >/dev/null
  rm -rf "$modello" && cp -a "$cartella" "$modello"
  intatta=$(impronta "$modello")
  # A start without a fault: what it says, and what it leaves.
  rimetti
  senza=$(avvia -e trace=none)
  dopo_senza=$(impronta "$cartella")
  # The journal that the start without the fault takes back into its file, where there is one: a fault
  # may break off its taking back, and leave it for the next start.
  giornale=/nessuno
  for g in $(cd "$modello" && find . -name '*-journal'); do [[ -e $cartella/$g ]] || giornale=$cartella/$g; done
  # Each call of a start, numbered as strace numbers them, one count for each call.
  rimetti
  ROT_CARTELLA=$cartella TMPDIR=$lavoro/tmp strace -qq -y -e trace="$(IFS=,; echo "${chiamate[*]}")" \
    -o "$lavoro/traccia" "$prove" --gtest_also_run_disabled_tests --gtest_filter=LettureGuaste.DISABLED_Avvio \
    >/dev/null 2>&1
  declare -A conta=()
  prove_caso=0 ok=0
  declare -A per_chiamata=()
  while IFS= read -r riga; do
    chiamata=${riga%%(*}
    conta[$chiamata]=$((${conta[$chiamata]:-0} + 1))
    # Only the calls that name the work folder's files, by their path or by a folder held open.
    [[ $riga == *"\"$lavoro"* || $riga == *"<$lavoro"* ]] || continue
    k=${conta[$chiamata]}
    for errore in $(errori "$chiamata"); do
      rimetti
      uscita=$(avvia -e trace="$chiamata" -e inject="$chiamata:error=$errore:when=$k")
      dopo=$(impronta "$cartella")
      seguente=$(avvia -e trace=none)
      dopo_seguente=$(impronta "$cartella")
      esito=ok
      if [[ $dopo != "$intatta" && $dopo != "$dopo_senza" && ! -e $giornale ]]; then
        esito="FILE CAMBIATI"
      elif [[ $seguente != "$senza" || $dopo_seguente != "$dopo_senza" ]]; then
        esito="L'AVVIO SEGUENTE È UN ALTRO: $(head -c 300 <<<"$seguente")"
      elif caricate=$(grep '^ESTRAZIONI' <<<"$uscita") && [[ $caricate != "$(grep '^ESTRAZIONI' <<<"$senza")" ]]; then
        esito="CARICATO ALTRO: $caricate"
      elif parole=$(grep -oiE "$vietate" <<<"$uscita" | sort -u) && [[ -n $parole ]] &&
        ! grep -qiE "$(paste -sd'|' <<<"$parole")" <<<"$senza"; then
        esito="DETTO: $(paste -sd, <<<"$parole")"
      fi
      prove_caso=$((prove_caso + 1))
      per_chiamata[$chiamata]=$((${per_chiamata[$chiamata]:-0} + 1))
      if [[ $esito == ok ]]; then
        ok=$((ok + 1))
      else
        printf '%s %s=%d %s (%s): %s\n' "$caso" "$chiamata" "$k" "$errore" "${riga:0:120}" "$esito"
        sed 's/^/    /' <<<"$uscita" | grep -v '^    NON AVVIATO' | head -3
      fi
    done
  done < <(grep -E "^($(IFS='|'; echo "${chiamate[*]}"))\(" "$lavoro/traccia")
  riepilogo=""
  for c in "${!per_chiamata[@]}"; do riepilogo+=" $c ${per_chiamata[$c]},"; done
  echo "== $caso: $prove_caso prove (${riepilogo% ,}), file come erano, nulla detto a torto e avvio seguente come senza guasti in $ok"
  totale=$((totale + prove_caso)); totale_ok=$((totale_ok + ok))
  unset conta per_chiamata
done
echo "== in tutto: $totale_ok di $totale"
