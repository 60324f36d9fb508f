#!/usr/bin/env bash
# How much a small plan costs to start with: the CPU time (user + system) of
# `quorvel-cli schedule` on the sample against that of `quorvel-cli --version`, both
# measured in this one run, and their ratio. The goal is a ratio within 2.
# Usage: bench/start_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build}/src/quorvel-cli"
runs="${2:-200}"
plan="$root/samples/house.QVL"

# Prints the CPU milliseconds of one run, averaged over $runs runs.
cpu_ms() {
  local TIMEFORMAT='%U %S'
  local times
  times=$({ time (for ((i = 0; i < runs; i++)); do "$cli" "$@" >/dev/null; done); } 2>&1)
  awk -v t="$times" -v n="$runs" 'BEGIN { split(t, a, " "); printf "%.2f", (a[1] + a[2]) * 1000 / n }'
}

version=$(cpu_ms --version)
schedule=$(cpu_ms schedule "$plan")
echo "quorvel-cli --version:            $version ms CPU per run"
echo "quorvel-cli schedule house.QVL:   $schedule ms CPU per run"
awk -v a="$schedule" -v b="$version" 'BEGIN { printf "ratio:                            %.2f\n", a / b }'
