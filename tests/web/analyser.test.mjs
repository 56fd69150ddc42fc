// The hand analyser on the page: the keyboard case the window plays too
// (tests/conformance/analyser.json) says the same words here, and opened on the verdict after a
// draw it starts with the cards that were dealt.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { open, root } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

const axe = createRequire(import.meta.url)('axe-core');
const expected = JSON.parse(fs.readFileSync(path.join(root, 'tests/conformance/analyser.json'), 'utf8'));
const keyNames = { Space: ' ', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Tab: 'Tab' };

const item = (page, id) => page.evaluate((i) => document.getElementById(i).click(), id);
const idle = (page) => page.waitForFunction(() => window.vilkara.idle());
const said = (page) => page.$eval('#analysersaid', (e) => e.textContent);
// The worker has answered with these words.
const saying = (page, words) => page.waitForFunction(
  (w) => document.getElementById('analysersaid')?.textContent === w, {}, words);

async function openAnalyser(page) {
  await item(page, 'trainerOn');
  await page.waitForSelector('html[data-trainer-ready]');
  await item(page, 'trainerAnalyse');
  await page.waitForSelector('#analyserdialog[open]');
  await page.waitForFunction(() => !('analyserBusy' in document.documentElement.dataset));
}

inEachBrowser((shared) => {
  test('five cards picked by keyboard are ranked in the words the window says', async () => {
    const page = await open(shared.browser, shared.server.url);
    const fetched = () => page.evaluate(() => performance.getEntriesByType('resource')
      .some((r) => new URL(r.name).pathname.endsWith('/analyser.js')));
    try {
      // The analyser's code comes when it is first opened, not with the page.
      assert.equal(await fetched(), false);
      await openAnalyser(page);
      assert.equal(await fetched(), true);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'pick1');
      assert.equal(await said(page), 'Pick 5 more cards');
      // End and Home go to the row's last card and back to its first.
      for (const [key, card] of [['End', 'pick13'], ['Home', 'pick1']]) {
        await page.keyboard.press(key);
        assert.equal(await page.evaluate(() => document.activeElement.id), card, key);
      }
      for (const key of expected.pick) await page.keyboard.press(keyNames[key]);
      await saying(page, expected.said);
      const shown = await page.evaluate(() => ({
        heading: document.getElementById('analyserheading').textContent,
        options: [...document.querySelectorAll('#analyserholds [role="option"]')].map((o) => o.textContent),
        named: document.getElementById('analyserholds').getAttribute('aria-labelledby'),
      }));
      assert.equal(shown.heading, expected.heading);
      assert.equal(shown.named, 'analyserheading');
      assert.equal(shown.options.length, 32);
      assert.equal(shown.options[0], expected.first);
      for (const [code, name] of Object.entries(expected.names)) {
        assert.equal(await page.$eval(`#pick${code}`, (b) => b.getAttribute('aria-label')), name);
      }
      // axe-core finds nothing serious in the dialog: a button's name holds its label, the list
      // and its options are named.
      await page.evaluate(axe.source);
      const grave = await page.evaluate(() => window.axe.run(document.getElementById('analyserdialog'))
        .then((r) => r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
      assert.deepEqual(grave, []);

      for (const key of expected.choose) await page.keyboard.press(keyNames[key]);
      await saying(page, expected.chosen);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'analyserholds');
      assert.equal(await page.$eval('#analyserholds', (l) => l.getAttribute('aria-activedescendant')), 'analyserhold2');
      assert.equal(await page.$eval('#analyserwhy li:nth-child(2)', (e) => e.textContent), expected.yours);
      // Home and End choose the first and the last of the 32 holds: the line says it, the list
      // marks it.
      const options = shown.options;
      for (const [key, place] of [['Home', 1], ['End', 32]]) {
        // Cleared, so the worker's answer shows whichever hold it chose.
        await page.$eval('#analysersaid', (e) => (e.textContent = ''));
        await page.keyboard.press(key);
        await page.waitForFunction(() => document.getElementById('analysersaid').textContent !== '');
        assert.equal(await said(page), options[place - 1], key);
        assert.deepEqual(await page.$eval('#analyserholds', (l) => [l.getAttribute('aria-activedescendant'),
          l.querySelector('[aria-selected="true"]').id]), [`analyserhold${place}`, `analyserhold${place}`], key);
      }

      // Down on the stake takes the next one and ranks again from the best, as in the window.
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'analyserstake');
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => document.getElementById('analysersaid').textContent.startsWith('Stake 0,40 €. Best hold: '));
      assert.equal(await page.$eval('#analyserholds', (l) => l.getAttribute('aria-activedescendant')), 'analyserhold1');

      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#analyserdialog', (d) => d.open), false);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('opened on the verdict after a draw, it starts with the cards dealt', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      await item(page, 'trainerOn');
      await page.waitForSelector('html[data-trainer-ready]');
      for (const key of ['F2', 'e', 'd']) await page.keyboard.press(key);
      await idle(page);
      // The spoken names of the Lock buttons name the cards dealt: "Lock1: queen of spades".
      const dealt = await page.evaluate(() => [1, 2, 3, 4, 5].map(
        (k) => document.getElementById(`cmdlukitse${k}`).getAttribute('aria-label').replace(/^[^:]*: /, '')));
      await page.keyboard.press('d');
      await idle(page);
      assert.match(await page.$eval('#trainerheadline', (e) => e.textContent), /Best hold|given up/);
      await item(page, 'trainerAnalyse');
      await page.waitForSelector('#analyserdialog[open]');
      await page.waitForFunction(() => !('analyserBusy' in document.documentElement.dataset));
      // The list's heading names the cards picked, in their seats.
      assert.equal(await page.$$eval('#analysercards button.picked', (all) => all.length), 5);
      assert.equal(await page.$eval('#analyserheading', (e) => e.textContent),
                   `Every hold at 0,20 €, ranked doubling well: ${dealt.join(', ')}`);
      assert.equal(await page.$eval('#analyserstake', (s) => s.selectedOptions[0].textContent), '0,20 €');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
