// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Input before the page's script: a classic script early in the page notes, in order, each event the
// inputs listen to, with its target, until the inputs are wired and take what it noted
// (nachholen.js). What an input does, it leaves to them; it only cancels what they would have
// cancelled before the browser acts on it.

(() => {
  const arten = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'mousedown', 'mousemove', 'click', 'keydown', 'focus'];
  const notiert = [];
  const notieren = (e) => {
    notiert.push([e, e.target]);
    // A press on the board would focus it and select, and a finger's would bring the mouse's events
    // after it, before the board's inputs, which cancel that, could: cancelled here too. (Mouse and
    // pointer events always come to an element.)
    if ((e.type === 'mousedown' || (e.type === 'pointerdown' && e.pointerType !== 'mouse')) && e.target.closest('#Brett')) e.preventDefault();
    // F1 opens the page's help, not the browser's.
    if (e.type === 'keydown' && e.key === 'F1') e.preventDefault();
  };
  // The browser's menu never opens over the frame, as once the page's script runs.
  const keinMenue = (e) => {
    if (e.target.closest('#Steinrahmen')) e.preventDefault();
  };
  for (const art of arten) addEventListener(art, notieren, true);
  addEventListener('contextmenu', keinMenue, true);
  // Ends the noting and hands over what was noted, each event with the target it came to.
  window.eingabenVorgemerkt = () => {
    for (const art of arten) removeEventListener(art, notieren, true);
    removeEventListener('contextmenu', keinMenue, true);
    return notiert;
  };
})();
