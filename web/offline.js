// The page kept for playing offline, a new build taken at the next load, and a question before
// money is left in the machine.

// The service worker keeps the whole site once the machine is on screen, so its downloads do
// not compete with the first screen's. A new build's worker installs in the background while the
// page plays on with its own build's files; `onNewBuild` is called once it has taken over, for
// the next load.
export function keepOffline(onNewBuild) {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').then((registration) => {
    registration.addEventListener('updatefound', () => {
      // The first worker of a first visit is no new build.
      if (!navigator.serviceWorker.controller) return;
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'activated') onNewBuild();
      });
    });
    // A player coming back to the page is when a browser would not look for a new build itself.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
  }).catch((e) => console.warn('no offline copy:', e.message));
}

export function guardLeaving(machine) {
  addEventListener('beforeunload', (event) => {
    if (!machine.moneyInMachine()) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers look for
  });
}
