"""Running quarnelsolo-server (and what stands around it) from Python tests.

Everything listens on loopback. Clients can speak from any 127.x.y.z source
address, which is how these tests play many players on one machine.
"""
import http.client
import os
import signal
import socket
import subprocess
import time
import urllib.parse

DEADLINE_SECONDS = 20


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def get(port, target, source="127.0.0.1", headers=None, timeout=10):
    """One GET on a fresh connection from `source`: (status, body) or None
    when the connection failed."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout, source_address=(source, 0))
    try:
        connection.request("GET", target, headers=headers or {})
        reply = connection.getresponse()
        return reply.status, reply.read().decode("utf-8", "replace")
    except (OSError, http.client.HTTPException):
        return None
    finally:
        connection.close()


def post_target(name, score, date="1/1/26", word="CAT", wordscore=30):
    query = urllib.parse.urlencode(
        {"name": name, "date": date, "score": score, "word": word, "wordscore": wordscore}, safe="/")
    return "/cgi-bin/quarnelsolo.cgi?" + query


def wait_until(check, what, seconds=DEADLINE_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


class Server:
    """One quarnelsolo-server process on a loopback port."""

    def __init__(self, program, folder, db, *options, port=None, name="server"):
        self.port = port or free_port()
        self.access_log = os.path.join(folder, name + ".access.log")
        self.errors = open(os.path.join(folder, name + ".err"), "ab")
        self.process = subprocess.Popen(
            [program, "--listen", "127.0.0.1:%d" % self.port, "--db", db, "--access-log", self.access_log,
             *options], stdout=subprocess.DEVNULL, stderr=self.errors)
        wait_until(lambda: self.process.poll() is not None or get(self.port, "/healthz", timeout=1) is not None,
                   "the server on port %d" % self.port)
        if self.process.poll() is not None:
            raise AssertionError("the server ended at start with status %d" % self.process.returncode)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=DEADLINE_SECONDS)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=DEADLINE_SECONDS)
            except subprocess.TimeoutExpired:
                self.kill()
        self.errors.close()


def stored_results(program, db):
    """(id, name, score) of every stored result, read with the admin command."""
    listing = subprocess.run([program, "admin", "--db", db, "recent", "10000"], capture_output=True, text=True,
                             timeout=DEADLINE_SECONDS, check=True).stdout
    rows = []
    for line in listing.splitlines()[1:]:
        fields = line.split("\t")
        rows.append((int(fields[0]), fields[2], int(fields[4])))
    return rows
