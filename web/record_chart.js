// The Record's chart as inline SVG: the credits after each hand as a line with a dot per hand, the
// mistakes marked with squares, on the marks and with the words the core laid out, so the page
// draws what the window draws. A screen reader hears the picture as its summary line.

const NS = 'http://www.w3.org/2000/svg';
// The drawing's own units; the SVG scales to the dialog's width.
// Wide and low, so that on a phone on its side it leaves room for the lines and its text stays
// readable: the legend above the plot, the hands' marks and title below it.
const W = 760, H = 250;
const plot = { left: 78, right: W - 24, top: 34, bottom: H - 46 };

function el(name, attributes = {}, text = '') {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, String(v));
  if (text) e.textContent = text;
  return e;
}

// `chart` as vk_menu hands it over: points [hand, euros, mistake], labels, x and y ranges, their
// marks [value, text], titles, the legend's names and the summary.
export function drawRecordChart(chart) {
  const svg = el('svg', { id: 'recordchart', viewBox: `0 0 ${W} ${H}`, role: 'img', 'aria-label': chart.summary });
  const [x0, x1] = chart.x, [y0, y1] = chart.y;
  const px = (x) => plot.left + ((x - x0) / (x1 - x0)) * (plot.right - plot.left);
  const py = (y) => plot.bottom - ((y - y0) / (y1 - y0)) * (plot.bottom - plot.top);
  const fixed = (v) => v.toFixed(1);

  for (const [at, label] of chart.yTicks) {
    svg.append(el('line', { class: 'grid', x1: plot.left, x2: plot.right, y1: fixed(py(at)), y2: fixed(py(at)) }));
    svg.append(el('text', { class: 'tick', x: plot.left - 6, y: fixed(py(at) + 4), 'text-anchor': 'end' }, label));
  }
  for (const [at, label] of chart.xTicks) {
    svg.append(el('line', { class: 'grid', x1: fixed(px(at)), x2: fixed(px(at)), y1: plot.top, y2: plot.bottom }));
    svg.append(el('text', { class: 'tick', x: fixed(px(at)), y: plot.bottom + 18, 'text-anchor': 'middle' }, label));
  }
  svg.append(el('rect', { class: 'frame', x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top }));
  svg.append(el('text', { class: 'title', x: (plot.left + plot.right) / 2, y: plot.bottom + 38, 'text-anchor': 'middle' }, chart.xTitle));
  const middle = (plot.top + plot.bottom) / 2;
  svg.append(el('text', { class: 'title', x: 18, y: middle, 'text-anchor': 'middle', transform: `rotate(-90 18 ${middle})` }, chart.yTitle));

  const at = chart.points.map(([hand, euros]) => [fixed(px(hand)), fixed(py(euros))]);
  svg.append(el('polyline', { class: 'credits', points: at.map((p) => p.join(',')).join(' ') }));
  // A dot for every hand, a square over each mistake; each says its hand in words to a pointer.
  const points = el('g', { class: 'points' });
  svg.append(points);
  chart.points.forEach(([, , mistake], i) => {
    const [cx, cy] = at[i];
    const dot = el('circle', { class: 'hand', cx, cy, r: 3.5 });
    dot.append(el('title', {}, chart.labels[i]));
    points.append(dot);
    if (!mistake) return;
    const mark = el('rect', { class: 'mistake', x: fixed(cx - 6.5), y: fixed(cy - 6.5), width: 13, height: 13 });
    mark.append(el('title', {}, chart.labels[i]));
    points.append(mark);
  });

  // The legend, above the plot's left end.
  const legend = el('g', { class: 'legend' }), y = 18, x = plot.left;
  legend.append(el('line', { class: 'credits', x1: x, x2: x + 24, y1: y - 4, y2: y - 4 }),
                el('circle', { class: 'hand', cx: x + 12, cy: y - 4, r: 3.5 }),
                el('text', { class: 'tick', x: x + 30, y }, chart.lineName),
                el('rect', { class: 'mistake', x: x + 220, y: y - 10, width: 12, height: 12 }),
                el('text', { class: 'tick', x: x + 238, y }, chart.markName));
  svg.append(legend);
  return svg;
}
