// The page kept for playing offline, and a question before money is left in the machine.

// The service worker keeps the whole site once the machine is on screen, so its downloads do
// not compete with the first screen's.
export function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy:', e.message));
}

export function guardLeaving(machine) {
  addEventListener('beforeunload', (event) => {
    if (!machine.moneyInMachine()) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers look for
  });
}
