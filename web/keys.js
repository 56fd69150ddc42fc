// The keyboard, the pointer and the File menu's commands. Every input goes to the midend through
// `act(fn)`, which runs it against the machine and applies what changed; nothing here decides
// what a button or a key does.

import { createMenuBar } from './menubar.js';

export function wireInput(view, machine, act) {
  const { controls, elements, menu, menuTitle } = view;
  const commands = [...menu.children];
  const commandIndex = (element) => elements.indexOf(element);
  // The menu's shortcuts, and F5, which says where the player stands.
  const functionKeys = new Set(controls.filter((c) => c.kind === 'menu' && c.shortcut).map((c) => c.shortcut));
  functionKeys.add('F5');

  // ---- Pointer: buttons, cards (a tap is a click) ----
  controls.forEach((c, index) => {
    if (c.kind === 'button' || (c.kind === 'picture' && c.card)) {
      elements[index].addEventListener('click', () => act(() => machine.click(index)));
    }
    // The browser gives a disabled button no click, only the pointer's events: a press and release
    // on it go to the midend, which says why it does nothing.
    if (c.kind === 'button') {
      const button = elements[index];
      let pressed = false;
      button.addEventListener('pointerdown', (e) => (pressed = button.disabled && e.button === 0));
      button.addEventListener('pointerup', (e) => {
        if (pressed && button.disabled && e.button === 0) act(() => machine.click(index));
        pressed = false;
      });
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
  // ---- The menu bar: File here, Trainer and Help add theirs ----
  const bar = createMenuBar();
  view.menuBar = bar;
  bar.add(menuTitle, menu);
  commands.forEach((item) => {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      bar.close(false);
      act(() => machine.click(commandIndex(item)));
    });
  });

  // ---- One listener for every key ----
  let altAlone = false;
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Alt') {
      altAlone = !e.repeat;
      return;
    }
    altAlone = false;
    if (e.ctrlKey || e.metaKey) return;

    if (e.key === 'F10' && !e.altKey) {
      e.preventDefault();
      if (!e.repeat) bar.toggleFirst();
      return;
    }
    if (functionKeys.has(e.key) && !e.altKey) {
      e.preventDefault();
      bar.close(false);
      act(() => machine.press(e.key, e.repeat));
      return;
    }
    if (bar.holdsKeyboard() && bar.key(e)) {
      e.preventDefault();
      return;
    }
    // Space or Enter with no button focused: the midend says what they would press.
    const onMachine = document.activeElement === document.body || document.activeElement?.id === 'client';
    if ((e.key === ' ' || e.key === 'Enter') && !e.altKey && onMachine) {
      e.preventDefault();
      act(() => machine.press(e.key === ' ' ? 'Space' : 'Enter', e.repeat));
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
    bar.toggleTitle();
  });
  document.addEventListener('pointerdown', () => (altAlone = false), true);
}
