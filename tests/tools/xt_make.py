#!/usr/bin/env python3
"""Writes text XT transmit files from short descriptions, and their exact
measures.

    xt_make.py OUTDIR             writes every fixture as OUTDIR/NAME.x_t and
                                  OUTDIR/facts.tsv: name, area, volume (mm,
                                  closed forms) and box, one line a fixture
    xt_make.py OUTDIR --bench N   writes OUTDIR/bench_N.x_t: a body of about
                                  N faces (boxes, cylinders, bicubic patches)
    xt_make.py OUTDIR --bench-implicit N
                                  writes OUTDIR/bench_implicit_N.x_t: N drilled
                                  cylinders, 2 N intersection edges, and
                                  bench_implicit_N_bspline.x_t: the same with
                                  those curves as cubic B-splines; 2 N boxes
                                  with a blended edge beside them (blended
                                  faces; on bicubic patches in the B-spline file)

Files are in the schema of the real nut.x_t (SCH_901297_9008, no base): the
node layouts are read as data from the layout sheet (nodes.tsv); the
topology is laid out as the format does it (bodies, regions, shells, faces,
loops, half-edges, edges, vertices), lengths in metres.
"""
import csv
import math
import sys
from pathlib import Path

SHEET = Path(__file__).resolve().parents[2] / "src" / "xt" / "file" / "schemas" / "nodes.tsv"
SCHEMA = 9008
NULL = None
M = 0.001  # description lengths are millimetres; files hold metres


def layouts():
    """Field lists of schema 9008: the 13006 base, the later types, the
    9008 group; HALFEDGE without attributes_features."""
    groups = {}
    for r in csv.DictReader(open(SHEET, newline=""), delimiter="\t"):
        groups.setdefault(r["schema"], {}).setdefault(int(r["node_type"]), []).append(
            (r["field_name_manual"], r["type_letter"], int(r["element_count"] or 0)))
    out = dict(groups["13006"])
    for t, f in groups["later:12006-31100"].items():
        out.setdefault(t, f)
    out.update(groups["9008"])
    out[17] = [f for f in out[17] if f[0] != "attributes_features"]
    return out


TYPES = {"BODY": 12, "SHELL": 13, "FACE": 14, "LOOP": 15, "EDGE": 16, "HALFEDGE": 17, "VERTEX": 18,
         "REGION": 19, "POINT": 29, "LINE": 30, "CIRCLE": 31, "PLANE": 50, "CYLINDER": 51, "CONE": 52,
         "SPHERE": 53, "TORUS": 54, "OFFSET_SURF": 60, "SWEPT_SURF": 67, "SPUN_SURF": 68, "LIST": 70,
         "POINTER_LIS_BLOCK": 74, "ATT_DEF_ID": 79, "ATTRIB_DEF": 80, "ATTRIBUTE": 81, "REAL_VALUES": 83,
         "CHAR_VALUES": 84, "TRANSFORM": 100, "ASSEMBLY": 10, "INSTANCE": 11, "B_SURFACE": 124,
         "NURBS_SURF": 126, "KNOT_MULT": 127, "KNOT_SET": 128, "BSPLINE_VERTICES": 45,
         "TRIMMED_CURVE": 133, "B_CURVE": 134, "NURBS_CURVE": 136, "SP_CURVE": 137, "INTERSECTION": 38,
         "CHART": 40, "LIMIT": 41, "BLENDED_EDGE": 56, "BLEND_BOUND": 59}


class Node:
    def __init__(self, kind, **fields):
        self.kind, self.f, self.index = kind, dict(fields), 0

    def __setitem__(self, key, value):
        self.f[key] = value

    def __getitem__(self, key):
        return self.f.get(key)


class File:
    """The nodes of one transmit file; the first node added is the root."""

    def __init__(self):
        self.nodes = []
        self.lay = layouts()

    def add(self, kind, **fields):
        n = Node(kind, **fields)
        self.nodes.append(n)
        n.index = len(self.nodes)
        if any(name == "node_id" for name, _, _ in self.lay[TYPES[kind]]):
            n.f.setdefault("node_id", n.index)
        return n

    def text(self):
        out = ["**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************",
               "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************",
               "**PART1;", "MC=unknown;", "APPL=xt_make;", "FORMAT=text;", "GUISE=transmit;",
               "**PART2;", "SCH=SCH_901297_9008;", "USFLD_SIZE=0;", "**PART3;",
               "**END_OF_HEADER*****************************************************************"]
        version = ": TRANSMIT FILE created by modeller version 901297"
        key = "SCH_901297_9008"
        words = ["T%d %s%d %s0 " % (len(version), version, len(key), key)]
        for n in self.nodes:
            words.append(self.node_text(n))
        words.append("1 0 ")
        body = "".join(words)
        # Records of at most 80 characters; readers ignore the line ends.
        lines = [body[i:i + 80] for i in range(0, len(body), 80)]
        return "\n".join(out + lines) + "\n"

    def node_text(self, n):
        fields = self.lay[TYPES[n.kind]]
        variable = [name for name, _, count in fields if count == 1]
        parts = ["%d " % TYPES[n.kind]]
        if variable:
            parts.append("%d " % len(n[variable[0]] or []))
        parts.append("%d " % n.index)
        for name, letter, count in fields:
            value = n[name]
            if count == 0:
                parts.append(scalar(letter, value))
            else:
                values = list(value or [])
                if count > 1:
                    values += [default(letter)] * (count - len(values))
                parts.extend(scalar(letter, v) for v in values)
        return "".join(parts)


def default(letter):
    return {"l": False, "c": " "}.get(letter, 0)


def real(v):
    if v is None:
        return "?"
    if v == 0:
        return "0 "
    return repr(float(v)) + " "


def scalar(letter, value):
    if letter == "p":
        return "%d " % (value.index if isinstance(value, Node) else 0)
    if letter in "dnuw":
        return "%d " % (value or 0)
    if letter == "f":
        return real(value)
    if letter in "vh":
        if value is None:
            return "?"
        return "".join(real(c) for c in value)
    if letter == "c":
        return value if value is not None else "+"
    if letter == "l":
        return "T" if value else "F"
    raise ValueError(letter)


