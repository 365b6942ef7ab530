#!/usr/bin/env bash
# Whole-process start-up measure: Tavrino against a bare Qt main window (build/BareWindowProgram),
# both under one Xvfb server. One run = /usr/bin/time -v over starting the program, waiting until
# its window shows its first frame (build/WindowWaiter) and ending it with SIGTERM (Tavrino's
# logout path: settings stored, archive when due). Prints the median wall time, CPU time and peak
# RSS of each over RUNS runs (default 5), alternating the two programs, and the ratio of the
# medians.
# Usage: bench/startup.sh [build folder]   (after building tavrino, BareWindowProgram and
# WindowWaiter)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m -- "${1:-build}")
runs=${RUNS:-5}
if [[ -z ${STARTUP_INNER:-} ]]; then
  # A private settings store, so a measure never touches the user's own (and a first start
  # is done once before measuring).
  source bench/private-home.sh
  # The programs run in German; the measuring tools print and read numbers the C way.
  export LANG=C LC_ALL=C STARTUP_INNER=1
  # -noreset: between two runs no client is left, and a server that resets then refuses the
  # next program for a moment.
  exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$0" "$@"
fi

# One start: the program, its window, SIGTERM, its end. Run by /usr/bin/time.
# Its own wall time goes to file $3 in milliseconds, finer than /usr/bin/time's hundredths.
if [[ ${1:-} == --once ]]; then
  begin=$EPOCHREALTIME
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$2" & pid=$!
  # Told by the X server the moment the mapped window receives its first frame (`xdotool search
  # --sync` sleeps half a second between its tries, and polling it spawns a process every few
  # milliseconds).
  if ! "$STARTUP_WAITER" "$pid" 10000; then
    echo "startup.sh: $2 showed no window" >&2
    kill -TERM "$pid" 2>/dev/null
    exit 1
  fi
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$begin $EPOCHREALTIME" | awk '{ printf "%.1f\n", 1000 * ($2 - $1) }' >"${3:-/dev/null}"
  exit 0
fi

measure() { # program, output file
  /usr/bin/time -v -o "$2" "$0" --once "$1" "$2.wall" >/dev/null
  echo "wall_ms $(cat "$2.wall")"
  awk -F': ' '/User time/ { u = $2 } /System time/ { print "cpu_s", u + $2 }
              /Maximum resident/ { print "rss_mb", $2 / 1024 }' "$2"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

export STARTUP_WAITER="$build/WindowWaiter"
tavrino="$build/tavrino"
bare="$build/BareWindowProgram"
out=$(mktemp -d)
"$0" --once "$tavrino" >/dev/null # the first start prepares folders and the store
for ((i = 1; i <= runs; ++i)); do
  measure "$bare" "$out/t" >>"$out/bare"
  measure "$tavrino" "$out/t" >>"$out/tavrino"
done
for program in bare tavrino; do
  for key in wall_ms cpu_s rss_mb; do
    printf '%s_%s %s\n' "$program" "$key" "$(awk -v k=$key '$1 == k { print $2 }' "$out/$program" | median)"
  done
done | tee "$out/medians"
awk '{ m[$1] = $2 } END { printf "ratio_wall %.2f\nratio_cpu %.2f\n", m["tavrino_wall_ms"] / m["bare_wall_ms"], m["tavrino_cpu_s"] / m["bare_cpu_s"] }' "$out/medians"
rm -rf "$out"
