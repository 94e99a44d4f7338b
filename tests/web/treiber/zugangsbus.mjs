// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's accessibility bus, as a screen reader on Linux meets a browser: a session bus of its
// own with the AT-SPI bus on it, the environment under which a browser puts its pages there, and a
// reader (zugangsbus.py) that reads them from it.

import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

export async function busStarten() {
  const prozesse = [];
  const starten = (programm, argumente, optionen) => {
    const p = spawn(programm, argumente, optionen);
    prozesse.push(p);
    return p;
  };
  const dbus = starten('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const [adresse] = await once(createInterface({ input: dbus.stdout }), 'line');
  // GNOME_ACCESSIBILITY tells GTK and Firefox that an assistive technology listens, as a screen
  // reader's session says it. The accessibility bus puts its socket in the runtime folder, else in
  // one place for all: each bus has a folder of its own, as two test files may run at once.
  const laufzeit = mkdtempSync(join(tmpdir(), 'steinrahmen-zugangsbus-'));
  const umgebung = { DBUS_SESSION_BUS_ADDRESS: adresse.trim(), GNOME_ACCESSIBILITY: '1', XDG_RUNTIME_DIR: laufzeit };
  const mit = { ...process.env, ...umgebung };
  starten('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'], { env: mit, stdio: 'ignore' });
  // A screen reader says on the bus that it runs, as Orca does.
  for (const eigenschaft of ['IsEnabled', 'ScreenReaderEnabled'])
    execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', `string:${eigenschaft}`, 'variant:boolean:true'], { env: mit, stdio: 'ignore' });
  const leser = starten('/usr/bin/python3', [fileURLToPath(new URL('./zugangsbus.py', import.meta.url))], {
    env: mit,
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const zeilen = createInterface({ input: leser.stdout })[Symbol.asyncIterator]();
  const antwort = async () => {
    const { value, done } = await zeilen.next();
    if (done) throw new Error('the accessibility bus reader ended');
    const { wert, fehler } = JSON.parse(value);
    if (fehler) throw new Error(`the accessibility bus reader: ${fehler}`);
    return wert;
  };
  await antwort();
  // One question at a time: each waits for the answer before it.
  let zuletzt = Promise.resolve();
  const fragen = (frage) => {
    const jetzt = zuletzt.then(() => {
      leser.stdin.write(`${JSON.stringify(frage)}\n`);
      return antwort();
    });
    zuletzt = jetzt.catch(() => {});
    return jetzt;
  };
  return {
    umgebung,
    baum: (titel) => fragen({ baum: titel }),
    lebendig: (titel) => fragen({ lebendig: titel }),
    gesagt: () => fragen({ gesagt: true }),
    namen: () => fragen({ namen: true }),
    beenden: () => {
      for (const p of prozesse.reverse()) p.kill();
      rmSync(laufzeit, { recursive: true, force: true });
    },
  };
}
