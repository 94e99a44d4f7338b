// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own words in a language: a table the build wrote from the model for each language
// (<code>.json, beside the page's files), each word with the element and the attribute it goes to,
// applied as it stands. Where the model can't run or is slow, the start fetches this module to say
// its notices in the reader's language.

// The version's query this module was loaded with: the table belongs to the same version.
export const holen = (name) =>
  fetch(new URL(`./${name}${new URL(import.meta.url).search}`, import.meta.url)).then((antwort) => {
    if (!antwort.ok) throw new Error(`${name}: ${antwort.status}`);
    return antwort;
  });

// Where the tab keeps the language chosen, by its code.
export const kSchluessel = 'steinrahmen-sprache';

export function anwenden(tabelle) {
  for (const [ort, attribut, text] of tabelle) {
    const e = document.querySelector(ort);
    if (!e) continue;
    if (attribut === '') e.textContent = text;
    else if (attribut === 'html') e.innerHTML = text;
    else e.setAttribute(attribut, text);
  }
}

// Before the model, or without it: the language the tab chose, or else the first of the browser's
// that the language menu offers, by the language alone as the model matches it (it can't be asked
// here). German, the menu's first, is what the page already says.
export function ohneModell() {
  const codes = [...document.getElementById('Sprache').options].map((o) => o.value);
  let code = null;
  try {
    code = sessionStorage.getItem(kSchluessel);
  } catch {
    // No storage here.
  }
  if (!codes.includes(code)) code = (navigator.languages ?? []).map((tag) => tag.split(/[-_]/)[0].toLowerCase()).find((c) => codes.includes(c));
  if (!code || code === codes[0]) return;
  holen(`${code}.json`)
    .then((antwort) => antwort.json())
    .then(anwenden, () => {});
}
