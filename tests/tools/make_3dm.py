#!/usr/bin/env python3
"""Writes small 3DM files for the tests (test-only): the layout of version 2
files (4-byte chunk lengths), with meshes, layers, materials and object
attributes in their first layouts (docs/3dm.md). Every chunk with the CRC
bit ends in the CRC of the bytes written directly into it.

  make_3dm.py OUTPUT_FOLDER          writes the fixtures of fixtures()
  make_3dm.py --grid NX NY FILE      one mesh of a NX x NY grid of nodes (2 triangles per cell)
  make_3dm.py --many N FILE          N small mesh objects (two triangles each)
The last two also write FILE.buffers: per compressed buffer, the offset of
its zlib stream, its length and its inflated size (for a raw baseline).
"""
import hashlib
import math
import os
import struct
import sys
import zlib

TCODE_CRC = 0x8000


class Chunk:
    """A chunk: typecode and parts (bytes written into it, or nested chunks)."""

    def __init__(self, typecode, *parts):
        self.typecode = typecode
        self.parts = list(parts)

    def encode(self):
        pieces = []
        crc = 0
        for part in self.parts:
            if isinstance(part, (Chunk, Short)):
                pieces.append(part.encode())
            else:
                pieces.append(part)
                crc = zlib.crc32(part, crc)
        if self.typecode & TCODE_CRC:
            pieces.append(struct.pack('<I', crc))
        body = b''.join(pieces)
        return struct.pack('<Ii', self.typecode, len(body)) + body


class Short:
    """A short chunk: its value sits where a length would; like any nested
    chunk it is left out of the CRC of the chunk holding it."""

    def __init__(self, typecode, value=0):
        self.typecode = typecode
        self.value = value

    def encode(self):
        return struct.pack('<Ii', self.typecode, self.value)


def short(typecode, value=0):
    return Short(typecode, value)


