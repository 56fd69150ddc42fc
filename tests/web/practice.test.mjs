// Practice on the page against the desktop window: the same mistake at the machine, the same
// seed and the same keys give the same words (the line a screen reader hears, the panel's rows,
// the locks' names and states) after every step, and the machine is left as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { open, practiceProgram, runWindowProgram } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

const axe = createRequire(import.meta.url)('axe-core');
const seed = 29;
// Lock two cards, judge, the next deal, lock one and judge: a miss and the deal after it.
const keys = ['1', '3', 'Enter', 'n', '2', 'Enter'];

function windowSays() {
  return runWindowProgram(practiceProgram, [String(seed), ...keys]).trim().split('\n')
    .map((line) => JSON.parse(line));
}

const settled = (page) => page.waitForFunction(() => {
  const d = document.getElementById('practicedialog');
  return d.open && !d.hasAttribute('aria-busy') && !document.getElementById('practicelock1').hidden;
});

function pageSays(page) {
  return page.evaluate(() => {
    const locks = [...document.querySelectorAll('.practicelock')];
    return {
      line: document.getElementById('practiceline').textContent,
      locks: locks.map((l) => l.getAttribute('aria-label')),
      panel: [...document.querySelectorAll('#practicepanel li')].map((li) => li.textContent),
      pressed: locks.map((l) => l.getAttribute('aria-pressed') === 'true'),
    };
  });
}

const expected = windowSays();

inEachBrowser((shared) => {
  test('a drill by keyboard says what the window says, step for step', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      await page.evaluate(() => document.getElementById('trainerOn').click());
      await page.waitForSelector('html[data-trainer-ready]');
      // The mistake: a pair of aces dealt, five new cards drawn.
      for (const key of ['F2', 'e', 'd', 'd']) {
        await page.keyboard.press(key);
        await page.waitForFunction(() => window.vilkara.idle());
      }
      const machine = await page.evaluate(() => JSON.stringify(window.vilkara.state()));
      await page.evaluate((s) => window.vilkara.practiceSeed(s), seed);
      await page.evaluate(() => document.getElementById('trainerPractice').click());
      await settled(page);
      assert.equal(await page.$eval('#practiceheading', (h) => h.textContent), 'Practice');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'practicelock1');

      const said = [await pageSays(page)];
      for (const key of keys) {
        await page.keyboard.press(key);
        await settled(page);
        said.push(await pageSays(page));
      }
      assert.deepEqual(said, expected);
      assert.match(said[3].line, /^(Best hold|Your hold)/);

      // The dialog as a screen reader meets it: no serious or critical finding of axe's.
      await page.evaluate(axe.source);
      const grave = await page.evaluate(() => window.axe.run('#practicedialog').then((r) =>
        r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
      assert.deepEqual(grave, []);

      // Escape leaves, and the machine is as it was.
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#practicedialog', (d) => d.open), false);
      assert.equal(await page.evaluate(() => JSON.stringify(window.vilkara.state())), machine);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
