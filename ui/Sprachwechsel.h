// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Speaks language `index` of Sprachen from now on, in the whole program: the model's words, Qt's
// own (a line edit's menu, from Qt's translations where the system has them) and the direction
// the windows' words read. The windows redraw their words themselves. False, with nothing changed,
// where the model has not loaded the language.
bool sprachwechsel(int index);
