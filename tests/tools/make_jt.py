#!/usr/bin/env python3
"""Writes JT 9 and JT 10 files of a known scene, in both byte orders.

Usage: make_jt.py OUTDIR [plain]

With "plain" the PMI and XT B-rep segments are stored as they stand (the
compression flag 0), so that a fuzzer mutates their fields directly.

The scene: a root partition holding two instances of one part (each with
its own transform), and a partition of a file of its own (sub.jt beside the
main file). The part carries a material, a string property and the length
unit, and a range LOD of two levels: a torus grid and a tetrahedron, each a
tri-strip shape whose one level of detail lies in a shape LOD segment of
its own (topologically compressed mesh, quantized coordinates, Deering
normals). The part also carries three late-loaded elements in segments of
their own: a PMI manager element (dimensions, a note, a coordinate system,
a model view, a generic entity with a property, strings, polygon data,
fonts and a tag block), a primitive set (lossless, zlib-compressed
lossless, or plainly stored by file) and an XT B-rep element with a
payload. The scene graph, PMI and XT segments are zlib-compressed in JT 9,
LZMA-compressed in JT 10. The topological encoder and the packet writer are those of this
folder (jt_mesh.py, jt_packets.py).

For each file NAME.jt it writes NAME.expect, one fact a line:
    node DEPTH KIND NAME             the graph depth first, child order
    translation NAME X Y Z           a node's transform, file units
    property NAME KEY VALUE          a node's string property
    mesh NAME TRIANGLES TOLERANCE    a shape's triangles, then one line
    tri X Y Z X Y Z X Y Z            per triangle (corners in order)
    pmi VERSION ENTITIES             the PMI element of the part, then
    pmi_label GROUP LABEL            its entities' user labels,
    pmi_string TEXT                  its string table,
    pmi_property KEY VALUE           its generic entities' properties,
    pmi_font NAME                    its fonts
    primitive KIND P1 P2 P3          a primitive (3 + 3 + 4 numbers, file units)
    xtbrep A.B.C                     the XT B-rep element's versions
OUTDIR/files.txt lists NAME MAJOR ORDER a line.

Besides, prims9le.jt (JT 9, lossless) and prims10be.jt (JT 10, in
quantized blocks) hold a part whose one shape is a primitive set ("Primitives"): two
equal cylinders, two equal cones (radii 3 and 1), two equal spheres and a
box, each pair at two places; OUTDIR/prims.txt lists them as files.txt does.
In JT 9 (9le) and JT 10 (10be), OUTDIR/scenes.txt lists scenes for the
document reader: levelsV.jt, a range LOD of three levels each holding the
shapes Main and Side, but the last without Side; flatV.jt, two shapes and
no range LOD; twiceV.jt, two partition nodes naming subV.jt; cycleV.jt, a
group holding an instance of itself beside a shape.
Only the standard library is used; nothing is shared with the C++ code.
"""
import lzma
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jt_mesh  # noqa: E402
import jt_packets  # noqa: E402

GUIDS = {
    "partition": "10dd103e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "group": "10dd101b-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "instance": "10dd102a-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "rangelod": "10dd104c-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "part": "ce357244-38fb-11d1-a5-06-00-60-97-bd-c6-e1",
    "shape": "10dd1077-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "transform": "10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "material": "10dd1030-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "string": "10dd106e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "late": "e0b05be5-fbbd-11d1-a3-a7-00-aa-00-d1-09-54",
    "lod": "10dd10ab-2ac8-11d1-9b-6b-00-80-c7-bb-59-97",
    "eoe": "ffffffff-ffff-ffff-ff-ff-ff-ff-ff-ff-ff-ff",
    "pmi": "ce357249-38fb-11d1-a5-06-00-60-97-bd-c6-e1",
    "primset": "e40373c2-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2",
    "primshape": "e40373c1-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2",
    "xtbrep": "873a70e0-2ac9-11d1-9b-6b-00-80-c7-bb-59-97",
}
BASE_TYPES = {"partition": 1, "group": 1, "instance": 0, "rangelod": 1, "part": 1, "shape": 2, "transform": 3,
              "material": 3, "string": 255, "late": 8, "lod": 4,
              "pmi": 255, "primset": 4, "primshape": 2, "xtbrep": 255}
COORD_BITS = 12
PLAIN_SEGMENTS = False
NORMAL_BITS = 6


