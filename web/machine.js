// The machine in WebAssembly, behind the binding's C interface. Every rule runs in there; this
// only turns its JSON text into objects.
import createMachine from './vilkara.js';

export async function startMachine() {
  const m = await createMachine();
  const text = (pointer) => m.UTF8ToString(pointer);
  return {
    // Every control in list order, with what it needs to be built and its properties now.
    inventory: () => JSON.parse(text(m._vk_inventory())),
    // [[index, {visible, enabled, caption, back, left}], ...]: what changed since the last call.
    changes: () => JSON.parse(text(m._vk_changes())),
    // A click through the machine's entry point, which refuses disabled and hidden controls.
    click: (index) => m._vk_click(index) === 1,
    accepts: (index) => m._vk_accepts(index) === 1,
    advanceTo: (t) => m._vk_advance_to(t),
    now: () => m._vk_now(),
    nextDue: () => {
      const due = m._vk_next_due();
      return due < 0 ? null : due;
    },
    exitRequested: () => m._vk_exit_requested() === 1,
    status: () => text(m._vk_status()),
    state: () => JSON.parse(text(m._vk_state())),
    // The help pages and the buttons' tooltips.
    help: () => JSON.parse(text(m._vk_help())),
  };
}
