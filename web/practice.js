// Practice on the page, as the window has it: a modal dialog over the machine, which takes no key
// while it is open and is left as it was. The drill itself runs in the trainer's worker (the core's
// Practice); this draws what the worker says after each step: five small cards with their locks
// (keys 1 to 5 or clicks), Judge (Enter), Next deal (N), the verdict and why in the panel, and one
// line a screen reader hears.

import { drawPanel } from './panel.js';

export function createPractice() {
  const dialog = document.createElement('dialog');
  dialog.id = 'practicedialog';
  dialog.setAttribute('aria-labelledby', 'practiceheading');
  dialog.innerHTML = '<h2 id="practiceheading"></h2><div id="practicecards"></div>' +
    '<div id="practicebuttons"><button type="button" id="practicejudge"></button>' +
    '<button type="button" id="practicenext"></button>' +
    '<button type="button" id="practiceclose">Close</button></div>' +
    '<p id="practiceline" role="status" aria-live="polite"></p>' +
    '<ol id="practicepanel" class="panel-rows"></ol>';
  document.body.append(dialog);
  const $ = (id) => dialog.querySelector(`#${id}`);
  const judge = $('practicejudge');
  const next = $('practicenext');
  const line = $('practiceline');
  const locks = [];
  for (let seat = 0; seat < 5; ++seat) {
    const lock = document.createElement('button');
    lock.type = 'button';
    lock.id = `practicelock${seat + 1}`;
    lock.className = 'practicelock';
    lock.setAttribute('aria-pressed', 'false');
    lock.innerHTML = '<img alt=""><span></span>';
    lock.hidden = true;
    lock.addEventListener('click', () => step({ practice: 'toggle', seat }));
    $('practicecards').append(lock);
    locks.push(lock);
  }

  let post = null;      // to the worker, once it is ready
  let start = null;     // the drill to start once it is
  let seed = null;      // a test's seed, else a random one per drill
  let outstanding = 0;  // steps the worker has not answered yet
  let focusAfter = null;

  function step(message, focus = null) {
    if (!post || !dialog.open) return;
    ++outstanding;
    dialog.setAttribute('aria-busy', 'true');
    focusAfter = focus ?? focusAfter;
    post(message);
  }
  function begin() {
    const { lines, stake, policy } = start;
    start = null;
    const drawn = seed ?? crypto.getRandomValues(new Uint32Array(1))[0];
    step({ practice: 'start', seed: drawn, stake, policy, lines }, () => locks[0]);
  }

  judge.addEventListener('click', () => {
    if (!judge.disabled) step({ practice: 'judge' }, () => next);
  });
  next.addEventListener('click', () => step({ practice: 'next' }, () => locks[0]));
  $('practiceclose').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    if (dialog.contains(document.activeElement)) document.activeElement.blur();
  });

  // Every key while the dialog is open is the dialog's: none reaches the machine behind it.
  // Enter judges unless a button other than a lock has the focus; Escape is the dialog's cancel.
  document.addEventListener('keydown', (e) => {
    if (!dialog.open) return;
    e.stopPropagation();
    if (e.ctrlKey || e.metaKey || e.altKey || e.repeat) return;
    if (e.key >= '1' && e.key <= '5') {
      e.preventDefault();
      if (!locks[0].disabled) step({ practice: 'toggle', seat: Number(e.key) - 1 });
    } else if (e.key === 'n' || e.key === 'N') {
      e.preventDefault();
      next.click();
    } else if (e.key === 'Enter') {
      const active = document.activeElement;
      if (active?.tagName === 'BUTTON' && !locks.includes(active)) return;
      e.preventDefault();
      judge.click();
    }
  }, true);

  return {
    // Opens practice from the Trainer menu's outcome, under the command's caption.
    open(title, outcome) {
      $('practiceheading').textContent = title;
      judge.textContent = outcome.judge;
      next.textContent = outcome.next;
      start = outcome;
      for (const lock of locks) lock.hidden = true;
      judge.disabled = next.disabled = true;
      line.textContent = outcome.waiting;
      drawPanel($('practicepanel'), []);
      dialog.showModal();
      $('practiceclose').focus();
      if (post) begin();
    },
    // The worker is ready: `send` posts to it.
    ready(send) {
      post = send;
      if (start && dialog.open) begin();
    },
    // The worker's answer to a step: practice as it stands.
    receive(state) {
      outstanding = Math.max(0, outstanding - 1);
      if (!outstanding) dialog.removeAttribute('aria-busy');
      if (!state || !dialog.open) return;
      locks.forEach((lock, k) => {
        const held = (state.held & (1 << k)) !== 0;
        lock.hidden = false;
        lock.disabled = state.judged;
        lock.setAttribute('aria-pressed', String(held));
        lock.setAttribute('aria-label', state.seats[k]);
        lock.querySelector('img').src = `art/cards/${state.deal[k]}.webp`;
        lock.querySelector('span').textContent = state.locks[k];
      });
      judge.disabled = state.judged;
      next.disabled = false;
      drawPanel($('practicepanel'), state.panel);
      line.textContent = state.line;
      if (!outstanding && focusAfter) {
        focusAfter().focus();
        focusAfter = null;
      }
    },
    // For tests: the drills' deals from this seed.
    setSeed(value) {
      seed = value;
    },
  };
}
