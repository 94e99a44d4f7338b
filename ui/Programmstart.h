// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the whole program sets up once, before its first window: the fonts that stand in for the
// classic ones, the language of the desktop, and the accessibility of the cells and clickable labels. Needs the
// QApplication; a second call changes nothing.
void programmstart();
