#!/usr/bin/env bash
# A throwaway PostgreSQL 15 server for the tests and benchmarks, in a fresh
# folder under /tmp, reachable only through a Unix socket in that folder.
#   pg-throwaway.sh start STATE   starts it; STATE/url then holds its address
#   pg-throwaway.sh stop STATE    stops it and removes its folder
# Run as root (as CI does), the server runs as the postgres user, since
# PostgreSQL refuses to run as root. Extra arguments to start go to postgres
# as settings, e.g. -c fsync=off.
set -euo pipefail
command="${1:-}"
state="${2:-}"
if [ -z "$command" ] || [ -z "$state" ]; then
  echo "usage: $0 start|stop STATE-FOLDER [postgres settings...]" >&2
  exit 2
fi
shift 2
mkdir -p "$state"
state="$(cd "$state" && pwd)"
bindir=/usr/lib/postgresql/15/bin
if [ ! -x "$bindir/pg_ctl" ]; then
  echo "$0: PostgreSQL 15 is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
  [ -f "$state/dir" ] || return 0
  cd /
  local dir
  dir="$(cat "$state/dir")"
  if [ -d "$dir/data" ]; then
    as_postgres "$bindir/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null 2>&1 || true
  fi
  case "$dir" in /tmp/qs-pg.*) rm -rf "$dir" ;; esac
  rm -f "$state/dir" "$state/url"
}

case "$command" in
start)
  stop
  dir="$(mktemp -d /tmp/qs-pg.XXXXXX)"
  chmod 755 "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
  echo "$dir" >"$state/dir"
  # The postgres user may not be allowed into the caller's folder.
  cd "$dir"
  if ! as_postgres "$bindir/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 --no-sync \
      >"$dir/initdb.log" 2>&1; then
    cat "$dir/initdb.log" >&2
    exit 1
  fi
  # No TCP at all: the socket in our own folder cannot clash with anything.
  if ! as_postgres "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-c listen_addresses='' -k $dir -p 5432 -c max_connections=200 $*" start >/dev/null; then
    cat "$dir/server.log" >&2
    exit 1
  fi
  echo "postgresql://postgres@/postgres?host=$dir&port=5432" >"$state/url"
  ;;
stop)
  stop
  ;;
*)
  echo "$0: unknown command $command" >&2
  exit 2
  ;;
esac
