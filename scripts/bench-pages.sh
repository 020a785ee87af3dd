#!/usr/bin/env bash
# Board pages beside the list page, on loopback with wrk, bounded in time:
# one client asks for the list page alone, then again while another client
# asks for random board pages (/board/N, N up to QS_BENCH_BOARDS) from as
# many connections. Prints both scenes side by side in one Markdown table,
# the list's answers a second and p99 in each, and the share of its rate it
# keeps under the board pages. The server has QS_BENCH_ROWS stored results
# on SQLite, runs on QS_BENCH_SERVER_CPUS (taskset) and trusts loopback as
# its proxy, so that X-Forwarded-For names each client.
# The two scenes alternate QS_BENCH_ROUNDS times (3) on one server, and each
# figure is the median of its rounds (the board pages' counts their totals), so that a neighbour's burst on a
# shared machine moves one round rather than the result.
# Settings: QS_BENCH_SECONDS (10 per scene), QS_BENCH_CONNECTIONS (16 per
# client), QS_BENCH_ROWS (100000), QS_BENCH_WORKERS (8), QS_BENCH_BOARDS
# (1000000), QS_BENCH_SERVER_CPUS (0-4), QS_BENCH_CLIENT_CPUS (5-12).
# QS_BENCH_BASELINE names another quarnelsolo-server (say, one built from an
# older commit) to measure in the same run; QS_BENCH_PAGE_LIMITS ("default
# 0") chooses the page budgets the new server runs with (0: none).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QS_BUILD_DIR:-$root/build}"
seconds="${QS_BENCH_SECONDS:-10}"
connections="${QS_BENCH_CONNECTIONS:-16}"
rows="${QS_BENCH_ROWS:-100000}"
workers="${QS_BENCH_WORKERS:-8}"
boards="${QS_BENCH_BOARDS:-1000000}"
server_cpus="${QS_BENCH_SERVER_CPUS:-0-4}"
client_cpus="${QS_BENCH_CLIENT_CPUS:-5-12}"
rounds="${QS_BENCH_ROUNDS:-3}"
baseline="${QS_BENCH_BASELINE:-}"
read -r -a limits <<<"${QS_BENCH_PAGE_LIMITS:-default 0}"
QS_RECONFIGURE=1 QS_CMAKE_ARGS="-DQS_BUILD_BENCHMARKS=ON" \
  "$root/scripts/configure.sh" --target quarnelsolo-server bench_seed_scores >/dev/null

work="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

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
total() { awk '{ n += $1 } END { print n + 0 }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# wrk's latency in milliseconds, whatever unit it printed.
millis() {
  awk '{ v = $1; if (v ~ /us$/) { sub(/us$/, "", v); v /= 1000 } else if (v ~ /ms$/) { sub(/ms$/, "", v) }
         else if (v ~ /s$/) { sub(/s$/, "", v); v *= 1000 }; printf "%.2f", v }'
}

db="$work/scores.sqlite"
"$build/bench/server/bench_seed_scores" "$db" "$rows"

start_server() { # program, page budget ("default" leaves the option out)
  port="$(free_port)"
  local budget=()
  [ "$2" != default ] && budget=(--page-rate-limit "$2")
  taskset -c "$server_cpus" "$1" --listen "127.0.0.1:$port" --db "$db" --workers "$workers" --access-log off \
    --trusted-proxy 127.0.0.1 --max-per-address $((connections * 4)) "${budget[@]}" 2>>"$work/server.err" &
  server=$!
  wait_ready "$port"
}
stop_server() {
  kill -TERM "$server"
  wait "$server" || true
  server=""
}
list_run() {
  QS_BENCH_CLIENT=10.0.0.2 taskset -c "$client_cpus" wrk -t2 -c"$connections" -d"${seconds}s" --latency \
    -s "$root/bench/server/list.lua" "http://127.0.0.1:$port/"
}
boards_run() {
  QS_BENCH_CLIENT=10.0.0.1 QS_BENCH_BOARDS="$boards" taskset -c "$client_cpus" wrk -t2 -c"$connections" \
    -d"${seconds}s" -s "$root/bench/server/boards.lua" "http://127.0.0.1:$port/"
}

printf '| Server | Page budget | Load | List alone /s | List p99 alone | List /s with boards | List p99 with boards | Share kept | Boards served | Boards refused |\n'
printf '|---|---|---|---|---|---|---|---|---|---|\n'
runs=()
[ -n "$baseline" ] && runs+=("baseline:-:$baseline")
for limit in "${limits[@]}"; do
  runs+=("this:$limit:$build/src/server/quarnelsolo-server")
done
for run in "${runs[@]}"; do
  label="${run%%:*}"
  rest="${run#*:}"
  limit="${rest%%:*}"
  program="${rest#*:}"
  [ "$limit" = - ] && limit=default
  load="$(cut -d' ' -f1 /proc/loadavg)"
  start_server "$program" "$limit"
  : >"$work/alone" && : >"$work/beside" && : >"$work/served" && : >"$work/refused"
  for _ in $(seq "$rounds"); do
    alone="$(list_run)"
    boards_run >"$work/boards.out" &
    flood=$!
    sleep 0.5 # the board pages under way before the list is measured
    beside="$(list_run)"
    wait "$flood"
    echo "$(echo "$alone" | field Requests/sec:) $(echo "$alone" | field 99% | millis)" >>"$work/alone"
    echo "$(echo "$beside" | field Requests/sec:) $(echo "$beside" | field 99% | millis)" >>"$work/beside"
    field served <"$work/boards.out" >>"$work/served"
    field refused <"$work/boards.out" >>"$work/refused"
  done
  stop_server
  rate_alone="$(cut -d' ' -f1 "$work/alone" | median)"
  rate_beside="$(cut -d' ' -f1 "$work/beside" | median)"
  p99_alone="$(cut -d' ' -f2 "$work/alone" | median)"
  p99_beside="$(cut -d' ' -f2 "$work/beside" | median)"
  share="$(awk -v a="$rate_alone" -v b="$rate_beside" 'BEGIN { printf "%.2f", b / a }')"
  shown_limit="$limit"
  [ "$label" = baseline ] && shown_limit="none (baseline)"
  [ "$limit" = default ] && [ "$label" != baseline ] && shown_limit="default (300/min)"
  printf '| %s | %s | %s | %s | %s ms | %s | %s ms | %s | %s | %s |\n' "$label" "$shown_limit" "$load" "$rate_alone" "$p99_alone" \
    "$rate_beside" "$p99_beside" "$share" "$(total <"$work/served")" "$(total <"$work/refused")"
done
