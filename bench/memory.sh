#!/usr/bin/env bash
# Peak-memory measure: build/MemoryDriver (every module opened with all its pages, one PDF of
# each kind written, the window closed normally) under Xvfb at 1920 x 1080 with a private
# settings store, under /usr/bin/time -v. Prints the peak RSS in MB (budget: 120 MB).
# Usage: bench/memory.sh [build folder]   (after building MemoryDriver)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m -- "${1:-build}")
source bench/private-home.sh
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1920x1080x24" \
  /usr/bin/time -v -o "$scratch/time" "$build/MemoryDriver"
LC_ALL=C awk -F': ' '/Maximum resident/ { printf "peak_rss_mb %.1f\n", $2 / 1024 }
                     /Elapsed \(wall clock\)/ { print "wall", $2 }' "$scratch/time"
