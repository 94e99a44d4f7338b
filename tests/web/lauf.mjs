// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the page's test files given, two at a time, in the engine STEINRAHMEN_BROWSER names, and
// exits as the test runner does. For Firefox, whose start takes seconds of processor time, it first
// starts the browsers the files share, one for each file that runs at a time, and ends them after
// the last. (Chromium's start takes little: shared, its suite took no less time.)

import { spawn } from 'node:child_process';
import { once } from 'node:events';

import { motor } from './treiber.mjs';

const gleichzeitig = 2;
let geteilt = { umgebung: {}, beenden: async () => {} };
if (motor === 'firefox') geteilt = await (await import('./treiber/puppeteer.mjs')).firefoxTeilen(gleichzeitig);
// A test that hangs fails after 8 minutes (a whole file counts as one: WebKit's start cases, a
// session each, took four minutes under load).
const lauf = spawn(
  process.execPath,
  ['--test', '--test-reporter=spec', `--test-concurrency=${gleichzeitig}`, '--test-timeout=480000', ...process.argv.slice(2)],
  { stdio: 'inherit', env: { ...process.env, ...geteilt.umgebung } },
);
const [code] = await once(lauf, 'exit');
await geteilt.beenden();
process.exit(code ?? 1);
