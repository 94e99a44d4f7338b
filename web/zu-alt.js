// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run only by browsers that know no JavaScript modules, far older than the page is made for: it says
// so in place of the frame, in each language the page speaks, as it can't ask the model which is the
// reader's. The page's build writes each language's words in (code, direction, words), German's,
// which the page's HTML already says, first.
(function () {
  const saetze = /*SAETZE*/ [];
  const meldung = document.getElementById('Meldung_ZuAlt');
  document.getElementById('Steinrahmen').hidden = true;
  for (let i = saetze.length - 1; i > 0; --i) {
    const p = document.createElement('p');
    p.className = 'meldung';
    p.setAttribute('lang', saetze[i][0]);
    p.setAttribute('dir', saetze[i][1]);
    p.appendChild(document.createTextNode(saetze[i][2]));
    meldung.parentNode.insertBefore(p, meldung.nextSibling);
  }
  meldung.hidden = false;
})();
