// The page on screens of every shape: a phone upright and on its side (Chromium's phone
// emulation: a touch screen, device pixels three to one, the viewport as a phone lays it out;
// Firefox has no such emulation, so there the same window sizes on a desktop), browser zoom, and
// the first screen that the HTML paints before the machine runs.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { open, screenshots as shots } from './harness.mjs';
import { inEachBrowser } from './fixture.mjs';

before(() => mkdirSync(shots, { recursive: true }));

const phones = [
  { name: 'upright', viewport: { width: 390, height: 844 } },
  { name: 'on its side', file: 'landscape', viewport: { width: 844, height: 390 } },
];

// Boxes of what a player needs, in CSS pixels of the layout viewport.
function layout(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height };
    };
    const shown = (e) => e.getClientRects().length > 0;
    return {
      viewport: { width: innerWidth, height: innerHeight, layoutWidth: document.documentElement.clientWidth,
                  scrollWidth: document.documentElement.scrollWidth, pinch: visualViewport.scale },
      machine: box(document.getElementById('client')),
      status: box(document.getElementById('status')),
      buttons: [...document.querySelectorAll('#client .button, #menufile, #menutrainer, #menuhelp')].filter(shown)
        .map((e) => ({ id: e.id, ...box(e) })),
      turn: shown(document.getElementById('turn')),
    };
  });
}

const inside = (box, { width, height }) =>
  box.left >= -0.5 && box.top >= -0.5 && box.right <= width + 0.5 && box.bottom <= height + 0.5;

async function openPhone(shared, viewport, scale = 3) {
  const phone = shared.name === 'chromium' && scale > 1
    ? { ...viewport, isMobile: true, hasTouch: true, isLandscape: viewport.width > viewport.height }
    : viewport;
  return open(shared.browser, shared.server.url, { viewport: phone, scale });
}

