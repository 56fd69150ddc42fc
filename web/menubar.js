// The page's menu bar, answering the keyboard and the pointer as the desktop window's does, in
// one place for every menu: Down or Up on a title opens its menu on the first usable command; in
// an open menu Down and Up move over the usable commands and wrap, Left and Right open the
// neighbouring menu, Enter and Space run the command; Escape closes the menu and leaves its title,
// and Escape there (or Tab) gives the keyboard back to where it was. While a menu or a title has
// the keyboard, no letter reaches the machine.

import { buildMenuItem } from './controls.js';

export function createMenuBar() {
  const menus = [];  // {title, menu}, in the order they stand on the bar
  let returnFocus = null;

  const usable = ({ menu }) => [...menu.children].filter(
    (e) => e.matches('[role^="menuitem"]') && e.getAttribute('aria-disabled') !== 'true');
  const openIndex = () => menus.findIndex((m) => !m.menu.hidden);
  const titleIndex = (element) => menus.findIndex((m) => m.title === element);
  const onBar = (element) => menus.some((m) => m.title === element || m.menu.contains(element));

  function remember() {
    const active = document.activeElement;
    if (active && active !== document.body && !onBar(active)) returnFocus = active;
  }
  function hide(m) {
    m.menu.hidden = true;
    m.title.setAttribute('aria-expanded', 'false');
  }
  function open(k, focusFirst = true) {
    remember();
    menus.forEach((m, j) => j !== k && hide(m));
    const m = menus[k];
    m.menu.hidden = false;
    m.title.setAttribute('aria-expanded', 'true');
    const first = usable(m)[0];
    if (focusFirst && first) reach(first);
    else m.title.focus();
  }
  // Closes the open menu; `toTitle` leaves the keyboard on its title, or else it goes back to
  // where it was before the menu bar took it.
  function close(toTitle = false) {
    const k = openIndex();
    if (k >= 0) hide(menus[k]);
    if (toTitle && k >= 0) {
      menus[k].title.focus();
      return;
    }
    const active = document.activeElement;
    if (onBar(active)) {
      if (returnFocus?.isConnected && !returnFocus.disabled && !returnFocus.hidden) returnFocus.focus();
      else active.blur();
    }
    returnFocus = null;
  }
  // A menu taller than the screen scrolls; the command the keyboard reaches is brought wholly
  // into sight (Firefox's focus alone can leave it half under the menu's edge).
  function reach(item) {
    item.focus();
    item.scrollIntoView({ block: 'nearest' });
  }
  function step(items, at, by) {
    if (!items.length) return;
    const next = at < 0 ? (by > 0 ? 0 : items.length - 1) : (at + by + items.length) % items.length;
    reach(items[next]);
  }

  // A key while the menu bar has the keyboard: true when it was the menu bar's.
  function key(e) {
    const active = document.activeElement;
    const k = openIndex();
    const onTitle = titleIndex(active);
    if (k < 0 && onTitle < 0) return false;
    const at = k >= 0 ? k : onTitle;
    switch (e.key) {
      case 'ArrowDown':
      case 'ArrowUp':
        if (k < 0) open(at);
        else step(usable(menus[k]), usable(menus[k]).indexOf(active), e.key === 'ArrowDown' ? 1 : -1);
        return true;
      case 'ArrowRight':
      case 'ArrowLeft': {
        const to = (at + (e.key === 'ArrowRight' ? 1 : -1) + menus.length) % menus.length;
        if (k >= 0) open(to);
        else menus[to].title.focus();
        return true;
      }
      case 'Enter':
      case ' ':
        if (k < 0) open(at);
        else if (menus[k].menu.contains(active) && !e.repeat) active.click();
        return true;
      case 'Escape':
        close(k >= 0);
        return true;
      case 'Tab':
        close(false);
        return true;
      default:
        // Letters stay in the menu bar; function keys go on to their commands.
        return e.key.length === 1;
    }
  }

  document.addEventListener('pointerdown', (e) => {
    if (openIndex() >= 0 && !menus.some((m) => m.title.contains(e.target) || m.menu.contains(e.target))) {
      close(false);
    }
  });

  return {
    // A menu's title and its list of commands; the bar orders them as they stand in the page.
    add(title, menu) {
      menus.push({ title, menu });
      menus.sort((a, b) => (a.title.compareDocumentPosition(b.title) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
      title.addEventListener('click', () => {
        const k = titleIndex(title);
        if (menus[k].menu.hidden) open(k, false);
        else close(true);
      });
    },
    key,
    close,
    // F10: File opens, or whatever is open closes.
    toggleFirst() {
      if (openIndex() >= 0) close(false);
      else open(0);
    },
    // Alt pressed alone: the keyboard goes to File's title, or back if the bar had it.
    toggleTitle() {
      if (openIndex() >= 0 || titleIndex(document.activeElement) >= 0) close(false);
      else {
        remember();
        menus[0].title.focus();
      }
    },
    holdsKeyboard: () => openIndex() >= 0 || titleIndex(document.activeElement) >= 0,
  };
}

// A menu's title for the bar and its empty list of commands.
export function buildMenu(titleId, menuId, name) {
  const title = document.createElement('button');
  title.type = 'button';
  title.id = titleId;
  title.textContent = name;
  title.tabIndex = -1;
  title.setAttribute('role', 'menuitem');
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  const menu = document.createElement('div');
  menu.id = menuId;
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', name);
  menu.hidden = true;
  return { title, menu };
}

// A menu of the core's list ({id, list, title, items: [{id, caption, shortcut, check, enabled}]}):
// its title and its commands, as the core has them on a fresh machine.
export function buildListedMenu(described) {
  const { title, menu } = buildMenu(described.id, described.list, described.title);
  const items = described.items.map((d) => {
    const element = buildMenuItem({ caption: d.caption, shortcut: d.shortcut });
    element.id = d.id;
    if (d.check) {
      element.setAttribute('role', 'menuitemcheckbox');
      element.setAttribute('aria-checked', 'false');
    }
    if (d.enabled === false) element.setAttribute('aria-disabled', 'true');
    menu.append(element);
    return element;
  });
  return { title, menu, items };
}

// The command of `items` whose shortcut this key is: a function key, or a letter pressed alone.
export function shortcutOf(described, e) {
  if (e.ctrlKey || e.metaKey || e.altKey) return -1;
  const key = e.key.length === 1 ? e.key.toUpperCase() : e.key;
  if (e.key.length > 1 && e.shiftKey) return -1;
  return described.items.findIndex((d) => d.shortcut === key);
}
