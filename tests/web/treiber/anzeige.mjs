// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// An X server of its own for a browser that needs a screen: Xvfb on a display it picks itself, named
// on the file descriptor given, as large as a 4K board with room for the browser's own bars.

import { spawn } from 'node:child_process';
import { once } from 'node:events';

export async function anzeigeStarten() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '3840x2400x24', '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const [anzeige] = await once(x.stdio[3], 'data');
  return { display: `:${String(anzeige).trim()}`, beenden: () => x.kill() };
}
