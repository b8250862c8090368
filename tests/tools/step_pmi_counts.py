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
  callouts    instances of draughting_callout.
Prints one "name count" line each.

Usage: step_pmi_counts.py FILE
"""
import sys

DIMENSIONS = {"DIMENSIONAL_SIZE", "DIMENSIONAL_LOCATION", "ANGULAR_SIZE", "ANGULAR_LOCATION",
              "DIMENSIONAL_SIZE_WITH_PATH", "DIMENSIONAL_LOCATION_WITH_PATH", "DIRECTED_DIMENSIONAL_LOCATION"}
TARGETS = {"DATUM_TARGET", "PLACED_DATUM_TARGET_FEATURE"}


def instances(data):
    """The bodies (text after "#n=") of the DATA section's instances."""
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
                yield text[eq + 1:].strip()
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


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], "rb") as stream:
        data = stream.read()
    counts = {"dimensions": 0, "tolerances": 0, "datums": 0, "targets": 0, "views": 0, "callouts": 0}
    for body in instances(data):
        names = types(body)
        counts["dimensions"] += bool(names & DIMENSIONS)
        counts["tolerances"] += any(t.endswith("_TOLERANCE") and t != "PLUS_MINUS_TOLERANCE" for t in names)
        counts["datums"] += "DATUM" in names
        counts["targets"] += bool(names & TARGETS)
        counts["views"] += any(t.startswith("CAMERA_MODEL_D3") and not t.startswith("CAMERA_MODEL_D3_MULTI_CLIPPING_")
                               for t in names)
        counts["callouts"] += "DRAUGHTING_CALLOUT" in names
    for name, count in counts.items():
        print(name, count)


if __name__ == "__main__":
    main()
