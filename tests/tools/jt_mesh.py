#!/usr/bin/env python3
"""Writes JT topologically compressed meshes and vertex arrays from known data.

Usage: jt_mesh.py OUTDIR [torus N M]

Meshes: a topological ENCODER runs the dual-mesh traversal on a known
polygon mesh (tetrahedron, cube of quads, a closed torus grid of split
quads, a disc with a boundary, two components, polygons and pyramids of
high degree), answering the traversal's questions from the mesh and
recording the answers as symbol streams, which it writes as the mesh
connectivity record of a JT file in the JT 9 and the JT 10 mask forms.
Boundaries are closed by hole polygons of group -1, which a decoder does
not output. The encoder checks, after its own run, that the dual mesh it
grew is the mesh it was given. OUTDIR/meshes.txt lists one record a line:
    NAME MAJOR ORDER RECORD EXPECT
EXPECT lists the output polygons in the decoder's order with their
original vertices and attributes, and the maps from the decoder's vertex
and attribute numbers to the original ones.

Vertex arrays: quantized coordinates (JT 8 and JT 9/10 forms), float-bit
coordinates (JT 9 exponent and mantissa, JT 10 binary) and Deering normals
(JT 8 and JT 9 four packets, JT 10 packed codes), with the values they stand
for and the tolerance of each. OUTDIR/vertices.txt lists one array a line:
    NAME MAJOR ORDER KIND FORM RECORD VALUES TOLERANCE
KIND is "coords" or "normals", FORM "quantized" (JT 8) or "compressed";
TOLERANCE is the largest distance per component (x,y,z) for coordinates
and the largest angle in radians for normals.

"torus N M" writes only OUTDIR/torus.jt10.mesh and its expectation, for a
torus grid of N x M split quads (a benchmark input).

Only the standard library is used; nothing is shared with the C++ code.
The packets are written by the packet judge of this folder.
"""
import math
import os
import random
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jt_packets  # noqa: E402

MASK = 0xFFFFFFFF


# ---------------------------------------------------------------------------
# Known meshes: polygons as vertex lists (consistently oriented), an
# attribute id per corner and a group per polygon.

class Mesh:
    def __init__(self):
        self.polys = []
        self.attrs = []
        self.groups = []

    def add(self, verts, attrs, group=0):
        self.polys.append(list(verts))
        self.attrs.append(list(attrs))
        self.groups.append(group)

    def close_holes(self):
        """Closes every boundary loop by a polygon of group -1."""
        edges = set()
        for p in self.polys:
            for i in range(len(p)):
                edges.add((p[i], p[(i + 1) % len(p)]))
        open_edges = {}
        for a, b in edges:
            if (b, a) not in edges:
                open_edges[b] = a  # the hole runs b -> a
        next_attr = 10 ** 6
        while open_edges:
            start = min(open_edges)
            loop = [start]
            cur = open_edges.pop(start)
            while cur != start:
                loop.append(cur)
                cur = open_edges.pop(cur)
            self.add(loop, range(next_attr, next_attr + len(loop)), -1)
            next_attr += len(loop)

    def check(self):
        edges = {}
        for p in self.polys:
            for i in range(len(p)):
                e = (p[i], p[(i + 1) % len(p)])
                assert e not in edges, "edge used twice in one direction"
                edges[e] = True
        for a, b in edges:
            assert (b, a) in edges, "open edge left"


def smooth(verts):
    return list(verts)


def flat(base, n):
    return list(range(base, base + n))


def tetrahedron():
    m = Mesh()
    for k, f in enumerate([(0, 2, 1), (0, 1, 3), (0, 3, 2), (1, 2, 3)]):
        m.add(f, flat(100 + 3 * k, 3))
    return m


def cube(offset=0, group=0, attr_base=200):
    m = Mesh()
    faces = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
    for k, f in enumerate(faces):
        m.add([v + offset for v in f], flat(attr_base + 4 * k, 4), group)
    return m


