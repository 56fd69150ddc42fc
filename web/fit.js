// The machine's scale. page.css fits it to the window by itself (so the first screen is painted
// at its size before any script runs); this adds the browser's zoom since the page opened, which
// the fit would otherwise undo, and tells the pictures the scale they are drawn at.
const root = document.documentElement;
const client = document.getElementById('client');

// Zoom shows as a change of the device pixel ratio; the ratio the page opened at counts as no
// zoom (a page opened zoomed fills the window at that zoom).
const opened = devicePixelRatio;

export function fitMachine(view) {
  function fit() {
    const zoom = devicePixelRatio / opened;
    root.style.setProperty('--zoom', String(zoom));
    root.classList.toggle('zoomed', zoom > 1.001);
    // The computed transform needs the styles only, not a layout of the whole machine.
    const { a } = new DOMMatrixReadOnly(getComputedStyle(client).transform);
    view.setScale(a);
  }
  addEventListener('resize', fit);
  fit();
}
