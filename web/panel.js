// The trainer's panel rows drawn on the page, as the window draws them: each row a list item
// whose text is all a screen reader needs; a cards row shows the five cards small with the hold
// outlined, a bars row one bar per hold compared. It draws what it is given and no more.

export function drawPanel(list, rows) {
  const items = rows.map((row) => {
    const item = document.createElement('li');
    item.className = `row-${row.kind}`;
    if (row.kind === 'cards') {
      const cards = document.createElement('span');
      cards.className = 'panel-cards';
      cards.setAttribute('aria-hidden', 'true');
      row.cards.forEach((code, k) => {
        const img = document.createElement('img');
        img.src = `art/cards/${code}.webp`;
        img.alt = '';
        if (row.marked & (1 << k)) img.className = 'outlined';
        cards.append(img);
      });
      item.append(cards);
    }
    if (row.kind === 'bars') {
      const bars = document.createElement('span');
      bars.className = 'panel-bars';
      bars.setAttribute('aria-hidden', 'true');
      row.bars.forEach((share) => {
        const bar = document.createElement('span');
        // Any chance at all shows as a sliver, so "under 0,1 %" is not drawn as none.
        bar.style.width = share > 0 ? `max(1px, ${(share * 100).toFixed(3)}%)` : '0';
        bars.append(bar);
      });
      item.append(bars);
    }
    const text = document.createElement('span');
    text.className = 'panel-text';
    text.textContent = row.text;
    item.append(text);
    return item;
  });
  list.replaceChildren(...items);
}
