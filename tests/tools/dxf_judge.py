#!/usr/bin/python3
"""Judges a DXF file with ezdxf: loads it (strictly, or with the recover
loader when asked), audits it and counts the entities of its model space and
active paper space by type.

  dxf_judge.py FILE [--recover] [--faces] [--curves] [--acis]

Prints "audit_errors N" and one "TYPE N" line per entity type. With --faces
also "face_area A" and "face_box XMIN YMIN ZMIN XMAX YMAX ZMAX": the area
and extent of the TRACE, SOLID, 3DFACE and polyface-mesh faces of model
space, block references resolved. With --curves also the segments of the
polylines of model space, as ezdxf breaks them up: "line" and the two end
points, "arc" and its centre, radius, start and end point, in world
coordinates. With --acis also, for every 3DSOLID, REGION and BODY of the
drawing's blocks and layouts, "acis TYPE VERSION FACES": the ACIS version
of its data and the faces of the bodies ezdxf's ACIS loader builds from
it, or "acis_error TYPE VERSION ERROR" when the loader refuses it. Exits
77 when ezdxf is missing, 1 when the file does not load.
"""
import collections
import io
import re
import sys

try:
    import ezdxf
    import ezdxf.filemanagement
    from ezdxf import disassemble, recover
    from ezdxf.math import BoundingBox, Vec3
    from ezdxf.render import MeshBuilder
except ImportError:
    sys.exit(77)


def main():
    path = sys.argv[1]
    try:
        if "--recover" in sys.argv[2:]:
            doc, _ = recover.readfile(path)
        else:
            doc = read_strictly(path)
    except Exception as error:  # any refusal of the loader is the verdict
        print("load_error", type(error).__name__, error)
        return 1
    auditor = doc.audit()
    print("audit_errors", len(auditor.errors))
    for error in auditor.errors:
        print("#", error.message)
    counts = collections.Counter(entity.dxftype() for entity in doc.modelspace())
    counts.update(entity.dxftype() for entity in doc.layouts.active_layout())
    for name, count in sorted(counts.items()):
        print(name, count)
    if "--faces" in sys.argv[2:]:
        print_faces(doc)
    if "--curves" in sys.argv[2:]:
        print_polyline_curves(doc)
    if "--acis" in sys.argv[2:]:
        print_bodies(doc)
    return 0


def print_polyline_curves(doc):
    """The lines and arcs ezdxf makes of each 2D or lightweight polyline."""
    from ezdxf.math import OCS
    for entity in doc.modelspace():
        if entity.dxftype() not in ("POLYLINE", "LWPOLYLINE"):
            continue
        for part in entity.virtual_entities():
            if part.dxftype() == "LINE":
                print("line", *part.dxf.start, *part.dxf.end)
            elif part.dxftype() == "ARC":
                centre = OCS(part.dxf.extrusion).to_wcs(part.dxf.center)
                print("arc", *centre, part.dxf.radius, *part.start_point, *part.end_point)


def print_bodies(doc):
    from ezdxf.acis import api, sab, sat
    for block in doc.blocks:
        for entity in block:
            kind = entity.dxftype()
            if kind not in ("3DSOLID", "REGION", "BODY"):
                continue
            data = entity.acis_data
            try:
                version = (sab.parse_sab(data) if isinstance(data, (bytes, bytearray)) else sat.parse_sat(data)).header.version
            except Exception as error:  # a record the parser refuses is reported as such
                print("acis_error", kind, 0, type(error).__name__)
                continue
            try:
                faces = sum(1 for body in api.load_dxf(entity) for lump in body.lumps()
                            for shell in lump.shells() for _ in shell.faces())
            except Exception as error:  # the loader's refusal is the verdict
                print("acis_error", kind, version, type(error).__name__, str(error).replace("\n", " "))
                continue
            print("acis", kind, version, faces)


ESCAPE = re.compile(r"\\[Uu]\+([0-9A-Fa-f]{4})")


def read_strictly(path):
    """Loads the file with the strict loader. Files before R2007 write
    characters beyond their code page as "\\U+XXXX" in every text, names
    included, and their readers decode them there; ezdxf decodes them only
    in texts and refuses them in layer names, so the escapes are decoded
    before it reads the file."""
    with open(path, "rb") as stream:
        data = stream.read()
    if ESCAPE.search(data.decode("latin-1")) is None:
        return ezdxf.readfile(path)
    info = ezdxf.filemanagement.dxf_stream_info(io.TextIOWrapper(io.BytesIO(data), encoding="cp1252", errors="ignore"))
    text = data.decode(info.encoding, errors="strict")
    return ezdxf.read(io.StringIO(ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)))


def triangle_area(a, b, c):
    return (b - a).cross(c - a).magnitude / 2.0


def faces_of(entity):
    """The polygons (lists of WCS points) an entity stands for."""
    kind = entity.dxftype()
    if kind in ("TRACE", "SOLID"):
        a, b, c, d = entity.wcs_vertices()
        return [[a, b, d], [a, d, c]]  # the format's corner order 1, 2, 4, 3
    if kind == "3DFACE":
        a, b, c, d = (Vec3(entity.dxf.get(name)) for name in ("vtx0", "vtx1", "vtx2", "vtx3"))
        return [[a, b, c], [a, c, d]]
    if kind == "POLYLINE" and entity.is_poly_face_mesh:
        mesh = MeshBuilder.from_polyface(entity)
        return [[mesh.vertices[i] for i in face] for face in mesh.faces]
    return []


def print_faces(doc):
    area = 0.0
    points = []
    for entity in disassemble.recursive_decompose(doc.modelspace()):
        for polygon in faces_of(entity):
            points.extend(polygon)
            for i in range(1, len(polygon) - 1):
                area += triangle_area(Vec3(polygon[0]), Vec3(polygon[i]), Vec3(polygon[i + 1]))
    print("face_area", repr(area))
    if points:
        box = BoundingBox(points)
        print("face_box", *(repr(v) for v in (*box.extmin, *box.extmax)))


if __name__ == "__main__":
    sys.exit(main())
