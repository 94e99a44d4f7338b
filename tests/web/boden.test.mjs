// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's HTML and CSS against the oldest browsers it is for (the browserslist entry in
// package.json, which must say what the README's table says), by MDN's compatibility data: every element, attribute, link relation, CSS property,
// selector and media feature the built page uses works there, or is listed below as an enhancement
// that a browser without it simply goes without. ESLint's compat plugin checks the scripts alike.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

import { site } from './hilfen.mjs';

const require = createRequire(import.meta.url);
const bcd = require('@mdn/browser-compat-data');
const browserslist = require('browserslist');

// Without these the page works the same; each says what a browser without it misses.
const zusaetze = {
  'html link rel=modulepreload': 'a hint: the model loads after the page script instead of beside it',
  'html meta name=theme-color': 'the browser bar keeps its own colour',
  'html link rel=manifest': 'no install to the home screen',
  'html link rel=icon': "the tab's icon",
  'html meta name=viewport': 'a desktop browser has no viewport to set; a tablet has',
  'css -webkit-touch-callout': "WebKit's long-press menu, which the page turns off",
  'css -webkit-tap-highlight-color': "WebKit's and Blink's tap highlight, which the page turns off",
  'css accent-color': 'the dialog\'s radio buttons keep the system colour',
  'css forced-color-adjust': 'Safari has no forced colours, so there is nothing to keep the stones from',
};

// The floor, as browserslist reads it from package.json: the oldest version of each browser.
const namen = { chrome: 'chrome', edge: 'edge', firefox: 'firefox', safari: 'safari', ios_saf: 'safari_ios' };
const boden = {};
for (const eintrag of browserslist(undefined, { path: process.cwd() })) {
  const [name, version] = eintrag.split(' ');
  const b = namen[name];
  if (!b) continue;
  const v = parseFloat(version.split('-')[0]);
  boden[b] = Math.min(boden[b] ?? Infinity, v);
}

const zahl = (v) => (typeof v === 'string' ? parseFloat(v.replace('≤', '')) : NaN);

// The browsers of the floor that lack a feature, given its compat entry; `praefix` is the vendor
// prefix it was written with.
function fehlt(compat, praefix = '') {
  const fehlende = [];
  for (const [b, ab] of Object.entries(boden)) {
    const angaben = [compat?.support?.[b] ?? []].flat();
    const geht = angaben.some(
      (a) =>
        (a.prefix ?? '') === praefix &&
        !a.flags &&
        !a.alternative_name &&
        (a.version_added === true || zahl(a.version_added) <= ab) &&
        !(zahl(a.version_removed) <= ab),
    );
    if (!geht) fehlende.push(`${b} ${ab}`);
  }
  return fehlende;
}

// The gaps among `funde`, each a name with its spellings: a feature is there where one of its
// spellings is, each a compat entry and the vendor prefix it was written with.
function pruefen(funde) {
  const luecken = new Set();
  for (const [name, schreibweisen] of funde) {
    if (name in zusaetze) continue;
    if (schreibweisen.some((s) => !s.compat)) {
      luecken.add(`${name}: not in MDN's data`);
      continue;
    }
    const f = schreibweisen.map((s) => fehlt(s.compat, s.praefix)).reduce((a, b) => a.filter((x) => b.includes(x)));
    if (f.length) luecken.add(`${name}: not in ${f.sort().join(', ')}`);
  }
  return [...luecken];
}