# ---------------------------------------------------------------- vectors
def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def mul(a, k):
    return tuple(x * k for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return mul(a, 1.0 / math.sqrt(dot(a, a)))


def metres(p):
    return tuple(c * M for c in p)


# --------------------------------------------------------------- geometry
class Geometry:
    def __init__(self, f):
        self.f = f

    def line(self, p, d):
        return self.f.add("LINE", sense="+", pvec=metres(p), direction=unit(d))

    def circle(self, centre, normal, radius, x_axis=(1, 0, 0)):
        return self.f.add("CIRCLE", sense="+", centre=metres(centre), normal=unit(normal), x_axis=unit(x_axis),
                          radius=radius * M)

    def plane(self, p, normal, x_axis):
        return self.f.add("PLANE", sense="+", pvec=metres(p), normal=unit(normal), x_axis=unit(x_axis))

    def cylinder(self, p, axis, radius, x_axis=(1, 0, 0)):
        return self.f.add("CYLINDER", sense="+", pvec=metres(p), axis=unit(axis), radius=radius * M,
                          x_axis=unit(x_axis))

    def cone(self, p, axis, radius, half_angle, x_axis=(1, 0, 0)):
        return self.f.add("CONE", sense="+", pvec=metres(p), axis=unit(axis), radius=radius * M,
                          sin_half_angle=math.sin(half_angle), cos_half_angle=math.cos(half_angle),
                          x_axis=unit(x_axis))

    def sphere(self, centre, radius):
        return self.f.add("SPHERE", sense="+", centre=metres(centre), radius=radius * M, axis=(0, 0, 1),
                          x_axis=(1, 0, 0))

    def torus(self, centre, major, minor):
        return self.f.add("TORUS", sense="+", centre=metres(centre), axis=(0, 0, 1), major_radius=major * M,
                          minor_radius=minor * M, x_axis=(1, 0, 0))

    def nurbs_curve(self, degree, poles, knots, mults, dim, weights=None):
        flat = []
        for i, p in enumerate(poles):
            w = weights[i] if weights else None
            flat += [c * w for c in p] + [w] if w is not None else list(p)
        return self.f.add("NURBS_CURVE", degree=degree, n_vertices=len(poles), vertex_dim=dim + (1 if weights else 0),
                          n_knots=len(knots), knot_type=1, periodic=False, closed=False, rational=bool(weights),
                          curve_form=1, bspline_vertices=self.f.add("BSPLINE_VERTICES", vertices=flat),
                          knot_mult=self.f.add("KNOT_MULT", mult=mults), knots=self.f.add("KNOT_SET", knots=knots))

    def sp_curve(self, surface, poles, knots, mults, degree, weights=None):
        """A curve in the XT (u, v) of surface."""
        bcurve = self.f.add("B_CURVE", sense="+", nurbs=self.nurbs_curve(degree, poles, knots, mults, 2, weights))
        return self.f.add("SP_CURVE", sense="+", surface=surface, b_curve=bcurve)

    def sp_segment(self, surface, a, b):
        return self.sp_curve(surface, [a, b], [0.0, 1.0], [2, 2], 1)

    def sp_circle(self, surface, centre, radius):
        """The exact circle of a plane's (u, v), counter-clockwise from
        (centre + radius, 0): nine rational quadratic poles."""
        cx, cy = centre
        h = math.sqrt(0.5)
        pts = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1), (1, 0)]
        poles = [(cx + radius * x, cy + radius * y) for x, y in pts]
        weights = [1, h, 1, h, 1, h, 1, h, 1]
        q = math.pi / 2
        return self.sp_curve(surface, poles, [0, q, 2 * q, 3 * q, 4 * q], [3, 2, 2, 2, 3], 2, weights)

    def trimmed(self, basis, p1, p2, t1, t2):
        return self.f.add("TRIMMED_CURVE", sense="+", basis_curve=basis, point_1=metres(p1), point_2=metres(p2),
                          parm_1=t1, parm_2=t2)

    def intersection(self, surfaces, points, chordal_error=0.0):
        """The curve where two surfaces meet, given by its chart of points
        (mm) on it; limits at the chart's ends."""
        chart = self.f.add("CHART", base_parameter=0.0, base_scale=1.0, chart_count=len(points),
                           chordal_error=chordal_error, angular_error=0.0, parameter_error=[0.0, 0.0],
                           hvec=[metres(p) for p in points])
        start = self.f.add("LIMIT", type="L", hvec=[metres(points[0])])
        end = self.f.add("LIMIT", type="L", hvec=[metres(points[-1])])
        return self.f.add("INTERSECTION", sense="+", surface=list(surfaces), chart=chart, start=start, end=end)

    def blended_edge(self, supports, spine, radii, start=None, end=None):
        """A rolling-ball blend of the radii (mm) between two supports,
        the ball's centre on spine; limits are points (mm) or None."""
        limits = [None if p is None else self.f.add("LIMIT", type="L", hvec=[metres(p)]) for p in (start, end)]
        blend = self.f.add("BLENDED_EDGE", sense="+", blend_type="R", surface=list(supports), spine=spine,
                           range=[r * M for r in radii], thumb_weight=[1.0, 1.0], start=limits[0], end=limits[1])
        spine["owner"] = blend
        return blend

    def blend_bound(self, blend, boundary):
        """The surface of blend along one of its two boundaries (0 or 1)."""
        return self.f.add("BLEND_BOUND", sense="+", boundary=boundary, blend=blend)

    def b_surface(self, grid, degree=3):
        """A non-rational B-surface over grid[i][j] (i along u, j along v),
        one span each way."""
        nu, nv = len(grid), len(grid[0])
        flat = [c * M for row in grid for p in row for c in p]
        nurbs = self.f.add("NURBS_SURF", u_periodic=False, v_periodic=False, u_degree=degree, v_degree=degree,
                           n_u_vertices=nu, n_v_vertices=nv, u_knot_type=1, v_knot_type=1, n_u_knots=2,
                           n_v_knots=2, rational=False, u_closed=False, v_closed=False, surface_form=1,
                           vertex_dim=3, bspline_vertices=self.f.add("BSPLINE_VERTICES", vertices=flat),
                           u_knot_mult=self.f.add("KNOT_MULT", mult=[nu, nu]),
                           v_knot_mult=self.f.add("KNOT_MULT", mult=[nv, nv]),
                           u_knots=self.f.add("KNOT_SET", knots=[0.0, 1.0]),
                           v_knots=self.f.add("KNOT_SET", knots=[0.0, 1.0]))
        return self.f.add("B_SURFACE", sense="+", nurbs=nurbs)


def reverse_sp(curve):
    """Turns an SP-curve written along its edge round, so that it runs
    along a fin that goes against the edge: a fin's curve follows the fin."""
    nurbs = curve["b_curve"]["nurbs"]
    dim = nurbs["vertex_dim"]
    flat = nurbs["bspline_vertices"]["vertices"]
    poles = [flat[i:i + dim] for i in range(0, len(flat), dim)]
    nurbs["bspline_vertices"]["vertices"] = [c for p in reversed(poles) for c in p]
    knots = nurbs["knots"]["knots"]
    nurbs["knots"]["knots"] = [knots[0] + knots[-1] - k for k in reversed(knots)]
    nurbs["knot_mult"]["mult"] = list(reversed(nurbs["knot_mult"]["mult"]))


