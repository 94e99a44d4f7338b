// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The count dialog: opened by a click on a count, beside the frame, with the model's three rows.

import { handeln } from './eingang.js';
import { klickUndTasten } from './knoepfe.js';
import { dialog, nachId, verndAnz, verndOp, verndOpt, wurzel, zahl } from './steuer.js';

function zeigen({ rahmen, verndZeile }) {
  for (let z = 0; z < verndAnz.length; ++z) {
    verndOp[z].textContent = rahmen.VerndOp(z);
    const text = rahmen.VerndAnz(z);
    if (verndAnz[z].value !== text) verndAnz[z].value = text;
    const name = verndZeile(rahmen.VerndFeldnr(), z);
    verndAnz[z].setAttribute('aria-label', name);
    verndOpt[z].setAttribute('aria-label', name);
  }
  verndOpt[rahmen.VerndOpt()].checked = true;
}

function zahlKlick(f) {
  handeln((modell) => {
    const { rahmen } = modell;
    if (!rahmen.Zahl_Click(f)) return;
    if (!dialog.open) {
      zeigen(modell);
      dialog.show();
      verndAnz[0].focus();
    } else if (!dialog.contains(document.activeElement)) {
      verndAnz[rahmen.VerndOpt()].focus();
    }
  });
}

function zu() {
  dialog.close();
  // The next dialog opens at its own place again, as a new window does.
  dialog.style.left = '';
  dialog.style.top = '';
}

function schliessen() {
  handeln(({ rahmen }) => rahmen.Vernd_Schliessen());
  zu();
}

// The open dialog's words, as after a change of language; what was typed stays, as the model holds it.
export function dialogWorte(modell) {
  if (dialog.open) zeigen(modell);
}

// After each input: the model closes its dialog itself when it takes a board or empties it.
export function dialogNachfuehren(rahmen) {
  if (dialog.open && !rahmen.VerndAktiv()) zu();
}

function ok() {
  handeln(({ rahmen }) => rahmen.VerndOK_Click());
  schliessen();
}

zahl.forEach((e, f) => klickUndTasten(e, () => zahlKlick(f)));
verndAnz.forEach((anz, z) => {
  anz.addEventListener('input', () => {
    const text = anz.value;
    handeln(({ rahmen }) => rahmen.VerndAnz_Change(z, text));
  });
  // A click into a box chooses its row.
  anz.addEventListener('mousedown', () =>
    handeln((modell) => {
      modell.rahmen.VerndAnz_Click(z);
      zeigen(modell);
    }),
  );
  verndOpt[z].addEventListener('change', () => {
    if (verndOpt[z].checked) handeln(({ rahmen }) => rahmen.VerndOpt_Click(z));
  });
});
nachId('VerndOK').addEventListener('click', ok);
nachId('VerndSchliessen').addEventListener('click', schliessen);
dialog.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') {
    e.preventDefault();
    schliessen();
  } else if (e.key === 'Enter' && e.target !== nachId('VerndSchliessen')) {
    e.preventDefault();
    ok();
  }
});
nachId('VerndForm').addEventListener('submit', (e) => e.preventDefault());

// The title bar drags the dialog aside, with the mouse or a finger, as a window's does, so that the
// cells under it can be reached; it stays inside the viewport. Its place is kept at the frame's start
// size, so that it keeps its place in the frame when the frame is scaled again.
const titel = dialog.querySelector('.titel');
let ziehen = null;
titel.addEventListener('pointerdown', (e) => {
  if (e.button !== 0 || e.target.closest('button')) return;
  e.preventDefault();
  titel.setPointerCapture(e.pointerId);
  ziehen = { id: e.pointerId, x: e.clientX, y: e.clientY, links: dialog.offsetLeft, oben: dialog.offsetTop, auf: dialog.getBoundingClientRect() };
});
titel.addEventListener('pointermove', (e) => {
  if (ziehen?.id !== e.pointerId) return;
  const { auf } = ziehen;
  const s = Number(wurzel.style.getPropertyValue('--s'));
  const x = Math.min(Math.max(auf.left + e.clientX - ziehen.x, 0), Math.max(window.innerWidth - auf.width, 0));
  const y = Math.min(Math.max(auf.top + e.clientY - ziehen.y, 0), Math.max(window.innerHeight - auf.height, 0));
  dialog.style.left = `calc(var(--s) * ${(ziehen.links + x - auf.left) / s}px)`;
  dialog.style.top = `calc(var(--s) * ${(ziehen.oben + y - auf.top) / s}px)`;
});
const loslassen = (e) => {
  if (ziehen?.id === e.pointerId) ziehen = null;
};
titel.addEventListener('pointerup', loslassen);
titel.addEventListener('pointercancel', loslassen);
