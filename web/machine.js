// The machine in WebAssembly, behind the binding's C interface to the midend. Every rule runs in
// there; this only turns its JSON text into objects.
import createMachine from './vilkara.js';

const keyCodes = { Space: 0, Enter: 1, F2: 2, F12: 3, F5: 4 };

// index.html starts compiling the WebAssembly as it parses; the loader only instantiates it.
async function instantiate() {
  const compiled = await window.vilkaraWasm;
  return {
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  };
}

// The machine's calls, to be wired up before the machine is there: start() instantiates it, and
// no other call may come before that has resolved.
export function machineInterface() {
  let m = null;
  const text = (pointer) => m.UTF8ToString(pointer);
  return {
    start: async () => {
      m = await createMachine(await instantiate());
    },
    running: () => m !== null,
    // {controls: [[index, {changed properties}], ...], focus?, status?, exit?}: what changed
    // since the last call, everything on the first.
    changes: () => JSON.parse(text(m._vk_changes())),
    // A click or tap on a button, a menu command or a card.
    click: (index) => m._vk_click(index) === 1,
    // A letter or digit: true when it is some button's access key (the machine takes it).
    accessKey: (key, repeat) => m._vk_access_key(key.charCodeAt(0), repeat ? 1 : 0) === 1,
    // 'Space' or 'Enter' on the focused button, 'F2', 'F12', 'F5'.
    press: (key, repeat) => m._vk_press(keyCodes[key], repeat ? 1 : 0) === 1,
    // The player moved the focus to a control, or (null) off the machine's buttons.
    focused: (index) => m._vk_focused(index ?? -1),
    advanceTo: (t) => m._vk_advance_to(t),
    now: () => m._vk_now(),
    nextDue: () => {
      const due = m._vk_next_due();
      return due < 0 ? null : due;
    },
    state: () => JSON.parse(text(m._vk_state())),
    // Whether leaving now would lose money: credits, a win, or a wallet not as New Game left it.
    moneyInMachine: () => m._vk_money_in_machine() === 1,
    // A command of the core's Trainer menu, as the build described it: {trainer: on or off,
    // lines to show, if any}; and how it stands now: {enabled, checked}.
    menu: (d) => JSON.parse(text(m._vk_menu(d.command, d.check ?? 0, d.needsTrainer ? 1 : 0))),
    menuState: (d) => {
      const state = m._vk_menu_state(d.command, d.check ?? 0, d.needsTrainer ? 1 : 0);
      return { enabled: (state & 1) !== 0, checked: (state & 2) !== 0 };
    },
    // The trainer's tables' worker ready.
    trainerReady: () => m._vk_trainer_ready(),
    // The worker's answer (a line of integers, kept as text so its 64-bit amounts stay exact) to
    // the question the midend asked in changes().advice.
    trainerAnswer: (question, answer) => {
      if (!answer) return false;
      const size = m.lengthBytesUTF8(answer) + 1;
      const pointer = m._malloc(size);
      m.stringToUTF8(answer, pointer, size);
      const taken = m._vk_trainer_answer(...question.deal, ...question.kept, question.stake, pointer) === 1;
      m._free(pointer);
      return taken;
    },
  };
}
