// The trainer's worker: builds the strategy tables once, then answers one deal at a time with
// the draws of its every hold counted, as text for the main module to read.
import createStrategy from './strategy.js';

const m = await createStrategy();
m._vk_build();
onmessage = (e) => {
  const { deal, kept } = e.data;
  const answer = m.UTF8ToString(m._vk_outcomes(...deal, ...kept));
  postMessage({ question: e.data, answer });
};
postMessage({ ready: true });
