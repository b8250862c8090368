#!/usr/bin/env python3
"""An independent reader of XT transmit files (text and binary), used as a
judge of the model read, and a converter of text files to binary.

    xt_nodes.py FILE                 prints "type count" per node type read,
                                     then "pointer-mismatches N" and "end ok"
    xt_nodes.py FILE --binary MARK OUT
                                     writes FILE's node stream in binary:
                                     MARK is B-be, B-le, PS-be or PS-le

It reads the layout sheet (nodes.tsv) as data, applies a file's schema
changes on its base (or, without a base, takes the sheet's group for the
schema), reads every node to the terminator and checks that each pointer
whose class names one node type lands on a node of that type.
"""
import csv
import struct
import sys
from collections import Counter
from pathlib import Path

SHEET = Path(__file__).resolve().parents[2] / "src" / "xt" / "file" / "schemas" / "nodes.tsv"
WIDTH = {"l": 1, "c": 1, "u": 1, "n": 2, "w": 2, "d": 4, "t": 4}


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
    """Values of a text stream; every value read is also handed to out."""

    def __init__(self, data, pos, out):
        self.d, self.p, self.out = data, pos, out

    def raw(self):
        while self.d[self.p] in b"\r\n":
            self.p += 1
        c = self.d[self.p]
        self.p += 1
        return chr(c)

    def char(self):
        c = self.raw()
        self.out.byte(ord(c))
        return c

    def logical(self):
        c = self.raw()
        while c == " ":
            c = self.raw()
        self.out.byte(1 if c == "T" else 0)
        return c == "T"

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

    def int(self, width):
        t = self.token()
        v = -32764 if t == "?" else int(t)
        self.out.int(v, width)
        return v

    def real(self):
        t = self.token()
        v = -3.14158e13 if t == "?" else (0.0 if t == "-" else float(t))
        self.out.real(v)
        return v

    def string(self, n):
        return "".join(self.char() for _ in range(n))

    def command(self, first):
        c = self.raw()
        while first and c == " ":
            c = self.raw()
        self.out.byte(ord(c))
        return c

    def null_rest(self, count):
        # A null vector, interval or box is one "?" in text, all its reals
        # in binary.
        for _ in range(count):
            self.out.real(-3.14158e13)


class Binary:
    def __init__(self, data, pos, little):
        self.d, self.p, self.e = data, pos, "<" if little else ">"
        self.out = Sink()

    def take(self, n):
        b = self.d[self.p:self.p + n]
        if len(b) != n:
            raise EOFError("end of stream")
        self.p += n
        return b

    def char(self):
        return chr(self.take(1)[0])

    def logical(self):
        return self.take(1)[0] != 0

    def int(self, width):
        if width == 0:
            v = struct.unpack(self.e + "h", self.take(2))[0]
            if v >= 0:
                return v - 1
            w = struct.unpack(self.e + "h", self.take(2))[0]
            return (-v - 1) + 32767 * w
        fmt = {1: "B", 2: "H", 4: "i"}[width]
        return struct.unpack(self.e + fmt, self.take(width))[0]

    def real(self):
        return struct.unpack(self.e + "d", self.take(8))[0]

    def string(self, n):
        return "".join(self.char() for _ in range(n))

    def command(self, first):
        return self.char()

    def null_rest(self, count):
        pass


class Sink:
    def byte(self, v):
        pass

    def int(self, v, width):
        pass

    def real(self, v):
        pass


