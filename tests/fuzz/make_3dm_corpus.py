#!/usr/bin/env python3
"""Writes the broken 3DM files of tests/data/corpus/3dm from the version 2
sample of tests/data/samples/3dm (and B-Rep ones from the fixture
tests/data/3dm/brep_meshes.3dm, current-layout materials and extrusion mesh
caches from the version 8 fixtures, positions left packed from
packed_positions.3dm): each is cut or altered at one place, and
where the place is covered by a CRC the CRC is made right again, so that the
fault reaches the check behind it."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, '..', 'data', 'samples', '3dm', 'v2_my_mesh_with_material.3dm')
BREPS = os.path.join(HERE, '..', 'data', '3dm', 'brep_meshes.3dm')
CURRENT = os.path.join(HERE, '..', 'data', '3dm', 'current_materials.3dm')
EXTRUSIONS = os.path.join(HERE, '..', 'data', '3dm', 'extrusion_meshes.3dm')
PACKED = os.path.join(HERE, '..', 'data', '3dm', 'packed_positions.3dm')
OUT = os.path.join(HERE, '..', 'data', 'corpus', '3dm')


def find(data, typecode, start=32):
    pos = data.find(struct.pack('<I', typecode), start)
    assert pos >= 0, hex(typecode)
    return pos


def fix_leaf_crc(data, chunk):
    """Recomputes the CRC closing the leaf chunk at chunk (4-byte lengths)."""
    length, = struct.unpack_from('<i', data, chunk + 4)
    body = chunk + 8
    struct.pack_into('<I', data, body + length - 4, zlib.crc32(bytes(data[body:body + length - 4])))


def length8(data, chunk):
    """The length of the chunk at chunk (8-byte lengths, version 50 on)."""
    return struct.unpack_from('<q', data, chunk + 4)[0]


def gap_crc(data, chunk, nested):
    """Recomputes the CRC closing the chunk at chunk (8-byte lengths): it
    covers the body outside the nested chunks, given as header offsets."""
    body = chunk + 12
    end = body + length8(data, chunk) - 4
    crc, pos = 0, body
    for inner in nested:
        crc = zlib.crc32(bytes(data[pos:inner]), crc)
        pos = inner + 12 + length8(data, inner)
    crc = zlib.crc32(bytes(data[pos:end]), crc)
    struct.pack_into('<I', data, end, crc)


def current_cases(cases):
    """The second material of the current-layout fixture: a huge channel
    count, and a component chunk announcing parts this reader does not know."""
    src = open(CURRENT, 'rb').read()
    record = find(src, 0x20008040, find(src, 0x20008040) + 1)
    chunk = find(src, 0x0002FFFC, record) + 12
    component = chunk + 12 + 8
    textures = component + 12 + length8(src, component) + 16 + 6 * 4 + 4 * 8
    channels = textures + 12 + length8(src, textures)

    data = bytearray(src)
    struct.pack_into('<i', data, channels, 0x7fffffff)
    gap_crc(data, chunk, [component, textures])
    cases['current_material_huge_channel_count.3dm'] = bytes(data)

    data = bytearray(src)
    data[component + 12 + 8] |= 0x02
    gap_crc(data, component, [])
    cases['current_material_unknown_parts.3dm'] = bytes(data)


def extrusion_cases(cases):
    """The meshed extrusion of the extrusion fixture: a bad CRC of its mesh
    cache, a render mesh with a huge vertex count, and the file cut inside
    the cache."""
    src = open(EXTRUSIONS, 'rb').read()
    render_type = bytes.fromhex('a9bae3f5a2a7fd49b8a166eb274a5f91')
    entry = src.rfind(struct.pack('<I', 0x40008000), 0, src.find(render_type))
    cache = src.rfind(struct.pack('<I', 0x40008000), 0, entry - 1)

    data = bytearray(src)
    data[cache + 12 + 4] ^= 0x01  # the cache's minor version, covered by its CRC
    cases['extrusion_bad_crc_mesh_cache.3dm'] = bytes(data)

    data = bytearray(src)
    mesh = find(src, 0x0002FFFC, entry) + 12
    struct.pack_into('<i', data, mesh + 1, 0x7fffffff)
    cases['extrusion_huge_vertex_count.3dm'] = bytes(data)

    cases['truncated_in_extrusion_cache.3dm'] = src[:entry + 200]


def main():
    src = open(SAMPLE, 'rb').read()
    obj = find(src, 0x20008070)
    attrs = find(src, 0x02008072, obj)
    mesh = find(src, 0x0002FFFC, obj) + 8
    packed = find(src, 0x40008000, mesh)
    cases = {}

    cases['truncated_in_object.3dm'] = src[:obj + 200]
    cases['truncated_in_header.3dm'] = src[:20]
    cases['wrong_version.3dm'] = src[:24] + b'       9' + src[32:]
    cases['version_not_a_number.3dm'] = src[:24] + b'     5.0' + src[32:]

    data = bytearray(src)
    data[attrs + 8 + 20] ^= 0x40
    cases['bad_crc_attributes.3dm'] = bytes(data)

    data = bytearray(src)
    struct.pack_into('<ii', data, mesh + 1, 0x7fffffff, 0x7fffffff)
    cases['huge_counts.3dm'] = bytes(data)

    # The positions' declared size, far beyond what 281 compressed bytes inflate to.
    data = bytearray(src)
    struct.pack_into('<I', data, packed - 9, 0x7ffffff0)
    cases['compression_bomb.3dm'] = bytes(data)

    data = bytearray(src)
    struct.pack_into('<I', data, packed - 5, 0xdeadbeef)
    cases['bad_crc_inflated.3dm'] = bytes(data)

    # The object's name claims more UTF-16 units than the attributes hold.
    data = bytearray(src)
    name = attrs + 8 + 1 + 16 + 4 + 4 + 4 + 2 + 2 + 8 + 8 + 4 + 4
    struct.pack_into('<I', data, name, 0x40000000)
    fix_leaf_crc(data, attrs)
    cases['huge_string.3dm'] = bytes(data)

    data = bytearray(src)
    struct.pack_into('<i', data, obj + 4, 0x7ffffff0)
    cases['record_longer_than_table.3dm'] = bytes(data)

    data = bytearray(src)
    struct.pack_into('<i', data, obj + 4, -8)
    cases['negative_length.3dm'] = bytes(data)

    # B-Reps: a face count far beyond the face array, and render meshes
    # whose chunk CRC does not match.
    breps = open(BREPS, 'rb').read()
    brep = find(breps, 0x0002FFFC, find(breps, 0x20008070)) + 8
    faces = brep + 1 + 7 * 17
    data = bytearray(breps)
    struct.pack_into('<i', data, faces + 9, 0x7fffffff)
    fix_leaf_crc(data, faces)
    cases['brep_huge_face_count.3dm'] = bytes(data)

    data = bytearray(breps)
    meshes = faces + 53 + 48
    length, = struct.unpack_from('<i', data, meshes + 4)
    data[meshes + 8 + length - 1] ^= 0x5a
    cases['brep_bad_crc_render_meshes.3dm'] = bytes(data)

    current_cases(cases)
    extrusion_cases(cases)

    # Positions left packed until used: a wrong CRC of the inflated bytes.
    packed = open(PACKED, 'rb').read()
    stream = find(packed, 0x40008000, find(packed, 0x0002FFFC, find(packed, 0x20008070)))
    data = bytearray(packed)
    data[stream - 5] ^= 0x5a
    cases['packed_positions_bad_crc.3dm'] = bytes(data)

    os.makedirs(OUT, exist_ok=True)
    for name, data in cases.items():
        with open(os.path.join(OUT, name), 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main()
