#!/usr/bin/env python3
"""Races the game by keys against the reference racer, reading the race strip
as a screen reader does.

Run by race_end_to_end_test.sh inside a private X display with openbox and a
session bus with the accessibility registry. The game is started with the
room's link as its one argument; keys go in through xdotool, the strip and
the standings are read back through AT-SPI, and the room's end is asked of
the server. The game reaches the server through a proxy of the driver's,
which cuts the game's line for a while mid-race: an onlooker's follower
(its output in FOLLOW_OUTPUT) hears the player away and back. At the
finish the player presses REMATCH and the rival (RACE_TOOL with the token in
TOKEN_FILE) asks for it too: both are in the next room.
Usage: race_end_to_end_driver.py GAME DICT_TOOL SERVICE_URL CONFIG_DIR LINK RIVAL_OUTPUT FOLLOW_OUTPUT
       RACE_TOOL TOKEN_FILE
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
from desktop_play import (Atspi, CuttingProxy, activate_main_window, board_tops, fail, find,  # noqa: E402
                          game_app, keys, name_of, pump, showing, walk, window_named)
import desktop_play  # noqa: E402

GAME, DICT_TOOL, SERVICE_URL, CONFIG_DIR, LINK, RIVAL_OUTPUT, FOLLOW_OUTPUT, RACE_TOOL, TOKEN_FILE = sys.argv[1:10]
# Longer than the server's wait before it calls a racer away (5 s).
CUT_SECONDS = 8
ROOM = LINK.split("/", 1)[1]
RIVAL_ROW = re.compile(r"^Bo, (\d+) points, (\d+) of 10 words")
RIVAL_WORD = re.compile(r"^word (\d+) [A-Z]+ \d+ points, .* total (\d+)")

# Every (words, total) the strip showed of the rival, as it was read.
rival_seen = set()


def read_strip(app):
    """What the strip says of the rival now, noted in rival_seen."""
    for node in walk(app):
        match = RIVAL_ROW.match(name_of(node))
        if match:
            rival_seen.add((int(match.group(2)), int(match.group(1))))
            return match
    return None


def wait_for(what, predicate, app=None, seconds=30.0, pause=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if app is not None:
            read_strip(app)
        value = predicate()
        if value:
            return value
        time.sleep(pause)
    fail(f"timed out waiting for {what}")














def room_state(room=ROOM):
    with urllib.request.urlopen(f"{SERVICE_URL}race/{room}/state", timeout=5) as reply:
        return json.load(reply)


def ann_in(state):
    return next(racer for racer in state["racers"] if racer["name"] == "Ann")


def rival_words():
    """The rival's words as its replies said them: word number to total."""
    with open(RIVAL_OUTPUT, encoding="utf-8") as output:
        return {int(m.group(1)): int(m.group(2)) for m in map(RIVAL_WORD.match, output) if m}


def onlooker_heard(pattern):
    with open(FOLLOW_OUTPUT, encoding="utf-8") as output:
        return any(re.search(pattern, line) for line in output)


def main():
    server = urllib.parse.urlsplit(SERVICE_URL)
    proxy = CuttingProxy((server.hostname, server.port))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME, "--config-dir", CONFIG_DIR, "--service-url", f"http://127.0.0.1:{proxy.port}/",
                             LINK], env=env, stdin=subprocess.DEVNULL)
    try:
        race(wait_for("the game on the accessibility bus", game_app, seconds=60), proxy)
    finally:
        proxy.stop()
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


