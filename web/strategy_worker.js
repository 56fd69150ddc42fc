// The trainer's worker: builds the strategy tables once, then answers one deal at a time with
// the draws of its every hold counted, as text for the main module to read; runs practice,
// answering each step with practice as it stands; and plays the hand analyser's moves, answering
// each with all the analyser shows.
import createStrategy from './strategy.js';

// Messages that come while the tables are built wait for them, in order.
const waiting = [];
let answer = null;
onmessage = (e) => (answer ? answer(e) : waiting.push(e));

const m = await createStrategy();
m._vk_build();
const text = (pointer) => m.UTF8ToString(pointer);

// The grid of the pack and the stakes, as the analyser names them; they never change.
function fixedWords() {
  const rows = [];
  for (let row = 0; text(m._vk_picker_row(row)) !== ''; ++row) {
    const cards = [];
    for (let column = 0, code; (code = m._vk_picker_card(row, column)) !== 0; ++column) {
      cards.push({ code, label: text(m._vk_picker_label(code)) });
    }
    rows.push({ name: text(m._vk_picker_row(row)), cards });
  }
  const stakes = [];
  for (let i = 0; text(m._vk_stake_text(i)) !== ''; ++i) stakes.push(text(m._vk_stake_text(i)));
  const [cards, stake, why] = [0, 1, 2].map((k) => text(m._vk_analyser_word(k)));
  return { rows, stakes, words: { cards, stake, why } };
}

function analyserMove({ move, cards, stake, doubling, code, index, place, by }) {
  switch (move) {
    case 'start': {
      const five = [0, 1, 2, 3, 4].map((k) => cards[k] ?? 0);
      return text(m._vk_analyser_start(...five, stake, doubling ? 1 : 0));
    }
    case 'toggle': return text(m._vk_analyser_toggle(code));
    case 'stake': return text(m._vk_analyser_stake(index));
    case 'choose': {
      const to = by === undefined ? place : m._vk_analyser_chosen() + by;
      return text(m._vk_analyser_choose(to));
    }
    default: return '';
  }
}

function analyserView(said, move) {
  const picked = [];
  const names = [];
  for (let code = 1; code <= 53; ++code) {
    picked[code] = m._vk_analyser_picked(code) === 1;
    names[code] = text(m._vk_analyser_name(code));
  }
  return {
    said, picked, names,
    stake: m._vk_analyser_stake_index(),
    chosen: m._vk_analyser_chosen(),
    heading: text(m._vk_analyser_heading()),
    ranked: text(m._vk_analyser_ranked()),
    why: text(m._vk_analyser_why()),
    ...(move === 'start' ? fixedWords() : {}),
  };
}

const practiceSteps = {
  start: ({ seed, stake, policy, lines }) => {
    for (const [level, joker, row] of lines) m._vk_practice_line(level, joker, row);
    return m._vk_practice_start(seed, stake, policy);
  },
  toggle: ({ seat }) => m._vk_practice_toggle(seat),
  judge: () => m._vk_practice_judge(),
  next: () => m._vk_practice_next(),
};

answer = (e) => {
  if (e.data.analyser) {
    const said = analyserMove(e.data.analyser);
    postMessage({ analyser: analyserView(said, e.data.analyser.move) });
    return;
  }
  if (e.data.practice) {
    const state = m.UTF8ToString(practiceSteps[e.data.practice](e.data));
    postMessage({ practice: state ? JSON.parse(state) : null });
    return;
  }
  const { deal, kept } = e.data;
  postMessage({ question: e.data, answer: text(m._vk_outcomes(...deal, ...kept)) });
};
postMessage({ ready: true });
for (const e of waiting.splice(0)) answer(e);
