#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds a key through XTEST, as xdotool keydown and keyup do, for each given length, with the given
pause after each, and reads one pixel of the screen near the end of each pause. Prints one line per
hold: its length, its pause and the pixel as #RRGGBB.

Arguments: the key's name (an X keysym such as space or Return), the pixel's x and y on the screen,
then pairs of seconds: hold, pause."""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
wurzel = d.screen().root
taste = d.keysym_to_keycode(XK.string_to_keysym(sys.argv[1]))
x, y = int(sys.argv[2]), int(sys.argv[3])
zeiten = [float(s) for s in sys.argv[4:]]
# The program has redrawn well before this much of a pause is over; the rest is left for the reading.
LESEN_VOR_ENDE = 0.06


def pixel():
    bild = wurzel.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    b, g, r = bild.data[0], bild.data[1], bild.data[2]
    return f"#{r:02X}{g:02X}{b:02X}"


for halten, pause in zip(zeiten[0::2], zeiten[1::2]):
    xtest.fake_input(d, X.KeyPress, taste)
    d.sync()
    time.sleep(halten)
    xtest.fake_input(d, X.KeyRelease, taste)
    d.sync()
    time.sleep(max(pause - LESEN_VOR_ENDE, 0))
    print(f"{halten} {pause} {pixel()}", flush=True)
