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

// Values with doubling is checked at start; unchecked, the panel says so and every value takes
// each win at once (the page's binding once refused the command's mark, so it did nothing).
test('Values with doubling switches what the values assume', async () => {
  const page = await open(shared.browser, shared.server.url);
  try {
    await item(page, 'trainerOn');
    await page.waitForSelector('html[data-trainer-ready]');
    assert.equal(await page.$eval('#trainerValues', (e) => e.getAttribute('aria-checked')), 'true');
    for (const key of ['F2', 'e', 'd']) await page.keyboard.press(key);
    await idle(page);
    await item(page, 'trainerValues');
    assert.equal(await page.$eval('#trainerValues', (e) => e.getAttribute('aria-checked')), 'false');
    assert.equal((await panelLines(page))[0], 'Values now assume each win taken at once');
    await page.keyboard.press('h');
    await idle(page);
    assert.match((await panelLines(page))[0], /^Best hold: .* taking each win$/);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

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
    // The machine's keys do not act behind it: F2 and E would start a game and drop 2,00 € (they
    // did).
    const machineNow = () => page.evaluate(() => document.getElementById('client').innerText);
    const before = await machineNow();
    for (const key of ['F2', 'e']) await page.keyboard.press(key);
    assert.equal(await machineNow(), before);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#trainerdialog', (d) => d.open), false);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

// The Record's chart: the hands drawn with the trainer on, the first kept as the hint said (best),
// the next two with nothing kept. A dot per hand on the credits' line, a square on each mistake
// the Record counts, and the picture heard as the summary that ends the Record's lines.
test('the record draws a point per hand and marks the mistakes', async () => {
  const page = await open(shared.browser, shared.server.url);
  try {
    await item(page, 'trainerOn');
    await page.waitForSelector('html[data-trainer-ready]');
    const keys = async (...pressed) => {
      for (const key of pressed) {
        await page.keyboard.press(key);
        await idle(page);
      }
    };
    await keys('F2', 'e', 'd', '2', '3', 'd');
    for (let hand = 2; hand <= 3; ++hand) {
      if ((await page.evaluate(() => window.vilkara.state())).winnings > 0) await keys('p');
      await keys('d', 'd');
    }
    await item(page, 'trainerRecord');
    const drawn = await page.$eval('#trainerdialog', (d) => {
      const svg = d.querySelector('svg');
      const centre = (e) => e.tagName === 'circle'
        ? [+e.getAttribute('cx'), +e.getAttribute('cy')]
        : [+e.getAttribute('x') + 6.5, +e.getAttribute('y') + 6.5];
      return {
        role: svg.getAttribute('role'),
        label: svg.getAttribute('aria-label'),
        line: svg.querySelector('polyline.credits').getAttribute('points').split(' ').length,
        hands: [...svg.querySelectorAll('.points circle')].map(centre),
        mistakes: [...svg.querySelectorAll('.points rect.mistake')].map(centre),
        lines: d.querySelector('pre').textContent.split('\n'),
        focused: document.activeElement === d.querySelector('pre'),
      };
    });
    assert.equal(drawn.role, 'img');
    assert.equal(drawn.label, drawn.lines.at(-1));
    assert.match(drawn.label, /^Chart of the credits after each of 3 hands: 1,80 € after the first/);
    assert.deepEqual(drawn.lines.slice(1, 3), ['Hands: 3', `Played best: ${3 - drawn.mistakes.length} of 3 (${Math.round((100 * (3 - drawn.mistakes.length)) / 3)} %)`]);
    assert.equal(drawn.hands.length, 3);
    assert.equal(drawn.line, 3);
    assert.ok(drawn.mistakes.length >= 1, 'a hand with nothing kept was a mistake');
    // Each mark stands on its hand's dot, and the first hand, played best, has none.
    const on = (mark, dot) => Math.abs(mark[0] - dot[0]) < 0.2 && Math.abs(mark[1] - dot[1]) < 0.2;
    for (const mark of drawn.mistakes) assert.ok(drawn.hands.slice(1).some((dot) => on(mark, dot)), String(mark));
    assert.equal(drawn.focused, true);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
