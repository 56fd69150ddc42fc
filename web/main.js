// The page: the machine's controls mirrored onto elements, input sent through the machine's
// entry point, and one timer armed for when the machine next needs to run.
import { startMachine } from './machine.js';
import { buildControls } from './controls.js';
import { wireInput } from './keys.js';
import { wireHelp } from './help.js';

const manual = new URLSearchParams(location.search).get('clock') === 'manual';
const frame = document.getElementById('frame');
const client = document.getElementById('client');
const statusLine = document.getElementById('status');

const machine = await startMachine();
// The machine's clock counts from its start, as the desktop window's does from construction.
const start = performance.now();
const wall = () => Math.floor(performance.now() - start);

const view = buildControls(machine.inventory(), client, document.getElementById('menuholder'));

let timer = 0;
let armedFor = null;
let ended = false;

function showStatus() {
  const sentence = machine.status();
  if (statusLine.textContent !== sentence) statusLine.textContent = sentence;
}

// The focused button gave way (Deal to Draw on the same spot, or disabled): the focus goes to
// the usable button in its place, or on along the tab order.
function keepFocus(before) {
  if (!before || !before.classList.contains('button')) return;
  if (!before.disabled && !before.hidden) return;
  const usable = view.elements.filter((e) => e.classList.contains('button') && !e.disabled && !e.hidden);
  const same = usable.find((e) => e.style.left === before.style.left && e.style.top === before.style.top);
  if (same) return same.focus();
  const after = usable.filter((e) => e.tabIndex > before.tabIndex).sort((a, b) => a.tabIndex - b.tabIndex);
  const next = after[0] ?? usable.sort((a, b) => a.tabIndex - b.tabIndex)[0];
  next?.focus();
}

function end() {
  ended = true;
  clearTimeout(timer);
  armedFor = null;
  frame.inert = true;
  frame.classList.add('ended');
  document.getElementById('ended').hidden = false;
  window.close();  // only a window the script opened closes; otherwise the notice stays
}

// After every input and tick: show what changed, then end or wait for the next due timer.
function settle() {
  const focused = document.activeElement;
  view.mirror(machine.changes());
  showStatus();
  keepFocus(focused);
  if (machine.exitRequested()) return end();
  arm();
}

function arm() {
  if (manual || ended) return;
  const due = machine.nextDue();
  if (due === null) {
    clearTimeout(timer);
    armedFor = null;
    return;
  }
  if (armedFor === due) return;
  clearTimeout(timer);
  armedFor = due;
  timer = setTimeout(tick, Math.max(0, due - wall()));
}

function tick() {
  // The timer may fire a fraction of a millisecond before the clock reads its due time.
  const due = armedFor;
  armedFor = null;
  machine.advanceTo(Math.max(wall(), due ?? 0));
  settle();
}

function input(index) {
  if (ended) return;
  if (!manual) machine.advanceTo(wall());
  machine.click(index);
  settle();
}

wireInput(view, machine, input);
wireHelp(machine.help(), view);

// The machine keeps its proportions and fills the browser window, at any zoom.
function fit() {
  const width = frame.offsetWidth, height = frame.offsetHeight;
  const scale = Math.min(innerWidth / width, innerHeight / height);
  frame.style.transform = `scale(${scale})`;
  frame.style.left = `${Math.max(0, (innerWidth - width * scale) / 2)}px`;
  frame.style.top = `${Math.max(0, (innerHeight - height * scale) / 2)}px`;
  view.setScale(scale);
}
addEventListener('resize', fit);
fit();

if (manual) {
  // For tests: the clock stands still until advance(ms) runs it on.
  window.vilkara = {
    advance(ms) {
      if (!Number.isSafeInteger(ms) || ms < 0) throw new TypeError('advance takes whole milliseconds, not negative');
      machine.advanceTo(machine.now() + ms);
      settle();
    },
    state() {
      return machine.state();
    },
  };
}

settle();
await document.fonts.ready;
requestAnimationFrame(() => {
  performance.mark('vilkara-ready');
  document.documentElement.dataset.ready = '';
  // Once the machine is on screen, fetch the pictures that are not shown yet.
  (window.requestIdleCallback ?? setTimeout)(() => view.warmPictures());
});
