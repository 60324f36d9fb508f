#!/usr/bin/env bash
# Peak memory (maximum resident set, kB) with a 1000-task plan: the window with both
# charts shown, and each quorvel-cli command on the same plan.
# Usage: bench/peak_memory.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cli="$build/src/quorvel-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
plan="$work/plan.QVL"
"$build/bench/bench_printout_bench" --save-plan "$plan"

QT_QPA_PLATFORM=offscreen "$build/bench/bench_window_edit_bench" --peak-memory "$plan" 2>/dev/null

# Prints the peak memory of one command.
peak() {
  local name="$1"
  shift
  local status=0
  /usr/bin/time -o "$work/peak" -f '%M' "$@" >/dev/null 2>&1 || status=$?
  printf 'quorvel-cli %-22s %s kB' "$name:" "$(tail -n 1 "$work/peak")"
  [ "$status" = 0 ] && echo || echo " (exit $status)"
}
peak "--version" "$cli" --version
peak "schedule" "$cli" schedule "$plan"
peak "show" "$cli" show "$plan"
peak "report" "$cli" report "$plan"
peak "resources" "$cli" resources "$plan"
peak "export --format csv" "$cli" export "$plan" --format csv -o "$work/plan.csv"
peak "resave" "$cli" resave "$plan" "$work/again.QVL"
peak "import" "$cli" import "$work/plan.csv" --into new -o "$work/imported.QVL"
peak "report -o pdf" "$cli" report "$plan" -o "$work/report.pdf"
peak "gantt -o pdf" "$cli" gantt "$plan" -o "$work/gantt.pdf"
peak "pert -o pdf" "$cli" pert "$plan" -o "$work/pert.pdf"
