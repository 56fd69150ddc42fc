// The page's help, as the desktop window has it: a Help menu after File (Keys, Rules on F1,
// About) whose pages come from the core, shown in a modal dialog with a heading that Escape
// closes, and the core's tooltip on every machine button. While the help or its menu has the
// keyboard, no key reaches the machine.

import { buildMenuItem } from './controls.js';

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
    closeMenu(false);
    // An open File menu closes as Escape closes it.
    if (!view.menu.hidden) {
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    }
    fill(shown, page);
    if (!shown.dialog.open) shown.dialog.showModal();
    shown.dialog.scrollTop = 0;
    shown.heading.focus();
  }

  // ---- The Help menu ----
  const holder = document.createElement('div');
  holder.id = 'helpholder';
  const title = document.createElement('button');
  title.type = 'button';
  title.id = 'menuhelp';
  title.textContent = 'Help';
  title.tabIndex = -1;
  title.setAttribute('role', 'menuitem');
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  const menu = document.createElement('div');
  menu.id = 'helpmenu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', 'Help');
  menu.hidden = true;
  const items = help.pages.map((page) => {
    const item = buildMenuItem({ caption: page.title, shortcut: page.shortcut });
    item.addEventListener('click', () => openPage(page));
    menu.append(item);
    return item;
  });
  holder.append(title, menu);
  const menubar = document.getElementById('menubar');
  menubar.append(holder);

  let returnFocus = null;
  function openMenu() {
    const active = document.activeElement;
    if (menu.hidden && active && active !== document.body && !menubar.contains(active)) {
      returnFocus = active;
    }
    menu.hidden = false;
    title.setAttribute('aria-expanded', 'true');
    items[0].focus();
  }
  function closeMenu(keepTitle) {
    if (menu.hidden) return;
    menu.hidden = true;
    title.setAttribute('aria-expanded', 'false');
    if (keepTitle) title.focus();
    else if (holder.contains(document.activeElement)) {
      if (returnFocus?.isConnected && !returnFocus.disabled && !returnFocus.hidden) returnFocus.focus();
      else document.activeElement.blur();
    }
    returnFocus = null;
  }

  title.addEventListener('click', () => (menu.hidden ? openMenu() : closeMenu(true)));
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !holder.contains(e.target)) closeMenu(false);
  });

  // The open menu holds the keyboard, as a desktop menu does.
  holder.addEventListener('keydown', (e) => {
    const onTitle = e.target === title;
    if (onTitle && menu.hidden) {
      if (['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(e.key)) {
        e.preventDefault();
        e.stopPropagation();
        openMenu();
      } else if (e.key === 'ArrowLeft') {
        e.preventDefault();
        e.stopPropagation();
        toFile();
      }
      return;
    }
    if (menu.hidden) return;
    e.stopPropagation();
    const at = items.indexOf(document.activeElement);
    switch (e.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        e.preventDefault();
        const step = e.key === 'ArrowDown' ? 1 : -1;
        items[(at + step + items.length) % items.length].focus();
        break;
      }
      case 'Escape':
        e.preventDefault();
        closeMenu(true);
        break;
      case 'ArrowLeft':
        e.preventDefault();
        closeMenu(false);
        toFile();
        break;
      case 'Tab':
        closeMenu(false);
        break;
      case 'Enter':
      case ' ':
        break;  // the focused item's own click
      default:
        e.preventDefault();
    }
  });

  // Left and Right move between File and Help, as on a desktop menu bar.
  const fileTitle = view.menuTitle;
  function toFile() {
    fileTitle.focus();
    fileTitle.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', bubbles: true }));
  }
  document.getElementById('menuholder').addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowRight' || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    e.stopPropagation();
    if (!view.menu.hidden) {
      // File closes as Escape closes it, then Help opens.
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    }
    openMenu();
  });

  // F1 opens the rules from anywhere on the page.
  const rules = help.pages.find((page) => page.shortcut === 'F1');
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'F1' || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    if (!e.repeat && rules) openPage(rules);
  });
}
