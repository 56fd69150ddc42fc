// One element per control of the machine, built from its inventory and mirrored by difference.

const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;

// A button's caption as the core gives it: the text, and where its access key stands (-1: none),
// which is underlined.
function fillCaption(element, text, keyAt) {
  element.textContent = '';
  if (keyAt < 0 || keyAt >= text.length) {
    element.append(text);
    return;
  }
  const u = document.createElement('u');
  u.textContent = text[keyAt];
  if (keyAt > 0) element.append(text.slice(0, keyAt));
  element.append(u);
  if (keyAt + 1 < text.length) element.append(text.slice(keyAt + 1));
}

function place(element, c) {
  element.style.top = `${c.top}px`;
  element.style.width = `${c.width}px`;
  element.style.height = `${c.height}px`;
}

function buildButton(c) {
  const b = document.createElement('button');
  b.type = 'button';
  b.className = 'button';
  if (c.key) b.setAttribute('aria-keyshortcuts', `Alt+${c.key.toUpperCase()} ${c.key.toUpperCase()}`);
  place(b, c);
  return b;
}

// The caption as it shows, and apart from it what a screen reader says ("Credits: 1.80 euros"
// for " 1.8"); a label that says nothing of its own is left out of the reading.
function buildLabel(c) {
  const l = document.createElement('div');
  l.className = `label font-${c.font}${c.align === 'centre' ? ' centre' : ''}`;
  l.style.color = rgb(c.fore);
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.setAttribute('aria-hidden', 'true');
  const spoken = document.createElement('span');
  spoken.className = 'spoken';
  l.append(caption, spoken);
  place(l, c);
  return l;
}

function buildPicture(c) {
  const img = document.createElement('img');
  img.className = 'picture';
  img.alt = c.alt;
  img.width = c.width;
  img.height = c.height;
  // Attributes rather than properties, so the page's HTML carries them (the build writes it).
  // Hidden pictures (52 of the cards at any time) load when first shown or at the player's
  // first input.
  img.setAttribute('loading', c.name === 'imgotsikko' ? 'eager' : 'lazy');
  img.setAttribute('decoding', 'async');
  img.draggable = false;
  img.sizes = `${c.width}px`;
  place(img, c);
  return img;
}

// A picture gets its files when it is first shown or at the player's first input: until then
// the browser has nothing to choose among for the sixty that start hidden.
function present(img, c) {
  if (!img.hasAttribute('srcset')) {
    img.srcset = `art/${c.file}.webp ${c.width}w, art/${c.file}@2x.webp ${c.width * 2}w`;
  }
}

// The element covers the pixels the line touches, as the desktop window's line widget does.
function buildLine(c) {
  const [x1, y1, x2, y2] = c.line;
  const d = document.createElement('div');
  d.className = 'line';
  const left = Math.floor(Math.min(x1, x2)), top = Math.floor(Math.min(y1, y2));
  d.style.left = `${left}px`;
  d.style.top = `${top}px`;
  d.style.width = `${Math.ceil(Math.max(x1, x2)) - left + 1}px`;
  d.style.height = `${Math.ceil(Math.max(y1, y2)) - top + 1}px`;
  d.style.background = rgb(c.fore);
  return d;
}

export function buildMenuItem(c) {
  const item = document.createElement('button');
  item.type = 'button';
  item.setAttribute('role', 'menuitem');
  item.tabIndex = -1;
  const caption = document.createElement('span');
  // The machine's commands take their captions from the midend's first report.
  if (c.caption !== undefined) caption.textContent = c.caption;
  item.append(caption);
  if (c.shortcut) {
    const key = document.createElement('span');
    key.textContent = c.shortcut;
    item.append(key);
    item.setAttribute('aria-keyshortcuts', c.shortcut);
  }
  return item;
}

