// The first screen comes in index.html, written at build time from the machine's inventory and
// first report by the page's own controls.js, and inert; the live page takes its controls over
// as they stand, takes input once the machine has started, and says when it is ready. What the
// first screen does not show waits for the player's first input.

import { loadHelp } from './help.js';

// Hands the first screen to the live page: its controls and the Help menu stay, and the Trainer
// menu's title makes way for the live one. It stays inert until the machine has started.
export function takeOverFirstScreen() {
  document.getElementById('menutrainer')?.remove();
}

const loaded = (img) => img.complete ? null : new Promise((resolve) => {
  img.addEventListener('load', resolve, { once: true });
  img.addEventListener('error', resolve, { once: true });
});

// The faces the desktop window uses, subset for the page as "Vilkara Sans": Lato for the buttons
// and the status line, Lato Black Italic for the headings and amounts, Lato Black for the LOCKED
// labels.
const faces = [['VilkaraSans-Regular', '400', 'normal'], ['VilkaraSans-Black', '900', 'normal'],
               ['VilkaraSans-BlackItalic', '900', 'italic']];

// Ready: the live controls built, the pictures on show loaded, and a frame on its way (asked for
// by the frame's taking input); `data-ready` is set in that frame, as the focus is placed. The fonts
// are not waited for: the fallback face stands in for them in the same fixed boxes. They are
// declared only now, so their bytes do not compete with the WebAssembly's and the script's.
export async function whenReady(view) {
  await Promise.all([...document.querySelectorAll('#client img')].filter((img) => !img.hidden).map(loaded));
  performance.mark('vilkara-ready');
  await new Promise((resolve) => requestAnimationFrame(resolve));
  document.documentElement.dataset.ready = '';
  for (const [file, weight, style] of faces) {
    document.fonts.add(new FontFace('Vilkara Sans', `url("fonts/${file}.woff2") format("woff2")`,
                                    { weight, style, display: 'swap' }));
  }
  Promise.all([document.fonts.load('8.5pt "Vilkara Sans"'), document.fonts.load('italic 900 12pt "Vilkara Sans"')])
    .then(() => performance.mark('vilkara-fonts'), () => {});

  // New Game is all the first screen offers: at the first key or touch, fetch the pictures not
  // shown yet, the LOCKED labels' face and the help's pages, so a deal never waits on them.
  const warm = () => {
    removeEventListener('keydown', warm, true);
    removeEventListener('pointerdown', warm, true);
    view.warmPictures();
    document.fonts.load('900 14.25pt "Vilkara Sans"').catch(() => {});
    loadHelp().catch(() => {});
  };
  addEventListener('keydown', warm, true);
  addEventListener('pointerdown', warm, true);
}
