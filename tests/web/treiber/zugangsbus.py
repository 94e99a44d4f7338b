# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a browser's page from the accessibility bus, as a screen reader reads it.

One question per line on stdin, as JSON, and one answer per line on stdout:
- {"baum": TITEL}: every node of the web document named TITEL, in document order, as
  {rolle, name, beschreibung, zustaende, live, text}: the bus's role name, the states set, the
  politeness of a live region (null where it is none) and, for such a region, the text it holds;
  null while no such document is on the bus;
- {"lebendig": TITEL}: the text each live region of that document holds now, in document order;
- {"gesagt": true}: what live regions said since the question before, in order, as a screen reader
  hears it: each text inserted into a region, or into a node inside one, that is not "off";
- {"namen": true}: each name change told since the question before, as [role, new name].
"""
import json
import sys

import pyatspi
from gi.repository import GLib

gesagt = []
namen = []
# Each document's live regions, found once: reading a region's text is then one call.
lebende = {}


def attribute(obj):
    try:
        return dict(a.split(":", 1) for a in obj.getAttributes() if ":" in a)
    except Exception:  # pylint: disable=broad-except
        return {}


def text(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def lebend(attr, *namen):
    """The politeness of the first of the attributes `namen` that is set, or None for "off"."""
    live = next((attr[n] for n in namen if attr.get(n)), None)
    return live if live != "off" else None


def eingefuegt(event):
    if not event.type.startswith("object:text-changed:insert") or event.source is None:
        return
    if lebend(attribute(event.source), "container-live", "live") and event.any_data:
        gesagt.append(event.any_data)


def benannt(event):
    if event.source is not None:
        namen.append([event.source.getRoleName(), event.any_data or event.source.name])


def dokument(titel):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        treffer = pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_DOCUMENT_WEB and a.name == titel
        )
        if treffer is not None:
            return treffer
    return None


def knoten(obj, liste):
    live = lebend(attribute(obj), "live")
    liste.append({
        "rolle": obj.getRoleName(),
        "name": obj.name,
        "beschreibung": obj.description,
        "zustaende": sorted(pyatspi.stateToString(s) for s in obj.getState().getStates()),
        "live": live,
        "text": text(obj) if live else None,
    })
    for kind in obj:
        if kind is not None:
            knoten(kind, liste)


def antworten(frage):
    if "baum" in frage:
        doc = dokument(frage["baum"])
        if doc is None:
            return None
        liste = []
        knoten(doc, liste)
        return liste
    if "lebendig" in frage:
        titel = frage["lebendig"]
        if titel not in lebende:
            doc = dokument(titel)
            if doc is None:
                return None
            lebende[titel] = pyatspi.findAllDescendants(doc, lambda a: a is not None and lebend(attribute(a), "live"))
        return [text(k) for k in lebende[titel]]
    for name, liste in (("gesagt", gesagt), ("namen", namen)):
        if name in frage:
            antwort = liste[:]
            liste.clear()
            return antwort
    raise ValueError(f"unknown question {frage}")


def lesen(quelle, _bedingung):
    zeile = quelle.readline()
    if not zeile:
        schleife.quit()
        return False
    try:
        antwort = {"wert": antworten(json.loads(zeile))}
    except Exception as e:  # pylint: disable=broad-except
        antwort = {"fehler": repr(e)}
    sys.stdout.write(json.dumps(antwort, ensure_ascii=False) + "\n")
    sys.stdout.flush()
    return True


pyatspi.Registry.registerEventListener(eingefuegt, "object:text-changed:insert")
pyatspi.Registry.registerEventListener(benannt, "object:property-change:accessible-name")
schleife = GLib.MainLoop()
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, lesen)
print(json.dumps({"wert": "bereit"}), flush=True)
schleife.run()
