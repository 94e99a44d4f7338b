// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's face on the model: it finds the controls in the page (built from the model with it),
// turns DOM events into the model's handlers, runs the blink while the model says so, and redraws
// what changed. Every rule is in the model.

import Steinrahmen from './steinrahmen.js';

const wurzel = document.getElementById('Steinrahmen');

// The whole frame at one factor, centred in the viewport; at 881 x 318, its size in the style sheet,
// it fills it exactly. Set before the model has loaded, so that the first frame drawn is in place.
function skalieren() {
  const breite = wurzel.offsetWidth;
  const hoehe = wurzel.offsetHeight;
  const s = Math.min(window.innerWidth / breite, window.innerHeight / hoehe);
  const x0 = (window.innerWidth - s * breite) / 2;
  const y0 = (window.innerHeight - s * hoehe) / 2;
  wurzel.style.transform = `translate(${x0}px, ${y0}px) scale(${s})`;
}
window.addEventListener('resize', skalieren);
skalieren();

const modul = await Steinrahmen();
const { Rahmen, Beruehrung, Tastatur, Taste } = modul;
const rahmen = new Rahmen();
const beruehrung = new Beruehrung(rahmen);
const tastatur = new Tastatur(rahmen);
const kFelder = Rahmen.kFelder;
const kSteine = Rahmen.kSteine;

const brett = document.getElementById('Brett');
const dialog = document.getElementById('Veraendern');
const dialogForm = document.getElementById('VerndForm');

// The controls stand in the page's HTML, built from the model with the page: found by their ids.
const nachId = (id) => document.getElementById(id);
const je = (n, id) => Array.from({ length: n }, (_, i) => nachId(id(i)));
const aktivFarbe = je(2, (i) => `AktivFarbe_${i}`);
const stein = je(kFelder * kSteine, (i) => `Stein_${i}`);
const zahl = je(kFelder, (f) => `Zahl_${f}`);
const bndln = je(kFelder - 1, (i) => `Bndln_${i}`);
const entBndln = je(kFelder, (i) => `EntBndln_${i}`);
const verndAnz = je(3, (z) => `VerndAnz_${z}`);
const verndOpt = je(3, (z) => `VerndOpt_${z}`);
const verndOp = je(3, (z) => `VerndOp_${z}`);

// Space or Enter presses a control that is no button of its own.
function klickUndTasten(e, druecken) {
  e.addEventListener('click', druecken);
  e.addEventListener('keydown', (ereignis) => {
    if (ereignis.key !== ' ' && ereignis.key !== 'Enter') return;
    ereignis.preventDefault();
    druecken();
  });
}

for (const i of [0, 1]) klickUndTasten(aktivFarbe[i], () => handle(() => rahmen.AktivFarbe_Click(i)));
for (let f = 0; f < kFelder; ++f) {
  klickUndTasten(zahl[f], () => zahlKlick(f));
  nachId(`MehrWeniger_${f}_auf`).addEventListener('click', () => handle(() => rahmen.MehrWeniger_UpClick(f)));
  nachId(`MehrWeniger_${f}_ab`).addEventListener('click', () => handle(() => rahmen.MehrWeniger_DownClick(f)));
  if (f > 0) entBndln[f].addEventListener('click', () => handle(() => rahmen.EntBndln_Click(f)));
  if (f < kFelder - 1) bndln[f].addEventListener('click', () => handle(() => rahmen.Bndln_Click(f)));
}

// The count dialog's rows.
for (let z = 0; z < 3; ++z) {
  const anz = verndAnz[z];
  anz.addEventListener('input', () => rahmen.VerndAnz_Change(z, anz.value));
  // A click into a box chooses its row.
  anz.addEventListener('mousedown', () => {
    rahmen.VerndAnz_Click(z);
    dialogZeigen();
  });
  verndOpt[z].addEventListener('change', () => {
    if (verndOpt[z].checked) rahmen.VerndOpt_Click(z);
  });
}
nachId('VerndOK').addEventListener('click', dialogOK);
nachId('VerndSchliessen').addEventListener('click', dialogSchliessen);
dialog.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') {
    e.preventDefault();
    dialogSchliessen();
  } else if (e.key === 'Enter' && e.target !== nachId('VerndSchliessen')) {
    e.preventDefault();
    dialogOK();
  }
});
dialogForm.addEventListener('submit', (e) => e.preventDefault());

function dialogZeigen() {
  for (let z = 0; z < 3; ++z) {
    verndOp[z].textContent = rahmen.VerndOp(z);
    const text = rahmen.VerndAnz(z);
    if (verndAnz[z].value !== text) verndAnz[z].value = text;
    const name = modul.verndZeile(rahmen.VerndFeldnr(), z);
    verndAnz[z].setAttribute('aria-label', name);
    verndOpt[z].setAttribute('aria-label', name);
  }
  verndOpt[rahmen.VerndOpt()].checked = true;
}

