// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ESLint over every script: the page's modules run in the browser, checked against its oldest
// browsers, the tests and benchmarks under node.

import js from '@eslint/js';
import compat from 'eslint-plugin-compat';
import globals from 'globals';

export default [
  { ignores: ['build*/', 'node_modules/'] },
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    // The page's scripts run on the oldest browsers of the browserslist entry in package.json: every
    // API they call must be there, and no syntax newer than ES2022 (top-level await, which the
    // model's module uses, is in all of them).
    files: ['web/**/*.js', '**/dienst.js'],
    ...compat.configs['flat/recommended'],
    languageOptions: { ...compat.configs['flat/recommended'].languageOptions, ecmaVersion: 2022 },
  },
  {
    // The service worker, as the build writes it from its template: linted in the build's folder.
    files: ['**/dienst.js'],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  {
    files: ['tests/**/*.mjs', 'bench/**/*.mjs', 'eslint.config.mjs'],
    languageOptions: { globals: { ...globals.node } },
  },
  {
    // What runs inside the page through the test driver sees the browser's globals.
    files: ['tests/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
  },
  {
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
];
