#!/usr/bin/env python3
"""Circles, cylinders, cones and planes of a STEP file's faces and edges,
from its bytes alone (lengths as the file writes them, angles in radians).

Printed, one line each:
  circle R CX CY CZ AX AY AZ      each EDGE_CURVE on a CIRCLE: radius, centre, axis
  cylinder R PX PY PZ AX AY AZ    each ADVANCED_FACE on a CYLINDRICAL_SURFACE: radius, a point of the axis, axis
  cone SEMI                       each ADVANCED_FACE on a CONICAL_SURFACE: its semi-angle
  plane PX PY PZ NX NY NZ         each ADVANCED_FACE on a PLANE: origin and normal of its placement
  planepair AX AY AZ BX BY BZ ANGLE
                                  each EDGE_CURVE bounding two ADVANCED_FACEs on PLANEs: the two
                                  faces' normals (the placement's axis, reversed where the face's
                                  sense is .F.) and the angle between the faces' half-planes,
                                  pi less the angle between those normals
Entities are taken as they stand: no placement of a representation is applied.

Usage: step_circles.py FILE
"""
import math
import re
import sys


def split_args(text):
    """The top-level arguments of a parenthesised list (text without the outer parentheses)."""
    args, depth, current, in_string = [], 0, [], False
    i = 0
    while i < len(text):
        c = text[i]
        if in_string:
            current.append(c)
            if c == "'":
                if i + 1 < len(text) and text[i + 1] == "'":
                    current.append("'")
                    i += 1
                else:
                    in_string = False
        elif c == "'":
            in_string = True
            current.append(c)
        elif c == "(":
            depth += 1
            current.append(c)
        elif c == ")":
            depth -= 1
            current.append(c)
        elif c == "," and depth == 0:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    if current or args:
        args.append("".join(current).strip())
    return args


def records(data):
    """id -> (TYPE, [arguments]) of the simple instances of the DATA section."""
    body = data[data.index("DATA;") + 5:]
    result = {}
    # Statements end at ';' outside strings.
    statement, in_string = [], False
    for c in body:
        if c == "'":
            in_string = not in_string
        if c == ";" and not in_string:
            text = "".join(statement).strip()
            statement = []
            match = re.match(r"#(\d+)\s*=\s*([A-Z0-9_]+)\s*\((.*)\)\s*$", text, re.S)
            if match:
                result[int(match.group(1))] = (match.group(2), split_args(match.group(3)))
            continue
        statement.append(c)
    return result


def main(path):
    with open(path, encoding="latin-1") as stream:
        entities = records(stream.read())

    def ref(text):
        return entities[int(text.strip().lstrip("#"))]

    def numbers(text):
        return [float(v) for v in split_args(text.strip()[1:-1])]

    def placement(text):
        kind, args = ref(text)
        assert kind == "AXIS2_PLACEMENT_3D", kind
        origin = numbers(ref(args[1])[1][1])
        axis = numbers(ref(args[2])[1][1]) if args[2] != "$" else [0.0, 0.0, 1.0]
        length = sum(v * v for v in axis) ** 0.5
        return origin, [v / length for v in axis]

    def fmt(values):
        return " ".join("%.17g" % v for v in values)

    def items(text):
        return split_args(text.strip()[1:-1])

    # The planar faces each edge curve bounds, with their faces' normals.
    planar_faces_of_edge = {}
    for key in sorted(entities):
        kind, args = entities[key]
        if kind != "ADVANCED_FACE" or ref(args[2])[0] != "PLANE":
            continue
        normal = placement(ref(args[2])[1][1])[1]
        if args[3].strip() == ".F.":
            normal = [-v for v in normal]
        edges = set()
        for bound in items(args[1]):
            loop_kind, loop = ref(ref(bound)[1][1])
            if loop_kind != "EDGE_LOOP":
                continue
            for oriented in items(loop[1]):
                edges.add(int(ref(oriented)[1][3].strip().lstrip("#")))
        for edge in edges:
            planar_faces_of_edge.setdefault(edge, []).append(normal)

    for key in sorted(entities):
        kind, args = entities[key]
        if kind == "EDGE_CURVE":
            curve_kind, curve = ref(args[3])
            if curve_kind == "CIRCLE":
                origin, axis = placement(curve[1])
                print("circle", fmt([float(curve[2])] + origin + axis))
        elif kind == "ADVANCED_FACE":
            surface_kind, surface = ref(args[2])
            if surface_kind == "CYLINDRICAL_SURFACE":
                origin, axis = placement(surface[1])
                print("cylinder", fmt([float(surface[2])] + origin + axis))
            elif surface_kind == "CONICAL_SURFACE":
                print("cone", fmt([float(surface[3])]))
            elif surface_kind == "PLANE":
                origin, axis = placement(surface[1])
                print("plane", fmt(origin + axis))
    for edge in sorted(planar_faces_of_edge):
        normals = planar_faces_of_edge[edge]
        if len(normals) == 2:
            a, b = normals
            cosine = sum(x * y for x, y in zip(a, b))
            cross = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
            sine = math.sqrt(sum(v * v for v in cross))
            print("planepair", fmt(a + b + [math.pi - math.atan2(sine, cosine)]))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
