// One whole hand with the keyboard only: F2, access keys with and without Alt, Tab, Space and
// Enter, a held key, F12 refused and F5, the double-up, the File menu by F10 and by Alt then Down. The clock moves by the test hook.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { open } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';
import { findMoment } from './play.mjs';

inEachBrowser((shared) => {
  test('a whole hand by keyboard only', async () => {
    const page = await open(shared.browser, shared.server.url);
    const state = () => page.evaluate(() => window.vilkara.state());
    const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
    const advance = (ms) => page.evaluate((t) => window.vilkara.advance(t), ms);
    const press = (key) => page.keyboard.press(key);
    const alt = async (key) => {
      await page.keyboard.down('Alt');
      await press(key);
      await page.keyboard.up('Alt');
    };
    try {
      await press('F2');
      assert.equal((await state()).wallet, 100000, 'F2 started a game with 10 euros');
      await press('e');
      await alt('n');
      let s = await state();
      assert.equal(s.credits, 22000, 'E dropped 2 euros and Alt+N 20 cents');
      await alt('b');
      assert.equal((await state()).bet, 4000, 'Alt+B raised the stake (Big is not usable)');

      // A held D deals once: the repeats must not draw too.
      await page.keyboard.down('d');
      await page.keyboard.down('d');
      await page.keyboard.down('d');
      await page.keyboard.up('d');
      s = await state();
      assert.ok(s.buttons.cmdjako2.visible && !s.buttons.cmdjako.visible, 'one deal, no draw');

      await press('1');
      await alt('3');
      // Tab walks the buttons in the machine's tab order: Lock1 first.
      await page.evaluate(() => document.activeElement?.blur());
      await press('Tab');
      assert.equal(await focused(), 'cmdlukitse1');
      for (let k = 0; k < 4; ++k) await press('Tab');
      assert.equal(await focused(), 'cmdlukitse5');
      await press(' ');  // Space, by the name both protocols know
      await press('Enter');
      await press('Enter');
      s = await state();
      assert.deepEqual([1, 2, 3, 4, 5].map((n) => s.labels[`lbllukittu${n}`].visible),
                       [true, false, true, false, true], 'locks 1, 3 and 5 by key, Space and Enter');
      assert.equal(await page.$eval('#cmdlukitse5', (e) => e.getAttribute('aria-pressed')), 'true');
      const status = () => page.$eval('#status', (e) => e.textContent);
      await press('F12');
      assert.match(await status(), /^Pause is off during a hand\. /, 'F12 during a hand says why not');
      await press('F5');
      assert.match(await status(), /^Credits 1,80 €, stake 0,40 €, wallet 7,80 €, 15:00 left\. Cards: /,
                   'F5 says where the player stands, and the page stays');
      const seats = await page.$$eval('#hand img', (imgs) => imgs.filter((i) => !i.hidden).map((i) => i.alt));
      assert.equal(seats.length, 5, 'the five cards are read in seat order');
      assert.equal((await page.$eval('#cmdlukitse1', (e) => e.getAttribute('aria-label'))).toLowerCase(),
                   `lock1: ${seats[0]}`.toLowerCase(), 'Lock 1 says its caption and the card in seat 1');

      // Draw at a moment that wins, so the hand goes on to a double-up.
      const script = [{ click: 'menudeal' }, { click: 'cmdinsert1' }, { click: 'cmdinsert4' },
                      { click: 'cmdpanos' }, { click: 'cmdjako' }, { click: 'cmdlukitse1' },
                      { click: 'cmdlukitse3' }, { click: 'cmdlukitse5' }, { click: 'cmdlukitse5' },
                      { click: 'cmdlukitse5' }];
      const wait = findMoment(script, [{ click: 'cmdjako2' }], (w) => w.winnings > 0 && w.winnings < 100000);
      await advance(wait);
      await press('d');
      s = await state();
      assert.ok(s.winnings > 0 && s.buttons.cmdtuplaus.enabled, 'D drew a winning hand');
      await press('d');
      s = await state();
      assert.ok(s.buttons.cmdpieni.enabled && s.buttons.cmdsuuri.enabled, 'D doubled: Small or Big?');
      await alt('s');
      s = await state();
      assert.ok(!s.buttons.cmdpieni.enabled, 'Alt+S called Small');
      if (s.buttons.cmdvoitto.enabled && s.winnings > 0) await press('p');
      const paid = await state();
      assert.equal(paid.winnings, 0);
      assert.equal(paid.credits, s.credits + s.winnings, 'P collected what the call left');

      // The File menu: Alt then Down opens it, Escape closes; F10 and the arrows reach Stop.
      await press('Alt');
      await press('ArrowDown');
      assert.equal(await page.$eval('#menu', (m) => !m.hidden), true, 'Alt, Down opened File');
      await press('Escape');
      await press('Escape');
      assert.equal(await page.$eval('#menu', (m) => m.hidden), true);
      await press('F10');
      assert.equal(await focused(), 'menudeal');
      await press('ArrowDown');  // Pause is greyed out after the first deal, so Stop is next
      assert.equal(await focused(), 'menustop');
      await press('Enter');
      s = await state();
      assert.ok(!s.menus.menustop, 'Stop ended the game');
      assert.equal(Math.round(Number(s.labels.lblrahaa.caption) * 10000), paid.wallet + paid.credits,
                   'and the wallet shows everything that was in the machine');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
  // Space and Enter with the keyboard on the page itself or on the machine's frame, no button
  // focused (as after F2): they press nothing, and the status line says why and what to do.
  test('Space or Enter with no button focused says Tab puts the focus on one', async () => {
    const page = await open(shared.browser, shared.server.url);
    // The machine as it stands, its status line aside.
    const machine = () => page.evaluate(() => ({ ...window.vilkara.state(), status: undefined }));
    try {
      await page.keyboard.press('F2');
      // The page puts the keyboard back on the machine's frame after every input; a click beside
      // the machine leaves it on the page itself.
      for (const [where, focus, on] of [
        ['the page', () => document.activeElement.blur(), 'BODY'],
        ['the machine', () => document.getElementById('client').focus(), 'client']]) {
        for (const key of [' ', 'Enter']) {
          // F5 says where the player stands, so each key's words are its own.
          await page.keyboard.press('F5');
          const before = await machine();
          await page.evaluate(focus);
          assert.equal(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName), on);
          await page.keyboard.press(key);
          const named = `"${key}" on ${where}`;
          assert.match(await page.$eval('#status', (e) => e.textContent),
                       /^No button has the focus, Tab puts it on one(\. |$)/, named);
          assert.deepEqual(await machine(), before, named);
          assert.equal(await page.evaluate(() => !!document.activeElement.closest('#client .button')), false, named);
        }
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  // Random keys, as a player could press them: the focus lands on a coin, Pay, Bet, Double, Small
  // or Big only when the player puts it there (Tab, or a key that several usable buttons share).
  test('random keys never move the focus on their own onto money or a gamble', async () => {
    const page = await open(shared.browser, shared.server.url);
    const money = new Set(['cmdinsert1', 'cmdinsert2', 'cmdinsert3', 'cmdinsert4', 'cmdvoitto',
                           'cmdpanos', 'cmdtuplaus', 'cmdpieni', 'cmdsuuri']);
    const keys = [...'eocn12345psbdq', ' ', 'Enter', 'Tab', 'F2', 'F12', 'advance'];
    let seed = 20261213;
    const next = (n) => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % n;
    };
    try {
      await page.keyboard.press('F2');
      let landed = 0;
      for (let k = 0; k < 600; ++k) {
        const key = keys[next(keys.length)];
        const before = await page.evaluate(() => document.activeElement?.id ?? '');
        let playerMoves = key === 'Tab';
        if (key === 'advance') {
          await page.evaluate((ms) => window.vilkara.advance(ms), [50, 400, 1500, 70000][next(4)]);
        } else {
          if (key.length === 1 && key !== ' ') {
            // A key shared by several usable buttons moves the focus among them: the player's move.
            playerMoves = await page.evaluate((letter) => [...document.querySelectorAll('#client .button')]
              .filter((b) => !b.disabled && !b.hidden && b.getAttribute('aria-keyshortcuts')?.endsWith(` ${letter.toUpperCase()}`))
              .length > 1, key);
          }
          await page.keyboard.press(key);
        }
        const after = await page.evaluate(() => document.activeElement?.id ?? '');
        if (money.has(after)) ++landed;
        if (!playerMoves && after !== before) {
          assert.ok(!money.has(after), `key ${k} (${key}) moved the focus on its own to ${after}`);
        }
      }
      assert.ok(landed > 0, 'the run put the focus on a money button at least once');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
