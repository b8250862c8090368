#!/usr/bin/env python3
"""Judges the B-spline curves and surfaces of a STEP file against points
known to lie on them.

    step_bspline_judge.py FILE.stp POINTS.txt [--tolerance T]

POINTS.txt holds one point per line, "curve x y z" or "surface x y z", in
the file's length unit. Each point must lie within the tolerance of one of
the file's 3D B-spline curves (for "curve") or surfaces (for "surface"),
evaluated from the file's own numbers (degrees, knots, multiplicities,
control points, weights) with SciPy. Exit status 0 when every point does,
1 otherwise (or when the file has no spline of a kind a point asks for).

The file is read here from its text: this script shares nothing with the
writer under judgement.
"""
import argparse
import re
import sys

import numpy as np
from scipy.interpolate import BSpline


# --- Part 21 text -------------------------------------------------------

TOKEN = re.compile(r"""
    (?P<string>'(?:[^']|'')*')
  | (?P<ref>\#\d+)
  | (?P<enum>\.[A-Z_0-9]+\.)
  | (?P<number>[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)
  | (?P<keyword>[A-Z_][A-Z_0-9]*)
  | (?P<open>\()
  | (?P<close>\))
  | (?P<comma>,)
  | (?P<dollar>\$)
  | (?P<star>\*)
  | (?P<space>\s+)
""", re.VERBOSE)


def tokens(text):
    position = 0
    while position < len(text):
        match = TOKEN.match(text, position)
        if match is None:
            raise ValueError("bad text at %r" % text[position:position + 20])
        position = match.end()
        kind = match.lastgroup
        if kind != "space":
            yield kind, match.group()


def parse_list(stream):
    """Items up to the closing parenthesis (the opening one is read)."""
    items = []
    for kind, value in stream:
        if kind == "close":
            return items
        if kind == "comma":
            continue
        if kind == "open":
            items.append(parse_list(stream))
        elif kind == "keyword":
            # a typed value: KEYWORD(value)
            next(stream)
            items.append((value, parse_list(stream)))
        elif kind == "number":
            items.append(float(value) if re.search(r"[.eE]", value) else int(value))
        elif kind == "ref":
            items.append(("#", int(value[1:])))
        else:
            items.append(value)
    raise ValueError("unclosed list")


def instances(path):
    """{number: [(TYPE, [parameters]), ...]} for the DATA section."""
    with open(path, encoding="latin-1") as handle:
        text = handle.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    data = text[text.index("DATA;") + 5:text.rindex("ENDSEC;")]
    result = {}
    for match in re.finditer(r"#(\d+)\s*=\s*(.*?);\s*(?=#\d+\s*=|$)", data, flags=re.S):
        stream = tokens(match.group(2))
        parts = []
        kind, value = next(stream)
        if kind == "open":  # complex instance: (A(...) B(...))
            for kind, value in stream:
                if kind == "close":
                    break
                next(stream)
                parts.append((value, parse_list(stream)))
        else:
            next(stream)
            parts.append((value, parse_list(stream)))
        result[int(match.group(1))] = parts
    return result


# --- splines ------------------------------------------------------------

def knot_vector(multiplicities, knots):
    return np.repeat(np.asarray(knots, float), np.asarray(multiplicities, int))


class Curve:
    def __init__(self, degree, points, weights, multiplicities, knots):
        self.t = knot_vector(multiplicities, knots)
        self.k = degree
        homogeneous = np.hstack([points * weights[:, None], weights[:, None]])
        self.spline = BSpline(self.t, homogeneous, degree)
        self.bounds = (self.t[degree], self.t[-degree - 1])
        self.box = (points.min(axis=0), points.max(axis=0))

    def value(self, u):
        h = self.spline(u)
        return h[..., :3] / h[..., 3:4]


