// A new build deployed while a game is in progress: it installs in the background, the game goes
// on untouched on its own build's files, the page says a new version is ready only once no money
// is in the machine, and the reload after cashing out runs the new build.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { browserNames, launch, open, serve, site } from './harness.mjs';

let copies;
before(() => (copies = mkdtempSync(path.join(tmpdir(), 'vilkara-update-'))));
after(() => rmSync(copies, { recursive: true, force: true }));

const notice = 'A new version is ready: it starts when you reload';

// Build B as a deploy would bring it: other contents (the page's title, the help's pages) and
// with them a new worker version.
function deployB(dir, version) {
  const edit = (name, from, to) => {
    const file = path.join(dir, name);
    const text = readFileSync(file, 'utf8');
    assert.ok(text.includes(from), `${name} has ${from}`);
    writeFileSync(file, text.replace(from, to));
  };
  edit('index.html', '<title>Vilkara</title>', '<title>Vilkara B</title>');
  edit('help.json', '{"pages":', '{"build":"B","pages":');
  edit('sw.js', version, `${version}-b`);
}

for (const name of browserNames) {
  test(`in ${name}: a new build deployed mid-game waits for the next load`, async () => {
    const dir = path.join(copies, name);
    cpSync(site, dir, { recursive: true });
    const helpA = readFileSync(path.join(dir, 'help.json'), 'utf8');
    const server = await serve(dir);
    const browser = await launch(name);
    try {
      const page = await open(browser, server.url);
      const state = () => page.evaluate(() => window.vilkara.state());
      const advance = (ms) => page.evaluate((t) => window.vilkara.advance(t), ms);
      const shown = () => page.$eval('#update', (p) => (p.hidden ? null : p.textContent));
      // Build A kept and in charge of the page, its worker done activating.
      await page.waitForFunction(async () => navigator.serviceWorker.controller?.state === 'activated' &&
                                 (await caches.keys()).length === 1, { polling: 100 });
      const [versionA] = await page.evaluate(() => caches.keys());
      // A first visit's worker is no new version, though nothing is in the machine to lose.
      assert.equal(await shown(), null, 'no word of a new version on a first visit');

      // A game with credits and a dealt hand.
      await page.keyboard.press('F2');
      await page.click('#cmdinsert2');
      await advance(3000);
      await page.click('#cmdjako');
      await advance(1000);
      const before = await state();
      assert.ok(before.credits > 0, 'credits in the machine');
      const hand = () => page.$$eval('#hand img', (imgs) => imgs.filter((i) => !i.hidden).map((i) => i.src));
      const cardsBefore = await hand();
      assert.equal(cardsBefore.length, 5, 'a hand on show');

      deployB(dir, versionA.slice('vilkara-'.length));
      const versionB = `${versionA}-b`;
      // The browser looks for a new worker at its own times; here, now. It installs and takes
      // charge of the page.
      await page.evaluate(async () => {
        const taken = new Promise((resolve) =>
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
        await (await navigator.serviceWorker.getRegistration()).update();
        await taken;
        const worker = navigator.serviceWorker.controller;
        while (worker.state !== 'activated') {
          await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
        }
      });
      assert.deepEqual(await page.evaluate(() => caches.keys()), [versionA, versionB]);

      // The game goes on untouched: money, cards and clock (the state holds them all); the page
      // stays build A's.
      assert.deepEqual(await state(), before);
      assert.deepEqual(await hand(), cardsBefore);
      assert.equal(await page.title(), 'Vilkara');
      assert.ok(await page.evaluate(() => fetch('help.json').then((r) => r.text())) === helpA,
                "what the page fetches now is still its own build's");
      assert.equal(await shown(), null, 'no word of the new version with money in the machine');
      await page.click('#cmdjako2');
      await advance(3000);
      assert.ok((await state()).buttons.cmdjako.visible, 'the hand played out');
      assert.equal(await shown(), null);

      // Cashed out: now the page may say so, and the reload runs build B.
      await page.click('#menufile');
      await page.click('#menustop');
      await advance(3000);
      assert.equal(await shown(), notice);
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      assert.equal(await page.title(), 'Vilkara B');
      assert.equal(JSON.parse(await page.evaluate(() => fetch('help.json').then((r) => r.text()))).build, 'B');
      assert.equal(await shown(), null, 'build B is no news to itself');
      // Build A's files go once no page runs it.
      await page.waitForFunction((b) => caches.keys().then((n) => n.length === 1 && n[0] === b),
                                 { polling: 100 }, versionB);
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });
}
