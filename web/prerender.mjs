// Writes the first screen into index.html at build time: the machine in WebAssembly (the
// binding built with its build-time calls) gives its inventory and status sentence, the page's
// own controls.js builds the elements (in Debian's jsdom), and they are written into the page
// with the style sheet inlined, so a browser paints the start screen from the HTML alone. Every
// control is written, the hidden ones too, but for the cards not on show; the page stays inert
// until main.js takes them over. What it reads of the inventory, which a fresh machine always
// gives the same, is written beside the modules as DATA, for the page's script to carry it built
// in; the help's pages go into HELP, which the page fetches when it needs them.
// Usage: node prerender.mjs TEMPLATE STYLESHEET STAGE MACHINE OUT DATA HELP [--test-menu-item]
// (STAGE: the page's modules; MACHINE: the build-time module, its .wasm beside it; the last, for
// a test, adds a command to the core's Trainer menu first)
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [template, stylesheet, stage, machineModule, out, data, helpOut, testItem] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const { JSDOM } = require('jsdom');  // found through NODE_PATH=/usr/share/nodejs

const createMachine = (await import(pathToFileURL(machineModule))).default;
const machine = await createMachine({ wasmBinary: readFileSync(machineModule.replace(/\.mjs$/, '.wasm')) });
const text = (pointer) => machine.UTF8ToString(pointer);
if (testItem === '--test-menu-item') machine._vk_test_append_menu_item();

const dom = new JSDOM(readFileSync(template, 'utf8'));
const { document } = dom.window;
globalThis.document = document;
const { buildControls } = await import(pathToFileURL(path.join(stage, 'controls.js')));
const { buildHelp } = await import(pathToFileURL(path.join(stage, 'help.js')));
const { buildMenu, createMenuBar } = await import(pathToFileURL(path.join(stage, 'menubar.js')));

const inventory = JSON.parse(text(machine._vk_inventory()));
const help = JSON.parse(text(machine._vk_help()));
// The Trainer and Help menus of the core's list, for the live page to build and wire.
const menus = JSON.parse(text(machine._vk_menus()));
const listed = (id) => menus.find((m) => m.id === id);
// What the live page reads of a control once it has taken the element over, and of a card it
// builds (controls.js).
const kept = ['name', 'kind', 'key', 'shortcut', 'card', 'file', 'width'];
const keptOfCards = [...kept, 'alt', 'top', 'height'];
const live = inventory.map((c) => Object.fromEntries((c.card ? keptOfCards : kept)
  .filter((key) => key in c).map((key) => [key, c[key]])));
// The Trainer menu whole (the live page builds it), of Help (which it adopts) each command's page
// and key.
const liveMenus = menus.map((m) => (m.id === 'menutrainer' ? m : {
  id: m.id, list: m.list, items: m.items.map(({ help, shortcut }) => ({ help, shortcut })),
}));
writeFileSync(data, `{"inventory":${JSON.stringify(live)},"menus":${JSON.stringify(liveMenus)}}\n`);
writeFileSync(helpOut, `${JSON.stringify({ pages: help.pages })}\n`);

const client = document.getElementById('client');
const menuHolder = document.getElementById('menuholder');
const view = buildControls(inventory, client, menuHolder);
// The midend's first report holds every control's state and the status sentence.
const first = JSON.parse(text(machine._vk_changes()));
view.mirror(first.controls);
document.getElementById('status').textContent = first.status;
// The Trainer menu's title after File, as the live page builds it (its commands need the
// machine running, so only the title is drawn here).
view.menuBar = createMenuBar();
const trainer = listed('menutrainer');
menuHolder.append(buildMenu(trainer.id, trainer.list, trainer.title).title);
// The Help menu beside File, and the buttons' tooltips.
buildHelp(help, view, listed('menuhelp'));

// The pictures are chosen for the size they will have once scaled, as the live page chooses
// them (page.css: the machine fills the window; beside its menu and status on a short screen).
const [w, h] = [954, 22 + 559 + 24];
const side = '(orientation: landscape) and (max-height: 500px)';
// The cards not on show (all of them on a fresh machine) are left to the live page to build,
// which keeps a quarter of the HTML's bytes off the first paint. Other hidden pictures have no
// files named yet, so they fetch nothing.
for (const card of document.querySelectorAll('#hand img[hidden]')) card.remove();
for (const img of client.querySelectorAll('img:not([hidden])')) {
  const width = Number(img.getAttribute('width'));
  const stacked = `min(${((width / w) * 100).toFixed(3)}vw, ${((width / h) * 100).toFixed(3)}vh)`;
  const beside = `min(${((width / 559) * 100).toFixed(3)}vh, calc((100vw - 180px) * ${(width / w).toFixed(5)}))`;
  img.setAttribute('sizes', `${side} ${beside}, ${stacked}`);
  img.setAttribute('fetchpriority', 'high');
}

const link = document.querySelector('link[rel="stylesheet"][href="page.css"]');
const style = document.createElement('style');
style.textContent = `\n${readFileSync(stylesheet, 'utf8')}`;
link.replaceWith(style);

writeFileSync(out, dom.serialize() + '\n');
