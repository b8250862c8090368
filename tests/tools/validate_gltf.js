#!/usr/bin/env node
// Validates glTF or GLB files with the Khronos validator and prints one
// line per issue of severity error or warning, then a summary line:
//   RESULT errors=<n> warnings=<n>
// Exit code: 0 without errors, 1 with errors in a file, 2 when the validator
// is missing or a file cannot be read.
// The validator is looked up in GLTF_VALIDATOR_DIR (a folder holding
// node_modules/gltf-validator), else build-tools, else the usual module path
// (build_tools_package.js).
'use strict';
const fs = require('fs');
const path = require('path');
const loadBuildToolsPackage = require('./build_tools_package.js');


const validator = loadBuildToolsPackage('gltf-validator', 'GLTF_VALIDATOR_DIR');
if (!validator) {
  console.log('gltf-validator is not installed');
  process.exit(2);
}
// Several files are validated in one run, one after the other; each gets
// its lines, then "RESULT ..." (preceded by "FILE <path>" when there are several).
async function validateFile(file, withName) {
  if (withName)
    console.log('FILE ' + file);
  let data;
  try {
    data = new Uint8Array(fs.readFileSync(file));
  } catch (e) {
    console.log('cannot read ' + file);
    return 2;
  }
  const folder = path.dirname(file);
  try {
    const report = await validator.validateBytes(data, {
      uri: path.basename(file),
      maxIssues: 100,
      externalResourceFunction: (uri) => new Promise((resolve, reject) => {
        fs.readFile(path.join(folder, decodeURIComponent(uri)), (err, bytes) => err ? reject(err.toString()) : resolve(new Uint8Array(bytes)));
      })
    });
    for (const msg of report.issues.messages) {
      if (msg.severity <= 1)
        console.log((msg.severity === 0 ? 'ERROR ' : 'WARNING ') + msg.code + ' ' + msg.pointer + ': ' + msg.message);
    }
    console.log('RESULT errors=' + report.issues.numErrors + ' warnings=' + report.issues.numWarnings);
    return report.issues.numErrors > 0 ? 1 : 0;
  } catch (error) {
    console.log('validation failed: ' + error);
    return 1;
  }
}

(async () => {
  const files = process.argv.slice(2);
  let code = 0;
  for (const file of files)
    code = Math.max(code, await validateFile(file, files.length > 1));
  process.exit(code);
})();
