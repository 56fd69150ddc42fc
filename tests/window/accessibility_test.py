"""The window as a screen reader meets it over AT-SPI.

Starts the rig (the real window, dealing scripted cards) with Qt's AT-SPI bridge on, plays New
Game, a 2-euro coin, a deal and two locks through accessible actions only, and checks what a
screen reader reads: the five lock buttons in seat order with their cards and checked states,
the amounts with their headings, the clock, the coin buttons, the pay table row by row, the
cards and the second Deal, and the status line's sentence arriving as events.

A screen reader caches an object's states when it first looks and then follows only the state
changes it is told of; so the client here looks at every control before New Game, as a reader
reviewing the fresh window does, and checks that the controls shown since then are showing and
visible both in the window and by the changes it was told of.
Every wait is for a condition, with a deadline.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEAL = [53, 51, 14, 27, 40]  # joker, queen of spades, aces of diamonds, clubs and spades
# Long enough that a machine busy with other work never reaches it; only a hang does.
DEADLINE = 180.0
EURO = "\u20ac"

failures = []
status_events = []  # (detail1, name) of every showing event from a notification
told = {}  # object path -> {state name: value}, from the state changes the window sent


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def on_showing(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            status_events.append((event.detail1, event.source.name))
    except Exception:  # the object may be gone already
        pass


def on_state(event):
    try:
        told.setdefault(event.source.path, {})[event.type.split(":")[-1]] = bool(event.detail1)
    except Exception:
        pass


def wait_for(condition, what):
    """Runs the event loop until condition() holds; fails the test at the deadline."""
    context = GLib.MainContext.default()
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        context.iteration(False)
        time.sleep(0.02)  # only to yield the processor between looks at the condition
    sys.exit("timed out waiting for " + what + "; failures so far: " + repr(failures))


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def usable(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SHOWING)


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(k) for k in range(actions.nActions)]
    check(action in names, "%s offers %s (it offers %s)" % (node.name, action, names))
    actions.doAction(names.index(action))


def main():
    rig = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_state, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_state, "object:state-changed:visible")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    program = subprocess.Popen([rig] + [str(c) for c in DEAL], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(
            lambda: next((a for a in desktop if a is not None and a.name == "accessibility_rig"
                          and a.childCount > 0), None),
            "the window on the accessibility bus")
        frame = app[0]
        bar = wait_for(lambda: next(n for n in descendants(frame)
                                    if n.getRole() == pyatspi.ROLE_STATUS_BAR),
                       "the status bar")
        status = wait_for(lambda: next(n for n in descendants(bar)
                                       if n.getRole() == pyatspi.ROLE_NOTIFICATION),
                          "the status line, a notification in the status bar")
        check(status.name == "F2 starts a new game", "status at start: %r" % status.name)
        # The fresh window as a reader first sees it: what it caches of each control.
        cached = {}
        for node in descendants(frame):
            states = node.getState()
            cached[node.path] = {"showing": states.contains(pyatspi.STATE_SHOWING),
                                 "visible": states.contains(pyatspi.STATE_VISIBLE)}

        new_game = wait_for(lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "New Game"),
                            "the New Game command")
        act(new_game, new_game.queryAction().getName(0))
        coin = wait_for(lambda: (lambda b: b if b and usable(b) else None)(
            find(frame, pyatspi.ROLE_PUSH_BUTTON, "Drop 2 Euros")), "a usable coin button")
        act(coin, "Press")
        ready = ("2,00 %s in. Credits 2,00 %s, wallet 8,00 %s: Deal plays a hand at 0,20 %s, "
                 "Bet changes the stake" % (EURO, EURO, EURO, EURO))
        wait_for(lambda: status.name == ready, "the status after a coin")

        deal = wait_for(lambda: next(n for n in descendants(frame)
                                     if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                     and n.name == "Deal" and usable(n)), "a usable Deal")
        act(deal, "Press")
        wait_for(lambda: status.name == "Lock the cards to keep, then Deal draws the rest",
                 "the status after the deal")

        locks = [wait_for(lambda s=seat: next(n for n in descendants(frame)
                                              if n.name.startswith("Lock%d" % s)
                                              and n.getRole() == pyatspi.ROLE_CHECK_BOX),
                          "lock button %d" % seat) for seat in range(1, 6)]
        for seat in (2, 4):
            act(locks[seat - 1], "Toggle")
        wait_for(lambda: status.name == "2 cards held: Deal draws 3 new",
                 "the status after two locks")

        # The hand in seat order, as tabbing through Lock 1 to Lock 5 reads it.
        expected = ["Lock1: joker", "Lock2: queen of spades", "Lock3: ace of diamonds",
                    "Lock4: ace of clubs", "Lock5: ace of spades"]
        check([lock.name for lock in locks] == expected,
              "lock names %r" % [lock.name for lock in locks])
        held = [lock.getState().contains(pyatspi.STATE_CHECKED) for lock in locks]
        check(held == [False, True, False, True, False], "checked states %r" % held)

        labels = {n.name for n in descendants(frame) if n.getRole() == pyatspi.ROLE_LABEL
                  and n.getState().contains(pyatspi.STATE_SHOWING)}
        for said in ["Euros: 8.00 euros", "Credits: 1.80 euros", "Won: 0.00 euros",
                     "Bet: 0.20 euros", "Time left 15 minutes 0 seconds"]:
            check(said in labels, "a label says %r" % said)
        check(not any(name.strip() in {":", "0", "15"} for name in labels),
              "the clock's parts are not said apart")

        # Shown after the first look, and still reachable: on screen, and so by what was told.
        def believed(node):
            states = dict(cached.get(node.path, {"showing": False, "visible": False}))
            states.update(told.get(node.path, {}))
            return states["showing"] and states["visible"]

        def on_screen(node):
            states = node.getState()
            return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)

        on_show = [n for n in descendants(frame) if on_screen(n)]
        reachable = {(n.getRole(), n.name) for n in on_show if believed(n)}
        pay_rows = ["Five of a kind: 4.00 euros", "Straight flush: 3.00 euros",
                    "Four of a kind: 2.00 euros", "Full house: 1.60 euros", "Flush: 1.20 euros",
                    "Straight: 0.80 euros", "Three of a kind: 0.40 euros", "Two pairs: 0.40 euros"]
        wanted = [(pyatspi.ROLE_LABEL, said) for said in
                  ["Euros: 8.00 euros", "Credits: 1.80 euros", "Won: 0.00 euros",
                   "Bet: 0.20 euros", "Time left 15 minutes 0 seconds"] + pay_rows]
        wanted += [(pyatspi.ROLE_PUSH_BUTTON, coin) for coin in
                   ["Drop 2 Euros", "Drop 1 Euro", "Drop 50 Cents", "Drop 20 Cents", "Deal"]]
        cards = {n.name for n in on_show if n.getRole() == pyatspi.ROLE_IMAGE and believed(n)}
        for role, name in wanted:
            check((role, name) in reachable, "%s is reachable after the deal" % name)
        for card in ["Joker", "Queen of spades", "Ace of diamonds", "Ace of clubs", "Ace of spades"]:
            check(card in cards, "the card %s is reachable (got %r)" % (card, sorted(cards)))
        check(not any(name in {"0,4", "Eur", "4"} for role, name in reachable),
              "a pay-table row is read whole, not cell by cell")

        # Every new sentence reached the client as the notification showing, without focus.
        shown = [name for detail, name in status_events if detail == 1]
        for sentence in [ready, "Lock the cards to keep, then Deal draws the rest",
                         "2 cards held: Deal draws 3 new"]:
            check(sentence in shown, "an event for %r (got %r)" % (sentence, shown))
    finally:
        program.terminate()
        program.wait(timeout=10)
    if failures:
        sys.exit("%d failed: %s" % (len(failures), failures))
    print("AT-SPI: hand read in seat order, amounts and clock named, %d status events"
          % len(status_events))


main()
