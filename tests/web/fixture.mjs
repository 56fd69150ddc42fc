// The fixture every page test file uses.
import { after, before, describe } from 'node:test';
import { browserNames, launch, serve } from './harness.mjs';

// The site served and a browser started for a group of tests, both ended after its last test.
// Returns an object whose `server` and `browser` are set once the tests begin.
export function sharedBrowser(name = 'chromium') {
  const shared = { server: null, browser: null, name };
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch(name);
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// The same tests in each browser (those of `only` among the chosen ones), each group with its own
// browser and server: body(shared) declares the tests.
export function inEachBrowser(body, only = ['chromium', 'firefox']) {
  for (const name of browserNames.filter((n) => only.includes(n))) {
    describe(`in ${name}`, () => body(sharedBrowser(name)));
  }
}
