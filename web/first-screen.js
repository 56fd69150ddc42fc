// The first screen comes in index.html, written at build time from the machine's inventory and
// inert; the live controls take its place in one step, and the page says when it is ready. What
// the first screen does not show waits for the player's first input.

export function clearFirstScreen() {
  document.getElementById('client').replaceChildren();
  document.getElementById('menuholder').replaceChildren();
  document.getElementById('helpholder')?.remove();
  document.getElementById('frame').inert = false;
}

const loaded = (img) => img.complete ? null : new Promise((resolve) => {
  img.addEventListener('load', resolve, { once: true });
  img.addEventListener('error', resolve, { once: true });
});

// Ready: the live controls built, the pictures on show loaded, and a frame on its way. The fonts
// are not waited for: the fallback face stands in for them in the same fixed boxes.
export async function whenReady(view) {
  await Promise.all([...document.querySelectorAll('#client img')].filter((img) => !img.hidden).map(loaded));
  await new Promise((resolve) => requestAnimationFrame(resolve));
  performance.mark('vilkara-ready');
  document.documentElement.dataset.ready = '';
  Promise.all([document.fonts.load('8.5pt Lato'), document.fonts.load('italic 900 12pt Lato')])
    .then(() => performance.mark('vilkara-fonts'), () => {});

  // New Game is all the first screen offers: at the first key or touch, fetch the pictures not
  // shown yet and the LOCKED labels' face, so a deal never waits on them.
  const warm = () => {
    removeEventListener('keydown', warm, true);
    removeEventListener('pointerdown', warm, true);
    view.warmPictures();
    document.fonts.load('900 14.25pt Lato').catch(() => {});
  };
  addEventListener('keydown', warm, true);
  addEventListener('pointerdown', warm, true);
}
