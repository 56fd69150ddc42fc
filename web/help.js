// The page's help, as the desktop window has it: a Help menu after File (Keys, Rules on F1,
// About) whose pages come from the core, shown in a modal dialog with a heading that Escape
// closes, and the core's tooltip on every machine button. While the help or its menu has the
// keyboard, no key reaches the machine.

import { buildMenuItem } from './controls.js';
import { buildMenu } from './menubar.js';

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

// `help` is the core's {pages, tooltips}; `view` the page's controls.
export function wireHelp(help, view) {
  for (const [name, tip] of Object.entries(help.tooltips)) {
    const index = view.indexOf(name);
    if (index !== undefined) view.elements[index].title = tip;
  }

  const shown = pageDialog();
  document.body.append(shown.dialog);
  // Keys inside the dialog stay there: the machine's access keys must not act behind it.
  // Escape still closes it, as the dialog's own cancel.
  for (const type of ['keydown', 'keyup']) {
    shown.dialog.addEventListener(type, (e) => {
      if (shown.dialog.open) e.stopPropagation();
    });
  }

  function openPage(page) {
    view.menuBar.close(false);
    fill(shown, page);
    if (!shown.dialog.open) shown.dialog.showModal();
    shown.dialog.scrollTop = 0;
    shown.heading.focus();
  }

  // ---- The Help menu ----
  const holder = document.createElement('div');
  holder.id = 'helpholder';
  const { title, menu } = buildMenu('menuhelp', 'helpmenu', 'Help');
  help.pages.forEach((page) => {
    const item = buildMenuItem({ caption: page.title, shortcut: page.shortcut });
    item.addEventListener('click', () => openPage(page));
    menu.append(item);
  });
  holder.append(title, menu);
  document.getElementById('menubar').append(holder);
  view.menuBar.add(title, menu);

  // F1 opens the rules from anywhere on the page.
  const rules = help.pages.find((page) => page.shortcut === 'F1');
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'F1' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    if (!e.repeat && rules) openPage(rules);
  });
}
