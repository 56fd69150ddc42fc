// The page kept for playing offline, and a question before money is left in the machine.

// The service worker keeps the whole site once the machine is on screen, so its downloads do
// not compete with the first screen's.
export function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy:', e.message));
}

const freshWallet = 100000;  // the 10 euros a new game starts with, in ten-thousandths

// Money the player would lose by leaving: credits or winnings in the machine, or a wallet that
// has changed since New Game (coins dropping, or a game's result not yet played out).
export function moneyInMachine(state) {
  return state.credits > 0 || state.winnings > 0 || (state.wallet !== 0 && state.wallet !== freshWallet);
}

export function guardLeaving(machine) {
  addEventListener('beforeunload', (event) => {
    if (!moneyInMachine(machine.state())) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers look for
  });
}
