#!/usr/bin/env bash
# How fast quorvel-cli starts, all measured in this one run on a loaded machine or not:
#  - the CPU time (user + system, of the programs alone, not of this shell) of
#    `quorvel-cli schedule` on the sample beside that of /bin/true, the median of ROUNDS
#    rounds of RUNS runs each, taken in turn, and their ratio (the goal is at most 3);
#  - a batch: PLANS copies of the sample scheduled by `xargs -P` over every core, in plans
#    per second and plans per second per core, beside the same batch of /bin/true, and the
#    CPU a plan takes (what a busy machine leaves closest to the truth).
# Usage: bench/start_time.sh [BUILD_DIR] [RUNS] [ROUNDS] [PLANS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build}/src/quorvel-cli"
runs="${2:-200}"
rounds="${3:-7}"
plans="${4:-1000}"
plan="$root/samples/house.QVL"
[ -x "$cli" ] || { echo "no $cli: build quorvel-cli first" >&2; exit 1; }

# The CPU microseconds of one run of the command, averaged over $runs runs: the children's
# line of `times`, so the shell's own forking is left out.
cpu_us() {
  local children
  children=$( (for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done; times) | tail -n 1)
  awk -v t="$children" -v n="$runs" 'function s(x) { split(x, p, "m"); sub(/s$/, "", p[2]); return p[1] * 60 + p[2] }
    BEGIN { split(t, a, " "); printf "%.0f", (s(a[1]) + s(a[2])) * 1e6 / n }'
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

true_us=() version_us=() schedule_us=()
for ((r = 0; r < rounds; r++)); do
  true_us+=("$(cpu_us /bin/true)")
  version_us+=("$(cpu_us "$cli" --version)")
  schedule_us+=("$(cpu_us "$cli" schedule "$plan")")
done
t=$(median "${true_us[@]}")
v=$(median "${version_us[@]}")
s=$(median "${schedule_us[@]}")
echo "start-up, CPU per run, median of $rounds rounds of $runs runs"
printf '  %-34s %6d us\n' "/bin/true" "$t" "quorvel-cli --version" "$v" "quorvel-cli schedule house.QVL" "$s"
awk -v s="$s" -v t="$t" 'BEGIN { printf "  schedule / true:                   %6.2f\n", s / t }'

# The batch: one process per plan, as a script over a folder of plans runs it.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
names=()
for ((i = 0; i < plans; i++)); do names+=("$work/plan$i.QVL"); done
for ((i = 0; i < plans; i += 250)); do tee "${names[@]:i:250}" <"$plan" >/dev/null; done
cores=$(nproc)
# Wall-clock rates, and the CPU per plan, which a loaded machine disturbs less.
batch() {
  local start=$EPOCHREALTIME children
  children=$( (printf '%s\0' "${names[@]}" | xargs -0 -n 1 -P "$cores" "$@" >/dev/null; times) | tail -n 1)
  awk -v a="$start" -v b="$EPOCHREALTIME" -v n="$plans" -v c="$cores" -v t="$children" \
    'function s(x) { split(x, p, "m"); sub(/s$/, "", p[2]); return p[1] * 60 + p[2] }
     BEGIN { w = b - a; split(t, u, " ")
             cpu = s(u[1]) + s(u[2])
             printf "%6.0f plans/s  %4.0f plans/s per core  (%.2f s; %.2f ms CPU a plan, %.0f plans per CPU second)\n",
                    n / w, n / w / c, w, cpu * 1000 / n, n / cpu }'
}
echo "batch of $plans plans, xargs -P $cores"
echo "  /bin/true:            $(batch /bin/true)"
echo "  quorvel-cli schedule: $(batch "$cli" schedule)"
