# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running program's language, as a screen reader hears it and as the screen shows it.

  sprache.py dialog SPRACHE BILD   waits for the count dialog, checks that it and a cell speak
                                   SPRACHE (en or ar) and not German, and reads each row's caption
                                   from a screenshot saved to BILD by OCR, as the dialog names it
  sprache.py eintrag ZEILE         prints the centre of the dialog's entry box of row ZEILE: x y
  sprache.py wechsel EINTRAG TEXT  chooses Arabic, entry EINTRAG (from 0) of the bar's menu, with
                                   a real click and keys, and checks that a screen reader is told
                                   the cells' new names, and that the dialog stays open, its rows
                                   in Arabic, with TEXT in its second row
Exits non-zero on the first wrong finding."""
import difflib
import os
import subprocess
import sys
import time
import unicodedata

import pyatspi
from bus import fehler, pumpe

# German, the words the program must no longer show.
DEUTSCH_TITEL = "Verändern"
DEUTSCH_FELD = "Feld"


def app():
    # The program started last, not one that is still leaving the bus.
    pid = int(os.environ["PROGRAMM_PID"])
    ende = time.monotonic() + 15
    while time.monotonic() < ende:
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "steinrahmen" and a.get_process_id() == pid:
                return a
        time.sleep(0.2)
    fehler("the program is not on the accessibility bus")


def ort(a):
    e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def zeigt(a):
    return a is not None and a.getState().contains(pyatspi.STATE_SHOWING) and ort(a)[2] > 0


def warte(finden, was, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        gefunden = finden()
        if gefunden:
            return gefunden
        pumpe(0.1)
    fehler(f"no {was}")


def dialog():
    def finden():
        for fenster in app():
            if fenster is not None and fenster.getRole() == pyatspi.ROLE_DIALOG and zeigt(fenster):
                zeilen = [k for k in fenster if k is not None and k.getRole() == pyatspi.ROLE_LABEL and zeigt(k)]
                if len(zeilen) == 3:
                    return fenster
        return None

    return warte(finden, "count dialog")


def kinder(fenster, rolle):
    return [k for k in fenster if k is not None and k.getRole() == rolle]


def zelle():
    gefunden = pyatspi.findDescendant(app(), lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE_CELL)
    if gefunden is None:
        fehler("no cell on the accessibility bus")
    return gefunden


def arabisch(text):
    return any("ARABIC" in unicodedata.name(c, "") for c in text)


def spricht(text, sprache, was):
    if DEUTSCH_FELD in text or text == DEUTSCH_TITEL:
        fehler(f"{was} is German: {text!r}")
    if arabisch(text) != (sprache == "ar"):
        fehler(f"{was} is not in {sprache}: {text!r}")


def bildschirm(datei):
    """A screenshot once the screen has settled: two alike in a row."""
    vorher = None
    for _ in range(50):
        subprocess.run(["import", "-window", "root", datei], check=True)
        with open(datei, "rb") as f:
            jetzt = f.read()
        if jetzt == vorher:
            return
        vorher = jetzt
        time.sleep(0.1)
    fehler("the screen did not settle")


def lesen(datei, x, y, w, h, sprache):
    """The text in a rectangle of the screenshot, by OCR: the text is small, so it is enlarged first."""
    zuschnitt = datei + ".zeile.png"
    subprocess.run(["convert", datei, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "gray",
                    "-scale", "400%", "-bordercolor", "white", "-border", "20", zuschnitt], check=True)
    sprachdaten = {"en": "eng", "ar": "ara"}[sprache]
    aus = subprocess.run(["tesseract", zuschnitt, "-", "-l", sprachdaten, "--psm", "7"], check=True,
                         capture_output=True, text=True)
    return aus.stdout.strip()


def ohne_leer(text):
    return "".join(text.split())


def pruefe_dialog(sprache, datei):
    d = dialog()
    spricht(d.name, sprache, "the dialog's title")
    spricht(zelle().name, sprache, "a cell's name")
    bildschirm(datei)
    for zeile in kinder(d, pyatspi.ROLE_LABEL):
        x, y, w, h = ort(zeile)
        spricht(zeile.name, sprache, "a row's caption")
        # The caption's box, and a little around it, where a glyph reaches beyond it.
        gelesen = lesen(datei, x - 4, y - 2, w + 8, h + 4, sprache)
        # The row's sign is small for OCR: the words and the field's number must be read.
        aehnlich = difflib.SequenceMatcher(None, ohne_leer(gelesen), ohne_leer(zeile.name)).ratio()
        print(f"{sprache}: the screen shows {gelesen!r} for {zeile.name!r} ({aehnlich:.2f})")
        if aehnlich < 0.6:
            fehler(f"the screen shows {gelesen!r} where the dialog says {zeile.name!r}")


def eintrag(zeile):
    felder = kinder(dialog(), pyatspi.ROLE_TEXT)
    x, y, w, h = ort(felder[zeile])
    print(x + w // 2, y + h // 2)


def klick(a):
    x, y, w, h = ort(a)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "sleep", "0.05", "click", "1"],
                   check=True)


def wechsel(eintrag, text):
    neu = []

    def merke(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            neu.append(event.source.name)

    pyatspi.Registry.registerEventListener(merke, "object:property-change:accessible-name")
    # The bar's language button: the one whose press opens a menu.
    leiste = pyatspi.findDescendant(app(), lambda a: a is not None and a.getRole() == pyatspi.ROLE_TOOL_BAR)

    def mit_menue(a):
        if a is None or a.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return False
        aktionen = a.queryAction()
        return any(aktionen.getName(i).lower() == "showmenu" for i in range(aktionen.nActions))

    knopf = pyatspi.findDescendant(leiste, mit_menue)
    if knopf is None:
        fehler("no button with a menu in the bar")
    vorher = zelle().name
    x, y, w, h = ort(knopf)

    def unter_dem_knopf():
        return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y + h}", "rgb:-"], check=True,
                              capture_output=True).stdout

    leer = unter_dem_knopf()
    klick(knopf)
    # The menu is a popup, which Qt keeps off the accessibility bus: it is seen on the screen below
    # the button, and its entries are chosen by the keys, as a keyboard user does, the first Down
    # on the first entry.
    warte(lambda: unter_dem_knopf() != leer, "menu below the language's button")
    subprocess.run(["xdotool", "key", "--delay", "80"] + ["Down"] * (eintrag + 1) + ["Return"], check=True)
    warte(lambda: zelle().name != vorher or None, "new name of a cell")
    pumpe(0.5)
    if not neu:
        fehler("a screen reader was not told the cells' new names")
    d = dialog()
    for zeile in kinder(d, pyatspi.ROLE_LABEL):
        if not arabisch(zeile.name):
            fehler(f"the dialog's row still says {zeile.name!r}")
    felder = kinder(d, pyatspi.ROLE_TEXT)
    steht = felder[1].queryText().getText(0, -1)
    if steht != text:
        fehler(f"the dialog's second row holds {steht!r}, not {text!r}")
    print(f"after the change: the cell {zelle().name!r}, told {len(neu)} new names; the dialog holds {steht!r}")


if __name__ == "__main__":
    befehl = sys.argv[1]
    if befehl == "dialog":
        pruefe_dialog(sys.argv[2], sys.argv[3])
    elif befehl == "eintrag":
        eintrag(int(sys.argv[2]))
    elif befehl == "wechsel":
        wechsel(int(sys.argv[2]), sys.argv[3])
    else:
        fehler("unknown command " + befehl)
