#!/usr/bin/env python3
"""Counts the PMI a STEP file holds, from its bytes alone.

An instance counts once, whatever number of its types match (a complex
instance lists its types as parts). Counted:
  dimensions  instances of dimensional_size, dimensional_location or one of
              their subtypes (angular_size, angular_location,
              dimensional_size_with_path, dimensional_location_with_path,
              directed_dimensional_location);
  tolerances  instances of a type ending in _tolerance, plus_minus_tolerance
              left out (it bounds a dimension);
  datums      instances of datum;
  targets     instances of datum_target or placed_datum_target_feature;
  views       instances of camera_model_d3 or one of its subtypes;
  callouts    instances of draughting_callout;
  attachable  dimensions and tolerances that name something to attach to:
              a product_definition_shape, or a shape aspect that (itself or
              through the aspects it is made of: shape_aspect_relationship
              and shape_aspect_deriving_relationship from relating to
              related, feature_for_datum_target_relationship from related to
              relating; datums not followed) an item_identified_
              representation_usage identifies an item for. A size names its
              applies_to, a location its relating or related aspect, a
              tolerance its toleranced aspect, or the dimension it names;
  references  datum references of the tolerances, summed: one per
              datum_reference, per datum_reference_compartment naming a
              datum, per datum_reference_element of one naming several.
Prints one "name count" line each.

Usage: step_pmi_counts.py FILE
"""
import sys

DIMENSIONS = {"DIMENSIONAL_SIZE", "DIMENSIONAL_LOCATION", "ANGULAR_SIZE", "ANGULAR_LOCATION",
              "DIMENSIONAL_SIZE_WITH_PATH", "DIMENSIONAL_LOCATION_WITH_PATH", "DIRECTED_DIMENSIONAL_LOCATION"}
TARGETS = {"DATUM_TARGET", "PLACED_DATUM_TARGET_FEATURE"}
SIZES = ("ANGULAR_SIZE", "DIMENSIONAL_SIZE_WITH_PATH")
LOCATIONS = ("DIMENSIONAL_LOCATION", "ANGULAR_LOCATION", "DIMENSIONAL_LOCATION_WITH_PATH", "DIRECTED_DIMENSIONAL_LOCATION")


def instances(data):
    """The ids and bodies (text after "#n=") of the DATA section's instances."""
    start = data.find(b"DATA;")
    if start < 0:
        raise SystemExit("no DATA section")
    body, pos, n = bytearray(), start + 5, len(data)
    in_string = False
    while pos < n:
        c = data[pos:pos + 1]
        if in_string:
            body += c
            if c == b"'":
                if data[pos + 1:pos + 2] == b"'":
                    body += b"'"
                    pos += 1
                else:
                    in_string = False
            pos += 1
            continue
        if data.startswith(b"/*", pos):
            end = data.find(b"*/", pos + 2)
            pos = n if end < 0 else end + 2
            continue
        if c == b"'":
            in_string = True
        if c == b";":
            text = bytes(body).strip()
            body = bytearray()
            if text.startswith(b"ENDSEC"):
                break
            eq = text.find(b"=")
            if text.startswith(b"#") and eq > 0:
                yield int(text[1:eq].strip()), text[eq + 1:].strip()
        else:
            body += c
        pos += 1


def types(body):
    """Type names of an instance: its keyword, or the parts of a complex one."""
    if not body.startswith(b"("):
        return {body.split(b"(", 1)[0].strip().decode("ascii", "replace")}
    names, depth, word, in_string = set(), 0, b"", False
    for i in range(len(body)):
        c = body[i:i + 1]
        if in_string:
            if c == b"'":
                in_string = False
            continue
        if c == b"'":
            in_string = True
        elif c == b"(":
            if depth == 1 and word.strip():
                names.add(word.strip().decode("ascii", "replace"))
            depth += 1
            word = b""
        elif c == b")":
            depth -= 1
            word = b""
        elif depth == 1:
            word += c
    return names


def parameters(body):
    """Parameters of an instance, by part type: {type: [values]}. A value
    is an int for a reference, a list for a list, a str otherwise."""
    pos = 0

    def value():
        nonlocal pos
        while body[pos:pos + 1].isspace():
            pos += 1
        c = body[pos:pos + 1]
        if c == b"(":
            pos += 1
            items = []
            while True:
                while body[pos:pos + 1].isspace() or body[pos:pos + 1] == b",":
                    pos += 1
                if body[pos:pos + 1] in (b")", b""):
                    pos += 1
                    return items
                items.append(value())
        if c == b"'":
            end = pos + 1
            while end < len(body):
                if body[end:end + 1] == b"'" and body[end + 1:end + 2] != b"'":
                    break
                end += 2 if body[end:end + 1] == b"'" else 1
            text = body[pos + 1:end].decode("latin-1")
            pos = end + 1
            return text
        start = pos
        while pos < len(body) and body[pos:pos + 1] not in b",()":
            pos += 1
        word = body[start:pos].strip()
        if body[pos:pos + 1] == b"(" and word[:1].isalpha():
            return (word.decode("ascii", "replace"), value())  # typed value
        if word.startswith(b"#") and word[1:].isdigit():
            return int(word[1:])
        return word.decode("ascii", "replace")

    parts = {}
    if body.startswith(b"("):
        pos = 1
        while True:
            while body[pos:pos + 1].isspace():
                pos += 1
            if body[pos:pos + 1] in (b")", b""):
                return parts
            start = pos
            while body[pos:pos + 1] != b"(":
                pos += 1
            name = body[start:pos].strip().decode("ascii", "replace")
            parts[name] = value()
    pos = body.find(b"(")
    name = body[:pos].strip().decode("ascii", "replace")
    parts[name] = value()
    return parts


