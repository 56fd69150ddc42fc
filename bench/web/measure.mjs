// The page's figures: bytes of the WebAssembly, the JavaScript and the whole site (raw and
// gzip); time from navigation to the first contentful paint and to the machine being ready in
// headless Chromium on the local server, on three profiles (unthrottled; an emulated 10 Mbit/s
// link with 40 ms of latency; a slow phone: the CPU four times slower, 1.6 Mbit/s down, 750
// kbit/s up, 150 ms of latency), each against a floor loaded in turn with the page; and timer
// wake-ups per second while the page sits idle. Printed, never asserted.
// The floor is the page's own start screen as plain static HTML: the built index.html with its
// scripts and preloads taken out, so its banner and system fonts only. It is ready at its load
// event; the page at its 'vilkara-ready' mark. Each is also timed ready and painted: the later of
// its ready and its first contentful paint.
// Usage: node bench/web/measure.mjs [LOADS] [IDLE_SECONDS] [OTHER_SITE] [PROFILE...]
// OTHER_SITE, a second build of the site (a copy of build/web/site from before a change), is
// loaded in the same rotation as the floor and the page, so a change is judged against the same
// moments of the machine rather than against another run's.
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, site } from '../../tests/web/harness.mjs';

const loads = Number(process.argv[2] ?? 9);
const idleSeconds = Number(process.argv[3] ?? 10);
const otherSite = process.argv[4] || null;
// Profiles by name (unthrottled, 10mbit, phone); all three when none is named.
const only = process.argv.slice(5);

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
// The machine's WebAssembly is sent gzipped already (vilkara.wasm.gz); gzip of it is about the same.
const wasm = bytes(all.filter((f) => /\.wasm(\.gz)?$/.test(f)));
const js = bytes(all.filter((f) => f.endsWith('.js')));
const whole = bytes(all);
const part = (re) => bytes(all.filter((f) => re.test(path.relative(site, f))));
const start = part(/^(index\.html|page\.js\.gz|vilkara\.wasm\.gz)$/);
console.log(`WebAssembly (as sent)  ${kb(wasm.raw)} raw, ${kb(wasm.gzip)} gzip`);
console.log(`JavaScript (all)       ${kb(js.raw)} raw, ${kb(js.gzip)} gzip`);
console.log(`wasm + JavaScript      ${kb(wasm.raw + js.raw)} raw, ${kb(wasm.gzip + js.gzip)} gzip`);
console.log(`HTML + CSS             ${kb(part(/\.(html|css)$/).raw)} raw`);
console.log(`artwork (1x and 2x)    ${kb(part(/^art\//).raw)} raw`);
console.log(`fonts (Lato subset, 3 faces)  ${kb(part(/^fonts\//).raw)} raw (WOFF2)`);
console.log(`whole site             ${kb(whole.raw)} raw (${whole.raw} bytes), ${kb(whole.gzip)} gzip, ${all.length} files`);
console.log(`the start's own files  ${kb(start.raw)} raw, ${kb(start.gzip)} gzip (index.html, page.js.gz, vilkara.wasm.gz)`);

// The floor: the start screen as the built page paints it from its HTML, with no script, no
// preloads (the WebAssembly, the bundle) and no manifest, served with the site's pictures.
const floorDir = mkdtempSync(path.join(tmpdir(), 'vilkara-floor-'));
const floorHtml = readFileSync(path.join(site, 'index.html'), 'utf8')
  .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '')
  .replace(/<noscript>[\s\S]*?<\/noscript>/g, '')
  .replace(/<link rel="(preload|modulepreload|manifest)"[^>]*>/g, '')
  .replace('<main id="frame" inert>', '<main id="frame">');
writeFileSync(path.join(floorDir, 'index.html'), floorHtml);
cpSync(path.join(site, 'art'), path.join(floorDir, 'art'), { recursive: true });

// Rates in bytes per second, as the DevTools protocol takes them.
const profiles = [
  { id: 'unthrottled', name: 'unthrottled', conditions: null, cpu: 1 },
  { id: '10mbit', name: '10 Mbit/s, 40 ms', conditions: { download: 10e6 / 8, upload: 10e6 / 8, latency: 40 }, cpu: 1 },
  // The common mobile audit's phone.
  { id: 'phone', name: 'slow phone: CPU / 4, 1.6 Mbit/s down, 750 kbit/s up, 150 ms',
    conditions: { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 }, cpu: 4 },
].filter((p) => only.length === 0 || only.includes(p.id));