class Writer:
    def __init__(self, major, order):
        self.major = major
        self.fmt = "<" if order == "le" else ">"
        self.data = bytearray()

    def raw(self, b):
        self.data += b

    def put(self, code, *values):
        self.data += struct.pack(self.fmt + code, *values)

    def i32(self, v):
        self.put("i", v)

    def u32(self, v):
        self.put("I", v)

    def f32(self, v):
        self.put("f", v)

    def version(self, v=1):
        if self.major >= 10:
            self.put("B", v)
        else:
            self.put("h", v)

    def guid(self, text):
        parts = [int(p, 16) for p in text.split("-")]
        self.put("IHH", parts[0], parts[1], parts[2])
        self.data += bytes(parts[3:])

    def text(self, s):
        units = s.encode("utf-16-le" if self.fmt == "<" else "utf-16-be")
        self.i32(len(units) // 2)
        self.data += units

    def ids(self, values):
        self.i32(len(values))
        for v in values:
            self.i32(v)


def segment_guid(n):
    return "%08x-0000-0000-00-00-00-00-00-00-00-%02x" % (0xA0000000 + n, n)


class Scene:
    """Objects with ids, written as graph elements, atoms and a table."""

    def __init__(self, major, order):
        self.major, self.order = major, order
        self.elements = []      # (kind, id, body writer)
        self.atoms = []
        self.table = {}          # node id -> [(key id, value id)]
        self.table_order = []
        self.next_id = 1
        self.segments = []      # (guid, type, bytes)
        self.expect = []

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def body(self):
        return Writer(self.major, self.order)

    def base_node(self, w, attrs):
        if self.major >= 9:
            w.version()
        w.u32(0)
        w.ids(attrs)

    def group_data(self, w, attrs, children):
        self.base_node(w, attrs)
        if self.major >= 9:
            w.version()
        w.ids(children)

    def add(self, kind, body, oid=None):
        oid = self.new_id() if oid is None else oid
        self.elements.append((kind, oid, body))
        return oid

    def atom(self, kind, body):
        oid = self.new_id()
        self.atoms.append((kind, oid, body))
        return oid

    def atom_head(self):
        """Base atom data and the atom's own version number."""
        w = self.body()
        if self.major >= 9:
            w.version()
        w.u32(0)
        if self.major >= 9:
            w.version()
        return w

    def string_atom(self, value):
        w = self.atom_head()
        w.text(value)
        return self.atom("string", w)

    def pair(self, node, key, value_id):
        if node not in self.table:
            self.table[node] = []
            self.table_order.append(node)
        self.table[node].append((self.string_atom(key), value_id))

    def name(self, node, text):
        self.pair(node, "JT_PROP_NAME", self.string_atom(text))

    def transform(self, x, y, z):
        w = self.body()
        self.base_attr(w)
        if self.major >= 9:
            w.version()
        w.put("H", 0x000E)
        for v in (x, y, z):
            w.put("d", v) if self.major >= 9 else w.f32(v)
        return self.add("transform", w)

    def base_attr(self, w):
        if self.major >= 9:
            w.version()
        w.put("B", 0)
        w.u32(0)
        if self.major >= 10:
            w.u32(0)

    def material(self):
        w = self.body()
        self.base_attr(w)
        if self.major >= 9:
            w.version(1)
        w.put("H", 0x3)
        w.f32(0.2)
        for v in (0.8, 0.1, 0.1, 1.0, 0.5, 0.5, 0.5, 1.0, 0.0, 0.0, 0.0, 1.0, 40.0):
            w.f32(v)
        if self.major >= 10:
            w.f32(0.0)
            w.f32(0.0)
        return self.add("material", w)

    def shape(self, name, mesh, depth):
        """A tri-strip shape with its LOD segment; returns its id."""
        seg = segment_guid(len(self.segments) + 1)
        tris, body = lod_element(self.major, self.order, mesh)
        self.segments.append((seg, 7, element(self.major, self.order, "lod", self.new_id(), body)))
        w = self.body()
        self.base_node(w, [])
        if self.major >= 9:
            w.version()
        if self.major <= 9:
            w.raw(bytes(24))
        for v in (0, 0, 0, 1, 1, 1):
            w.f32(v)
        w.f32(1.0)
        for v in (0, 0, 0, 0, 0, 0):
            w.i32(v)
        w.i32(0)
        w.f32(0.0)
        w.version(1)
        w.raw(bytes(8))
        if self.major == 9:
            w.raw(bytes(4))
        oid = self.add("shape", w)
        late = self.atom_head()
        late.guid(seg)
        late.i32(7)
        if self.major >= 9:
            late.i32(0)
        if self.major == 9:
            late.i32(0)
        self.pair(oid, "JT_LLPROP_SHAPEIMPL", self.atom("late", late))
        self.name(oid, name)
        self.expect.append("node %d shape %s" % (depth, name))
        self.expect.append("mesh %s %d %r" % (name, len(tris), 0.5 * mesh_step(mesh) + 1e-5))
        for t in tris:
            self.expect.append("tri " + " ".join("%r" % c for p in t for c in p))
        return oid

    def primitive_shape(self, name, primitives, depth):
        """A primitive-set shape whose first representation, late loaded
        from a segment of its own, is a primitive-set element."""
        w = self.body()
        self.base_node(w, [])
        if self.major >= 9:
            w.version()
        if self.major <= 9:
            w.raw(bytes(24))
        for v in (0, 0, 0, 1, 1, 1):
            w.f32(v)
        w.f32(1.0)
        for v in (0, 0, 0, 0, 0, 0):
            w.i32(v)
        w.i32(0)
        w.f32(0.0)
        if self.major >= 9:
            w.version(1)
        w.i32(0)
        w.i32(0)
        if self.major >= 9:
            w.i32(0)
            w.version(1)
        w.raw(bytes(2))
        oid = self.add("primshape", w)
        late_element(self, oid, "JT_LLPROP_SHAPEIMPL", "primset", 6, primitive_body(self, primitives))
        self.name(oid, name)
        self.expect.append("node %d primshape %s" % (depth, name))
        return oid


def late_element(scene, node, key, kind, seg_type, body):
    """A late-loaded atom of node naming a new segment that holds one
    element of kind."""
    seg = segment_guid(len(scene.segments) + 1)
    scene.segments.append((seg, seg_type, element(scene.major, scene.order, kind, scene.new_id(), body)))
    late = scene.atom_head()
    late.guid(seg)
    late.i32(seg_type)
    if scene.major >= 9:
        late.i32(0)
    if scene.major == 9:
        late.i32(0)
    scene.pair(node, key, scene.atom("late", late))


class PmiBody:
    """A PMI manager element body: JT 9 with object version 2 and PMI
    version 8, or JT 10 (PMI version 9)."""

    def __init__(self, scene):
        self.w = scene.body()
        self.major = scene.major
        self.v = 9 if scene.major >= 10 else 8
        self.order = scene.order
        self.expect = ["pmi %d 6" % self.v]

    def text16(self, text):
        self.w.text(text)

    def atom(self, text):
        self.text16(text)
        if self.v >= 7:
            self.w.i32(0)

    def base(self, label, frame):
        w = self.w
        w.i32(label)
        w.put("B", 1 if frame else 0)
        if frame:
            for k in range(9):
                w.f32(1.0 if k % 4 == 0 else 0.0)
        w.f32(3.5)
        w.put("B", 1)

    def texts(self, string_ids):
        w = self.w
        w.i32(len(string_ids))
        for sid in string_ids:
            w.i32(sid)
            w.i32(0)
            w.i32(0)
            w.i32(0)
            for v in (0.0, 0.0, 10.0, 0.0, 0.0, 5.0):
                w.f32(v)
            w.i32(3)
            for v in (0, 1, 2):
                w.put("h", v)
            w.i32(2)
            w.f32(0.5)
            w.f32(1.5)

    def non_text(self):
        w = self.w
        w.i32(2)
        w.put("h", 0)
        w.put("h", 2)
        w.i32(1)
        w.put("h", 5)
        w.i32(4)
        for v in (0.0, 0.0, 1.0, 1.0):
            w.f32(v)

    def entity_2d(self, group, label, string_ids, frame=False):
        self.base(label, frame)
        self.texts(string_ids)
        self.non_text()
        self.expect.append("pmi_label %s %d" % (group, label))

    def polygons(self):
        w = self.w
        w.version(1)
        w.i32(0)
        w.ids([0, 1])
        w.i32(1)
        w.i32(1)
        w.i32(1)
        w.i32(9)
        w.ids([0, 1, 2])
        w.ids([])
        w.ids([3])
        for values in ([0.0, 1.0, 2.0], [4.0], [5.0]):
            w.i32(len(values))
            for v in values:
                w.f32(v)
        if self.major >= 10:
            w.i32(1)
            w.f32(6.0)
        else:
            w.put("h", 0)

    def packet(self, values, decoded):
        out = jt_packets.Out(self.order)
        if decoded and self.major == 9:
            values = jt_mesh.pack_lag1(values)
        jt_packets.mk2_null(out, values) if decoded else jt_mesh.packet(out, values, self.major, "bitlength")
        self.w.raw(bytes(out.data))

    def tags(self):
        w = self.w
        w.ids([5, 4, 3, 2, 1, 0])       # the six entities, reversed
        w.version(1)
        head = Writer(self.major, self.order)
        rest = PmiBody.__new__(PmiBody)
        rest.w, rest.major, rest.order, rest.v = head, self.major, self.order, self.v
        if self.major >= 10:
            rest.packet([2, 1, 2, 3, 3, 3], True)
            rest.packet([7, 8, 9], False)
            head.raw(b"tag data that the reader skips")
        else:
            rest.packet([1, 3, 3, 3, 3, 3], True)
            rest.packet([7, 8, 9], False)
            rest.packet([10, 11], False)
        w.i32(12 + len(head.data))
        w.i32(0)
        w.i32(6)
        w.raw(bytes(head.data))

    def fonts(self):
        w = self.w
        w.i32(1)
        if self.major >= 10:
            self.text16("Mono")
            w.i32(2)
            w.put("H", 65)
            w.put("H", 66)
        else:
            w.i32(4)
            w.raw(b"Mono")
            w.ids([65, 66])
        w.version(1)
        w.i32(0)
        w.ids([])
        self.expect.append("pmi_font Mono")

    def body(self):
        w = self.w
        w.version(2 if self.major == 9 else 1)
        if self.major <= 9:
            w.put("h", self.v)
        w.put("h", 0)
        w.i32(2)
        self.entity_2d("dimension", 101, [0], True)
        self.entity_2d("dimension", 102, [1])
        w.i32(1)
        self.entity_2d("note", 201, [0, 1])
        w.i32(-1)
        w.i32(0)
        for _ in range(9):
            w.i32(0)
        w.i32(1)                        # a coordinate system
        w.i32(7)
        for v in (0, 0, 0, 1, 0, 0, 0, 1, 0):
            w.f32(v)
        w.i32(1)                        # an association
        for v in (1, 2, 3, -1, -1):
            w.i32(v)
        w.i32(1)                        # a user attribute
        w.i32(5)
        w.i32(6)
        w.i32(2)
        for text in ("10 mm", "A"):
            w.i32(len(text))
            w.raw(text.encode("ascii"))
            self.expect.append("pmi_string " + text)
        w.i32(1)                        # a model view
        for v in range(18):
            w.f32(float(v))
        w.i32(3)
        w.i32(1)                        # a generic entity
        self.base(301, False)
        self.texts([])
        self.non_text()
        w.i32(1)
        self.atom("Kind")
        self.atom("Flatness")
        self.expect.append("pmi_label generic 301")
        self.expect.append("pmi_property Kind Flatness")
        for v in (1, 2):
            w.i32(v)
        for v in (3, 4):
            w.put("h", v)
        if self.v >= 7:
            w.put("h", 0)
        if self.major >= 10:
            self.polygons()
        w.i32(1)
        self.tags()
        if self.major == 9:
            self.atom("ViewName")
            self.atom("Top")
            self.polygons()
        self.fonts()
        return w


PRIMITIVES = [
    (1, (1.0, 2.0, 3.0), (0.0, 0.0, 10.0), (2.0, 2.0, 0.0, 0.0)),
    (3, (5.0, 0.0, 0.0), (3.0, 0.0, 0.0), (1.0, 1.0, 1.0, 1.0)),
    (0, (0.0, 0.0, 0.0), (1.0, 1.0, 1.0), (0.5, 0.0, 0.0, 1.0)),
]


QUANTIZED_BITS = 16
QUANTIZED_STEP = 2.0 ** -10


def quantized_block(w, scene, records, bits=QUANTIZED_BITS, step=QUANTIZED_STEP):
    """A range array and a lag-1 packed Int32 packet of records quantized
    with bits bits, component after component. Each range is step * 2^bits
    wide and starts half a step above the smallest value, so values on the
    step's grid decode exactly."""
    span = step * (1 << bits)
    ranges, codes = [], []
    for k in range(len(records[0])):
        values = [r[k] for r in records]
        lo = min(values) + 0.5 * step
        if max(values) - min(values) > span - step:
            raise ValueError("primitive values beyond one quantized range")
        ranges += [lo, lo + span]
        codes += [int(round((v - lo) / step + 0.5)) for v in values]
    w.i32(len(ranges))
    for v in ranges:
        w.f32(v)
    out = jt_packets.Out(scene.order)
    jt_mesh.packet(out, jt_mesh.pack_lag1(codes), scene.major, "bitlength")
    w.raw(bytes(out.data))


def primitive_body(scene, primitives=None):
    """Lossless in JT 9 (zlib-compressed in big-endian files); in JT 10
    quantized with colours: plainly stored up to four primitives, in
    quantized blocks beyond."""
    primitives = PRIMITIVES if primitives is None else primitives
    w = scene.body()
    major = scene.major
    plain = major >= 10
    w.version(1)
    w.i32(0)
    w.i32(1 if plain else 0)
    w.i32(0)
    w.version(1)
    w.i32(QUANTIZED_BITS if plain else 0)
    records = Writer(major, scene.order)
    for kind, p1, p2, p3 in primitives:
        if plain:
            for v in p3 + p1 + p2 + (0.2, 0.4, 0.6):
                records.f32(v)
        else:
            records.raw(bytes(4))
            for v in p1 + p2 + p3:
                records.f32(v)
            records.raw(bytes(12))
        records.i32(kind)
        scene.expect.append("primitive %d %s" % (kind, " ".join("%r" % v for v in p1 + p2 + p3)))
    if plain and len(primitives) > 4:
        w.i32(len(primitives))
        w.put("B", 8)
        for index in (1, 3, 2):
            quantized_block(w, scene, [p[index] for p in primitives])
        quantized_block(w, scene, [(0.25, 0.5, 0.75)] * len(primitives), 8, 2.0 ** -8)
        out = jt_packets.Out(scene.order)
        jt_packets.mk2_null(out, jt_mesh.pack_lag1([p[0] for p in primitives]))
        w.raw(bytes(out.data))
    elif plain:
        w.i32(len(primitives))
        w.raw(bytes(records.data))
    elif scene.order == "be":
        packed = zlib.compress(bytes(records.data))
        w.i32(len(records.data))
        w.i32(len(packed))
        w.raw(packed)
    else:
        w.i32(len(records.data))
        w.i32(-len(records.data))
        w.raw(bytes(records.data))
    return w


def xt_body(scene):
    w = scene.body()
    if scene.major >= 10:
        w.put("B", 0)
        w.put("B", 0)
    else:
        w.i32(0)
    for v in (12, 1, 230):
        w.i32(v)
    payload = b"**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**PART1;"
    w.i32(len(payload))
    w.raw(payload)
    scene.expect.append("xtbrep 12.1.230")
    return w


def position(v):
    """A point of the source meshes by original vertex id."""
    return (float(v % 7) * 1.5, float((v // 7) % 5) * 2.0 - 3.0, float(v // 35) * 0.75 + 0.25 * (v % 3))


def normal(a):
    t = 0.37 * a + 0.1
    return (math.cos(t) * 0.6, math.sin(t) * 0.6, 0.8)


def mesh_step(mesh):
    verts = sorted({v for p, g in zip(mesh.polys, mesh.groups) if g >= 0 for v in p})
    step = 0.0
    for i in range(3):
        vals = [position(v)[i] for v in verts]
        step = max(step, (max(vals) - min(vals)) / ((1 << COORD_BITS) - 1))
    return step


def lod_element(major, order, mesh):
    """The tri-strip LOD element body of mesh and the source triangles."""
    enc = jt_mesh.Encoder(mesh)
    enc.run()
    w = Writer(major, order)
    w.version()                         # base shape LOD
    w.version()                         # vertex shape LOD
    binding = 1 | 8                     # three coordinates, normals
    w.raw(struct.pack(w.fmt + "Q", binding))
    if major == 10:
        w.raw(bytes(25))
    w.version()
    w.i32(0)
    w.version()
    w.raw(jt_mesh.record(enc, major, order))
    w.raw(struct.pack(w.fmt + "Q", binding))
    w.raw(bytes([COORD_BITS, NORMAL_BITS, 0, 0]))
    points = [position(v) for v in enc.f_vert]
    normals = [normal(a) for a in enc.attr_map]
    w.i32(len(points))
    w.i32(len(normals))
    comps = [jt_mesh.quantize([p[i] for p in points], COORD_BITS) for i in range(3)]
    w.i32(len(points))
    w.put("B", 3)
    for lo, hi, _, _ in comps:
        w.put("ffB", lo, hi, COORD_BITS)
    for _, _, codes, _ in comps:
        out = jt_packets.Out(order)
        jt_mesh.packet(out, jt_mesh.pack_lag1(codes), major, "bitlength")
        w.raw(bytes(out.data))
    w.u32(0)
    codes = [jt_mesh.deering(n, NORMAL_BITS) for n in normals]
    w.i32(len(normals))
    w.put("B", 3)
    w.put("B", NORMAL_BITS)
    out = jt_packets.Out(order)
    if major == 9:
        for k in range(4):
            jt_mesh.packet(out, [c[k] for c in codes], major, "bitlength")
    else:
        b = NORMAL_BITS
        jt_mesh.packet(out, [(s << (2 * b + 3)) | (o << (2 * b)) | (t << b) | p for s, o, t, p in codes], major,
                       "bitlength")
    w.raw(bytes(out.data))
    w.u32(0)
    w.version()                         # tri-strip set
    tris = [[position(v) for v in p] for p, g in zip(mesh.polys, mesh.groups) if g >= 0]
    return tris, bytes(w.data)


def element(major, order, kind, oid, body):
    w = Writer(major, order)
    w.guid(GUIDS[kind])
    w.put("B", BASE_TYPES[kind])
    w.i32(oid)
    w.raw(bytes(body.data) if isinstance(body, Writer) else body)
    out = Writer(major, order)
    out.i32(len(w.data))
    out.raw(bytes(w.data))
    return bytes(out.data)


def end_marker(major, order):
    w = Writer(major, order)
    w.i32(16)
    w.guid(GUIDS["eoe"])
    return bytes(w.data)


def partition_body(scene, children, file_name):
    w = scene.body()
    scene.group_data(w, [], children)
    if scene.major >= 10:
        w.version()
    w.i32(1)                            # flags: bit 0, an untransformed box in JT 9
    w.text(file_name)
    for v in (0, 0, 0, 1, 1, 1):
        w.f32(v)
    w.f32(1.0)
    for v in (0, 0, 0, 0, 0, 0):
        w.i32(v)
    if scene.major == 9:
        w.raw(bytes(24))
    return w


def add_part(scene, oid, name, attrs, children):
    w = scene.body()
    scene.group_data(w, attrs, children)
    w.version()
    w.version()
    w.i32(0)
    scene.add("part", w, oid)
    scene.name(oid, name)


def add_group(scene, oid, name, children):
    w = scene.body()
    scene.group_data(w, [], children)
    scene.add("group", w, oid)
    if name:
        scene.name(oid, name)


def add_instance(scene, oid, name, attrs, child):
    w = scene.body()
    scene.base_node(w, attrs)
    if scene.major >= 9:
        w.version()
    w.i32(child)
    scene.add("instance", w, oid)
    scene.name(oid, name)


def add_range_lod(scene, oid, levels):
    """A range LOD over the level nodes, with a range limit between each
    two levels."""
    w = scene.body()
    scene.group_data(w, [], levels)
    if scene.major >= 9:
        w.version()
    if scene.major <= 9:
        w.i32(0)
        w.i32(0)
    if scene.major >= 9:
        w.version()
    w.i32(len(levels))
    for k in range(len(levels)):
        w.f32(10.0 * 10 ** k)
    for v in (0.0, 0.0, 0.0):
        w.f32(v)
    scene.add("rangelod", w, oid)


def compress(major, data):
    if major >= 10:
        return lzma.compress(bytes(data), format=lzma.FORMAT_ALONE)
    return zlib.compress(bytes(data))


def write_file(scene, path, root_id):
    major, order = scene.major, scene.order
    lsg = bytearray()
    for kind, oid, body in sorted(scene.elements, key=lambda e: e[1] != root_id):
        lsg += element(major, order, kind, oid, body)
    lsg += end_marker(major, order)
    for kind, oid, body in scene.atoms:
        lsg += element(major, order, kind, oid, body)
    lsg += end_marker(major, order)
    t = Writer(major, order)
    t.put("h", 1)
    t.i32(len(scene.table_order))
    for node in scene.table_order:
        t.i32(node)
        for k, v in scene.table[node]:
            t.i32(k)
            t.i32(v)
        t.i32(0)
    lsg += t.data
    packed, flag = compress(major, lsg), (3 if major >= 10 else 2)
    lsg_guid = segment_guid(0x70 + (len(path) % 50))
    segments = [(lsg_guid, 1, None)] + scene.segments
    w = Writer(major, order)
    text = ("Version %s JT" % ("9.5" if major == 9 else "10.0")).ljust(80)
    w.raw(text.encode("ascii"))
    w.put("B", 0 if order == "le" else 1)
    w.i32(0)
    toc_field = len(w.data)
    w.put("Q" if major >= 10 else "I", 0)
    w.guid(lsg_guid)
    toc = []
    for guid, seg_type, body in segments:
        start = len(w.data)
        s = Writer(major, order)
        s.guid(guid)
        s.i32(seg_type)
        if body is None or seg_type in (3, 17):
            plain = body is not None and PLAIN_SEGMENTS
            data = packed if body is None else (bytes(body) if plain else compress(major, body))
            length = 24 + 9 + len(data)
            s.i32(length)
            s.i32(0 if plain else flag)
            s.i32(len(data) + 1)
            s.put("B", 0 if plain else flag)
            s.raw(data)
        else:
            length = 24 + len(body)
            s.i32(length)
            s.raw(body)
        w.raw(bytes(s.data))
        toc.append((guid, start, length, seg_type << 24))
    toc_at = len(w.data)
    w.i32(len(toc))
    for guid, start, length, attrs in toc:
        w.guid(guid)
        w.put("Q" if major >= 10 else "I", start)
        w.i32(length)
        w.u32(attrs)
    data = bytearray(w.data)
    data[toc_field:toc_field + (8 if major >= 10 else 4)] = struct.pack(
        w.fmt + ("Q" if major >= 10 else "I"), toc_at)
    with open(path, "wb") as f:
        f.write(bytes(data))
    with open(os.path.splitext(path)[0] + ".expect", "w") as f:
        f.write("\n".join(scene.expect) + "\n")


def sub_file(outdir, major, order, name):
    scene = Scene(major, order)
    root = scene.new_id()
    part = scene.new_id()
    scene.expect.append("node 0 partition " + name)
    scene.expect.append("node 1 part SubPart")
    tetra = scene.shape("Tetra", jt_mesh.tetrahedron(), 2)
    add_part(scene, part, "SubPart", [], [tetra])
    scene.add("partition", partition_body(scene, [part], name), root)
    write_file(scene, os.path.join(outdir, name), root)


def main_file(outdir, major, order, name, sub_name):
    scene = Scene(major, order)
    e = scene.expect
    root, inst1, inst2, part, lod, level0, level1, nested = (scene.new_id() for _ in range(8))
    e.append("node 0 partition %s" % name)
    e.append("node 1 instance First")
    e.append("node 2 part Wheel")
    e.append("node 3 rangelod ")
    e.append("node 4 group Fine")
    torus = scene.shape("Torus", jt_mesh.torus(5, 6), 5)
    e.append("node 4 group Coarse")
    tetra = scene.shape("Tetra", jt_mesh.tetrahedron(), 5)
    e.append("node 1 instance Second")
    e.append("node 1 partition %s" % sub_name)
    e.append("translation First 10.0 20.0 30.0")
    e.append("translation Second 0.0 0.0 5.0")
    e.append("property Wheel Finish Polished")
    for oid, child, label, move in ((inst1, part, "First", (10.0, 20.0, 30.0)),
                                    (inst2, part, "Second", (0.0, 0.0, 5.0))):
        add_instance(scene, oid, label, [scene.transform(*move)], child)
    add_part(scene, part, "Wheel", [scene.material()], [lod])
    scene.pair(part, "JT_PROP_MEASUREMENT_UNITS", scene.string_atom("Millimeters"))
    scene.pair(part, "Finish", scene.string_atom("Polished"))
    pmi = PmiBody(scene)
    late_element(scene, part, "JT_LLPROP_PMI", "pmi", 3, pmi.body())
    e.extend(pmi.expect)
    late_element(scene, part, "JT_LLPROP_PRIMITIVES", "primset", 6, primitive_body(scene))
    late_element(scene, part, "JT_LLPROP_XTBREP", "xtbrep", 17, xt_body(scene))
    add_range_lod(scene, lod, [level0, level1])
    for oid, child, label in ((level0, torus, "Fine"), (level1, tetra, "Coarse")):
        add_group(scene, oid, label, [child])
    scene.add("partition", partition_body(scene, [], sub_name), nested)
    scene.add("partition", partition_body(scene, [inst1, inst2, nested], name), root)
    write_file(scene, os.path.join(outdir, name), root)


# Cylinders, cones and spheres with equal pairs (the second of each pair
# elsewhere, the cylinder along X), and a box the readers skip.
SHAPE_PRIMITIVES = [
    (1, (0.0, 0.0, 0.0), (0.0, 0.0, 10.0), (2.0, 2.0, 0.0, 0.0)),
    (1, (20.0, 0.0, 0.0), (10.0, 0.0, 0.0), (2.0, 2.0, 0.0, 0.0)),
    (1, (0.0, 20.0, 0.0), (0.0, 0.0, 6.0), (3.0, 1.0, 0.0, 0.0)),
    (1, (0.0, 40.0, 0.0), (0.0, 0.0, 6.0), (3.0, 1.0, 0.0, 0.0)),
    (3, (0.0, 0.0, 30.0), (4.0, 0.0, 0.0), (1.0, 1.0, 1.0, 1.0)),
    (3, (10.0, 0.0, 30.0), (4.0, 0.0, 0.0), (1.0, 1.0, 1.0, 1.0)),
    (0, (0.0, 0.0, 0.0), (1.0, 1.0, 1.0), (0.5, 0.0, 0.0, 1.0)),
]


def prims_file(outdir, major, order, name):
    """A part whose one shape is a primitive set."""
    scene = Scene(major, order)
    root = scene.new_id()
    part = scene.new_id()
    scene.expect.append("node 0 partition " + name)
    scene.expect.append("node 1 part Prims")
    shape = scene.primitive_shape("Primitives", SHAPE_PRIMITIVES, 2)
    add_part(scene, part, "Prims", [scene.material()], [shape])
    scene.add("partition", partition_body(scene, [part], name), root)
    write_file(scene, os.path.join(outdir, name), root)


def levels_file(outdir, major, order, name):
    """A part whose range LOD has three levels, each holding the shapes
    Main and Side; the last level lacks Side."""
    scene = Scene(major, order)
    root, part, lod = (scene.new_id() for _ in range(3))
    levels = [scene.new_id() for _ in range(3)]
    meshes = [(jt_mesh.torus(5, 6), jt_mesh.torus(3, 4)), (jt_mesh.torus(4, 4), jt_mesh.tetrahedron()),
              (jt_mesh.tetrahedron(), None)]
    for k, (oid, (main, side)) in enumerate(zip(levels, meshes)):
        children = [scene.shape("Main", main, 4)]
        if side is not None:
            children.append(scene.shape("Side", side, 4))
        add_group(scene, oid, "Level%d" % k, children)
    add_range_lod(scene, lod, levels)
    add_part(scene, part, "Levels", [], [lod])
    scene.add("partition", partition_body(scene, [part], name), root)
    write_file(scene, os.path.join(outdir, name), root)


def flat_file(outdir, major, order, name):
    """A part holding two shapes and no range LOD."""
    scene = Scene(major, order)
    root, part = scene.new_id(), scene.new_id()
    shapes = [scene.shape("Ring", jt_mesh.torus(5, 6), 2), scene.shape("Band", jt_mesh.torus(3, 4), 2)]
    add_part(scene, part, "Flat", [], shapes)
    scene.add("partition", partition_body(scene, [part], name), root)
    write_file(scene, os.path.join(outdir, name), root)


def twice_file(outdir, major, order, name, sub_name):
    """Two partition nodes naming the same file, each under an instance of
    its own, moved apart."""
    scene = Scene(major, order)
    root = scene.new_id()
    instances = []
    for k in range(2):
        inst, ref = scene.new_id(), scene.new_id()
        scene.add("partition", partition_body(scene, [], sub_name), ref)
        add_instance(scene, inst, "Use%d" % (k + 1), [scene.transform(0.0, 0.0, 10.0 * k)], ref)
        instances.append(inst)
    scene.add("partition", partition_body(scene, instances, name), root)
    write_file(scene, os.path.join(outdir, name), root)


def cycle_file(outdir, major, order, name):
    """A group Loop holding the shape Inside and an instance of Loop itself,
    beside the shape Beside."""
    scene = Scene(major, order)
    root, loop, back = (scene.new_id() for _ in range(3))
    inside = scene.shape("Inside", jt_mesh.tetrahedron(), 2)
    beside = scene.shape("Beside", jt_mesh.torus(3, 4), 1)
    add_instance(scene, back, "Back", [], loop)
    add_group(scene, loop, "Loop", [inside, back])
    scene.add("partition", partition_body(scene, [loop, beside], name), root)
    write_file(scene, os.path.join(outdir, name), root)


def main():
    global PLAIN_SEGMENTS
    outdir = sys.argv[1]
    PLAIN_SEGMENTS = sys.argv[2:] == ["plain"]
    os.makedirs(outdir, exist_ok=True)
    lines = []
    for major, order in ((9, "le"), (9, "be"), (10, "le"), (10, "be")):
        name = "scene%d%s.jt" % (major, order)
        sub = "sub%d%s.jt" % (major, order)
        sub_file(outdir, major, order, sub)
        main_file(outdir, major, order, name, sub)
        lines.append("%s %d %s" % (name, major, order))
    with open(os.path.join(outdir, "files.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    prims = []
    for major, order in ((9, "le"), (10, "be")):
        name = "prims%d%s.jt" % (major, order)
        prims_file(outdir, major, order, name)
        prims.append("%s %d %s" % (name, major, order))
    with open(os.path.join(outdir, "prims.txt"), "w") as f:
        f.write("\n".join(prims) + "\n")
    scenes = []
    for major, order in ((9, "le"), (10, "be")):
        tag = "%d%s" % (major, order)
        levels_file(outdir, major, order, "levels%s.jt" % tag)
        flat_file(outdir, major, order, "flat%s.jt" % tag)
        twice_file(outdir, major, order, "twice%s.jt" % tag, "sub%s.jt" % tag)
        cycle_file(outdir, major, order, "cycle%s.jt" % tag)
        scenes += ["%s%s.jt %d %s" % (kind, tag, major, order) for kind in ("levels", "flat", "twice", "cycle")]
    with open(os.path.join(outdir, "scenes.txt"), "w") as f:
        f.write("\n".join(scenes) + "\n")


if __name__ == "__main__":
    main()
