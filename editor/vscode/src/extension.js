// extension.js: starts penrill-check --lsp for penrill scripts, so that VS Code shows its findings as you type.
'use strict';

const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const settings = vscode.workspace.getConfiguration('penrill');
  const command = settings.get('checkPath') || 'penrill-check';
  const args = ['--lsp'].concat(settings.get('checkArguments') || []);
  const server = { command, args };
  client = new LanguageClient('penrill', 'penrill-check', { run: server, debug: server }, {
    documentSelector: [{ language: 'penrill' }],
    initializationOptions: { debounce: settings.get('checkDelay') },
  });
  context.subscriptions.push(client);
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
