// The page's figures: bytes of the WebAssembly, the JavaScript and the whole site (raw and
// gzip), time from navigation to the first paint and to the machine being ready in headless
// Chromium on the local server, and timer wake-ups per second while the page sits idle.
// Printed, never asserted. Usage: node bench/web/measure.mjs [LOADS] [IDLE_SECONDS]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, site } from '../../tests/web/harness.mjs';

const loads = Number(process.argv[2] ?? 7);
const idleSeconds = Number(process.argv[3] ?? 10);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const full = path.join(dir, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}
function bytes(list) {
  let raw = 0, gzip = 0;
  for (const file of list) {
    const data = readFileSync(file);
    raw += data.length;
    gzip += gzipSync(data, { level: 9 }).length;
  }
  return { raw, gzip };
}

const all = files(site);
const wasm = bytes(all.filter((f) => f.endsWith('.wasm')));
const js = bytes(all.filter((f) => f.endsWith('.js')));
const whole = bytes(all);
const part = (re) => bytes(all.filter((f) => re.test(path.relative(site, f))));
console.log(`WebAssembly            ${kb(wasm.raw)} raw, ${kb(wasm.gzip)} gzip`);
console.log(`JavaScript (all)       ${kb(js.raw)} raw, ${kb(js.gzip)} gzip`);
console.log(`wasm + JavaScript      ${kb(wasm.raw + js.raw)} raw, ${kb(wasm.gzip + js.gzip)} gzip`);
console.log(`HTML + CSS             ${kb(part(/\.(html|css)$/).raw)} raw`);
console.log(`artwork (1x and 2x)    ${kb(part(/^art\//).raw)} raw`);
console.log(`fonts (Lato, 3 faces)  ${kb(part(/^fonts\//).raw)} raw`);
console.log(`whole site             ${kb(whole.raw)} raw, ${kb(whole.gzip)} gzip, ${all.length} files`);

const server = await serve();
const browser = await launch();
try {
  // Loads in fresh contexts, so nothing comes from a cache.
  const paint = [], ready = [];
  for (let k = 0; k < loads; ++k) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready]', { timeout: 20000 });
    const t = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ??
             performance.getEntriesByName('first-paint')[0]?.startTime,
      ready: performance.getEntriesByName('vilkara-ready')[0].startTime,
    }));
    paint.push(t.paint);
    ready.push(t.ready);
    await context.close();
  }
  console.log(`navigation to first paint   ${median(paint).toFixed(0)} ms (median of ${loads} loads; ` +
              `${Math.min(...paint).toFixed(0)} to ${Math.max(...paint).toFixed(0)})`);
  console.log(`navigation to ready         ${median(ready).toFixed(0)} ms (median of ${loads} loads; ` +
              `${Math.min(...ready).toFixed(0)} to ${Math.max(...ready).toFixed(0)})`);

  // Every timer and animation-frame callback the page's own code gets is a wake-up.
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    window.wakeUps = 0;
    const wrap = (name) => {
      const original = window[name];
      window[name] = (callback, ...rest) =>
        original((...args) => {
          ++window.wakeUps;
          return callback(...args);
        }, ...rest);
    };
    wrap('setTimeout');
    wrap('setInterval');
    wrap('requestAnimationFrame');
    wrap('requestIdleCallback');
  });
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready]');
  const count = async () => {
    const before = await page.evaluate(() => window.wakeUps);
    await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
    return ((await page.evaluate(() => window.wakeUps)) - before) / idleSeconds;
  };
  await new Promise((resolve) => setTimeout(resolve, 2500));  // the start-up's one-off timers
  console.log(`wake-ups idle, no game yet    ${(await count()).toFixed(2)}/s over ${idleSeconds} s`);
  await page.keyboard.press('F2');
  await page.keyboard.press('e');
  await new Promise((resolve) => setTimeout(resolve, 2500));  // the coin's drop is over
  console.log(`wake-ups idle, game running   ${(await count()).toFixed(2)}/s over ${idleSeconds} s ` +
              '(the clock each second, the blink and its return)');
} finally {
  await browser.close();
  await server.close();
}
