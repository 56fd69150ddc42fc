// What the page's tests and the bench share: the site served on 127.0.0.1 from the test process
// itself, Debian's Chromium or Firefox driven headless by puppeteer-core, and the page opened.
import { mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.VILKARA_SITE ?? path.join(root, 'build/web/site');
export const replayProgram =
  process.env.VILKARA_REPLAY ?? path.join(root, 'build/default/tools/replay/replay');
export const geometryProgram =
  process.env.VILKARA_WINDOW_GEOMETRY ?? path.join(root, 'build/default/tests/web/window_geometry');
export const practiceProgram =
  process.env.VILKARA_WINDOW_PRACTICE ?? path.join(root, 'build/default/tests/web/window_practice');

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
export function serve(directory = site, { gzipEncoded = false, missing = [] } = {}) {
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
