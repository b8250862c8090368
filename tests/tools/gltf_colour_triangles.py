#!/usr/bin/env python3
"""Triangles that a glTF file (JSON form) draws in one base colour.

Walks the default scene (every node once per path from a root, so an
instanced mesh counts once per instance) and sums, over the triangle
primitives, the triangles whose material's baseColorFactor equals the given
linear RGB within the tolerance. Prints a JSON object: "coloured" (those
triangles), "total" (all triangles) and "materials" (indices of the
materials of that colour).

Usage: gltf_colour_triangles.py FILE.gltf R G B [--tol T]
"""
import argparse
import json
import sys


def triangles(gltf, primitive):
    mode = primitive.get("mode", 4)
    accessors = gltf.get("accessors", [])
    index = primitive.get("indices", primitive.get("attributes", {}).get("POSITION"))
    if index is None:
        return 0
    count = accessors[index]["count"]
    if mode == 4:
        return count // 3
    if mode in (5, 6):
        return max(count - 2, 0)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("rgb", nargs=3, type=float)
    parser.add_argument("--tol", type=float, default=1e-3)
    args = parser.parse_args()
    with open(args.file, encoding="utf-8") as f:
        gltf = json.load(f)

    materials = gltf.get("materials", [])
    matching = set()
    for i, material in enumerate(materials):
        factor = material.get("pbrMetallicRoughness", {}).get("baseColorFactor", [1, 1, 1, 1])
        if all(abs(a - b) <= args.tol for a, b in zip(factor[:3], args.rgb)):
            matching.add(i)

    nodes = gltf.get("nodes", [])
    meshes = gltf.get("meshes", [])
    scenes = gltf.get("scenes", [])
    roots = scenes[gltf.get("scene", 0)]["nodes"] if scenes else []
    coloured = total = 0
    stack = [(root, 0) for root in roots]
    while stack:
        index, depth = stack.pop()
        if depth > 1000:
            sys.exit("node cycle")
        node = nodes[index]
        if "mesh" in node:
            for primitive in meshes[node["mesh"]].get("primitives", []):
                n = triangles(gltf, primitive)
                total += n
                if primitive.get("material") in matching:
                    coloured += n
        stack.extend((child, depth + 1) for child in node.get("children", []))
    print(json.dumps({"coloured": coloured, "total": total, "materials": sorted(matching)}))


if __name__ == "__main__":
    main()