// Builds the controls into `client` and the File menu into `menuHolder`, or with `adopt` takes
// over the ones the page's HTML already holds (written by this same code at build time) and
// builds, hidden, the cards it leaves out. Adopting reads only the inventory's `name`, `kind`,
// `key`, `shortcut`, `card`, `file` and `width`, and a card's `alt`, `top` and `height`.
// Returns the view.
export function buildControls(inventory, client, menuHolder, { adopt = false } = {}) {
  const controls = inventory;
  const elements = [];
  const byName = new Map();
  let hand = null;
  let menu = null;
  const buttons = [];

  function build(c, index) {
    let element;
    switch (c.kind) {
      case 'menu':
        if (c.name === 'menufile') {
          element = document.createElement('button');
          element.type = 'button';
          element.tabIndex = -1;
          element.setAttribute('role', 'menuitem');
          element.setAttribute('aria-haspopup', 'menu');
          element.setAttribute('aria-expanded', 'false');
          menu = document.createElement('div');
          menu.id = 'menu';
          menu.setAttribute('role', 'menu');
          menu.hidden = true;
          menuHolder.append(element, menu);
        } else {
          element = buildMenuItem(c);
          menu.append(element);
        }
        break;
      case 'button':
        element = buildButton(c);
        buttons.push(element);
        break;
      case 'label':
        element = buildLabel(c);
        client.append(element);
        break;
      case 'picture':
        element = buildPicture(c);
        if (c.card) {
          // The cards sit in one group, kept in seat order, so they are read left to right.
          if (!hand) {
            hand = document.createElement('div');
            hand.id = 'hand';
            hand.setAttribute('role', 'group');
            hand.setAttribute('aria-label', 'Cards');
            client.append(hand);
          }
          hand.append(element);
        } else {
          client.append(element);
        }
        break;
      case 'line':
        element = buildLine(c);
        client.append(element);
        break;
    }
    element.id = c.name;
    // The list order is the stacking order, whatever the document order (the machine's own
    // stacking context keeps it under the menu).
    if (c.kind !== 'menu') element.style.zIndex = String(index);
    return element;
  }

  if (adopt) {
    hand = document.getElementById('hand');
    menu = document.getElementById('menu');
  }
  controls.forEach((c, index) => {
    byName.set(c.name, index);
    let element = adopt ? document.getElementById(c.name) : null;
    if (!element) {
      element = build(c, index);
      // Cards the HTML leaves out are not on show.
      if (adopt) element.hidden = true;
    }
    elements.push(element);
  });
  if (!adopt) {
    // The buttons after what they act on, in the machine's tab order: the document order is the
    // tab order, so no element needs a tabindex of its own.
    const tabOrder = (b) => controls[byName.get(b.id)].tab;
    client.append(...buttons.sort((a, b) => tabOrder(a) - tabOrder(b)));
  }

  const cards = hand ? [...hand.children] : [];

  function apply(index, change) {
    const c = controls[index];
    const element = elements[index];
    Object.assign(c, change);
    if ('caption' in change) {
      if (c.kind === 'button') {
        fillCaption(element, c.caption, c.keyAt ?? -1);
      } else if (c.kind === 'label') {
        element.firstChild.textContent = c.caption;
      } else if (c.kind === 'menu' && c.name === 'menufile') {
        // The menu's title comes with the first changes, as every caption does.
        element.textContent = c.caption;
        menu.setAttribute('aria-label', c.caption);
      } else if (c.kind === 'menu') {
        element.firstChild.textContent = c.caption;
      }
    }
    if ('back' in change && (c.kind === 'button' || c.kind === 'label')) {
      element.style.background = rgb(c.back);
    }
    if ('text' in change && c.kind === 'button') element.style.color = rgb(c.text);
    if ('left' in change && c.kind !== 'menu' && c.kind !== 'line') element.style.left = `${c.left}px`;
    if ('enabled' in change) {
      if (c.kind === 'button') element.disabled = !c.enabled;
      else if (c.kind === 'menu') element.setAttribute('aria-disabled', String(!c.enabled));
    }
    // The core's words for a screen reader: a lock says its seat and card, and is a toggle.
    if ('spoken' in change) {
      if (c.kind === 'button') {
        element.setAttribute('aria-label', c.spoken);
      } else if (c.kind === 'label') {
        element.lastChild.textContent = c.spoken;
        if (c.spoken === '') element.setAttribute('aria-hidden', 'true');
        else element.removeAttribute('aria-hidden');
      }
    }
    if ('held' in change) element.setAttribute('aria-pressed', String(c.held));
    if ('visible' in change && c.kind !== 'menu') {
      element.hidden = !c.visible;
      if (c.kind === 'picture' && c.visible) {
        element.setAttribute('loading', 'eager');
        present(element, c);
      }
    }
  }

  // The cards follow in seat order, so they are read left to right.
  function orderHand() {
    const shown = cards.filter((img) => !img.hidden);
    shown.sort((a, b) => controls[byName.get(a.id)].left - controls[byName.get(b.id)].left);
    const order = [...shown, ...cards.filter((img) => img.hidden)];
    if (order.some((img, k) => hand.children[k] !== img)) hand.append(...order);
  }

  return {
    controls,
    elements,
    menu,
    menuTitle: elements[byName.get('menufile')],
    indexOf: (name) => byName.get(name),
    // Applies the machine's changes; true when anything changed.
    mirror(changes) {
      for (const [index, change] of changes) apply(index, change);
      if (changes.length) orderHand();
      return changes.length > 0;
    },
    // Pictures are chosen for the pixels they cover once the machine is scaled.
    setScale(scale) {
      for (const [index, c] of controls.entries()) {
        if (c.kind === 'picture') elements[index].sizes = `${Math.ceil(c.width * scale)}px`;
      }
    },
    // At the first input: fetch the pictures not shown yet, so a deal never waits on them.
    warmPictures() {
      for (const [index, c] of controls.entries()) {
        if (c.kind === 'picture') {
          elements[index].setAttribute('loading', 'eager');
          present(elements[index], c);
        }
      }
    },
  };
}
