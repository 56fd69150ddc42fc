// The menus from the keyboard, the same cases the window plays (tests/conformance/menus.json):
// F10 opens File, Right moves on to Trainer and Help, and after the case's keys the keyboard must
// be where the file says, in the same words.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { open, root } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

const file = JSON.parse(fs.readFileSync(path.join(root, 'tests/conformance/menus.json'), 'utf8'));
const titles = ['File', 'Trainer', 'Help'];
const keyName = (k) => ({ Down: 'ArrowDown', Up: 'ArrowUp', Right: 'ArrowRight', Left: 'ArrowLeft' }[k] ?? k);

// "Menu > Command", a menu's title, "dialog Heading" or "machine".
const keyboardAt = (page) => page.evaluate(() => {
  const dialog = document.querySelector('dialog[open]');
  if (dialog) return `dialog ${dialog.querySelector('h1, h2').textContent}`;
  const active = document.activeElement;
  const menu = [...document.querySelectorAll('[role="menu"]')].find((m) => !m.hidden);
  if (menu) {
    const name = menu.contains(active) ? (active.firstElementChild ?? active).textContent : '';
    return `${menu.getAttribute('aria-label')} > ${name}`;
  }
  if (active?.closest('#menubar')) return active.textContent;
  return 'machine';
});

inEachBrowser((shared) => {
  for (const c of file.cases) {
    test(`${c.menu}: ${c.name}`, async () => {
      const page = await open(shared.browser, shared.server.url);
      try {
        for (const key of c.before) await page.keyboard.press(keyName(key));
        await page.keyboard.press('F10');
        for (let t = 0; t < titles.indexOf(c.menu); ++t) await page.keyboard.press('ArrowRight');
        for (const key of c.keys) await page.keyboard.press(keyName(key));
        assert.equal(await keyboardAt(page), c.at);
        if (c.status) assert.ok((await page.$eval('#status', (s) => s.textContent)).includes(c.status));
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }
});
