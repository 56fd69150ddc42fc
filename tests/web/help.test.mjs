// The page's help: the Help menu after File, its pages from the core in a modal dialog with a
// heading, F1 for the rules, Escape to close, no key reaching the machine behind it, and the
// core's tooltips on the buttons.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open } from './harness.mjs';
import { sharedBrowser } from './fixture.mjs';

const shared = sharedBrowser();

// The dialog opens at once; its text follows from help.json (aria-busy until then).
const dialogState = async (page) => {
  await page.waitForFunction(() => !document.getElementById('help').hasAttribute('aria-busy'));
  return page.evaluate(() => {
    const d = document.getElementById('help');
    return {
      open: d.open,
      modal: d.matches(':modal'),
      heading: d.querySelector('h1')?.textContent,
      headingOf: document.getElementById(d.getAttribute('aria-labelledby'))?.textContent,
      sections: [...d.querySelectorAll('h2')].map((h) => h.textContent),
      text: d.textContent,
      focusInside: d.contains(document.activeElement),
    };
  });
};

// Escape closes a modal dialog as a close request, which the browser may handle a task later.
async function escapeCloses(page) {
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('help').open);
}

test('F1 opens the rules in a modal dialog that holds the keys until Escape', async () => {
  const page = await open(shared.browser, shared.server.url);
  const state = () => page.evaluate(() => window.vilkara.state());
  try {
    await page.keyboard.press('F2');
    await page.keyboard.press('e');
    const before = await state();
    await page.keyboard.press('F1');
    const rules = await dialogState(page);
    assert.ok(rules.open && rules.modal, 'a modal dialog');
    assert.equal(rules.heading, 'Rules');
    assert.equal(rules.headingOf, 'Rules', 'named by its heading');
    assert.ok(rules.focusInside, 'the focus is in the dialog');
    assert.ok(rules.sections.includes('The pay table') && rules.sections.includes('The joker'));
    assert.match(rules.text, /Three of a kind: 2 times the stake/);

    // Behind the dialog the machine hears nothing: no deal, no coin, no pause.
    for (const key of ['d', 'e', 'F12', 'F2']) await page.keyboard.press(key);
    assert.deepEqual(await state(), before, 'no key reached the machine');

    await escapeCloses(page);
    await page.keyboard.press('d');
    assert.ok((await state()).buttons.cmdjako2.visible, 'keys reach the machine again');
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('the Help menu follows File, by mouse and by keyboard', async () => {
  const page = await open(shared.browser, shared.server.url);
  try {
    const titles = await page.$$eval('#menubar [aria-haspopup="menu"]', (t) => t.map((e) => e.textContent));
    assert.deepEqual(titles, ['File', 'Trainer', 'Help']);
    await page.click('#menuhelp');
    const items = await page.$$eval('#helpmenu [role="menuitem"]',
                                    (i) => i.map((e) => [e.firstChild.textContent, e.getAttribute('aria-keyshortcuts')]));
    assert.deepEqual(items, [['Keys', null], ['Rules', 'F1'], ['About', null]]);
    await page.click('#helpmenu [role="menuitem"]:nth-child(3)');
    let shown = await dialogState(page);
    assert.equal(shown.heading, 'About');
    assert.match(shown.text, /GPL-3\.0-or-later/);
    await page.click('#helpclose');
    assert.equal((await dialogState(page)).open, false);

    // Alt, then Down opens File; Right moves on to Trainer, and again to Help with its first
    // page ready.
    await page.keyboard.press('Alt');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), false, 'File is open');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), true, 'File closed');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Keys');
    await page.keyboard.press('s');  // an access key: the open menu keeps it
    assert.equal((await page.evaluate(() => window.vilkara.state())).minutes, null);
    await page.keyboard.press('Enter');
    shown = await dialogState(page);
    assert.equal(shown.heading, 'Keys');
    assert.match(shown.text, /1 to 5: lock or unlock/);
    await escapeCloses(page);
    assert.equal(await page.$eval('#helpmenu', (m) => m.hidden), true);

    // F1 from the open File menu: the rules, with File closed behind them.
    await page.keyboard.press('F10');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), false);
    await page.keyboard.press('F1');
    assert.equal((await dialogState(page)).heading, 'Rules');
    assert.equal(await page.$eval('#menu', (m) => m.hidden), true);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('every button has the core\'s tooltip, ending in its access key', async () => {
  const page = await open(shared.browser, shared.server.url);
  try {
    const buttons = await page.$$eval('#client .button', (b) => b.map((e) => ({
      id: e.id, title: e.title, key: e.querySelector('u')?.textContent ?? '',
    })));
    assert.equal(buttons.length, 16);
    for (const { id, title, key } of buttons) {
      assert.ok(key, `${id} has an access key`);
      assert.ok(title.endsWith(` (${key.toUpperCase()})`), `${id}: ${title}`);
    }
    assert.match(buttons.find((b) => b.id === 'cmdvoitto').title, /returns the credits to the wallet/);
  } finally {
    await page.close();
  }
});