function zahlKlick(f) {
  handle(() => {
    if (!rahmen.Zahl_Click(f)) return;
    if (!dialog.open) {
      dialogZeigen();
      dialog.show();
      verndAnz[0].focus();
    } else if (!dialog.contains(document.activeElement)) {
      verndAnz[rahmen.VerndOpt()].focus();
    }
  });
}

function dialogOK() {
  handle(() => rahmen.VerndOK_Click());
  dialogSchliessen();
}

function dialogSchliessen() {
  handle(() => rahmen.Vernd_Schliessen());
  dialog.close();
}

// Buttons and modifiers as the model's handlers take them.
const knopf = (e) => [1, 4, 2][e.button] ?? 0;
const umschalt = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
const zelle = (e) => (e.target instanceof HTMLElement && e.target.classList.contains('stein') ? Number(e.target.dataset.index) : -1);

// The mouse. A touch or a pen comes as pointer events below, and never as these.
brett.addEventListener('mousedown', (e) => {
  const i = zelle(e);
  if (i < 0) return;
  // No text selection, drag or focus change from a press on the cells.
  e.preventDefault();
  handle(() => rahmen.Stein_MouseDown(i, knopf(e), umschalt(e)));
});
brett.addEventListener('mousemove', (e) => {
  const i = zelle(e);
  if (i >= 0) handle(() => rahmen.Stein_MouseMove(i, umschalt(e)));
});
// One finger on the cells: its story goes to the model's gesture, which turns it into the mouse
// handlers. Only the first finger counts. A touch anywhere else is a click on what it hits.
// The browser would hold a finger's events on the cell it came down on; let go, each event comes to
// the cell under the finger, found by the browser's own hit test, and the window hears them all,
// wherever the finger goes.
let finger = null;
let haltUhr = 0;
const haltenEnde = () => {
  clearTimeout(haltUhr);
  haltUhr = 0;
};
brett.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse') return;
  // No mouse events, focus change or text selection follow the finger.
  e.preventDefault();
  if (finger !== null) return;
  if (e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
  handle(() => {
    if (!beruehrung.runter(zelle(e))) return;
    finger = e.pointerId;
    haltUhr = setTimeout(() => handle(() => beruehrung.gehalten()), Beruehrung.kHaltezeitMs);
  });
});
window.addEventListener('pointermove', (e) => {
  if (e.pointerId !== finger) return;
  handle(() => {
    beruehrung.bewegt(zelle(e));
    if (!beruehrung.haltenMoeglich()) haltenEnde();
  });
});
const fingerEnde = (e, ende) => {
  if (e.pointerId !== finger) return;
  finger = null;
  haltenEnde();
  handle(ende);
};
window.addEventListener('pointerup', (e) => fingerEnde(e, () => beruehrung.hoch()));
window.addEventListener('pointercancel', (e) => fingerEnde(e, () => beruehrung.abbrechen()));

// The keys on the cells, which are one stop of the Tab order; the model keeps the focus cell.
const tasten = {
  ArrowLeft: Taste.Links,
  ArrowRight: Taste.Rechts,
  ArrowUp: Taste.Hoch,
  ArrowDown: Taste.Runter,
  ' ': Taste.Druecken,
  Enter: Taste.Druecken,
  ContextMenu: Taste.Markieren,
};
brett.addEventListener('focus', () => handle(() => tastatur.betreten()));
brett.addEventListener('keydown', (e) => {
  // Shift+F10 is the platform's keyboard form of a right click.
  const taste = e.key === 'F10' && e.shiftKey && !e.ctrlKey && !e.altKey ? Taste.Markieren : tasten[e.key];
  if (taste === undefined) return;
  e.preventDefault();
  const pfeil = taste !== Taste.Druecken && taste !== Taste.Markieren;
  handle(() => tastatur.taste(taste, pfeil ? umschalt(e) : 0));
});

// The right button marks: the browser's own menu stays off the frame.
wurzel.addEventListener('contextmenu', (e) => {
  if (!dialog.contains(e.target)) e.preventDefault();
});

// Keys reach the frame's handler unless they belong to the dialog; Backspace never navigates.
document.addEventListener('keydown', (e) => {
  if (e.defaultPrevented || dialog.contains(e.target)) return;
  if (e.key === 'Backspace') {
    e.preventDefault();
    handle(() => rahmen.Form_KeyPress(Rahmen.kBackspace));
  } else if (e.key.length === 1) {
    handle(() => rahmen.Form_KeyPress(e.key.codePointAt(0)));
  }
});

// One handled event: the model acts, then the page shows its state.
function handle(aktion) {
  aktion();
  zeichnen();
}

