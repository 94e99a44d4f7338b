// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's face on the model: it builds the controls at their places, turns DOM events into the
// model's handlers, runs the blink while the model says so, and redraws what changed. Every rule is
// in the model.

import Steinrahmen from './steinrahmen.js';

const modul = await Steinrahmen();
const { Rahmen, Beruehrung, Tastatur, Taste } = modul;
const rahmen = new Rahmen();
const beruehrung = new Beruehrung(rahmen);
const tastatur = new Tastatur(rahmen);
const kFelder = Rahmen.kFelder;
const kSteine = Rahmen.kSteine;

const wurzel = document.getElementById('Steinrahmen');
const brett = document.getElementById('Brett');
const dialog = document.getElementById('Veraendern');
const dialogForm = document.getElementById('VerndForm');

// 15 twips make one CSS pixel at the start size.
const px = (twips) => Math.trunc(twips / 15);

function platziere(element, ort) {
  element.classList.add('ort');
  element.style.cssText = `left:${px(ort.links)}px;top:${px(ort.oben)}px;width:${px(ort.breite)}px;height:${px(ort.hoehe)}px`;
}

function element(art, id, klasse, eltern, ort) {
  const e = document.createElement(art);
  e.id = id;
  if (klasse) e.className = klasse;
  if (ort) platziere(e, ort);
  eltern.append(e);
  return e;
}

// The stone colours and the colour of each one's "X", against the page's text and ground.
{
  const stil = getComputedStyle(document.documentElement);
  const text = stil.getPropertyValue('--text').trim();
  const grund = stil.getPropertyValue('--hintergrund').trim();
  for (const d of [1, 2]) {
    const stein = modul.steinFarbe(d);
    wurzel.style.setProperty(`--farbe-${d}`, stein);
    wurzel.style.setProperty(`--marke-${d}`, modul.markenFarbe(text, grund, stein));
  }
}

// Space or Enter presses a control that is no button of its own.
function tastenDruck(e, druecken) {
  e.addEventListener('keydown', (ereignis) => {
    if (ereignis.key !== ' ' && ereignis.key !== 'Enter') return;
    ereignis.preventDefault();
    druecken();
  });
}

// The controls, in the order of the desktop's focus chain: the colours, the cells, then each field
// from the left with its count, its arrows and the buttons beside it.
const aktivFarbe = [];
const farbGruppe = document.createElement('div');
farbGruppe.setAttribute('role', 'radiogroup');
farbGruppe.setAttribute('aria-label', 'Farbe der neuen Steine');
wurzel.insertBefore(farbGruppe, brett);
for (const i of [1, 0]) {
  const e = element('div', `AktivFarbe_${i}`, 'aktiv', farbGruppe, modul.ort('aktivFarbe', i, 0, 0));
  e.setAttribute('role', 'radio');
  e.tabIndex = 0;
  e.setAttribute('aria-label', i === 0 ? 'Farbe Gelb' : 'Farbe Blau');
  const waehlen = () => handle(() => rahmen.AktivFarbe_Click(i));
  e.addEventListener('click', waehlen);
  tastenDruck(e, waehlen);
  aktivFarbe[i] = e;
}

// The cells: one grid of 10 rows by 40 columns for assistive tools, field 3 on the left, as the
// keyboard walks it. The rows take no room; each cell stands at its own place.
const stein = [];
const steinFragment = document.createDocumentFragment();
for (let r = 0; r < 10; ++r) {
  const zeile = document.createElement('div');
  zeile.setAttribute('role', 'row');
  for (let f = kFelder - 1; f >= 0; --f) {
    for (let c = 0; c < 10; ++c) {
      const i = kSteine * f + 10 * r + c;
      const e = document.createElement('div');
      e.id = `Stein_${i}`;
      e.className = 'stein';
      e.setAttribute('role', 'gridcell');
      platziere(e, modul.ort('stein', f, r, c));
      e.dataset.index = i;
      zeile.append(e);
      stein[i] = e;
    }
  }
  steinFragment.append(zeile);
}
brett.append(steinFragment);
brett.tabIndex = 0;

