// The page: input handed to the midend, what it says changed applied to the elements, and one
// timer armed for when the machine next needs to run.
import { machineInterface } from './machine.js';
import { buildControls } from './controls.js';
import { wireInput } from './keys.js';
import { fitMachine } from './fit.js';
import { takeOverFirstScreen, whenReady } from './first-screen.js';
import { guardLeaving, keepOffline } from './offline.js';
import { wireHelp } from './help.js';
import { wireTrainer } from './trainer.js';
// What a fresh machine gives, written out at build time: every control in list order with what
// the page reads of it once it has taken the element over.
import built from './machine.json';

const manual = new URLSearchParams(location.search).get('clock') === 'manual';
const frame = document.getElementById('frame');
const client = document.getElementById('client');
const statusLine = document.getElementById('status');

// Everything is wired up while the WebAssembly is still on its way; the page takes input once the
// machine has started.
const machine = machineInterface();
// The machine's clock counts from its start, as the desktop window's does from construction.
let start = 0;
const wall = () => Math.floor(performance.now() - start);

takeOverFirstScreen();
const view = buildControls(built.inventory, client, document.getElementById('menuholder'), { adopt: true });

let timer = 0;
let armedFor = null;
let ended = false;
// The focus the midend last asked for: a control's index, or null for the machine itself.
let wantedFocus = null;
let placingFocus = false;

// The browser drops the focus of a button that is disabled or hidden; the midend says where it
// goes instead. A menu that holds the keyboard keeps it.
function placeFocus(force = false) {
  const active = document.activeElement;
  // A menu, a dialog or the trainer's panel keeps the keyboard until the player leaves it.
  if (!force && active && active !== document.body && !client.contains(active) && active !== client) return;
  const wanted = wantedFocus === null ? client : view.elements[wantedFocus];
  if (active === wanted) return;
  placingFocus = true;
  wanted.focus({ preventScroll: true });
  placingFocus = false;
}

// The player moved the focus: by Tab, a pointer or a screen reader.
client.addEventListener('focusin', (e) => {
  if (placingFocus) return;
  const index = view.elements.indexOf(e.target);
  const id = index >= 0 && view.controls[index].kind === 'button' ? index : null;
  if (id === wantedFocus) return;
  act(() => machine.focused(id));
});
// The player took the focus off the machine (Tab past its last button, a click elsewhere). A
// button the machine disabled or hid loses it too, but that is the midend's to place.
client.addEventListener('focusout', (e) => {
  if (placingFocus || client.contains(e.relatedTarget)) return;
  if (e.target.disabled || e.target.hidden || wantedFocus === null) return;
  act(() => machine.focused(null));
});

function end() {
  ended = true;
  newBuildNotice.hidden = true;
  clearTimeout(timer);
  armedFor = null;
  frame.inert = true;
  frame.classList.add('ended');
  document.getElementById('ended').hidden = false;
  window.close();  // only a window the script opened closes; otherwise the notice stays
}

// Until the page is ready, the focus waits: placing it lays out the new controls, which the
// ready frame does once anyway.
let focusWaits = true;

// After every input and tick: show what changed, then end or wait for the next due timer.
function settle() {
  const changes = machine.changes();
  view.mirror(changes.controls);
  if ('status' in changes && statusLine.textContent !== changes.status) {
    statusLine.textContent = changes.status;
  }
  if ('focus' in changes) wantedFocus = changes.focus;
  if (changes.hint) trainer.mark(changes.hint);
  if (changes.advice) trainer.ask(changes.advice);
  if (changes.panel) trainer.showPanel(changes.panel);
  if (!focusWaits) placeFocus();
  if (changes.exit) return end();
  if (newBuild) tellOfNewBuild();
  arm();
}

// A new build of the site has taken over for the next load. Saying so invites a reload, so it
// is said only while a reload would lose nothing: never with money in the machine.
let newBuild = false;
const newBuildNotice = document.getElementById('update');
function tellOfNewBuild() {
  const show = !ended && !machine.moneyInMachine();
  if (show === !newBuildNotice.hidden) return;
  newBuildNotice.textContent = show ? 'A new version is ready: it starts when you reload' : '';
  newBuildNotice.hidden = !show;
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

// One input: the machine's clock brought to the present, the input, then what changed.
function act(input) {
  if (ended || !machine.running()) return;
  // The trainer's worker is weighing the deal: the input waits for its answer, so the advice
  // is the same as where the tables are at hand.
  if (trainer.waiting()) {
    trainer.queue(input);
    return;
  }
  if (!manual) machine.advanceTo(wall());
  input();
  settle();
}

wireInput(view, machine, act);
// The core's Trainer and Help menus, as the build wrote them.
const listed = (id) => built.menus.find((m) => m.id === id);
wireHelp(view, listed('menuhelp'));
const trainer = wireTrainer({
  machine, act, view, menuHolder: document.getElementById('menuholder'), described: listed('menutrainer'),
  backToMachine: () => placeFocus(true),
});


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
    // No answer of the trainer's worker is awaited, so every input has been played.
    idle() {
      return !trainer.waiting();
    },
    // Practice's deals from this seed, as the window's test sets its own.
    practiceSeed(seed) {
      trainer.practiceSeed(seed);
    },
  };
}

// The bundle is a classic script (it runs the moment it is in, with no module to schedule), so
// the start is a function of its own.
async function run() {
  try {
    await machine.start();
  } catch (e) {
    // The first screen would look ready and take no input: say so instead, on the status line too.
    frame.classList.add('ended');
    const failed = document.getElementById('failed');
    failed.hidden = false;
    statusLine.textContent = failed.textContent;
    throw e;
  }
  start = performance.now();
  frame.inert = false;
  // The page's HTML shows the machine's first report already (written at build time): reading it
  // waits until the page is ready, as does arming the machine's timers (a fresh machine has none
  // due, and an input arms them itself).
  await whenReady(view);
  arm();
  // In the ready frame, before its layout: reading the scale and placing the focus lay the machine
  // out once, there.
  fitMachine(view);
  focusWaits = false;
  placeFocus();
  guardLeaving(machine);
  keepOffline(() => {
    newBuild = true;
    tellOfNewBuild();
  });
  // The first report, after the ready frame: it shows what the page's HTML shows already, unless
  // the build and the machine disagree. An input before it reads it anyway.
  setTimeout(() => {
    if (!ended) settle();
  });
}
run();
