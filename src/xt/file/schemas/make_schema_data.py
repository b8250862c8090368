#!/usr/bin/env python3
"""Generates the built-in XT schema data (node descriptions, the 86 schema
rows, the node-name and field-name tables) from the tables of this folder.

    make_schema_data.py OUTPUT.cpp      writes the C++ constant data
    make_schema_data.py --summary       prints one line per schema

The build runs it; nothing it writes is edited by hand. It stops the build
(exit status 1) when the data disagree with themselves: a field whose kind
differs from its field-name record, a schema whose node count differs from
its stated one, or a name lookup that does not give the stated id.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Node types of the 13006 layout sheet that the built-in 13006 leaves out:
# the sheet describes 109 types where the schema has 105. These four are
# session-only nodes (the workspace, partitions, partition marks and session
# data) that a transmit file of a part never carries.
LEFT_OUT_OF_13006 = {2, 3, 4, 172}

# Types that 13006 has and the schemas before it lack, newest first.
ADDED_AFTER_9008 = {12006: {163, 184}, 12102: {98}, 12103: {99}}

# Node types that first appear at a given schema (types newer than 13006;
# the layout sheet's estimate, which fits every stated node count).
LATER_TYPES = [(15102, [119]), (17104, [185]), (19007, [176]), (20000, [177]),
               (26102, [189, 190, 191, 192, 193]), (26105, [118]), (28101, [200, 201]),
               (30100, [204, 205, 206, 207, 208, 209, 210, 211, 212, 213]),
               (31100, [142, 143, 144])]

# Node types that exist only from a given schema on (older schemas leave
# them out whatever their node count).
FIRST_SCHEMA = {45: 1009, 67: 1009, 68: 1009, 40: 1022, 133: 4022, 124: 5015, 126: 5015,
                127: 5015, 128: 5015, 134: 5015, 136: 5015, 137: 5021, 141: 5021, 19: 6020}

# Layout groups of the sheet and the first schema each one applies to.
GROUP_FROM = [("15003,16100", 15003), ("19008,20000", 19008), ("26105,28002", 26105),
              ("28101,30000", 28101), ("31100", 30100)]

# Kinds that the field-name table states for ids whose names repeat.
STATED_KINDS = {125: 13, 126: 15, 127: 11, 128: 17, 336: 18, 460: 12, 16: 5, 71: 14, 213: 1}

# Schemas whose layouts the sheet derives (exact), and those it gives as
# probable; every other built-in schema is not derivable from public data.
EXACT = {9008, 12006, 13006, 19008, 20000}
PROBABLE = {9001, 9003, 9100, 10002, 10004, 10100, 11003, 11004, 12102, 12103, 13005, 14000,
            15003, 15102, 16002, 16003, 16004, 16100, 17104, 17105, 17106, 18005, 18007,
            18106, 19002, 19007, 25000, 25001, 26102, 26104, 26105, 28002, 28101, 30000,
            30100, 31001, 31100}
# Node types a real file or a sample stream has read with a given schema.
CONFIRMED = {9008: {12, 19, 13, 14, 15, 16, 17, 31, 50, 51}}
CONFIRMED_BY = {9008: "nut.x_t"}


def kind_of(letter, count):
    base = {"l": 1, "c": 2, "w": 3, "d": 4, "n": 4, "t": 4, "u": 4, "p": 5, "f": 6, "i": 7,
            "h": 8, "v": 8, "b": 9}.get(letter, 0)
    if base == 0:
        return 0
    return base + 9 if count != 0 else base


def read_tsv(name):
    with open(os.path.join(HERE, name), newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def load():
    node_names = [(int(r["node_type"]), r["node_name"]) for r in read_tsv("node_names.tsv")]
    field_names = [r["field_name"] for r in read_tsv("field_names.tsv")]
    schemas = [(int(r["schema"]), int(r["node_count"])) for r in read_tsv("schema_list.tsv")]
    groups = {}
    for r in read_tsv("nodes.tsv"):
        fid = r["table_field_id"].split("|")[0]
        field = {"name": r["table_field_name"], "letter": r["type_letter"],
                 "pclass": int(r["pointer_class"] or 0), "id": int(fid or 0),
                 "count": int(r["element_count"] or 0)}
        groups.setdefault(r["schema"], {}).setdefault(int(r["node_type"]), []).append(field)
    return node_names, field_names, schemas, groups


def field(name, letter, fid, count=0, pclass=0):
    return {"name": name, "letter": letter, "pclass": pclass, "id": fid, "count": count}


def layout_group(number):
    """The sheet groups that give schema number its layouts, in order."""
    if number >= 13006:
        return ["13006"] + [g for g, first in GROUP_FROM if first <= number]
    if number >= 12103:
        return ["13006"]
    if number >= 12006:
        return ["13006", "12006"]
    if number >= 10002:
        return ["13006", "10xxx"]
    return ["13006", "9008"]


def remove(fields, *names):
    return [f for f in fields if f["name"] not in names]


def reorder(fields, order):
    by_name = {f["name"]: f for f in fields}
    head = [by_name[n] for n in order if n in by_name]
    return head + [f for f in fields if f["name"] not in order]


GEOMETRY_HEAD = ["node_id", "attributes_features", "owner", "next", "previous", "geometric_owner", "sense"]


def apply_stated_differences(number, node_type, fields):
    """The field differences that the entity descriptions state for older
    schemas; the layouts of the sheet are those of 13006 and later."""
    names = [f["name"] for f in fields]
    if names[:7] == GEOMETRY_HEAD:
        if number < 5021:
            fields = remove(fields, "geometric_owner")
        if number <= 5032:
            at = [f["name"] for f in fields].index("sense")
            fields = fields[:at] + [field("use_count", "n", 50)] + fields[at:]
    if node_type == 29 and number == 5021:
        at = names.index("previous") + 1
        fields = fields[:at] + [field("geometric_owner", "p", 311, 0, 141)] + fields[at:]
    if number < 6020:
        if node_type == 12:
            fields = remove(fields, "region", "edge", "vertex")
        if node_type == 13:
            fields = remove(fields, "front_face")
        if node_type == 14:
            fields = remove(fields, "next_front")
        if node_type == 17:
            fields = remove(fields, "sense")
    if node_type == 17 and number < 4011:
        fields = remove(fields, "curve")
    if node_type == 17 and number < 11003:
        fields = remove(fields, "attributes_features")
    if 1009 <= number <= 1012:
        if node_type in (31, 50, 51, 52, 54):
            fields = remove(fields, "x_axis")
        if node_type == 53:
            fields = remove(fields, "axis", "x_axis")
    if node_type == 38 and number < 1022:
        fields = remove(fields, "chart")
    if node_type == 38 and number < 30100:
        fields = remove(fields, "intersection_data")
    if node_type == 40 and number < 6021:
        fields = remove(fields, "base_scale")
    if node_type == 41 and number >= 28002 and "term_use" not in names:
        fields = fields[:1] + [field("term_use", "c", 499)] + fields[1:]
    if node_type == 41 and number < 28002:
        fields = remove(fields, "term_use")
    if node_type == 100 and number < 8002:
        fields = remove(fields, "perspective_vector")
    if node_type == 134 and 5041 <= number <= 5057:
        fields = remove(fields, "data")
    if node_type == 124 and 5041 <= number <= 5054:
        fields = remove(fields, "data")
    if node_type == 137 and number < 8101:
        fields = remove(fields, "original", "tolerance_to_original")
    if node_type == 136 and number < 7002:
        fields = reorder(fields, ["degree", "n_vertices", "bspline_vertices", "knot_type", "n_knots",
                                  "knot_mult", "knots", "periodic", "closed", "rational",
                                  "curve_form", "vertex_dim"])
    if node_type == 126 and number < 7002:
        fields = reorder(fields, ["u_periodic", "v_periodic", "u_degree", "v_degree", "n_u_vertices",
                                  "n_v_vertices", "bspline_vertices", "u_knot_type", "v_knot_type",
                                  "n_u_knots", "n_v_knots", "u_knot_mult", "v_knot_mult", "u_knots",
                                  "v_knots", "rational", "u_closed", "v_closed", "surface_form",
                                  "vertex_dim"])
    if node_type in (136, 126) and number < 5030:
        fields = remove(fields, "periodic", "u_periodic", "v_periodic")
    if node_type == 136 and number < 11003:
        fields = [dict(f, letter="n") if f["name"] in ("n_vertices", "n_knots") else f for f in fields]
    if node_type == 60 and number < 7002:
        fields = reorder(fields, ["node_id", "attributes_features", "owner", "next", "previous",
                                  "geometric_owner", "use_count", "sense", "surface", "offset",
                                  "true_offset", "scale", "check"])
        if number < 4035:
            fields = remove(fields, "check")
        if number < 4022:
            fields = remove(fields, "scale")
        if number < 1009:
            fields = remove(fields, "true_offset")
    if node_type == 56 and number < 7002:
        fields = reorder(fields, ["node_id", "attributes_features", "owner", "next", "previous",
                                  "geometric_owner", "use_count", "sense", "blend_type", "surface",
                                  "range", "thumb_weight", "spine", "boundary", "start", "end"])
        if number < 1010:
            fields = remove(fields, "start", "end")
    if node_type == 133 and number == 7002:
        fields = reorder(fields, [n for n in [f["name"] for f in fields] if n != "basis_curve"] + ["basis_curve"])
    if node_type == 68 and number < 5030:
        fields = remove(fields, "start_param", "end_param")
    return fields


def node_types_of(number, count, node_names, layouts):
    """The node types of schema number, in node-name table order: the
    derived set where the sheet gives one, then the table order filling up
    to the stated count."""
    table_order = [t for t, _ in node_names if t in layouts]
    allowed = [t for t in table_order if FIRST_SCHEMA.get(t, 0) <= number]
    base = set(layouts["13006"]) - LEFT_OUT_OF_13006
    if number < 13006:
        for first, types in ADDED_AFTER_9008.items():
            if number < first:
                base -= types
    for first, types in LATER_TYPES:
        if number >= first:
            base |= set(types)
    chosen = [t for t in allowed if t in base]
    if number < 9008:
        chosen = chosen[:count]
    rest = [t for t in allowed if t not in chosen]
    while len(chosen) < count and rest:
        chosen.append(rest.pop(0))
    order = {t: i for i, (t, _) in enumerate(node_names)}
    return sorted(chosen, key=lambda t: order[t])


def layout_of(number, node_type, groups):
    fields = None
    for g in layout_group(number):
        if node_type in groups.get(g, {}):
            fields = groups[g][node_type]
    if fields is None:
        fields = groups.get("later:12006-31100", {}).get(node_type, [])
    return apply_stated_differences(number, node_type, [dict(f) for f in fields])


def build():
    node_names, field_names, schemas, groups = load()
    all_layouts = {"13006": list(groups["13006"].keys())}
    for g in groups.values():
        for t in g:
            all_layouts.setdefault(t, True)
    layouts = {t: True for g in groups.values() for t in g}
    layouts["13006"] = list(groups["13006"].keys())
    for _, types in LATER_TYPES:
        for t in types:
            layouts[t] = True
    rows = []
    for number, count in schemas:
        types = node_types_of(number, count, node_names, layouts)
        nodes = [(t, layout_of(number, t, groups)) for t in types]
        rows.append((number, count, nodes))
    return node_names, field_names, rows


def check_and_tables(node_names, field_names, rows):
    errors = []
    kinds = dict(STATED_KINDS)
    for number, count, nodes in rows:
        if len(nodes) != count:
            errors.append(f"schema {number}: {len(nodes)} node types, stated {count}")
        for t, fields in nodes:
            for f in fields:
                if f["id"] == 0:
                    continue
                if field_names[f["id"] - 1] != f["name"]:
                    errors.append(f"schema {number} type {t}: id {f['id']} is not '{f['name']}'")
                k = kind_of(f["letter"], f["count"])
                if kinds.setdefault(f["id"], k) != k:
                    errors.append(f"schema {number} type {t}: field {f['name']} ({f['id']}) kind {k},"
                                  f" table {kinds[f['id']]}")
    first_ids = {t: [] for t, _ in node_names}
    for number, count, nodes in rows:
        for t, fields in nodes:
            for f in fields:
                if f["id"] and f["id"] not in first_ids[t]:
                    first_ids[t].append(f["id"])
    found = next((i + 1 for i, n in enumerate(field_names) if n == "values" and kinds.get(i + 1) == 15), 0)
    if found != 126:
        errors.append(f"values of kind 15 is field {found}, not 126")
    return errors, kinds, first_ids


def status_of(number):
    if number in EXACT:
        return 0
    return 1 if number in PROBABLE else 2


def write_cpp(out, node_names, field_names, rows, kinds, first_ids):
    position = {t: i + 1 for i, (t, _) in enumerate(node_names)}
    lines = ["// Generated by src/xt/file/schemas/make_schema_data.py from the tables of",
             "// that folder at build time. Do not edit.",
             '#include "XtFile_SchemaData.h"', "", "namespace", "{"]
    descriptions = {}
    cnodes = []
    schema_nodes = []
    for number, count, nodes in rows:
        refs = []
        for t, fields in nodes:
            variable = 1 if sum(1 for f in fields if f["count"] == 1) == 1 or t == 122 else 0
            key = (t, variable, tuple((f["letter"], f["pclass"], f["id"], f["count"]) for f in fields))
            if key not in descriptions:
                descriptions[key] = len(cnodes)
                cnodes.append(key)
            refs.append(descriptions[key])
        schema_nodes.append(refs)
    for i, (t, variable, fields) in enumerate(cnodes):
        body = ", ".join(f"{{'{l}', {p}, {fid}, {c}}}" for l, p, fid, c in fields) or "{'\\0', 0, 0, 0}"
        lines.append(f"  const QRV_PARASOLID_FIELD THE_FIELDS_{i}[] = {{{body}}};")
    lines.append("}")
    lines.append("")
    lines.append(f"const int XtFile_NbCNodes = {len(cnodes)};")
    lines.append("const XtFile_CNode XtFile_CNodes[] = {")
    for i, (t, variable, fields) in enumerate(cnodes):
        lines.append(f"  {{{position[t]}, {variable}, {len(fields)}, THE_FIELDS_{i}}},")
    lines.append("};")
    lines.append("")
    lines.append("namespace")
    lines.append("{")
    for i, refs in enumerate(schema_nodes):
        lines.append(f"  const int THE_SCHEMA_{i}[] = {{{', '.join(map(str, refs))}}};")
    for i, (t, _) in enumerate(node_names):
        ids = first_ids[t]
        lines.append(f"  const int THE_IDS_{i}[] = {{{', '.join(map(str, ids)) or '0'}}};")
    lines.append("}")
    lines.append("")
    lines.append(f"const int XtFile_NbCSchemas = {len(rows)};")
    lines.append("const XtFile_CSchema XtFile_CSchemas[] = {")
    for i, (number, count, nodes) in enumerate(rows):
        confirmed = CONFIRMED.get(number, set())
        lines.append(f"  {{{number}, {count}, THE_SCHEMA_{i}, {status_of(number)}}},")
    lines.append("};")
    lines.append("")
    lines.append(f"const int XtFile_NbCNodeNames = {len(node_names)};")
    lines.append("const XtFile_CNodeName XtFile_CNodeNames[] = {")
    for i, (t, name) in enumerate(node_names):
        lines.append(f'  {{"{name}", {t}, {len(first_ids[t])}, THE_IDS_{i}}},')
    lines.append("};")
    lines.append("")
    lines.append(f"const int XtFile_NbCFieldNames = {len(field_names)};")
    lines.append("const XtFile_CFieldName XtFile_CFieldNames[] = {")
    for i, name in enumerate(field_names):
        lines.append(f'  {{"{name}", {kinds.get(i + 1, 0)}}},')
    lines.append("};")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def summary(rows):
    names = {t: n for t, n in load()[0]}
    for number, count, nodes in rows:
        status = ["exact", "probable", "not derivable"][status_of(number)]
        confirmed = CONFIRMED.get(number, set())
        extra = f", confirmed by {CONFIRMED_BY[number]}: " + " ".join(
            names[t] for t, _ in nodes if t in confirmed) if confirmed else ""
        print(f"{number}\t{count}\t{status}{extra}")


def main():
    node_names, field_names, rows = build()
    errors, kinds, first_ids = check_and_tables(node_names, field_names, rows)
    if errors:
        for e in errors:
            print("make_schema_data:", e, file=sys.stderr)
        return 1
    if len(sys.argv) == 2 and sys.argv[1] == "--summary":
        summary(rows)
        return 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    write_cpp(sys.argv[1], node_names, field_names, rows, kinds, first_ids)
    return 0


if __name__ == "__main__":
    sys.exit(main())
