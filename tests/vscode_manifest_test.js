// vscode_manifest_test.js: the VS Code extension's manifest lets no folder opened choose the program it starts.
// A setting of scope "machine" or "application" is read from the user's settings alone, never from a
// folder's .vscode/settings.json; in a folder not trusted, the restricted settings keep the user's values.
// Run as: node vscode_manifest_test.js PACKAGE_JSON
'use strict';

const assert = require('assert');
const fs = require('fs');

const manifest = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const properties = manifest.contributes.configuration.properties;
// What reaches the command line of the program started.
const launching = ['penrill.checkPath', 'penrill.checkArguments'];

try {
  for (const name of launching) {
    assert.ok(properties[name], name + ' is not a setting of the manifest');
    assert.ok(['machine', 'application'].includes(properties[name].scope),
              name + ' has scope ' + JSON.stringify(properties[name].scope) + ', which a folder can set');
  }
  const untrusted = (manifest.capabilities || {}).untrustedWorkspaces;
  assert.ok(untrusted, 'the manifest declares no capabilities.untrustedWorkspaces');
  assert.strictEqual(untrusted.supported, 'limited');
  const restricted = untrusted.restrictedConfigurations || [];
  for (const name of restricted) assert.ok(properties[name], 'restricted ' + name + ' is not a setting');
  for (const name of launching) assert.ok(restricted.includes(name), name + ' is not restricted in untrusted folders');
  console.log('no folder chooses the program: ' + launching.join(', ') + ' are the user\'s alone');
} catch (e) {
  console.error(e.message);
  process.exit(1);
}
