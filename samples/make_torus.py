#!/usr/bin/env python3
"""Writes the bundled sample: a torus as a binary STL (32 x 16 quads, 1024 triangles)."""
import math
import struct
import sys

def torus(major=30.0, minor=10.0, nu=32, nv=16):
    def point(i, j):
        u = 2.0 * math.pi * (i % nu) / nu
        v = 2.0 * math.pi * (j % nv) / nv
        r = major + minor * math.cos(v)
        return (r * math.cos(u), r * math.sin(u), minor * math.sin(v))
    for i in range(nu):
        for j in range(nv):
            a, b, c, d = point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)
            yield (a, b, c)
            yield (a, c, d)

def normal(tri):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = tri
    ux, uy, uz = bx - ax, by - ay, bz - az
    vx, vy, vz = cx - ax, cy - ay, cz - az
    n = (uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx)
    length = math.sqrt(sum(c * c for c in n)) or 1.0
    return tuple(c / length for c in n)

def main(path):
    tris = list(torus())
    with open(path, "wb") as out:
        out.write(b"Zelvora sample torus".ljust(80, b" "))
        out.write(struct.pack("<I", len(tris)))
        for tri in tris:
            out.write(struct.pack("<3f", *normal(tri)))
            for p in tri:
                out.write(struct.pack("<3f", *p))
            out.write(b"\0\0")

if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "torus.stl")