inEachBrowser((shared) => {
  test('on a phone the page is laid out at the screen\'s width; on its side everything fits', async () => {
    for (const { name, file, viewport } of phones) {
      const page = await openPhone(shared, viewport);
      try {
        // The first deal, so the coins, the cards and the amounts show too.
        await page.keyboard.press('F2');
        const at = await layout(page);
        assert.equal(at.viewport.layoutWidth, viewport.width, `${name}: laid out at the screen's width`);
        assert.ok(at.viewport.scrollWidth <= viewport.width, `${name}: nothing wider than the screen`);
        assert.equal(at.viewport.pinch, 1, `${name}: not zoomed out to fit`);
        assert.ok(inside(at.machine, viewport), `${name}: the machine is on screen`);
        assert.ok(inside(at.status, viewport), `${name}: the status line is on screen`);
        if (name === 'upright') {
          assert.ok(at.turn, 'upright, a line asks to turn the phone');
        } else {
          assert.ok(!at.turn);
          for (const b of at.buttons) {
            assert.ok(inside(b, viewport), `${b.id} is on screen`);
            assert.ok(b.height >= 24, `${b.id} is ${b.height.toFixed(1)} px tall, at least 24`);
          }
        }
        await page.evaluate(() => document.fonts.ready);
        await page.screenshot({ path: path.join(shots, `phone-${file ?? name}-${shared.name}.png`) });
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    }
  });

  test('browser zoom enlarges the machine, and the page scrolls where it no longer fits', async () => {
    const page = await open(shared.browser, shared.server.url, { viewport: { width: 1600, height: 1200 } });
    try {
      const width = () => page.$eval('#client', (e) => e.getBoundingClientRect().width);
      const before = await width();
      // Zoom at 200 %, as the page sees it: half the CSS pixels, each two device pixels.
      await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
      await page.waitForFunction(() => document.documentElement.style.getPropertyValue('--zoom') === '2');
      assert.ok(Math.abs((await width()) - before) < 1, 'the same size in CSS pixels, twice as big on screen');
      const scroll = await page.evaluate(() => {
        scrollTo(10000, 10000);
        return { x: scrollX, y: scrollY };
      });
      assert.ok(scroll.x > 0 && scroll.y > 0, 'the rest of the machine is a scroll away');
      // Pictures are chosen for the device pixels they cover: 2x now.
      const banner = await page.$eval('#imgotsikko', (img) => img.currentSrc);
      assert.ok(banner.endsWith('@2x.webp'), banner);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});

// Every size the page is played at, in element boxes: each menu fits the screen or scrolls, and
// each of its commands can be brought into view and tapped; the menu titles stay put when the
// trainer goes on; nothing a finger or a pointer needs is under 24 pixels (upright, the machine's
// own buttons are as small as the machine, and a line asks to turn the phone); on a phone the
// page's own words are 11 pixels or more; the line asking to turn the phone covers nothing; and
// the Record's lines are whole.
const sizes = [
  { width: 1280, height: 800 },
  { width: 1024, height: 768 },
  { width: 844, height: 390, phone: true },
  { width: 390, height: 844, phone: true, upright: true },
];

const titles = (page) => page.$$eval('#menufile, #menutrainer, #menuhelp',
  (all) => all.map((e) => JSON.stringify(e.getBoundingClientRect())));

const menuLists = [['menufile', 'menu'], ['menutrainer', 'trainermenu'], ['menuhelp', 'helpmenu']];

// Each menu opened in turn: its box on screen; every command, scrolled to as a finger would, the
// first thing under a finger at its centre; and every usable one reached by Down whole inside the
// menu's box.
async function menusReachable(page) {
  const faults = [];
  for (const [title, list] of menuLists) {
    faults.push(...await page.evaluate((t, l) => {
      const found = [];
      document.getElementById(t).click();
      const menu = document.getElementById(l);
      const m = menu.getBoundingClientRect();
      if (m.top < 0 || m.left < 0 || m.bottom > innerHeight + 0.5 || m.right > innerWidth + 0.5) {
        found.push(`${l} runs off the screen: ${JSON.stringify(m)}`);
      }
      for (const item of menu.querySelectorAll('[role^="menuitem"]')) {
        item.scrollIntoView({ block: 'nearest' });
        const r = item.getBoundingClientRect();
        const under = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        if (!item.contains(under)) found.push(`${item.id} is not under a finger at its centre`);
        if (r.width < 23.95 || r.height < 23.95) found.push(`${item.id} is ${r.width}x${r.height}`);
      }
      menu.scrollTop = 0;
      return found;
    }, title, list));
    const usable = await page.$$eval(`#${list} [role^="menuitem"]:not([aria-disabled="true"])`, (all) => all.length);
    for (let k = 0; k < usable; ++k) {
      await page.keyboard.press('ArrowDown');
      faults.push(...await page.evaluate((l) => {
        const item = document.activeElement;
        const m = document.getElementById(l).getBoundingClientRect();
        const r = item.getBoundingClientRect();
        return r.top >= m.top - 0.5 && r.bottom <= m.bottom + 0.5 ? [] : [`${item.id}, reached by Down, is out of sight`];
      }, list));
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
  }
  return faults;
}

const boxes = (page, { phone, upright }) => page.evaluate((onPhone, isUpright) => {
  const faults = [];
  const shown = (e) => e.getClientRects().length > 0;
  const targets = [...document.querySelectorAll('#menufile, #menutrainer, #menuhelp, #trainertouch button' +
                                                (isUpright ? '' : ', #client .button'))];
  for (const e of targets.filter(shown)) {
    const r = e.getBoundingClientRect();
    if (r.width < 23.95 || r.height < 23.95) faults.push(`${e.id} is ${r.width.toFixed(1)}x${r.height.toFixed(1)}`);
  }
  if (onPhone) {
    // The page's own words, outside the machine, which is drawn to scale.
    for (const e of document.querySelectorAll('#menubar *, #status, #update, #turn, #trainerpanel *')) {
      const text = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      if (!text || !shown(e)) continue;
      const size = parseFloat(getComputedStyle(e).fontSize);
      if (size < 11) faults.push(`${e.id || e.tagName} "${e.textContent.slice(0, 20)}" is ${size} px`);
    }
  }
  const turn = document.getElementById('turn');
  if (shown(turn) && turn.getBoundingClientRect().top < document.getElementById('frame').getBoundingClientRect().bottom) {
    faults.push('the line asking to turn the phone covers the machine or the panel');
  }
  return faults;
}, phone === true, upright === true);

inEachBrowser((shared) => {
  test('at every size the menus, the buttons, the words and the Record are all within reach', async () => {
    for (const size of sizes) {
      const { width, height } = size;
      const name = `${width}x${height}`;
      const page = await openPhone(shared, { width, height }, size.phone ? 3 : 1);
      try {
        await page.keyboard.press('F2');
        const off = await titles(page);
        assert.deepEqual(await menusReachable(page), [], `${name}, the trainer off`);
        assert.deepEqual(await boxes(page, size), [], `${name}, the trainer off`);
        await page.evaluate(() => document.getElementById('trainerOn').click());
        await page.waitForSelector('html[data-trainer-ready]');
        assert.deepEqual(await titles(page), off, `${name}: the menu titles stay put as the trainer goes on`);
        for (const key of ['e', 'd', '1', '2', '3', '4', '5', 'd']) {
          await page.keyboard.press(key);
          await page.waitForFunction(() => window.vilkara.idle());
        }
        assert.deepEqual(await menusReachable(page), [], `${name}, the trainer on`);
        assert.deepEqual(await boxes(page, size), [], `${name}, the trainer on`);
        await page.evaluate(() => document.fonts.ready);
        await page.screenshot({ path: path.join(shots, `size-${name}-trainer-${shared.name}.png`) });
        await page.evaluate(() => document.getElementById('trainerRecord').click());
        const record = await page.$eval('#trainerdialog pre', (pre) => {
          const r = pre.getBoundingClientRect();
          return { text: pre.textContent, cut: pre.scrollWidth > pre.clientWidth + 1,
                   onScreen: r.left >= 0 && r.right <= innerWidth + 0.5 };
        });
        assert.match(record.text, /\nHands: 1\n/);
        assert.equal(record.cut, false, `${name}: the Record's lines are whole`);
        assert.equal(record.onScreen, true, `${name}: the Record is on screen`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    }
  });
});

// Puppeteer can turn script off in Chromium only.
inEachBrowser((shared) => {
  test('taps work as clicks on a touch screen', async () => {
    const page = await openPhone(shared, phones[1].viewport);
    const state = () => page.evaluate(() => window.vilkara.state());
    try {
      await page.tap('#menufile');
      await page.tap('#menudeal');
      assert.equal((await state()).wallet, 100000, 'File, New Game: a game with 10 euros');
      await page.tap('#cmdinsert1');
      await page.evaluate(() => window.vilkara.advance(3000));
      await page.tap('#cmdjako');
      const s = await state();
      assert.equal(s.credits, 20000 - s.bet, 'a coin dropped and a hand dealt');
      assert.ok(s.buttons.cmdjako2.visible, 'Deal gave way to the draw');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test('the HTML alone paints the first screen the live machine shows', async () => {
    const read = (page) => page.evaluate(() => [...document.querySelectorAll('#frame [id]')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => {
        const r = e.getBoundingClientRect();
        return [e.id, Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height),
                e.innerText.trim(), getComputedStyle(e).backgroundColor];
      }));
    const page = await shared.browser.newPage();
    try {
      await page.setViewport({ width: 1280, height: 800 });
      await page.setJavaScriptEnabled(false);
      await page.goto(shared.server.url);
      const first = await read(page);
      assert.ok(first.length > 10, 'the start screen is in the HTML');
      const live = await open(shared.browser, shared.server.url, { viewport: { width: 1280, height: 800 } });
      try {
        // The live page takes the HTML's controls over: what they show must be what the machine
        // reports, read here if the page has not read it yet.
        await live.evaluate(() => window.vilkara.advance(0));
        assert.deepEqual(first, await read(live));
      } finally {
        await live.close();
      }
    } finally {
      await page.close();
    }
  });
}, ['chromium']);
