"""B-spline fits and interpolations by SciPy, judging the kernel's own.

Request on stdin, whitespace-separated lines:
  mode degree
  the parameters x of the points
  the flat knots t ("-" when SciPy makes them)
  the parameters to evaluate at ("-" for none)
  one line "x y z" per point
Modes: "interp" is make_interp_spline (not-a-knot ends); "interp_periodic"
the same with periodic ends (the caller closes the points); "lsq_ends" least
squares on the knots t with the first and last coefficients fixed to the
first and last points.
Answer on stdout: the flat knots on one line, then "C n" and n coefficient
lines, then "V m" and m value lines. Exits with 77 when SciPy is missing.
"""
import sys

try:
    import numpy as np
    from scipy.interpolate import BSpline, make_interp_spline
except ImportError:
    sys.exit(77)


def numbers(line):
    line = line.strip()
    return [] if line == "-" else [float(v) for v in line.split()]


lines = sys.stdin.read().splitlines()
mode, k = lines[0].split()
k = int(k)
x = np.array(numbers(lines[1]))
t = np.array(numbers(lines[2]))
at = np.array(numbers(lines[3]))
y = np.array([numbers(line) for line in lines[4:] if line.strip()])
if mode == "interp":
    spl = make_interp_spline(x, y, k=k)
elif mode == "interp_periodic":
    spl = make_interp_spline(x, y, k=k, bc_type="periodic")
elif mode == "lsq_ends":
    design = BSpline.design_matrix(x, t, k).toarray()
    c = np.zeros((design.shape[1], y.shape[1]))
    c[0], c[-1] = y[0], y[-1]
    rhs = y - np.outer(design[:, 0], c[0]) - np.outer(design[:, -1], c[-1])
    c[1:-1] = np.linalg.lstsq(design[:, 1:-1], rhs, rcond=None)[0]
    spl = BSpline(t, c, k)
else:
    sys.exit(2)
out = [" ".join(repr(v) for v in spl.t), "C %d" % len(spl.c)]
out += [" ".join(repr(v) for v in row) for row in spl.c]
values = spl(at) if len(at) else []
out.append("V %d" % len(values))
out += [" ".join(repr(v) for v in row) for row in values]
print("\n".join(out))
