// The page beside the desktop window at the same state: every control in the same place and of
// the same size within a pixel, the same pictures in those places, and the layout kept whole
// when the page is scaled.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { frameSize, geometryProgram, open, runWindowProgram, screenshots as shots } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';
import { stepOnPage } from './play.mjs';

before(() => mkdirSync(shots, { recursive: true }));

// Two coins (one still dropping), a deal with two cards locked: cards, coins, locks, the pay
// table and every heading on show.
const script = [{ click: 'menudeal' }, { click: 'cmdinsert1' }, { advance: 2500 },
                { click: 'cmdinsert2' }, { click: 'cmdjako' }, { click: 'cmdlukitse1' },
                { click: 'cmdlukitse3' }, { advance: 100 }];

function windowGeometry(grab) {
  return JSON.parse(runWindowProgram(geometryProgram, ['--grab', grab],
                                     script.map((s) => JSON.stringify(s)).join('\n') + '\n'));
}

// Each control's box on the page in the machine's own pixels: [left, top, width, height, shown].
function pageGeometry(page) {
  return page.evaluate(() => {
    const client = document.getElementById('client').getBoundingClientRect();
    const scale = client.width / 954;
    const out = {};
    for (const e of document.querySelectorAll('#client [id]')) {
      const r = e.getBoundingClientRect();
      const shown = e.getClientRects().length > 0;
      out[e.id] = [(r.left - client.left) / scale, (r.top - client.top) / scale, r.width / scale,
                   r.height / scale, shown];
    }
    return out;
  });
}

async function playScript(page) {
  for (const [k, step] of script.entries()) await stepOnPage(page, step, 0);
  await page.waitForFunction(() => [...document.querySelectorAll('#client img')]
    .every((img) => img.hidden || (img.complete && img.naturalWidth > 0)));
}

function assertSameLayout(pageBoxes, windowBoxes) {
  for (const [name, [x, y, w, h, shown]] of Object.entries(windowBoxes)) {
    assert.ok(name in pageBoxes, `${name} is on the page`);
    const [px, py, pw, ph, pageShown] = pageBoxes[name];
    assert.equal(pageShown, shown, `${name} shown on the page as in the window`);
    if (!shown) continue;
    for (const [what, a, b] of [['left', px, x], ['top', py, y], ['width', pw, w], ['height', ph, h]]) {
      assert.ok(Math.abs(a - b) <= 1, `${name}: ${what} ${a} on the page, ${b} in the window`);
    }
  }
}

// Differing pixels between the two screenshots inside a box (the same artwork, unscaled).
function differingPixels(a, b, [x, y, w, h]) {
  const run = spawnSync('compare', ['-metric', 'AE', '-fuzz', '3%', `${a}[${w}x${h}+${x}+${y}]`,
                                    `${b}[${w}x${h}+${x}+${y}]`, 'null:'], { encoding: 'utf8' });
  if (run.status > 1) throw new Error(`compare failed: ${run.stderr}`);
  return Number.parseFloat(run.stderr);
}

inEachBrowser((shared) => {
  describe('the page and the desktop window', () => {
    test('every control stands where the window has it, showing the same pictures', async () => {
      const windowShot = path.join(shots, 'window.png');
      const pageShot = path.join(shots, `page-${shared.name}.png`);
      const windowBoxes = windowGeometry(windowShot);
      const page = await open(shared.browser, shared.server.url);
      try {
        await playScript(page);
        assertSameLayout(await pageGeometry(page), windowBoxes);
        const client = await page.$('#client');
        await client.screenshot({ path: pageShot });
        for (const [name, [x, y, w, h, shown]] of Object.entries(windowBoxes)) {
          if (!shown || !name.startsWith('img')) continue;
          // The version text is drawn over the banner's lower edge.
          const box = name === 'imgotsikko' ? [x, y, w, 184] : [x, y, w, h];
          assert.equal(differingPixels(pageShot, windowShot, box), 0, `${name} looks the same`);
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });

    test('scaled to the browser window, the layout keeps its proportions and sharp pictures', async () => {
      const windowBoxes = windowGeometry(path.join(shots, 'window.png'));
      for (const { viewport, scale } of [
        { viewport: { width: frameSize.width * 2, height: frameSize.height * 2 }, scale: 1 },
        { viewport: { width: 1280, height: 700 }, scale: 1 },
        { viewport: frameSize, scale: 2 },
      ]) {
        const page = await open(shared.browser, shared.server.url, { viewport, scale });
        try {
          await playScript(page);
          assertSameLayout(await pageGeometry(page), windowBoxes);
          const fit = await page.evaluate(() => {
            const r = document.getElementById('frame').getBoundingClientRect();
            return { width: r.width, height: r.height, inside: r.left >= 0 && r.top >= 0 &&
                     r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5 };
          });
          assert.ok(fit.inside, `the machine fits a ${viewport.width}x${viewport.height} window`);
          assert.ok(Math.abs(fit.width / fit.height - frameSize.width / frameSize.height) < 0.01,
                    'and keeps its proportions');
          const pixelsPerPixel = (fit.width / frameSize.width) * scale;
          const sources = await page.$$eval('#client img', (imgs) =>
            imgs.filter((i) => !i.hidden).map((i) => i.currentSrc));
          for (const src of sources) {
            assert.equal(src.endsWith('@2x.webp'), pixelsPerPixel > 1, `${src} at ${pixelsPerPixel}`);
          }
        } finally {
          await page.close();
        }
      }
    });
  });
});
