#!/usr/bin/env python3
"""Writes the broken glTF/GLB files of tests/data/corpus/gltf: each must be
refused by the reader with a message (never a crash or a hang)."""
import base64, json, os, struct, sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'corpus', 'gltf')

def quad_bin():
    pos = struct.pack('<12f', 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0)
    ind = struct.pack('<6H', 0, 1, 2, 0, 2, 3)
    return pos + ind

def quad(**overrides):
    data = quad_bin()
    doc = {
        'asset': {'version': '2.0'},
        'scene': 0, 'scenes': [{'nodes': [0]}],
        'nodes': [{'mesh': 0}],
        'meshes': [{'primitives': [{'attributes': {'POSITION': 0}, 'indices': 1}]}],
        'buffers': [{'byteLength': len(data),
                     'uri': 'data:application/octet-stream;base64,' + base64.b64encode(data).decode()}],
        'bufferViews': [{'buffer': 0, 'byteOffset': 0, 'byteLength': 48},
                        {'buffer': 0, 'byteOffset': 48, 'byteLength': 12}],
        'accessors': [{'bufferView': 0, 'componentType': 5126, 'count': 4, 'type': 'VEC3'},
                      {'bufferView': 1, 'componentType': 5123, 'count': 6, 'type': 'SCALAR'}],
    }
    for key, value in overrides.items():
        doc[key] = value
    return json.dumps(doc).encode()

def glb(json_bytes, bin_bytes=b'', version=2, total=None, json_len=None):
    json_bytes += b' ' * ((4 - len(json_bytes) % 4) % 4)
    body = struct.pack('<II', json_len if json_len is not None else len(json_bytes), 0x4E4F534A) + json_bytes
    if bin_bytes:
        bin_bytes += b'\0' * ((4 - len(bin_bytes) % 4) % 4)
        body += struct.pack('<II', len(bin_bytes), 0x004E4942) + bin_bytes
    length = total if total is not None else 12 + len(body)
    return struct.pack('<III', 0x46546C67, version, length) + body

def main():
    os.makedirs(OUT, exist_ok=True)
    base = json.loads(quad())
    files = {
        'empty.glb': b'',
        'truncated_header.glb': b'glTF\x02\x00\x00',
        'glb_version1.glb': glb(quad(), version=1),
        'glb_length_beyond_file.glb': glb(quad(), total=1 << 30),
        'glb_json_chunk_beyond_file.glb': glb(quad(), json_len=1 << 28),
        'glb_buffer_beyond_bin_chunk.glb': glb(json.dumps(dict(base, buffers=[{'byteLength': 4096}])).encode(), quad_bin()),
        'not_json.gltf': b'hello, world',
        'deep_nesting.gltf': b'[' * 50000 + b']' * 50000,
        'root_not_object.gltf': b'[1, 2, 3]',
        'no_asset.gltf': quad(asset=None),
        'version1.gltf': quad(asset={'version': '1.0'}),
        'draco_required.gltf': quad(extensionsUsed=['KHR_draco_mesh_compression'],
                                    extensionsRequired=['KHR_draco_mesh_compression']),
        'accessor_outside_view.gltf': quad(accessors=[dict(base['accessors'][0], count=400), base['accessors'][1]]),
        'view_outside_buffer.gltf': quad(bufferViews=[dict(base['bufferViews'][0], byteOffset=1 << 40), base['bufferViews'][1]]),
        'huge_count.gltf': quad(accessors=[dict(base['accessors'][0], count=10 ** 18), base['accessors'][1]]),
        'negative_offset.gltf': quad(accessors=[dict(base['accessors'][0], byteOffset=-12), base['accessors'][1]]),
        'unknown_component_type.gltf': quad(accessors=[dict(base['accessors'][0], componentType=1234), base['accessors'][1]]),
        'node_cycle.gltf': quad(nodes=[{'children': [1]}, {'mesh': 0, 'children': [0]}]),
        'shared_child.gltf': quad(nodes=[{'children': [1, 1]}, {'mesh': 0}]),
        'missing_node.gltf': quad(scenes=[{'nodes': [7]}]),
        'missing_mesh.gltf': quad(nodes=[{'mesh': 99}]),
        'missing_accessor.gltf': quad(meshes=[{'primitives': [{'attributes': {'POSITION': 42}}]}]),
        'invalid_mode.gltf': quad(meshes=[{'primitives': [{'attributes': {'POSITION': 0}, 'mode': 99}]}]),
        'no_position.gltf': quad(meshes=[{'primitives': [{'attributes': {'NORMAL': 0}}]}]),
        'string_as_index.gltf': quad(nodes=[{'mesh': '0'}]),
        'bad_base64.gltf': quad(buffers=[{'byteLength': 60, 'uri': 'data:application/octet-stream;base64,@@@@'}]),
        'short_data_uri.gltf': quad(buffers=[{'byteLength': 600, 'uri': base['buffers'][0]['uri']}]),
        'uri_parent_folder.gltf': quad(buffers=[{'byteLength': 60, 'uri': '../../../../../../etc/passwd'}]),
        'uri_absolute.gltf': quad(buffers=[{'byteLength': 60, 'uri': '/etc/passwd'}]),
        'uri_missing_file.gltf': quad(buffers=[{'byteLength': 60, 'uri': 'no_such_file.bin'}]),
        'zero_byte_length.gltf': quad(buffers=[{'byteLength': 0, 'uri': base['buffers'][0]['uri']}]),
    }
    for name, data in files.items():
        if name.endswith('.gltf') and b'"asset": null' in data:
            doc = json.loads(data)
            del doc['asset']
            data = json.dumps(doc).encode()
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(data)
    return 0

if __name__ == '__main__':
    sys.exit(main())
