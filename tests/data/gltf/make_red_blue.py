#!/usr/bin/env python3
"""Writes red_blue.gltf: one mesh of two triangles side by side, each a
primitive with its own material (PBR base colour red and blue, no texture),
so that the materials sit on the part's sub-shapes, not on the part.
Python standard library only."""
import base64, json, struct, sys


def main(out):
    positions = [0, 0, 0, 1, 0, 0, 0, 1, 0, 1.5, 0, 0, 2.5, 0, 0, 1.5, 1, 0]
    blob = struct.pack("<18f", *positions)
    gltf = {
        "asset": {"version": "2.0", "generator": "make_red_blue.py"},
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "two colours", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0},
                                   {"attributes": {"POSITION": 1}, "material": 1}]}],
        "materials": [
            {"name": "red", "doubleSided": True,
             "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "metallicFactor": 0}},
            {"name": "blue", "doubleSided": True,
             "pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1], "metallicFactor": 0}},
        ],
        "buffers": [{"byteLength": len(blob),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(blob).decode()}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                        {"buffer": 0, "byteOffset": 36, "byteLength": 36}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
            {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3", "min": [1.5, 0, 0],
             "max": [2.5, 1, 0]},
        ],
    }
    with open(out, "w") as f:
        json.dump(gltf, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "red_blue.gltf")
