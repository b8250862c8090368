#!/usr/bin/env python3
"""Independent views of ACIS SAT and SAB files, through ezdxf's ACIS parsers.

    acis_judge.py graph FILE...       per file a line "== FILE", then one
                                      line per record: keyword and the record
                                      numbers its pointers name (null
                                      pointers, which versions add or drop,
                                      left out; the end marker is no record)
    acis_judge.py make DIR [SLICES STACKS]
                                      SAT 700 and SAB 21800 of a cube and of
                                      a sphere mesh of SLICES x STACKS faces
                                      (40 x 25 when not given: 960 faces)
    acis_judge.py extract DXF OUT     the ACIS data of the first 3DSOLID
    acis_judge.py measure FILE        per body a line "faces N volume V area A"
                                      of the mesh ezdxf makes of it

A file whose name ends in ".sab" is read as SAB, any other as SAT. Exit
status 77 when ezdxf (Debian python3-ezdxf) is missing, so that callers can
skip; 1 when ezdxf cannot read the file.
"""
import sys

try:
    import ezdxf
    from ezdxf.acis import api, sab, sat
    from ezdxf.render import forms
except ImportError:
    sys.exit(77)


def graph(path):
    with open(path, "rb") as stream:
        data = stream.read()
    if path.lower().endswith(".sab"):
        builder = sab.parse_sab(data)
    else:
        builder = sat.parse_sat(data.decode("latin-1"))
    index = {id(entity): number for number, entity in enumerate(builder.entities)}

    def targets(entities):
        return [str(index.get(id(entity), "?")) for entity in entities if not entity.is_null_ptr]

    print("==", path)
    for entity in builder.entities:
        if entity.name.startswith("End-of-"):
            continue
        # SAB fields are tagged tokens; a pointer's value is its entity.
        values = [getattr(item, "value", item) if getattr(item, "tag", 12) == 12 else None for item in entity.data]
        pointers = [entity.attributes] + [value for value in values if hasattr(value, "is_null_ptr")]
        print(" ".join([entity.name] + targets(pointers)))


def make(folder, slices=40, stacks=25):
    meshes = {"cube": forms.cube(), "sphere": forms.sphere(count=slices, stacks=stacks, radius=1)}
    for name, mesh in meshes.items():
        body = api.body_from_mesh(mesh)
        with open(f"{folder}/{name}.sat", "w", newline="\n") as stream:
            stream.write("\n".join(api.export_sat([body], version=700)) + "\n")
        with open(f"{folder}/{name}.sab", "wb") as stream:
            stream.write(api.export_sab([body], version=21800))


def measure(path):
    with open(path, "rb") as stream:
        data = stream.read()
    bodies = api.load(data if path.lower().endswith(".sab") else data.decode("latin-1"))
    for body in bodies:
        for mesh in api.mesh_from_body(body):
            volume = 0.0
            area = 0.0
            for face in mesh.faces:
                points = [mesh.vertices[index] for index in face]
                # A fan from the first point: planar faces of any size.
                for second, third in zip(points[1:-1], points[2:]):
                    volume += points[0].dot(second.cross(third)) / 6.0
                    area += (second - points[0]).cross(third - points[0]).magnitude / 2.0
            print(f"faces {len(mesh.faces)} volume {volume!r} area {area!r}")


def extract(dxf, out):
    solid = ezdxf.readfile(dxf).modelspace().query("3DSOLID")[0]
    if solid.has_binary_data:
        with open(out, "wb") as stream:
            stream.write(bytes(solid.sab))
    else:
        with open(out, "w", newline="\n") as stream:
            stream.write("\n".join(solid.sat) + "\n")


def main():
    try:
        if sys.argv[1] == "graph":
            for path in sys.argv[2:]:
                graph(path)
        elif sys.argv[1] == "make":
            make(sys.argv[2], *[int(value) for value in sys.argv[3:5]])
        elif sys.argv[1] == "measure":
            measure(sys.argv[2])
        elif sys.argv[1] == "extract":
            extract(sys.argv[2], sys.argv[3])
        else:
            sys.exit(__doc__)
    except Exception as error:  # any parse failure is a verdict, not a crash
        print(f"{type(error).__name__}: {error}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
