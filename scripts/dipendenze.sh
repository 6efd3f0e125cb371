#!/usr/bin/env bash
# Installs the Debian packages the build and its tests need, only those that are missing. With the
# argument "sanitizzatori" also clang and its sanitizer and libFuzzer runtimes (for
# scripts/sanitizzatori.sh).
set -euo pipefail
pacchetti=(cmake g++ make qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n
           libgl1-mesa-dev libgtest-dev libbenchmark-dev zlib1g-dev
           # a face wider than the program's own, which the tests draw every window in as well
           fonts-dejavu-core
           # the tests with real X events: a virtual X server, a window manager, clicks and keys
           xvfb xauth openbox xdotool qt6-qpa-plugins
           # the writer's tests on disks through a FUSE driver: exFAT, and a vfat that keeps no permissions
           exfatprogs exfat-fuse dosfstools fusefat
           # a call of the system failed on purpose, as a disk fails it (strace's injection)
           strace)
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
aggiornato=0
installa() {
  local mancanti=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || mancanti+=("$p")
  done
  if [ ${#mancanti[@]} -gt 0 ]; then
    if [ "$aggiornato" -eq 0 ]; then $SUDO apt-get update -qq; aggiornato=1; fi
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${mancanti[@]}"
  fi
}
installa "${pacchetti[@]}"
if [ "${1:-}" = "sanitizzatori" ]; then
  installa clang
  # The runtimes of AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer of that clang.
  versione=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
  installa "libclang-rt-${versione}-dev"
fi
