#!/usr/bin/env python3
"""Writes the seeds of fuzz_pmi_text, fuzz_pmi_layout and fuzz_pmi_objects
into tests/data/corpus/pmi_text, pmi_layout and pmi_objects.

pmi_text: label texts as they are: values, glyph bytes of the PMI font,
datum letters split at "|", invalid UTF-8, NUL bytes, many lines.
pmi_layout: decoded by tests/fuzz/Fuzz_Pmi.hxx (Reader): a selector byte
(bit 0 shape mode, bit 1 zoomable, bits 2-7 the kind: linear, angular,
leader), then arrow length, arrow angle, padding, the label plane (point and
normal), the text-position flag, then the points of the lines. A value is a
kind byte and a signed byte (kind >= 128: quarter units), or kind < 32 and the
eight bytes of a double.
pmi_objects: decoded by tests/fuzz/Fuzz_PmiObjects.hxx: a selector byte (bit
0 built as a shape, bits 1-3 the kind: linear, thickness, angular, radial,
datum, datum target, tolerance, note), a form byte (which constructor), the
constructor's values (a shape is an index byte into the fixture set: 0-5 box
faces, 0 and 1 parallel, 6-9 box edges, 10 cylinder, 11 cone, 12 sphere,
13 circle, 14 line, 15 triangulated face, 16 two solids, 17 null), setter
steps, then the zoomable flag.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, '..', 'data', 'corpus')

TEXTS = {
    'value.txt': b'25.4',
    'tolerance.txt': b'\xb6 0.1 \xc3\x8c|A|B',
    'datums.txt': b'A||B|',
    'separators_only.txt': b'|||',
    'invalid_utf8.txt': b'\xff\xfe\xc3\x28\xe2\x82|\xf0\x9f\x98',
    'nul_inside.txt': b'R5\x00tail',
    'many_lines.txt': b'\n'.join([b'max.'] * 200),
    'empty_lines.txt': b'\n\n\n',
    'symbols.txt': bytes(range(0xb0, 0xc0)),
    'mixed.txt': 'Ø12 ±0.1 °\n\u4e2d\U0001F600'.encode('utf-8'),
}


def small(v):
    """A plain coordinate: kind byte 200 (quarter units) or 64 (whole units)."""
    if float(v).is_integer() and -128 <= v <= 127:
        return bytes([64, int(v) & 0xFF])
    q = int(round(v * 4))
    assert -128 <= q <= 127, v
    return bytes([200, q & 0xFF])


def raw(v):
    return bytes([0]) + struct.pack('>d', v)


def val(v):
    if v != v or v in (float('inf'), float('-inf')) or abs(v) > 100:
        return raw(v)
    return small(v)


def pnt(x, y, z):
    return val(x) + val(y) + val(z)


def head(kind, shape, zoomable, arrow=2.0, angle=0.25, padding=1.0, plane=((0, 0, 0), (0, 0, 1)), text_set=0):
    selector = (kind << 2) | (2 if zoomable else 0) | (1 if shape else 0)
    return bytes([selector]) + val(arrow) + val(angle) + val(padding) + pnt(*plane[0]) + pnt(*plane[1]) + bytes([text_set])


NAN, INF = float('nan'), float('inf')

LAYOUTS = {}
for shape in (0, 1):
    mode = 'shape' if shape else 'view'
    LAYOUTS['linear_%s.bin' % mode] = head(0, shape, 1) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(0, 0, 0) + pnt(0, 0, 1)
    LAYOUTS['angular_%s.bin' % mode] = head(1, shape, 1) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(0, 10, 0)
    LAYOUTS['leader_%s.bin' % mode] = (head(2, shape, 0) + pnt(30, -20, 0) + pnt(0, 1, 0) + bytes([2, 1])
                                       + val(5) + bytes([1, 3]))
LAYOUTS.update({
    'linear_coincident.bin': head(0, 1, 1) + pnt(5, 5, 0) + pnt(5, 5, 0) + pnt(0, 0, 0) + pnt(0, 0, 1),
    'linear_nan.bin': head(0, 1, 1) + pnt(NAN, 0, 0) + pnt(10, 0, 0) + pnt(0, 0, 0) + pnt(0, 0, 1),
    'linear_huge.bin': head(0, 0, 1) + pnt(1e300, 0, 0) + pnt(-1e300, 0, 0) + pnt(0, 0, 0) + pnt(0, 0, 1),
    'linear_zero_arrow.bin': head(0, 1, 1, arrow=0.0, padding=-1.0) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(0, 0, 0)
                             + pnt(0, 0, 1),
    'angular_collinear.bin': head(1, 1, 1) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(-10, 0, 0),
    'angular_straight_in_plane.bin': head(1, 0, 1, text_set=1) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(-5, 0, 0),
    'angular_infinite.bin': head(1, 1, 1) + pnt(0, 0, 0) + pnt(INF, 0, 0) + pnt(0, 10, 0),
    'leader_on_label.bin': head(2, 1, 1) + pnt(0, 0, 0) + pnt(1, 0, 0) + bytes([1, 0]) + val(0) + bytes([0, 0]),
    'leader_negative_reference.bin': head(2, 1, 1, arrow=-3.0) + pnt(-40, 25, 0) + pnt(1, 1, 0) + bytes([3, 1])
                                     + val(-5) + bytes([2, 4]),
})


def obj(kind, twin, form):
    return bytes([(kind << 1) | (1 if twin else 0), form])


def text(t):
    return bytes([8, len(t)]) + t


XOY = pnt(0, 0, 0) + pnt(0, 0, 1)
LINEAR, RADIUS = 1, 6  # type bytes: the type is the byte modulo 10, less 1
OBJECTS = {}
for twin in (0, 1):
    mode = 'shape' if twin else 'view'
    OBJECTS['linear_points_%s.bin' % mode] = obj(0, twin, 0) + pnt(0, 0, 0) + pnt(20, 0, 0) + bytes([LINEAR, 0, 1])
    OBJECTS['linear_faces_%s.bin' % mode] = obj(0, twin, 3) + bytes([0, 1, LINEAR, 0, 1])
    OBJECTS['thickness_%s.bin' % mode] = obj(1, twin, 0) + bytes([0, 1, 0, 1])
    OBJECTS['angular_points_%s.bin' % mode] = obj(2, twin, 0) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(0, 10, 0) + bytes([0, 1])
    OBJECTS['angular_cone_%s.bin' % mode] = obj(2, twin, 2) + bytes([11, 0, 1])
    OBJECTS['radial_circle_%s.bin' % mode] = obj(3, twin, 1) + pnt(0, 0, 0) + XOY + bytes([13, RADIUS, 0, 1])
    OBJECTS['datum_face_%s.bin' % mode] = (obj(4, twin, 2) + pnt(0, 0, 0) + pnt(0, 0, 0) + XOY + bytes([5])
                                           + text(b'A') + bytes([0, 1]))
    OBJECTS['target_%s.bin' % mode] = (obj(5, twin, 0) + pnt(3, 4, 0) + pnt(0, 0, 0) + XOY + bytes([17])
                                       + text(b'A1') + bytes([0, 1]))
    OBJECTS['tolerance_%s.bin' % mode] = (obj(6, twin, 1) + pnt(0, 0, 0) + pnt(20, 10, 0) + XOY + bytes([17])
                                          + bytes([2, 14]) + val(0.25) + text(b'A|B') + bytes([2]) + val(0.5)
                                          + text(b'') + bytes([1, 0, 1]))
OBJECTS.update({
    'note_point.bin': obj(7, 0, 0) + text(b'NOTE') + bytes([0, 2]) + val(2) + pnt(10, 10, 0) + bytes([0, 1]),
    'note_mesh_face.bin': obj(7, 0, 1) + text(b'x') + bytes([2, 1]) + val(-1) + bytes([15, 0, 0]),
    'linear_nan_shape.bin': obj(0, 1, 0) + pnt(NAN, 0, 0) + pnt(20, 0, 0) + bytes([LINEAR, 0, 1]),
    'angular_collinear_view.bin': obj(2, 0, 0) + pnt(0, 0, 0) + pnt(10, 0, 0) + pnt(-10, 0, 0) + bytes([0, 0]),
    'radial_solids_shape.bin': obj(3, 1, 1) + pnt(0, 0, 0) + XOY + bytes([16, RADIUS, 0, 1]),
    'datum_bars_view.bin': obj(4, 0, 0) + pnt(0, 0, 0) + pnt(0, 0, 0) + XOY + bytes([0, 1, 200, 1, 1]),
    'linear_setters_view.bin': (obj(0, 0, 0) + pnt(0, 0, 0) + pnt(20, 0, 0) + bytes([LINEAR, 3, 0]) + pnt(1e300, 0, 0)
                                + bytes([1, 1]) + pnt(0, 0, 0) + pnt(0, 0, 0) + bytes([3, 14, 17, 0])),
})


def write(folder, files):
    out = os.path.join(CORPUS, folder)
    os.makedirs(out, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(out, name), 'wb') as stream:
            stream.write(data)


if __name__ == '__main__':
    write('pmi_text', TEXTS)
    write('pmi_layout', LAYOUTS)
    write('pmi_objects', OBJECTS)