// Every element, attribute, link relation and meta name of the built page.
function htmlFunde(html) {
  const funde = [];
  const ohneKommentare = html.replace(/<!--[\s\S]*?-->/g, '');
  for (const [, tag, attribute] of ohneKommentare.matchAll(/<([a-z][a-z0-9]*)\b([^>]*)>/g)) {
    const element = bcd.html.elements[tag];
    funde.push([`html <${tag}>`, [{ compat: element?.__compat }]]);
    for (const [, attr, , , wert] of attribute.matchAll(/([a-z][a-z-]*)(=("([^"]*)"|'[^']*'|[^\s>]+))?/g)) {
      if (attr.startsWith('aria-') || attr.startsWith('data-') || attr === 'role') continue;
      const eintrag = element?.[attr] ?? bcd.html.global_attributes[attr];
      // An input's type is an entry of its own for each type.
      if (tag === 'input' && attr === 'type') funde.push([`html input type=${wert}`, [{ compat: element[`type_${wert}`]?.__compat }]]);
      else funde.push([`html ${tag} ${attr}`, [{ compat: eintrag?.__compat }]]);
      // Link relations as old as the element itself have no entry of their own.
      if (tag === 'link' && attr === 'rel' && eintrag[wert]) funde.push([`html link rel=${wert}`, [{ compat: eintrag[wert].__compat }]]);
      if (tag === 'meta' && attr === 'name' && element.name?.[wert]) funde.push([`html meta name=${wert}`, [{ compat: element.name[wert].__compat }]]);
    }
  }
  return funde;
}

// Every property, selector and media feature of a style sheet. A property written with a vendor
// prefix beside its plain name in one rule works where either spelling does.
function cssFunde(css) {
  const funde = [];
  const text = css.replace(/\/\*[\s\S]*?\*\//g, '');
  for (const [, kopf, rumpf] of text.matchAll(/([^{}]*)\{([^{}]*)\}/g)) {
    for (const [, pseudo] of kopf.matchAll(/::?([a-z-]+)/g)) funde.push([`css :${pseudo}`, [{ compat: bcd.css.selectors[pseudo]?.__compat }]]);
    for (const [, merkmal] of kopf.matchAll(/\(\s*([a-z-]+)\s*:/g)) funde.push([`css @media ${merkmal}`, [{ compat: bcd.css['at-rules'].media[merkmal]?.__compat }]]);
    const gruppen = new Map();
    for (const [, e] of rumpf.matchAll(/(?:^|;)\s*([-a-z]+)\s*:/g)) {
      if (e.startsWith('--')) continue;
      // A property of its own in MDN's data (-webkit-touch-callout), or a prefixed spelling of a plain one.
      const eigen = bcd.css.properties[e];
      const [, praefix = '', rest] = /^(-webkit-|-moz-)?(.*)$/.exec(e);
      const basis = eigen ? e : rest;
      const s = { compat: eigen?.__compat ?? bcd.css.properties[rest]?.__compat, praefix: eigen ? '' : praefix };
      gruppen.set(basis, [...(gruppen.get(basis) ?? []), s]);
    }
    for (const [basis, schreibweisen] of gruppen) funde.push([`css ${basis}`, schreibweisen]);
  }
  return funde;
}

// The floor as the README's table states it, a row a browser: its name, then its oldest version.
function readmeBoden() {
  const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
  const tabelle = readme.slice(readme.indexOf('### Which browsers')).split('\n').filter((z) => /^\| [A-Z]/.test(z)).slice(1);
  const gelesen = {};
  for (const zeile of tabelle) {
    const [name, version] = zeile.split('|').slice(1, 3).map((z) => z.trim());
    const v = Number(/[\d.]+$/.exec(version)[0]);
    for (const [wort, browser] of [['Safari', ['safari', 'safari_ios']], ['Chrome', ['chrome']], ['Edge', ['edge']], ['Firefox', ['firefox']]])
      if (name.includes(wort)) for (const b of browser) gelesen[b] = v;
  }
  return gelesen;
}

test('the floor is the one the README states', () => {
  assert.deepEqual(boden, readmeBoden());
  assert.equal(Object.keys(boden).length, 5);
});

test("every HTML and CSS feature of the page works on the floor, or is a listed enhancement", () => {
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const luecken = [
    ...pruefen(htmlFunde(html)),
    ...pruefen(cssFunde(readFileSync(join(site, 'stil.css'), 'utf8'))),
    ...pruefen(cssFunde(readFileSync(join(site, 'rahmen.css'), 'utf8'))),
  ];
  assert.deepEqual(luecken, []);
});

test('the check finds what the floor lacks', () => {
  assert.deepEqual(pruefen(cssFunde('a { container-type: size; } b:has(c) { color: red; }')), [
    'css container-type: not in chrome 90, edge 90, safari 15.4, safari_ios 15.4',
    'css :has: not in chrome 90, edge 90, firefox 115',
  ]);
  assert.deepEqual(pruefen(htmlFunde('<div popover></div><search></search>')).length, 2);
  // A prefixed spelling beside the plain one is enough; the plain one alone is not.
  assert.deepEqual(pruefen(cssFunde('a { user-select: none; -webkit-user-select: none; }')), []);
  assert.deepEqual(pruefen(cssFunde('a { user-select: none; }')), ['css user-select: not in safari 15.4, safari_ios 15.4']);
});