# --------------------------------------------------------------- topology
class Body:
    """A body: a void region with its outer shell and, for a solid, a solid
    region whose shell holds the faces (the layout of the real nut)."""

    def __init__(self, f, solid=True):
        self.f, self.g = f, Geometry(f)
        self.node = f.add("BODY", highest_node_id=0, res_size=1000.0, res_linear=1e-8, state=1,
                          body_type=1 if solid else 3)
        void = f.add("REGION", body=self.node, type="V")
        outer = f.add("SHELL", region=void)
        void["shell"] = outer
        if solid:
            inner = f.add("REGION", body=self.node, type="S", previous=void)
            void["next"] = inner
            self.shell = f.add("SHELL", body=self.node, region=inner)
            inner["shell"] = self.shell
        else:
            self.shell = outer
            outer["body"] = self.node
        self.outer = outer
        self.node["region"] = void
        self.node["shell"] = self.shell
        self.faces, self.edges, self.vertices = [], [], []

    def vertex(self, p):
        v = self.f.add("VERTEX", point=self.f.add("POINT", pvec=metres(p)), owner=self.node)
        v["point"]["owner"] = v
        if self.vertices:
            self.vertices[-1]["next"] = v
            v["previous"] = self.vertices[-1]
        else:
            self.node["vertex"] = v
        self.vertices.append(v)
        return v

    def edge(self, curve, start=None, end=None):
        """An edge from vertex start to end (none for a closed curve)."""
        e = self.f.add("EDGE", curve=curve, owner=self.node)
        e.start, e.end, e.fins = start, end, []
        if curve is not None:
            curve["owner"] = e
        if self.edges:
            self.edges[-1]["next"] = e
            e["previous"] = self.edges[-1]
        else:
            self.node["edge"] = e
        self.edges.append(e)
        return e

    def face(self, surface, loops, sense="+"):
        """loops: lists of (edge, fin sense, fin curve or None), each fin curve
        written along the edge (turned here for a "-" fin); the face lies
        to the left of each fin seen from the face normal."""
        fc = self.f.add("FACE", shell=self.shell, surface=surface, sense=sense, front_shell=self.outer)
        if surface["owner"] is None:
            surface["owner"] = fc
        previous = None
        for uses in loops:
            lp = self.f.add("LOOP", face=fc)
            fins = []
            for e, s, curve in uses:
                if curve is not None and s == "-":
                    reverse_sp(curve)
                fin = self.f.add("HALFEDGE", loop=lp, edge=e, sense=s, curve=curve)
                fin["vertex"] = e.end if s == "+" else e.start
                if curve is not None:
                    curve["owner"] = fin
                e.fins.append(fin)
                fins.append(fin)
            for i, fin in enumerate(fins):
                fin["forward"] = fins[(i + 1) % len(fins)]
                fin["backward"] = fins[i - 1]
            lp["halfedge"] = fins[0]
            if previous is None:
                fc["loop"] = lp
            else:
                previous["next"] = lp
            previous = lp
        if self.faces:
            self.faces[-1]["next"] = fc
            fc["previous"] = self.faces[-1]
        else:
            self.shell["face"] = fc
            self.outer["front_face"] = fc
        self.faces.append(fc)
        return fc

    def close(self):
        """Partners, edge and vertex fins; a boundary edge of a sheet gets a
        partner fin outside every loop."""
        for e in self.edges:
            if len(e.fins) == 1:
                s = "-" if e.fins[0]["sense"] == "+" else "+"
                e.fins.append(self.f.add("HALFEDGE", edge=e, sense=s, vertex=e.end if s == "+" else e.start))
            a, b = e.fins[0], e.fins[1]
            a["other"], b["other"] = b, a
            e["halfedge"] = a if a["sense"] == "+" else b
            for fin in e.fins:
                if fin["vertex"] is not None and fin["vertex"]["halfedge"] is None:
                    fin["vertex"]["halfedge"] = fin
        self.node["highest_node_id"] = len(self.f.nodes) + 1


def polyhedron(body, points, faces, curves=None, surfaces=None, holes=None):
    """Flat faces over points (vertex index lists, counter-clockwise seen
    from outside); edges run from the lower index to the higher.
    surfaces[i], when given and not None, makes face i's surface from the
    surfaces made so far (a list, None for faces not yet made) in place of
    its plane; holes[i] are more loops of face i, as Body.face takes them."""
    g = body.g
    vs = [body.vertex(p) for p in points]
    edges = {}
    for face in faces:
        for i, a in enumerate(face):
            b = face[(i + 1) % len(face)]
            k = (min(a, b), max(a, b))
            if k not in edges:
                p, q = points[k[0]], points[k[1]]
                curve = curves(p, q) if curves else g.line(p, sub(q, p))
                edges[k] = body.edge(curve, vs[k[0]], vs[k[1]])
    made = [None] * len(faces)
    order = [k for k in range(len(faces)) if not (surfaces and surfaces[k])]
    order += [k for k in range(len(faces)) if surfaces and surfaces[k]]
    for k in order:
        face = faces[k]
        if surfaces and surfaces[k]:
            surface = surfaces[k](made)
        else:
            p0, p1, p2 = points[face[0]], points[face[1]], points[face[2]]
            normal = cross(sub(p1, p0), sub(p2, p0))
            surface = g.plane(p0, normal, sub(p1, p0))
        made[k] = surface
        uses = []
        for i, a in enumerate(face):
            b = face[(i + 1) % len(face)]
            uses.append((edges[(min(a, b), max(a, b))], "+" if a < b else "-", None))
        body.face(surface, [uses] + (holes.get(k, []) if holes else []))
    return vs


BOX_FACES = [[0, 3, 2, 1], [4, 5, 6, 7], [0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7]]


def box_points(o, dx, dy, dz):
    x, y, z = o
    return [(x, y, z), (x + dx, y, z), (x + dx, y + dy, z), (x, y + dy, z),
            (x, y, z + dz), (x + dx, y, z + dz), (x + dx, y + dy, z + dz), (x, y + dy, z + dz)]


def revolved(body, lateral, r0, r1, h, z0=0.0, fin_curves=None):
    """A solid about the z axis between the planes z0 and z0 + h: radius r0
    below, r1 above, lateral the side surface; vertexless circle edges.
    fin_curves(face kind, edge kind) gives SP-curves in place of circles."""
    g = body.g
    lo, hi = (0, 0, z0), (0, 0, z0 + h)
    sp = fin_curves is not None
    bottom = g.plane(lo, (0, 0, -1), (1, 0, 0))
    top = g.plane(hi, (0, 0, 1), (1, 0, 0))
    e0 = body.edge(None if sp else g.circle(lo, (0, 0, 1), r0))
    e1 = body.edge(None if sp else g.circle(hi, (0, 0, 1), r1))
    c = (lambda face, surface, edge: fin_curves(face, surface, edge)) if sp else (lambda *a: None)
    body.face(bottom, [[(e0, "-", c("bottom", bottom, 0))]])
    body.face(top, [[(e1, "+", c("top", top, 1))]])
    body.face(lateral, [[(e0, "+", c("side", lateral, 0))], [(e1, "-", c("side", lateral, 1))]])


