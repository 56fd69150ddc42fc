// Where a load of the page spends its time, on one of the bench's profiles: when each file was
// asked for and arrived, and the main thread's work by kind (script, WebAssembly, style, layout,
// paint, parsing) up to ready, from a Chromium trace. The medians of several loads are printed.
// Usage: node bench/web/profile.mjs [PROFILE] [LOADS] [SITE]   (PROFILE: unthrottled, 10mbit, phone)
import { launch, serve, site } from '../../tests/web/harness.mjs';

const profiles = {
  unthrottled: { conditions: null, cpu: 1 },
  '10mbit': { conditions: { download: 10e6 / 8, upload: 10e6 / 8, latency: 40 }, cpu: 1 },
  phone: { conditions: { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 }, cpu: 4 },
};
const profileName = process.argv[2] ?? 'phone';
const { conditions, cpu } = profiles[profileName];
const loads = Number(process.argv[3] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The main thread's top-level work, grouped.
const kinds = [
  [/^(EvaluateScript|v8\.compile|v8\.run|FunctionCall|TimerFire|FireAnimationFrame|EventDispatch|RunMicrotasks|v8\.evaluateModule|v8\.produceModuleCache|V8\.GCScavenger|MajorGC|MinorGC|V8\.GC.*)$/, 'script'],
  [/wasm|Wasm/, 'WebAssembly'],
  [/^(UpdateLayoutTree|ScheduleStyleRecalculation|RecalculateStyles|ParseAuthorStyleSheet)$/, 'style'],
  [/^(Layout|UpdateLayerTree|PrePaint|Layerize)$/, 'layout'],
  [/^(Paint|PaintImage|CompositeLayers|Commit|RasterTask|Decode.*|ImageDecodeTask)$/, 'paint and images'],
  [/^ParseHTML$/, 'parsing HTML'],
];

const server = await serve(process.argv[4] ?? site);
const browser = await launch();
const files = {};
const work = {};
const marks = {};
try {
  for (let k = 0; k < loads; ++k) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    if (conditions) await page.emulateNetworkConditions(conditions);
    if (cpu !== 1) await page.emulateCPUThrottling(cpu);
    await page.tracing.start({ categories: ['devtools.timeline', 'v8', 'v8.wasm', 'blink.user_timing',
                                           'disabled-by-default-devtools.timeline'] });
    await page.goto(server.url, { timeout: 60000 });
    await page.waitForSelector('html[data-ready]', { timeout: 60000 });
    const t = await page.evaluate(() => ({
      navigation: performance.timeOrigin,
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      ready: performance.getEntriesByName('vilkara-ready')[0].startTime,
      domContentLoaded: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
      load: performance.getEntriesByType('navigation')[0].loadEventEnd,
      files: [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
        .map((e) => [e.name.replace(location.origin + '/', '') || 'index.html',
                     e.startTime, e.responseStart, e.responseEnd, e.transferSize]),
    }));
    const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
    await context.close();

    for (const key of ['paint', 'domContentLoaded', 'load', 'ready']) (marks[key] ??= []).push(t[key]);
    for (const [name, start, first, end, size] of t.files) {
      (files[name] ??= []).push({ start, first, end, size });
    }
    // The renderer's main thread: the one that ran the ready mark.
    const events = trace.traceEvents;
    const main = events.find((e) => e.name === 'vilkara-ready' || e.name === 'ParseHTML');
    const origin = events.find((e) => e.name === 'navigationStart' && e.pid === main.pid)?.ts ??
                   Math.min(...events.filter((e) => e.pid === main.pid && e.ts > 0).map((e) => e.ts));
    const end = origin + t.ready * 1000;
    const sums = {};
    // Each event's own time (less its children's), by kind: a task's time goes to what it ran.
    const own = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' &&
                                     e.ts >= origin && e.ts <= end && e.dur !== undefined)
      .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const stack = [];
    const self = new Map(own.map((e) => [e, e.dur]));
    for (const e of own) {
      while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= e.ts) stack.pop();
      if (stack.length) self.set(stack.at(-1), self.get(stack.at(-1)) - e.dur);
      stack.push(e);
    }
    for (const [e, us] of self) {
      const kind = kinds.find(([re]) => re.test(e.name))?.[1] ?? `other (${e.name})`;
      sums[kind] = (sums[kind] ?? 0) + Math.max(0, us) / 1000;
    }
    // The WebAssembly's compile runs off the main thread as it streams in.
    for (const e of events.filter((e) => e.pid === main.pid && /wasm/i.test(e.name) && e.ph === 'X' &&
                                         e.ts >= origin && e.ts <= end && e.tid !== main.tid)) {
      sums['WebAssembly (off the main thread)'] = (sums['WebAssembly (off the main thread)'] ?? 0) + e.dur / 1000;
    }
    for (const [kind, ms] of Object.entries(sums)) (work[kind] ??= []).push(ms);
  }
  console.log(`${profileName}: medians of ${loads} fresh loads`);
  for (const [key, xs] of Object.entries(marks)) console.log(`  ${key.padEnd(20)} ${median(xs).toFixed(0)} ms`);
  console.log('  files: asked for, first byte, last byte (ms), bytes');
  for (const [name, xs] of Object.entries(files)) {
    const m = (key) => median(xs.map((x) => x[key])).toFixed(0).padStart(6);
    console.log(`    ${name.padEnd(28)} ${m('start')} ${m('first')} ${m('end')} ${median(xs.map((x) => x.size))}`);
  }
  console.log('  main thread until ready, by kind (ms)');
  for (const [kind, xs] of Object.entries(work).sort((a, b) => median(b[1]) - median(a[1]))) {
    if (median(xs) >= 1) console.log(`    ${kind.padEnd(40)} ${median(xs).toFixed(1).padStart(7)}`);
  }
} finally {
  await browser.close();
  await server.close();
}
