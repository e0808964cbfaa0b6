// vscode_bundle_test.js: the VS Code extension's bundle is whole: it loads with nothing but VS Code's API and
// Node's own modules, and its activation starts penrill-check --lsp through the bundled language client.
// Run as: node vscode_bundle_test.js BUNDLE
'use strict';

const Module = require('module');
const assert = require('assert');
const childProcess = require('child_process');

const bundle = process.argv[2];
const builtins = new Set(Module.builtinModules);

// VS Code's API as far as a client's start reaches: every name answers with a callable that gives
// another, the settings give what the test chose, and nothing is a promise.
function stub(name) {
  const target = function () {};
  return new Proxy(target, {
    get(t, key) {
      if (key === 'then') return undefined;
      if (key === Symbol.toPrimitive) return () => name;
      if (key === 'prototype') return t.prototype;
      return stub(name + '.' + String(key));
    },
    apply() { return stub(name + '()'); },
    construct() { return stub('new ' + name); },
  });
}
const settings = { checkPath: '/opt/penrill-check', checkArguments: ['-Wno-grouping'], checkDelay: 50 };
const vscode = stub('vscode');
const api = new Proxy({}, {
  get(t, key) {
    if (key === 'version') return '1.82.0';
    if (key === 'workspace') {
      return new Proxy({}, {
        get(w, k) {
          if (k === 'getConfiguration') return () => ({ get: (name) => settings[name] });
          if (k === 'workspaceFolders') return undefined;
          return vscode[k];
        },
      });
    }
    return vscode[key];
  },
});

const foreign = [];
const load = Module._load;
Module._load = function (request, parent, isMain) {
  if (request === 'vscode') return api;
  if (parent && parent.filename === require.resolve(bundle) && !builtins.has(request.replace(/^node:/, ''))) {
    foreign.push(request);
  }
  return load.apply(this, arguments);
};

let spawned = null;
childProcess.spawn = (command, args) => {
  spawned = { command, args };
  throw new Error('stopped here by the test');
};

const extension = require(bundle);
assert.deepStrictEqual(foreign, [], 'the bundle needs modules it does not hold: ' + foreign.join(', '));
assert.strictEqual(typeof extension.activate, 'function');
assert.strictEqual(typeof extension.deactivate, 'function');

const context = { subscriptions: [], extensionPath: '/', asAbsolutePath: (p) => p };
Promise.resolve()
  .then(() => extension.activate(context))
  .catch((e) => { if (!spawned) console.error('activation failed: ' + (e && e.stack)); })
  .then(() => {
    assert.ok(spawned, 'activation never started the server');
    assert.strictEqual(spawned.command, '/opt/penrill-check');
    assert.deepStrictEqual(spawned.args, ['--lsp', '-Wno-grouping']);
    assert.strictEqual(context.subscriptions.length, 1);
    console.log('the bundle is whole: it started ' + spawned.command + ' ' + spawned.args.join(' '));
  })
  .catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
