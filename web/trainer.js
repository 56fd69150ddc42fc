// The Trainer menu of the page: its commands handed to the midend, the strategy tables built in
// a worker the first time the trainer goes on, the midend's questions about each deal answered
// from there, the hint marked on the cards and the trainer's lists in a dialog.

import { buildListedMenu, shortcutOf } from './menubar.js';
import { drawPanel } from './panel.js';

// `described` is the core's Trainer menu, as the build wrote it.
export function wireTrainer({ machine, act, view, menuHolder, described }) {
  const { title, menu, items } = buildListedMenu(described);
  menuHolder.append(title, menu);
  view.menuBar.add(title, menu);

  const dialog = document.createElement('dialog');
  dialog.id = 'trainerdialog';
  dialog.innerHTML = '<h2></h2><pre tabindex="0"></pre><form method="dialog"><button>Close</button></form>';
  document.body.append(dialog);

  let worker = null;
  let pending = null;  // the question the worker is answering
  const queued = [];   // input that came while it did, played once the answer is in

  function show(heading, lines) {
    dialog.querySelector('h2').textContent = heading;
    const text = dialog.querySelector('pre');
    text.textContent = lines.join('\n');
    text.setAttribute('aria-label', heading);
    dialog.showModal();
    text.focus();
  }

  // The command goes down to the core, which says what to show and how the commands stand now.
  function run(index) {
    act(() => {
      const outcome = machine.menu(described.items[index]);
      described.items.forEach((d, k) => {
        const { enabled, checked } = machine.menuState(d);
        items[k].setAttribute('aria-disabled', String(!enabled));
        if (d.check) items[k].setAttribute('aria-checked', String(checked));
      });
      if (outcome.trainer && !worker) startWorker();
      if (outcome.lines) show(described.items[index].caption, outcome.lines);
      if (outcome.analyser) openAnalyser(described.items[index].caption, outcome.analyser);
    });
  }

  // The hand analyser's code is fetched the first time it opens (not part of the page's script);
  // its moves are played in the worker, in the order they were made.
  let analyser = null;
  async function openAnalyser(caption, start) {
    if (!analyser) {
      const { createAnalyser } = await import(new URL('analyser.js', document.baseURI).href);
      analyser ??= createAnalyser({ post: (move) => worker.postMessage({ analyser: move }), drawPanel });
    }
    analyser.open(caption, start);
  }
  items.forEach((element, index) => {
    element.addEventListener('click', () => {
      if (element.getAttribute('aria-disabled') === 'true') return;
      view.menuBar.close(false);
      run(index);
    });
  });

  function startWorker() {
    worker = new Worker('strategy_worker.js', { type: 'module' });
    worker.onmessage = (e) => {
      if (e.data.analyser) {
        analyser?.answer(e.data.analyser);
        return;
      }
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

  // The commands' keys (H for the hint), where no menu or dialog holds the keyboard.
  document.addEventListener('keydown', (e) => {
    const index = shortcutOf(described, e);
    if (index < 0 || e.repeat || items[index].getAttribute('aria-disabled') === 'true') return;
    if (dialog.open || view.menuBar.holdsKeyboard()) return;
    e.preventDefault();
    run(index);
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
