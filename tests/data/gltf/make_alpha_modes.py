#!/usr/bin/env python3
"""Writes alpha_modes.gltf: three unit quads facing +Z side by side, each with
a material of one glTF alpha mode and a texture whose alpha is not opaque.

- OPAQUE: red texels of alpha 60; the alpha must be ignored.
- MASK (cutoff 0.5): a 2x1 texture, green texels of alpha 220 (kept) and 30
  (cut away), sampled nearest.
- BLEND: blue texels of alpha 128.

Python standard library only."""
import base64, json, struct, sys, zlib


def png(width, height, rgba):
    """An RGBA PNG of the given rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rgba)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def data_uri(mime, data):
    return "data:%s;base64,%s" % (mime, base64.b64encode(data).decode())


def main(out):
    textures = [png(1, 1, [[(255, 0, 0, 60)]]),
                png(2, 1, [[(0, 255, 0, 220), (0, 255, 0, 30)]]),
                png(1, 1, [[(0, 0, 255, 128)]])]
    modes = [("OPAQUE", None), ("MASK", 0.5), ("BLEND", None)]
    positions, normals, uvs, indices = [], [], [], []
    for q in range(3):
        x0 = 1.25 * q
        for (x, y, u, v) in [(0, 0, 0, 1), (1, 0, 1, 1), (1, 1, 1, 0), (0, 1, 0, 0)]:
            positions += [x0 + x, y, 0.0]
            normals += [0.0, 0.0, 1.0]
            uvs += [float(u), float(v)]
    for q in range(3):
        base = 4 * q
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    blob = (struct.pack("<%df" % len(positions), *positions) + struct.pack("<%df" % len(normals), *normals)
            + struct.pack("<%df" % len(uvs), *uvs))
    index_offset = len(blob)
    blob += struct.pack("<%dH" % len(indices), *indices)
    nv = 12
    views = [
        {"buffer": 0, "byteOffset": 0, "byteLength": nv * 12, "target": 34962},
        {"buffer": 0, "byteOffset": nv * 12, "byteLength": nv * 12, "target": 34962},
        {"buffer": 0, "byteOffset": nv * 24, "byteLength": nv * 8, "target": 34962},
    ]
    accessors = [
        {"bufferView": 0, "componentType": 5126, "count": nv, "type": "VEC3",
         "min": [0.0, 0.0, 0.0], "max": [1.25 * 2 + 1, 1.0, 0.0]},
        {"bufferView": 1, "componentType": 5126, "count": nv, "type": "VEC3"},
        {"bufferView": 2, "componentType": 5126, "count": nv, "type": "VEC2"},
    ]
    primitives, materials = [], []
    for q, (mode, cutoff) in enumerate(modes):
        views.append({"buffer": 0, "byteOffset": index_offset + 12 * q, "byteLength": 12, "target": 34963})
        accessors.append({"bufferView": len(views) - 1, "componentType": 5123, "count": 6, "type": "SCALAR"})
        primitives.append({"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2},
                           "indices": len(accessors) - 1, "material": q})
        material = {"name": mode.lower(), "alphaMode": mode, "doubleSided": True,
                    "pbrMetallicRoughness": {"baseColorTexture": {"index": q}, "metallicFactor": 0.0,
                                             "roughnessFactor": 1.0}}
        if cutoff is not None:
            material["alphaCutoff"] = cutoff
        materials.append(material)
    gltf = {
        "asset": {"version": "2.0", "generator": "make_alpha_modes.py"},
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "quads", "mesh": 0}],
        "meshes": [{"name": "quads", "primitives": primitives}],
        "materials": materials,
        "samplers": [{"magFilter": 9728, "minFilter": 9728}],
        "images": [{"uri": data_uri("image/png", t)} for t in textures],
        "textures": [{"source": q, "sampler": 0} for q in range(3)],
        "buffers": [{"byteLength": len(blob), "uri": data_uri("application/octet-stream", blob)}],
        "bufferViews": views, "accessors": accessors,
    }
    with open(out, "w") as f:
        json.dump(gltf, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "alpha_modes.gltf")
