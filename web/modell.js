// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model, loaded once and shared by every part of the page: the frame, a finger's gesture and the keys.

import Steinrahmen from './steinrahmen.js';

export const modul = await Steinrahmen();
export const { Rahmen, Beruehrung, Knopf, Taste } = modul;
// Made with the start state that the page's HTML already shows.
export const rahmen = new Rahmen();
export const beruehrung = new Beruehrung(rahmen);
export const tastatur = new modul.Tastatur(rahmen);
