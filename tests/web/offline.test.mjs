// The page kept by its service worker: after one visit it loads and plays a hand with the server
// gone; a new build's files replace the old ones; Chromium finds it installable; and leaving
// with money in the machine asks first.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { browserNames, launch, open, serve, site } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

// A copy of the site per test, so a test can stop its server or rebuild it.
let copies;
before(() => (copies = mkdtempSync(path.join(tmpdir(), 'vilkara-site-'))));
after(() => rmSync(copies, { recursive: true, force: true }));
function copySite(name) {
  const dir = path.join(copies, name);
  cpSync(site, dir, { recursive: true });
  return dir;
}

// Until the service worker has kept every file and controls the page.
function kept(page) {
  return page.waitForFunction(async () => {
    const names = await caches.keys();
    return navigator.serviceWorker.controller !== null && names.length === 1 &&
           (await (await caches.open(names[0])).keys()).length > 100;
  }, { polling: 100 });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

for (const name of browserNames) {
  test(`in ${name}: after one visit the page loads and plays a hand with the server gone`, async () => {
    const server = await serve(copySite(`offline-${name}`));
    const browser = await launch(name);
    try {
      const page = await open(browser, server.url);
      await kept(page);
      await server.close();

      await page.reload();
      await page.waitForSelector('html[data-ready]');
      const state = () => page.evaluate(() => window.vilkara.state());
      const advance = (ms) => page.evaluate((t) => window.vilkara.advance(t), ms);
      await page.keyboard.press('F2');
      await page.click('#cmdinsert1');
      await advance(3000);
      await page.click('#cmdjako');
      await advance(1000);
      await page.click('#cmdjako2');
      await advance(3000);
      const s = await state();
      assert.ok(!s.buttons.cmdjako2.visible && s.buttons.cmdjako.visible, 'a hand dealt, drawn and over');
      const cards = await page.$$eval('#hand img', (imgs) => imgs.filter((i) => !i.hidden)
        .map((i) => i.complete && i.naturalWidth > 0));
      assert.deepEqual(cards, [true, true, true, true, true], 'the cards came from the kept copy');
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });

  test(`in ${name}: a new build replaces the kept files, old ones and all`, async () => {
    const dir = copySite(`rebuild-${name}`);
    const server = await serve(dir);
    const browser = await launch(name);
    try {
      const page = await open(browser, server.url);
      await kept(page);
      const [old] = await cacheNames(page);

      // What a new build changes: a file, and with it the worker's version.
      const index = path.join(dir, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Vilkara</title>', '<title>Vilkara, rebuilt</title>'));
      const worker = path.join(dir, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(old, `${old}-rebuilt`));

      // The new worker installed and in charge; the open page keeps its build until it is loaded
      // again.
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        while (registration.installing || registration.waiting || registration.active.state !== 'activated') {
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
      });
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      assert.equal(await page.title(), 'Vilkara, rebuilt');
      await page.waitForFunction((name) => caches.keys().then((n) => n.length === 1 && n[0] === name),
                                 { polling: 100 }, `${old}-rebuilt`);
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });
}

inEachBrowser((shared) => {
  test('leaving asks first while money is in the machine, and only then', async () => {
    const page = await open(shared.browser, shared.server.url);
    // Whether the page would ask: its handler cancels the event.
    const asks = () => page.evaluate(() => {
      const event = new Event('beforeunload', { cancelable: true });
      dispatchEvent(event);
      return event.defaultPrevented;
    });
    const advance = (ms) => page.evaluate((t) => window.vilkara.advance(t), ms);
    try {
      assert.equal(await asks(), false, 'no game yet');
      await page.keyboard.press('F2');
      assert.equal(await asks(), false, 'a fresh 10 euros');
      await page.click('#cmdinsert1');
      assert.equal(await asks(), true, 'a coin dropping');
      await advance(3000);
      assert.equal(await asks(), true, 'credits');
      await page.click('#menufile');
      await page.click('#menustop');
      await advance(3000);
      assert.equal(await asks(), false, 'the game stopped and everything paid out');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('a reload with credits in the machine stops at the browser\'s question', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      await page.keyboard.press('F2');
      await page.click('#cmdinsert2');
      await page.evaluate(() => window.vilkara.advance(3000));
      const asked = new Promise((resolve) => page.once('dialog', async (dialog) => {
        resolve(dialog.type());
        await dialog.dismiss();
      }));
      await page.evaluate(() => location.reload());
      assert.equal(await asked, 'beforeunload');
      assert.equal((await page.evaluate(() => window.vilkara.state())).credits, 10000,
                   'staying keeps the credits');
    } finally {
      await page.close();
    }
  });
});

inEachBrowser((shared) => {
  test('Chromium finds the page installable', async () => {
    const page = await open(shared.browser, shared.server.url);
    try {
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const { errors, data } = await session.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'Vilkara');
      assert.ok(manifest.icons.some((i) => i.sizes === 'any' || parseInt(i.sizes, 10) >= 144));
    } finally {
      await page.close();
    }
  });
}, ['chromium']);
