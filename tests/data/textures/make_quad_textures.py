#!/usr/bin/env python3
"""Writes a unit quad textured with a 2x2 picture of four colours, as seen
in an image viewer: red top left, green top right, blue bottom left, yellow
bottom right. The quad lies in its file's XY plane, with the picture's top
at +Y, so that every road draws the four colours in the same places:

- quad.png, quad.tga (stored bottom row first, as TGA usually is) and
  quad.tif (uncompressed): the picture;
- quad_png.dae, quad_tga.dae, quad_tif.dae: COLLADA, one per picture;
- quad.obj with quad.mtl: OBJ with the PNG;
- quad.gltf: glTF with the PNG embedded (glTF's texture rows run top down,
  so its v is the others' 1 - v).

Python standard library only."""
import base64, json, os, struct, sys, zlib

# rows top to bottom, (r, g, b)
PICTURE = [[(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (255, 255, 0)]]
# x, y, u, v (v up, as in COLLADA and OBJ)
CORNERS = [(0, 0, 0, 0), (1, 0, 1, 0), (1, 1, 1, 1), (0, 1, 0, 1)]
TRIANGLES = [(0, 1, 2), (0, 2, 3)]


def png():
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in PICTURE)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def tga():
    # uncompressed true colour, 24 bits, origin at the lower left: bottom row first, BGR
    # with the version 2 footer, which Qt's reader asks for
    head = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, 2, 2, 24, 0)
    footer = struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\0"
    return head + b"".join(bytes((b, g, r)) for row in reversed(PICTURE) for (r, g, b) in row) + footer


def tiff():
    pixels = bytes(c for row in PICTURE for px in row for c in px)
    entries = [(256, 3, 1, 2), (257, 3, 1, 2), (258, 3, 3, None), (259, 3, 1, 1), (262, 3, 1, 2),
               (273, 4, 1, None), (277, 3, 1, 3), (278, 3, 1, 2), (279, 4, 1, len(pixels)), (284, 3, 1, 1)]
    ifd_offset = 8
    ifd_size = 2 + 12 * len(entries) + 4
    bits_offset = ifd_offset + ifd_size
    pixels_offset = bits_offset + 6
    ifd = struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 258:
            value = bits_offset
        elif tag == 273:
            value = pixels_offset
        packed = struct.pack("<HI", value, 0)[:4] if kind == 3 and count == 1 else struct.pack("<I", value)
        ifd += struct.pack("<HHI", tag, kind, count) + packed
    ifd += struct.pack("<I", 0)
    return b"II*\0" + struct.pack("<I", ifd_offset) + ifd + struct.pack("<3H", 8, 8, 8) + pixels


