#!/usr/bin/env python3
"""Races the game by keys against the reference racer, reading the race strip
as a screen reader does.

Run by race_end_to_end_test.sh inside a private X display with openbox and a
session bus with the accessibility registry. The game is started with the
room's link as its one argument; keys go in through xdotool, the strip and
the standings are read back through AT-SPI, and the room's end is asked of
the server.
Usage: race_end_to_end_driver.py GAME DICT_TOOL SERVICE_URL CONFIG_DIR LINK RIVAL_OUTPUT
"""
import json
import os
import re
import subprocess
import sys
import time
import urllib.request

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

GAME, DICT_TOOL, SERVICE_URL, CONFIG_DIR, LINK, RIVAL_OUTPUT = sys.argv[1:7]
ROOM = LINK.split("/", 1)[1]
RIVAL_ROW = re.compile(r"^Bo, (\d+) points, (\d+) of 10 words")
RIVAL_WORD = re.compile(r"^word (\d+) [A-Z]+ \d+ points, .* total (\d+)")

# Every (words, total) the strip showed of the rival, as it was read.
rival_seen = set()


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


def read_strip(app):
    """What the strip says of the rival now, noted in rival_seen."""
    for node in walk(app):
        match = RIVAL_ROW.match(name_of(node))
        if match:
            rival_seen.add((int(match.group(2)), int(match.group(1))))
            return match
    return None


def wait_for(what, predicate, app=None, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        if app is not None:
            read_strip(app)
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    fail(f"timed out waiting for {what}")


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.05)


def game_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and name_of(window) == "Quarnel Solo":
                return app
    return None


def window_named(app, name):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and name_of(window) == name and showing(window):
            return window
    return None


def find(root, predicate):
    for node in walk(root):
        if predicate(node):
            return node
    return None


def board_tops(app):
    board = find(app, lambda n: name_of(n) == "Board")
    if board is None:
        return None
    tops = re.findall(r"Column (\d+): (empty|([A-Z]), \d+ points?)", board.get_description() or "")
    if len(tops) != 12 or all(letter == "" for _, _, letter in tops):
        return None
    return ["-" if letter == "" else letter.lower() for _, _, letter in tops]


def best_word(tops):
    reply = subprocess.run([DICT_TOOL, "best", *tops], capture_output=True, text=True, check=True).stdout
    match = re.match(r"([A-Z]+) ", reply)
    return match.group(1).lower() if match else None


def room_state():
    with urllib.request.urlopen(f"{SERVICE_URL}race/{ROOM}/state", timeout=5) as reply:
        return json.load(reply)


def rival_words():
    """The rival's words as its replies said them: word number to total."""
    with open(RIVAL_OUTPUT, encoding="utf-8") as output:
        return {int(m.group(1)): int(m.group(2)) for m in map(RIVAL_WORD.match, output) if m}


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME, "--config-dir", CONFIG_DIR, "--service-url", SERVICE_URL, LINK],
                            env=env, stdin=subprocess.DEVNULL)
    try:
        race(wait_for("the game on the accessibility bus", game_app, seconds=60))
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


def race(app):
    main_window = wait_for("the main window", lambda: window_named(app, "Quarnel Solo"))
    # The link joins the room under the player's known name; the rival
    # starts it once two are in, and the board is dealt after the countdown.
    tops = wait_for("the race's board", lambda: board_tops(app), app, 60)
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarnel Solo$", "windowactivate", "--sync"],
                   check=False)
    for word in range(1, 11):
        tops = wait_for(f"the board before word {word}", lambda: board_tops(app), app, 10)
        found = best_word(tops)
        if not found:
            fail(f"no word on the tops {tops} of turn {word}")
        keys(*found, "Return")
        wait_for(f"word {word} ({found}) to be listed",
                 lambda: find(main_window, lambda n: name_of(n).startswith(found.upper() + " :")), app, 10)

    # The rival plays on at its own pace; the strip follows every word.
    wait_for("the rival's tenth word on the strip", lambda: any(words == 10 for words, _ in rival_seen), app, 60)
    expected = rival_words()
    if sorted(expected) != list(range(1, 11)):
        fail(f"the rival's replies name words {sorted(expected)}")
    missing = [(words, total) for words, total in expected.items() if (words, total) not in rival_seen]
    if missing:
        fail(f"the strip never showed the rival's (words, total) {missing}; it showed {sorted(rival_seen)}")

    # Both reach the standings: the race window shows them, and the room
    # has both whole games, every word replayed.
    wait_for("the standings", lambda: find(app, lambda n: name_of(n) == "Standings" and showing(n)), None, 30)
    state = wait_for("the room's finish", lambda: (lambda s: s if s["state"] == "finished" else None)(room_state()))
    for racer in state["racers"]:
        if not racer["done"] or racer["words"] != 10 or len(racer["turns"]) != 10:
            fail(f"{racer['name']} has no whole game in the room: {racer}")
        if not all("word" in turn for turn in racer["turns"]):
            fail(f"{racer['name']}'s words are not all shown at the finish")
    names = sorted(racer["name"] for racer in state["racers"])
    if names != ["Ann", "Bo"]:
        fail(f"the room's racers are {names}")
    totals = ", ".join(f"{racer['name']} {racer['total']}" for racer in state["racers"])
    print(f"race {ROOM}: {totals}; the strip showed the rival at {len(rival_seen)} standings")


if __name__ == "__main__":
    main()
