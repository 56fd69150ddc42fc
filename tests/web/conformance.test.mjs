// The shared scenarios (tests/conformance/scenarios.json) played on the page by the browser's key
// and mouse events: after every step the focused element, the status line, the lock buttons, the
// credits and wallet as their labels show them, and every spoken name must be what the file says,
// as they are in the window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { open, root } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

const file = JSON.parse(fs.readFileSync(path.join(root, 'tests/conformance/scenarios.json'), 'utf8'));

function seen(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    const focus = active?.classList.contains('button') && active.closest('#client') ? active.id : null;
    // An amount as the player reads it: the label's caption (" 1.8", " .2"), nothing while the
    // label is hidden; text that is no amount reads as NaN, which no scenario expects.
    const shown = (id) => {
      const label = document.getElementById(id);
      if (label.hidden) return 0;
      const m = /^( |-)(\d*)(?:\.(\d{1,4}))?$/.exec(label.querySelector('.caption').textContent);
      if (!m || (m[2] === '' && m[3] === undefined)) return NaN;
      const units = Number(m[2] || 0) * 10000 + Number((m[3] ?? '').padEnd(4, '0'));
      return m[1] === '-' ? -units : units;
    };
    const spoken = {};
    for (const b of document.querySelectorAll('#client .button')) spoken[b.id] = b.getAttribute('aria-label') ?? '';
    for (const l of document.querySelectorAll('#client .label')) {
      spoken[l.id] = l.getAttribute('aria-hidden') === 'true' ? '' : l.querySelector('.spoken').textContent;
    }
    return {
      focus,
      status: document.getElementById('status').textContent,
      held: [1, 2, 3, 4, 5].map((n) => document.getElementById(`cmdlukitse${n}`).getAttribute('aria-pressed') === 'true'),
      credits: shown('lblpelit'),
      wallet: shown('lblrahaa'),
      spoken,
      // The trainer's panel as on screen: its headline, then its lines; none while hidden.
      panel: (() => {
        const panel = document.getElementById('trainerpanel');
        if (!panel || panel.hidden) return [];
        return [panel.querySelector('p').textContent,
          ...[...panel.querySelectorAll('li')].map((li) => li.textContent)];
      })(),
    };
  });
}

async function play(page, step) {
  const [verb, what] = step.split(' ');
  if (verb === 'trainer' || verb === 'warn') {
    // As the window's menu command: the item acts where the focus is.
    await page.evaluate((id, on) => {
      const item = document.getElementById(id);
      if ((item.getAttribute('aria-checked') === 'true') !== on) item.click();
    }, verb === 'trainer' ? 'trainerOn' : 'trainerWarn', what === 'on');
    // The tables are built in a worker; the steps wait for them.
    return page.waitForSelector('html[data-trainer-ready]');
  }
  if (verb === 'advance') return page.evaluate((ms) => window.vilkara.advance(ms), Number(what));
  if (verb === 'click') return page.click(`#${what}`);
  if (verb === 'card') {
    const cards = await page.$$('#hand img:not([hidden])');
    const lefts = await Promise.all(cards.map((c) => c.evaluate((e) => e.offsetLeft)));
    const bySeat = cards.map((c, k) => [lefts[k], c]).sort((a, b) => a[0] - b[0]).map(([, c]) => c);
    return bySeat[Number(what) - 1]?.click();
  }
  // Firefox's protocol knows Space only as ' '.
  const keyName = (k) => ({ Space: ' ', Enter: 'Enter', Tab: 'Tab' }[k] ?? k);
  if (what.startsWith('alt+')) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(keyName(what.slice(4)));
    return page.keyboard.up('Alt');
  }
  return page.keyboard.press(keyName(what));
}

inEachBrowser((shared) => {
  for (const scenario of file.scenarios) {
    test(scenario.name, async () => {
      const page = await open(shared.browser, shared.server.url);
      try {
        const spokenSoFar = {};
        for (const [k, step] of scenario.steps.entries()) {
          await play(page, step);
          // Input waits while the trainer's worker weighs a deal.
          await page.waitForFunction(() => window.vilkara.idle());
          const expected = scenario.expect[k];
          Object.assign(spokenSoFar, expected.spoken);
          const got = await seen(page);
          const where = `after step ${k + 1} "${step}"`;
          assert.equal(got.focus, expected.focus, `focus ${where}`);
          assert.equal(got.status, expected.status, `status ${where}`);
          assert.deepEqual(got.held, expected.held, `held seats ${where}`);
          assert.equal(got.credits, expected.credits, `credits ${where}`);
          assert.equal(got.wallet, expected.wallet, `wallet ${where}`);
          assert.deepEqual(got.panel, expected.panel ?? [], `trainer panel ${where}`);
          for (const [name, said] of Object.entries(spokenSoFar)) {
            assert.equal(got.spoken[name], said, `${name}'s spoken name ${where}`);
          }
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});
