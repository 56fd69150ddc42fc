// What the page's tests and the bench share: the site served on 127.0.0.1 from the test process
// itself, Debian's Chromium or Firefox driven headless by puppeteer-core, and the page opened.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The two builds the tests use, named here and nowhere else: the page's (the web preset's folder:
// the site, and what its build staged on the way there) and the desktop's (the default preset's:
// the replay tool and the window's test programs). VILKARA_WEB_BUILD and VILKARA_BUILD name other
// folders, so any test file runs on its own against any build; VILKARA_SITE serves another site.
export const webBuild = path.resolve(process.env.VILKARA_WEB_BUILD ?? path.join(root, 'build/web'));
export const desktopBuild = path.resolve(process.env.VILKARA_BUILD ?? path.join(root, 'build/default'));
export const site = path.resolve(process.env.VILKARA_SITE ?? path.join(webBuild, 'site'));
// The page's modules and the machine's inventory (machine.json) as staged for the site, and the core's
// build-time module, for a test that writes the site again.
export const stage = path.join(webBuild, 'web/stage');
export const buildTimeModule = path.join(webBuild, 'web/build_time/build_time.mjs');
// Where the tests leave their screenshots.
export const screenshots = path.join(webBuild, 'screenshots');

export const replayProgram = path.join(desktopBuild, 'tools/replay/replay');
export const geometryProgram = path.join(desktopBuild, 'tests/web/window_geometry');
export const practiceProgram = path.join(desktopBuild, 'tests/web/window_practice');

// `file` of a build, which must be there: a build that lacks it is said to, with the way to make
// it, rather than failing later in a way that looks like a fault of the page.
export function built(file) {
  if (existsSync(file)) return file;
  const page = file === site || file.startsWith(webBuild + path.sep);
  throw new Error(`${file} is missing: ${page
    ? 'scripts/build-web builds the page, or VILKARA_WEB_BUILD names its build folder'
    : `cmake --build --preset default --target ${path.basename(file)} builds it, or VILKARA_BUILD names the build folder`}`);
}

// Runs one of the window's test programs on the offscreen platform, with `input` on its standard
// input, and returns what it printed.
export function runWindowProgram(program, args, input) {
  const run = spawnSync(built(program), args, {
    input, encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  if (run.status !== 0) throw new Error(`${path.basename(program)} failed: ${run.stderr}`);
  return run.stdout;
}

// The machine's frame: the menu bar, the 954 x 559 client area and the status line.
export const frameSize = { width: 954, height: 22 + 559 + 24 };

// What the site's files are sent as. A .gz file goes out as itself (application/gzip), as a plain
// static server sends it, unless the server is told to mark it gzip-encoded.
const contentTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.webp': 'image/webp',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.woff2': 'font/woff2',
  '.wasm': 'application/wasm', '.gz': 'application/gzip', '.txt': 'text/plain',
};

// Serves `directory` on a free port of 127.0.0.1 from this process, so a busy machine cannot
// make a server's start-up miss a deadline. `gzipEncoded` sends each .gz file with
// Content-Encoding: gzip and the type of what it holds, as some servers do; the files named in
// `missing` (paths relative to the directory) answer 404. Resolves to { url, close }.
export function serve(directory = built(site), { gzipEncoded = false, missing = [] } = {}) {
  const server = createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).slice(1);
    if (name === '' || name.endsWith('/')) name += 'index.html';
    const base = path.resolve(directory);
    const file = path.join(base, path.normalize(name));
    const inside = file.startsWith(base + path.sep);
    try {
      if (!inside || missing.includes(name)) throw new Error('missing');
      const body = await readFile(file);
      const gz = gzipEncoded && file.endsWith('.gz');
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(gz ? file.slice(0, -3) : file)] ??
                        'application/octet-stream',
        'Content-Length': body.length,
        // Every load asks again, so a test that rewrites a file sees the new one.
        'Cache-Control': 'no-cache',
        ...(gz ? { 'Content-Encoding': 'gzip' } : {}),
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      // Stops the server and drops its open connections; again, it does nothing.
      close: () => new Promise((done) => {
        if (!server.listening) return done();
        server.close(() => done());
        server.closeAllConnections();
      }),
    }));
  });
}

// How long a wait for the browser or the page may last before the test gives up: long enough that
// only a hang reaches it, however busy the machine is with other work.
export const patience = 600000;

// The browsers the page is tested in: Debian's Chromium over the DevTools protocol and Debian's
// Firefox ESR over WebDriver BiDi, both headless. VILKARA_BROWSERS=chromium (or firefox) picks one.
export const browserNames = (process.env.VILKARA_BROWSERS ?? 'chromium,firefox').split(',');

// A browser with a profile of its own, with nothing that would reach beyond this machine.
export async function launch(name = 'chromium') {
  const profile = mkdtempSync(path.join(tmpdir(), `vilkara-${name}-`));
  const browser = name === 'firefox'
    ? await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: process.env.VILKARA_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      timeout: patience,
      protocolTimeout: patience,
      userDataDir: profile,
      // puppeteer's own preferences already turn off updates, telemetry and the like.
      extraPrefsFirefox: { 'network.captive-portal-service.enabled': false,
                           'network.connectivity-service.enabled': false },
    })
    : await puppeteer.launch({
      executablePath: process.env.VILKARA_CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      timeout: patience,
      protocolTimeout: patience,
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             `--user-data-dir=${profile}`, '--font-render-hinting=none'],
    });
  browser.vilkaraName = name;
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...options) => {
    const page = await newPage(...options);
    page.setDefaultTimeout(patience);
    page.setDefaultNavigationTimeout(patience);
    return page;
  };
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and waits until the machine is on screen. `query` e.g. '?clock=manual'.
export async function open(browser, url, { query = '?clock=manual', viewport = frameSize,
                                           scale = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: scale });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(new Error(m.text())); });
  await page.goto(url + query);
  await page.waitForSelector('html[data-ready]');
  page.errors = errors;
  return page;
}