let blinken = 0;
const gezeigt = {
  inhalt: new Array(kFelder).fill(''),
  farben: new Array(kFelder).fill(''),
  anzahl: new Array(kFelder).fill(null),
  fokus: -1,
};

function text(e, t) {
  if (e.textContent !== t) e.textContent = t;
}

function attribut(e, name, wert) {
  if (e.getAttribute(name) !== wert) e.setAttribute(name, wert);
}

function zeichnen() {
  for (let f = 0; f < kFelder; ++f) {
    const inhalt = rahmen.FeldInhalt(f);
    const farben = rahmen.FeldFarben(f);
    if (inhalt !== gezeigt.inhalt[f] || farben !== gezeigt.farben[f]) {
      const alt = gezeigt.inhalt[f];
      const altFarben = gezeigt.farben[f];
      for (let p = 0; p < kSteine; ++p) {
        if (inhalt[p] === alt[p] && farben[p] === altFarben[p]) continue;
        const e = stein[kSteine * f + p];
        e.classList.remove('f1', 'f2');
        if (inhalt[p] !== '0') e.classList.add(`f${farben[p]}`);
        e.textContent = inhalt[p] === '2' ? 'X' : '';
        e.setAttribute('aria-label', modul.steinText(kSteine * f + p, inhalt[p], farben[p]));
      }
      gezeigt.inhalt[f] = inhalt;
      gezeigt.farben[f] = farben;
    }
    const anzahl = rahmen.FeldAnzahl(f);
    if (anzahl !== gezeigt.anzahl[f]) {
      gezeigt.anzahl[f] = anzahl;
      zahl[f].textContent = String(anzahl);
      zahl[f].setAttribute('aria-label', modul.zahlText(f, anzahl));
    }
  }
  for (const i of [0, 1]) {
    text(aktivFarbe[i], rahmen.AktivFarbeCaption(i));
    attribut(aktivFarbe[i], 'aria-checked', String(rahmen.AktuelleFarbe() === i + 1));
  }
  const fokus = tastatur.fokus();
  if (fokus !== gezeigt.fokus) {
    if (gezeigt.fokus >= 0) stein[gezeigt.fokus].classList.remove('fokus');
    if (fokus >= 0) {
      stein[fokus].classList.add('fokus');
      brett.setAttribute('aria-activedescendant', stein[fokus].id);
    }
    gezeigt.fokus = fokus;
  }
  for (let i = 0; i < kFelder - 1; ++i) {
    text(bndln[i], rahmen.BndlnCaption(i));
    text(entBndln[i + 1], rahmen.EntBndlnCaption(i + 1));
    attribut(bndln[i], 'aria-description', rahmen.BndlnBeschreibung(i));
    attribut(entBndln[i + 1], 'aria-description', rahmen.EntBndlnBeschreibung(i + 1));
  }
  if (rahmen.Timer1Enabled() && !blinken) {
    blinken = setInterval(() => handle(() => rahmen.Timer1_Timer()), Rahmen.kTimer1Ms);
  } else if (!rahmen.Timer1Enabled() && blinken) {
    clearInterval(blinken);
    blinken = 0;
  }
}

// The page's HTML shows the model's state after Form_Load already: the redraw starts from it.
rahmen.Form_Load();
for (let f = 0; f < kFelder; ++f) {
  gezeigt.inhalt[f] = rahmen.FeldInhalt(f);
  gezeigt.farben[f] = rahmen.FeldFarben(f);
  gezeigt.anzahl[f] = rahmen.FeldAnzahl(f);
}
zeichnen();
document.documentElement.dataset.bereit = '1';

// Keeps the page's files for the next start with no network; where the browser offers no service
// worker (a page served without https, say), the page simply needs the network each time. Its first
// install fetches every file once more, so it waits until the frame has been drawn.
const dienstAnmelden = () => navigator.serviceWorker?.register('dienst.js').catch(() => {});
if (window.requestIdleCallback) requestIdleCallback(dienstAnmelden, { timeout: 2000 });
else setTimeout(dienstAnmelden, 500);

// For the page's tests: the model's state as the page should show it, read from the model itself.
window.steinrahmenZustand = () => ({
  inhalt: Array.from({ length: kFelder }, (_, f) => rahmen.FeldInhalt(f)),
  farben: Array.from({ length: kFelder }, (_, f) => rahmen.FeldFarben(f)),
  anzahl: Array.from({ length: kFelder }, (_, f) => rahmen.FeldAnzahl(f)),
  aktivFarbe: [0, 1].map((i) => rahmen.AktivFarbeCaption(i)),
  bndln: [0, 1, 2].map((i) => rahmen.BndlnCaption(i)),
  entBndln: [1, 2, 3].map((i) => rahmen.EntBndlnCaption(i)),
  fokus: tastatur.fokus(),
  wartet: rahmen.Wartet(),
  dialog: rahmen.VerndAktiv(),
});
