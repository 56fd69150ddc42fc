// The hand analyser on the page, loaded the first time it opens: a grid of the pack to pick five
// cards from (the arrow keys move, Space or Enter picks or unpicks), a stake, every hold ranked
// and the chosen hold's why. The pick lives in the trainer's worker, which plays each move in
// turn and answers with every word to show; this only draws and passes the moves on, as the
// window's dialog does.

const style = `
#analyserdialog { box-sizing: border-box; width: min(1100px, calc(100vw - 16px));
  height: min(760px, calc(100vh - 16px)); max-width: none; max-height: none; padding: 8px 12px;
  flex-direction: column; gap: 6px; }
#analyserdialog[open] { display: flex; }
#analyserdialog h2 { margin: 0; font-size: 18px; }
.analyser-top { display: flex; gap: 8px 16px; flex-wrap: wrap; align-items: flex-start; }
#analysercards { display: grid; grid-template-columns: auto repeat(13, auto); gap: 3px; }
#analysercards span { align-self: center; padding-right: 4px; }
#analysercards button { min-width: 30px; height: 26px; padding: 0 3px; font: inherit;
  background: white; color: black; border: 1px solid #888; border-radius: 3px; }
#analysercards button.red { color: #c00000; }
#analysercards button.picked { background: #ffd700; border: 2px solid #806000; font-weight: bold; }
#analysercards button:focus { outline: 2px solid #3874d8; outline-offset: 1px; }
.analyser-side { flex: 1 1 14em; display: flex; flex-direction: column; gap: 6px; }
#analysersaid, #analyserheading { margin: 0; }
.analyser-lists { display: flex; gap: 8px; flex: 1; min-height: 0; }
.analyser-lists ul { flex: 1; overflow: auto; border: 1px solid #888; padding: 4px; }
#analyserholds [aria-selected="true"] { background: #dde8fb; }
#analyserdialog form { display: flex; justify-content: flex-end; margin: 0; }
@media (max-height: 500px) {
  #analyserdialog h2 { display: none; }
  #analysercards button { height: 22px; }
}
`;

