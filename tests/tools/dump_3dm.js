#!/usr/bin/env node
// Dumps what the rhino3dm package (the format publisher's reader, built to
// WebAssembly) sees in 3DM files, as one JSON document on stdout:
//   {"<path>": {"ok":bool, "unitSystem":n, "application":s, "layers":[{name,index,id,material}],
//     "materials":[...], "objects":[{kind,name,layer,material,renderMeshes,
//     vertices,faces,quads,box}]}, ...}
// A B-Rep's figures are those of its faces' render meshes summed (renderMeshes
// of them), its box theirs joined.
// Every call into the package is guarded: a call that throws leaves its
// field null rather than stopping the dump.
// Exit code: 0 after the dump, 2 when the package is missing.
// The package is looked up in RHINO3DM_DIR, then build-tools (build_tools_package.js).
'use strict';
const fs = require('fs');
const loadBuildToolsPackage = require('./build_tools_package.js');

// Table sizes are methods on some tables and properties on others.
function countOf(table) {
  if (!table) return 0;
  const c = guard(() => (typeof table.count === 'function' ? table.count() : table.count));
  return c || 0;
}

function guard(fn) {
  try { const v = fn(); return v === undefined ? null : v; } catch (e) { return null; }
}

function boxOf(rhino, mesh) {
  const b = guard(() => mesh.getBoundingBox());
  if (!b) return null;
  const mn = guard(() => b.min), mx = guard(() => b.max);
  return mn && mx ? [mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]] : null;
}

function meshFigures(mesh) {
  const faces = guard(() => mesh.faces());
  let quads = 0;
  const nbFaces = faces ? guard(() => faces.count) : null;
  if (faces && nbFaces) {
    for (let i = 0; i < nbFaces; ++i) {
      const f = guard(() => faces.get(i));
      if (f && f[2] !== f[3]) ++quads;
    }
  }
  const vertices = guard(() => mesh.vertices().count);
  const normals = guard(() => mesh.normals().count);
  const colours = guard(() => mesh.vertexColors().count);
  const uvs = guard(() => mesh.textureCoordinates().count);
  return { vertices, faces: nbFaces, quads, normals, colours, uvs };
}

function dumpFile(rhino, file) {
  let doc;
  try {
    doc = rhino.File3dm.fromByteArray(new Uint8Array(fs.readFileSync(file)));
  } catch (e) {
    return { ok: false };
  }
  if (!doc) return { ok: false };
  const out = { ok: true };
  const settings = guard(() => doc.settings());
  out.unitSystem = settings ? guard(() => settings.modelUnitSystem.value) : null;
  out.application = guard(() => doc.applicationName);
  out.notes = guard(() => doc.notes);
  out.layers = [];
  const layers = guard(() => doc.layers());
  const nbLayers = countOf(layers);
  for (let i = 0; i < nbLayers; ++i) {
    const l = guard(() => layers.get(i));
    out.layers.push(l ? {
      name: guard(() => l.name), index: guard(() => l.index), id: guard(() => l.id),
      material: guard(() => l.renderMaterialIndex)
    } : null);
  }
  out.materials = [];
  const mats = guard(() => doc.materials());
  const nbMats = countOf(mats);
  for (let i = 0; i < nbMats; ++i) {
    const m = guard(() => mats.get(i));
    if (!m) { out.materials.push(null); continue; }
    const d = guard(() => m.diffuseColor);
    const t = guard(() => m.getBitmapTexture());
    out.materials.push({
      name: guard(() => m.name), id: guard(() => m.id), index: guard(() => m.index),
      diffuse: d ? [d.r, d.g, d.b] : null, transparency: guard(() => m.transparency),
      texture: t ? guard(() => t.fileName) : null
    });
  }
  out.objects = [];
  const objs = guard(() => doc.objects());
  const nbObjs = countOf(objs);
  for (let i = 0; i < nbObjs; ++i) {
    const o = guard(() => objs.get(i));
    if (!o) { out.objects.push(null); continue; }
    const g = guard(() => o.geometry());
    const a = guard(() => o.attributes());
    const rec = {
      kind: g ? guard(() => g.constructor.name) : null,
      name: a ? guard(() => a.name) : null,
      layer: a ? guard(() => a.layerIndex) : null,
      material: a ? guard(() => a.materialIndex) : null,
      materialSource: a ? guard(() => a.materialSource.value) : null,
      isInstanceDefinitionObject: a ? guard(() => a.isInstanceDefinitionObject) : null
    };
    let mesh = null;
    if (g && rec.kind === 'Mesh') mesh = g;
    else if (g && rec.kind === 'Extrusion') {
      // The render mesh type of the mesh cache.
      mesh = guard(() => g.getMesh(rhino.MeshType.Render));
    } else if (g && rec.kind === 'Brep') {
      // The render meshes cached per face: their figures summed, their boxes joined.
      const faces = guard(() => g.faces());
      const nb = faces ? guard(() => faces.count) || 0 : 0;
      rec.renderMeshes = 0;
      for (let f = 0; f < nb; ++f) {
        const fm = guard(() => faces.get(f).getMesh(rhino.MeshType.Render));
        if (!fm) continue;
        ++rec.renderMeshes;
        const fig = meshFigures(fm);
        const box = boxOf(rhino, fm);
        for (const key of Object.keys(fig)) rec[key] = (rec[key] || 0) + (fig[key] || 0);
        if (box) {
          rec.box = rec.box ? [0, 1, 2].map((k) => Math.min(rec.box[k], box[k]))
            .concat([3, 4, 5].map((k) => Math.max(rec.box[k], box[k]))) : box;
        }
      }
    }
    if (mesh) {
      Object.assign(rec, meshFigures(mesh));
      rec.box = boxOf(rhino, mesh);
      rec.renderMeshes = 1;
    }
    out.objects.push(rec);
  }
  return out;
}

async function main() {
  const factory = loadBuildToolsPackage('rhino3dm', 'RHINO3DM_DIR');
  if (!factory) {
    console.log('rhino3dm is not installed');
    process.exit(2);
  }
  const rhino = await factory();
  const result = {};
  for (const file of process.argv.slice(2)) result[file] = dumpFile(rhino, file);
  console.log(JSON.stringify(result));
}

main().catch((e) => { console.log('rhino3dm failed: ' + e); process.exit(2); });
