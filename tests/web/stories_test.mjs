// The same stories give the same trace in the browser as in the native script driver: each
// story under stories/ runs as index.html?script=NAME in headless Chromium and as
// `escape --script NAME`, and the console's lines and exit code must equal the driver's.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { consoleUntilExit, nativeRun, options, requireWebBuild, servedInChromium } from './harness.mjs';

const { dist, stories, escape } = options(process.argv.slice(2), ['dist', 'stories', 'escape']);
requireWebBuild(dist);

const chromium = servedInChromium([dist, stories]);

for (const name of readdirSync(stories).filter(n => n.endsWith('.txt')).sort()) {
  test(`story ${name}`, async () => {
    const want = nativeRun(escape, path.join(stories, name));
    const url = `${chromium.server.url}index.html?script=${encodeURIComponent(name)}`;
    const got = await consoleUntilExit(chromium.browser, url);
    assert.deepEqual(got.lines, want.lines, `trace of ${name} in the browser differs from the native driver's`);
    assert.equal(got.code, want.code, `exit code of ${name}: expected ${want.code}, got ${got.code}`);
    for (const line of want.code === 0 ? [] : want.errors.split('\n'))
      assert.ok(got.status.includes(line), `the page does not say why ${name} stopped ("${line}"): "${got.status}"`);
  });
}
