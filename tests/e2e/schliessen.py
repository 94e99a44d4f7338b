#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks an X window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
import sys

from Xlib import X, display, protocol

d = display.Display()
fenster = d.create_resource_object("window", int(sys.argv[1], 0))
protokolle = d.intern_atom("WM_PROTOCOLS")
loeschen = d.intern_atom("WM_DELETE_WINDOW")
nachricht = protocol.event.ClientMessage(
    window=fenster, client_type=protokolle, data=(32, [loeschen, X.CurrentTime, 0, 0, 0]))
fenster.send_event(nachricht, event_mask=X.NoEventMask)
d.flush()