const zahl = [];
const bndln = [];
const entBndln = [];
for (let f = kFelder - 1; f >= 0; --f) {
  const z = element('div', `Zahl_${f}`, 'zahl', wurzel, modul.ort('zahl', f, 0, 0));
  z.setAttribute('role', 'button');
  z.setAttribute('aria-live', 'polite');
  z.setAttribute('aria-description', 'klicken, um die Anzahl zu verändern');
  z.tabIndex = 0;
  z.addEventListener('click', () => zahlKlick(f));
  tastenDruck(z, () => zahlKlick(f));
  zahl[f] = z;

  const mw = element('div', `MehrWeniger_${f}`, 'mehrweniger', wurzel, modul.ort('mehrWeniger', f, 0, 0));
  const auf = element('button', `MehrWeniger_${f}_auf`, 'auf', mw);
  auf.type = 'button';
  auf.textContent = '\u25B2';
  auf.setAttribute('aria-label', `Feld ${f + 1}: ein Stein mehr`);
  auf.addEventListener('click', () => handle(() => rahmen.MehrWeniger_UpClick(f)));
  const ab = element('button', `MehrWeniger_${f}_ab`, 'ab', mw);
  ab.type = 'button';
  ab.textContent = '\u25BC';
  ab.setAttribute('aria-label', `Feld ${f + 1}: ein Stein weniger`);
  ab.addEventListener('click', () => handle(() => rahmen.MehrWeniger_DownClick(f)));

  if (f > 0) {
    const e = element('button', `EntBndln_${f}`, 'pfeil', wurzel, modul.ort('entBndln', f, 0, 0));
    e.type = 'button';
    e.setAttribute('aria-label', `Entbündeln von Feld ${f + 1} nach Feld ${f}`);
    e.setAttribute('aria-live', 'polite');
    e.addEventListener('click', () => handle(() => rahmen.EntBndln_Click(f)));
    entBndln[f] = e;
    const b = element('button', `Bndln_${f - 1}`, 'pfeil', wurzel, modul.ort('bndln', f - 1, 0, 0));
    b.type = 'button';
    b.setAttribute('aria-label', `Bündeln von Feld ${f} nach Feld ${f + 1}`);
    b.setAttribute('aria-live', 'polite');
    b.addEventListener('click', () => handle(() => rahmen.Bndln_Click(f - 1)));
    bndln[f - 1] = b;
  }
}
// The dialog lies above every control of the frame.
wurzel.append(dialog);

// The count dialog's rows: the boxes first, as the desktop's Tab order has them.
const verndAnz = [];
const verndOpt = [];
const verndOp = [];
const titelHoehe = 22;
const vernd = modul.ort('vernd', 0, 0, 0);
dialogForm.style.width = `${px(vernd.breite)}px`;
dialogForm.style.height = `${px(vernd.hoehe)}px`;
for (let z = 0; z < 3; ++z) {
  const anz = element('input', `VerndAnz_${z}`, 'vernd-anz', dialogForm, modul.ort('verndAnz', z, 0, 0));
  anz.type = 'text';
  anz.autocomplete = 'off';
  anz.spellcheck = false;
  anz.addEventListener('input', () => rahmen.VerndAnz_Change(z, anz.value));
  // A click into a box chooses its row.
  anz.addEventListener('mousedown', () => {
    rahmen.VerndAnz_Click(z);
    dialogZeigen();
  });
  verndAnz[z] = anz;
}
for (let z = 0; z < 3; ++z) {
  const opt = element('input', `VerndOpt_${z}`, 'vernd-opt', dialogForm, modul.ort('verndOpt', z, 0, 0));
  opt.type = 'radio';
  opt.name = 'VerndOpt';
  opt.addEventListener('change', () => {
    if (opt.checked) rahmen.VerndOpt_Click(z);
  });
  verndOpt[z] = opt;
  const op = element('label', `VerndOp_${z}`, 'vernd-op', dialogForm, modul.ort('verndOp', z, 0, 0));
  op.htmlFor = `VerndAnz_${z}`;
  verndOp[z] = op;
}
const verndOK = element('button', 'VerndOK', '', dialogForm, modul.ort('verndOK', 0, 0, 0));
verndOK.type = 'button';
verndOK.textContent = 'OK';
verndOK.addEventListener('click', dialogOK);
document.getElementById('VerndSchliessen').addEventListener('click', dialogSchliessen);
dialog.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') {
    e.preventDefault();
    dialogSchliessen();
  } else if (e.key === 'Enter' && e.target !== document.getElementById('VerndSchliessen')) {
    e.preventDefault();
    dialogOK();
  }
});
dialogForm.addEventListener('submit', (e) => e.preventDefault());
// Over the frame's middle, where the desktop places a new dialog.
dialog.style.left = `${Math.round((px(modul.ort('fenster', 0, 0, 0).breite) - px(vernd.breite)) / 2)}px`;
dialog.style.top = `${Math.round((px(modul.ort('fenster', 0, 0, 0).hoehe) - px(vernd.hoehe) - titelHoehe) / 2)}px`;

