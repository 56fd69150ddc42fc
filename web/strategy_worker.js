// The trainer's worker: builds the strategy tables once, then answers one deal at a time with
// the draws of its every hold counted, as text for the main module to read; and runs practice,
// answering each step with practice as it stands.
import createStrategy from './strategy.js';

const m = await createStrategy();
m._vk_build();

const practiceSteps = {
  start: ({ seed, stake, policy, lines }) => {
    for (const [level, joker, row] of lines) m._vk_practice_line(level, joker, row);
    return m._vk_practice_start(seed, stake, policy);
  },
  toggle: ({ seat }) => m._vk_practice_toggle(seat),
  judge: () => m._vk_practice_judge(),
  next: () => m._vk_practice_next(),
};

onmessage = (e) => {
  if (e.data.practice) {
    const state = m.UTF8ToString(practiceSteps[e.data.practice](e.data));
    postMessage({ practice: state ? JSON.parse(state) : null });
    return;
  }
  const { deal, kept } = e.data;
  const answer = m.UTF8ToString(m._vk_outcomes(...deal, ...kept));
  postMessage({ question: e.data, answer });
};
postMessage({ ready: true });
