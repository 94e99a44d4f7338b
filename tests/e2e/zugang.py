# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Works the running frame through the accessibility bus, as an assistive tool would.

Prints one line per finding; exits non-zero on the first wrong one."""
import subprocess
import time

import pyatspi
from bus import fehler, pumpe

gemeldet = []


def merke(event):
    gemeldet.append((event.type, event.source.name if event.source else ""))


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


# "What is under this point", as a screen reader's mouse review asks it of the window and then of each
# answer in turn: at the centre of every control that can be worked, the bus answers with that control,
# not with the board that spans the window behind it.
def nachfahren(obj):
    for kind in obj:
        if kind is not None:
            yield kind
            yield from nachfahren(kind)


def bedienbar(obj):
    try:
        return obj.queryAction().nActions > 0
    except NotImplementedError:
        return False


def getroffen(x, y):
    treffer = fenster
    while True:
        tiefer = treffer.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if tiefer is None or tiefer == treffer:
            return treffer
        treffer = tiefer


fenster = app[0]
falsch = []
geprueft = 0
for obj in nachfahren(fenster):
    if not obj.name or not bedienbar(obj):
        continue
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if e.width <= 0:
        continue
    geprueft += 1
    treffer = getroffen(e.x + e.width // 2, e.y + e.height // 2)
    if treffer.name != obj.name:
        falsch.append(f"{obj.name} -> {treffer.name}")
if falsch:
    fehler(f"the hit test misses {len(falsch)} of {geprueft} controls: {', '.join(falsch[:8])}")
if geprueft < 420:
    fehler(f"only {geprueft} controls on the bus")
print(f"hit test: each of {geprueft} controls found at its centre")

# A move begun and completed is told once each, in words, by the window's status label; the blink in
# between tells nothing more.
angesagt = []


def hoere(event):
    if event.source is not None:
        angesagt.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(hoere, "object:property-change:accessible-name")
for i in range(1, 11):
    aktion(finde(app, f"Feld 2, Stein {i}"), "Press")
    aktion(finde(app, f"Feld 2, Stein {i}"), "Markieren")
pumpe(0.3)
angesagt.clear()
aktion(finde(app, "Bündeln von Feld 2 nach Feld 3"), "Press")
pumpe(3)
# Nothing else changes its name while the button blinks.
if angesagt != [("label", "Bündeln von Feld 2 nach Feld 3: lege einen Stein in Feld 3")]:
    fehler(f"while the move waited, the window told {angesagt}")
aktion(finde(app, "Feld 3, Stein 1"), "Press")
pumpe(0.5)
gesagt = [name for rolle, name in angesagt if rolle == "label"]
if gesagt[1:] != ["Gebündelt: Feld 3 hat jetzt 1 Stein"]:
    fehler(f"the completed move was told as {gesagt[1:]}")
print("told:", " / ".join(gesagt))