function dialogZeigen() {
  for (let z = 0; z < 3; ++z) {
    verndOp[z].textContent = rahmen.VerndOp(z);
    const text = rahmen.VerndAnz(z);
    if (verndAnz[z].value !== text) verndAnz[z].value = text;
    const name = `${rahmen.VerndFeldnr() + 1}. Feld: ${['Anzahl setzen auf', 'Anzahl erhöhen um', 'Anzahl verringern um'][z]}`;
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
let finger = null;
let haltUhr = 0;
const zelleBei = (e) => {
  const ziel = document.elementFromPoint(e.clientX, e.clientY);
  return ziel?.classList.contains('stein') ? Number(ziel.dataset.index) : -1;
};
const haltenEnde = () => {
  clearTimeout(haltUhr);
  haltUhr = 0;
};
brett.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse') return;
  // No mouse events, focus change or text selection follow the finger.
  e.preventDefault();
  if (finger !== null) return;
  handle(() => {
    if (!beruehrung.runter(zelleBei(e))) return;
    finger = e.pointerId;
    haltUhr = setTimeout(() => handle(() => beruehrung.gehalten()), Beruehrung.kHaltezeitMs);
  });
});
brett.addEventListener('pointermove', (e) => {
  if (e.pointerId !== finger) return;
  handle(() => {
    beruehrung.bewegt(zelleBei(e));
    if (!beruehrung.haltenMoeglich()) haltenEnde();
  });
});
const fingerEnde = (e, ende) => {
  if (e.pointerId !== finger) return;
  finger = null;
  haltenEnde();
  handle(ende);
};
brett.addEventListener('pointerup', (e) => fingerEnde(e, () => beruehrung.hoch()));
brett.addEventListener('pointercancel', (e) => fingerEnde(e, () => beruehrung.abbrechen()));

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
  texte: new Map(),
};

// What a screen reader hears of a cell: its place, as users count from 1, and what lies there.
function steinName(f, p, inhalt, farbe) {
  const stein = inhalt === '0' ? 'leer' : farbe === '1' ? 'gelber Stein' : farbe === '2' ? 'blauer Stein' : 'Stein';
  return `Feld ${f + 1}, Stein ${p + 1}, ${stein}${inhalt === '2' ? ', markiert' : ''}`;
}

function text(e, t) {
  if (gezeigt.texte.get(e) !== t) {
    gezeigt.texte.set(e, t);
    e.textContent = t;
  }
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
        e.setAttribute('aria-label', steinName(f, p, inhalt[p], farben[p]));
      }
      gezeigt.inhalt[f] = inhalt;
      gezeigt.farben[f] = farben;
    }
    const anzahl = rahmen.FeldAnzahl(f);
    if (anzahl !== gezeigt.anzahl[f]) {
      gezeigt.anzahl[f] = anzahl;
      zahl[f].textContent = String(anzahl);
      zahl[f].setAttribute('aria-label', `Feld ${f + 1}: Anzahl ${anzahl}`);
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
  const fehlt = rahmen.FehlendeSteine();
  const warten = `wartet: noch ${fehlt} ${fehlt === 1 ? 'Stein' : 'Steine'} in Feld ${rahmen.ZielFeld() + 1}`;
  for (let i = 0; i < kFelder - 1; ++i) {
    text(bndln[i], rahmen.BndlnCaption(i));
    text(entBndln[i + 1], rahmen.EntBndlnCaption(i + 1));
    attribut(bndln[i], 'aria-description', rahmen.BndlnWartet(i) ? warten : `zehn markierte Steine aus Feld ${i + 1} werden ein Stein in Feld ${i + 2}`);
    attribut(entBndln[i + 1], 'aria-description', rahmen.EntBndlnWartet(i + 1) ? warten : `ein markierter Stein aus Feld ${i + 2} wird zehn Steine in Feld ${i + 1}`);
  }
  if (rahmen.Timer1Enabled() && !blinken) {
    blinken = setInterval(() => handle(() => rahmen.Timer1_Timer()), Rahmen.kTimer1Ms);
  } else if (!rahmen.Timer1Enabled() && blinken) {
    clearInterval(blinken);
    blinken = 0;
  }
}

// The whole frame at one factor, centred in the viewport; at 881 x 318 it fills it exactly.
function skalieren() {
  const start = modul.ort('fenster', 0, 0, 0);
  const breite = px(start.breite);
  const hoehe = px(start.hoehe);
  const s = Math.min(window.innerWidth / breite, window.innerHeight / hoehe);
  const x0 = (window.innerWidth - s * breite) / 2;
  const y0 = (window.innerHeight - s * hoehe) / 2;
  wurzel.style.transform = `translate(${x0}px, ${y0}px) scale(${s})`;
}
window.addEventListener('resize', skalieren);
skalieren();

rahmen.Form_Load();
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
