// The Trainer menu of the page: its commands handed to the midend, the strategy tables built in
// a worker the first time the trainer goes on, the midend's questions about each deal answered
// from there, the hint marked on the cards, the trainer's panel under (or beside) the machine and
// the trainer's lists in a dialog, the Record's with its chart.

import { buildListedMenu, shortcutOf } from './menubar.js';
import { drawPanel } from './panel.js';
import { createPractice } from './practice.js';
import { drawRecordChart } from './record_chart.js';

// `described` is the core's Trainer menu, as the build wrote it.
export function wireTrainer({ machine, act, view, menuHolder, described, backToMachine }) {
  const { title, menu, items } = buildListedMenu(described);
  menuHolder.append(title, menu);
  view.menuBar.add(title, menu);

  const dialog = document.createElement('dialog');
  dialog.id = 'trainerdialog';
  dialog.innerHTML = '<h2></h2><pre tabindex="0"></pre><form method="dialog"><button>Close</button></form>';
  document.body.append(dialog);
  // Keys inside the dialog stay there, as in the help's: the machine's access keys must not
  // drop a coin or deal behind it. Escape still closes it, as the dialog's own cancel.
  for (const type of ['keydown', 'keyup']) {
    dialog.addEventListener(type, (e) => {
      if (dialog.open) e.stopPropagation();
    });
  }

  // Practice's dialog is built the first time it is needed, not as the page starts.
  let drill = null;
  const practice = () => (drill ??= createPractice());
  let worker = null;
  let pending = null;  // the question the worker is answering
  const queued = [];   // input that came while it did, played once the answer is in

  // `chart`, the Record's, is drawn above the lines; the lines keep the focus, as in the window.
  function show(heading, lines, chart) {
    dialog.querySelector('h2').textContent = heading;
    dialog.querySelector('#recordchart')?.remove();
    if (chart) dialog.querySelector('h2').after(drawRecordChart(chart));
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
      if (outcome.lines) show(described.items[index].caption, outcome.lines, outcome.chart);
      if (outcome.analyser) openAnalyser(described.items[index].caption, outcome.analyser);
      if (outcome.practice) practice().open(described.items[index].caption, outcome.practice);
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
        practice().ready((message) => worker.postMessage(message));
        return;
      }
      if ('practice' in e.data) {
        practice().receive(e.data.practice);
        return;
      }
      machine.trainerAnswer(e.data.question, e.data.answer);
      pending = null;
      act(() => {});
      while (queued.length && !pending) act(queued.shift());
    };
  }

  // The panel: the newest words lead and are said as they change; the rest are lines that Up and
  // Down read one at a time. F6 moves there and back.
  let panel = null;
  function showPanel(rows) {
    if (!panel) {
      if (!rows.length) return;
      panel = document.createElement('section');
      panel.id = 'trainerpanel';
      panel.setAttribute('aria-label', 'Trainer');
      panel.innerHTML = '<p id="trainerheadline" role="status" aria-live="polite"></p>' +
        '<ul id="trainerrows" class="panel-rows" tabindex="0"></ul>';
      document.getElementById('frame').append(panel);
      const list = panel.querySelector('ul');
      list.addEventListener('keydown', (e) => {
        const items = [...list.children];
        const at = items.indexOf(document.activeElement);
        const to = e.key === 'ArrowDown' ? Math.min(at + 1, items.length - 1)
          : e.key === 'ArrowUp' ? Math.max(at - 1, 0)
          : e.key === 'Home' ? 0 : e.key === 'End' ? items.length - 1 : null;
        if (to === null || !items.length) return;
        e.preventDefault();
        items[to].focus();
      });
    }
    const on = rows.length > 0;
    panel.hidden = !on;
    document.documentElement.classList.toggle('trainer-on', on);
    if (!on) return;
    const headline = panel.querySelector('p');
    if (headline.textContent !== rows[0].text) headline.textContent = rows[0].text;
    const list = panel.querySelector('ul');
    list.setAttribute('aria-label', `Trainer: ${rows[0].text}`);
    const hadFocus = panel.contains(document.activeElement);
    drawPanel(list, rows.slice(1));
    for (const item of list.children) item.tabIndex = -1;
    if (hadFocus) list.focus();
  }
  const panelHasFocus = () => panel !== null && panel.contains(document.activeElement);

  // The commands' keys (H for the hint), where no menu or dialog holds the keyboard.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F6' && !e.altKey && !e.ctrlKey && !e.metaKey) {
      if (dialog.open || view.menuBar.holdsKeyboard()) return;
      e.preventDefault();
      if (e.repeat) return;
      if (panelHasFocus()) backToMachine();
      else if (panel && !panel.hidden) panel.querySelector('ul').focus();
      return;
    }
    const index = shortcutOf(described, e);
    if (index < 0 || e.repeat || items[index].getAttribute('aria-disabled') === 'true') return;
    if (dialog.open || view.menuBar.holdsKeyboard()) return;
    e.preventDefault();
    run(index);
  });

  let marked = [];
  return {
    showPanel,
    // The midend asks for a deal's worth: the worker answers, and input waits for it.
    ask(question) {
      if (!worker) return;
      pending = question;
      worker.postMessage(question);
    },
    waiting: () => pending !== null,
    // For tests: practice's deals from this seed.
    practiceSeed: (seed) => practice().setSeed(seed),
    queue: (input) => queued.push(input),
    // Marks the card pictures at these indices as the hinted hold.
    mark(indices) {
      for (const i of marked) view.elements[i].classList.remove('hinted');
      marked = indices;
      for (const i of marked) view.elements[i].classList.add('hinted');
    },
  };
}
