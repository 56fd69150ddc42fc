// The Trainer menu of the page: its commands handed to the midend, the strategy tables built in
// a worker the first time the trainer goes on, the midend's questions about each deal answered
// from there, the hint marked on the cards and the trainer's lists in a dialog.

import { buildMenuItem } from './controls.js';
import { buildMenu } from './menubar.js';

// How many holds the Top holds list shows.
const topHoldCount = 8;

export function wireTrainer({ machine, act, view, menuHolder }) {
  const { title, menu } = buildMenu('menutrainer', 'trainermenu', 'Trainer');
  menuHolder.append(title, menu);
  view.menuBar.add(title, menu);

  const dialog = document.createElement('dialog');
  dialog.id = 'trainerdialog';
  dialog.innerHTML = '<h2></h2><pre tabindex="0"></pre><form method="dialog"><button>Close</button></form>';
  document.body.append(dialog);

  let on = false;
  let worker = null;
  let pending = null;  // the question the worker is answering
  const queued = [];   // input that came while it did, played once the answer is in

  function item(name, text, checkable, run, shortcut = '') {
    const element = buildMenuItem({ caption: text, shortcut });
    element.id = name;
    element.setAttribute('role', checkable ? 'menuitemcheckbox' : 'menuitem');
    if (checkable) element.setAttribute('aria-checked', 'false');
    element.addEventListener('click', () => {
      if (element.getAttribute('aria-disabled') === 'true') return;
      view.menuBar.close(false);
      run(element);
    });
    menu.append(element);
    return element;
  }

  function show(heading, lines) {
    dialog.querySelector('h2').textContent = heading;
    const text = dialog.querySelector('pre');
    text.textContent = lines.join('\n');
    text.setAttribute('aria-label', heading);
    dialog.showModal();
    text.focus();
  }

  function checked(element, value) {
    element.setAttribute('aria-checked', String(value));
  }

  item('trainerOn', 'Trainer on', true, (element) => {
    on = !on;
    checked(element, on);
    for (const e of needOn) e.setAttribute('aria-disabled', String(!on));
    if (on && !worker) startWorker();
    act(() => machine.trainer(on));
  });
  const hintItem = item('trainerHint', 'Hint', false, () => act(() => machine.hint()), 'H');
  const topItem = item('trainerTop', 'Top holds', false, () => show('Top holds', machine.topHolds(topHoldCount)));
  let warn = false;
  const warnItem = item('trainerWarn', 'Warn before a costly draw', true, (element) => {
    warn = !warn;
    checked(element, warn);
    act(() => machine.trainerWarn(warn));
  });
  const recordItem = item('trainerRecord', 'Record', false, () => show('Record', machine.record()));
  item('trainerTable', 'Strategy table', false, () => show('Strategy table', machine.strategyTable()));
  const needOn = [hintItem, topItem, warnItem, recordItem];
  for (const e of needOn) e.setAttribute('aria-disabled', 'true');

  function startWorker() {
    worker = new Worker('strategy_worker.js', { type: 'module' });
    worker.onmessage = (e) => {
      if (e.data.ready) {
        act(() => machine.trainerReady());
        document.documentElement.dataset.trainerReady = '';
        return;
      }
      machine.trainerAnswer(e.data.question, e.data.answer);
      pending = null;
      act(() => {});
      while (queued.length && !pending) act(queued.shift());
    };
  }

  // H is the Hint command's key, where no menu or dialog holds the keyboard.
  document.addEventListener('keydown', (e) => {
    if (e.key.toLowerCase() !== 'h' || e.ctrlKey || e.metaKey || e.altKey || e.repeat) return;
    if (!on || dialog.open || view.menuBar.holdsKeyboard()) return;
    e.preventDefault();
    act(() => machine.hint());
  });

  let marked = [];
  return {
    // The midend asks for a deal's worth: the worker answers, and input waits for it.
    ask(question) {
      if (!worker) return;
      pending = question;
      worker.postMessage(question);
    },
    waiting: () => pending !== null,
    queue: (input) => queued.push(input),
    // Marks the card pictures at these indices as the hinted hold.
    mark(indices) {
      for (const i of marked) view.elements[i].classList.remove('hinted');
      marked = indices;
      for (const i of marked) view.elements[i].classList.add('hinted');
    },
  };
}
