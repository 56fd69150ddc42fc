// The trainer's worker: builds the strategy tables once, then answers one deal at a time with
// the worth of its every hold, as JSON text for the main module to read.
import createStrategy from './strategy.js';

const m = await createStrategy();
m._vk_build();
onmessage = (e) => {
  const { deal, kept, stake } = e.data;
  const answer = m.UTF8ToString(m._vk_evaluate(...deal, ...kept, stake));
  postMessage({ question: e.data, answer });
};
postMessage({ ready: true });
