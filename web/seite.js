// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's face on the model: it builds the controls at their places, turns DOM events into the
// model's handlers, runs the blink while the model says so, and redraws what changed. Every rule is
// in the model.

import Steinrahmen from './steinrahmen.js';

const modul = await Steinrahmen();
const { Rahmen } = modul;
const rahmen = new Rahmen();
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
  element.style.left = `${px(ort.links)}px`;
  element.style.top = `${px(ort.oben)}px`;
  element.style.width = `${px(ort.breite)}px`;
  element.style.height = `${px(ort.hoehe)}px`;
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

// The controls, in the order of the desktop's focus chain.
const aktivFarbe = [];
for (const i of [1, 0]) {
  const e = element('div', `AktivFarbe_${i}`, 'aktiv', wurzel, modul.ort('aktivFarbe', i, 0, 0));
  e.setAttribute('aria-label', i === 0 ? 'Farbe Gelb' : 'Farbe Blau');
  e.addEventListener('click', () => handle(() => rahmen.AktivFarbe_Click(i)));
  aktivFarbe[i] = e;
}

const stein = [];
const steinFragment = document.createDocumentFragment();
for (let f = 0; f < kFelder; ++f) {
  for (let r = 0; r < 10; ++r) {
    for (let c = 0; c < 10; ++c) {
      const i = kSteine * f + 10 * r + c;
      const e = document.createElement('div');
      e.id = `Stein_${i}`;
      e.className = 'stein';
      platziere(e, modul.ort('stein', f, r, c));
      e.dataset.index = i;
      steinFragment.append(e);
      stein[i] = e;
    }
  }
}
brett.append(steinFragment);

const zahl = [];
const bndln = [];
const entBndln = [];
for (let f = kFelder - 1; f >= 0; --f) {
  const z = element('div', `Zahl_${f}`, 'zahl', wurzel, modul.ort('zahl', f, 0, 0));
  z.addEventListener('click', () => zahlKlick(f));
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
    e.addEventListener('click', () => handle(() => rahmen.EntBndln_Click(f)));
    entBndln[f] = e;
    const b = element('button', `Bndln_${f - 1}`, 'pfeil', wurzel, modul.ort('bndln', f - 1, 0, 0));
    b.type = 'button';
    b.setAttribute('aria-label', `Bündeln von Feld ${f} nach Feld ${f + 1}`);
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
// The right button marks: the browser's own menu stays off the frame.
wurzel.addEventListener('contextmenu', (e) => {
  if (!dialog.contains(e.target)) e.preventDefault();
});

// Keys reach the frame's handler unless they belong to the dialog; Backspace never navigates.
document.addEventListener('keydown', (e) => {
  if (dialog.contains(e.target)) return;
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
  texte: new Map(),
};

function text(e, t) {
  if (gezeigt.texte.get(e) !== t) {
    gezeigt.texte.set(e, t);
    e.textContent = t;
  }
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
        e.className = inhalt[p] === '0' ? 'ort stein' : `ort stein f${farben[p]}`;
        e.textContent = inhalt[p] === '2' ? 'X' : '';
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
  for (const i of [0, 1]) text(aktivFarbe[i], rahmen.AktivFarbeCaption(i));
  for (let i = 0; i < kFelder - 1; ++i) {
    text(bndln[i], rahmen.BndlnCaption(i));
    text(entBndln[i + 1], rahmen.EntBndlnCaption(i + 1));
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

// For the page's tests: the model's state as the page should show it, read from the model itself.
window.steinrahmenZustand = () => ({
  inhalt: Array.from({ length: kFelder }, (_, f) => rahmen.FeldInhalt(f)),
  farben: Array.from({ length: kFelder }, (_, f) => rahmen.FeldFarben(f)),
  anzahl: Array.from({ length: kFelder }, (_, f) => rahmen.FeldAnzahl(f)),
  aktivFarbe: [0, 1].map((i) => rahmen.AktivFarbeCaption(i)),
  bndln: [0, 1, 2].map((i) => rahmen.BndlnCaption(i)),
  entBndln: [1, 2, 3].map((i) => rahmen.EntBndlnCaption(i)),
  wartet: rahmen.Wartet(),
  dialog: rahmen.VerndAktiv(),
});
