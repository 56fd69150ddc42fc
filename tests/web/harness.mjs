// What the page's tests and the bench share: the site served on 127.0.0.1 by python3's
// http.server, Debian's Chromium or Firefox driven headless by puppeteer-core, and the page opened.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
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

// The machine's frame: the menu bar, the 954 x 559 client area and the status line.
export const frameSize = { width: 954, height: 22 + 559 + 24 };

// Serves the site on a free port of 127.0.0.1; resolves to { url, close }.
export function serve(directory = site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                     '--directory', directory, '0'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    const timeout = setTimeout(() => {
      server.kill();
      reject(new Error(`http.server did not start: ${out}`));
    }, 10000);
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const port = /port (\d+)/.exec(out);
      if (port) {
        clearTimeout(timeout);
        resolve({
          url: `http://127.0.0.1:${port[1]}/`,
          // Stops the server; again, it does nothing.
          close: () => new Promise((done) => {
            if (server.exitCode !== null || server.signalCode !== null) return done();
            server.once('exit', done);
            server.kill();
          }),
        });
      }
    });
    server.stderr.resume();  // the request log
    server.on('error', reject);
  });
}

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
      userDataDir: profile,
      // puppeteer's own preferences already turn off updates, telemetry and the like.
      extraPrefsFirefox: { 'network.captive-portal-service.enabled': false,
                           'network.connectivity-service.enabled': false },
    })
    : await puppeteer.launch({
      executablePath: process.env.VILKARA_CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             `--user-data-dir=${profile}`, '--font-render-hinting=none'],
    });
  browser.vilkaraName = name;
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
  await page.waitForSelector('html[data-ready]', { timeout: 20000 });
  page.errors = errors;
  return page;
}
