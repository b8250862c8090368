#!/usr/bin/env python3
"""Writes the seeds of fuzz_numerics into tests/data/corpus/numerics.

One input per kind of curve and surface the target builds (see
tests/fuzz/Fuzz_Geometry.hxx for the order of the fields), with the points
where searches are hardest: on an axis, at a pole, at a cone's apex, inside
a torus whose minor radius reaches the major one, on a collapsed edge.
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'corpus', 'numerics')


def r(x, base=0.0):
    """The byte of a plain value: base + (b - 64) / 16."""
    b = int(round(64 + 16 * (x - base)))
    assert 0 <= b < 250, (x, base)
    return b


def pnt(x, y, z, base=(0.0, 0.0, 0.0)):
    return [r(x, base[0]), r(y, base[1]), r(z, base[2])]


def axes(o=(0, 0, 0), n=(0, 0, 1), x=(1, 0, 0)):
    return pnt(*o) + pnt(*n, base=(0, 0, 1)) + pnt(*x, base=(1, 0, 0))


def knots(degree, values, mults, adjust=1):
    """ReadKnots: degree, count, (value, multiplicity) pairs, pole count adjustment (1 = as the rule asks)."""
    data = [degree, len(values)]
    u = 0.0
    for v, m in zip(values, mults):
        data += [r(v, u + 4.0), m]
        u = v
    return data + [adjust]


def near(param, scale_exp, offset, param_base):
    """CheckCurve / CheckSurface: the parameter(s) of the point and its offset."""
    params = [r(p, b) for p, b in zip(param, param_base)]
    return params + [1, scale_exp + 12] + pnt(*offset)


def raw(nb_params, point):
    """CheckCurve / CheckSurface: a point given by its coordinates (mode byte 0)."""
    return [64] * nb_params + [0] + pnt(*point)


def tail(seed, count=48):
    rng = random.Random(seed)
    return [rng.randrange(48, 100) for _ in range(count)]


def grid(nu, nv, f):
    return [b for i in range(nu) for j in range(nv) for b in pnt(*f(i, j))]


SEEDS = {}
# curves: kind byte (bit 16 clear), flags (1 periodic, 2 rational, 4 offset, 8 trimmed)
SEEDS['curve_line.bin'] = [0, 0] + pnt(1, 2, 0) + pnt(1, 1, 0, base=(1, 0, 0)) + near([0.5], 0, (0, 1, 0), [0.0])
SEEDS['curve_circle_axis_point.bin'] = [1, 0] + axes() + [r(2, 2.0)] + raw(1, (0, 0, 1))
SEEDS['curve_ellipse.bin'] = [2, 0] + axes() + [r(3, 3.0), r(1, 1.0)] + near([0.5], 0, (0.5, 0.25, 0), [3.14159])
SEEDS['curve_hyperbola.bin'] = [3, 0] + axes() + [r(2, 2.0), r(1, 1.0)] + near([0.5], 0, (-1, 1, 0), [0.0])
SEEDS['curve_parabola.bin'] = [4, 0] + axes() + [r(1, 1.0)] + near([1.0], 1, (-1, 0.5, 0), [0.0])
SEEDS['curve_bspline_cubic.bin'] = ([5, 0] + knots(3, [0, 1, 2, 3, 4], [4, 1, 1, 1, 4])
                                     + [b for i in range(7) for b in pnt(i, (i % 2) * 2, 0)]
                                     + near([1.5], 0, (0, 1, 1), [2.0]))
SEEDS['curve_bspline_periodic_rational.bin'] = ([5, 3] + knots(2, [0, 1, 2, 3, 4], [1, 1, 1, 1, 1])
                                                 + pnt(2, 0, 0) + pnt(0, 2, 0) + pnt(-2, 0, 0) + pnt(0, -2, 0)
                                                 + [r(1, 5.0), r(2, 5.0), r(1, 5.0), r(2, 5.0)]
                                                 + near([3.0], 0, (0.1, 0.1, 0), [2.0]))
# poles collapsing on one point: a near-degenerate spline
SEEDS['curve_bspline_collapsed_poles.bin'] = ([5, 0] + knots(3, [0, 1], [4, 4])
                                               + pnt(0, 0, 0) + pnt(0, 0, 0.0625) + pnt(0, 0, 0.0625) + pnt(0, 0, 0)
                                               + near([0.5], -8, (1, 0, 0), [0.5]))
SEEDS['curve_bezier.bin'] = [6, 0, 3] + pnt(0, 0, 0) + pnt(1, 3, 0) + pnt(2, -3, 0) + pnt(3, 0, 1) + near(
    [0.5], 0, (0, 0.5, 0), [0.5])
SEEDS['curve_offset_circle.bin'] = [1, 4] + axes() + [r(2, 2.0)] + [r(0.5)] + pnt(0, 0, 1, base=(0, 0, 1)) + near(
    [1.0], 0, (0, 0, 0), [3.14159])
SEEDS['curve_trimmed_ellipse.bin'] = [2, 8] + axes() + [r(3, 3.0), r(1, 1.0)] + [r(-1, -3.14159), r(2, 3.14159)] + near(
    [0.0], 0, (1, 1, 0), [0.5])
# surfaces: kind byte with bit 16 set
S = 16
SEEDS['surface_plane.bin'] = [S + 0, 0] + axes() + near([1, 2], 0, (0, 0, 1), [0.0, 0.0])
SEEDS['surface_cylinder_axis.bin'] = [S + 1, 0] + axes() + [r(2, 2.0)] + raw(2, (0, 0, 1))
SEEDS['surface_cylinder_seam.bin'] = [S + 1, 0] + axes() + [r(2, 2.0)] + near([0, 1], -6, (1, 0, 0), [3.14159, 0.0])
# the apex of a cone of half angle 0.5 / 8 * 8 = 0.5 and radius 1: at v = -2
SEEDS['surface_cone_apex.bin'] = [S + 2, 0] + axes() + [r(4, 0.5), r(1, 1.0)] + near([0, -2.0], -10, (0, 0, -0.125),
                                                                                     [3.14159, 0.0])
SEEDS['surface_sphere_pole.bin'] = [S + 3, 0] + axes() + [r(2, 2.0)] + raw(2, (0, 0.0625, 2.0625))
SEEDS['surface_sphere_centre.bin'] = [S + 3, 0] + axes() + [r(2, 2.0)] + raw(2, (0, 0, 0))
SEEDS['surface_torus_inside.bin'] = [S + 4, 0] + axes() + [r(3, 3.0), r(1, 1.0)] + raw(2, (3, 0, 0.25))
# minor radius past the major one: the torus passes through its axis
SEEDS['surface_torus_through_axis.bin'] = [S + 4, 0] + axes() + [r(1, 3.0), r(2, 1.0)] + raw(2, (0, 0, 0.25))
SEEDS['surface_bspline_bicubic.bin'] = ([S + 5, 0] + knots(3, [0, 1, 2], [4, 1, 4]) + knots(3, [0, 1, 2], [4, 1, 4])
                                         + grid(5, 5, lambda i, j: (i, j, ((i + j) % 3) * 0.5))
                                         + near([1, 1], 0, (0, 0, 1), [1.0, 1.0]))
# a row of poles on one point: a collapsed edge
SEEDS['surface_bspline_collapsed_edge.bin'] = ([S + 5, 0] + knots(2, [0, 1], [3, 3]) + knots(2, [0, 1], [3, 3])
                                                + grid(3, 3, lambda i, j: (0, 0, 0) if i == 0 else (i, j - 1, 0.5 * j))
                                                + near([0, 0.5], -8, (0, 0, 0.125), [0.5, 0.5]))
SEEDS['surface_bspline_periodic.bin'] = ([S + 5, 1] + knots(2, [0, 1, 2, 3], [1, 1, 1, 1])
                                          + knots(1, [0, 1], [2, 2])
                                          + grid(3, 2, lambda i, j: ((2, 0, 0), (-1, 2, 0), (-1, -2, 0))[i][:2] + (j,))
                                          + near([0, 0.5], -4, (0, 0, 0), [1.5, 0.5]))
SEEDS['surface_bezier.bin'] = [S + 6, 0, 3, 3] + grid(4, 4, lambda i, j: (i, j, 1 if 0 < i < 3 and 0 < j < 3 else 0)) + near(
    [0.5, 0.5], 0, (0, 0, 2), [0.5, 0.5])
SEEDS['surface_revolution.bin'] = [S + 7, 0, 0, 0] + axes(o=(3, 0, 0), n=(0, 1, 0), x=(1, 0, 0)) + [r(1, 2.0)] + axes() + near(
    [1, 1], 0, (0, 0, 0), [3.14159, 3.14159])
SEEDS['surface_extrusion.bin'] = [S + 8, 0, 1, 0] + axes() + [r(3, 3.0), r(1, 1.0)] + pnt(0, 0, 1, base=(0, 0, 1)) + near(
    [1, 1], 0, (0, 0, 0.5), [3.14159, 0.0])
SEEDS['surface_offset_sphere.bin'] = [S + 3, 4] + axes() + [r(2, 2.0)] + [r(0.5)] + near([1, 1], 0, (0, 0, 0),
                                                                                           [3.14159, 0.0])
SEEDS['surface_trimmed_cylinder.bin'] = [S + 1, 8] + axes() + [r(2, 2.0)] + [r(1, 0.0), r(5, 6.28318), r(-40, -50.0),
                                                                               r(47, 50.0)] + near(
    [0, 0], 0, (3, 0, 0), [3.14159, 0.0])
SEEDS['surface_nan_point.bin'] = [S + 3, 0] + axes() + [r(2, 2.0), 0, 0, 0, 0] + [250] + [0, 0, 0, 0, 0, 0, 0xf8, 0x7f]

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for i, (name, data) in enumerate(sorted(SEEDS.items())):
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(bytes(data + tail(i)))
