#!/usr/bin/env python3
"""The saved views of a STEP file, from its bytes alone: each camera model's
camera and the PMI its draughting models show.

For each camera_model_d3 (or subtype), in the order of the file:
  view   name, projection (parallel or central), eye, direction, up,
         centre, window width and height. The camera stands at the view
         volume's projection point, given in the view reference system
         (axis2_placement_3d: location, z axis, x axis; y = z x x), and looks
         at the centre of the view window (a planar_box in the view plane,
         its placement at its corner); the distance from the eye to that
         centre gives the centre. Up is the y axis of the view reference
         system.
  pmi    name, callout: one line per draughting callout that a draughting
         model holding the camera lists among its items (directly or on an
         annotation plane of those items) and that a draughting model item
         association ties to semantic PMI: a dimension, a tolerance (a type
         ending in _tolerance but plus_minus_tolerance), a datum, a datum
         feature or a datum target. The callout's name is how the PMI is
         known.
  note   name, callout: the other callouts those models show (graphical
         PMI presenting nothing semantic).
Fields are separated by tabs; numbers are in the file's length unit.

Usage: step_views.py FILE
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from step_pmi_counts import instances, parameters, refs  # noqa: E402

CAMERAS = {"CAMERA_MODEL_D3", "CAMERA_MODEL_D3_MULTI_CLIPPING", "CAMERA_MODEL_D3_WITH_HLHSR"}
DIMENSIONS = {"DIMENSIONAL_SIZE", "DIMENSIONAL_LOCATION", "ANGULAR_SIZE", "ANGULAR_LOCATION",
              "DIMENSIONAL_SIZE_WITH_PATH", "DIMENSIONAL_LOCATION_WITH_PATH", "DIRECTED_DIMENSIONAL_LOCATION"}
DATUMS = {"DATUM", "DATUM_FEATURE", "DATUM_TARGET", "PLACED_DATUM_TARGET_FEATURE"}
ASSOCIATIONS = {"DRAUGHTING_MODEL_ITEM_ASSOCIATION", "DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER"}


def is_semantic(parts):
    for t in parts:
        if t in DIMENSIONS or t in DATUMS:
            return True
        if t.endswith("_TOLERANCE") and t != "PLUS_MINUS_TOLERANCE":
            return True
    return False


def numbers(values):
    return [float(v) for v in values]


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def add(a, b):
    return [x + y for x, y in zip(a, b)]


def scale(a, s):
    return [x * s for x in a]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def unit(a):
    n = math.sqrt(sum(x * x for x in a))
    return [x / n for x in a]


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    ents = {n: parameters(body) for n, body in instances(data)}

    def part(n, name):
        return ents.get(n, {}).get(name)

    def point(n):
        return numbers(part(n, "CARTESIAN_POINT")[1])

    def direction(n):
        return unit(numbers(part(n, "DIRECTION")[1]))

    def system(n):
        """Origin and x, y, z axes of an axis2_placement_3d."""
        values = part(n, "AXIS2_PLACEMENT_3D")
        origin = point(values[1])
        z = direction(values[2]) if isinstance(values[2], int) else [0.0, 0.0, 1.0]
        x = direction(values[3]) if isinstance(values[3], int) else [1.0, 0.0, 0.0]
        x = unit(sub(x, scale(z, sum(a * b for a, b in zip(x, z)))))
        return origin, x, cross(z, x), z

    def to_world(axes, local):
        origin, x, y, z = axes
        return add(origin, add(scale(x, local[0]), add(scale(y, local[1]), scale(z, local[2]))))

    # semantic PMI each callout presents
    presents = {}
    for n, parts in ents.items():
        for t in ASSOCIATIONS & parts.keys():
            values = parts[t] if t in parts and len(parts[t]) >= 5 else parts.get("ITEM_IDENTIFIED_REPRESENTATION_USAGE")
            if not values or len(values) < 5:
                continue
            definition, item = values[2], values[4]
            if isinstance(definition, int) and isinstance(item, int) and is_semantic(ents.get(definition, {})):
                presents.setdefault(item, set()).add(definition)

    # draughting models and their items
    models = []
    for n, parts in ents.items():
        if "DRAUGHTING_MODEL" in parts and "REPRESENTATION" in parts:
            models.append(parts["REPRESENTATION"][1])
        elif "DRAUGHTING_MODEL" in parts and len(parts["DRAUGHTING_MODEL"]) >= 2:
            models.append(parts["DRAUGHTING_MODEL"][1])

    out = []
    for n in sorted(ents):
        parts = ents[n]
        kinds = CAMERAS & parts.keys()
        if not kinds:
            continue
        values = parts.get("CAMERA_MODEL_D3") or parts[sorted(kinds)[0]]
        name = values[0]
        if "REPRESENTATION_ITEM" in parts:
            name = parts["REPRESENTATION_ITEM"][0]
        axes = system(values[1])
        volume = part(values[2], "VIEW_VOLUME")
        projection = volume[0].strip(".").lower()
        eye = to_world(axes, point(volume[1]))
        box = part(volume[8], "PLANAR_BOX")
        width, height = float(box[1]), float(box[2])
        corner = system(box[3])
        centre_local = add(corner[0], add(scale(corner[1], width / 2.0), scale(corner[2], height / 2.0)))
        centre = to_world(axes, centre_local)
        look = unit(sub(centre, eye))
        up = axes[2]
        fields = ["view", name, projection] + ["%.10g" % v for v in eye + look + up + centre] + \
                 ["%.10g" % width, "%.10g" % height]
        out.append("\t".join(fields))
        shown = []
        for items in models:
            if n not in refs(items):
                continue
            for item in refs(items):
                callouts = [item]
                plane = part(item, "ANNOTATION_PLANE")
                if plane is not None and len(plane) >= 4:
                    callouts = list(refs(plane[3]))
                for c in callouts:
                    if "DRAUGHTING_CALLOUT" in ents.get(c, {}):
                        line = ("pmi" if c in presents else "note", ents[c]["DRAUGHTING_CALLOUT"][0])
                        if line not in shown:
                            shown.append(line)
        out.extend("%s\t%s\t%s" % (kind, name, s) for kind, s in shown)
    print("\n".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