class BinaryOut:
    def __init__(self, little):
        self.e = "<" if little else ">"
        self.b = bytearray()

    def byte(self, v):
        self.b.append(v & 0xFF)

    def int(self, v, width):
        if width == 0:
            if v < 32766:
                self.b += struct.pack(self.e + "h", v + 1)
            else:
                self.b += struct.pack(self.e + "hh", -(v % 32767 + 1), v // 32767)
        else:
            self.b += struct.pack(self.e + {1: "B", 2: "H", 4: "i"}[width], v & ((1 << (8 * width)) - 1) if width < 4 else v)

    def real(self, v):
        self.b += struct.pack(self.e + "d", v)


def value(rd, letter):
    if letter == "l":
        return rd.logical()
    if letter == "c":
        c = rd.char()
        return rd.char() if c == "\\" else c
    if letter in WIDTH:
        return rd.int(WIDTH[letter])
    if letter == "p":
        return rd.int(0)
    if letter == "f":
        return rd.real()
    if letter in "hvi":
        rest = 1 if letter == "i" else 2
        first = rd.real()
        if first == -3.14158e13 and isinstance(rd, Text):
            rd.null_rest(rest)
            return None
        for _ in range(rest):
            rd.real()
        return first
    if letter == "b":
        if value(rd, "v") is not None or not isinstance(rd, Text):
            value(rd, "v")
        else:
            rd.null_rest(3)
        return None
    raise ValueError("letter " + letter)


def commands(rd, n, old):
    new, i, j = [], 0, 0
    c = rd.command(True)
    while c not in "Zz" and i < n:
        if c == "C":
            new.append(old[j]); i += 1; j += 1
        elif c == "D":
            j += 1
        elif c in "IA":
            name = rd.string(rd.int(1))
            pclass = rd.int(2)
            count = rd.int(0)
            letter = "p"
            if pclass == 0:
                rd.int(1)
                letter = rd.string(1)
            if count == 1:
                rd.int(1)
            new.append((name.strip(), letter, count, pclass)); i += 1
        else:
            raise ValueError("command " + c)
        c = rd.command(False)
    return new


def new_type(rd):
    count = rd.int(1)
    rd.string(rd.int(1))
    rd.string(rd.int(1))
    fields = []
    for _ in range(count):
        name = rd.string(rd.int(1))
        pclass, elements = rd.int(2), rd.int(2)
        letter = "p"
        if pclass == 0:
            rd.int(1)
            letter = rd.string(1)
        keep = rd.logical() if elements == 1 else True
        if elements != 1 or keep:
            fields.append((name, letter, elements, pclass))
    return fields


def front(data):
    """The position of the format mark and the reader of what follows."""
    p = 0
    if data[:1] == b"*":
        at = data.find(b"END_OF_HEADER")
        p = data.index(b"\n", at) + 1
    while data[p:p + 1] not in (b"T", b"B", b"P"):
        p += 1
    return p


def read(data, out=None, out_width=4):
    p = front(data)
    mark = data[p:p + 1]
    if mark == b"T":
        rd = Text(data, p + 1, out or Sink())
        width = 4
    elif mark == b"B":
        little = struct.unpack(">i", data[p + 1:p + 5])[0] > 1000
        rd = Binary(data, p + 1, little)
        width = 4
    else:
        little = data[p + 3] == 1
        rd = Binary(data, p + 4 + (3 if little else 0), little)
        width = 2
    rd.string(rd.int(width) if mark != b"T" else rd.int(out_width))
    key = rd.string(rd.int(4))[4:].split("_")
    schema, base = int(key[1]), int(key[-1])
    lay = layouts(base)
    if base != schema:
        rd.int(2)
    rd.int(4)
    changed, variable, nodes, pointers = set(), set(), {}, []
    while True:
        t = rd.int(2)
        if t == 1:
            rd.int(0)  # the null index after the terminator
            break
        if base != schema and t not in changed:
            changed.add(t)
            if t in lay:
                n = rd.int(1)
                if n != 255:
                    lay[t] = commands(rd, n, lay[t])
            else:
                lay[t] = new_type(rd)
                variable.add(t)
        fields = lay[t]
        has_length = sum(1 for f in fields if f[2] == 1) == 1 or t in variable or t == 122
        length = rd.int(4) if has_length else 0
        index = rd.int(0)
        nodes[index] = t
        for name, letter, count, pclass in fields:
            n = 1 if count == 0 else (length if count == 1 else count)
            for _ in range(max(n, 0)):
                v = value(rd, letter)
                if letter == "p" and v and 0 < pclass < 1000:
                    pointers.append((v, pclass))
    bad = sum(1 for v, pclass in pointers if v in nodes and nodes[v] != pclass)
    return Counter(nodes.values()), bad


def to_binary(data, mark):
    little = mark.endswith("le")
    out = BinaryOut(little)
    # The version-record length is 4-byte after "B", 2-byte after "PS".
    read(data, out, 2 if mark.startswith("PS") else 4)
    p = front(data)
    if mark.startswith("PS"):
        head = b"PS\0" + (b"\1\1\0\0" if little else b"\0")
    else:
        head = b"B"
    return data[:p] + head + bytes(out.b)


def main():
    data = Path(sys.argv[1]).read_bytes()
    if len(sys.argv) == 5 and sys.argv[2] == "--binary":
        Path(sys.argv[4]).write_bytes(to_binary(data, sys.argv[3]))
        return
    counts, bad = read(data)
    for t in sorted(counts):
        print(t, counts[t])
    print("pointer-mismatches", bad)
    print("end ok")


if __name__ == "__main__":
    main()
