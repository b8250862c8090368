#!/usr/bin/env python3
"""Writes JT Int32 compressed data packets from value lists.

Usage: jt_packets.py OUTDIR

Builds first-layout packets (Null, the JT 8 bit-length codec, Huffman and
arithmetic with their context tables and out-of-band packets) and Mk2
packets (Null, both modes of the JT 9 and JT 10 bit-length codecs, Chopper
including its self-nesting form, move-to-front, arithmetic with JT 9 and
JT 10 tables), in both byte orders. OUTDIR/manifest.txt lists one packet a
line:
    NAME MAJOR ORDER LAYOUT PACKET VALUES
ORDER is "le" or "be", LAYOUT 1 (first) or 2 (Mk2); VALUES is a file of the
decimal 32-bit values (as unsigned numbers) the packet decodes to.
Only the standard library is used; nothing is shared with the C++ code.
"""
import os
import random
import struct
import sys

MASK = 0xFFFFFFFF


class Bits:
    """Most significant bit first."""

    def __init__(self):
        self.bits = []

    def put(self, value, width):
        for i in range(width - 1, -1, -1):
            self.bits.append((value >> i) & 1)

    def words(self):
        padded = self.bits + [0] * (-len(self.bits) % 32)
        out = []
        for i in range(0, len(padded), 32):
            word = 0
            for bit in padded[i:i + 32]:
                word = (word << 1) | bit
            out.append(word)
        return out

    def bytes_msb(self):
        padded = self.bits + [0] * (-len(self.bits) % 8)
        out = bytearray()
        for i in range(0, len(padded), 8):
            byte = 0
            for bit in padded[i:i + 8]:
                byte = (byte << 1) | bit
            out.append(byte)
        return bytes(out)


def signed(v):
    v &= MASK
    return v - (1 << 32) if v & 0x80000000 else v


def bitlen(v):
    return v.bit_length()


class Out:
    def __init__(self, order):
        self.fmt = "<" if order == "le" else ">"
        self.data = bytearray()

    def i32(self, v):
        self.data += struct.pack(self.fmt + "i", signed(v))

    def u8(self, v):
        self.data += bytes([v])

    def words(self, ws):
        for w in ws:
            self.data += struct.pack(self.fmt + "I", w & MASK)


# First layout

def first_null(out, values):
    out.u8(0)
    out.i32(len(values))
    out.words(values)


