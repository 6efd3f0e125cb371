#!/usr/bin/env bash
# Runs the tests that need real X events (suites EventiX*) on a virtual X server with a window
# manager: the clicks and keys come from xdotool through the server, as a user's do.
# Usage: tests/eventi_x.sh <rotondario_tests> [further gtest arguments]
# Exit 77 (a skip for ctest) when the X tools are missing; scripts/dipendenze.sh installs them.
set -euo pipefail
test=$1
shift

if [ "${ROT_DENTRO_X:-}" != 1 ]; then
  mancano=()
  for t in xvfb-run xauth xdotool openbox; do
    command -v "$t" >/dev/null || mancano+=("$t")
  done
  if [ ${#mancano[@]} -gt 0 ]; then
    echo "eventi X saltati: mancano ${mancano[*]} (li installa scripts/dipendenze.sh)"
    exit 77
  fi
  ROT_DENTRO_X=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$test" "$@"
fi

# On the virtual server: the window manager first, then the tests once it is up.
. "$(dirname "$0")/../scripts/gestore_finestre.sh"
avvia_gestore_finestre || exit 1
# Under AddressSanitizer (scripts/sanitizzatori.sh) the libraries of the X platform report
# leaks of their own, which are not the program's.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/eventi_x.lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$test" --gtest_filter='EventiX*' "$@"
