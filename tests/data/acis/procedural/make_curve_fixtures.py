#!/usr/bin/env python3
"""Writes the fixtures of this folder whose spline surfaces are defined by
curves alone: skins through sections, nets of u and v curves and a vertex
blend through its boundaries, saved without a B-spline (approximation level
"none"). Run from this folder; the SAT 21500 and SAB copies are made from
these by reading them into the entity model and writing them back."""

import math

from make_fixtures import Q, arc_edge, cone_patch, ellipse, num, quarter_cylinder, rectangle, spline, straight, xyz


def sheet(surface, corners, edges):
    """A sheet of one face bounded by len(corners) edges; edges[i] = (curve,
    t0, t1) runs forward from corner i to corner i + 1."""
    n = len(corners)
    coedge, edge, vertex = 5, 5 + n, 5 + 2 * n
    curve, point = 5 + 3 * n, 5 + 4 * n
    lines = [
        "700 0 1 0 ",
        "@8 zelvora @12 ACIS 32.0 NT @24 Fri Dec 18 02:40:00 2026 ",
        "1 9.9999999999999995e-07 1e-10 ",
        "body $-1 -1 $-1 $1 $-1 $-1 #",
        "lump $-1 -1 $-1 $-1 $2 $0 #",
        "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #",
        "face $-1 -1 $-1 $-1 $4 $2 $-1 $%d forward single #" % (5 + 5 * n),
        "loop $-1 -1 $-1 $-1 $%d $3 #" % coedge,
    ]
    for i in range(n):
        lines.append("coedge $-1 -1 $-1 $%d $%d $-1 $%d forward $4 $-1 #"
                     % (coedge + (i + 1) % n, coedge + (i + n - 1) % n, edge + i))
    for i, (_, t0, t1) in enumerate(edges):
        lines.append("edge $-1 -1 $-1 $%d %s $%d %s $%d $%d forward @7 unknown #"
                     % (vertex + i, num(t0), vertex + (i + 1) % n, num(t1), coedge + i, curve + i))
    for i in range(n):
        lines.append("vertex $-1 -1 $-1 $%d $%d #" % (edge + i, point + i))
    for e in edges:
        lines.append(e[0])
    for c in corners:
        lines.append("point $-1 -1 $-1 %s #" % xyz(*c))
    lines.append(surface)
    lines.append("End-of-ACIS-data ")
    return "\n".join(lines) + "\n"


def circle(z, r):
    return ellipse((0, 0, z), (0, 0, 1), (r, 0, 0))


def skin(sections):
    """A skin through full circles (z, r) about z, without surfaces, laws
    or path curves."""
    return "skinsur none 0.001 %d %s 0" % (
        len(sections), " ".join("%s null_surface @8 null_law" % circle(z, r) for z, r in sections))


def net(u_curves, v_curves):
    return "netsur none 0.001 %d %s %d %s" % (len(u_curves), " ".join(u_curves), len(v_curves), " ".join(v_curves))


R = 2.0
C = (R, R, R)
# The three quarter circles where the sphere of radius R about C meets the
# cylinders of radius R rounding the box's edges along z, x and y: each its
# normal and its start direction, turning a quarter towards the next.
ARCS = [((0, 0, 1), (-R, 0, 0)), ((1, 0, 0), (0, -R, 0)), ((0, 1, 0), (0, 0, -R))]


def vertex_blend():
    boundaries = " ".join("circle %s cylinder 0 0 0 0 %s" % (ellipse(C, n, m), num(Q)) for n, m in ARCS)
    corners = [tuple(c + d for c, d in zip(C, m)) for _, m in ARCS]
    edges = [arc_edge(C, n, m, Q) for n, m in ARCS]
    return sheet(spline("vertexblendsur none 0.001 3 %s" % boundaries), corners, edges)


FIXTURES = {
    # Three coaxial circles of radius 1: the cylinder.
    "skinsur_cylinder": quarter_cylinder(spline(skin([(0, 1), (1, 1), (2, 1)]))),
    # Three coaxial circles of radii 2, 1.5 and 1: the cone r = 2 - z.
    "skinsur_cone": cone_patch(spline(skin([(0, 2), (0.5, 1.5), (1, 1)]))),
    # Lines y = 0, 1, 2 and x = 0, 1.5, 3 at z = 1: the plane z = 1.
    "netsur_plane": rectangle(spline(net(
        [straight((0, y, 1), (1, 0, 0), (0, 3)) for y in (0, 1, 2)],
        [straight((x, 0, 1), (0, 1, 0), (0, 2)) for x in (0, 1.5, 3)])), 3, 2, 1),
    # The corner of a box rounded with radius 2: close to the sphere of
    # radius 2 about (2, 2, 2).
    "vertexblendsur_sphere": vertex_blend(),
}

if __name__ == "__main__":
    for name, text in FIXTURES.items():
        with open(name + "_700.sat", "w") as file:
            file.write(text)