def frustum_facts(r0, r1, h, centre=(0, 0, 0)):
    s = math.hypot(h, r1 - r0)
    area = math.pi * (r0 * r0 + r1 * r1) + math.pi * (r0 + r1) * s
    volume = math.pi * h * (r0 * r0 + r0 * r1 + r1 * r1) / 3
    r = max(r0, r1)
    return area, volume, (centre[0] - r, centre[1] - r, centre[2], centre[0] + r, centre[1] + r, centre[2] + h)


# --------------------------------------------------------------- fixtures
def fx_box(f):
    b = Body(f)
    polyhedron(b, box_points((5, -10, 2), 20, 30, 40), BOX_FACES)
    b.close()
    return 2 * (20 * 30 + 30 * 40 + 20 * 40), 20 * 30 * 40, (5, -10, 2, 25, 20, 42)


def fx_cylinder(f):
    b = Body(f)
    revolved(b, b.g.cylinder((0, 0, 0), (0, 0, 1), 10), 10, 10, 25)
    b.close()
    return frustum_facts(10, 10, 25)


def fx_cone(f):
    # Apex at the origin, base circle of radius 10 at z = 20.
    b = Body(f)
    g = b.g
    base = g.plane((0, 0, 20), (0, 0, 1), (1, 0, 0))
    e = b.edge(g.circle((0, 0, 20), (0, 0, 1), 10))
    b.face(base, [[(e, "+", None)]])
    b.face(g.cone((0, 0, 20), (0, 0, 1), 10, math.atan2(10, 20)), [[(e, "-", None)]])
    b.close()
    return math.pi * 100 + math.pi * 10 * math.hypot(10, 20), math.pi * 100 * 20 / 3, (-10, -10, 0, 10, 10, 20)


def fx_sphere(f):
    b = Body(f)
    b.face(b.g.sphere((1, 2, 3), 10), [])
    b.close()
    return 4 * math.pi * 100, 4 * math.pi * 1000 / 3, (-9, -8, -7, 11, 12, 13)


def fx_sphere_hole(f):
    # A sphere of radius 10 cut flat at x = 8: the sphere face is bounded by
    # one circle round the x axis, across the meridian of the sphere's
    # x axis, both poles inside the face.
    b = Body(f)
    g = b.g
    e = b.edge(g.circle((8, 0, 0), (1, 0, 0), 6, x_axis=(0, 1, 0)))
    b.face(g.plane((8, 0, 0), (1, 0, 0), (0, 1, 0)), [[(e, "+", None)]])
    b.face(g.sphere((0, 0, 0), 10), [[(e, "-", None)]])
    b.close()
    cap_height = 2.0
    area = 4 * math.pi * 100 - 2 * math.pi * 10 * cap_height + math.pi * 36
    volume = 4 * math.pi * 1000 / 3 - math.pi * cap_height ** 2 * (3 * 10 - cap_height) / 3
    return area, volume, (-10, -10, -10, 8, 10, 10)


def torus_facts(major, minor):
    R, r = abs(major), minor
    if R >= r:
        return 4 * math.pi ** 2 * R * r, 2 * math.pi ** 2 * R * r * r, (-(R + r), -(R + r), -r, R + r, R + r, r)
    b = math.acos(R / r)
    segment = r * r * b - R * math.sqrt(r * r - R * R)  # the part of the disc beyond the axis
    moment = 2.0 / 3.0 * (r * r - R * R) ** 1.5  # its first moment about the axis, less R times its area
    zmax = math.sqrt(r * r - R * R)
    if major < 0:  # lemon: the part beyond the axis, turned
        return 4 * math.pi * r * (r * math.sin(b) - R * b), 2 * math.pi * (moment - R * segment), \
            (-(r - R), -(r - R), -zmax, r - R, r - R, zmax)
    return 4 * math.pi * r * (R * (math.pi - b) + r * math.sin(b)), \
        2 * math.pi * (math.pi * r * r * R - (R * segment - moment)), (-(R + r), -(R + r), -r, R + r, R + r, r)


def fx_torus(f, major=20.0, minor=5.0):
    b = Body(f)
    b.face(b.g.torus((0, 0, 0), major, minor), [])
    b.close()
    return torus_facts(major, minor)


def fx_bsurface(f):
    # A bicubic sheet on the tilted plane z = x / 2 over [0, 30] x [0, 20].
    b = Body(f, solid=False)
    g = b.g
    grid = [[(30 * i / 3, 20 * j / 3, 15 * i / 3) for j in range(4)] for i in range(4)]
    corners = [grid[0][0], grid[3][0], grid[3][3], grid[0][3]]
    vs = [b.vertex(p) for p in corners]
    es = [b.edge(g.line(corners[i], sub(corners[(i + 1) % 4], corners[i])), vs[i], vs[(i + 1) % 4]) for i in range(4)]
    b.face(g.b_surface(grid), [[(e, "+", None) for e in es]])
    b.close()
    return 30 * 20 * math.sqrt(1.25), 0.0, (0, 0, 0, 30, 20, 15)


def fx_offset(f):
    b = Body(f)
    basis = b.g.cylinder((0, 0, 0), (0, 0, 1), 8)
    offset = f.add("OFFSET_SURF", sense="+", check="U", true_offset=True, surface=basis, offset=2 * M, scale=1.0)
    revolved(b, offset, 10, 10, 25)
    b.close()
    return frustum_facts(10, 10, 25)


def fx_swept(f):
    b = Body(f)
    section = b.g.circle((0, 0, 0), (0, 0, 1), 10)
    swept = f.add("SWEPT_SURF", sense="+", section=section, sweep=(0, 0, 1), scale=1.0)
    revolved(b, swept, 10, 10, 25)
    b.close()
    return frustum_facts(10, 10, 25)


def fx_spun(f):
    # The line from (10, 0, 0) to (6, 0, 25) turned about z: a frustum.
    b = Body(f)
    profile = b.g.line((10, 0, 0), (-4, 0, 25))
    spun = f.add("SPUN_SURF", sense="+", profile=profile, base=(0, 0, 0), axis=(0, 0, 1), start=None, end=None,
                 start_param=0.0, end_param=math.hypot(4, 25) * M, x_axis=(1, 0, 0), scale=None)
    revolved(b, spun, 10, 6, 25)
    b.close()
    return frustum_facts(10, 6, 25)


