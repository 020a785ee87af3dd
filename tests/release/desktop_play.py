"""What the desktop drivers share: reading the game through AT-SPI as a screen
reader does, its board's tops and the best word on them, keys through
xdotool on a given display, and a relay that cuts a game's line on demand."""
import re
import socket
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401  (Atspi for the drivers)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def walk(node, depth=0):
    """Every accessible below `node`, bounded in depth and count."""
    if node is None or depth > 25:
        return
    yield node
    try:
        count = min(node.get_child_count(), 400)
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1)


def name_of(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(root, predicate):
    for node in walk(root):
        if predicate(node):
            return node
    return None


def window_named(app, name):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and name_of(window) == name and showing(window):
            return window
    return None


def pump():
    while GLib.MainContext.default().iteration(False):
        pass


def game_app(pid=None):
    """The game's application on the bus: the one of process `pid`, if given."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or (pid is not None and app.get_process_id() != pid):
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and name_of(window) == "Quarnel Solo":
                return app
    return None


def board_tops(app):
    """The board's column tops, once it is dealt; None before."""
    board = find(app, lambda n: name_of(n) == "Board")
    if board is None:
        return None
    tops = re.findall(r"Column (\d+): (empty|([A-Z]), \d+ points?)", board.get_description() or "")
    if len(tops) != 12 or all(letter == "" for _, _, letter in tops):
        return None
    return ["-" if letter == "" else letter.lower() for _, _, letter in tops]


def best_word(dict_tool, tops):
    reply = subprocess.run([dict_tool, "best", *tops], capture_output=True, text=True, check=True).stdout
    match = re.match(r"([A-Z]+) ", reply)
    return match.group(1).lower() if match else None


def keys(display, *names):
    env = None if display is None else {"DISPLAY": display, "PATH": "/usr/bin:/bin"}
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, env=env)
        time.sleep(0.05)


def activate_main_window(display=None):
    env = None if display is None else {"DISPLAY": display, "PATH": "/usr/bin:/bin"}
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarnel Solo$", "windowactivate", "--sync"],
                   check=False, env=env)


class CuttingProxy:
    """A TCP relay on a loopback port to the server's; cut() drops every
    connection and refuses new ones until mend()."""

    def __init__(self, target):
        self.target = target
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(0.2)
        self.port = self.listener.getsockname()[1]
        self.lock = threading.Lock()
        self.live = []
        self.down = False
        self.stopping = False
        self.accepts = threading.Thread(target=self.accept, daemon=True)
        self.accepts.start()

    def accept(self):
        while not self.stopping:
            try:
                client, _ = self.listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            with self.lock:
                if self.down:
                    client.close()
                    continue
                try:
                    upstream = socket.create_connection(self.target, timeout=5)
                except OSError:
                    client.close()
                    continue
                # A stream is quiet for seconds at a time: no timeout on the relay.
                client.settimeout(None)
                upstream.settimeout(None)
                self.live += [client, upstream]
            for source, sink in ((client, upstream), (upstream, client)):
                threading.Thread(target=self.pump, args=(source, sink), daemon=True).start()

    @staticmethod
    def pump(source, sink):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                sink.sendall(data)
        except OSError:
            pass
        for each in (source, sink):
            try:
                each.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def cut(self):
        with self.lock:
            self.down = True
            for each in self.live:
                try:
                    each.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                each.close()
            self.live = []

    def mend(self):
        with self.lock:
            self.down = False

    def stop(self):
        self.stopping = True
        self.cut()
        self.listener.close()
