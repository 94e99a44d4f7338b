# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Works the running frame through the accessibility bus, as an assistive tool would.

Prints one line per finding; exits non-zero on the first wrong one."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

gemeldet = []


def merke(event):
    gemeldet.append((event.type, event.source.name if event.source else ""))


def pumpe(sekunden):
    ende = time.monotonic() + sekunden
    ctx = GLib.MainContext.default()
    while time.monotonic() < ende:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def finde_app():
    ende = time.monotonic() + 15
    while time.monotonic() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "steinrahmen":
                return app
        time.sleep(0.2)
    fehler("the program is not on the accessibility bus")


def finde(app, name):
    gefunden = pyatspi.findDescendant(app, lambda a: a is not None and a.name == name)
    if gefunden is None:
        fehler(f"no control named {name!r}")
    return gefunden


def aktion(objekt, name):
    a = objekt.queryAction()
    namen = [a.getName(i) for i in range(a.nActions)]
    if name not in namen:
        fehler(f"{objekt.name!r} has no action {name!r}, only {namen}")
    a.doAction(namen.index(name))


app = finde_app()
for art in ("object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:state-changed:checked", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(merke, art)

zelle = finde(app, "Feld 1, Stein 5")
a = zelle.queryAction()
# Qt names the default action "Press" on the bus and describes it in German.
aktionen = [(a.getName(i), a.getDescription(i)) for i in range(a.nActions)]
if [n for n, _ in aktionen] != ["Press", "Markieren"] or not aktionen[0][1].startswith("legt einen Stein"):
    fehler(f"the cell's actions are {aktionen}")
aktion(zelle, "Press")
pumpe(0.5)
zahl = finde(app, "Feld 1: Anzahl 1")
if zelle.description != "gelber Stein":
    fehler(f"cell says {zelle.description!r} after its action")
aktion(zelle, "Markieren")
pumpe(0.5)
if zelle.description != "gelber Stein, markiert":
    fehler(f"cell says {zelle.description!r} after marking")

blau = finde(app, "Farbe Blau")
if blau.getState().contains(pyatspi.STATE_CHECKED):
    fehler("blue is checked at start-up")
aktion(blau, "Press")
pumpe(0.5)
if not blau.getState().contains(pyatspi.STATE_CHECKED):
    fehler("blue is not checked after its action")

for art, name in (("object:property-change:accessible-description", "Feld 1, Stein 5"),
                  ("object:property-change:accessible-name", "Feld 1: Anzahl 1"),
                  ("object:state-changed:checked", "Farbe Blau"),
                  ("object:state-changed:checked", "Farbe Gelb")):
    if (art, name) not in gemeldet:
        fehler(f"no {art} announced for {name!r}; announced: {gemeldet}")

# The keyboard on the cells: the focus enters at the top-left cell of the current field and moves
# right; a screen reader is told of each cell it reaches, by that cell.
subprocess.run(["xdotool", "search", "--name", "steinrahmen\\.example", "windowfocus", "--sync"], check=True)
subprocess.run(["xdotool", "key", "--delay", "50", "Right", "Right", "Right", "Right"], check=True)
pumpe(0.5)
for name in ("Feld 1, Stein 2", "Feld 1, Stein 5"):
    if ("object:state-changed:focused", name) not in gemeldet:
        fehler(f"the focus on {name!r} was not announced; announced: {gemeldet}")
if not zelle.getState().contains(pyatspi.STATE_FOCUSED):
    fehler("the focus cell does not say it is focused")
print("count label:", zahl.name)
