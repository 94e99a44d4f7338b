# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that read the accessibility bus share: letting its events arrive, and failing."""
import sys
import time

from gi.repository import GLib


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def pumpe(sekunden):
    """Delivers the bus's events for `sekunden` seconds."""
    ende = time.monotonic() + sekunden
    ctx = GLib.MainContext.default()
    while time.monotonic() < ende:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)
