#!/usr/bin/env bash
# Load test of quarnelsolo-server on loopback with wrk, bounded in time:
# posts per second and list-page latency with 100,000 stored results (both
# from QS_BENCH_CONNECTIONS connections), on
# SQLite and on PostgreSQL, beside a bare cpp-httplib handler that stores
# nothing (a ceiling). Prints a Markdown table.
# Settings: QS_BENCH_SECONDS (10 per run), QS_BENCH_CONNECTIONS (16),
# QS_BENCH_ROWS (100000), QS_BENCH_WORKERS (8). QS_BENCH_BASELINE names
# another quarnelsolo-server (say, one built from an older commit) to measure
# side by side with this one in the same run, on a PostgreSQL server of its
# own; QS_BENCH_BASELINE_SEEDER names that build's bench_seed_scores, which
# the baseline's databases need where its schema is older than this one's
# (this build's seeder would take them to its own schema, which the baseline
# refuses). QS_BENCH_ENGINES ("bare sqlite postgresql") chooses the rows of
# the table.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_BUILD_DIR:-$root/build}"
seconds="${QS_BENCH_SECONDS:-10}"
connections="${QS_BENCH_CONNECTIONS:-16}"
rows="${QS_BENCH_ROWS:-100000}"
workers="${QS_BENCH_WORKERS:-8}"
baseline="${QS_BENCH_BASELINE:-}"
baseline_seeder="${QS_BENCH_BASELINE_SEEDER:-}"
read -r -a engines <<<"${QS_BENCH_ENGINES:-bare sqlite postgresql}"
QS_RECONFIGURE=1 QS_CMAKE_ARGS="-DQS_BUILD_BENCHMARKS=ON" \
  "$root/scripts/configure.sh" --target quarnelsolo-server bench_bare_server bench_seed_scores >/dev/null

work="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  "$root/scripts/pg-throwaway.sh" stop "$work/pg" || true
  [ -n "$baseline" ] && { "$root/scripts/pg-throwaway.sh" stop "$work/pg-baseline" || true; }
  rm -rf "$work"
}
trap cleanup EXIT
# PostgreSQL with its default durability: every commit is flushed.
"$root/scripts/pg-throwaway.sh" start "$work/pg"
pg_url="$(cat "$work/pg/url")"
if [ -n "$baseline" ]; then
  "$root/scripts/pg-throwaway.sh" start "$work/pg-baseline"
  pg_baseline_url="$(cat "$work/pg-baseline/url")"
fi

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_ready() {
  python3 - "$1" <<'PY'
import sys, time, urllib.request
for _ in range(200):
    try:
        urllib.request.urlopen("http://127.0.0.1:%s/healthz" % sys.argv[1], timeout=1); sys.exit(0)
    except Exception:
        time.sleep(0.05)
sys.exit(1)
PY
}
field() { awk -v key="$1" '$1 == key {print $2}'; }

printf '| Server | Posts/s | Acknowledged | Rows added | List p50 | List p99 |\n|---|---|---|---|---|---|\n'
start_server() {
  port="$(free_port)"
  case "$1" in
    bare) "$build/bench/server/bench_bare_server" "$port" "$workers" & ;;
    *) "$2" --listen "127.0.0.1:$port" --db "$db" --rate-limit 0 \
         --workers "$workers" --access-log off 2>>"$work/server.err" & ;;
  esac
  server=$!
  wait_ready "$port"
}
stop_server() {
  kill -TERM "$server"
  wait "$server" || true
  server=""
}
count_rows() { "$seeder" "$db" count; }

runs=()
for engine in "${engines[@]}"; do
  if [ "$engine" = bare ]; then
    runs+=("bare:-")
    continue
  fi
  [ -n "$baseline" ] && runs+=("$engine:$baseline")
  runs+=("$engine:$build/src/server/quarnelsolo-server")
done
for run in "${runs[@]}"; do
  engine="${run%%:*}"
  program="${run#*:}"
  label="$engine"
  seeder="$build/bench/server/bench_seed_scores"
  postgres="$pg_url"
  if [ -n "$baseline" ] && [ "$program" = "$baseline" ]; then
    label="$engine (baseline)"
    seeder="${baseline_seeder:-$seeder}"
    postgres="$pg_baseline_url"
  fi
  case "$engine" in
    sqlite) db="$work/scores-$RANDOM.sqlite" ;;
    postgresql) db="$postgres" ;;
  esac
  before=0
  if [ "$engine" != bare ]; then
    # The PostgreSQL database is shared by the runs: seed it once.
    "$seeder" "$db" 0
    before="$(count_rows)"
    if [ "$before" -lt "$rows" ]; then
      "$seeder" "$db" "$rows"
      before="$(count_rows)"
    fi
  fi
  # Posts, then a clean stop, then the rows are counted.
  start_server "$engine" "$program"
  run_number=$((${run_number:-0} + 1))
  posts="$(QS_BENCH_DATE="1/$run_number/26" wrk -t2 -c"$connections" -d"${seconds}s" -s "$root/bench/server/posts.lua" "http://127.0.0.1:$port/")"
  stop_server
  rate="$(echo "$posts" | field Requests/sec:)"
  acked="$(echo "$posts" | field acknowledged)"
  added="-"
  [ "$engine" != bare ] && added=$(( $(count_rows) - before ))

  start_server "$engine" "$program"
  list="$(wrk -t2 -c"$connections" -d"${seconds}s" --latency "http://127.0.0.1:$port/counter/quarnelsolo.shtml")"
  stop_server
  p50="$(echo "$list" | field 50%)"
  p99="$(echo "$list" | field 99%)"
  printf '| %s | %s | %s | %s | %s | %s |\n' "$label" "$rate" "$acked" "$added" "$p50" "$p99"
done
