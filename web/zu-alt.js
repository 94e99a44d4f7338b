// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run only by browsers that know no JavaScript modules, far older than the page is made for: it says
// so in place of the frame.
document.getElementById('Steinrahmen').hidden = true;
document.getElementById('Meldung_ZuAlt').hidden = false;
