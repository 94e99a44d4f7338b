// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's HTML, as the build writes it, is well-formed: a validator that rejects malformed markup
// (elements closed out of order, duplicate ids, unknown attributes, unescaped text) finds nothing.

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { HtmlValidate } from 'html-validate';

import { site } from './hilfen.mjs';

test('the built page is valid HTML', async () => {
  const pruefer = new HtmlValidate({ extends: ['html-validate:standard'] });
  const bericht = await pruefer.validateFile(join(site, 'index.html'));
  const fehler = bericht.results.flatMap((r) => r.messages.map((m) => `${m.line}:${m.column} ${m.ruleId}: ${m.message}`));
  assert.deepEqual(fehler, []);
});

test('the validator rejects what a builder fault would write', async () => {
  const pruefer = new HtmlValidate({ extends: ['html-validate:standard'] });
  for (const kaputt of [
    '<!DOCTYPE html><html lang="de"><head><title>t</title></head><body><div><span></div></span></body></html>',
    '<!DOCTYPE html><html lang="de"><head><title>t</title></head><body><div id="a"></div><div id="a"></div></body></html>',
    '<!DOCTYPE html><html lang="de"><head><title>t</title></head><body><div aria-label="a"b"></div></body></html>',
  ]) {
    const bericht = await pruefer.validateString(kaputt);
    assert.equal(bericht.valid, false, kaputt);
  }
});