def race(app, proxy):
    main_window = wait_for("the main window", lambda: window_named(app, "Quarnel Solo"))
    # The link joins the room under the player's known name; the rival
    # starts it once two are in, and the board is dealt after the countdown.
    tops = wait_for("the race's board", lambda: board_tops(app), app, 60)
    activate_main_window()
    for word in range(1, 11):
        if word == 4:
            # Once the strip has shown the rival's third word, the line
            # drops: the player plays on, words wait to be sent. The rival's
            # words during the cut cannot be on the strip as they come.
            wait_for("the rival's third word on the strip", lambda: (3, rival_words().get(3)) in rival_seen, app, 30)
            live_before = 3
            proxy.cut()
            cut_until = time.monotonic() + CUT_SECONDS
        if word == 7:
            wait_for("the cut's end", lambda: time.monotonic() >= cut_until, app, CUT_SECONDS + 1)
            if not onlooker_heard(r" away Ann "):
                fail("the onlooker never heard the player away while the line was down")
            if onlooker_heard(r" left Ann"):
                fail("the player was taken for gone, not away")
            if not ann_in(room_state())["away"]:
                fail("the room's snapshot does not say the player is away")
            proxy.mend()
            # Back by the stream that returns or by the words resent,
            # whichever reaches the server first; the words played during
            # the cut all arrive (an onlooker sees all but the latest: five).
            wait_for("the player back in the room",
                     lambda: (lambda ann: not ann["away"] and ann["words"] >= 5)(ann_in(room_state())), app, 30, 0.5)
            # The strip catches up once the game's stream is back; from
            # then on each rival word shows as it comes.
            wait_for("the strip to catch up with the rival",
                     lambda: (lambda words: words and (max(words), words[max(words)]) in rival_seen)(rival_words()),
                     app, 30)
            live_after = len(rival_words()) + 1
        tops = wait_for(f"the board before word {word}", lambda: board_tops(app), app, 10)
        found = desktop_play.best_word(DICT_TOOL, tops)
        if not found:
            fail(f"no word on the tops {tops} of turn {word}")
        keys(None, *found, "Return")
        wait_for(f"word {word} ({found}) to be listed",
                 lambda: find(main_window, lambda n: name_of(n).startswith(found.upper() + " :")), app, 10)

    # The rival plays on at its own pace; the strip follows every word.
    wait_for("the rival's tenth word on the strip", lambda: any(words == 10 for words, _ in rival_seen), app, 60)
    expected = rival_words()
    if sorted(expected) != list(range(1, 11)):
        fail(f"the rival's replies name words {sorted(expected)}")
    shown_live = [words for words in expected if words <= live_before or words >= live_after]
    if len(shown_live) < 5:
        fail(f"too few of the rival's words came while the line was up to tell: {shown_live}")
    missing = [(words, expected[words]) for words in shown_live if (words, expected[words]) not in rival_seen]
    if missing:
        fail(f"the strip never showed the rival's (words, total) {missing}; it showed {sorted(rival_seen)}")

    # Both reach the standings: the race window shows them, and the room
    # has both whole games, every word replayed.
    wait_for("the standings", lambda: find(app, lambda n: name_of(n) == "Standings" and showing(n)), None, 30)
    state = wait_for("the room's finish", lambda: (lambda s: s if s["state"] == "finished" else None)(room_state()),
                     None, 30, 0.5)
    for racer in state["racers"]:
        # Each word once, in order: the words resent after the cut were not
        # stored twice.
        if not racer["done"] or [turn["seq"] for turn in racer["turns"]] != list(range(1, 11)):
            fail(f"{racer['name']} has no whole game in the room: {racer}")
        if not all("word" in turn for turn in racer["turns"]):
            fail(f"{racer['name']}'s words are not all shown at the finish")
    names = sorted(racer["name"] for racer in state["racers"])
    if names != ["Ann", "Bo"]:
        fail(f"the room's racers are {names}")
    # REMATCH: the player asks first and opens the next room, the rival
    # asks after and joins it; both are on its new board together.
    button = find(app, lambda n: name_of(n) == "REMATCH" and n.get_role() == Atspi.Role.PUSH_BUTTON and showing(n))
    if button is None:
        fail("no REMATCH on the standings")
    Atspi.Action.do_action(button, 0)
    finished = wait_for("the next room named", lambda: room_state().get("next"), None, 20, 0.5)
    asked = subprocess.run([RACE_TOOL, "rematch", LINK, "--token-file", TOKEN_FILE, "--server", SERVICE_URL],
                           capture_output=True, text=True, timeout=30)
    if asked.returncode != 0 or finished not in asked.stdout:
        fail(f"the rival's rematch: {asked.returncode} {asked.stdout!r} {asked.stderr!r}")
    rematch = room_state(finished)
    if sorted(racer["name"] for racer in rematch["racers"]) != ["Ann", "Bo"] or rematch["state"] != "open":
        fail(f"the next room is not both racers' to start: {rematch}")
    totals = ", ".join(f"{racer['name']} {racer['total']}" for racer in state["racers"])
    print(f"race {ROOM}: {totals}; the strip showed the rival at {len(rival_seen)} standings")


if __name__ == "__main__":
    main()