def torus(n, m, attr_base=0):
    mesh = Mesh()

    def vid(i, j):
        return (i % n) * m + (j % m)
    for i in range(n):
        for j in range(m):
            a, b, c, d = vid(i, j), vid(i + 1, j), vid(i + 1, j + 1), vid(i, j + 1)
            mesh.add((a, b, c), (a + attr_base, b + attr_base, c + attr_base))
            mesh.add((a, c, d), (a + attr_base, c + attr_base, d + attr_base))
    return mesh


def disc():
    m = Mesh()
    ring1 = list(range(1, 9))
    ring2 = list(range(9, 17))
    for i in range(8):
        a, b = ring1[i], ring1[(i + 1) % 8]
        # The centre carries two attributes, alternating between triangles.
        m.add((0, a, b), (300 + i % 2, a, b))
        c, d = ring2[i], ring2[(i + 1) % 8]
        m.add((a, c, d, b), (a, c, d, b))
    m.close_holes()
    return m


def two_components():
    m = tetrahedron()
    c = cube(offset=4, group=1)
    for p, a, g in zip(c.polys, c.attrs, c.groups):
        m.add(p, a, g)
    return m


def polygon(n):
    m = Mesh()
    m.add(range(n), range(400, 400 + n))
    m.close_holes()
    return m