class Surface:
    def __init__(self, degrees, points, weights, multiplicities, knots):
        self.tu = knot_vector(multiplicities[0], knots[0])
        self.tv = knot_vector(multiplicities[1], knots[1])
        self.ku, self.kv = degrees
        self.homogeneous = np.concatenate([points * weights[..., None], weights[..., None]], axis=2)
        self.bounds = ((self.tu[self.ku], self.tu[-self.ku - 1]), (self.tv[self.kv], self.tv[-self.kv - 1]))
        flat = points.reshape(-1, 3)
        self.box = (flat.min(axis=0), flat.max(axis=0))
        # The basis functions of each direction as one spline with a unit
        # coefficient per function: evaluated, it gives every function's
        # value at once, without building a sparse design matrix per call
        # (the distance searches evaluate single points thousands of times).
        self.basis_u = BSpline(self.tu, np.eye(points.shape[0]), self.ku)
        self.basis_v = BSpline(self.tv, np.eye(points.shape[1]), self.kv)

    def grid(self, us, vs):
        """Points at every (u, v) of the two parameter lists."""
        nu = self.basis_u(np.asarray(us, float))
        nv = self.basis_v(np.asarray(vs, float))
        # Along u, then along v: two products instead of one triple sum.
        along_u = np.tensordot(nu, self.homogeneous, axes=(1, 0))  # [a, j, c]
        h = np.matmul(nv, along_u)  # [a, b, c]
        return h[..., :3] / h[..., 3:4]

    def value(self, u, v):
        return self.grid([u], [v])[0, 0]


def find_part(parts, name):
    for part_name, parameters in parts:
        if part_name == name:
            return parameters
    return None


def coordinates(model, reference):
    point = find_part(model[reference[1]], "CARTESIAN_POINT")
    return point[1]


def splines(model):
    curves, surfaces = [], []
    for parts in model.values():
        simple_curve = find_part(parts, "B_SPLINE_CURVE_WITH_KNOTS") if len(parts) == 1 else None
        if simple_curve is not None:
            _, degree, points, _, _, _, mults, knots, _ = simple_curve
            curve = (degree, points, None, mults, knots)
        elif find_part(parts, "B_SPLINE_CURVE") is not None and find_part(parts, "B_SPLINE_CURVE_WITH_KNOTS") is not None:
            degree, points = find_part(parts, "B_SPLINE_CURVE")[:2]
            mults, knots = find_part(parts, "B_SPLINE_CURVE_WITH_KNOTS")[:2]
            rational = find_part(parts, "RATIONAL_B_SPLINE_CURVE")
            curve = (degree, points, rational[0] if rational else None, mults, knots)
        else:
            curve = None
        if curve is not None:
            xyz = np.array([coordinates(model, p) for p in curve[1]], float)
            if xyz.shape[1] == 3:  # 2D curves are pcurves: not judged here
                weights = np.ones(len(xyz)) if curve[2] is None else np.asarray(curve[2], float)
                curves.append(Curve(curve[0], xyz, weights, curve[3], curve[4]))
            continue
        simple_surface = find_part(parts, "B_SPLINE_SURFACE_WITH_KNOTS") if len(parts) == 1 else None
        if simple_surface is not None:
            _, du, dv, rows, _, _, _, _, mu, mv, ku, kv, _ = simple_surface
            surface = ((du, dv), rows, None, (mu, mv), (ku, kv))
        elif find_part(parts, "B_SPLINE_SURFACE") is not None and find_part(parts, "B_SPLINE_SURFACE_WITH_KNOTS") is not None:
            du, dv, rows = find_part(parts, "B_SPLINE_SURFACE")[:3]
            mu, mv, ku, kv = find_part(parts, "B_SPLINE_SURFACE_WITH_KNOTS")[:4]
            rational = find_part(parts, "RATIONAL_B_SPLINE_SURFACE")
            surface = ((du, dv), rows, rational[0] if rational else None, (mu, mv), (ku, kv))
        else:
            continue
        xyz = np.array([[coordinates(model, p) for p in row] for row in surface[1]], float)
        weights = np.ones(xyz.shape[:2]) if surface[2] is None else np.asarray(surface[2], float)
        surfaces.append(Surface(surface[0], xyz, weights, surface[3], surface[4]))
    return curves, surfaces


