# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds a control of the running program on the accessibility bus by its name, as a screen reader
shows it: a name ending in "*" is a beginning. Waits up to five seconds for it to show on the
screen, with a width and a height.

  orte.py NAME          prints its place on the screen: x y width height
  orte.py --text NAME   prints the text of the text box of that name
  orte.py --fehlt NAME  waits until no control of that name shows
Exits non-zero where it does not come (or, with --fehlt, does not go)."""
import sys
import time

import pyatspi


def passt(name):
    if name.endswith("*"):
        return lambda n: n.startswith(name[:-1])
    return lambda n: n == name


def zeigt(a):
    # The label that holds what a screen reader was told last shows too, but takes no room.
    if not a.getState().contains(pyatspi.STATE_SHOWING):
        return False
    e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.width > 0 and e.height > 0


def suche(name, eingabe):
    gleich = passt(name)
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "steinrahmen":
            continue
        gefunden = pyatspi.findDescendant(
            app,
            lambda a: a is not None and gleich(a.name or "") and (not eingabe or a.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
            and zeigt(a))
        if gefunden is not None:
            return gefunden
    return None


def main():
    art = sys.argv[1] if sys.argv[1].startswith("--") else ""
    name = sys.argv[-1]
    ende = time.monotonic() + 5
    while True:
        # A text box takes its name from its caption: the text is the box's.
        gefunden = suche(name, art == "--text")
        if art == "--fehlt":
            if gefunden is None:
                return 0
        elif gefunden is not None:
            if art == "--text":
                text = gefunden.queryText()
                print(text.getText(0, text.characterCount))
            else:
                e = gefunden.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(e.x, e.y, e.width, e.height)
            return 0
        if time.monotonic() > ende:
            print(f"FAIL: {name!r} {'still shows' if art == '--fehlt' else 'does not show'}", file=sys.stderr)
            return 1
        time.sleep(0.1)


sys.exit(main())
