#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A PostgreSQL server of the tests' own, in a folder of its own, listening on 127.0.0.1 only.
#
#   postgres_server.sh start FOLDER   makes the cluster on first use (on a free port), starts it,
#                                      makes the database "raqim" and writes its address, for the
#                                      superuser "postgres", to FOLDER/uri
#   postgres_server.sh stop FOLDER    stops it (fast: open connections are ended); the cluster
#                                      stays, and start brings it back on the same port
#   postgres_server.sh remove FOLDER  stops it and removes the folder
#   postgres_server.sh fresh FOLDER   remove, then start: a new cluster, whatever an earlier run
#                                      left there
#   postgres_server.sh pooler FOLDER  starts PgBouncer in front of the started server, in
#                                      transaction pooling with a pool of POOL_SIZE (5) server
#                                      connections, as a district runs it; writes its address
#                                      to FOLDER/pooler_uri; it runs on while the server is
#                                      stopped and started again, until remove
#   postgres_server.sh pooler-users FOLDER  lets the roles made since through the pooler too
#   postgres_server.sh standby FOLDER starts a hot standby of the started server, streaming from
#                                      it, on a port of its own written to FOLDER/standby_port
#   postgres_server.sh promote FOLDER makes the standby a server that writes
#
# The server may not run as root: when the tests run as root (as in CI), the cluster belongs to
# the "postgres" user of the postgresql package. That user may not be able to enter FOLDER (a
# clone in root's home, mode 700), so the cluster, its socket and its log then lie in a folder of
# its own under /tmp, which FOLDER/place names; FOLDER keeps the port and the address.
set -euo pipefail

command="${1:?usage: postgres_server.sh start|stop|remove|fresh|pooler|pooler-users FOLDER}"
folder="${2:?usage: postgres_server.sh start|stop|remove|fresh|pooler|pooler-users FOLDER}"

bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
[[ -x $bin/pg_ctl ]] || { echo "postgres_server.sh: PostgreSQL is not installed" >&2; exit 1; }

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

# Where the server's own files lie: FOLDER, or for root the postgres user's folder that
# FOLDER/place names (empty before the first start).
place() {
    if [[ $(id -u) -ne 0 ]]; then
        echo "$folder"
    elif [[ -f $folder/place ]]; then
        cat "$folder/place"
    fi
}

# The same, made when it is missing: on the first start, or after /tmp was emptied.
make_place() {
    local own
    own="$(place)"
    if [[ -z $own || ! -d $own ]]; then
        own="$(mktemp -d /tmp/raqim-postgres.XXXXXX)"
        chown postgres: "$own"
        echo "$own" >"$folder/place"
    fi
    echo "$own"
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
    mkdir -p "$folder"
    local own cluster
    own="$(make_place)"
    cluster="$own/cluster"
    if [[ ! -f $cluster/PG_VERSION ]]; then
        as_owner "$bin/initdb" -D "$cluster" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
            >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
        free_port >"$folder/port"
    fi
    local port
    port="$(cat "$folder/port")"
    # The tests' server keeps nothing they need after a crash: no waiting for the disk, unless
    # POSTGRES_DURABLE=1 asks for a server that commits as a school's does (for the benchmark).
    local options="-h 127.0.0.1 -p $port -k $own -c max_connections=200"
    [[ ${POSTGRES_DURABLE:-0} == 1 ]] \
        || options+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    as_owner "$bin/pg_ctl" -D "$cluster" -l "$own/server.log" -w -t 60 start -o "$options" \
        >/dev/null || { cat "$own/server.log" >&2; exit 1; }
    if ! as_owner "$bin/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -tAc \
        "SELECT 1 FROM pg_database WHERE datname = 'raqim'" | grep -q 1; then
        as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U postgres raqim
    fi
    echo "postgresql://postgres@127.0.0.1:$port/raqim" >"$folder/uri"
}

