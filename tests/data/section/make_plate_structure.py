#!/usr/bin/env python3
"""Writes plate_structure.msh: a small plate-and-stiffener structure as a
Gmsh 2.2 text mesh, one quadrangle per plate, each part its own
elementary tag, with the element quantity "Thickness" (mm).

X runs along the structure (0 to 30000), Y across (the sides at -10000 and
+10000, Y = 0 the centre plane), Z up (Z = 0 the base line, the top at
15000). A transverse section at X = 15000 meets every part but one short
flat bar. What a section there predicts:
- plates: both sides, two longitudinal bulkheads 1500 inboard, the centre
  girder; inner plates: all but the girder, each labelled "OFF CL" above;
  plate spacings: 1500 on each side;
- the bottom plate: breadth 20000, thickness 12;
- stiffeners: two flat bars 200 x 10 on the bottom (#1, 6000 apart), an
  angle bar 200 x 10 + 100 x 12 on the left side (#2), a T bar
  200 x 10 + 100 x 12 on the right side (#3);
- left stringers at Z 10000 (#1) and 6000 (#2), a right stringer at 8000;
- a transverse bulkhead 50 off the plane: drawn, in no set.
"""
import sys

# name, thickness per quadrangle, quadrangles (four corners each)
X0, X1 = 0.0, 30000.0


def longitudinal_y(y, z0, z1, x0=X0, x1=X1):
    return [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)]


def longitudinal_z(z, y0, y1, x0=X0, x1=X1):
    return [(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)]


PARTS = [
    ("bottom", [(12.0, longitudinal_z(0.0, -10000.0, 10000.0))]),
    ("left side", [(14.0, longitudinal_y(-10000.0, 0.0, 15000.0))]),
    ("right side", [(14.0, longitudinal_y(10000.0, 0.0, 15000.0))]),
    ("left bulkhead", [(10.0, longitudinal_y(-8500.0, 0.0, 15000.0))]),
    ("right bulkhead", [(10.0, longitudinal_y(8500.0, 0.0, 15000.0))]),
    ("centre girder", [(16.0, longitudinal_y(0.0, 0.0, 2000.0))]),
    ("bottom bar left", [(10.0, longitudinal_y(-3000.0, 0.0, 200.0))]),
    ("bottom bar right", [(10.0, longitudinal_y(3000.0, 0.0, 200.0))]),
    ("angle bar", [(10.0, longitudinal_z(5000.0, -10000.0, -9800.0)),
                   (12.0, longitudinal_y(-9800.0, 4900.0, 5000.0))]),
    ("T bar", [(10.0, longitudinal_z(5000.0, 9800.0, 10000.0)),
               (12.0, longitudinal_y(9800.0, 4950.0, 5050.0))]),
    ("upper left stringer", [(10.0, longitudinal_z(10000.0, -10000.0, -7000.0))]),
    ("lower left stringer", [(10.0, longitudinal_z(6000.0, -10000.0, -7000.0))]),
    ("right stringer", [(10.0, longitudinal_z(8000.0, 7000.0, 10000.0))]),
    ("transverse bulkhead", [(10.0, [(15050.0, -10000.0, 0.0), (15050.0, 10000.0, 0.0),
                                     (15050.0, 10000.0, 15000.0), (15050.0, -10000.0, 15000.0)])]),
    ("short bar", [(10.0, longitudinal_y(-5000.0, 0.0, 200.0, 0.0, 3000.0))]),
]


def main(path):
    nodes, elements = [], []
    for tag, (_, quads) in enumerate(PARTS, start=1):
        for thickness, corners in quads:
            first = len(nodes) + 1
            nodes.extend(corners)
            elements.append((tag, [first + i for i in range(4)], thickness))
    out = ["$MeshFormat", "2.2 0 8", "$EndMeshFormat", "$Nodes", str(len(nodes))]
    out += ["%d %g %g %g" % ((i + 1,) + p) for i, p in enumerate(nodes)]
    out += ["$EndNodes", "$Elements", str(len(elements))]
    out += ["%d 3 2 %d %d %s" % (i + 1, tag, tag, " ".join(map(str, ns)))
            for i, (tag, ns, _) in enumerate(elements)]
    out += ["$EndElements", "$ElementData", "1", '"Thickness"', "1", "0", "3", "0", "1", str(len(elements))]
    out += ["%d %g" % (i + 1, t) for i, (_, _, t) in enumerate(elements)]
    out += ["$EndElementData"]
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "plate_structure.msh")
