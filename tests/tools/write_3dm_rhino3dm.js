#!/usr/bin/env node
// Writes 3DM fixtures of the current file version with the rhino3dm package
// (the format publisher's library, built to WebAssembly), used as a black box:
// the layouts it writes are the ones the current modeller writes, which our
// own writer (make_3dm.py) does not produce.
//
//   write_3dm_rhino3dm.js OUTPUT_FOLDER
//
// current_materials.3dm: materials with a name, a diffuse colour, a
//   transparency and a bitmap texture, used by mesh objects from the object
//   and from its layer.
// extrusion_meshes.3dm: box extrusions whose mesh cache holds a render mesh
//   (next to an analysis mesh), only a preview mesh, or nothing.
// The package is looked up in RHINO3DM_DIR, then build-tools (build_tools_package.js). Ids are random: the
// files differ from run to run in their ids only.
'use strict';
const fs = require('fs');
const path = require('path');
const loadBuildToolsPackage = require('./build_tools_package.js');

// A mesh of quadrangles (4 indices) and triangles (3 indices) on points.
function meshOf(rhino, points, faces) {
  const mesh = new rhino.Mesh();
  for (const p of points) mesh.vertices().add(p[0], p[1], p[2]);
  for (const f of faces) {
    if (f.length === 4) mesh.faces().addQuadFace(f[0], f[1], f[2], f[3]);
    else mesh.faces().addTriFace(f[0], f[1], f[2]);
  }
  return mesh;
}

function attributes(rhino, name, layer, material) {
  const a = new rhino.ObjectAttributes();
  a.name = name;
  a.layerIndex = layer;
  if (material !== undefined) {
    a.materialSource = rhino.ObjectMaterialSource.MaterialFromObject;
    a.materialIndex = material;
  }
  return a;
}

function write(rhino, doc, file) {
  const options = new rhino.File3dmWriteOptions();
  options.version = 8;
  fs.writeFileSync(file, doc.toByteArrayOptions(options));
}

function currentMaterials(rhino, file) {
  const doc = new rhino.File3dm();
  doc.settings().modelUnitSystem = rhino.UnitSystem.Millimeters;
  const materials = [
    ['red plastic', [200, 30, 40], 0.0, null],
    ['glass', [180, 220, 250], 0.6, null],
    ['wood', [150, 100, 50], 0.25, 'wood.png']];
  for (const [name, rgb, transparency, bitmap] of materials) {
    const m = new rhino.Material();
    m.name = name;
    m.diffuseColor = { r: rgb[0], g: rgb[1], b: rgb[2], a: 255 };
    m.transparency = transparency;
    if (bitmap) m.setBitmapTextureFilename(bitmap);
    doc.materials().add(m);
  }
  const plain = new rhino.Layer();
  plain.name = 'Default';
  doc.layers().add(plain);
  const painted = new rhino.Layer();
  painted.name = 'Painted';
  painted.renderMaterialIndex = 0;
  doc.layers().add(painted);
  const square = (x) => [[x, 0, 0], [x + 1, 0, 0], [x + 1, 1, 0], [x, 1, 0]];
  doc.objects().addMesh(meshOf(rhino, square(0), [[0, 1, 2, 3]]), attributes(rhino, 'wooden quad', 0, 2));
  doc.objects().addMesh(meshOf(rhino, square(2), [[0, 1, 2], [0, 2, 3]]), attributes(rhino, 'glass pane', 0, 1));
  doc.objects().addMesh(meshOf(rhino, square(4), [[0, 1, 2, 3]]), attributes(rhino, 'layer coloured', 1));
  write(rhino, doc, file);
}

function extrusionMeshes(rhino, file) {
  const doc = new rhino.File3dm();
  doc.settings().modelUnitSystem = rhino.UnitSystem.Millimeters;
  const m = new rhino.Material();
  m.name = 'steel';
  m.diffuseColor = { r: 90, g: 100, b: 110, a: 255 };
  doc.materials().add(m);
  const box = (x) => rhino.Extrusion.createBoxExtrusion(new rhino.Box(new rhino.BoundingBox([x, 0, 0], [x + 10, 20, 30])), true);
  // The analysis mesh goes in first and is larger, so that taking it for the
  // render mesh shows in the counts and the box.
  const meshed = box(0);
  meshed.setMesh(meshOf(rhino, [[0, 0, 0], [12, 0, 0], [12, 20, 0], [0, 20, 0], [0, 0, 35]],
    [[0, 1, 2, 3], [0, 1, 4]]), rhino.MeshType.Analysis);
  meshed.setMesh(meshOf(rhino, [[0, 0, 0], [10, 0, 0], [10, 20, 30]], [[0, 1, 2]]), rhino.MeshType.Render);
  doc.objects().addExtrusion(meshed, attributes(rhino, 'meshed', 0, 0));
  const preview = box(20);
  preview.setMesh(meshOf(rhino, [[20, 0, 0], [30, 0, 0], [30, 20, 30]], [[0, 1, 2]]), rhino.MeshType.Preview);
  doc.objects().addExtrusion(preview, attributes(rhino, 'preview only', 0));
  doc.objects().addExtrusion(box(40), attributes(rhino, 'bare', 0));
  write(rhino, doc, file);
}

async function main() {
  const out = process.argv[2];
  if (!out) {
    console.log('usage: write_3dm_rhino3dm.js OUTPUT_FOLDER');
    process.exit(2);
  }
  const factory = loadBuildToolsPackage('rhino3dm', 'RHINO3DM_DIR');
  if (!factory) {
    console.log('rhino3dm is not installed');
    process.exit(2);
  }
  const rhino = await factory();
  currentMaterials(rhino, path.join(out, 'current_materials.3dm'));
  extrusionMeshes(rhino, path.join(out, 'extrusion_meshes.3dm'));
}

main().catch((e) => { console.log('rhino3dm failed: ' + e); process.exit(2); });
