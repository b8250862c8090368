#!/usr/bin/env python3
"""Prints the volume, the surface area and the centroid of a binary STL as
its triangles sum them (signed tetrahedra from the origin), one line:
"volume area cx cy cz". Usage: stl_mass.py FILE.stl"""
import math
import struct
import sys


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<I", data, 80)[0]
    volume, area, moment = 0.0, 0.0, [0.0, 0.0, 0.0]
    for i in range(count):
        a, b, c = (struct.unpack_from("<3f", data, 84 + 50 * i + 12 * k) for k in (1, 2, 3))
        v = (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
             + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.0
        volume += v
        for k in range(3):
            moment[k] += v * (a[k] + b[k] + c[k]) / 4.0
        u = [b[k] - a[k] for k in range(3)]
        w = [c[k] - a[k] for k in range(3)]
        n = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
        area += 0.5 * math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
    print("%.12g %.12g %.12g %.12g %.12g" % (volume, area, moment[0] / volume, moment[1] / volume, moment[2] / volume))


if __name__ == "__main__":
    main(sys.argv[1])
