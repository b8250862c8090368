// Finds an npm package that scripts/setup installs for the node tools of
// tests/tools: in the folder an environment variable names (a folder holding
// node_modules/<name>), else build-tools/<name>, else the module path.
// Returns the package, or null when it is missing.
'use strict';
const path = require('path');

module.exports = function loadBuildToolsPackage(name, envVar) {
  const dirs = [];
  if (process.env[envVar]) dirs.push(process.env[envVar]);
  dirs.push(path.join(__dirname, '..', '..', 'build-tools', name));
  for (const dir of dirs) {
    try { return require(path.join(dir, 'node_modules', name)); } catch (e) { /* next */ }
  }
  try { return require(name); } catch (e) { return null; }
};