# --- distances ----------------------------------------------------------

def box_distance(spline, point):
    """A lower bound of the distance: control points hold the spline
    (positive weights keep it in their convex hull)."""
    lo, hi = spline.box
    return np.linalg.norm(np.maximum(0.0, np.maximum(lo - point, point - hi)))


def gauss_newton(value, start, bounds, point, iterations=40):
    """The least distance from point to value(x) near start: Gauss-Newton
    steps on the parameters, with derivatives by central differences. A
    point on the spline is a zero residual, where the steps converge
    quadratically down to the rounding of the evaluation."""
    lows = np.array([b[0] for b in bounds], float)
    highs = np.array([b[1] for b in bounds], float)
    x = np.array(start, float)
    best = np.linalg.norm(value(x) - point)
    for _ in range(iterations):
        residual = value(x) - point
        steps = 1e-6 * (highs - lows)
        jacobian = np.empty((3, len(x)))
        for i in range(len(x)):
            shift = np.zeros(len(x))
            shift[i] = steps[i]
            lower, upper = np.maximum(x - shift, lows), np.minimum(x + shift, highs)
            jacobian[:, i] = (value(upper) - value(lower)) / (upper[i] - lower[i])
        delta = np.linalg.lstsq(jacobian, -residual, rcond=None)[0]
        x = np.clip(x + delta, lows, highs)
        best = min(best, np.linalg.norm(value(x) - point))
        if np.all(np.abs(delta) <= 1e-15 * (highs - lows)):
            break
    return best


def distance_to_curve(curve, point, samples=256):
    lo, hi = curve.bounds
    grid = np.linspace(lo, hi, samples)
    distances = np.linalg.norm(curve.value(grid) - point, axis=1)
    start = grid[int(np.argmin(distances))]
    return min(distances.min(), gauss_newton(lambda x: curve.value(x[0]), [start], [(lo, hi)], point))


def distance_to_surface(surface, point, samples=48):
    (ulo, uhi), (vlo, vhi) = surface.bounds
    us, vs = np.linspace(ulo, uhi, samples), np.linspace(vlo, vhi, samples)
    distances = np.linalg.norm(surface.grid(us, vs) - point, axis=2)
    i, j = np.unravel_index(int(np.argmin(distances)), distances.shape)
    return min(distances.min(), gauss_newton(lambda x: surface.value(x[0], x[1]), [us[i], vs[j]],
                                             [(ulo, uhi), (vlo, vhi)], point))


def nearest(candidates, point, measure):
    best = np.inf
    for spline in sorted(candidates, key=lambda c: box_distance(c, point)):
        if box_distance(spline, point) >= best:
            break
        best = min(best, measure(spline, point))
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("step")
    parser.add_argument("points")
    parser.add_argument("--tolerance", type=float, default=1e-6)
    arguments = parser.parse_args()

    curves, surfaces = splines(instances(arguments.step))
    failures, worst, count = 0, 0.0, 0
    with open(arguments.points) as handle:
        for line in handle:
            fields = line.split()
            if len(fields) != 4:
                continue
            kind, point = fields[0], np.array([float(x) for x in fields[1:]])
            candidates = curves if kind == "curve" else surfaces
            if not candidates:
                print("no B-spline %s in the file for %s" % (kind, point))
                failures += 1
                continue
            measure = distance_to_curve if kind == "curve" else distance_to_surface
            distance = nearest(candidates, point, measure)
            worst = max(worst, distance)
            count += 1
            if distance > arguments.tolerance:
                failures += 1
                print("%s point %s is %.3g from every B-spline %s" % (kind, point, distance, kind))
    print("%d points on %d curves and %d surfaces, worst %.3g, %d failures" %
          (count, len(curves), len(surfaces), worst, failures))
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
