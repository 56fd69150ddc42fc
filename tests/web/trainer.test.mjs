// The page's trainer: off at start, its tables built in a worker, the hint marked on the cards
// and said in its panel as the core says it, F6 to the panel's lines and back, and its lists in a
// dialog.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { open, root } from './harness.mjs';
import { sharedBrowser } from './fixture.mjs';

const shared = sharedBrowser();
const scenarios = JSON.parse(fs.readFileSync(path.join(root, 'tests/conformance/scenarios.json'), 'utf8'));
// The core's panel and sentence after the hint in the shared scenario.
const core = scenarios.scenarios.find((s) => s.name === 'the trainer calls the hinted hold best at the draw');
const coreHint = core.expect[core.steps.indexOf('key h')];

const status = (page) => page.$eval('#status', (e) => e.textContent);
const panelLines = (page) => page.evaluate(() => {
  const panel = document.getElementById('trainerpanel');
  if (!panel || panel.hidden) return [];
  return [panel.querySelector('p').textContent, ...[...panel.querySelectorAll('li')].map((li) => li.textContent)];
});
const item = (page, id) => page.evaluate((i) => document.getElementById(i).click(), id);

const idle = (page) => page.waitForFunction(() => window.vilkara.idle());

// Deal, then the hint, two ways: each key once the worker has answered for the deal, and both in
// the same moment, so that the hint waits for the worker's answer and is played then (every
// other step here waits for the worker, so only this one goes through the queue).
const dealAndHint = {
  'once the worker has answered': async (page) => {
    for (const key of ['d', 'h']) {
      await page.keyboard.press(key);
      await idle(page);
    }
  },
  'while the worker still weighs the deal': async (page) => {
    const weighing = await page.evaluate(() => {
      const press = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
      press('d');
      const waiting = !window.vilkara.idle();
      press('h');
      return waiting;
    });
    assert.equal(weighing, true, 'the deal left the worker weighing it');
    await idle(page);
  },
};

for (const [when, play] of Object.entries(dealAndHint)) {
  test(`the hint asked for ${when} names the best hold as the core does and marks its cards`, async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      assert.equal(await page.$eval('#trainerOn', (e) => e.getAttribute('aria-checked')), 'false');
      assert.equal(await page.$eval('#trainerHint', (e) => e.getAttribute('aria-disabled')), 'true');
      await item(page, 'trainerOn');
      await page.waitForSelector('html[data-trainer-ready]');
      for (const key of ['F2', 'e']) await page.keyboard.press(key);
      await idle(page);
      await play(page);
      assert.deepEqual(await panelLines(page), coreHint.panel);
      assert.equal(await status(page), coreHint.status);
      assert.match(coreHint.panel[0], /^Best hold: the ace of diamonds and the ace of spades/);
      const marked = await page.$$eval('.hinted', (cards) => cards.map((c) => c.getAttribute('alt')));
      assert.deepEqual(marked.sort(), ['Ace of diamonds', 'Ace of spades']);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

// The panel fits beside or under the machine at every size the page is played at, its lines
// wrapping rather than running off; F6 takes the keyboard to its lines and back, and Space or
// Enter there press nothing on the machine.
for (const viewport of [{ width: 1280, height: 800 }, { width: 844, height: 390 }]) {
  test(`the panel fits at ${viewport.width}x${viewport.height} and F6 reaches its lines`, async () => {
    const page = await open(shared.browser, shared.server.url, { viewport });
    try {
      await item(page, 'trainerOn');
      await page.waitForSelector('html[data-trainer-ready]');
      for (const key of ['F2', 'e', 'd']) await page.keyboard.press(key);
      await idle(page);
      await page.keyboard.press('h');
      await idle(page);
      const fit = await page.evaluate(() => {
        const panel = document.getElementById('trainerpanel').getBoundingClientRect();
        const machine = document.getElementById('client').getBoundingClientRect();
        const overlaps = !(panel.left >= machine.right - 0.5 || panel.top >= machine.bottom - 0.5);
        const wide = [...document.querySelectorAll('#trainerpanel li, #trainerpanel p')]
          .filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.textContent);
        return { inside: panel.right <= innerWidth + 0.5 && panel.bottom <= innerHeight + 0.5, overlaps, wide };
      });
      assert.deepEqual(fit, { inside: true, overlaps: false, wide: [] });

      const before = await page.evaluate(() => document.getElementById('lblpelit').textContent);
      await page.keyboard.press('F6');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'trainerrows');
      await page.keyboard.press('ArrowDown');
      assert.match(await page.evaluate(() => document.activeElement.textContent), /^Dealt /);
      for (const key of [' ', 'Enter']) await page.keyboard.press(key);
      await idle(page);
      assert.equal(await page.evaluate(() => document.getElementById('lblpelit').textContent), before);
      assert.match(await status(page), /^Lock the cards to keep/);
      await page.keyboard.press('F6');
      assert.equal(await page.evaluate(() => document.getElementById('trainerpanel').contains(document.activeElement)), false);
      await item(page, 'trainerOn');
      assert.equal(await page.$eval('#trainerpanel', (e) => e.hidden), true);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('the record and the strategy table open in a dialog that Escape closes', async () => {
  const page = await open(shared.browser, shared.server.url);
  try {
    await item(page, 'trainerTable');
    const shown = await page.$eval('#trainerdialog', (d) => ({
      open: d.open,
      heading: d.querySelector('h2').textContent,
      focused: document.activeElement === d.querySelector('pre'),
      text: d.querySelector('pre').textContent,
      wraps: getComputedStyle(d.querySelector('pre')).whiteSpace !== 'pre',
    }));
    assert.equal(shown.open, true);
    assert.equal(shown.heading, 'Strategy table');
    assert.equal(shown.focused, true);
    assert.match(shown.text, /With the joker/);
    // A screen reader reads the line Down reaches: the first says what the list is, and no
    // entry wraps into two.
    assert.match(shown.text.split('\n')[0], /^The strategy tables/);
    assert.equal(shown.wraps, false);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#trainerdialog', (d) => d.open), false);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
