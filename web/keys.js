// The keyboard and the File menu. Every command ends in the page's input(index), which goes
// through the machine's refusing entry point; nothing here decides what a button does.

export function wireInput(view, machine, input) {
  const { controls, elements, menu, menuTitle } = view;
  const commands = [...menu.children];
  const commandIndex = (element) => elements.indexOf(element);
  const byShortcut = new Map();
  controls.forEach((c, index) => {
    if (c.kind === 'menu' && c.shortcut) byShortcut.set(c.shortcut, index);
  });
  const buttons = controls
    .map((c, index) => ({ c, index }))
    .filter(({ c }) => c.kind === 'button' && c.key);

  // ---- Mouse ----
  controls.forEach((c, index) => {
    if (c.kind === 'button') elements[index].addEventListener('click', () => input(index));
  });
  commands.forEach((item) => {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      closeMenu(false);
      input(commandIndex(item));
    });
  });
  menuTitle.addEventListener('click', () => (menu.hidden ? openMenu(false) : closeMenu(true)));
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target) && e.target !== menuTitle) closeMenu(false);
  });

  // ---- The File menu ----
  let returnFocus = null;
  const usableCommands = () => commands.filter((i) => i.getAttribute('aria-disabled') !== 'true');

  function openMenu(focusFirst) {
    if (menu.hidden) {
      const active = document.activeElement;
      if (active && active !== menuTitle && !menu.contains(active)) returnFocus = active;
    }
    menu.hidden = false;
    menuTitle.setAttribute('aria-expanded', 'true');
    const first = usableCommands()[0];
    if (focusFirst && first) first.focus();
    else menuTitle.focus();
  }

  function closeMenu(keepTitle) {
    menu.hidden = true;
    menuTitle.setAttribute('aria-expanded', 'false');
    if (keepTitle) {
      menuTitle.focus();
      return;
    }
    if (menu.contains(document.activeElement) || document.activeElement === menuTitle) {
      if (returnFocus && returnFocus.isConnected && !returnFocus.disabled && !returnFocus.hidden) {
        returnFocus.focus();
      } else {
        menuTitle.blur();
      }
    }
    returnFocus = null;
  }

  function moveInMenu(step) {
    const usable = usableCommands();
    if (!usable.length) return;
    const at = usable.indexOf(document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : usable.length - 1) : (at + step + usable.length) % usable.length;
    usable[next].focus();
  }

  function menuKey(e) {
    switch (e.key) {
      case 'ArrowDown':
        if (menu.hidden) openMenu(true);
        else moveInMenu(1);
        return true;
      case 'ArrowUp':
        if (menu.hidden) openMenu(true);
        else moveInMenu(-1);
        return true;
      case 'Enter':
      case ' ':
        if (menu.hidden) {
          openMenu(true);
        } else if (menu.contains(document.activeElement)) {
          if (!e.repeat) document.activeElement.click();
        }
        return true;
      case 'Escape':
        if (menu.hidden) closeMenu(false);
        else closeMenu(true);
        return true;
      case 'Tab':
      case 'Alt':
        closeMenu(false);
        return true;
      default:
        return !menu.hidden;  // the open menu holds the keyboard, as a desktop menu does
    }
  }

  // ---- Access keys ----
  // A letter, with or without Alt, clicks the one usable button that has it; when several are
  // usable it moves the focus among them instead, as the desktop window does.
  function accessKey(key) {
    const all = buttons.filter(({ c }) => c.key === key);
    if (!all.length) return false;
    const usable = all.filter(({ index }) => machine.accepts(index));
    if (usable.length === 1) {
      input(usable[0].index);
    } else if (usable.length > 1) {
      const at = usable.findIndex(({ index }) => elements[index] === document.activeElement);
      elements[usable[(at + 1) % usable.length].index].focus();
    }
    return true;
  }

  // ---- One listener for every key ----
  let altAlone = false;
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Alt') {
      altAlone = !e.repeat;
      return;
    }
    altAlone = false;
    if (e.ctrlKey || e.metaKey) return;

    const inMenu = !menu.hidden || document.activeElement === menuTitle;
    if (e.key === 'F10' && !e.altKey) {
      e.preventDefault();
      if (menu.hidden) openMenu(true);
      else closeMenu(false);
      return;
    }
    const command = byShortcut.get(e.key);
    if (command !== undefined && !e.altKey) {
      e.preventDefault();
      // A held F2 or F12 acts once.
      if (!e.repeat) {
        if (!menu.hidden) closeMenu(false);
        input(command);
      }
      return;
    }
    if (inMenu && menuKey(e)) {
      e.preventDefault();
      return;
    }
    if (e.key.length === 1) {
      // Where Alt changes the character (Option on a Mac), the key's place still names it.
      let key = e.key.toLowerCase();
      if (e.altKey && !/^[a-z0-9]$/.test(key)) {
        key = e.code.startsWith('Key') ? e.code.slice(3).toLowerCase()
            : e.code.startsWith('Digit') ? e.code.slice(5) : key;
      }
      if (buttons.some(({ c }) => c.key === key)) {
        e.preventDefault();
        // A held key is one press: it must not deal hand after hand.
        if (!e.repeat) accessKey(key);
        return;
      }
    }
    // A held Enter on a button is one click too.
    if (e.key === 'Enter' && e.repeat && document.activeElement?.classList.contains('button')) {
      e.preventDefault();
    }
  });
  // Alt pressed and released alone takes the keyboard to the menu bar; Down then opens File.
  document.addEventListener('keyup', (e) => {
    if (e.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    e.preventDefault();
    if (document.activeElement === menuTitle || !menu.hidden) closeMenu(false);
    else {
      const active = document.activeElement;
      if (active && active !== document.body) returnFocus = active;
      menuTitle.focus();
    }
  });
  document.addEventListener('pointerdown', () => (altAlone = false), true);
}