def sp_revolved(kind):
    """Solids whose circle edges are given by SP-curves only, on the planes
    and on the side surface of kind."""
    def make(f):
        b = Body(f)
        g = b.g
        h, r0, r1 = 25.0, 10.0, 10.0
        if kind == "cylinder":
            side = g.cylinder((0, 0, 0), (0, 0, 1), 10)
            level = [0.0, h * M]
        elif kind == "offset":
            side = f.add("OFFSET_SURF", sense="+", check="U", true_offset=True,
                         surface=g.cylinder((0, 0, 0), (0, 0, 1), 8), offset=2 * M, scale=1.0)
            level = [0.0, h * M]
        elif kind == "cone":
            r1 = 5.0
            side = g.cone((0, 0, 0), (0, 0, 1), 10, -math.atan2(5, 25))
            level = [0.0, h * M]
        else:  # spun: XT u along the profile, v the turn
            r1 = 6.0
            side = f.add("SPUN_SURF", sense="+", profile=g.line((10, 0, 0), (-4, 0, 25)), base=(0, 0, 0),
                         axis=(0, 0, 1), start=None, end=None, start_param=0.0,
                         end_param=math.hypot(4, 25) * M, x_axis=(1, 0, 0), scale=None)
            level = [0.0, math.hypot(4, 25) * M]

        def curve(face, surface, edge):
            if face == "bottom":
                return mirror_v(g, surface, r0 * M)
            if face == "top":
                return g.sp_circle(surface, (0.0, 0.0), r1 * M)
            if kind == "spun":
                return g.sp_segment(surface, (level[edge], 0.0), (level[edge], 2 * math.pi))
            return g.sp_segment(surface, (0.0, level[edge]), (2 * math.pi, level[edge]))

        # The planes' x axes make their (u, v) those of x and y.
        revolved(b, side, r0, r1, h, fin_curves=curve)
        b.close()
        return frustum_facts(r0, r1, h)
    return make


def fx_sp_torus(f):
    # The upper half of a torus (R 20, r 5) on the annulus z = 0; the two
    # circles are SP-curves on the torus (v = 0 and v = pi) and the plane.
    b = Body(f)
    g = b.g
    torus = g.torus((0, 0, 0), 20, 5)
    plane = g.plane((0, 0, 0), (0, 0, -1), (1, 0, 0))
    outer, inner = b.edge(None), b.edge(None)
    # The plane's normal is -z, so its v runs along -y: circles clockwise in
    # (u, v) are counter-clockwise about z.
    b.face(torus, [[(outer, "+", g.sp_segment(torus, (0, 0), (2 * math.pi, 0)))],
                   [(inner, "-", g.sp_segment(torus, (0, math.pi), (2 * math.pi, math.pi)))]])
    b.face(plane, [[(outer, "-", mirror_v(g, plane, 25 * M))], [(inner, "+", mirror_v(g, plane, 15 * M))]])
    b.close()
    R, r = 20.0, 5.0
    return 2 * math.pi ** 2 * R * r + math.pi * (25 ** 2 - 15 ** 2), math.pi ** 2 * R * r * r, (-25, -25, 0, 25, 25, 5)


def mirror_v(g, plane, radius):
    """The circle of radius about the origin, counter-clockwise about z, in
    the (u, v) of a plane whose normal is -z and x axis x (v along -y)."""
    c = g.sp_circle(plane, (0, 0), radius)
    vertices = c["b_curve"]["nurbs"]["bspline_vertices"]
    flat = vertices["vertices"]
    for i in range(1, len(flat), 3):
        flat[i] = -flat[i]
    return c


def fx_trimmed(f):
    # Half a cylinder (r 10, h 25, x >= 0) cut by the plane x = 0: its
    # circle arcs are trimmed circles, its straight edges trimmed lines.
    b = Body(f)
    g = b.g
    r, h = 10.0, 25.0
    pts = [(0, -r, 0), (0, r, 0), (0, -r, h), (0, r, h)]
    v = [b.vertex(p) for p in pts]

    def arc(z):
        return g.trimmed(g.circle((0, 0, z), (0, 0, 1), r), (0, -r, z), (0, r, z), -math.pi / 2, math.pi / 2)

    def seg(p, q):
        d = sub(q, p)
        length = math.sqrt(dot(d, d))
        return g.trimmed(g.line(p, d), p, q, 0.0, length * M)

    a0 = b.edge(arc(0), v[0], v[1])
    a1 = b.edge(arc(h), v[2], v[3])
    l0 = b.edge(seg(pts[0], pts[1]), v[0], v[1])
    l1 = b.edge(seg(pts[2], pts[3]), v[2], v[3])
    s0 = b.edge(seg(pts[0], pts[2]), v[0], v[2])
    s1 = b.edge(seg(pts[1], pts[3]), v[1], v[3])
    b.face(g.plane((0, 0, 0), (0, 0, -1), (1, 0, 0)), [[(a0, "-", None), (l0, "+", None)]])
    b.face(g.plane((0, 0, h), (0, 0, 1), (1, 0, 0)), [[(a1, "+", None), (l1, "-", None)]])
    b.face(g.plane((0, 0, 0), (-1, 0, 0), (0, 1, 0)), [[(l0, "-", None), (s0, "+", None), (l1, "+", None),
                                                         (s1, "-", None)]])
    b.face(g.cylinder((0, 0, 0), (0, 0, 1), r), [[(a0, "+", None), (s1, "+", None), (a1, "-", None),
                                                  (s0, "-", None)]])
    b.close()
    return math.pi * r * r + math.pi * r * h + 2 * r * h, math.pi * r * r * h / 2, (0, -r, 0, r, r, h)


def transform(f, matrix, translation):
    """matrix: three columns (the images of x, y, z); translation in mm."""
    return f.add("TRANSFORM", rotation_matrix=[c for col in matrix for c in col], translation_vector=metres(translation),
                 scale=1.0, flag=0, perspective_vector=(0, 0, 0))


def fx_assembly(f):
    # A root assembly places a sub-assembly (turned a quarter about z);
    # the sub-assembly places one box twice: as it is and moved by 100 x.
    root = f.add("ASSEMBLY", highest_node_id=0, res_size=1000.0, res_linear=1e-8, state=1, type=1)
    sub_assembly = f.add("ASSEMBLY", highest_node_id=0, res_size=1000.0, res_linear=1e-8, state=1, type=1)
    b = Body(f)
    polyhedron(b, box_points((0, 0, 0), 10, 20, 30), BOX_FACES)
    b.close()
    outer = f.add("INSTANCE", type=0, part=sub_assembly, assembly=root,
                  transform=transform(f, [(0, 1, 0), (-1, 0, 0), (0, 0, 1)], (0, 0, 50)))
    root["sub_instance"] = outer
    first = f.add("INSTANCE", type=0, part=b.node, assembly=sub_assembly,
                  transform=transform(f, [(1, 0, 0), (0, 1, 0), (0, 0, 1)], (0, 0, 0)))
    second = f.add("INSTANCE", type=0, part=b.node, assembly=sub_assembly,
                   transform=transform(f, [(1, 0, 0), (0, 1, 0), (0, 0, 1)], (100, 0, 0)))
    first["next_in_part"], second["prev_in_part"] = second, first
    first["next_of_part"], second["prev_of_part"] = second, first
    sub_assembly["sub_instance"] = first
    b.node["ref_instance"] = first
    sub_assembly["ref_instance"] = outer
    return 2 * 2 * (200 + 600 + 300), 2 * 6000, (-20 - 0, 0, 50, 0, 110, 80)