// A fresh context has Chromium load its own pages for it (the address bar's popup): on the
// 2-core build machine they take about 1.5 cores for a second. Each load waits that out, as a
// visitor's browser has long done it by the time they open the page.
const settleMs = 1500;

// One load in a fresh context, so nothing comes from a cache or a service worker.
async function load(browser, url, { conditions, cpu }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await new Promise((resolve) => setTimeout(resolve, settleMs));
  if (conditions) await page.emulateNetworkConditions(conditions);
  if (cpu !== 1) await page.emulateCPUThrottling(cpu);
  await page.goto(url, { timeout: 60000 });
  // The page marks its ready; the floor, which has no script, is ready at its load event.
  await page.waitForFunction(() => document.documentElement.hasAttribute('data-ready') ||
                                   performance.getEntriesByType('navigation')[0]?.loadEventEnd > 0 &&
                                   !document.querySelector('script'),
                             { timeout: 60000, polling: 50 });
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0,
                             { timeout: 60000 });
  const t = await page.evaluate(async () => {
    await document.fonts.ready;
    return {
      paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      ready: performance.getEntriesByName('vilkara-ready')[0]?.startTime ??
             performance.getEntriesByType('navigation')[0].loadEventEnd,
      fonts: performance.getEntriesByName('vilkara-fonts')[0]?.startTime,
    };
  });
  await context.close();
  // Ready and on screen: a player can play neither page before its first paint, and the floor's
  // load event can come before that paint.
  return { ...t, shown: Math.max(t.ready, t.paint) };
}

const site_ = await serve();
const floor = await serve(floorDir);
const other = otherSite ? await serve(otherSite) : null;
const browser = await launch();
try {
  const ms = (xs) => `${median(xs).toFixed(0)} ms`.padStart(8);
  const range = (xs) => `(${Math.min(...xs).toFixed(0)} to ${Math.max(...xs).toFixed(0)})`;
  for (const profile of profiles) {
    const servers = { floor, page: site_, ...(other && { other }) };
    const names = Object.keys(servers);
    const runs = Object.fromEntries(names.map((which) => [which, []]));
    for (let k = 0; k < loads; ++k) {
      // In turn, the order changing every round.
      const order = names.map((_, i) => names[(i + k) % names.length]);
      for (const which of order) runs[which].push(await load(browser, servers[which].url, profile));
    }
    const of = (which, key) => runs[which].map((r) => r[key]);
    console.log(`${profile.name}: medians of ${loads} fresh loads each, floor and page in turn`);
    for (const [key, label] of [['paint', 'first contentful paint'], ['ready', 'ready'],
                                  ['shown', 'ready and painted']]) {
      const f = of('floor', key), p = of('page', key);
      console.log(`  ${label.padEnd(24)} floor ${ms(f)} ${range(f)}, page ${ms(p)} ${range(p)}, ` +
                  `page/floor ${(median(p) / median(f)).toFixed(2)}`);
      if (other) {
        const o = of('other', key);
        console.log(`  ${''.padEnd(24)} other site ${ms(o)} ${range(o)}, other/floor ` +
                    `${(median(o) / median(f)).toFixed(2)}, page/other ${(median(p) / median(o)).toFixed(2)}`);
      }
    }
    // A page that paints its screen from the HTML is ready a little after that paint; the floor's
    // frame after its load can come before its first paint.
    const gap = (which) => runs[which].map((r) => r.ready - r.paint);
    console.log(`  ${'ready - first paint'.padEnd(24)} floor ${ms(gap('floor'))}, page ${ms(gap('page'))}`);
    const fonts = of('page', 'fonts').filter((x) => x !== undefined);
    if (fonts.length) console.log(`  ${'page: fonts in'.padEnd(24)} ${ms(fonts)} ${range(fonts)}`);
  }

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
  await page.goto(site_.url);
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
  await site_.close();
  await floor.close();
  await other?.close();
  rmSync(floorDir, { recursive: true, force: true });
}