pooler() {
    local own port pooler_port
    own="$(place)"
    port="$(cat "$folder/port")"
    pooler_port="$(free_port)"
    # Every role the tests sign in with is let through; the server checks them itself.
    cat >"$own/pgbouncer.ini" <<INI
[databases]
* = host=127.0.0.1 port=$port
[pgbouncer]
listen_addr = 127.0.0.1
listen_port = $pooler_port
unix_socket_dir =
auth_type = trust
auth_file = $own/pgbouncer.users
pool_mode = transaction
default_pool_size = ${POOL_SIZE:-5}
max_client_conn = 5000
max_db_connections = ${POOL_SIZE:-5}
logfile = $own/pgbouncer.log
pidfile = $own/pgbouncer.pid
INI
    as_owner "$bin/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -tAc \
        "SELECT '\"' || rolname || '\" \"\"' FROM pg_roles" >"$own/pgbouncer.users"
    chown postgres: "$own/pgbouncer.ini" "$own/pgbouncer.users" 2>/dev/null || true
    as_owner /usr/sbin/pgbouncer -d -q "$own/pgbouncer.ini"
    for _ in $(seq 50); do
        as_owner "$bin/psql" -h 127.0.0.1 -p "$pooler_port" -U postgres -d raqim -tAc 'SELECT 1' \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    echo "postgresql://postgres@127.0.0.1:$pooler_port/raqim" >"$folder/pooler_uri"
}

# Roles made since the pooler started are let through too.
pooler_users() {
    local own
    own="$(place)"
    as_owner "$bin/psql" -h 127.0.0.1 -p "$(cat "$folder/port")" -U postgres -d postgres -tAc \
        "SELECT '\"' || rolname || '\" \"\"' FROM pg_roles" >"$own/pgbouncer.users"
    [[ -f $own/pgbouncer.pid ]] && kill -HUP "$(cat "$own/pgbouncer.pid")"
}

standby() {
    local own port standby_port
    own="$(place)"
    port="$(cat "$folder/port")"
    standby_port="$(free_port)"
    rm -rf "$own/standby"
    as_owner "$bin/pg_basebackup" -h 127.0.0.1 -p "$port" -U postgres -D "$own/standby" -R \
        -X stream >"$folder/standby.log" 2>&1 || { cat "$folder/standby.log" >&2; exit 1; }
    as_owner "$bin/pg_ctl" -D "$own/standby" -l "$own/standby-server.log" -w -t 60 start \
        -o "-h 127.0.0.1 -p $standby_port -k $own -c max_connections=200 -c fsync=off" >/dev/null \
        || { cat "$own/standby-server.log" >&2; exit 1; }
    echo "$standby_port" >"$folder/standby_port"
}

promote() {
    as_owner "$bin/pg_ctl" -D "$(place)/standby" -w -t 60 promote >/dev/null
}

stop_pooler() {
    local own
    own="$(place)"
    if [[ -n $own && -f $own/pgbouncer.pid ]]; then
        kill "$(cat "$own/pgbouncer.pid")" 2>/dev/null || true
        rm -f "$own/pgbouncer.pid"
    fi
}

stop() {
    local own
    own="$(place)"
    [[ -n $own && -f $own/cluster/postmaster.pid ]] || return 0
    as_owner "$bin/pg_ctl" -D "$own/cluster" -m fast -w stop >/dev/null
}

remove() {
    stop_pooler
    local own
    own="$(place)"
    if [[ -n $own && -f $own/standby/postmaster.pid ]]; then
        as_owner "$bin/pg_ctl" -D "$own/standby" -m fast -w stop >/dev/null || true
    fi
    stop || true
    local own
    own="$(place)"
    [[ -n $own ]] && rm -rf "$own"
    rm -rf "$folder"
}

case "$command" in
start) start ;;
stop) stop ;;
remove) remove ;;
pooler) pooler ;;
pooler-users) pooler_users ;;
standby) standby ;;
promote) promote ;;
fresh)
    remove
    start
    ;;
*)
    echo "postgres_server.sh: unknown command $command" >&2
    exit 2
    ;;
esac
