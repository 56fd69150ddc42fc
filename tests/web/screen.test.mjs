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

async function openPhone(shared, viewport) {
  const phone = shared.name === 'chromium'
    ? { ...viewport, isMobile: true, hasTouch: true, isLandscape: viewport.width > viewport.height }
    : viewport;
  return open(shared.browser, shared.server.url, { viewport: phone, scale: 3 });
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
