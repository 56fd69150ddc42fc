// The fixture every page test file uses.
import { after, before } from 'node:test';
import { launch, serve } from './harness.mjs';

// The site served and Chromium started once for a test file, both ended after its last test.
// Returns an object whose `server` and `browser` are set once the file's tests begin.
export function sharedBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
