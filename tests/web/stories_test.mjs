// The same stories give the same trace in the browser as in the native script driver: each
// story under stories/ runs as index.html?script=NAME in headless Chromium and as
// `escape --script NAME`, and the console's lines and exit code must equal the driver's.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { consoleUntilExit, launchChromium, nativeRun, options, requireWebBuild, serve } from './harness.mjs';

const { dist, stories, escape } = options(process.argv.slice(2), ['dist', 'stories', 'escape']);
requireWebBuild(dist);

let server;
let browser;
before(async () => {
  server = await serve([dist, stories]);
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  server?.close();
});

for (const name of readdirSync(stories).filter(n => n.endsWith('.txt')).sort()) {
  test(`story ${name}`, async () => {
    const want = nativeRun(escape, path.join(stories, name));
    const got = await consoleUntilExit(browser, `${server.url}index.html?script=${encodeURIComponent(name)}`);
    assert.deepEqual(got.lines, want.lines, `trace of ${name} in the browser differs from the native driver's`);
    assert.equal(got.code, want.code, `exit code of ${name}: expected ${want.code}, got ${got.code}`);
    for (const line of want.code === 0 ? [] : want.errors.split('\n'))
      assert.ok(got.status.includes(line), `the page does not say why ${name} stopped ("${line}"): "${got.status}"`);
  });
}