def fx_block(f):
    block = f.add("POINTER_LIS_BLOCK", n_entries=2, entries=[])
    bodies = []
    for o in ((0, 0, 0), (50, 0, 0)):
        b = Body(f)
        polyhedron(b, box_points(o, 10, 10, 10), BOX_FACES)
        b.close()
        bodies.append(b.node)
    block["entries"] = bodies
    bodies[0]["next"], bodies[1]["previous"] = bodies[1], bodies[0]
    return 2 * 6 * 100, 2 * 1000, (0, 0, 0, 60, 10, 10)


def attribute(f, definitions, owner, type_id, values):
    """A colour (three reals) or a name (a string) on owner's chain."""
    if type_id not in definitions:
        ident = "SDL/TYSA_COLOUR" if type_id == 8001 else "SDL/TYSA_NAME"
        definitions[type_id] = f.add("ATTRIB_DEF", identifier=f.add("ATT_DEF_ID", string=list(ident)),
                                     type_id=type_id, actions=[], legal_owners=[True] * 13,
                                     fields=[2] if type_id == 8001 else [4])
    if type_id == 8001:
        value = f.add("REAL_VALUES", values=list(values))
    else:
        value = f.add("CHAR_VALUES", values=list(values))
    a = f.add("ATTRIBUTE", definition=definitions[type_id], owner=owner, fields=[value])
    chain = owner["attributes_features"]
    if chain is None:
        owner["attributes_features"] = a
    else:
        while chain["next"] is not None:
            chain = chain["next"]
        chain["next"], a["previous"] = a, chain
    return a


def fx_attributes(f):
    # A box named "  Block 7  " whose first face is red, second green with
    # the name "top", third has the colour (1.5, 0, 0) (out of range), and
    # whose first edge is blue with the name "rim".
    b = Body(f)
    polyhedron(b, box_points((0, 0, 0), 10, 20, 30), BOX_FACES)
    b.close()
    d = {}
    attribute(f, d, b.node, 8017, "  Block 7  ")
    attribute(f, d, b.faces[0], 8001, (1.0, 0.0, 0.0))
    attribute(f, d, b.faces[1], 8001, (0.0, 1.0, 0.0))
    attribute(f, d, b.faces[1], 8017, "top ")
    attribute(f, d, b.faces[2], 8001, (1.5, 0.0, 0.0))
    attribute(f, d, b.edges[0], 8001, (0.0, 0.0, 1.0))
    attribute(f, d, b.edges[0], 8017, "rim")
    return 2 * (200 + 600 + 300), 6000, (0, 0, 0, 10, 20, 30)


def simpson(fn, a, b, n=4000):
    h = (b - a) / n
    return h / 3 * (fn(a) + fn(b) + sum((4 if i % 2 else 2) * fn(a + i * h) for i in range(1, n)))


def cross_hole_facts(big, small, h):
    """A cylinder of radius big about z, height h centred on z = 0, drilled
    through along x by a hole of radius small: the measures by quadrature of
    smooth integrands (substitutions that take the square roots' ends
    away)."""
    R, r = big, small
    # The hole's volume: over its disc (y = r sin a, z across), the chord
    # 2 sqrt(R^2 - y^2) of the big cylinder.
    hole = simpson(lambda a: 2 * math.sqrt(R * R - (r * math.sin(a)) ** 2) * 2 * (r * math.cos(a)) ** 2,
                   -math.pi / 2, math.pi / 2)
    # Its wall: x from one branch to the other at the angle p about x.
    wall = simpson(lambda p: r * 2 * math.sqrt(R * R - (r * math.cos(p)) ** 2), 0, 2 * math.pi)
    # The two openings on the big cylinder: at the angle b about z (sin b =
    # (r / R) sin c), |z| below sqrt(r^2 - R^2 sin^2 b) = r cos c.
    opening = simpson(lambda c: R * 2 * r * math.cos(c) * (r / R) * math.cos(c)
                      / math.sqrt(1 - ((r / R) * math.sin(c)) ** 2), -math.pi / 2, math.pi / 2)
    area = 2 * math.pi * R * R + 2 * math.pi * R * h - 2 * opening + wall
    return area, math.pi * R * R * h - hole, (-R, -R, -h / 2, R, R, h / 2)


def cross_hole(n):
    """The drilled cylinder (radii 10 and 6, height 40); the hole's two
    closed edges are intersection curves with charts of n points (the last
    the first again)."""
    def make(f):
        b = Body(f)
        g = b.g
        R, r, h = 10.0, 6.0, 40.0
        lo, hi = (0, 0, -h / 2), (0, 0, h / 2)
        # The big cylinder's seam (and its rims' starts) along +y, away from
        # both openings.
        big = g.cylinder((0, 0, 0), (0, 0, 1), R, x_axis=(0, 1, 0))
        hole = g.cylinder((0, 0, 0), (1, 0, 0), r, x_axis=(0, 1, 0))
        e0 = b.edge(g.circle(lo, (0, 0, 1), R, x_axis=(0, 1, 0)))
        e1 = b.edge(g.circle(hi, (0, 0, 1), R, x_axis=(0, 1, 0)))

        def branch(side):
            ts = [2 * math.pi * i / (n - 1) for i in range(n - 1)]
            pts = [(side * math.sqrt(R * R - (r * math.cos(t)) ** 2), r * math.cos(t), r * math.sin(t)) for t in ts]
            return b.edge(g.intersection((big, hole), pts + [pts[0]]))

        right, left = branch(1.0), branch(-1.0)
        b.face(g.plane(lo, (0, 0, -1), (1, 0, 0)), [[(e0, "-", None)]])
        b.face(g.plane(hi, (0, 0, 1), (1, 0, 0)), [[(e1, "+", None)]])
        b.face(big, [[(e0, "+", None)], [(e1, "-", None)], [(right, "-", None)], [(left, "+", None)]])
        b.face(hole, [[(right, "+", None)], [(left, "-", None)]], sense="-")
        b.close()
        return cross_hole_facts(R, r, h)
    return make


def blend_box(b, o=(0.0, 0.0, 0.0), r=2.0, as_bspline=False):
    """The 20 x 30 x 40 box at o with its 40 mm edge at x = 20, y = 30
    rounded by a rolling ball of radius r between the two planes there (a
    line spine, no limits), into body b. As a B-spline, the blend face's
    surface is instead a bicubic patch on the quarter cylinder (the arc's
    cubic approximation, within 3e-4 r)."""
    g = b.g
    ox, oy, oz = o
    points = []
    for z in (oz, oz + 40.0):
        points += [(ox, oy, z), (ox + 20, oy, z), (ox + 20, oy + 30 - r, z), (ox + 20 - r, oy + 30, z), (ox, oy + 30, z)]
    faces = [[0, 4, 3, 2, 1], [5, 6, 7, 8, 9], [0, 5, 9, 4], [0, 1, 6, 5], [1, 2, 7, 6], [3, 4, 9, 8], [2, 3, 8, 7]]
    centre = (ox + 20 - r, oy + 30 - r)

    def curves(p, q):
        if p[0] == ox + 20 and p[1] == oy + 30 - r and q[0] == ox + 20 - r and q[2] == p[2]:
            return g.circle((centre[0], centre[1], p[2]), (0, 0, 1), r)
        return g.line(p, sub(q, p))

    def blend(made):
        if as_bspline:
            k = 4.0 * (math.sqrt(2.0) - 1.0) / 3.0 * r
            arc = [(r, 0.0), (r, k), (k, r), (0.0, r)]
            return g.b_surface([[(centre[0] + a, centre[1] + c, oz + 40.0 * j / 3.0) for j in range(4)] for a, c in arc])
        return g.blended_edge([made[4], made[5]], g.line((centre[0], centre[1], oz), (0, 0, 1)), [r, r])

    polyhedron(b, points, faces, curves, surfaces=[None] * 6 + [blend])


