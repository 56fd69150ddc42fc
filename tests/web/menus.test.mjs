// The menus from the keyboard, the same cases the window plays (tests/conformance/menus.json):
// F10 opens File, Right moves on to Trainer and Help, and after the case's keys the keyboard must
// be where the file says, in the same words.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { buildTimeModule, built, open, root, serve, site, stage as builtStage } from './harness.mjs';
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

// The page's menus are the core's list and nothing else: the site's first screen and script
// written again by the build's own steps with a command added to the core's Trainer menu (as the
// window's test adds one) show it, waiting for the trainer, on its key and with its list.
function siteWithAddedCommand() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vilkara-menus-'));
  const [stage, out] = [path.join(dir, 'stage'), path.join(dir, 'site')];
  fs.cpSync(built(site), out, { recursive: true });
  fs.cpSync(built(builtStage), stage, { recursive: true });
  execFileSync(process.execPath, [
    path.join(root, 'web/prerender.mjs'), path.join(root, 'web/index.html'), path.join(stage, 'page.min.css'),
    stage, built(buildTimeModule), path.join(out, 'index.html'),
    path.join(stage, 'machine.json'), path.join(out, 'help.json'), '--test-menu-item',
  ], { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  // Written uncompressed: the page reads page.js.gz as it is when it is not gzip.
  execFileSync('esbuild', [path.join(stage, 'main.js'), '--bundle', '--format=iife', '--minify',
    '--log-level=warning', '--define:import.meta.url=document.baseURI',
    `--outfile=${path.join(out, 'page.js.gz')}`]);
  return { dir, site: out };
}

describe('a command added to the core', () => {
  let added = null;
  before(() => (added = siteWithAddedCommand()));
  after(() => fs.rmSync(added.dir, { recursive: true, force: true }));
  inEachBrowser((shared) => {
    test('stands in the Trainer menu and runs there', async () => {
      const server = await serve(added.site);
      const page = await open(shared.browser, server.url);
      try {
        const items = () => page.$$eval('#trainermenu [role^="menuitem"]', (all) => all.map((e) => ({
          id: e.id, caption: e.firstChild.textContent, key: e.getAttribute('aria-keyshortcuts'),
          disabled: e.getAttribute('aria-disabled') === 'true' })));
        const before = await items();
        // After the core's own commands, whichever they are.
        assert.deepEqual(before.slice(0, 2).map((i) => i.id), ['trainerOn', 'trainerHint']);
        assert.equal(before.filter((i) => i.id === 'trainerExtra').length, 1);
        assert.deepEqual(before.at(-1), { id: 'trainerExtra', caption: 'Extra record', key: 'F9', disabled: true });
        await page.evaluate(() => document.getElementById('trainerOn').click());
        assert.equal((await items()).at(-1).disabled, false);
        await page.keyboard.press('F9');
        assert.equal(await page.$eval('#trainerdialog', (d) => d.open && d.querySelector('h2').textContent),
                     'Extra record');
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
        await server.close();
      }
    });
  });
});
