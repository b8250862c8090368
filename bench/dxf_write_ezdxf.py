#!/usr/bin/python3
"""Times ezdxf writing what bench/dxf_write_bench writes: N LINE records, or
a polyface mesh of a grid of G x G nodes cut as ours is (at most 32767
vertices and faces per mesh).

  dxf_write_ezdxf.py lines N | mesh G
"""
import sys
import time

import ezdxf


def main():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    start = time.perf_counter()
    if sys.argv[1] == "lines":
        for i in range(int(sys.argv[2])):
            msp.add_line((i * 0.125, i % 977 * 0.5, 0.0), (i % 977 * 0.5, i * 0.125, 1.0))
    else:
        n = int(sys.argv[2])
        faces = []
        for i in range(n - 1):
            for j in range(n - 1):
                c = i * n + j
                faces.append((c, c + n, c + n + 1))
                faces.append((c, c + n + 1, c + 1))
        for first in range(0, len(faces), 16000):
            chunk = faces[first:first + 16000]
            mesh = msp.add_polyface()
            mesh.append_faces([[(v // n, v % n, (v // n) * (v % n) % 7 * 0.1) for v in f] for f in chunk])
            mesh.optimize()
    doc.saveas("/tmp/zel_bench_dxf_write_ezdxf.dxf")
    print("ezdxf_seconds", time.perf_counter() - start)


if __name__ == "__main__":
    main()