export function createAnalyser({ post, drawPanel }) {
  const sheet = document.createElement('style');
  sheet.textContent = style;
  document.head.append(sheet);

  const dialog = document.createElement('dialog');
  dialog.id = 'analyserdialog';
  dialog.setAttribute('aria-labelledby', 'analysertitle');
  dialog.innerHTML = `<h2 id="analysertitle"></h2>
    <div class="analyser-top">
      <div id="analysercards" role="group"></div>
      <div class="analyser-side">
        <label><span id="analyserstakename"></span> <select id="analyserstake"></select></label>
        <p id="analysersaid" role="status" aria-live="polite"></p>
      </div>
    </div>
    <p id="analyserheading"></p>
    <div class="analyser-lists">
      <ul id="analyserholds" class="panel-rows" role="listbox" tabindex="0"
          aria-labelledby="analyserheading"></ul>
      <ul id="analyserwhy" class="panel-rows" tabindex="0"></ul>
    </div>
    <form method="dialog"><button>Close</button></form>`;
  document.body.append(dialog);
  const $ = (id) => dialog.querySelector(`#${id}`);
  const cardsBox = $('analysercards');
  const stake = $('analyserstake');
  const holds = $('analyserholds');
  const why = $('analyserwhy');

  // Keys inside the dialog stay there: the machine's keys must not act behind it.
  for (const type of ['keydown', 'keyup']) {
    dialog.addEventListener(type, (e) => {
      if (dialog.open) e.stopPropagation();
    });
  }

  // The grid: rows of buttons by code, one of them in the Tab order.
  let grid = null;  // [[button]] by row and column
  const buttons = [];
  let at = { row: 0, column: 0 };
  function buildGrid(view) {
    grid = view.rows.map((row, r) => {
      const name = document.createElement('span');
      name.textContent = row.name;
      name.style.gridRow = String(r + 1);
      cardsBox.append(name);
      return row.cards.map(({ code, label }, c) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = `pick${code}`;
        button.textContent = label;
        button.tabIndex = -1;
        button.style.gridRow = String(r + 1);
        button.style.gridColumn = String(c + 2);
        // Hearts and diamonds, codes 1 to 26.
        if (code <= 26) button.classList.add('red');
        button.addEventListener('click', () => {
          moveTo(r, c, false);
          post({ move: 'toggle', code });
        });
        buttons[code] = button;
        cardsBox.append(button);
        return button;
      });
    });
    cardsBox.setAttribute('aria-label', view.words.cards);
    $('analyserstakename').textContent = view.words.stake;
    why.setAttribute('aria-label', view.words.why);
    stake.replaceChildren(...view.stakes.map((text, i) => new Option(text, String(i))));
  }

  function moveTo(row, column, focus = true) {
    row = Math.min(Math.max(row, 0), grid.length - 1);
    column = Math.min(Math.max(column, 0), grid[row].length - 1);
    grid[at.row][at.column].tabIndex = -1;
    at = { row, column };
    grid[row][column].tabIndex = 0;
    if (focus) grid[row][column].focus();
  }
  cardsBox.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const moves = {
      ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0],
    };
    if (moves[e.key]) moveTo(at.row + moves[e.key][0], at.column + moves[e.key][1]);
    else if (e.key === 'Home') moveTo(at.row, 0);
    else if (e.key === 'End') moveTo(at.row, 12);
    else return;
    e.preventDefault();
  });

  stake.addEventListener('change', () => post({ move: 'stake', index: Number(stake.value) }));

  // Moves along the list go to the worker as moves, not places: keys pressed before its answer
  // to the last one still count from where that one left the choice.
  holds.addEventListener('keydown', (e) => {
    const move = { ArrowDown: { by: 1 }, ArrowUp: { by: -1 }, Home: { place: 1 },
      End: { place: holds.children.length } }[e.key];
    if (!move || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    post({ move: 'choose', ...move });
  });
  holds.addEventListener('click', (e) => {
    const option = e.target.closest('[role="option"]');
    if (option) post({ move: 'choose', place: [...holds.children].indexOf(option) + 1 });
  });

  let shownRanked = null;
  let shownWhy = null;
  let opening = false;
  function show(view) {
    if (view.rows && !grid) buildGrid(view);
    for (let code = 1; code < buttons.length; ++code) {
      buttons[code].setAttribute('aria-label', view.names[code]);
      buttons[code].classList.toggle('picked', view.picked[code]);
    }
    stake.value = String(view.stake);
    $('analyserheading').textContent = view.heading;
    if (view.ranked !== shownRanked) {
      shownRanked = view.ranked;
      drawPanel(holds, JSON.parse(view.ranked));
      [...holds.children].forEach((item, i) => {
        item.id = `analyserhold${i + 1}`;
        item.setAttribute('role', 'option');
      });
    }
    [...holds.children].forEach((item, i) => item.setAttribute('aria-selected', String(i + 1 === view.chosen)));
    const current = holds.children[view.chosen - 1];
    if (current) {
      holds.setAttribute('aria-activedescendant', current.id);
      current.scrollIntoView({ block: 'nearest' });
    } else {
      holds.removeAttribute('aria-activedescendant');
    }
    if (view.why !== shownWhy) {
      shownWhy = view.why;
      drawPanel(why, JSON.parse(view.why));
    }
    // A move that did nothing (the first or last hold already chosen) leaves the line as it was.
    if (view.said) $('analysersaid').textContent = view.said;
    if (opening) {
      opening = false;
      // The first picked card, or the ace of hearts, holds the grid's place.
      const first = view.picked.findIndex((p) => p);
      const place = grid.flatMap((row, r) => row.map((b, c) => ({ b, r, c })))
        .find(({ b }) => b === buttons[first > 0 ? first : 1]);
      grid[at.row][at.column].tabIndex = -1;
      at = { row: place.r, column: place.c };
      if (!dialog.open) dialog.showModal();
      moveTo(at.row, at.column);
      delete document.documentElement.dataset.analyserBusy;
    }
  }

  return {
    // Opens under `title`, starting from {cards, stake, doubling} as the core gave them.
    open(title, start) {
      $('analysertitle').textContent = title;
      opening = true;
      document.documentElement.dataset.analyserBusy = '';
      post({ move: 'start', cards: start.cards, stake: start.stake, doubling: start.doubling });
    },
    // The worker's answer to a move.
    answer: show,
  };
}
