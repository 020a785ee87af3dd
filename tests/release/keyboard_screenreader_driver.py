#!/usr/bin/env python3
"""Plays the game as a keyboard-only player with a screen reader would.

Run by keyboard_screenreader_end_to_end_test.sh inside a private X display
with openbox and a session bus with the accessibility registry: keys go in
through xdotool, everything is read back through AT-SPI, as Orca reads it.
Usage: keyboard_screenreader_driver.py GAME DICT_TOOL SERVICE_URL CONFIG_DIR
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from desktop_play import best_word as shared_best_word  # noqa: E402
from desktop_play import fail, find, game_app, showing, walk, window_named  # noqa: E402

GAME, DICT_TOOL, SERVICE_URL, CONFIG_DIR = sys.argv[1:5]
SEED = "2026"
PLAYER = "Keys"
CHALLENGED = "Challenge copied: paste it to a friend."

# Accessible names as the screen reader hears them change (the events that
# arrive while the checks pump the main loop).
heard_names = []


def hear_name(event):
    try:
        heard_names.append(event.source.get_name() if event.source is not None else "")
    except gi.repository.GLib.Error:
        pass


name_listener = Atspi.EventListener.new(hear_name)


def wait_for(what, predicate, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    fail(f"timed out waiting for {what}")


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def states(node):
    return node.get_state_set()


def focused(app):
    for node in walk(app):
        if states(node).contains(Atspi.StateType.FOCUSED):
            return node
    return None


def named(root, name, role=None):
    return find(root, lambda n: n.get_name() == name and (role is None or n.get_role() == role))


def expect_focus(app, name, role=None):
    def check():
        node = focused(app)
        return node if node is not None and node.get_name() == name and showing(node) else None

    node = focused(app)
    got = f"{node.get_name()!r} ({node.get_role_name()}, showing={showing(node)})" if node else "nothing"
    return wait_for(f"the focus on {name!r}, it is on {got}", check, 5)


def board_tops(app):
    board = named(app, "Board")
    if board is None:
        fail("no accessible board")
    text = board.get_description()
    tops = re.findall(r"Column (\d+): (empty|([A-Z]), \d+ points?)", text)
    if len(tops) != 12:
        fail(f"the board's description names {len(tops)} columns: {text!r}")
    return ["-" if letter == "" else letter.lower() for _, _, letter in tops]


def best_word(tops):
    return shared_best_word(DICT_TOOL, tops)


def close_by_escape(app, caption):
    dialog = wait_for(f"the window {caption!r}", lambda: window_named(app, caption))
    if dialog.get_role() != Atspi.Role.DIALOG:
        fail(f"{caption!r} is read as {dialog.get_role_name()}, not as a dialog")
    keys("Escape")
    wait_for(f"{caption!r} to close on Escape", lambda: window_named(app, caption) is None, 5)
    return dialog


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME, "--seed", SEED, "--config-dir", CONFIG_DIR, "--service-url", SERVICE_URL],
                            env=env, stdin=subprocess.DEVNULL)
    try:
        play(wait_for("the game on the accessibility bus", game_app, 60))
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


def play(app):
    main_window = wait_for("the main window", lambda: window_named(app, "Quarnel Solo"))
    logo = find(main_window, lambda n: n.get_role() == Atspi.Role.LINK and n.get_name().startswith("Quarnel Solo logo"))
    if logo is None:
        fail("the logo is no named link")

    # The name panel greets the player with its box focused.
    expect_focus(app, "Enter Your Name")
    keys("ctrl+a", *PLAYER, "Return")
    expect_focus(app, "Board")

    keys("F2")
    for word in range(1, 11):
        tops = board_tops(app)
        found = best_word(tops)
        if not found:
            fail(f"no word on the tops {tops} of turn {word}")
        keys(*found, "Return")
        wait_for(f"word {word} ({found}) to be listed",
                 lambda: named(main_window, f"{found.upper()} : ", None) is not None
                 or find(main_window, lambda n: n.get_name().startswith(found.upper() + " :")), 10)

    # The game-over panel: its keyboard order, REVIEW first.
    expect_focus(app, "Enter Your Name")
    keys("Tab")
    expect_focus(app, "SEND SCORE", Atspi.Role.PUSH_BUTTON)
    keys("Tab")
    expect_focus(app, "HIGH SCORE")
    keys("Tab")
    expect_focus(app, "REVIEW")
    keys("Return")

    review = wait_for("the review", lambda: window_named(app, "Quarnel Solo - Game Review"))
    texts = [n.get_name() for n in walk(review)]
    turns = [t for t in texts if re.match(r"Word \d+: [A-Z]+, \d+ points, \d+ seconds left\. Best word: [A-Z]+, \d+ points\.$", t)]
    if len(turns) != 10:
        fail(f"the review reads {len(turns)} turns: {texts}")
    if not any(t.startswith("Board Number " + SEED) for t in texts):
        fail(f"the review's header is not read: {texts}")
    if named(review, "DONE") is None:
        fail("the review has no DONE")
    close_by_escape(app, "Quarnel Solo - Game Review")

    expect_focus(app, "REVIEW")
    # CHALLENGE says what it did on the panel, and the screen reader hears it.
    name_listener.register("object:property-change:accessible-name")
    keys("Tab")
    expect_focus(app, "CHALLENGE")
    keys("Return")
    wait_for("the panel's line saying the challenge was copied",
             lambda: find(main_window, lambda n: n.get_name() == CHALLENGED and showing(n)), 10)
    wait_for("the screen reader to hear of the challenge", lambda: CHALLENGED in heard_names, 10)
    keys("shift+Tab")
    expect_focus(app, "REVIEW")
    keys("shift+Tab", "shift+Tab")
    expect_focus(app, "SEND SCORE")
    keys("Return")
    scores = wait_for("the high-score list", lambda: window_named(app, "Quarnel Solo - High Scores"), 30)
    wait_for("the posted name in the list's text",
             lambda: find(scores, lambda n: PLAYER in (n.get_description() or "")), 20)
    close_by_escape(app, "Quarnel Solo - High Scores")

    # Every other window opens from the menus by key and closes by Escape.
    keys("alt+v", "Return")
    close_by_escape(app, "Quarnel Solo - Tally List")
    keys("F1")
    close_by_escape(app, "Quarnel Solo - Help File")
    keys("alt+h", "Up", "Return")
    close_by_escape(app, "Quarnel Solo - About")
    keys("alt+h", "Escape", "Right", "Return")
    multiplayer = wait_for("the multiplayer window", lambda: window_named(app, "Quarnel Solo - Multiplayer"))
    if find(multiplayer, lambda n: n.get_role() == Atspi.Role.LINK and n.get_name().startswith("Multiplayer Quarnel")) is None:
        fail("the multiplayer picture is no named link")
    close_by_escape(app, "Quarnel Solo - Multiplayer")
    node = focused(app)
    if node is not None and not showing(node):
        fail(f"the focus rests in a hidden {node.get_name()!r}")
    print("keyboard and screen reader: all checks passed")


if __name__ == "__main__":
    main()
