"""Several servers on one PostgreSQL database behind haproxy, as the example
configuration in packaging/haproxy sets them up: concurrent posts through the
balancer while one server is killed, then exact counts; the player's own
address in the access log and the rate limit; the counters kept off the
front door, however their path is spelled.

usage: scale_out_test.py SERVER-PROGRAM HAPROXY-CONFIG PG-THROWAWAY-SCRIPT
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from service_harness import Server, free_port, get, post_target, stored_results, wait_until  # noqa: E402

RATE_LIMIT = 10
THREADS = 8
POSTS_PER_THREAD = 40
POSTS_PER_ADDRESS = 4  # well under the limit, so only the killing refuses posts


def start_haproxy(folder, example, front, backends):
    config = open(example).read()
    config = config.replace("127.0.0.1:8080", "127.0.0.1:%d" % front)
    config = config.replace("127.0.0.1:8081", "127.0.0.1:%d" % backends[0])
    config = config.replace("127.0.0.1:8082", "127.0.0.1:%d" % backends[1])
    # No syslog in a test: the log lines are not what is tested.
    config = config.replace("    log /dev/log local0\n", "")
    path = os.path.join(folder, "haproxy.cfg")
    with open(path, "w") as out:
        out.write(config)
    subprocess.run(["haproxy", "-c", "-q", "-f", path], check=True, timeout=20)
    errors = os.path.join(folder, "haproxy.err")
    process = subprocess.Popen(["haproxy", "-db", "-f", path], stdout=subprocess.DEVNULL, stderr=open(errors, "wb"))

    def answering():
        # A haproxy that could not start (its port taken by another test in
        # the meantime, say) is told at once, with its own words.
        if process.poll() is not None:
            raise AssertionError("haproxy ended with status %d: %s" % (process.returncode, open(errors).read()))
        return (get(front, "/healthz", timeout=1) or (0,))[0] == 200

    wait_until(answering, "haproxy to see a server")
    return process


def post_until_answered(front, name, score, source):
    """Posts like a patient player: again after a failure, up to five times.
    True once the post was acknowledged."""
    for _ in range(5):
        reply = get(front, post_target(name, score), source=source)
        if reply and reply[0] == 200:
            return True
        time.sleep(0.2)
    return False


def main():
    program, example, throwaway = sys.argv[1:4]
    folder = tempfile.mkdtemp(prefix="qs-scale-out.")
    pg_state = os.path.join(folder, "pg")
    subprocess.run([throwaway, "start", pg_state, "-c", "fsync=off"], check=True, timeout=60)
    servers = []
    haproxy = None
    try:
        db = open(os.path.join(pg_state, "url")).read().strip()
        options = ["--trusted-proxy", "127.0.0.1", "--rate-limit", str(RATE_LIMIT), "--workers", "4"]
        ports = [free_port(), free_port()]
        servers = [Server(program, folder, db, *options, port=ports[i], name="scores%d" % (i + 1)) for i in range(2)]
        front = free_port()
        haproxy = start_haproxy(folder, example, front, ports)

        # Concurrent posts through the balancer; server 1 dies in the middle.
        acknowledged = set()
        attempted = set()
        lock = threading.Lock()
        progress = threading.Semaphore(0)

        def player(thread):
            for i in range(POSTS_PER_THREAD):
                # Each source address stands for one player's machine.
                source = "127.1.%d.%d" % (thread, 1 + i // POSTS_PER_ADDRESS)
                name, score = "Player%d" % thread, 100 + i
                with lock:
                    attempted.add((name, score))
                if post_until_answered(front, name, score, source):
                    with lock:
                        acknowledged.add((name, score))
                progress.release()

        players = [threading.Thread(target=player, args=(t,)) for t in range(THREADS)]
        for thread in players:
            thread.start()
        for _ in range(THREADS * POSTS_PER_THREAD // 3):
            progress.acquire(timeout=60)
        servers[0].kill()
        for thread in players:
            thread.join(timeout=120)
            assert not thread.is_alive(), "a player hung"

        rows = stored_results(program, db)
        stored = collections.Counter((name, score) for _, name, score in rows)
        duplicates = [post for post, count in stored.items() if count > 1]
        assert not duplicates, "stored more than once: %s" % duplicates[:5]
        missing = acknowledged - set(stored)
        assert not missing, "acknowledged but not stored: %s" % sorted(missing)[:5]
        stray = set(stored) - attempted
        assert not stray, "stored but never posted: %s" % sorted(stray)[:5]
        assert len(acknowledged) > THREADS * POSTS_PER_THREAD * 0.9, \
            "only %d of %d posts acknowledged" % (len(acknowledged), THREADS * POSTS_PER_THREAD)
        print("posts acknowledged %d, stored %d, attempted %d" % (len(acknowledged), len(stored), len(attempted)))

        # A new server 1 on the same database: the list is the same through either.
        servers[0] = Server(program, folder, db, *options, port=ports[0], name="scores1-again")
        lists = [get(port, "/counter/quarnelsolo.shtml") for port in ports]
        assert lists[0] and lists[0][0] == 200 and lists[0] == lists[1], "the servers show different lists"

        # The counters are read from each server, never through the front door.
        assert get(front, "/metrics")[0] == 403, "haproxy passed /metrics on"
        assert all(get(port, "/metrics")[0] == 200 for port in ports)
        # haproxy's rule matches the path as sent, and so does the server's
        # routing: a path with its letters in percent codes is no way round.
        for disguised in ("/%6detrics", "/%6Detrics", "/metric%73", "/%6d%65trics"):
            reply = get(front, disguised)
            assert reply and reply[0] in (400, 403), "%s through haproxy: %s" % (disguised, reply)
            assert "quarnelsolo_" not in reply[1], "%s through haproxy showed the counters" % disguised
            assert all(get(port, disguised)[0] == 400 for port in ports), disguised

        # The repeat rule holds across servers: the same post to each is one result.
        first = get(ports[0], post_target("Twice", 250), source="127.2.0.1")
        second = get(ports[1], post_target("Twice", 250), source="127.2.0.1")
        assert first == (200, "Score recorded.\n"), first
        assert second == (200, "Score already recorded.\n"), second
        assert sum(1 for _, name, _ in stored_results(program, db) if name == "Twice") == 1

        # The access log names the player, not haproxy.
        assert get(front, post_target("Logged", 222), source="127.3.0.9")[0] == 200
        logs = "".join(open(server.access_log).read() for server in servers)
        logs += open(os.path.join(folder, "scores1.access.log")).read()
        assert re.search(r"^127\.3\.0\.9 - - \[.*Logged", logs, re.M), "the player's address is not in the log"
        assert not re.search(r"^127\.0\.0\.1 - - \[.*quarnelsolo\.cgi", logs, re.M), "a post was logged as haproxy's"

        # The rate limit counts per player: a flood from one address is stopped,
        # and a forged X-Forwarded-For does not get it round the limit, while
        # another player posts on. Each server keeps its own count, so a
        # player may get up to the limit from each of the two.
        statuses = []
        for i in range(2 * RATE_LIMIT + 2):
            reply = get(front, post_target("Flood", 500 + i), source="127.4.0.1",
                        headers={"X-Forwarded-For": "198.51.100.%d" % (i + 1)})
            statuses.append(reply[0] if reply else None)
        assert 429 in statuses, "a flood from one player was never limited: %s" % statuses
        assert statuses.count(200) <= 2 * RATE_LIMIT, statuses
        assert get(front, post_target("Calm", 100), source="127.4.0.2")[0] == 200, "another player was limited too"
        print("ok")
    finally:
        if haproxy:
            haproxy.terminate()
            haproxy.wait(timeout=20)
        for server in servers:
            server.stop()
        subprocess.run([throwaway, "stop", pg_state], timeout=60)
        subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main()
