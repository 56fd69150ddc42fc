// axe-core's checks on the page at three moments: the start screen, a dealt hand and a
// double-up. Serious and critical findings fail; every finding is printed, counted by impact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { open } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';
import { findMoment } from './play.mjs';

const axe = createRequire(import.meta.url)('axe-core');

async function check(page, moment, browser) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axe.source);
  const { violations, passes } = await page.evaluate(() =>
    window.axe.run(document, { resultTypes: ['violations'] }).then((r) => ({
      passes: r.passes.length,
      violations: r.violations.map((v) => ({ id: v.id, impact: v.impact, help: v.help,
                                             nodes: v.nodes.map((n) => n.target.join(' ')) })),
    })));
  const counts = { critical: 0, serious: 0, moderate: 0, minor: 0 };
  for (const v of violations) counts[v.impact] += v.nodes.length;
  console.log(`axe, ${browser}, ${moment}: ${passes} rules passed; findings by impact ` +
              Object.entries(counts).map(([k, n]) => `${k} ${n}`).join(', '));
  for (const v of violations) {
    console.log(`  ${v.impact} ${v.id} (${v.help}): ${v.nodes.slice(0, 6).join(', ')}` +
                (v.nodes.length > 6 ? ` and ${v.nodes.length - 6} more` : ''));
  }
  const grave = violations.filter((v) => (v.impact === 'serious' || v.impact === 'critical'));
  assert.deepEqual(grave.map((v) => `${v.id}: ${v.nodes.join(', ')}`), [], `${moment}: serious or critical`);
}

inEachBrowser((shared) => {
  test('no serious or critical finding at the start, in a hand and in a double-up', async () => {
    const page = await open(shared.browser, shared.server.url);
    const advance = (ms) => page.evaluate((t) => window.vilkara.advance(t), ms);
    const click = (name) => page.click(`#${name}`);
    try {
      await check(page, 'the start screen', shared.name);

      // A hand that wins, so it goes on to a double-up.
      const script = [{ click: 'menudeal' }, { click: 'cmdinsert1' }, { advance: 3000 },
                      { click: 'cmdjako' }, { click: 'cmdlukitse1' }, { click: 'cmdlukitse2' }];
      const wait = findMoment(script, [{ click: 'cmdjako2' }], (s) => s.winnings > 0 && s.buttons.cmdtuplaus.enabled);
      await page.keyboard.press('F2');
      await click('cmdinsert1');
      await advance(3000);
      await click('cmdjako');
      await click('cmdlukitse1');
      await click('cmdlukitse2');
      await check(page, 'a dealt hand, two cards locked', shared.name);

      await advance(wait);
      await click('cmdjako2');
      await advance(1200);
      await click('cmdtuplaus');
      await advance(300);
      assert.ok((await page.evaluate(() => window.vilkara.state())).buttons.cmdpieni.enabled, 'Small or Big?');
      await check(page, 'a double-up', shared.name);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
