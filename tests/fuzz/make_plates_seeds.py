#!/usr/bin/env python3
"""Writes the seeds of fuzz_kernel_plates into tests/data/corpus/kernel_plates.

One input per kind of loft and plate the target builds (see
tests/fuzz/Fuzz_Plates.hxx for the order of the fields): coaxial circles
(cylinder, cone), a plate through a circle's quarters, a sphere octant with
its tangent planes, points alone; and inputs every tool must refuse: a
section of no length, a NaN centre, a degree over the cap, a line asking
for a section the generator lacks, a constraint of order 2, a NaN point,
points on one line.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'corpus', 'kernel_plates')


def r(x, base=0.0):
    """The byte of a plain value: base + (b - 64) / 16."""
    b = int(round(64 + 16 * (x - base)))
    assert 0 <= b < 250, (x, base)
    return b


def raw(x):
    """A marker byte and the 8 bytes of the double x."""
    return [250] + list(struct.pack('<d', x))


def xyz(x, y, z):
    return [r(x), r(y), r(z)]


def section(kind, centre, normal=(0, 0, 1), radius=2.0, minor=None):
    data = [kind] + xyz(*centre) + xyz(*normal) + [r(radius, 4.0)]
    if kind == 1:
        data += [r(minor, 2.0)]
    return data


def loft(sections, degmin=2, degmax=6, tol=0, line=None, iterations=0):
    data = [0, len(sections)]
    for s in sections:
        data += s
    data += [degmin, degmax, tol]
    data += [0] if line is None else [1, line]
    return data + [iterations]


def plate(curves, points=(), degree=4, per_curve=10, iterations=1, segments=3, degmax=8):
    data = [1, degree, per_curve, iterations, len(curves), len(points)]
    for c in curves:
        data += c
    for p, order in points:
        data += p + [order]
    return data + [segments, degmax]


def arc(first, last, order=0, centre=(0, 0, 0), radius=4.0):
    return [order, 5, r(first), r(last, 2.0)] + section(0, centre, radius=radius)


def sphere_line(first, last, start, direction, radius=8.0):
    return [1, 5, r(first), r(last, 2.0), r(radius, 8.0), r(start[0]), r(start[1]), r(direction[0], 1.0),
            r(direction[1])]


SEEDS = {
    'loft_cylinder.bin': loft([section(0, (0, 0, z)) for z in (0, 1, 2)]),
    'loft_cone.bin': loft([section(0, (0, 0, z), radius=1 + 0.5 * z) for z in (0, 1, 2)]),
    'loft_ellipses_segments.bin': loft([section(1, (0, 0, 0), radius=3, minor=1), section(2, (0, 0, 1), radius=3),
                                        section(1, (0, 1, 2), radius=2, minor=1.5)], degmin=1, degmax=3, tol=2),
    'loft_section_of_no_length.bin': loft([section(0, (0, 0, 0)), section(0, (0, 0, 1), radius=0.0),
                                           section(0, (0, 0, 2))]),
    'loft_nan_tolerance.bin': loft([section(0, (0, 0, z)) for z in (0, 1, 2)], tol=4),
    'loft_degree_over_cap.bin': loft([section(0, (0, 0, z)) for z in (0, 1, 2)], degmax=26),
    'loft_line_asks_for_more.bin': loft([section(0, (0, 0, z)) for z in (0, 1, 2)], line=5),
    'plate_circle_quarters.bin': plate([arc(0.0, 1.5), arc(1.5, 3.0), arc(3.0, 4.5), arc(4.5, 6.25)]),
    'plate_sphere_octant.bin': plate([sphere_line(0.0, 1.5, (0, 0), (1, 0)),
                                      sphere_line(0.0, 1.5, (1.5, 0), (0, 1)),
                                      sphere_line(0.0, 1.5, (0, 0), (0, 1))]),
    'plate_points.bin': plate([], [(xyz(0, 0, 0), 0), (xyz(1, 0, 0.25), 0), (xyz(0, 1, -0.125), 0),
                                   (xyz(1, 1, 0.25), 0), (xyz(0.5, 0.5, 1), 0)]),
    'plate_order_two.bin': plate([arc(0.0, 1.5), arc(1.5, 3.0, order=2), arc(3.0, 4.5)]),
    'plate_nan_point.bin': plate([arc(0.0, 1.5), arc(1.5, 3.0)], [(raw(float('nan')) + [64, 64], 0)]),
    'plate_points_on_a_line.bin': plate([], [(xyz(0, 0, 0), 0), (xyz(1, 1, 1), 0), (xyz(2, 2, 2), 0)]),
}

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(bytes(data))
