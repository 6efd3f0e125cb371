# Sourced by the scripts that run the program's windows on a virtual X server (the tests with real X
# events, the felt figures of the benchmarks): starts the window manager, openbox, and returns once
# it is up; it ends with the script that started it.
avvia_gestore_finestre() {
  local pronto
  pronto=$(mktemp -u)
  openbox --sm-disable --startup "touch $pronto" >/dev/null 2>&1 &
  gestore_finestre=$!
  trap 'kill $gestore_finestre 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    if [ -e "$pronto" ]; then
      rm -f "$pronto"
      return 0
    fi
    kill -0 $gestore_finestre 2>/dev/null || { echo "openbox non si avvia" >&2; return 1; }
    sleep 0.1
  done
  echo "openbox non è pronto dopo 10 s" >&2
  return 1
}
