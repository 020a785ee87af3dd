#!/usr/bin/env python3
"""Two games race each other, one on each of two private X displays, read
through AT-SPI as a screen reader reads them and played by keys through
xdotool.

Run by race_two_games_test.sh inside a session bus with the accessibility
registry. Bo's game starts a race from its menu; Ann's game joins it by the
link Bo's race window shows, through a relay of the driver's that cuts
Ann's line for a while mid-race. Each strip shows the rival's total after
each of the rival's words while the line is up, Bo's strip shows Ann away
while it is down; both reach the standings, the room has both whole games,
and REMATCH puts both in the next room.
Usage: race_two_games_driver.py GAME DICT_TOOL SERVICE_URL CONFIG_ANN CONFIG_BO DISPLAY_ANN DISPLAY_BO
"""
import json
import os
import re
import subprocess
import sys
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_play import (Atspi, CuttingProxy, activate_main_window, best_word, board_tops, fail,  # noqa: E402
                          find, game_app, keys, name_of, pump, showing, walk, window_named)

GAME, DICT_TOOL, SERVICE_URL, CONFIG_ANN, CONFIG_BO, DISPLAY_ANN, DISPLAY_BO = sys.argv[1:8]
CUT_SECONDS = 8  # longer than the server's wait before it calls a racer away (5 s)


def wait_for(what, predicate, seconds=30.0, pause=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(pause)
    fail(f"timed out waiting for {what}")


def press(app, label):
    """Presses the showing, enabled button `label` as a screen reader does."""
    button = wait_for(f"{label} to be there to press",
                      lambda: find(app, lambda n: name_of(n) == label and n.get_role() == Atspi.Role.PUSH_BUTTON
                                   and showing(n) and n.get_state_set().contains(Atspi.StateType.ENABLED)))
    Atspi.Action.do_action(button, 0)


def row(app, name):
    """A strip row's words: (total, words, the rest), or None."""
    for node in find_all(app, lambda n: name_of(n).startswith(name + ", ")):
        match = re.match(re.escape(name) + r", (\d+) points, (\d+) of 10 words(.*)$", name_of(node))
        if match:
            return int(match.group(1)), int(match.group(2)), match.group(3)
    return None


def find_all(root, predicate):
    return [node for node in walk(root) if predicate(node)]


def room_state(room):
    with urllib.request.urlopen(f"{SERVICE_URL}race/{room}/state", timeout=5) as reply:
        return json.load(reply)


class Player:
    def __init__(self, name, config, display, service):
        self.name = name
        self.display = display
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", DISPLAY=display)
        self.args = [GAME, "--config-dir", config, "--service-url", service]
        self.env = env
        self.process = None
        self.app = None

    def start(self, *more):
        self.process = subprocess.Popen(self.args + list(more), env=self.env, stdin=subprocess.DEVNULL)
        self.app = wait_for(f"{self.name}'s game on the accessibility bus", lambda: game_app(self.process.pid), 60)

    def stop(self):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def play_word(self, number, line_up=True):
        """Plays the best word; the player's total as the room counts it
        (their own row, from the room), when their line is up."""
        tops = wait_for(f"{self.name}'s board before word {number}", lambda: board_tops(self.app), 10)
        found = best_word(DICT_TOOL, tops)
        if not found:
            fail(f"no word for {self.name} on the tops {tops}")
        keys(self.display, *found, "Return")
        wait_for(f"{self.name}'s word {number} ({found}) to be listed",
                 lambda: find(self.app, lambda n: name_of(n).startswith(found.upper() + " :")), 10)
        if not line_up:
            return None
        own = wait_for(f"{self.name}'s own row at {number} words",
                       lambda: (lambda r: r if r and r[1] == number else None)(row(self.app, self.name + " (you)")),
                       30)  # after a cut, as long as the line takes to come back
        return own[0]


def main():
    server = urllib.parse.urlsplit(SERVICE_URL)
    proxy = CuttingProxy((server.hostname, server.port))
    ann = Player("Ann", CONFIG_ANN, DISPLAY_ANN, f"http://127.0.0.1:{proxy.port}/")
    bo = Player("Bo", CONFIG_BO, DISPLAY_BO, SERVICE_URL)
    try:
        race(ann, bo, proxy)
    finally:
        proxy.stop()
        ann.stop()
        bo.stop()


def race(ann, bo, proxy):
    # Bo starts a race from the menu, on a fresh board.
    bo.start()
    wait_for("Bo's main window", lambda: window_named(bo.app, "Quarnel Solo"))
    item = wait_for("the menu's race item", lambda: find(bo.app, lambda n: name_of(n) == "Race a Friend…"))
    Atspi.Action.do_action(item, 0)
    press(bo.app, "CREATE RACE")
    link_node = wait_for("the room's link in Bo's lobby",
                         lambda: find(bo.app, lambda n: name_of(n).startswith("Room link quarnelsolo:race/")))
    link = name_of(link_node)[len("Room link "):]
    room = link.split("/", 1)[1]

    # Ann follows the link; Bo starts once she is in.
    ann.start(link)
    press(bo.app, "START")
    for player in (ann, bo):
        wait_for(f"{player.name}'s race board", lambda: board_tops(player.app), 60)
        activate_main_window(player.display)

    for number in range(1, 11):
        if number == 4:
            proxy.cut()
            cut_until = time.monotonic() + CUT_SECONDS
        if number == 7:
            # Back: Ann's words played during the cut reach the room once
            # her line does, and each strip catches up.
            wait_for("the cut's end", lambda: time.monotonic() >= cut_until, CUT_SECONDS + 1)
            proxy.mend()
        ann_total = ann.play_word(number, not 4 <= number <= 6)
        bo_total = bo.play_word(number)
        if number == 6:
            # Ann plays on with her line down; Bo sees her away, never out.
            rest = wait_for("Bo's strip showing Ann away",
                            lambda: (lambda r: r[2] if r and "away" in r[2] else None)(row(bo.app, "Ann")),
                            CUT_SECONDS + 5)
            if "out" in rest:
                fail(f"Bo's strip says Ann is out: {rest!r}")
        if 4 <= number <= 6:
            continue
        wait_for(f"Ann's strip showing Bo's word {number}",
                 lambda: (row(ann.app, "Bo") or (0, 0, ""))[:2] == (bo_total, number), 30)
        wait_for(f"Bo's strip showing Ann's word {number}",
                 lambda: (row(bo.app, "Ann") or (0, 0, ""))[:2] == (ann_total, number), 30)

    for player in (ann, bo):
        wait_for(f"{player.name}'s standings",
                 lambda: find(player.app, lambda n: name_of(n) == "Standings" and showing(n)), 30)
    state = wait_for("the room's finish", lambda: (lambda s: s if s["state"] == "finished" else None)(room_state(room)),
                     30, 0.5)
    for racer in state["racers"]:
        if not racer["done"] or [turn["seq"] for turn in racer["turns"]] != list(range(1, 11)):
            fail(f"{racer['name']} has no whole game in the room, each word once: {racer}")

    press(ann.app, "REMATCH")
    following = wait_for("the next room", lambda: room_state(room).get("next"), 20, 0.5)
    press(bo.app, "REMATCH")
    wait_for("both in the next room",
             lambda: sorted(r["name"] for r in room_state(following)["racers"]) == ["Ann", "Bo"], 20, 0.5)
    totals = ", ".join(f"{racer['name']} {racer['total']}" for racer in state["racers"])
    print(f"race {room}: {totals}; the rematch is {following}")


if __name__ == "__main__":
    main()
