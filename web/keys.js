// The keyboard, the pointer and the File menu. Every input goes to the midend through
// `act(fn)`, which runs it against the machine and applies what changed; nothing here decides
// what a button or a key does.

export function wireInput(view, machine, act) {
  const { controls, elements, menu, menuTitle } = view;
  const commands = [...menu.children];
  const commandIndex = (element) => elements.indexOf(element);
  const functionKeys = new Set(controls.filter((c) => c.kind === 'menu' && c.shortcut).map((c) => c.shortcut));

  // ---- Pointer: buttons, cards (a tap is a click) ----
  controls.forEach((c, index) => {
    if (c.kind === 'button' || (c.kind === 'picture' && c.card)) {
      elements[index].addEventListener('click', () => act(() => machine.click(index)));
    }
  });
  // Space and Enter on a focused button are the midend's, so the browser's own click is kept
  // from following them.
  controls.forEach((c, index) => {
    if (c.kind !== 'button') return;
    const button = elements[index];
    button.addEventListener('keydown', (e) => {
      if ((e.key === ' ' || e.key === 'Enter') && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        e.stopPropagation();
        act(() => machine.press(e.key === ' ' ? 'Space' : 'Enter', e.repeat));
      }
    });
    button.addEventListener('keyup', (e) => {
      if (e.key === ' ' || e.key === 'Enter') e.preventDefault();
    });
  });
  commands.forEach((item) => {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      closeMenu(false);
      act(() => machine.click(commandIndex(item)));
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
    if (functionKeys.has(e.key) && !e.altKey) {
      e.preventDefault();
      if (!menu.hidden) closeMenu(false);
      act(() => machine.press(e.key, e.repeat));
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
      // A letter, with or without Alt, is the midend's when some button has it as its access
      // key: it clicks the one usable button that has it, or moves the focus among several.
      let mine = false;
      act(() => (mine = machine.accessKey(key, e.repeat)));
      if (mine) {
        e.preventDefault();
        return;
      }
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
