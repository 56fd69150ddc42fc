// Playing the same script on the replay tool and on the page, and reading the page's DOM the way
// the replay tool prints the machine.
import { spawn, spawnSync } from 'node:child_process';
import readline from 'node:readline';
import { built, replayProgram } from './harness.mjs';

// The replay tool's states for a whole script, one per input.
export function replayAll(script) {
  const run = spawnSync(built(replayProgram), [], {
    input: script.map((step) => JSON.stringify(step)).join('\n') + '\n',
    encoding: 'utf8',
  });
  if (run.status !== 0) throw new Error(`replay failed (${run.status}): ${run.stderr}`);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// A replay tool kept running, fed one input at a time: for scripts that choose as they go.
export function replaySession() {
  const child = spawn(built(replayProgram), ['--first'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  const waiting = [];
  const ready = [];
  lines.on('line', (line) => {
    const state = JSON.parse(line);
    if (waiting.length) waiting.shift()(state);
    else ready.push(state);
  });
  const next = () => new Promise((resolve) => {
    if (ready.length) resolve(ready.shift());
    else waiting.push(resolve);
  });
  return {
    first: next(),
    send(step) {
      child.stdin.write(JSON.stringify(step) + '\n');
      return next();
    },
    close() {
      child.stdin.end();
    },
  };
}

// The first advance from `choices` after which `script` + advance + `then` makes `wanted` true
// of the last state. The draw and the double-up card depend on when they happen; this finds a
// moment that gives what a test needs, so no test depends on a fixed card order.
export function findMoment(script, then, wanted, choices = Array.from({ length: 200 }, (_, k) => 5 * k + 5)) {
  for (const ms of choices) {
    const states = replayAll([...script, { advance: ms }, ...then]);
    if (wanted(states.at(-1), states)) return ms;
  }
  throw new Error('no moment found that gives what the test needs');
}

// What the replay tool prints that a player can see, for comparison with the DOM.
export function visiblePart(state) {
  return {
    buttons: state.buttons,
    labels: state.labels,
    pictures: state.pictures,
    menus: state.menus,
    status: state.status ?? '',
  };
}

// The same, read from the page's elements: shown or not, enabled, caption, background colour,
// left edge, and the status line's text.
export function readDom(page) {
  return page.evaluate(() => {
    const shown = (e) => e.getClientRects().length > 0;
    const colour = (e) => getComputedStyle(e).backgroundColor.match(/\d+/g).slice(0, 3).map(Number);
    const out = { buttons: {}, labels: {}, pictures: {}, menus: {} };
    for (const e of document.querySelectorAll('#client .button')) {
      out.buttons[e.id] = { back: colour(e), enabled: !e.disabled, visible: shown(e) };
    }
    for (const e of document.querySelectorAll('#client .label')) {
      out.labels[e.id] = { back: colour(e), caption: e.querySelector('.caption').textContent, visible: shown(e) };
    }
    for (const e of document.querySelectorAll('#client .picture')) {
      out.pictures[e.id] = { left: Math.round(parseFloat(getComputedStyle(e).left)), visible: shown(e) };
    }
    for (const e of document.querySelectorAll('#menu [role="menuitem"]')) {
      out.menus[e.id] = e.getAttribute('aria-disabled') !== 'true';
    }
    out.status = document.getElementById('status').textContent;
    return out;
  });
}

// ---- Input on the page, by every means a player has ----

const buttonMeans = ['mouse', 'key', 'alt+key', 'focus+Enter', 'focus+Space'];

// Whether `name`'s access key would click it: it is usable and no other usable button shares it.
function keyClicks(page, name) {
  return page.evaluate((id) => {
    const target = document.getElementById(id);
    const key = target.getAttribute('aria-keyshortcuts');
    if (!key || target.disabled || target.hidden) return false;
    const usable = [...document.querySelectorAll('#client .button')]
      .filter((b) => !b.disabled && !b.hidden && b.getAttribute('aria-keyshortcuts') === key);
    return usable.length === 1;
  }, name);
}

async function chooseFromMenu(page, name, byKeyboard) {
  if (byKeyboard) {
    await page.keyboard.press('F10');
    for (let k = 0; k < 4; ++k) {
      if (await page.evaluate((id) => document.activeElement?.id === id, name)) break;
      await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Enter');
  } else {
    await page.click('#menufile');
    await page.click(`#${name}`);
  }
}

// Clicks control `name` on the page. `turn` picks the means, so a script uses them all.
export async function clickOnPage(page, name, turn) {
  if (name.startsWith('menu')) {
    const shortcut = { menudeal: 'F2', menupause: 'F12' }[name];
    if (shortcut && turn % 3 === 0) return page.keyboard.press(shortcut);
    return chooseFromMenu(page, name, turn % 3 === 1);
  }
  let means = buttonMeans[turn % buttonMeans.length];
  const usable = await page.$eval(`#${name}`, (e) => !e.disabled && !e.hidden);
  if (means.includes('key') && !(await keyClicks(page, name))) means = 'mouse';
  if (means.startsWith('focus') && !usable) means = 'mouse';
  const key = await page.$eval(`#${name}`, (e) => e.getAttribute('aria-keyshortcuts')?.split(' ')[1]);
  switch (means) {
    case 'mouse':
      return page.click(`#${name}`);
    case 'key':
      return page.keyboard.press(key.toLowerCase());
    case 'alt+key':
      await page.keyboard.down('Alt');
      await page.keyboard.press(key.toLowerCase());
      return page.keyboard.up('Alt');
    default:
      await page.focus(`#${name}`);
      return page.keyboard.press(means === 'focus+Enter' ? 'Enter' : ' ');
  }
}

// One step of a script on the page: a click by some means, or the clock run on by the hook.
export async function stepOnPage(page, step, turn) {
  if ('advance' in step) return page.evaluate((ms) => window.vilkara.advance(ms), step.advance);
  return clickOnPage(page, step.click, turn);
}
