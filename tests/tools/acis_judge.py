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
    acis_judge.py measure FILE...     per body a line "faces N volume V area A"
                                      of the mesh ezdxf makes of it; with more
                                      than one file, each after a line "== FILE"
    acis_judge.py near FILE POINTS... per pair a line "== FILE", then for
                                      each line "N X Y Z" of POINTS (a
                                      point in millimetres on record N, a face
                                      or an edge of the SAT FILE), a line
                                      "KEYWORD D": the distance D of the point
                                      from the record's surface or curve, or
                                      "skip" for a kind not computed here
                                      (splines, intcurves, elliptic cones); the
                                      first body's transform applies to all

A file whose name ends in ".sab" is read as SAB, any other as SAT. Exit
status 77 when ezdxf (Debian python3-ezdxf) is missing, so that callers can
skip; 1 when ezdxf cannot read the file.
"""
import sys

try:
    import ezdxf
    from ezdxf.acis import api, sab, sat
    from ezdxf.render import forms
    import numpy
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


class Fields:
    """The words of a SAT record after its pointers, read in order."""

    def __init__(self, entity):
        self.words = [item for item in entity.data if isinstance(item, str)]
        self.at = 0

    def word(self):
        self.at += 1
        return self.words[self.at - 1]

    def real(self):
        return float(self.word())

    def vector(self):
        return numpy.array([self.real(), self.real(), self.real()])

    def range_end(self):
        if self.word() == "F":
            self.real()


def unit(vector):
    return vector / numpy.linalg.norm(vector)


def ellipse(fields, scale):
    centre, normal, major, ratio = fields.vector() * scale, unit(fields.vector()), fields.vector() * scale, fields.real()
    return centre, normal, major, ratio


def from_ellipse(point, centre, normal, major, ratio):
    from scipy import optimize  # only where an ellipse is met: its import is slow
    minor = numpy.cross(normal, major) * ratio
    def distance(t):
        return numpy.linalg.norm(centre + major * numpy.cos(t) + minor * numpy.sin(t) - point)
    starts = numpy.linspace(0.0, 2.0 * numpy.pi, 73)
    best = min(starts, key=distance)
    found = optimize.minimize_scalar(distance, bracket=(best - 0.1, best, best + 0.1), tol=1e-14)
    return min(distance(best), found.fun)


def from_surface(entity, point, scale):
    fields = Fields(entity)
    name = entity.name
    if name == "plane-surface":
        root, normal = fields.vector() * scale, unit(fields.vector())
        return abs(numpy.dot(point - root, normal))
    if name == "sphere-surface":
        centre, radius = fields.vector() * scale, fields.real() * scale
        return abs(numpy.linalg.norm(point - centre) - abs(radius))
    if name == "torus-surface":
        centre, normal = fields.vector() * scale, unit(fields.vector())
        major, minor = fields.real() * scale, fields.real() * scale
        height = numpy.dot(point - centre, normal)
        radial = numpy.linalg.norm(point - centre - height * normal)
        return abs(numpy.hypot(radial - abs(major), height) - abs(minor))
    if name == "cone-surface":
        centre, normal, major, ratio = ellipse(fields, scale)
        fields.range_end()
        fields.range_end()
        sine, cosine = fields.real(), fields.real()
        if abs(ratio - 1.0) > 1e-12:
            return None
        height = numpy.dot(point - centre, normal)
        radial = numpy.linalg.norm(point - centre - height * normal)
        return abs((radial - numpy.linalg.norm(major)) * cosine - height * sine)
    return None


def from_curve(entity, point, scale):
    fields = Fields(entity)
    if entity.name == "straight-curve":
        root, direction = fields.vector() * scale, unit(fields.vector())
        offset = point - root
        return numpy.linalg.norm(offset - numpy.dot(offset, direction) * direction)
    if entity.name == "ellipse-curve":
        return from_ellipse(point, *ellipse(fields, scale))
    return None


def near(path, points):
    with open(path, "rb") as stream:
        builder = sat.parse_sat(stream.read().decode("latin-1"))
    records = [entity for entity in builder.entities if not entity.name.startswith("End-of-")]
    scale = builder.header.units_in_mm
    # The transform of the first body that has one takes the points back to
    # the records' space: ACIS multiplies row vectors by its matrix.
    matrix, translation = numpy.identity(3), numpy.zeros(3)
    for body in (entity for entity in records if entity.name == "body"):
        transforms = [item for item in body.data if getattr(item, "name", "") == "transform"]
        if transforms:
            fields = Fields(transforms[0])
            rows = [fields.vector() for _ in range(3)]
            translation = fields.vector() * scale
            matrix = numpy.array(rows) * fields.real()
            break
    with open(points) as stream:
        for line in stream:
            number, *coordinates = line.split()
            record = records[int(number)]
            point = numpy.linalg.solve(matrix.T, numpy.array([float(value) for value in coordinates]) - translation)
            geometry = [item for item in record.data if hasattr(item, "is_null_ptr") and not item.is_null_ptr
                        and item.name.endswith("-surface" if record.name == "face" else "-curve")]
            distance = None
            if geometry and record.name == "face":
                distance = from_surface(geometry[0], point, scale)
            elif geometry and record.name == "edge":
                distance = from_curve(geometry[0], point, scale)
            print(record.name, "skip" if distance is None else repr(float(distance)))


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
            for path in sys.argv[2:]:
                if len(sys.argv) > 3:
                    print("==", path)
                measure(path)
        elif sys.argv[1] == "near":
            for path, points in zip(sys.argv[2::2], sys.argv[3::2]):
                print("==", path)
                near(path, points)
        elif sys.argv[1] == "extract":
            extract(sys.argv[2], sys.argv[3])
        else:
            sys.exit(__doc__)
    except Exception as error:  # any parse failure is a verdict, not a crash
        print(f"{type(error).__name__}: {error}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
