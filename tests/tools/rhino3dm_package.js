// Finds the rhino3dm package (the format publisher's library, built to
// WebAssembly) for the node tools of tests/tools: in RHINO3DM_DIR (a folder
// holding node_modules/rhino3dm), else build-tools/rhino3dm, else the module
// path. Returns the package's factory, or null when it is missing.
'use strict';
const path = require('path');

module.exports = function loadRhino3dm() {
  const dirs = [];
  if (process.env.RHINO3DM_DIR) dirs.push(process.env.RHINO3DM_DIR);
  dirs.push(path.join(__dirname, '..', '..', 'build-tools', 'rhino3dm'));
  for (const dir of dirs) {
    try { return require(path.join(dir, 'node_modules', 'rhino3dm')); } catch (e) { /* next */ }
  }
  try { return require('rhino3dm'); } catch (e) { return null; }
};