def collada(picture):
    positions = " ".join("%g %g 0" % (x, y) for x, y, _, _ in CORNERS)
    uvs = " ".join("%g %g" % (u, v) for _, _, u, v in CORNERS)
    indices = " ".join("%d 0 %d" % (i, i) for tri in TRIANGLES for i in tri)
    return f"""<?xml version="1.0" encoding="utf-8"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
  <asset><unit name="meter" meter="1"/><up_axis>Y_UP</up_axis></asset>
  <library_images><image id="picture"><init_from>{picture}</init_from></image></library_images>
  <library_effects>
    <effect id="quad-effect"><profile_COMMON>
      <newparam sid="surface"><surface type="2D"><init_from>picture</init_from></surface></newparam>
      <newparam sid="sampler"><sampler2D><source>surface</source></sampler2D></newparam>
      <technique sid="common"><lambert>
        <diffuse><texture texture="sampler" texcoord="UVMap"/></diffuse>
      </lambert></technique>
    </profile_COMMON></effect>
  </library_effects>
  <library_materials><material id="quad-material"><instance_effect url="#quad-effect"/></material></library_materials>
  <library_geometries>
    <geometry id="quad-mesh"><mesh>
      <source id="quad-positions"><float_array id="quad-positions-array" count="12">{positions}</float_array>
        <technique_common><accessor source="#quad-positions-array" count="4" stride="3">
          <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
        </accessor></technique_common></source>
      <source id="quad-normals"><float_array id="quad-normals-array" count="3">0 0 1</float_array>
        <technique_common><accessor source="#quad-normals-array" count="1" stride="3">
          <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
        </accessor></technique_common></source>
      <source id="quad-uvs"><float_array id="quad-uvs-array" count="8">{uvs}</float_array>
        <technique_common><accessor source="#quad-uvs-array" count="4" stride="2">
          <param name="S" type="float"/><param name="T" type="float"/>
        </accessor></technique_common></source>
      <vertices id="quad-vertices"><input semantic="POSITION" source="#quad-positions"/></vertices>
      <triangles material="quad-material" count="2">
        <input semantic="VERTEX" source="#quad-vertices" offset="0"/>
        <input semantic="NORMAL" source="#quad-normals" offset="1"/>
        <input semantic="TEXCOORD" source="#quad-uvs" offset="2" set="0"/>
        <p>{indices}</p>
      </triangles>
    </mesh></geometry>
  </library_geometries>
  <library_visual_scenes>
    <visual_scene id="scene"><node id="quad" name="quad">
      <instance_geometry url="#quad-mesh"><bind_material><technique_common>
        <instance_material symbol="quad-material" target="#quad-material">
          <bind_vertex_input semantic="UVMap" input_semantic="TEXCOORD" input_set="0"/>
        </instance_material>
      </technique_common></bind_material></instance_geometry>
    </node></visual_scene>
  </library_visual_scenes>
  <scene><instance_visual_scene url="#scene"/></scene>
</COLLADA>
"""


def obj():
    lines = ["mtllib quad.mtl", "o quad"]
    lines += ["v %g %g 0" % (x, y) for x, y, _, _ in CORNERS]
    lines += ["vt %g %g" % (u, v) for _, _, u, v in CORNERS]
    lines += ["vn 0 0 1", "usemtl quad"]
    lines += ["f " + " ".join("%d/%d/1" % (i + 1, i + 1) for i in tri) for tri in TRIANGLES]
    return "\n".join(lines) + "\n"


def gltf(picture):
    floats = [c for x, y, _, _ in CORNERS for c in (x, y, 0)] + [c for _ in CORNERS for c in (0, 0, 1)]
    floats += [c for _, _, u, v in CORNERS for c in (u, 1 - v)]
    blob = struct.pack("<%df" % len(floats), *floats) + struct.pack("<6H", *[i for tri in TRIANGLES for i in tri])
    uri = lambda mime, data: "data:%s;base64,%s" % (mime, base64.b64encode(data).decode())
    return {
        "asset": {"version": "2.0", "generator": "make_quad_textures.py"},
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "quad", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2},
                                    "indices": 3, "material": 0}]}],
        "materials": [{"name": "quad", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0},
                                                                "metallicFactor": 0}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728}],
        "images": [{"uri": uri("image/png", picture)}],
        "buffers": [{"byteLength": len(blob), "uri": uri("application/octet-stream", blob)}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 48, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 96, "byteLength": 32},
                        {"buffer": 0, "byteOffset": 128, "byteLength": 12}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
            {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5126, "count": 4, "type": "VEC2"},
            {"bufferView": 3, "componentType": 5123, "count": 6, "type": "SCALAR"},
        ],
    }


def main(folder):
    def write(name, data):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())

    write("quad.png", png())
    write("quad.tga", tga())
    write("quad.tif", tiff())
    for picture in ("png", "tga", "tif"):
        write("quad_%s.dae" % picture, collada("quad." + picture))
    write("quad.obj", obj())
    write("quad.mtl", "newmtl quad\nKd 1 1 1\nmap_Kd quad.png\n")
    write("quad.gltf", json.dumps(gltf(png()), indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