def refs(values):
    """References among values, lists included."""
    for v in values:
        if isinstance(v, int):
            yield v
        elif isinstance(v, list):
            yield from refs(v)


def attachable(instances):
    """Number of dimensions and tolerances naming something to attach to."""
    identified, made_of, kind = set(), {}, {}
    for n, parts in instances.items():
        kind[n] = parts
        for usage in ("ITEM_IDENTIFIED_REPRESENTATION_USAGE", "GEOMETRIC_ITEM_SPECIFIC_USAGE"):
            p = parts.get(usage)
            if p and len(p) >= 5 and isinstance(p[2], int) and list(refs(p[4:5])):
                identified.add(p[2])
        for relation in ("SHAPE_ASPECT_RELATIONSHIP", "SHAPE_ASPECT_DERIVING_RELATIONSHIP"):
            p = parts.get(relation)
            if p and len(p) >= 4 and isinstance(p[2], int) and isinstance(p[3], int):
                made_of.setdefault(p[2], []).append(p[3])
        p = parts.get("FEATURE_FOR_DATUM_TARGET_RELATIONSHIP")
        if p and len(p) >= 4 and isinstance(p[2], int) and isinstance(p[3], int):
            made_of.setdefault(p[3], []).append(p[2])

    def reaches(aspect):
        seen, todo = set(), [aspect]
        while todo:
            a = todo.pop()
            if a in seen or a not in kind:
                continue
            seen.add(a)
            if "PRODUCT_DEFINITION_SHAPE" in kind[a] or a in identified:
                return True
            todo += [b for b in made_of.get(a, []) if "DATUM" not in kind.get(b, {})]
        return False

    def dimension(n):
        parts = kind.get(n, {})
        size = next((parts[t] for t in ("DIMENSIONAL_SIZE",) + SIZES if t in parts), None)
        if size:
            return isinstance(size[0], int) and reaches(size[0])
        location = next((parts[t] for t in LOCATIONS if t in parts), None)
        return bool(location) and any(isinstance(a, int) and reaches(a) for a in location[2:4])

    count = 0
    for n, parts in instances.items():
        if parts.keys() & DIMENSIONS:
            count += dimension(n)
        elif any(t.endswith("_TOLERANCE") and t != "PLUS_MINUS_TOLERANCE" for t in parts):
            p = parts.get("GEOMETRIC_TOLERANCE") or next(v for t, v in parts.items() if t.endswith("_TOLERANCE"))
            target = p[3] if len(p) >= 4 and isinstance(p[3], int) else None
            if target is not None:
                count += dimension(target) if kind.get(target, {}).keys() & DIMENSIONS else reaches(target)
    return count


def references(instances):
    """Datum references of every tolerance, summed."""
    count = 0
    for parts in instances.values():
        if not any(t.endswith("_TOLERANCE") and t != "PLUS_MINUS_TOLERANCE" for t in parts):
            continue
        if "GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE" in parts:
            systems = parts["GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE"][:1]
        elif len(parts) == 1:
            systems = next(iter(parts.values()))[4:5]
        else:
            systems = []
        for system in refs(systems):
            system_parts = instances.get(system, {})
            if "DATUM_REFERENCE" in system_parts:
                count += 1
            for compartment in refs(system_parts.get("DATUM_SYSTEM", [None] * 5)[4:5]):
                base = next(iter(instances.get(compartment, {}).values()), [None] * 5)[4]
                count += 1 if isinstance(base, int) else len(list(refs([base])))
    return count


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], "rb") as stream:
        data = stream.read()
    counts = {"dimensions": 0, "tolerances": 0, "datums": 0, "targets": 0, "views": 0, "callouts": 0}
    by_id = {}
    for n, body in instances(data):
        by_id[n] = parameters(body)
        names = types(body)
        counts["dimensions"] += bool(names & DIMENSIONS)
        counts["tolerances"] += any(t.endswith("_TOLERANCE") and t != "PLUS_MINUS_TOLERANCE" for t in names)
        counts["datums"] += "DATUM" in names
        counts["targets"] += bool(names & TARGETS)
        counts["views"] += any(t.startswith("CAMERA_MODEL_D3") and not t.startswith("CAMERA_MODEL_D3_MULTI_CLIPPING_")
                               for t in names)
        counts["callouts"] += "DRAUGHTING_CALLOUT" in names
    counts["attachable"] = attachable(by_id)
    counts["references"] = references(by_id)
    for name, count in counts.items():
        print(name, count)


if __name__ == "__main__":
    main()