def fx_blend_box(f):
    """The 20 x 30 x 40 box with its 40 mm edge at x = 20, y = 30 rounded
    by a rolling ball of radius 2 between the two planes there (a line
    spine, no limits): the blend is the cylinder about the spine."""
    b = Body(f)
    r = 2.0
    blend_box(b, r=r)
    b.close()
    corner = (1 - math.pi / 4) * r * r
    area = 2 * (20 * 30 + 30 * 40 + 20 * 40) - 2 * 40 * r - 2 * corner + 40 * math.pi * r / 2
    return area, 20 * 30 * 40 - corner * 40, (0, 0, 0, 20, 30, 40)


def fillet_facts(a, r, h, side, depth):
    """A plate side x side x depth below z = 0, a cylinder of radius a and
    height h on it, the fillet of radius r between them."""
    spandrel = r * r * (1 - math.pi / 4)
    moment = r * r * (a + r / 2) - (math.pi * r * r / 4) * (a + r - 4 * r / (3 * math.pi))
    arc_centroid = a + r - 2 * r / math.pi
    area = (2 * side * side - math.pi * (a + r) ** 2 + 4 * side * depth + 2 * math.pi * arc_centroid * math.pi * r / 2
            + 2 * math.pi * a * (h - r) + math.pi * a * a)
    volume = side * side * depth + math.pi * a * a * h + 2 * math.pi * moment
    return area, volume, (-side / 2, -side / 2, -depth, side / 2, side / 2, h)


def fx_blend_fillet(f, a=10.0, r=3.0, h=25.0, side=60.0, depth=10.0):
    """A cylinder of radius a standing on a plate, the corner between them
    filled by a rolling ball of radius r (a plane and a cylinder, a circle
    spine): the blend is part of a torus."""
    b = Body(f)
    g = b.g
    rim = b.edge(g.circle((0, 0, 0), (0, 0, 1), a + r))
    foot = b.edge(g.circle((0, 0, r), (0, 0, 1), a))
    top = b.edge(g.circle((0, 0, h), (0, 0, 1), a))
    made = []
    polyhedron(b, box_points((-side / 2, -side / 2, -depth), side, side, depth), BOX_FACES,
               surfaces=[None] * 6, holes={1: [[(rim, "-", None)]]})
    plate_top = b.faces[1]["surface"]
    side_surface = g.cylinder((0, 0, 0), (0, 0, 1), a)
    blend = g.blended_edge([plate_top, side_surface], g.circle((0, 0, r), (0, 0, 1), a + r), [r, r])
    # The ball's centre lies outside the solid: the face looks towards it,
    # against the sense the supports' order gives the blend.
    b.face(blend, [[(rim, "+", None)], [(foot, "-", None)]], sense="-")
    b.face(side_surface, [[(foot, "+", None)], [(top, "-", None)]])
    b.face(g.plane((0, 0, h), (0, 0, 1), (1, 0, 0)), [[(top, "+", None)]])
    b.close()
    return fillet_facts(a, r, h, side, depth)


def circle_chart(centre, radius, n):
    """n points counter-clockwise round the circle about z from (centre +
    radius, 0), the first again at the end."""
    cx, cy, cz = centre
    pts = [(cx + radius * math.cos(2 * math.pi * i / n), cy + radius * math.sin(2 * math.pi * i / n), cz)
           for i in range(n)]
    return pts + [pts[0]]


def fx_blend_bound_fillet(f, a=10.0, r=3.0, h=25.0, side=60.0, depth=10.0, n=8):
    """The fillet of fx_blend_fillet with the edges along the blend given as
    the modeller writes them: intersection curves of a blend bound (the
    blend along one boundary) with the support there, with charts of n
    points. Boundary 1 lies on the first support (the plate), boundary 0
    on the second (the cylinder)."""
    b = Body(f)
    g = b.g
    rim_curve = g.intersection([], circle_chart((0, 0, 0), a + r, n))
    foot_curve = g.intersection([], circle_chart((0, 0, r), a, n))
    rim = b.edge(rim_curve)
    foot = b.edge(foot_curve)
    top = b.edge(g.circle((0, 0, h), (0, 0, 1), a))
    polyhedron(b, box_points((-side / 2, -side / 2, -depth), side, side, depth), BOX_FACES,
               surfaces=[None] * 6, holes={1: [[(rim, "-", None)]]})
    plate_top = b.faces[1]["surface"]
    side_surface = g.cylinder((0, 0, 0), (0, 0, 1), a)
    blend = g.blended_edge([plate_top, side_surface], g.circle((0, 0, r), (0, 0, 1), a + r), [r, r])
    rim_curve["surface"] = [g.blend_bound(blend, 1), plate_top]
    foot_curve["surface"] = [g.blend_bound(blend, 0), side_surface]
    b.face(blend, [[(rim, "+", None)], [(foot, "-", None)]], sense="-")
    b.face(side_surface, [[(foot, "+", None)], [(top, "-", None)]])
    b.face(g.plane((0, 0, h), (0, 0, 1), (1, 0, 0)), [[(top, "+", None)]])
    b.close()
    return fillet_facts(a, r, h, side, depth)


FIXTURES = [
    ("box", fx_box), ("cylinder", fx_cylinder), ("cone", fx_cone), ("sphere", fx_sphere),
    ("sphere_hole", fx_sphere_hole), ("torus", fx_torus),
    ("torus_apple", lambda f: fx_torus(f, 5.0, 10.0)), ("torus_lemon", lambda f: fx_torus(f, -5.0, 10.0)),
    ("bsurface", fx_bsurface), ("offset", fx_offset), ("swept", fx_swept), ("spun", fx_spun),
    ("sp_plane_cylinder", sp_revolved("cylinder")), ("sp_cone", sp_revolved("cone")), ("sp_torus", fx_sp_torus),
    ("sp_spun", sp_revolved("spun")), ("sp_offset", sp_revolved("offset")), ("trimmed", fx_trimmed),
    ("assembly", fx_assembly), ("block", fx_block), ("attributes", fx_attributes),
    ("cross_hole_3", cross_hole(3)), ("cross_hole_24", cross_hole(24)), ("cross_hole_200", cross_hole(200)),
    ("blend_box", fx_blend_box), ("blend_fillet", fx_blend_fillet),
    ("blend_bound_fillet", fx_blend_bound_fillet),
]


