#!/usr/bin/env python3
"""Writes the procedural-surface fixtures of this folder: each a sheet body
of one face whose surface is a spline surface saved by its definition only
(approximation level "none" or "summary"), bounded by four edges on the
surface's closed form, at versions 700 and 21500. Run from this folder; the
tests read the files (and their SAB copies)."""

import math
import re

R2 = math.sqrt(2.0)
H = 1.0 / R2
Q = math.pi / 2.0


def num(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def xyz(*values):
    return " ".join(num(v) for v in values)


def straight(root, direction, rng=None):
    tail = "I I" if rng is None else "F %s F %s" % (num(rng[0]), num(rng[1]))
    return "straight %s %s %s" % (xyz(*root), xyz(*direction), tail)


def ellipse(centre, normal, major, rng=None):
    tail = "I I" if rng is None else "F %s F %s" % (num(rng[0]), num(rng[1]))
    return "ellipse %s %s %s 1 %s" % (xyz(*centre), xyz(*normal), xyz(*major), tail)


def line_edge(start, end):
    """An edge along a straight from start to end, parameter 0 to length."""
    d = [e - s for s, e in zip(start, end)]
    length = math.sqrt(sum(c * c for c in d))
    return ("straight-curve $-1 -1 $-1 %s %s I I #" % (xyz(*start), xyz(*[c / length for c in d])), 0.0, length)


def arc_edge(centre, normal, major, angle):
    """An edge along a circle from centre + major, turning angle about normal."""
    return ("ellipse-curve $-1 -1 $-1 %s %s %s 1 I I #" % (xyz(*centre), xyz(*normal), xyz(*major)), 0.0, angle)


def sheet(surface, corners, edges):
    """corners c0..c3 in loop order; edges[i] = (curve, t0, t1, reversed)
    joins corner i to i + 1, its curve from corner i (or i + 1 when
    reversed) at t0 to the other at t1."""
    lines = [
        "700 0 1 0 ",
        "@8 zelvora @12 ACIS 32.0 NT @24 Thu Dec 17 23:50:00 2026 ",
        "1 9.9999999999999995e-07 1e-10 ",
        "body $-1 -1 $-1 $1 $-1 $-1 #",
        "lump $-1 -1 $-1 $-1 $2 $0 #",
        "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #",
        "face $-1 -1 $-1 $-1 $4 $2 $-1 $5 forward single #",
        "loop $-1 -1 $-1 $-1 $6 $3 #",
        surface,
    ]
    for i, edge in enumerate(edges):
        sense = "reversed" if edge[3] else "forward"
        lines.append("coedge $-1 -1 $-1 $%d $%d $-1 $%d %s $4 $-1 #" % (6 + (i + 1) % 4, 6 + (i + 3) % 4, 10 + i, sense))
    for i, edge in enumerate(edges):
        start, end = (i + 1) % 4, i
        if not edge[3]:
            start, end = end, start
        lines.append("edge $-1 -1 $-1 $%d %s $%d %s $%d $%d forward @7 unknown #"
                     % (14 + start, num(edge[1]), 14 + end, num(edge[2]), 6 + i, 18 + i))
    for i in range(4):
        # The edge that starts at corner i in the loop.
        lines.append("vertex $-1 -1 $-1 $%d $%d #" % (10 + i, 22 + i))
    for edge in edges:
        lines.append(edge[0])
    for corner in corners:
        lines.append("point $-1 -1 $-1 %s #" % xyz(*corner))
    lines.append("End-of-ACIS-data ")
    return "\n".join(lines) + "\n"


def spline(definition):
    return "spline-surface $-1 -1 $-1 forward { %s } I I I I #" % definition


def quarter_cylinder(surface, r=1.0, h=2.0):
    """The quarter x, y >= 0 of the cylinder of radius r about z, 0 <= z <= h."""
    corners = [(r, 0, 0), (0, r, 0), (0, r, h), (r, 0, h)]
    edges = [
        arc_edge((0, 0, 0), (0, 0, 1), (r, 0, 0), Q) + (False,),
        line_edge((0, r, 0), (0, r, h)) + (False,),
        arc_edge((0, 0, h), (0, 0, 1), (r, 0, 0), Q) + (True,),
        line_edge((r, 0, 0), (r, 0, h)) + (True,),
    ]
    return sheet(surface, corners, edges)


def rectangle(surface, a, b, z):
    """The rectangle [0, a] x [0, b] at height z."""
    corners = [(0, 0, z), (a, 0, z), (a, b, z), (0, b, z)]
    edges = [line_edge(corners[i], corners[(i + 1) % 4]) + (False,) for i in range(4)]
    return sheet(surface, corners, edges)


def torus_patch(surface):
    """The patch of the torus of radii 3 and 1 about z between the top
    (z = 1) and the outer equator, for 0 <= phi <= pi / 2."""
    corners = [(3, 0, 1), (4, 0, 0), (0, 4, 0), (0, 3, 1)]
    edges = [
        arc_edge((3, 0, 0), (0, 1, 0), (0, 0, 1), Q) + (False,),
        arc_edge((0, 0, 0), (0, 0, 1), (4, 0, 0), Q) + (False,),
        arc_edge((0, 3, 0), (-1, 0, 0), (0, 0, 1), Q) + (True,),
        arc_edge((0, 0, 1), (0, 0, 1), (3, 0, 0), Q) + (True,),
    ]
    return sheet(surface, corners, edges)


def sphere_zone(surface, r):
    """The patch of the sphere of radius r about the origin with x, y >= 0
    between the equator and the latitude pi / 4."""
    s = r * H
    corners = [(r, 0, 0), (0, r, 0), (0, s, s), (s, 0, s)]
    edges = [
        arc_edge((0, 0, 0), (0, 0, 1), (r, 0, 0), Q) + (False,),
        arc_edge((0, 0, 0), (1, 0, 0), (0, r, 0), Q / 2) + (False,),
        arc_edge((0, 0, s), (0, 0, 1), (s, 0, 0), Q) + (True,),
        arc_edge((0, 0, 0), (0, -1, 0), (r, 0, 0), Q / 2) + (True,),
    ]
    return sheet(surface, corners, edges)


def cone_patch(surface):
    """The quarter x, y >= 0 of the cone r = 2 - z, 0 <= z <= 1."""
    corners = [(2, 0, 0), (0, 2, 0), (0, 1, 1), (1, 0, 1)]
    edges = [
        arc_edge((0, 0, 0), (0, 0, 1), (2, 0, 0), Q) + (False,),
        line_edge((0, 2, 0), (0, 1, 1)) + (False,),
        arc_edge((0, 0, 1), (0, 0, 1), (1, 0, 0), Q) + (True,),
        line_edge((2, 0, 0), (1, 0, 1)) + (True,),
    ]
    return sheet(surface, corners, edges)


def c0_spline(bend):
    """The B-spline over [0, 2] x [0, 1], degree 1, through (x, y, z) with z
    = 0 for x <= 1 and bend * (x - 1) beyond, inline."""
    poles = " ".join(xyz(x, y, bend * max(0, x - 1)) for y in (0, 1) for x in (0, 1, 2))
    return "spline forward { exactsur full nubs 1 1 open open none none 3 2 0 1 1 1 2 1 0 1 1 1 %s 0 } I I I I" % poles


def blend_patch(surface, r0, r1, length=4.0):
    """The blend between the planes z = 0 and x = 0 along the y axis from
    y = 0 to y = length, of radius r0 at the start and r1 at the end: the
    ball's centre at (r, y, r), its contacts (r, y, 0) and (0, y, r)."""
    corners = [(r0, 0, 0), (0, 0, r0), (0, length, r1), (r1, length, 0)]
    edges = [
        arc_edge((r0, 0, r0), (0, 1, 0), (0, 0, -r0), Q) + (False,),
        line_edge((0, 0, r0), (0, length, r1)) + (False,),
        arc_edge((r1, length, r1), (0, 1, 0), (0, 0, -r1), Q) + (True,),
        line_edge((r0, 0, 0), (r1, length, 0)) + (True,),
    ]
    return sheet(surface, corners, edges)


def floor_fillet(surface):
    """The patch of the torus of radii 4 and 1 about the axis x = y = 0, z = 1
    between its contacts with the cylinder of radius 5 about z (at z = 1)
    and with the plane z = 0 (at radius 4), for 0 <= phi <= pi / 2."""
    corners = [(5, 0, 1), (4, 0, 0), (0, 4, 0), (0, 5, 1)]
    edges = [
        arc_edge((4, 0, 1), (0, 1, 0), (1, 0, 0), Q) + (False,),
        arc_edge((0, 0, 0), (0, 0, 1), (4, 0, 0), Q) + (False,),
        arc_edge((0, 4, 1), (-1, 0, 0), (0, 1, 0), Q) + (True,),
        arc_edge((0, 0, 1), (0, 0, 1), (5, 0, 0), Q) + (True,),
    ]
    return sheet(surface, corners, edges)


PLANES = ("blendsupsur plane 0 0 0 0 0 1 1 0 0 forward_v I I I I "
          "blendsupsur plane 0 0 0 1 0 0 0 1 0 forward_v I I I I")

TWO_PI = 2.0 * math.pi
FIXTURES = {
    # The line x = 1 turned about z: the cylinder of radius 1.
    "rotsur_cylinder": quarter_cylinder(spline(
        "rotsur none 0.001 %s 0 0 0 0 0 1" % straight((1, 0, 0), (0, 0, 1), (0, 2)))),
    # The line from (2, 0, 0) to (1, 0, 1) turned about z: the cone r = 2 - z.
    "rotsur_cone": cone_patch(spline(
        "rotsur summary 2 2 0 1 0 1 0.001 %s 0 0 0 0 0 1" % straight((2, 0, 0), (-H, 0, H), (0, R2)))),
    # The x axis at z = 1 swept along the y axis, its corner put at
    # (0, 0, 1) + (0, 0, 0) - (0, 0, -1): the plane z = 2.
    "sumsur_plane": rectangle(spline(
        "sumsur none 0.001 %s %s 0 0 -1 0 2 0 3" % (straight((0, 0, 1), (1, 0, 0)), straight((0, 0, 0), (0, 1, 0)))), 2, 3, 2),
    # The unit circle about z swept along the z axis (cut to [0, 2]).
    "sweepsur_cylinder": quarter_cylinder(spline(
        "sweepsur none 0.001 %s %s 0 %s 0 2" % (ellipse((0, 0, 0), (0, 0, 1), (1, 0, 0)), straight((0, 0, 0), (0, 0, 1)), num(TWO_PI)))),
    # The tube of radius 1 about the z axis from 0 to 2.
    "tubesur_line": quarter_cylinder(spline(
        "tubesur none 0.001 1 %s" % straight((0, 0, 0), (0, 0, 1), (0, 2)))),
    # The tube of radius 1 about the circle of radius 3: a torus.
    "tubesur_circle": torus_patch(spline(
        "tubesur summary 2 2 0 6.2831853071795862 0 6.2831853071795862 0.001 1 %s" % ellipse((0, 0, 0), (0, 0, 1), (3, 0, 0)))),
    # A quarter arc of radius 1 about the z axis, starting towards the line
    # x = 1: the quarter cylinder.
    "pipesur_line": quarter_cylinder(spline(
        "pipesur none 0.001 1 %s %s F 0 F %s" % (straight((0, 0, 0), (0, 0, 1), (0, 2)), straight((1, 0, 0), (0, 0, 1), (0, 2)), num(Q)))),
    # The whole circle of radius 1 (the range is not set) about the circle
    # of radius 3, starting towards the circle above it: a torus.
    "pipesur_circle": torus_patch(spline(
        "pipesur none 0.001 1 %s %s I I" % (ellipse((0, 0, 0), (0, 0, 1), (3, 0, 0)), ellipse((0, 0, 1), (0, 0, 1), (3, 0, 0))))),
    # The plane z = 0 moved by 2 along its normal, restricted to [0, 3] x [0, 2].
    "offsur_plane": rectangle(spline(
        "offsur none 0.001 plane 0 0 0 0 0 1 1 0 0 forward_v I I I I 2 forward F 0 F 3 F 0 F 2"), 3, 2, 2),
    # The cylinder of radius 2 about z moved out by 1.
    "offsur_cylinder": quarter_cylinder(spline(
        "offsur none 0.001 cone 0 0 0 0 0 1 2 0 0 1 I I 0 1 1 forward I I I I 1 forward F 0 F %s F 0 F 2" % num(Q)), 3.0, 2.0),
    # The unit sphere moved out by 1 (its direction reversed, the distance
    # negated twice).
    "offsur_sphere": sphere_zone(spline(
        "offsur none 0.001 sphere 0 0 0 1 1 0 0 0 0 1 forward_v I I I I -1 reversed I I I I"), 2.0),
    # A B-spline of degree 1 in u with a knot at u = 1 (C0 there) whose
    # poles lie in the plane z = 0: the knot goes, the offset is the plane
    # z = 0.5, with a warning.
    "offsur_c0_flat": rectangle(spline(
        "offsur none 0.001 %s 0.5 forward I I I I" % c0_spline(0.0)), 2, 1, 0.5),
    # The same bent up along x = 1: it stays C0 and gives no offset.
    "offsur_c0_bent": rectangle(spline(
        "offsur none 0.001 %s 0.5 forward I I I I" % c0_spline(4.0)), 2, 1, 0.5),
    # The ball of radius 2 rolling in the corner of the planes z = 0 and
    # x = 0 along the y axis: a quarter cylinder.
    "srfsrfblndsur_cylinder": blend_patch(spline(
        "srfsrfblndsur none 0.001 %s %s two_ends 2 2 no_radius circular concave I I I I"
        % (PLANES, straight((0, 0, 0), (0, 1, 0), (0, 4)))), 2.0, 2.0),
    # The same with a radius growing from 1 to 2: part of a cone, cut to
    # its summary's v knots [0, 4] on a longer path.
    "srfsrfblndsur_cone": blend_patch(spline(
        "srfsrfblndsur summary 2 2 0 1 0 4 0.001 %s %s two_ends 1 2 no_radius circular concave I I I I"
        % (PLANES, straight((0, 0, 0), (0, 1, 0), (0, 6)))), 1.0, 2.0),
    # The ball of radius 2 whose centre runs along (2, y, 2) between the
    # planes z = 0 and x = 0: a quarter cylinder.
    "rbblnsur_cylinder": blend_patch(spline("rbblnsur none 0.001 %s %s 2 2 no_radius no_radius"
                                            % (PLANES, straight((2, 0, 2), (0, 1, 0), (0, 4)))), 2.0, 2.0),
    # The ball of radius 1 whose centre runs round the circle of radius 4
    # at z = 1, in the corner of the cylinder of radius 5 about z and the
    # plane z = 0: a torus, periodic along the whole circle.
    "rbblnsur_torus": floor_fillet(spline(
        "rbblnsur none 0.001 blendsupsur cone 0 0 0 0 0 1 5 0 0 1 I I 0 1 1 forward I I I I "
        "blendsupsur plane 0 0 0 0 0 1 1 0 0 forward_v I I I I %s 1 1 no_radius no_radius"
        % ellipse((0, 0, 1), (0, 0, 1), (4, 0, 0), (0, Q)))),
}



def at_21500(text):
    """The same records at version 21500: from 21200 a vertex holds an
    orientation integer (written 0) between its edge and its point; the
    spline-surface subtypes and every other record used here read alike at
    700 and 21500."""
    lines = text.split("\n")
    lines[0] = lines[0].replace("700", "21500", 1)
    return "\n".join(re.sub(r"^(vertex \$-1 -1 \$-1 \$\d+) (\$\d+ #)$", r"\1 0 \2", line) for line in lines)


if __name__ == "__main__":
    for name, text in FIXTURES.items():
        with open(name + "_700.sat", "w") as file:
            file.write(text)
        with open(name + "_21500.sat", "w") as file:
            file.write(at_21500(text))
