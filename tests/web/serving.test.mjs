// The site on servers other than the test server: the WebAssembly goes out gzipped and the page
// inflates it itself, but a server that marks .gz files as gzip-encoded has the browser inflate
// it first. Either way the machine runs; and where the WebAssembly does not come, the page says
// so rather than look ready, as the help does where its pages do not come.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open, serve, site } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

inEachBrowser((shared) => {
  test('a server that sends the WebAssembly gzip-encoded still starts the machine', async () => {
    const server = await serve(site, { gzipEncoded: true });
    try {
      const page = await open(shared.browser, server.url);
      await page.keyboard.press('F2');
      const s = await page.evaluate(() => window.vilkara.state());
      assert.equal(s.wallet, 100000, 'F2 started a game with 10 euros');
      assert.equal(await page.$eval('#status', (e) => e.textContent), 'New game. Wallet 10,00 €: Drop a coin');
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      await server.close();
    }
  });

  test('where the WebAssembly does not come, the page says so and takes no input', async () => {
    const server = await serve(site, { gzipEncoded: true, missing: ['vilkara.wasm.gz'] });
    const page = await shared.browser.newPage();
    try {
      const errors = [];
      page.on('pageerror', (e) => errors.push(e));
      await page.goto(`${server.url}?clock=manual`);
      await page.waitForSelector('#failed:not([hidden])');
      assert.equal(await page.$eval('#frame', (e) => e.inert), true, 'the first screen stays inert');
      assert.equal(await page.$eval('#status', (e) => e.textContent),
                   await page.$eval('#failed', (e) => e.textContent), 'the status line says the same');
      assert.equal(await page.$eval('html', (e) => e.dataset.ready), undefined, 'never ready');
      assert.ok(errors.length > 0, 'the failure is in the console too');
    } finally {
      await page.close();
      await server.close();
    }
  });

  test('where the help\'s pages do not come, the help says so and the machine plays on', async () => {
    const server = await serve(site, { gzipEncoded: true, missing: ['help.json'] });
    try {
      const page = await open(shared.browser, server.url);
      await page.keyboard.press('F1');
      await page.waitForFunction(() => !document.getElementById('help').hasAttribute('aria-busy'));
      const shown = await page.$eval('#help', (d) => ({ open: d.open, heading: d.querySelector('h1').textContent,
                                                         text: d.querySelector('#helpbody').textContent }));
      assert.deepEqual(shown, { open: true, heading: 'Rules',
                                text: 'The help did not load. Close it and open it again to try again.' });
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('help').open);
      await page.keyboard.press('F2');
      assert.equal((await page.evaluate(() => window.vilkara.state())).wallet, 100000, 'F2 started a game');
      // The browser's own line about the 404, and nothing else.
      assert.deepEqual(page.errors.map((e) => e.message).filter((m) => !/status of 404/.test(m)), []);
      await page.close();
    } finally {
      await server.close();
    }
  });
});