def pyramid(n):
    """n triangles around an apex of degree n, closed by an n-gon base."""
    m = Mesh()
    apex = n
    for i in range(n):
        # The apex changes attribute every third triangle, so that its mask
        # has bits in every word.
        m.add((i, (i + 1) % n, apex), (i, (i + 1) % n, 5000 + i // 3))
    m.add(reversed(range(n)), [6000 + i for i in reversed(range(n))])
    return m


# ---------------------------------------------------------------------------
# The dual mesh and the traversal, answering from the known mesh.

class Encoder:
    def __init__(self, mesh):
        self.mesh = mesh
        mesh.check()
        self.corner_of = {}
        for p, verts in enumerate(mesh.polys):
            for c, v in enumerate(verts):
                self.corner_of[(p, v)] = c
        self.rot = self.rotations()
        # dual vertices (polygons)
        self.v_val, self.v_grp, self.v_start, self.vf = [], [], [], []
        self.v_poly, self.v_off = [], []
        self.dv_of_poly = [None] * len(mesh.polys)
        # dual faces (mesh vertices)
        self.f_deg, self.f_empty, self.f_start, self.fv = [], [], [], []
        self.f_vert, self.f_off = [], []
        self.df_of_vert = {}
        self.queue, self.removed = [], set()
        self.attr_counter = 0
        self.attr_map = []
        self.seed = 0
        self.streams = {"deg": [[] for _ in range(8)], "val": [], "grp": [], "flag": [],
                        "mask": [[] for _ in range(7)], "mask7": [], "high": [],
                        "split": [], "pos": []}

    def rotations(self):
        """Polygons around each vertex, (polygon, corner) in slot order: the
        slot after polygon P at F is the polygon across P's edge into F."""
        owner = {}
        for p, verts in enumerate(self.mesh.polys):
            for i in range(len(verts)):
                owner[(verts[i], verts[(i + 1) % len(verts)])] = p
        rot = {}
        for p, verts in enumerate(self.mesh.polys):
            for c, v in enumerate(verts):
                if v in rot:
                    continue
                ring = [(p, c)]
                while True:
                    q, k = ring[-1]
                    r = owner[(v, self.mesh.polys[q][k - 1])]
                    corner = (r, self.corner_of[(r, v)])
                    if corner == (p, c):
                        break
                    ring.append(corner)
                rot[v] = ring
        return rot

    # dual mesh operations
    def new_vtx(self, valence):
        self.v_val.append(valence)
        self.v_grp.append(-1)
        self.v_start.append(len(self.vf))
        self.vf.extend([-1] * valence)
        return len(self.v_val) - 1

    def new_face(self, degree):
        self.f_deg.append(degree)
        self.f_empty.append(degree)
        self.f_start.append(len(self.fv))
        self.fv.extend([-1] * degree)
        return len(self.f_deg) - 1

    def vface(self, v, s):
        return self.vf[self.v_start[v] + s]

    def set_vface(self, v, s, f):
        self.vf[self.v_start[v] + s] = f

    def fvtx(self, f, s):
        return self.fv[self.f_start[f] + s]

    def set_fvtx(self, f, s, v):
        i = self.f_start[f] + s
        if self.fv[i] != v:
            self.f_empty[f] -= 1
        self.fv[i] = v

    def find_vtx_slot(self, f, v):
        for s in range(self.f_deg[f]):
            if self.fvtx(f, s) == v:
                return s
        return -1

    def find_face_slot(self, v, f):
        for s in range(self.v_val[v]):
            if self.vface(v, s) == f:
                return s
        return -1

    def face_context(self, v):
        n = self.v_val[v]
        if n not in (3, 4):
            return 6 if n == 5 else 7
        known = [self.vface(v, s) for s in range(n) if self.vface(v, s) >= 0]
        total = sum(self.f_deg[f] for f in known)
        regular = (6 if n == 3 else 4) * len(known)
        base = 0 if n == 3 else 3
        return base + (0 if total < regular else (1 if total == regular else 2))

    # questions answered from the known mesh
    def make_vtx(self, p, offset):
        n = len(self.mesh.polys[p])
        v = self.new_vtx(n)
        self.v_grp[v] = self.mesh.groups[p]
        self.v_poly.append(p)
        self.v_off.append(offset)
        self.dv_of_poly[p] = v
        self.streams["val"].append(n)
        self.streams["grp"].append(self.mesh.groups[p] & MASK)
        self.streams["flag"].append((p * 7) % 5)
        return v

    def io_vtx_init(self):
        while self.seed < len(self.mesh.polys) and self.dv_of_poly[self.seed] is not None:
            self.seed += 1
        if self.seed == len(self.mesh.polys):
            return -1
        return self.make_vtx(self.seed, 0)

    def io_vtx(self, f, s):
        vert = self.f_vert[f]
        ring = self.rot[vert]
        p, c = ring[(self.f_off[f] + s) % len(ring)]
        assert self.dv_of_poly[p] is None, "the traversal asked for a polygon it has already"
        return self.make_vtx(p, c)

    def corner(self, v, s):
        p = self.v_poly[v]
        verts = self.mesh.polys[p]
        c = (self.v_off[v] + s) % len(verts)
        return p, c, verts[c]

    def io_face(self, v, s):
        ctx = self.face_context(v)
        p, c, vert = self.corner(v, s)
        if vert in self.df_of_vert:
            self.streams["deg"][ctx].append(0)
            self.pending = (p, c, vert)
            return -1
        ring = self.rot[vert]
        off = ring.index((p, c))
        degree = len(ring)
        self.streams["deg"][ctx].append(degree)
        attrs = [self.mesh.attrs[q][k] for q, k in (ring[(off + j) % degree] for j in range(degree))]
        bits = [j for j in range(degree) if attrs[j] != attrs[j - 1]] or [0]
        mask = sum(1 << j for j in bits)
        self.write_mask(mask, degree)
        f = self.new_face(degree)
        self.f_vert.append(vert)
        self.f_off.append(off)
        self.df_of_vert[vert] = f
        for j in bits:
            self.attr_map.append(attrs[j])
            self.attr_counter += 1
        return f

    def write_mask(self, mask, degree):
        if degree > 64:
            words = (degree + 31) // 32
            self.streams["high"].extend((mask >> (32 * i)) & MASK for i in range(words))
        elif degree > 8:
            self.streams["mask7"].append(mask)
        else:
            self.streams["mask"][max(0, degree - 2)].append(mask)

    def io_split_face(self, v, s):
        p, c, vert = self.pending
        f = self.df_of_vert[vert]
        offset = self.active_face_offset(f)
        assert offset >= 1, "a face to close onto is not in the queue"
        self.streams["split"].append(offset)
        return f

    def io_split_pos(self, v, s):
        p, c, vert = self.pending
        f = self.df_of_vert[vert]
        ring = self.rot[vert]
        pos = (ring.index((p, c)) - self.f_off[f]) % len(ring)
        self.streams["pos"].append(pos)
        return pos

    # the traversal
    def active_face_offset(self, f):
        for i in range(len(self.queue) - 1, -1, -1):
            if self.queue[i] == f:
                return len(self.queue) - i
        return -1

    def next_active_face(self):
        while self.queue and self.queue[-1] in self.removed:
            self.queue.pop()
        best, best_empty, seen = -1, 9999999, 0
        i = len(self.queue) - 1
        while i >= 0 and seen < 16:
            f = self.queue[i]
            if f in self.removed:
                del self.queue[i]
                i -= 1
                continue
            seen += 1
            if self.f_empty[f] < best_empty:
                best_empty, best = self.f_empty[f], f
            i -= 1
        return best

    def activate_f(self, v, i):
        f = self.io_face(v, i)
        if f >= 0:
            self.set_vface(v, i, f)
            self.set_fvtx(f, 0, v)
            self.queue.append(f)
            return f
        if f != -1:
            return f
        sf = self.io_split_face(v, i)
        pos = self.io_split_pos(v, i)
        self.set_vface(v, i, sf)
        self.add_vtx_to_face(v, i, sf, pos)
        return sf

    def add_vtx_to_face(self, v, vs, f, fs):
        self.set_fvtx(f, fs, v)
        val, deg = self.v_val[v], self.f_deg[f]
        u = self.fvtx(f, (fs - 1) % deg)
        after = (vs + 1) % val
        if u != -1 and self.vface(v, after) == -1:
            k = self.find_face_slot(u, f)
            assert k >= 0
            self.set_vface(v, after, self.vface(u, (k - 1) % self.v_val[u]))
        w = self.fvtx(f, (fs + 1) % deg)
        before = (vs - 1) % val
        if w != -1 and self.vface(v, before) == -1:
            k = self.find_face_slot(w, f)
            assert k >= 0
            self.set_vface(v, before, self.vface(w, (k + 1) % self.v_val[w]))

    def complete_v(self, f):
        s = self.find_vtx_slot(f, -1)
        while s >= 0:
            v = self.io_vtx(f, s)
            self.set_vface(v, 0, f)
            self.add_vtx_to_face(v, 0, f, s)
            if self.fvtx(f, s) != v or self.vface(v, 0) != f:
                return
            self.complete_f(v, s)
            s = self.find_vtx_slot(f, -1)

    def complete_f(self, v, s):
        val = self.v_val[v]
        first = self.vface(v, 0)
        i, face, slot = 1, first, s
        while i < val and self.vface(v, i) >= 0:
            g = self.vface(v, i)
            u = self.fvtx(face, (slot - 1) % self.f_deg[face])
            if u == -1:
                break
            t = self.find_vtx_slot(g, u)
            if t < 0:
                return
            nxt = (t - 1) % self.f_deg[g]
            self.add_vtx_to_face(v, i, g, nxt)
            i += 1
            if i == val:
                return
            face, slot = g, nxt
        j, face, slot = val - 1, first, s
        while self.vface(v, j) >= 0:
            g = self.vface(v, j)
            u = self.fvtx(face, (slot + 1) % self.f_deg[face])
            if u == -1:
                break
            t = self.find_vtx_slot(g, u)
            if t < 0:
                return
            nxt = (t + 1) % self.f_deg[g]
            self.add_vtx_to_face(v, j, g, nxt)
            if j <= i:
                return
            j -= 1
            face, slot = g, nxt
        for k in range(i, j + 1):
            if self.activate_f(v, k) <= -2:
                break

    def run(self):
        while True:
            v = self.io_vtx_init()
            if v == -1:
                break
            for i in range(self.v_val[v]):
                self.activate_f(v, i)
            f = self.next_active_face()
            while f != -1:
                self.complete_v(f)
                self.removed.add(f)
                f = self.next_active_face()
        self.verify()

    def verify(self):
        """The dual mesh grown must be the known mesh."""
        assert all(d is not None for d in self.dv_of_poly), "a polygon was never reached"
        for v, p in enumerate(self.v_poly):
            for s in range(self.v_val[v]):
                _, _, vert = self.corner(v, s)
                assert self.vface(v, s) == self.df_of_vert[vert], "a polygon corner names another vertex"
        for f, vert in enumerate(self.f_vert):
            ring = self.rot[vert]
            for s in range(self.f_deg[f]):
                p, _ = ring[(self.f_off[f] + s) % len(ring)]
                assert self.fvtx(f, s) == self.dv_of_poly[p], "a vertex lists another polygon"

    def expectation(self):
        lines = ["vertexmap %d %s" % (len(self.f_vert), " ".join(map(str, self.f_vert))),
                 "attrmap %d %s" % (len(self.attr_map), " ".join(map(str, self.attr_map)))]
        for v, p in enumerate(self.v_poly):
            if self.mesh.groups[p] < 0:
                continue
            verts, attrs = self.mesh.polys[p], self.mesh.attrs[p]
            lines.append("polygon %d %s %s" % (len(verts), " ".join(map(str, verts)), " ".join(map(str, attrs))))
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------
# The mesh connectivity record.

def pack_lag1(values):
    out = list(values[:4])
    for i in range(4, len(values)):
        out.append((values[i] - values[i - 1]) & MASK)
    return out


def packet(out, values, major, codec):
    values = [v & MASK for v in values]
    s = [jt_packets.signed(v) for v in values]
    if codec == "bitlength" and values and max(s) - min(s) < (1 << 31):
        jt_packets.mk2_bitlength(out, values, major, 0 if major == 9 else 1)
    else:
        jt_packets.mk2_null(out, values)


def record(enc, major, order="le", codec="bitlength"):
    st = enc.streams
    out = jt_packets.Out(order)
    for ctx in range(8):
        packet(out, st["deg"][ctx], major, codec)
    packet(out, st["val"], major, codec)
    packet(out, st["grp"], major, codec)
    packet(out, pack_lag1(st["flag"]), major, codec)
    for ctx in range(7):
        packet(out, st["mask"][ctx], major, codec)
    if major >= 10:
        packet(out, [m & MASK for m in st["mask7"]], major, codec)
        packet(out, [m >> 32 for m in st["mask7"]], major, codec)
    else:
        packet(out, [m & (2 ** 30 - 1) for m in st["mask7"]], major, codec)
        packet(out, [(m >> 30) & (2 ** 30 - 1) for m in st["mask7"]], major, codec)
        packet(out, [m >> 60 for m in st["mask7"]], major, codec)
    out.i32(len(st["high"]))
    out.words(st["high"])
    packet(out, pack_lag1(st["split"]), major, codec)
    packet(out, st["pos"], major, codec)
    out.words([0x12345678])  # hash, never checked
    return bytes(out.data)


def meshes():
    yield "tetrahedron", tetrahedron()
    yield "cube", cube()
    yield "torus20", torus(20, 20)
    yield "disc", disc()
    yield "two_components", two_components()
    yield "polygon70", polygon(70)
    for n in (8, 9, 64, 65, 70):
        yield "pyramid%d" % n, pyramid(n)


def write_meshes(outdir, lines):
    for name, mesh in meshes():
        enc = Encoder(mesh)
        enc.run()
        expect = os.path.join(outdir, name + ".expect")
        with open(expect, "w") as handle:
            handle.write(enc.expectation())
        for major, order in ((9, "be"), (10, "le")):
            path = os.path.join(outdir, "%s.jt%d.mesh" % (name, major))
            with open(path, "wb") as handle:
                handle.write(record(enc, major, order))
            lines.append("%s %d %s %s %s" % (name, major, order, path, expect))


# ---------------------------------------------------------------------------
# Vertex arrays.

PSI_MAX = 0.615479709


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def f32_bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def quantize(values, bits):
    """Codes of values over their range and the range to store: code 0 is
    the minimum, code 2^bits - 1 the maximum."""
    lo, hi = f32(min(values)), f32(max(values))
    step = (hi - lo) / ((1 << bits) - 1) if hi > lo else 0.0
    codes = [int((v - lo) / step + 0.5) if step > 0 else 0 for v in values]
    return lo, hi, codes, step


def deering(normal, bits):
    """Sextant, octant, theta and psi codes of one unit normal."""
    x, y, z = normal
    octant = (4 if x >= 0 else 0) | (2 if y >= 0 else 0) | (1 if z >= 0 else 0)
    a = sorted([(abs(x), "x"), (abs(y), "y"), (abs(z), "z")], reverse=True)
    order = "".join(k for _, k in a)
    sextant = {"xzy": 0, "zxy": 1, "zyx": 2, "yzx": 3, "yxz": 4, "xyz": 5}[order]
    big, mid, small = a[0][0], a[1][0], a[2][0]
    theta = math.atan2(mid, big)
    psi = math.asin(min(1.0, small / math.sqrt(big * big + mid * mid + small * small)))
    t = int(8191 - math.atan(math.sin(theta)) / PSI_MAX * 8191 + 0.5)
    p = int(psi / PSI_MAX * 8191 + 0.5)
    t, p = min(max(t, 0), 8191), min(max(p, 0), 8191)
    return sextant, octant, t >> (13 - bits), p >> (13 - bits)


def deering_step(bits):
    """Largest angle between two normals one code apart in theta and psi."""
    d = (1 << (13 - bits)) / 8192.0
    theta0 = math.asin(math.tan(PSI_MAX))
    theta1 = math.asin(math.tan(PSI_MAX * (1 - d)))
    return (theta0 - theta1) + PSI_MAX * d


def sample_points(rng, count):
    pts = [(rng.uniform(-50, 50), rng.uniform(0, 2), rng.uniform(-1e3, 1e3)) for _ in range(count)]
    pts[0] = (-50.0, 0.0, -1e3)
    return [tuple(f32(c) for c in p) for p in pts]


def sample_normals(rng, count):
    out = [(0.0, 0.0, 1.0), (1.0, 0.0, 0.0), (0.0, -1.0, 0.0), (0.6, -0.8, 0.0)]
    while len(out) < count:
        v = [rng.gauss(0, 1) for _ in range(3)]
        n = math.sqrt(sum(c * c for c in v))
        out.append(tuple(c / n for c in v))
    return [tuple(f32(c) for c in p) for p in out]


def write_values(path, tuples):
    with open(path, "w") as handle:
        for t in tuples:
            handle.write("%r %r %r\n" % t)


def write_vertices(outdir, lines):
    rng = random.Random(7)
    points = sample_points(rng, 300)
    normals = sample_normals(rng, 300)
    pvals = os.path.join(outdir, "points.values")
    nvals = os.path.join(outdir, "normals.values")
    write_values(pvals, points)
    write_values(nvals, normals)
    bits = 14
    comps = [quantize([p[i] for p in points], bits) for i in range(3)]
    tolerance = ",".join("%r" % (0.5 * c[3] + 1e-6 * max(abs(c[0]), abs(c[1]))) for c in comps)

    def quantizer(out):
        for lo, hi, _, _ in comps:
            out.data += struct.pack(out.fmt + "ffB", lo, hi, bits)

    for major, order in ((8, "le"), (8, "be")):
        out = jt_packets.Out(order)
        quantizer(out)
        out.i32(len(points))
        for _, _, codes, _ in comps:
            jt_packets.first_bitlength(out, pack_lag1(codes))
        lines.append(vertex_line(outdir, "coords8" + order, major, "coords quantized", out, pvals, tolerance))
    for major, order in ((9, "be"), (10, "le")):
        out = jt_packets.Out(order)
        out.i32(len(points))
        out.u8(3)
        quantizer(out)
        for _, _, codes, _ in comps:
            packet(out, pack_lag1(codes), major, "bitlength")
        out.words([0xDEADBEEF])
        lines.append(vertex_line(outdir, "coords%d" % major, major, "coords compressed", out, pvals, tolerance))
        # The same points as float bits: bits 0 on x selects them.
        out = jt_packets.Out(order)
        out.i32(len(points))
        out.u8(3)
        for _ in range(3):
            out.data += struct.pack(out.fmt + "ffB", 0.0, 0.0, 0 if _ == 0 else 12)
        for i in range(3):
            raw = [f32_bits(p[i]) for p in points]
            if major == 9:
                packet(out, pack_lag1([r >> 23 for r in raw]), major, "bitlength")
                packet(out, pack_lag1([r & 0x7FFFFF for r in raw]), major, "bitlength")
            else:
                packet(out, pack_lag1(raw), major, "null")
        out.words([0])
        lines.append(vertex_line(outdir, "floats%d" % major, major, "coords compressed", out, pvals, "0,0,0"))
    for nbits in (6, 13):
        codes = [deering(n, nbits) for n in normals]
        tol = "%r" % (deering_step(nbits) + 2 * deering_step(13))
        out = jt_packets.Out("le")
        out.u8(nbits)
        out.i32(len(normals))
        for k in range(4):
            jt_packets.first_bitlength(out, pack_lag1([c[k] for c in codes]))
        lines.append(vertex_line(outdir, "normals8-%d" % nbits, 8, "normals quantized", out, nvals, tol))
        for major, order in ((9, "be"), (10, "le")):
            out = jt_packets.Out(order)
            out.i32(len(normals))
            out.u8(3)
            out.u8(nbits)
            if major == 9:
                for k in range(4):
                    packet(out, [c[k] for c in codes], major, "bitlength")
            else:
                packed = [(s << (2 * nbits + 3)) | (o << (2 * nbits)) | (t << nbits) | p for s, o, t, p in codes]
                packet(out, packed, major, "bitlength")
            out.words([1])
            lines.append(vertex_line(outdir, "normals%d-%d" % (major, nbits), major, "normals compressed", out,
                                     nvals, tol))


def vertex_line(outdir, name, major, kind, out, values, tolerance):
    path = os.path.join(outdir, name + ".array")
    with open(path, "wb") as handle:
        handle.write(bytes(out.data))
    order = "le" if out.fmt == "<" else "be"
    return "%s %d %s %s %s %s %s" % (name, major, order, kind, path, values, tolerance)


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    if len(sys.argv) >= 5 and sys.argv[2] == "torus":
        enc = Encoder(torus(int(sys.argv[3]), int(sys.argv[4])))
        enc.run()
        with open(os.path.join(outdir, "torus.jt10.mesh"), "wb") as handle:
            handle.write(record(enc, 10, "le"))
        with open(os.path.join(outdir, "torus.expect"), "w") as handle:
            handle.write(enc.expectation())
        return
    mesh_lines, vertex_lines = [], []
    write_meshes(outdir, mesh_lines)
    write_vertices(outdir, vertex_lines)
    with open(os.path.join(outdir, "meshes.txt"), "w") as handle:
        handle.write("\n".join(mesh_lines) + "\n")
    with open(os.path.join(outdir, "vertices.txt"), "w") as handle:
        handle.write("\n".join(vertex_lines) + "\n")


if __name__ == "__main__":
    main()
