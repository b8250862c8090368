#!/usr/bin/env python3
"""An independent reader of XT text transmit files, used as a judge.

    xt_nodes.py FILE          prints "type count" per node type read, then
                              "pointer-mismatches N" and "end ok"

It reads the layout sheet (nodes.tsv) as data, applies a file's schema
changes on its base (or, without a base, takes the sheet's group for the
schema), reads every node to the terminator and checks that each pointer
whose class names one node type lands on a node of that type.
"""
import csv
import sys
from collections import Counter
from pathlib import Path

SHEET = Path(__file__).resolve().parents[2] / "src" / "xt" / "file" / "schemas" / "nodes.tsv"


def layouts(schema):
    rows = list(csv.DictReader(open(SHEET, newline=""), delimiter="\t"))
    groups = {}
    for r in rows:
        groups.setdefault(r["schema"], {}).setdefault(int(r["node_type"]), []).append(
            (r["field_name_manual"], r["type_letter"], int(r["element_count"] or 0), int(r["pointer_class"] or 0)))
    out = dict(groups["13006"])
    out.update({t: f for t, f in groups["later:12006-31100"].items() if t not in out})
    if schema < 12103:
        key = "9008" if schema < 10002 else ("10xxx" if schema < 12006 else "12006")
        out.update(groups[key])
        if schema < 11003:
            out[17] = [f for f in out[17] if f[0] != "attributes_features"]
    else:
        for name, first in (("15003,16100", 15003), ("19008,20000", 19008), ("26105,28002", 26105),
                            ("28101,30000", 28101), ("31100", 30100)):
            if schema >= first:
                out.update(groups[name])
    return out


class Text:
    def __init__(self, data):
        self.d = data
        self.p = 0

    def char(self):
        while self.d[self.p] in b"\r\n":
            self.p += 1
        c = self.d[self.p]
        self.p += 1
        return chr(c)

    def token(self):
        while self.d[self.p] in b" \r\n":
            self.p += 1
        if self.d[self.p:self.p + 1] == b"?":
            self.p += 1
            return "?"
        out = []
        while self.p < len(self.d) and self.d[self.p] != 32:
            if self.d[self.p] not in b"\r\n":
                out.append(chr(self.d[self.p]))
            self.p += 1
        self.p += 1
        return "".join(out)

    def int(self):
        t = self.token()
        return -32764 if t == "?" else int(t)

    def string(self, n):
        return "".join(self.char() for _ in range(n))


def value(rd, letter):
    if letter in "ulcpndwt" and letter in "l":
        c = rd.char()
        while c == " ":
            c = rd.char()
        return c
    if letter == "c":
        c = rd.char()
        return rd.char() if c == "\\" else c
    if letter in "undwtp":
        return rd.int()
    if letter == "f":
        return rd.token()
    if letter in "hvi":
        first = rd.token()
        if first == "?":
            return None
        for _ in range(1 if letter == "i" else 2):
            rd.token()
        return first
    if letter == "b":
        if value(rd, "v") is not None:
            value(rd, "v")
        return None
    raise ValueError("letter " + letter)


def new_field(rd):
    name = rd.string(rd.int())
    pclass = rd.int()
    count = rd.int()
    letter = "p"
    if pclass == 0:
        rd.int()
        letter = rd.string(1)
    if count == 1:
        rd.int()
    return (name.strip(), letter, count, pclass)


def read(path):
    data = Path(path).read_bytes()
    at = data.find(b"END_OF_HEADER")
    start = data.index(b"\n", at) + 1 if at >= 0 else 0
    rd = Text(data)
    rd.p = data.index(b"T", start) + 1
    rd.string(rd.int())
    key = rd.string(rd.int())[4:].split("_")
    schema, base = int(key[1]), int(key[-1])
    lay = layouts(base)
    if base != schema:
        rd.int()
    rd.int()
    changed = set()
    nodes = {}
    pointers = []
    while True:
        t = rd.int()
        if t == 1:
            rd.int()
            break
        if base != schema and t not in changed:
            changed.add(t)
            if t in lay:
                n = rd.int()
                if n != 255:
                    old, new, i, j = lay[t], [], 0, 0
                    c = rd.char()
                    while c == " ":
                        c = rd.char()
                    while c not in "Zz" and i < n:
                        if c == "C":
                            new.append(old[j]); i += 1; j += 1
                        elif c == "D":
                            j += 1
                        elif c in "IA":
                            new.append(new_field(rd)); i += 1
                        c = rd.char()
                    lay[t] = new
            else:
                count = rd.int()
                rd.string(rd.int()); rd.string(rd.int())
                fields = []
                for _ in range(count):
                    name = rd.string(rd.int())
                    pclass, elements = rd.int(), rd.int()
                    letter = "p"
                    if pclass == 0:
                        rd.int(); letter = rd.string(1)
                    keep = True
                    if elements == 1:
                        c = rd.char()
                        while c == " ":
                            c = rd.char()
                        keep = c == "T"
                    if elements != 1 or keep:
                        fields.append((name, letter, elements, pclass))
                lay[t] = fields
                lay.setdefault("variable", set()).add(t)
        fields = lay[t]
        variable = sum(1 for f in fields if f[2] == 1) == 1 or t in lay.get("variable", set()) or t == 122
        length = rd.int() if variable else 0
        index = rd.int()
        nodes[index] = t
        for name, letter, count, pclass in fields:
            n = 1 if count == 0 else (length if count == 1 else count)
            for _ in range(max(n, 0)):
                v = value(rd, letter)
                if letter == "p" and v and 0 < pclass < 1000:
                    pointers.append((v, pclass))
    bad = sum(1 for v, pclass in pointers if v in nodes and nodes[v] != pclass)
    return Counter(nodes.values()), bad


def main():
    counts, bad = read(sys.argv[1])
    for t in sorted(counts):
        print(t, counts[t])
    print("pointer-mismatches", bad)
    print("end ok")


if __name__ == "__main__":
    main()
