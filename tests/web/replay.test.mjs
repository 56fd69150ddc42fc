// Games played on the page by mouse, access keys and focus, with the page's clock moved by its
// test hook; after every step the DOM shows exactly what the replay tool prints for the same
// script, and the page's state() is the very object the replay tool prints.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { open } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';
import { findMoment, readDom, replayAll, replaySession, stepOnPage, visiblePart } from './play.mjs';

const click = (name) => ({ click: name });
const advance = (ms) => ({ advance: ms });

async function playAndCompare(shared, script) {
  const expected = replayAll(script);
  const page = await open(shared.browser, shared.server.url);
  try {
    for (const [k, step] of script.entries()) {
      await stepOnPage(page, step, k);
      const where = `step ${k + 1} ${JSON.stringify(step)}`;
      assert.deepEqual(await readDom(page), visiblePart(expected[k]), `the DOM after ${where}`);
      assert.deepEqual(await page.evaluate(() => window.vilkara.state()), expected[k],
                       `state() after ${where}`);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
  return expected;
}

const gameOver = (s) => s.minutes !== null && !s.menus.menustop && !s.menus.menupause;

inEachBrowser((shared) => {
  describe('the page mirrors the machine step by step', () => {
    test('a won hand, a double-up, a pause and a game stopped from the File menu', async () => {
      // Pause is offered until the first deal: pause, let time pass, try a coin, resume.
      const opening = [click('menudeal'), click('cmdinsert1'), click('menupause'), advance(4000),
                       click('cmdinsert3'), click('menupause'), advance(1000), click('cmdinsert4'),
                       click('cmdpanos'), advance(1500), click('cmdjako'), click('cmdlukitse2'),
                       click('cmdlukitse4'), click('cmdlukitse4'), advance(700)];
      const draw = [click('cmdjako2')];
      const wait = findMoment(opening, draw, (s) => s.winnings > 0 && s.buttons.cmdtuplaus.enabled);
      const script = [...opening, advance(wait), ...draw, advance(1200), click('cmdtuplaus'),
                      advance(300), click('cmdpieni'), advance(2500)];
      // Pay what the call left (if anything), play on a little, stop.
      if (replayAll(script).at(-1).buttons.cmdvoitto.enabled) script.push(click('cmdvoitto'));
      script.push(click('cmdinsert2'), click('cmdjako'), click('menustop'), advance(3000));

      const played = await playAndCompare(shared, script);
      assert.ok(played.some((s) => s.paused === 1), 'the game was paused');
      assert.ok(played.some((s) => s.buttons.cmdpieni.enabled), 'the double-up card was offered');
      assert.ok(gameOver(played.at(-1)), 'Stop ended the game');
    });

    test('time runs out in the middle of a hand; the game ends when it is played out', async () => {
      const script = [click('menudeal'), click('cmdinsert2'), click('cmdinsert3'), click('cmdjako'),
                      click('cmdlukitse1'), advance(600000), click('cmdlukitse3'), advance(301000),
                      click('cmdjako2')];
      const last = replayAll(script).at(-1);
      if (last.buttons.cmdvoitto.enabled) script.push(click('cmdvoitto'));
      script.push(advance(2000), click('cmdjako'));

      const played = await playAndCompare(shared, script);
      assert.ok(!gameOver(played[7]), 'the hand in play holds the game open after 0:00');
      assert.ok(gameOver(played.at(-1)), 'the game ended by time');
    });

    test('a seeded random game, refused clicks included', async () => {
      // Chooses among the controls the replay tool shows, usable or not, and clock advances.
      let seed = 2026;
      const random = () => ((seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31);
      const session = replaySession();
      let state = await session.first;
      const script = [click('menudeal')];
      state = await session.send(script[0]);
      while (script.length < 80) {
        const buttons = Object.entries(state.buttons).filter(([, b]) => b.visible).map(([n]) => n);
        const usable = buttons.filter((n) => state.buttons[n].enabled);
        const menus = Object.entries(state.menus)
          .filter(([n, on]) => on && n !== 'menuexit' && n !== 'menustop').map(([n]) => n);
        const r = random();
        let step;
        if (r < 0.25) step = advance(Math.floor(random() * 3000));
        else if (r < 0.3 && menus.length) step = click(menus[Math.floor(random() * menus.length)]);
        else if (r < 0.4) step = click(buttons[Math.floor(random() * buttons.length)]);
        else step = click(usable.length ? usable[Math.floor(random() * usable.length)] : 'menudeal');
        script.push(step);
        state = await session.send(step);
      }
      session.close();
      await playAndCompare(shared, script);
    });
  });
});