def first_bitlength(out, values):
    bits = Bits()
    width = 0
    for v in values:
        s = signed(v)
        new = 0 if s == 0 else (32 if s < 0 else min(32, bitlen(s) + 1 + (bitlen(s) + 1) % 2))
        if new == width:
            bits.put(0, 1)
        else:
            up = 1 if new > width else 0
            bits.put(1, 1)
            for _ in range(abs(new - width) // 2):
                bits.put(up, 1)
            bits.put(1 - up, 1)
            width = new
        bits.put(v & ((1 << width) - 1), width)
    out.u8(1)
    out.i32(len(bits.bits))
    out.i32(len(values))
    ws = bits.words()
    out.i32(len(ws))
    out.words(ws)


def frequency_table(values, escape_below):
    """Entries (symbol, count, value): values seen at least escape_below times
    get their own entry, the others share the escape entry."""
    counts = {}
    for v in values:
        counts[signed(v)] = counts.get(signed(v), 0) + 1
    entries = []
    rare = 0
    for value in sorted(counts):
        if counts[value] >= escape_below:
            entries.append([len(entries), counts[value], value])
        else:
            rare += counts[value]
    if rare:
        entries.append([-2, rare, 0])
    return entries


def table_bits(bits, entries, widths, next_contexts=None):
    count_w, sym_w, occ_w, val_w, next_w, min_w = widths
    plain = [e for e in entries if e[0] != -2]
    minimum = min([e[2] for e in plain], default=0)
    sym_bits = max([bitlen(e[0] + 2) for e in entries] + [1])
    occ_bits = max([bitlen(e[1]) for e in entries] + [1])
    val_bits = max([bitlen((e[2] - minimum) & MASK) for e in plain] + [1])
    next_bits = 1 if next_w else 0
    bits.put(len(entries), count_w)
    if sym_w >= 2:
        bits.put(sym_bits, sym_w)
    else:
        sym_bits = 1
    bits.put(occ_bits, occ_w)
    if val_w:
        bits.put(val_bits, val_w)
    if next_w:
        bits.put(next_bits, next_w)
    if min_w:
        bits.put(minimum & MASK, min_w)
    for e in entries:
        if sym_w >= 2:
            bits.put(e[0] + 2, sym_bits)
        else:
            bits.put(1 if e[0] == -2 else 0, 1)
        bits.put(e[1], occ_bits)
        bits.put(((e[2] - minimum) & MASK) if e[0] != -2 else 0, val_bits if val_w else 0)
        if next_w:
            bits.put(0, next_bits)


def arithmetic_code(values, entries):
    cum = [0]
    for e in entries:
        cum.append(cum[-1] + e[1])
    total = cum[-1]
    index = {e[2]: k for k, e in enumerate(entries) if e[0] != -2}
    escape = [k for k, e in enumerate(entries) if e[0] == -2]
    bits = Bits()
    oob = []
    low, high, pending = 0, 0xFFFF, 0

    def emit(bit):
        nonlocal pending
        bits.put(bit, 1)
        for _ in range(pending):
            bits.put(1 - bit, 1)
        pending = 0

    for v in values:
        k = index.get(signed(v))
        if k is None:
            k = escape[0]
            oob.append(v)
        rng = high - low + 1
        high = low + rng * cum[k + 1] // total - 1
        low = low + rng * cum[k] // total
        while True:
            if high < 0x8000:
                emit(0)
            elif low >= 0x8000:
                emit(1)
                low -= 0x8000
                high -= 0x8000
            elif low >= 0x4000 and high < 0xC000:
                pending += 1
                low -= 0x4000
                high -= 0x4000
            else:
                break
            low = low * 2
            high = high * 2 + 1
    pending += 1
    emit(0 if low < 0x4000 else 1)
    bits.put(0, 16)
    return bits, oob


def huffman_code(values, entries):
    nodes = []  # [weight, one, zero, entry]
    heap = [None]

    def w(pos):
        return nodes[heap[pos]][0]

    def push(n):
        heap.append(n)
        pos = len(heap) - 1
        while pos > 1 and w(pos // 2) > w(pos):
            heap[pos], heap[pos // 2] = heap[pos // 2], heap[pos]
            pos //= 2

    def pop():
        top = heap[1]
        heap[1] = heap[-1]
        heap.pop()
        size = len(heap) - 1
        pos = 1
        while 2 * pos <= size:
            child = 2 * pos
            if child + 1 <= size and w(child + 1) < w(child):
                child += 1
            if w(pos) < w(child):
                break
            heap[pos], heap[child] = heap[child], heap[pos]
            pos = child
        return top

    for k, e in enumerate(entries):
        nodes.append([e[1], None, None, k])
        push(len(nodes) - 1)
    while len(heap) > 2:
        a = pop()
        b = pop()
        nodes.append([nodes[a][0] + nodes[b][0], a, b, None])
        push(len(nodes) - 1)
    codes = {}
    stack = [(heap[1], [])]
    while stack:
        n, path = stack.pop()
        if nodes[n][3] is not None:
            codes[nodes[n][3]] = path
        else:
            stack.append((nodes[n][1], path + [1]))
            stack.append((nodes[n][2], path + [0]))
    index = {e[2]: k for k, e in enumerate(entries) if e[0] != -2}
    escape = [k for k, e in enumerate(entries) if e[0] == -2]
    bits = Bits()
    oob = []
    for v in values:
        k = index.get(signed(v))
        if k is None:
            k = escape[0]
            oob.append(v)
        for bit in codes[k]:
            bits.put(bit, 1)
    return bits, oob


def first_entropy(out, values, codec):
    entries = frequency_table(values, 3)
    if codec == 3:
        code, oob = arithmetic_code(values, entries)
    else:
        code, oob = huffman_code(values, entries)
    out.u8(codec)
    out.u8(1)
    tb = Bits()
    table_bits(tb, entries, (32, 6, 6, 6, 6, 32))
    out.data += tb.bytes_msb()
    out.i32(len(oob))
    if oob:
        first_null(out, oob)
    ws = code.words()
    out.i32(len(code.bits))
    out.i32(len(values))
    out.i32(len(ws))
    out.words(ws)


# Mk2 layout

def mk2_null(out, values):
    out.i32(len(values))
    if not values:
        return
    out.u8(0)
    out.i32(32 * len(values))
    out.words(values)


def mk2_code(out, count, codec, bits):
    out.i32(count)
    out.u8(codec)
    out.i32(max(len(bits.bits), 1))
    out.words(bits.words())


def nibble_number(bits, value):
    value = signed(value)
    groups = []
    while True:
        groups.append(value & 15)
        value >>= 4
        top = groups[-1] & 8
        if (value == 0 and not top) or (value == -1 and top):
            break
    for i, g in enumerate(groups):
        bits.put(g, 4)
        bits.put(1 if i + 1 < len(groups) else 0, 1)


def change_fields(bits, change, width):
    lo, hi = -(1 << (width - 1)), (1 << (width - 1)) - 1
    while change >= hi or change <= lo:
        step = hi if change >= hi else lo
        bits.put(step & ((1 << width) - 1), width)
        change -= step
    bits.put(change & ((1 << width) - 1), width)


def variable_runs(bits, values, bias, change_w, run_w):
    width = 0
    i = 0
    while i < len(values):
        r = signed(values[i] - bias)
        need = 0 if r == 0 else bitlen(r if r > 0 else ~r) + 1
        j = i
        while j < len(values) and j - i < (1 << run_w) - 1:
            rj = signed(values[j] - bias)
            nj = 0 if rj == 0 else bitlen(rj if rj > 0 else ~rj) + 1
            if nj != need:
                break
            j += 1
        change_fields(bits, need - width, change_w)
        width = need
        bits.put(j - i, run_w)
        for k in range(i, j):
            bits.put(signed(values[k] - bias) & ((1 << width) - 1), width)
        i = j


def mk2_bitlength(out, values, major, mode):
    bits = Bits()
    s = [signed(v) for v in values]
    lo, hi = min(s), max(s)
    if mode == 0:
        bits.put(0, 1)
        w = bitlen((hi - lo) & MASK) if hi > lo else 0
        if major == 9:
            a = bitlen(lo if lo >= 0 else ~lo) + 1
            b = bitlen(hi if hi >= 0 else ~hi) + 1
            bits.put(a, 6)
            bits.put(b, 6)
            bits.put(lo & ((1 << a) - 1), a)
            bits.put(hi & ((1 << b) - 1), b)
        else:
            nibble_number(bits, lo)
            nibble_number(bits, hi)
        for v in s:
            bits.put(v - lo, w)
    else:
        bits.put(1, 1)
        if major == 9:
            bits.put(lo & MASK, 32)
            bits.put(2, 3)  # change fields of 2 bits: many extremes
            bits.put(3, 3)
            variable_runs(bits, values, lo & MASK, 2, 3)
        else:
            nibble_number(bits, lo)
            variable_runs(bits, values, lo & MASK, 4, 4)
    mk2_code(out, len(values), 1, bits)


def mk2_chopper(out, values, major, chop):
    if chop == 0:
        out.i32(len(values))
        out.u8(4)
        out.u8(0)
        mk2_bitlength(out, values, major, 0)
        return
    bias = min(signed(v) for v in values) & MASK
    rel = [(v - bias) & MASK for v in values]
    span = max(max(bitlen(r) for r in rel), chop)
    shift = span - chop
    out.i32(len(values))
    out.u8(4)
    out.u8(chop)
    out.i32(bias)
    out.u8(span)
    mk2_bitlength(out, [r >> shift for r in rel], major, 1)
    mk2_bitlength(out, [r & ((1 << shift) - 1) for r in rel], major, 0)


def mk2_move_to_front(out, values):
    window, new, indices = [], [], []
    for v in values:
        if v in window[:16]:
            k = window.index(v)
            indices.append(k)
            window.pop(k)
        else:
            indices.append(MASK)
            new.append(v)
        window.insert(0, v)
        del window[16:]
    out.i32(len(values))
    out.u8(5)
    mk2_null(out, new)
    mk2_bitlength(out, indices, 10, 1)


def mk2_arithmetic(out, values, major, escape_below):
    entries = frequency_table(values, escape_below)
    code, oob = arithmetic_code(values, entries)
    mk2_code(out, len(values), 3, code)
    tb = Bits()
    if major == 9:
        table_bits(tb, entries, (16, 6, 6, 6, 0, 32))
    else:
        table_bits(tb, [[-2 if e[0] == -2 else 0, e[1], e[2]] for e in entries], (16, 1, 6, 7, 0, 32))
    out.data += tb.bytes_msb()
    if major == 9 or oob:
        mk2_null(out, oob)


def value_lists():
    rng = random.Random(99)
    yield "one", [7]
    yield "five", [3, 1, 4, 1, 5]
    yield "constant", [42] * 40
    yield "sorted", list(range(0, 600, 3))
    yield "negative", [(-v) & MASK for v in range(1, 120)]
    yield "mixed", [rng.choice([0, 1, 2, 3, 1000, (-5) & MASK, rng.getrandbits(20)]) for _ in range(500)]
    yield "wide", [rng.getrandbits(32) for _ in range(60)]


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    lines = []
    for name, values in value_lists():
        vpath = os.path.join(outdir, name + ".values")
        with open(vpath, "w") as handle:
            handle.write(" ".join(str(v & MASK) for v in values) + "\n")
        s = [signed(v) for v in values]
        narrow = max(s) - min(s) < (1 << 31)
        builds = [
            ("null8", 8, 1, first_null),
            ("null9", 9, 1, first_null),
            ("bitlength8", 8, 1, first_bitlength),
            ("huffman8", 8, 1, lambda o, v: first_entropy(o, v, 2)),
            ("arith8", 8, 1, lambda o, v: first_entropy(o, v, 3)),
            ("mk2null9", 9, 2, mk2_null),
            ("mk2null10", 10, 1, mk2_null),
            ("arith9", 9, 2, lambda o, v: mk2_arithmetic(o, v, 9, 3)),
            ("arith10", 10, 2, lambda o, v: mk2_arithmetic(o, v, 10, 3)),
            ("arith10noesc", 10, 2, lambda o, v: mk2_arithmetic(o, v, 10, 1)),
            ("mtf10", 10, 2, mk2_move_to_front),
        ]
        if narrow:
            builds += [
                ("bl2fixed", 9, 2, lambda o, v: mk2_bitlength(o, v, 9, 0)),
                ("bl2var", 9, 2, lambda o, v: mk2_bitlength(o, v, 9, 1)),
                ("bl3fixed", 10, 2, lambda o, v: mk2_bitlength(o, v, 10, 0)),
                ("bl3var", 10, 2, lambda o, v: mk2_bitlength(o, v, 10, 1)),
                ("chop0-9", 9, 2, lambda o, v: mk2_chopper(o, v, 9, 0)),
                ("chop8-10", 10, 2, lambda o, v: mk2_chopper(o, v, 10, 8)),
                ("chop3-9", 9, 2, lambda o, v: mk2_chopper(o, v, 9, 3)),
            ]
        for tag, major, layout, build in builds:
            for order in ("le", "be"):
                out = Out(order)
                build(out, values)
                path = os.path.join(outdir, "%s.%s.%s.pkt" % (name, tag, order))
                with open(path, "wb") as handle:
                    handle.write(bytes(out.data))
                lines.append("%s.%s.%s %d %s %d %s %s" % (name, tag, order, major, order, layout, path, vpath))
    with open(os.path.join(outdir, "manifest.txt"), "w") as handle:
        handle.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
