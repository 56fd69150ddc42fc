// The page's help, as the desktop window has it: a Help menu after File (Keys, Rules on F1,
// About) whose pages come from the core, shown in a modal dialog with a heading that Escape
// closes, and the core's tooltip on every machine button. While the help or its menu has the
// keyboard, no key reaches the machine. The build writes the menu and the tooltips into the
// page's HTML and the pages into help.json, which the page fetches at the player's first input,
// so their text is not part of the start.

import { buildListedMenu, shortcutOf } from './menubar.js';

function pageDialog() {
  const dialog = document.createElement('dialog');
  dialog.id = 'help';
  dialog.setAttribute('aria-labelledby', 'helpheading');
  const heading = document.createElement('h1');
  heading.id = 'helpheading';
  heading.tabIndex = -1;
  const body = document.createElement('div');
  body.id = 'helpbody';
  const close = document.createElement('button');
  close.type = 'button';
  close.id = 'helpclose';
  close.textContent = 'Close';
  close.addEventListener('click', () => dialog.close());
  // Closed, the dialog gives the focus back at once: a key pressed straight after must not land
  // on a button inside it that is no longer on screen.
  dialog.addEventListener('close', () => {
    if (dialog.contains(document.activeElement)) document.activeElement.blur();
  });
  dialog.append(heading, body, close);
  return { dialog, heading, body };
}

function fill({ heading, body }, page) {
  heading.textContent = page.title;
  body.textContent = '';
  for (const section of page.sections) {
    const h = document.createElement('h2');
    h.textContent = section.heading;
    body.append(h);
    for (const line of section.lines) {
      const p = document.createElement('p');
      p.textContent = line;
      body.append(p);
    }
  }
}

// At build time: the core's tooltips on the buttons, from the core's {pages, tooltips}, and the
// Help menu as the core's list describes it.
export function buildHelp(help, view, described) {
  for (const [name, tip] of Object.entries(help.tooltips)) {
    const index = view.indexOf(name);
    if (index !== undefined) view.elements[index].title = tip;
  }
  const holder = document.createElement('div');
  holder.id = 'helpholder';
  const { title, menu } = buildListedMenu(described);
  holder.append(title, menu);
  document.getElementById('menubar').append(holder);
}

let pages = null;
// The pages, fetched once: the first input asks for them, so they are in when Help opens.
export function loadHelp() {
  pages ??= fetch('help.json').then((response) => {
    if (!response.ok) throw new Error(`help.json: ${response.status} ${response.statusText}`);
    return response.json();
  });
  return pages;
}

// The live page takes over the menu the build wrote; `view` is the page's controls, `described`
// the core's Help menu, each command naming its page.
export function wireHelp(view, described) {
  const title = document.getElementById(described.id);
  const menu = document.getElementById(described.list);
  view.menuBar.add(title, menu);

  const shown = pageDialog();
  document.body.append(shown.dialog);
  // Keys inside the dialog stay there: the machine's access keys must not act behind it.
  // Escape still closes it, as the dialog's own cancel.
  for (const type of ['keydown', 'keyup']) {
    shown.dialog.addEventListener(type, (e) => {
      if (shown.dialog.open) e.stopPropagation();
    });
  }

  // The dialog opens at once with its heading; the text follows when help.json is in (at once,
  // but for a first input that is this very one).
  let asked = 0;
  function openPage(index, name) {
    view.menuBar.close(false);
    const ask = ++asked;
    shown.heading.textContent = name;
    shown.body.textContent = '';
    shown.dialog.setAttribute('aria-busy', 'true');
    if (!shown.dialog.open) shown.dialog.showModal();
    shown.dialog.scrollTop = 0;
    shown.heading.focus();
    loadHelp().then((all) => {
      if (ask === asked) fill(shown, all.pages[index]);
    }, () => {
      pages = null;  // asked again at the next opening
      if (ask !== asked) return;
      const p = document.createElement('p');
      p.textContent = 'The help did not load. Close it and open it again to try again.';
      shown.body.append(p);
    }).finally(() => {
      if (ask === asked) shown.dialog.removeAttribute('aria-busy');
    });
  }

  const items = [...menu.children];
  items.forEach((item, index) => {
    item.addEventListener('click', () => openPage(described.items[index].help, item.firstChild.textContent));
  });

  // F1 opens the rules from anywhere on the page.
  document.addEventListener('keydown', (e) => {
    const index = shortcutOf(described, e);
    if (index < 0) return;
    e.preventDefault();
    if (!e.repeat) openPage(described.items[index].help, items[index].firstChild.textContent);
  });
}