def string(text):
    if not text:
        return struct.pack('<I', 0)
    units = (text + '\0').encode('utf-16-le')
    return struct.pack('<I', len(units) // 2) + units


def colour(rgba):
    return bytes(rgba)


def table(typecode, *records):
    return Chunk(typecode, *records, short(0xFFFFFFFF))


def class_chunk(class_id, data):
    return Chunk(0x00027FFA, Chunk(0x0002FFFB, class_id), Chunk(0x0002FFFC, *data), short(0x80027FFF))


MESH_CLASS = bytes.fromhex('e4d4d74e47e9d311bfe50010830122f0')
LAYER_CLASS = bytes.fromhex('1398809585e9d311bfe50010830122f0')
MATERIAL_CLASS = bytes.fromhex('bcdbb56060e6d311bfe40010830122f0')
# The legacy texture settings of the first material layout, before and after
# the bitmap file name, as openNURBS writes them by default.
MATERIAL_TEXTURE_HEAD = bytes.fromhex('01010002') + bytes(22) + bytes.fromhex('f03f')
MATERIAL_TEXTURE_TAIL = bytes(24) + bytes.fromhex('0000f03f') + bytes(36)


def material(name, diffuse, transparency=0.0, bitmap=''):
    data = (b'\x10' + colour((40, 40, 40, 0)) + colour(diffuse + (0,)) + colour((0, 0, 0, 0))
            + colour((180, 180, 180, 0)) + struct.pack('<dd', 89.25, transparency) + MATERIAL_TEXTURE_HEAD
            + string(bitmap) + MATERIAL_TEXTURE_TAIL + string(name))
    return Chunk(0x20008040, class_chunk(MATERIAL_CLASS, [data]))


# The second material layout (files since version 4) and its textures.
TEXTURE_CLASS = bytes.fromhex('6d10ffd69b32294f97e2fd282a618020')
# The texture settings after the type and mode, as Rhino 5 writes them by default.
TEXTURE_TAIL = bytes.fromhex(
    '0100000001000000000000000000000000000000000000000000f03f0000000000000000000000000000000000000000000000000000'
    '0000000000000000000000000000f03f00000000000000000000000000000000000000000000000000000000000000000000000000'
    '00f03f0000000000000000000000000000000000000000000000000000000000000000000000000000f03fffffffffffffffff0000'
    '00000000000000000000000000000000000000000000000000000000f03f000000000000f03f000000000000f03f000000000000f0'
    '3f0000000000000000000000000000000000000000000000000000f03f000000000000f03f0000000000000000000000000000000000'
    '000000')


def uuid_of(text):
    """A fixed id made from a text, so that the fixtures come out the same each time."""
    return hashlib.md5(text.encode()).digest()


def texture(path, mode=1):
    data = (struct.pack('<ii', 1, 0) + bytes(16) + struct.pack('<i', 1) + string(path) + b'\x01'
            + struct.pack('<ii', 1, mode) + TEXTURE_TAIL)
    return class_chunk(TEXTURE_CLASS, [Chunk(0x40008000, data)])


def material_v2(name, diffuse, transparency=0.0, bitmap='', material_id=None, channels=(), minor=1):
    """A material of the second layout; channels: (material id, channel number)
    entries. Minor version 1 puts the channel list right after the textures;
    minor version 3 (as version 4 and 5 files are written) four bytes later,
    with two more bytes at the end."""
    if material_id is None:
        material_id = uuid_of('material ' + name)
    textures = [texture(bitmap)] if bitmap else []
    head = (struct.pack('<ii', 1, minor) + material_id + struct.pack('<i', 0) + string(name) + bytes(16)
            + colour((40, 40, 40, 0)) + colour(diffuse + (0,)) + colour((0, 0, 0, 0)) + colour((180, 180, 180, 0))
            + colour((255, 255, 255, 0)) + colour((255, 255, 255, 0)) + struct.pack('<4d', 1.0, 0.0, 89.25, transparency))
    tail = struct.pack('<i', len(channels)) + b''.join(cid + struct.pack('<i', ch) for cid, ch in channels)
    tail = tail + bytes(6) if minor == 1 else bytes(4) + tail + bytes(2)
    body = Chunk(0x40008000, head, Chunk(0x40008000, struct.pack('<iii', 1, 0, len(textures)), *textures), tail)
    return Chunk(0x20008040, class_chunk(MATERIAL_CLASS, [b'\x20', body]))


def layer(index, name, material_index=-1):
    data = (b'\x11' + struct.pack('<iiiii', 0, index, -1, material_index, 0) + colour((0, 0, 0, 0))
            + struct.pack('<hhdd', 0, 0, 0.0, 1.0) + string(name) + b'\x01')
    return Chunk(0x20008050, class_chunk(LAYER_CLASS, [data]))


def buffer(data):
    """A compressed buffer: size, CRC of the bytes, method 1 and the zlib stream."""
    if not data:
        return [struct.pack('<I', 0)]
    return [struct.pack('<IIB', len(data), zlib.crc32(data), 1), Chunk(0x40008000, zlib.compress(data, 9))]


def mesh_data(points, faces, uvs=None, colours=None):
    nb = len(points)
    lo = [min(p[k] for p in points) for k in range(3)]
    hi = [max(p[k] for p in points) for k in range(3)]
    isize = 1 if nb < 256 else (2 if nb < 65536 else 4)
    fmt = {1: 'B', 2: 'H', 4: 'I'}[isize]
    head = (struct.pack('<Bii', 0x32, nb, len(faces)) + struct.pack('<4d', 0, 1, 0, 1) + struct.pack('<4d', 0, 1, 0, 1)
            + struct.pack('<2d', 1, 1) + struct.pack('<6f', *lo, *hi) + struct.pack('<6f', 1, 1, 1, -1, -1, -1)
            + struct.pack('<4f', 1, 1, -1, -1) + struct.pack('<i', -1) + bytes(5) + struct.pack('<i', isize))
    for face in faces:
        quad = list(face) if len(face) == 4 else [face[0], face[1], face[2], face[2]]
        head += struct.pack('<4' + fmt, *quad)
    parts = [head]
    parts += buffer(b''.join(struct.pack('<3f', *p) for p in points))
    parts += buffer(b'')
    parts += buffer(b''.join(struct.pack('<2f', *t) for t in uvs) if uvs else b'')
    parts += buffer(b'')
    parts += buffer(b''.join(colour(c) for c in colours) if colours else b'')
    parts += buffer(b'')
    return parts


def attributes(name, layer_index=0, material_index=-1, material_source=0, mode=0):
    # Object ids made from the name, so that the fixtures come out the same each time.
    object_id = hashlib.md5(('object ' + name).encode()).digest()
    data = (b'\x12' + object_id + struct.pack('<ii', layer_index, material_index) + colour((0, 0, 0, 0))
            + struct.pack('<hhdd', 0, 0, 0.0, 1.0) + struct.pack('<i', 1) + bytes([mode, 0, 0, material_source])
            + string(name) + string('') + struct.pack('<i', 0) + b'\x01')
    return Chunk(0x02008072, data)


BREP_CLASS = bytes.fromhex('c5dbb56060e6d311bfe40010830122f0')


def brep_data(faces):
    """A B-Rep of layout 3.2 holding only faces (no curves, surfaces or
    loops): faces are (material channel, mesh parts or None)."""
    def array(version, count, body=b''):
        return Chunk(0x40008000, bytes([version]) + struct.pack('<i', count) + body)
    face_records = b''.join(struct.pack('<iiiii', i, 0, -1, 0, ch) for i, (ch, _) in enumerate(faces))
    face_ids = b''.join(uuid_of('face %d' % i) for i in range(len(faces)))
    meshes = []
    for _, mesh in faces:
        if mesh is None:
            meshes.append(b'\x00')
        else:
            meshes += [b'\x01', class_chunk(MESH_CLASS, mesh)]
    return [b'\x32', array(0x10, 0), array(0x10, 0), array(0x10, 0), array(0x10, 0), array(0x10, 0), array(0x10, 0),
            array(0x10, 0), array(0x11, len(faces), face_records + face_ids), struct.pack('<6d', 0, 0, 0, 1, 1, 1),
            Chunk(0x40008000, *meshes), Chunk(0x40008000, bytes(len(faces))), struct.pack('<i', 0)]


def brep_object(brep, attribs):
    return Chunk(0x20008070, short(0x82000071, 0x10), class_chunk(BREP_CLASS, brep), attribs, short(0x8200007F))


def mesh_object(mesh, attribs):
    return Chunk(0x20008070, short(0x82000071, 0x20), class_chunk(MESH_CLASS, mesh), attribs, short(0x8200007F))


def model(layers, materials, objects, unit=2, meters_per_custom=1.0, notes='', application='make_3dm.py', version=2):
    units = Chunk(0x20008031, struct.pack('<ii3dii', 102, unit, 0.001, math.pi / 180, 0.01, 0, 3)
                  + struct.pack('<d', meters_per_custom) + string('Units'))
    chunks = [
        Chunk(0x00000001, b'test fixture'),
        table(0x10000014, short(0xA0000026, 200101010), Chunk(0x20008022, b'\x10' + struct.pack('<i', 0) + string(notes) + struct.pack('<5i', 0, 0, 0, 0, 0)),
              Chunk(0x20008024, b'\x10' + string(application) + string('') + string(''))),
        table(0x10000015, units),
        table(0x10000010, *materials),
        table(0x10000011, *layers),
        table(0x10000013, *objects),
    ]
    body = b''.join(c.encode() for c in chunks)
    head = b'3D Geometry File Format ' + b'%8d' % version
    size = len(head) + len(body) + 12
    return head + body + struct.pack('<Iii', 0x00007FFF, 4, size)


def grid_mesh(nx, ny, max_faces=None):
    """A nx x ny grid of nodes, two triangles per cell (the first max_faces
    of them when given), with a little relief."""
    import array
    points = array.array('f')
    for j in range(ny):
        for i in range(nx):
            points.extend((i * 0.01, j * 0.01, 0.001 * ((i * 7 + j * 13) % 17)))
    faces = array.array('I')
    for j in range(ny - 1):
        for i in range(nx - 1):
            a = j * nx + i
            b, c = a + 1, a + nx
            faces.extend((a, b, c + 1, c + 1, a, c + 1, c, c))
    if max_faces is not None:
        faces = faces[:4 * max_faces]
    nb = nx * ny
    head = (struct.pack('<Bii', 0x32, nb, len(faces) // 4) + struct.pack('<4d', 0, 1, 0, 1)
            + struct.pack('<4d', 0, 1, 0, 1) + struct.pack('<2d', 1, 1)
            + struct.pack('<6f', 0, 0, 0, (nx - 1) * 0.01, (ny - 1) * 0.01, 0.016)
            + struct.pack('<6f', 1, 1, 1, -1, -1, -1) + struct.pack('<4f', 1, 1, -1, -1) + struct.pack('<i', -1)
            + bytes(5) + struct.pack('<i', 4) + faces.tobytes())
    parts = [head] + buffer(points.tobytes())
    for _ in range(5):
        parts += buffer(b'')
    return parts


def buffer_table(data):
    """Offset of each zlib stream of data, its length and inflated size."""
    rows = []
    pos = data.find(struct.pack('<I', 0x40008000))
    while pos >= 0:
        length, = struct.unpack_from('<i', data, pos + 4)
        size, = struct.unpack_from('<I', data, pos - 9)
        if 4 < length <= len(data) - pos - 8 and data[pos + 8] == 0x78:
            rows.append('%d %d %d' % (pos + 8, length - 4, size))
            pos = data.find(struct.pack('<I', 0x40008000), pos + 8 + length)
        else:
            pos = data.find(struct.pack('<I', 0x40008000), pos + 1)
    return '\n'.join(rows) + '\n'


def square(x0, y0, size=1.0):
    return [(x0, y0, 0.0), (x0 + size, y0, 0.0), (x0 + size, y0 + size, 0.0), (x0, y0 + size, 0.0)]


def fixtures():
    quad = [(0, 1, 2, 3)]
    tris = [(0, 1, 2), (0, 2, 3)]
    files = {}
    # Custom units of 2 m, and no units: the first is scaled, the second is not.
    files['custom_units.3dm'] = model([layer(0, 'Default')], [], [
        mesh_object(mesh_data(square(0, 0, 3.0), quad), attributes('custom'))], unit=11, meters_per_custom=2.0)
    files['no_units.3dm'] = model([layer(0, 'Default')], [], [
        mesh_object(mesh_data(square(0, 0, 3.0), quad), attributes('plain'))], unit=0)
    # An unnamed mesh alone on a layer takes the layer's name; a layer
    # without a name is named after its index; two objects make a compound.
    files['layers.3dm'] = model([layer(0, 'Lonely'), layer(1, ''), layer(2, 'Pair')], [], [
        mesh_object(mesh_data(square(0, 0), tris), attributes('', 0)),
        mesh_object(mesh_data(square(2, 0), quad), attributes('named', 1)),
        mesh_object(mesh_data(square(4, 0), quad), attributes('first', 2)),
        mesh_object(mesh_data(square(6, 0), tris), attributes('second', 2))])
    # Materials without ids (the first layout has none), two of them alike:
    # each object keeps its own, equal ones are merged, and textures are
    # looked up in the file's folder.
    files['materials.3dm'] = model([layer(0, 'Default')], [
        material('red', (255, 0, 0), 0.0, 'tex/wood.png'),
        material('red', (255, 0, 0), 0.0, 'tex/wood.png'),
        material('blue', (0, 0, 255), 0.5, '/nowhere/at/all/wood.png'),
        material('green', (0, 255, 0), 0.25, '/nowhere/at/all/missing.png')], [
        mesh_object(mesh_data(square(0, 0), quad), attributes('a', 0, 0, 1)),
        mesh_object(mesh_data(square(2, 0), quad), attributes('b', 0, 1, 1)),
        mesh_object(mesh_data(square(4, 0), quad), attributes('c', 0, 2, 1)),
        mesh_object(mesh_data(square(6, 0), quad), attributes('d', 0, 3, 1)),
        mesh_object(mesh_data(square(8, 0), quad), attributes('e', 0, 0, 1))])
    # A member of a block definition next to an ordinary object.
    files['block_member.3dm'] = model([layer(0, 'Default')], [], [
        mesh_object(mesh_data(square(0, 0), quad), attributes('member', mode=3)),
        mesh_object(mesh_data(square(5, 5), quad), attributes('loose'))])
    # Vertex colours: the alpha byte is a transparency.
    files['vertex_colours.3dm'] = model([layer(0, 'Default')], [], [
        mesh_object(mesh_data(square(0, 0), quad, uvs=[(0, 0), (1, 0), (1, 1), (0, 1)],
                              colours=[(255, 0, 0, 0), (0, 255, 0, 255), (0, 0, 255, 128), (9, 9, 9, 0)]),
                    attributes('coloured'))], notes='  \n\t ')
    # B-Reps with cached render meshes: one face; three faces whose material
    # channels pick the object's material, a second one and a missing one;
    # a face without a mesh next to one with; none at all (counted).
    blue_id, green_id = uuid_of('material blue'), uuid_of('material green')
    files['brep_meshes.3dm'] = model([layer(0, 'Solids')], [
        material_v2('grey', (128, 128, 128), 0.0, 'tex/wood.png', channels=[(blue_id, 1), (uuid_of('none'), 2)]),
        material_v2('blue', (0, 0, 255), 0.5), material_v2('green', (0, 255, 0), 0.25)], [
        brep_object(brep_data([(0, mesh_data(square(0, 0), quad))]), attributes('one face', 0, 2, 1)),
        brep_object(brep_data([(0, mesh_data(square(2, 0), quad)), (1, mesh_data(square(3, 0), tris)),
                               (2, mesh_data(square(4, 0), quad))]), attributes('three faces', 0, 0, 1)),
        brep_object(brep_data([(0, None), (1, mesh_data(square(6, 0), tris))]), attributes('half meshed')),
        brep_object(brep_data([(0, None), (0, None)]), attributes('no meshes'))], version=4)
    # Positions many enough to stay packed in the model until they are used.
    files['packed_positions.3dm'] = model([layer(0, 'Default')], [], [
        mesh_object(grid_mesh(80, 80, max_faces=2), attributes('grid'))])
    # The channel list at its place in both minor versions of the second
    # material layout: each two-face B-Rep's second face picks the first entry.
    files['channel_lists.3dm'] = model([layer(0, 'Solids')], [
        material_v2('minor 1', (128, 128, 128), channels=[(blue_id, 1)]),
        material_v2('minor 3', (64, 64, 64), channels=[(green_id, 1)], minor=3),
        material_v2('blue', (0, 0, 255), 0.5), material_v2('green', (0, 255, 0), 0.25)], [
        brep_object(brep_data([(0, mesh_data(square(0, 0), quad)), (1, mesh_data(square(1, 0), quad))]),
                    attributes('first', 0, 0, 1)),
        brep_object(brep_data([(0, mesh_data(square(3, 0), quad)), (1, mesh_data(square(4, 0), quad))]),
                    attributes('second', 0, 1, 1))], version=4)
    return files


def main():
    if sys.argv[1] in ('--grid', '--many'):
        if sys.argv[1] == '--grid':
            data = model([layer(0, 'Default')], [], [
                mesh_object(grid_mesh(int(sys.argv[2]), int(sys.argv[3])), attributes('grid'))])
        else:
            objects = [mesh_object(mesh_data(square(i % 100, i // 100), [(0, 1, 2), (0, 2, 3)]),
                                   attributes('object %d' % i)) for i in range(int(sys.argv[2]))]
            data = model([layer(0, 'Default')], [], objects)
        with open(sys.argv[-1], 'wb') as f:
            f.write(data)
        with open(sys.argv[-1] + '.buffers', 'w') as f:
            f.write(buffer_table(data))
        return
    out = sys.argv[1]
    os.makedirs(os.path.join(out, 'tex'), exist_ok=True)
    for name, data in fixtures().items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    # The texture images the materials name (any bytes will do).
    for path in ('tex/wood.png', 'wood.png'):
        with open(os.path.join(out, path), 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n')


if __name__ == '__main__':
    main()
