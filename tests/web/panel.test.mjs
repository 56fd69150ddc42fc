// The trainer's panel as drawn: what a learner sees must say what its words say. After the hint
// for a pair of aces (the deal of the shared scenario), each bar is as long as the chance its row
// gives, the best hold's bar first, and the small cards are the dealt ones with the hinted hold
// outlined, as on the machine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

// "no win: 66,8 % against 71,0 %": [66.8, 71.0]; "under 0,1 %" as the range it stands for.
const figures = (text) => text.slice(text.lastIndexOf(': ') + 2).split(' against ').map((f) => {
  if (f === 'under 0,1 %') return { above: 0, upTo: 0.1 };
  const m = /^(\d+)(?:,(\d))? %$/.exec(f);
  assert.ok(m, `"${f}" in "${text}" is a chance`);
  const share = Number(`${m[1]}.${m[2] ?? 0}`);
  return { above: share - 0.05, upTo: share + 0.05, none: share === 0 };
});

async function hinted(page) {
  await page.evaluate(() => document.getElementById('trainerOn').click());
  await page.waitForSelector('html[data-trainer-ready]');
  for (const key of ['F2', 'e', 'd', 'h']) {
    await page.keyboard.press(key);
    await page.waitForFunction(() => window.vilkara.idle());
  }
}

inEachBrowser((shared) => {
  test('each bar is drawn as long as the chance its row says, the best hold first', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      await hinted(page);
      const rows = await page.$$eval('#trainerrows li.row-bars', (items) => items.map((li) => {
        const track = li.querySelector('.panel-bars').getBoundingClientRect().width;
        return { text: li.textContent, track,
                 drawn: [...li.querySelectorAll('.panel-bars span')].map((b) => (b.getBoundingClientRect().width / track) * 100) };
      }));
      assert.deepEqual(rows.map((r) => r.text.split(':')[0]),
                       ['five of a kind', 'four of a kind', 'full house', 'three of a kind', 'two pairs', 'no win']);
      for (const { text, track, drawn } of rows) {
        const said = figures(text);
        assert.equal(drawn.length, said.length, text);
        // Within the figure's rounding, and the sliver of a pixel that any chance at all shows.
        const pixel = 100 / track;
        said.forEach((f, i) => {
          const where = `bar ${i + 1} of "${text}" drawn ${drawn[i].toFixed(2)} % of its track`;
          if (f.none) assert.equal(drawn[i], 0, where);
          else assert.ok(drawn[i] > f.above && drawn[i] <= f.upTo + pixel, where);
        });
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('the small cards are the dealt ones, the hinted hold outlined as on the machine', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      await hinted(page);
      const seen = await page.evaluate(() => {
        const outlined = (i) => getComputedStyle(i).outlineStyle !== 'none' && parseFloat(getComputedStyle(i).outlineWidth) > 0;
        // A picture's file: "cards/14" (the machine's come in two sizes).
        const file = (i) => (i.srcset ? i.srcset.split(' ')[0] : i.getAttribute('src')).replace(/^art\//, '').replace(/\.webp$/, '');
        // The machine's cards in their seats, left to right.
        const machine = [...document.querySelectorAll('#hand img')].filter((i) => !i.hidden)
          .sort((a, b) => a.getBoundingClientRect().left - b.getBoundingClientRect().left);
        const small = [...document.querySelectorAll('#trainerrows li.row-cards img')];
        return {
          machine: machine.map(file),
          hinted: machine.filter(outlined).map(file),
          small: small.map(file),
          outlined: small.filter(outlined).map(file),
        };
      });
      assert.equal(seen.machine.length, 5);
      assert.deepEqual(seen.small, seen.machine);
      assert.equal(seen.hinted.length, 2);
      assert.deepEqual(seen.outlined, seen.hinted);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