def bench(f, count):
    """Boxes, cylinders and boxes of bicubic patches on a grid, all in the
    one shell of one body, about count faces in all."""
    b = Body(f)
    g = b.g
    faces, i = 0, 0
    while faces < count:
        x = 40.0 * (i % 50)
        y = 40.0 * (i // 50)
        kind = i % 3
        if kind == 0:
            polyhedron(b, box_points((x, y, 0), 10, 10, 10), BOX_FACES)
            faces += 6
        elif kind == 1:
            lo = (x, y, 0)
            hi = (x, y, 10)
            e0 = b.edge(g.circle(lo, (0, 0, 1), 5))
            e1 = b.edge(g.circle(hi, (0, 0, 1), 5))
            b.face(g.plane(lo, (0, 0, -1), (1, 0, 0)), [[(e0, "-", None)]])
            b.face(g.plane(hi, (0, 0, 1), (1, 0, 0)), [[(e1, "+", None)]])
            b.face(g.cylinder(lo, (0, 0, 1), 5), [[(e0, "+", None)], [(e1, "-", None)]])
            faces += 3
        else:
            pts = box_points((x, y, 0), 10, 10, 10)
            vs = [b.vertex(p) for p in pts]
            edges = {}
            for face in BOX_FACES:
                for j, a in enumerate(face):
                    c = face[(j + 1) % 4]
                    k = (min(a, c), max(a, c))
                    if k not in edges:
                        edges[k] = b.edge(g.line(pts[k[0]], sub(pts[k[1]], pts[k[0]])), vs[k[0]], vs[k[1]])
            for face in BOX_FACES:
                p0, p1, p3 = pts[face[0]], pts[face[1]], pts[face[3]]
                grid = [[add(p0, add(mul(sub(p1, p0), u / 3), mul(sub(p3, p0), v / 3))) for v in range(4)]
                        for u in range(4)]
                uses = [(edges[(min(a, face[(j + 1) % 4]), max(a, face[(j + 1) % 4]))],
                         "+" if a < face[(j + 1) % 4] else "-", None) for j, a in enumerate(face)]
                b.face(g.b_surface(grid), [uses])
            faces += 6
        i += 1
    b.close()


def periodic_cubic(points):
    """Poles of the uniform periodic cubic B-spline through points at its
    knots: (P[i-1] + 4 P[i] + P[i+1]) / 6 = Q[i], solved by sweeps (the
    system's diagonal is twice the rest)."""
    n = len(points)
    poles = [tuple(q) for q in points]
    for _ in range(200):
        worst = 0.0
        for i in range(n):
            new = tuple((6 * points[i][k] - poles[i - 1][k] - poles[(i + 1) % n][k]) / 4 for k in range(3))
            worst = max(worst, max(abs(a - b) for a, b in zip(new, poles[i])))
            poles[i] = new
        if worst < 1e-16:
            break
    return poles


def cross_hole_curve(g, side, n, as_bspline, surfaces, offset):
    R, r = 10.0, 6.0
    ts = [2 * math.pi * i / n for i in range(n)]
    pts = [add(offset, (side * math.sqrt(R * R - (r * math.cos(t)) ** 2), r * math.cos(t), r * math.sin(t)))
           for t in ts]
    if not as_bspline:
        return g.intersection(surfaces, pts + [pts[0]])
    # The same curve as a cubic B-spline through the points (closed:
    # unrolled by three poles, uniform knots).
    poles = periodic_cubic(pts)
    poles = [poles[-1]] + poles + poles[:2]
    knots = [float(i - 3) for i in range(len(poles) + 4)]
    return g.f.add("B_CURVE", sense="+", nurbs=g.nurbs_curve(3, [metres(p) for p in poles], knots,
                                                             [1] * len(knots), 3))


def bench_implicit(f, count, as_bspline):
    """count drilled cylinders side by side in one body of as many solid
    regions' faces: 2 count intersection edges (or the same curves as
    B-splines), and beside them 2 count boxes with a blended edge each:
    2 count blended faces (or the same faces on bicubic patches)."""
    b = Body(f)
    g = b.g
    R, r, h = 10.0, 6.0, 40.0
    for i in range(count):
        o = (30.0 * (i % 40), 30.0 * (i // 40), 0.0)
        lo, hi = add(o, (0, 0, -h / 2)), add(o, (0, 0, h / 2))
        big = g.cylinder(o, (0, 0, 1), R, x_axis=(0, 1, 0))
        hole = g.cylinder(o, (1, 0, 0), r, x_axis=(0, 1, 0))
        e0 = b.edge(g.circle(lo, (0, 0, 1), R, x_axis=(0, 1, 0)))
        e1 = b.edge(g.circle(hi, (0, 0, 1), R, x_axis=(0, 1, 0)))
        n = 64 if as_bspline else 24
        right = b.edge(cross_hole_curve(g, 1.0, n, as_bspline, (big, hole), o))
        left = b.edge(cross_hole_curve(g, -1.0, n, as_bspline, (big, hole), o))
        b.face(g.plane(lo, (0, 0, -1), (1, 0, 0)), [[(e0, "-", None)]])
        b.face(g.plane(hi, (0, 0, 1), (1, 0, 0)), [[(e1, "+", None)]])
        b.face(big, [[(e0, "+", None)], [(e1, "-", None)], [(right, "-", None)], [(left, "+", None)]])
        b.face(hole, [[(right, "+", None)], [(left, "-", None)]], sense="-")
    rows = (count + 39) // 40
    for i in range(2 * count):
        blend_box(b, (30.0 * (i % 40), 30.0 * rows + 40.0 * (i // 40), -20.0), as_bspline=as_bspline)
    b.close()


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    if len(sys.argv) == 4 and sys.argv[2] == "--bench-implicit":
        for as_bspline, suffix in ((False, ""), (True, "_bspline")):
            f = File()
            bench_implicit(f, int(sys.argv[3]), as_bspline)
            (out / ("bench_implicit_%s%s.x_t" % (sys.argv[3], suffix))).write_text(f.text())
        return
    if len(sys.argv) == 4 and sys.argv[2] == "--bench":
        f = File()
        bench(f, int(sys.argv[3]))
        (out / ("bench_%s.x_t" % sys.argv[3])).write_text(f.text())
        return
    rows = ["# name\tarea_mm2\tvolume_mm3\txmin\tymin\tzmin\txmax\tymax\tzmax"]
    for name, make in FIXTURES:
        f = File()
        area, volume, box = make(f)
        (out / (name + ".x_t")).write_text(f.text())
        rows.append("\t".join([name, repr(area), repr(volume)] + [repr(float(c)) for c in box]))
    (out / "facts.tsv").write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
