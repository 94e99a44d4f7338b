#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times programs from their start to their first mapped window, in the X server of $DISPLAY, in
alternated runs; prints each program's median in milliseconds, one line each.

erstes_fenster.py RUNS PROGRAM [PROGRAM ...]"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def einmal(d, programm):
    beginn = time.perf_counter()
    prozess = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        while True:
            ereignis = d.next_event()
            if ereignis.type == X.MapNotify and ereignis.window.get_wm_name():
                return (time.perf_counter() - beginn) * 1000
    finally:
        prozess.terminate()
        prozess.wait()
        # The unmap and destroy of the window that just closed are not the next run's.
        d.sync()
        while d.pending_events():
            d.next_event()


def main():
    laeufe = int(sys.argv[1])
    programme = sys.argv[2:]
    zeiten = {p: [] for p in programme}
    d = display.Display()
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    for _ in range(laeufe):
        for p in programme:
            zeiten[p].append(einmal(d, p))
    for p in programme:
        print(f"{statistics.median(zeiten[p]):.1f}")


main()
