#!/usr/bin/env python3
"""Checks the structure of a JT file and prints a summary of its facts.

Usage: jt_check.py OUTDIR FILE

Reads FILE from the public facts of the JT format alone (versions 8, 9 and
10): header and version text, byte order, table of contents (entries inside
the file, GUIDs equal to their segments' GUIDs; in files this project
writes, the TOC ends the file), segment compression (zlib, LZMA), element
lists (lengths, GUIDs, base types, unique ids in the scene graph, end
markers), the property table (node ids naming scene-graph elements, value
ids naming atoms), late-loaded atoms and their segments, the JT 8
tri-strip shape LOD elements walked packet by packet to their exact end,
and the PMI manager, primitive-set (lossless, plain and quantized forms) and XT B-rep
elements walked field by field.

Writes OUTDIR/summary.txt in the form of the reader's summary; exits with 1
and a message on the first structural fault. Only the standard library is
used; nothing is shared with the C++ code.
"""
import lzma
import os
import struct
import sys
import zlib

EOE = "ffffffff-ffff-ffff-ff-ff-ff-ff-ff-ff-ff-ff"
PARTITION = "10dd103e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97"
LATE_LOADED = "e0b05be5-fbbd-11d1-a3-a7-00-aa-00-d1-09-54"
TRI_STRIP_LOD = "10dd10ab-2ac8-11d1-9b-6b-00-80-c7-bb-59-97"
COMPRESSIBLE = {1, 2, 3, 4, 17, 18, 20, 24}
BANNER = "Velk JT Converter"


class Fault(Exception):
    pass


class Bytes:
    """A cursor over bytes in the file's byte order."""

    def __init__(self, data, order, pos=0, end=None):
        self.data = data
        self.order = order
        self.pos = pos
        self.end = len(data) if end is None else end

    def take(self, n, what):
        if n < 0 or self.pos + n > self.end:
            raise Fault("%s: %d bytes wanted at %d, %d left" % (what, n, self.pos, self.end - self.pos))
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def unpack(self, fmt, what):
        size = struct.calcsize(fmt)
        return struct.unpack(self.order + fmt, self.take(size, what))[0]

    def u8(self, what="byte"):
        return self.take(1, what)[0]

    def i16(self, what="i16"):
        return self.unpack("h", what)

    def i32(self, what="i32"):
        return self.unpack("i", what)

    def u32(self, what="u32"):
        return self.unpack("I", what)

    def u64(self, what="u64"):
        return self.unpack("Q", what)

    def f32(self, what="f32"):
        return self.unpack("f", what)

    def guid(self, what="GUID"):
        a = self.unpack("I", what)
        b = self.unpack("H", what)
        c = self.unpack("H", what)
        rest = self.take(8, what)
        return "%08x-%04x-%04x-" % (a, b, c) + "-".join("%02x" % x for x in rest)


class Bits:
    """Most significant bit first over 32-bit words."""

    def __init__(self, words):
        self.words = words
        self.pos = 0

    def get(self, n):
        v = 0
        for _ in range(n):
            w = self.pos // 32
            if w >= len(self.words):
                raise Fault("bit stream ends early")
            v = (v << 1) | ((self.words[w] >> (31 - self.pos % 32)) & 1)
            self.pos += 1
        return v


class ByteBits:
    """Most significant bit first over bytes of a cursor, taken as needed."""

    def __init__(self, cur):
        self.cur = cur
        self.byte = 0
        self.left = 0

    def get(self, n):
        v = 0
        for _ in range(n):
            if self.left == 0:
                self.byte = self.cur.u8("context table")
                self.left = 8
            self.left -= 1
            v = (v << 1) | ((self.byte >> self.left) & 1)
        return v


def signed(v, width):
    return v - (1 << width) if width and v & (1 << (width - 1)) else v


def version_of(text):
    if "Version" not in text:
        raise Fault("no version text")
    tokens = text.split()
    if len(tokens) < 2 or "." not in tokens[1]:
        raise Fault("bad version text %r" % text)
    major, minor = tokens[1].split(".", 1)
    return int(major), int(minor)


class JtFile:
    def __init__(self, data):
        self.data = data
        text = data[:80].split(b"\0")[0].decode("latin-1")
        self.major, self.minor = version_of(text)
        self.written = BANNER in text
        self.order = "<" if data[80] == 0 else ">"
        cur = Bytes(data, self.order, 81)
        cur.i32("reserved")
        self.toc_offset = cur.u64("TOC offset") if self.major >= 10 else cur.u32("TOC offset")
        self.lsg_guid = cur.guid("LSG GUID")
        self.toc = {}
        self.read_toc()

    def read_toc(self):
        cur = Bytes(self.data, self.order, self.toc_offset)
        count = cur.i32("TOC count")
        entry = 32 if self.major >= 10 else 28
        if count < 1 or count * entry > len(self.data) - cur.pos:
            raise Fault("TOC count %d" % count)
        for _ in range(count):
            g = cur.guid()
            off = cur.u64() if self.major >= 10 else cur.u32()
            length = cur.i32()
            attrs = cur.u32()
            if length < 24 or off + length > len(self.data):
                raise Fault("segment %s outside the file" % g)
            self.toc[g] = (off, length, attrs)
        if self.written and cur.pos != len(self.data):
            raise Fault("TOC does not end the written file (%d of %d)" % (cur.pos, len(self.data)))
        if self.lsg_guid not in self.toc:
            raise Fault("no LSG segment")

    def segment(self, guid):
        off, length, attrs = self.toc[guid]
        cur = Bytes(self.data, self.order, off, off + length)
        if cur.guid() != guid:
            raise Fault("segment at %d has another GUID than its TOC entry" % off)
        seg_type = cur.i32()
        if cur.i32() != length:
            raise Fault("segment at %d: length differs from the TOC" % off)
        method = "none"
        if seg_type in COMPRESSIBLE:
            flag, clen, algo = cur.i32(), cur.i32(), cur.u8()
            if clen < 1 or cur.pos + clen - 1 > cur.end:
                raise Fault("segment at %d: compressed length %d" % (off, clen))
            packed = cur.take(clen - 1, "compressed data")
            if flag == 2 and algo == 2 and self.major <= 9:
                method, body = "zlib", zlib.decompress(packed)
            elif flag == 3 and algo == 3 and self.major >= 10:
                method, body = "lzma", lzma.decompress(packed)
            else:
                body = packed
            return seg_type, method, Bytes(body, self.order)
        return seg_type, method, Bytes(self.data, self.order, cur.pos, cur.end)


def element_header(cur, with_id):
    """(guid, base type, id, end) of the next element; base type and id are
    None for the end marker."""
    length = cur.i32("element length")
    if length < 16 or cur.pos + length > cur.end:
        raise Fault("element length %d at %d" % (length, cur.pos - 4))
    end = cur.pos + length
    guid = cur.guid()
    if guid == EOE:
        if length != 16:
            raise Fault("end marker of length %d" % length)
        return guid, None, None, end
    base = cur.u8("base type")
    oid = cur.i32("object id") if with_id else None
    return guid, base, oid, end


def utf16(cur):
    n = cur.i32("string length")
    if n <= 0:
        return ""
    raw = cur.take(2 * n, "string")
    return raw.decode("utf-16-le" if cur.order == "<" else "utf-16-be", errors="ignore")


class Lsg:
    def __init__(self, jt, cur):
        self.jt = jt
        self.elements = {}
        self.atoms = {}
        self.graph_ids = set()
        self.atom_ids = set()
        self.late = []
        self.strings = {}
        self.shape_polygons = []
        self.element_list(cur, self.elements, self.graph_ids, self.graph_element)
        self.element_list(cur, self.atoms, self.atom_ids, self.atom_element)
        self.table(cur)

    def element_list(self, cur, kinds, ids, visit):
        while True:
            guid, base, oid, end = element_header(cur, True)
            if base is None:
                return
            if oid in self.graph_ids or oid in self.atom_ids:
                raise Fault("object id %d used twice" % oid)
            ids.add(oid)
            kinds[guid] = kinds.get(guid, 0) + 1
            visit(cur, guid, oid, end)
            cur.pos = end

    def version(self, cur):
        if self.jt.major >= 10:
            cur.u8()
        else:
            cur.i16()

    def graph_element(self, cur, guid, oid, end):
        pass

    def atom_element(self, cur, guid, oid, end):
        if guid == LATE_LOADED:
            if self.jt.major >= 9:
                self.version(cur)
            cur.u32()
            if self.jt.major >= 9:
                self.version(cur)
            seg = cur.guid()
            cur.i32()
            self.late.append((oid, seg))
        elif guid == "10dd106e-2ac8-11d1-9b-6b-00-80-c7-bb-59-97":
            if self.jt.major >= 9:
                self.version(cur)
            cur.u32()
            if self.jt.major >= 9:
                self.version(cur)
            self.strings[oid] = utf16(cur)
        if cur.pos > end:
            raise Fault("atom %d read past its end" % oid)

    def table(self, cur):
        cur.i16("table version")
        self.entries = cur.i32("table count")
        self.pairs = 0
        self.unresolved = 0
        for _ in range(self.entries):
            node = cur.i32("node id")
            if node not in self.graph_ids:
                raise Fault("property table names no graph element: %d" % node)
            while True:
                key = cur.i32("key id")
                if key == 0:
                    break
                value = cur.i32("value id")
                self.pairs += 1
                if value not in self.atom_ids:
                    self.unresolved += 1


def first_packet(cur, major, depth=0, decode=True):
    """Walks one first-layout Int32 packet; returns its values when its codec
    is one this judge decodes (Null, bit length, Huffman with one context),
    else None."""
    if depth > 4:
        raise Fault("packets nested too deep")
    codec = cur.u8("codec")
    if codec == 0:
        n = cur.i32("null count")
        return [signed(w, 32) for w in (cur.u32() for _ in range(max(n, 0)))]
    tables = []
    oob = []
    if codec in (2, 3):
        bits = ByteBits(cur)
        for t in range(cur.u8("context tables")):
            tables.append(context_table(bits, t == 0))
        if cur.i32("out-of-band count") > 0:
            oob = first_packet(cur, major, depth + 1, decode)
    elif codec != 1:
        raise Fault("codec %d in a first-layout packet" % codec)
    length = cur.i32("code text length")
    count = cur.i32("value count")
    if len(tables) > 1:
        cur.i32("symbol count")
    nwords = cur.i32("word count")
    if nwords < 0 or count < 0 or length < 0 or length > 32 * nwords:
        raise Fault("packet sizes %d %d %d" % (length, count, nwords))
    bits = Bits([cur.u32() for _ in range(nwords)])
    if not decode:
        return None
    if codec == 1:
        out = bit_length_values(bits, count)
    elif codec == 2 and len(tables) == 1 and oob is not None:
        out = huffman_values(bits, count, tables[0], oob)
    elif codec == 3 and oob is not None:
        out = arithmetic_values(bits, count, tables, oob)
        if bits.pos > length + 16:
            raise Fault("arithmetic code of %d bits, %d used" % (length, bits.pos))
        return out
    else:
        return None
    if bits.pos != length:
        raise Fault("code of %d bits, %d used" % (length, bits.pos))
    return out


def context_table(bits, is_first):
    """Entries [symbol, occurrences, value] of one probability context table."""
    count = bits.get(32)
    sym_bits, occ_bits = bits.get(6), bits.get(6)
    val_bits = bits.get(6) if is_first else 0
    next_bits = bits.get(6)
    minimum = signed(bits.get(32), 32) if is_first else 0
    entries = []
    for _ in range(count):
        sym = bits.get(sym_bits) - 2
        occ = bits.get(occ_bits)
        val = bits.get(val_bits) + minimum
        nxt = bits.get(next_bits)
        entries.append([sym, occ, signed(val & 0xFFFFFFFF, 32), nxt])
    return entries


def bit_length_values(bits, count):
    width, out = 0, []
    for _ in range(count):
        if bits.get(1):
            up = bits.get(1)
            steps = 1
            while bits.get(1) == up:
                steps += 1
            width += 2 * steps if up else -2 * steps
            if width < 0 or width > 32:
                raise Fault("bit-length width %d" % width)
        out.append(signed(bits.get(width), width))
    return out


def escapes(oob):
    """The out-of-band values in order, for the escape symbols."""
    for value in oob:
        yield value
    raise Fault("escape without an out-of-band value")


def arithmetic_values(bits, count, tables, oob):
    """A 16-bit arithmetic code over the cumulative occurrence counts of the
    current context's entries, in table order; each entry names the context
    of the next symbol. Later tables take their values from the first by
    symbol."""
    first_values = {e[0]: e[2] for e in tables[0]}
    for t in tables[1:]:
        for e in t:
            e[2] = first_values.get(e[0], 0)
    low, high = 0, 0xFFFF
    code = bits.get(16)
    out, context = [], 0
    oob = escapes(oob)
    for _ in range(count):
        if context >= len(tables):
            raise Fault("context %d of %d" % (context, len(tables)))
        entries = tables[context]
        cum = [0]
        for e in entries:
            cum.append(cum[-1] + e[1])
        total = cum[-1]
        rng = high - low + 1
        if total <= 0:
            raise Fault("empty context table")
        scaled = ((code - low + 1) * total - 1) // rng
        k = 0
        while k + 1 < len(cum) - 1 and cum[k + 1] <= scaled:
            k += 1
        high = low + rng * cum[k + 1] // total - 1
        low = low + rng * cum[k] // total
        while True:
            if high < 0x8000:
                pass
            elif low >= 0x8000:
                low, high, code = low - 0x8000, high - 0x8000, code - 0x8000
            elif low >= 0x4000 and high < 0xC000:
                low, high, code = low - 0x4000, high - 0x4000, code - 0x4000
            else:
                break
            low, high = 2 * low, 2 * high + 1
            code = 2 * code + (bits.get(1) if bits.pos < 32 * len(bits.words) else 0)
        out.append(entries[k][2] if entries[k][0] != -2 else next(oob))
        context = entries[k][3]
    return out


def huffman_values(bits, count, entries, oob):
    """Huffman codes built from the occurrence counts: a binary heap of
    weights, the lighter of each pair popped first taking the bit 1."""
    nodes = [[e[1], None, None, k] for k, e in enumerate(entries)]
    heap = []

    def lighter(a, b):
        return nodes[heap[a]][0] < nodes[heap[b]][0]

    for n in range(len(nodes)):
        heap.append(n)
        pos = len(heap) - 1
        while pos > 0 and lighter(pos, (pos - 1) // 2):
            heap[pos], heap[(pos - 1) // 2] = heap[(pos - 1) // 2], heap[pos]
            pos = (pos - 1) // 2

    def pop():
        top = heap[0]
        last = heap.pop()
        if heap:
            heap[0] = last
            pos = 0
            while 2 * pos + 1 < len(heap):
                child = 2 * pos + 1
                if child + 1 < len(heap) and lighter(child + 1, child):
                    child += 1
                if lighter(pos, child):
                    break
                heap[pos], heap[child] = heap[child], heap[pos]
                pos = child
        return top

    while len(heap) > 1:
        one, zero = pop(), pop()
        nodes.append([nodes[one][0] + nodes[zero][0], one, zero, None])
        heap.append(len(nodes) - 1)
        pos = len(heap) - 1
        while pos > 0 and lighter(pos, (pos - 1) // 2):
            heap[pos], heap[(pos - 1) // 2] = heap[(pos - 1) // 2], heap[pos]
            pos = (pos - 1) // 2
    out = []
    oob = escapes(oob)
    for _ in range(count):
        n = heap[0]
        while nodes[n][3] is None:
            n = nodes[n][1] if bits.get(1) else nodes[n][2]
        entry = entries[nodes[n][3]]
        out.append(entry[2] if entry[0] != -2 else next(oob))
    return out


def unstride(values):
    if len(values) < 5:
        return values
    out = list(values[:4])
    for i in range(4, len(values)):
        out.append(signed((values[i] + 2 * out[i - 1] - out[i - 2]) & 0xFFFFFFFF, 32))
    return out


def tri_strip_lod(jt, cur, end):
    """Walks a JT 8 tri-strip LOD element body to its end; returns
    (triangles, coordinates, normals)."""
    cur.i16()
    cur.take(8, "binding and quantization")
    cur.i16()
    cur.i16()
    normal_binding, texture_binding, colour_binding = cur.u8(), cur.u8(), cur.u8()
    bits = cur.take(4, "quantization")[0]
    starts = first_packet(cur, jt.major)
    if starts is None:
        raise Fault("primitive list in a codec this judge does not decode")
    starts = unstride(starts)
    triangles = sum(max(0, starts[k + 1] - starts[k] - 2) for k in range(len(starts) - 1))
    normals = 0
    if bits:
        cur.take(27, "coordinate ranges")
        coords = cur.i32("coordinate count")
        for _ in range(3):
            first_packet(cur, jt.major, decode=False)
        if normal_binding:
            cur.u8("normal bits")
            normals = cur.i32("normal count")
            for _ in range(4):
                first_packet(cur, jt.major, decode=False)
        first_packet(cur, jt.major, decode=False)
    else:
        cur.i32()
        size = cur.i32()
        coords = starts[-1] if starts else 0
        normals = coords if normal_binding else 0
        stride = 12 + (12 if normal_binding == 1 else 0) + (8 if texture_binding == 1 else 0) + (
            12 if colour_binding == 1 else 0)
        if size > 0:
            if len(zlib.decompress(cur.take(size, "vertex data"))) < stride * coords:
                raise Fault("lossless vertex data short")
        else:
            cur.take(stride * coords, "vertex data")
    if cur.pos != end:
        raise Fault("tri-strip element ends at %d, walk at %d" % (end, cur.pos))
    return triangles, coords, normals


PMI_MANAGER = "ce357249-38fb-11d1-a5-06-00-60-97-bd-c6-e1"
PRIMITIVE_SET = "e40373c2-1ad9-11d3-9d-af-00-a0-c9-c7-dd-c2"
XT_BREP = "873a70e0-2ac9-11d1-9b-6b-00-80-c7-bb-59-97"


def object_version(cur, major):
    return cur.u8("version") if major >= 10 else cur.i16("version")


def count_of(cur, size, what):
    """A count whose items of at least size bytes must fit the element."""
    n = cur.i32(what)
    if n < 0 or n * size > cur.end - cur.pos:
        raise Fault("%s count %d at %d" % (what, n, cur.pos - 4))
    return n


def vec(cur, size, what):
    n = count_of(cur, size, what)
    cur.take(n * size, what)
    return n


def mk2_packet(cur, major, depth=0):
    """Walks one Mk2 Int32 packet (codecs null, bit length, chopper and
    move-to-front); returns its values for the null codec, else None."""
    if depth > 8:
        raise Fault("packets nested too deep")
    count = cur.i32("value count")
    if count == 0:
        return []
    codec = cur.u8("codec")
    if codec == 4:
        if cur.u8("chop bits") == 0:
            return mk2_packet(cur, major, depth + 1)
        cur.i32("bias")
        cur.u8("span")
        mk2_packet(cur, major, depth + 1)
        mk2_packet(cur, major, depth + 1)
        return None
    if codec == 5 and major >= 10:
        mk2_packet(cur, major, depth + 1)
        mk2_packet(cur, major, depth + 1)
        return None
    if codec not in (0, 1):
        raise Fault("Mk2 codec %d is not walked" % codec)
    length = cur.i32("code text length")
    if length <= 0:
        raise Fault("code text length %d" % length)
    words = [cur.u32() for _ in range((length + 31) // 32)]
    return [signed(w, 32) for w in words[:count]] if codec == 0 else None


def packet(cur, major, mk2):
    return mk2_packet(cur, major) if mk2 or major >= 10 else first_packet(cur, major, decode=False)


def unlag(values):
    if values is None or len(values) < 5:
        return values
    out = list(values[:4])
    for v in values[4:]:
        out.append(signed((v + out[-1]) & 0xFFFFFFFF, 32))
    return out


class Pmi:
    """Walks a PMI manager element body; counts its entities."""

    def __init__(self, cur, major):
        self.cur, self.major = cur, major
        obj = object_version(cur, major) if major >= 9 else 0
        self.v = 9 if major >= 10 else cur.i16("PMI version")
        cur.i16("reserved")
        groups = ["2d", "note", "2d", "2d", "2d", "2d", "3dp", "2d", "3dp", "2d", "3d", "group", "cs"]
        self.entities = sum(self.records(kind) for kind in groups)
        self.records("association")
        self.records("user")
        for _ in range(count_of(cur, 4, "strings")):
            vec(cur, 1, "string")
        views = 0
        if self.v >= 6:
            views = self.records("view")
            self.entities += views + self.records("generic")
        if major >= 10:
            self.polygons()
        if self.v >= 8 and cur.i32("tag flag") == 1:
            self.tags()
        if major == 9 and obj >= 2:
            for _ in range(2 * views):
                self.atom()
            self.polygons()
        if major >= 10 or (major == 9 and obj >= 2):
            self.records("font")

    def records(self, kind):
        n = count_of(self.cur, 4, kind)
        for _ in range(n):
            getattr(self, "r_" + kind)()
        return n

    def base(self):
        c = self.cur
        c.i32("label")
        if c.u8("frame flag"):
            c.take(36, "frame")
        c.take(4, "text height")
        if self.v >= 5:
            c.u8("valid")

    def r_text(self):
        self.cur.take(40, "text")
        if vec(self.cur, 2, "text polyline"):
            vec(self.cur, 4, "text floats")

    def non_text(self):
        vec(self.cur, 2, "polyline")
        if self.v >= 5:
            vec(self.cur, 2, "polyline")
        vec(self.cur, 4, "polyline floats")

    def r_2d(self):
        self.base()
        self.records("text")
        self.non_text()

    def r_note(self):
        self.r_2d()
        if self.v >= 6:
            self.cur.i32()

    def r_3d(self):
        self.base()
        self.cur.i32()
        self.cur.i16()
        vec(self.cur, 2, "3d shorts")
        vec(self.cur, 4, "3d floats")

    def r_3dp(self):
        self.r_3d()
        if self.v >= 4:
            self.cur.take(48, "points")

    def r_group(self):
        self.cur.i32()
        if self.v >= 3:
            self.records("attribute")

    def r_attribute(self):
        kind = self.cur.i32("attribute type")
        if kind not in (1, 2, 3):
            raise Fault("design group attribute type %d" % kind)
        self.cur.take(8 if kind == 2 else 4, "attribute value")
        self.cur.take(8, "attribute")

    def r_cs(self):
        self.cur.take(40, "coordinate system")

    def r_association(self):
        self.cur.take(20 if self.v >= 6 else 12, "association")

    def r_user(self):
        self.cur.take(8, "user attribute")

    def r_view(self):
        self.cur.take(76, "model view")

    def atom(self):
        vec(self.cur, 2, "property atom")
        if self.v >= 7:
            self.cur.i32()

    def r_property(self):
        self.atom()
        self.atom()

    def r_generic(self):
        self.base()
        self.records("text")
        self.non_text()
        self.records("property")
        self.cur.take(12 + (2 if self.v >= 7 else 0), "generic values")

    def r_font(self):
        vec(self.cur, 2 if self.major >= 10 else 1, "font name")
        vec(self.cur, 2 if self.major >= 10 else 4, "font codes")
        self.polygons()

    def polygons(self):
        c = self.cur
        object_version(c, self.major)
        c.i32()
        n = count_of(c, 4, "polygon items")
        types = [c.i32() for _ in range(n)]
        for t in types:
            if t <= 0:
                continue
            flags = [c.i32() for _ in range(3)]
            c.i32()
            for _ in range(3):
                vec(c, 4, "polygon indices")
            vec(c, 4, "polygon floats")
            for k in range(2):
                if flags[k]:
                    vec(c, 4, "polygon floats")
            if flags[2]:
                if self.major >= 10:
                    vec(c, 4, "polygon floats")
                else:
                    c.i16()

    def tags(self):
        c, major = self.cur, self.major
        indices = [c.i32() for _ in range(count_of(c, 4, "tag indices"))]
        if major >= 9:
            object_version(c, major)
        start = c.pos
        length, _, tags = c.i32(), c.i32(), c.i32()
        if tags <= 0:
            return
        if len(indices) < self.entities or any(i < 0 or i >= tags for i in indices[:self.entities]):
            raise Fault("tag index list does not fit %d entities and %d tags" % (self.entities, tags))
        types = packet(c, major, major >= 9)
        if types is None:
            raise Fault("tag types in a codec this judge does not decode")
        types = unlag(types) if major <= 9 else types
        if 1 in types:
            for _ in range(2 if major == 9 else 1):
                packet(c, major, major >= 9)
        if 2 in types:
            if major >= 10:
                if start + length < c.pos or start + length > c.end:
                    raise Fault("tag data length %d" % length)
                c.pos = start + length
            else:
                for _ in range(3 if major == 9 else 2):
                    packet(c, major, major == 9)


def primitive_set(cur, major, scale_free=True):
    """The kinds of a primitive-set element (lossless, plain or quantized
    forms; the kinds of a quantized JT 9 set are not decoded)."""
    if major >= 9:
        object_version(cur, major)
    cur.i32()
    colour = cur.i32("colour binding")
    if major >= 9:
        cur.i32()
    version = object_version(cur, major)
    bits = cur.i32("quantization bits")
    kinds = []
    if bits == 0:
        size, packed = cur.i32("data size"), cur.i32("compressed size")
        n = max(size // 60, 0)
        data = zlib.decompress(cur.take(packed, "primitives")) if packed > 0 and n else cur.take(60 * n, "primitives")
        if len(data) < 60 * n:
            raise Fault("primitive data short")
        kinds = [struct.unpack_from(cur.order + "i", data, 60 * i + 56)[0] for i in range(n)]
    else:
        n = cur.i32("primitive count")
        if n < 0:
            raise Fault("primitive count %d" % n)
        if n <= 4:
            for _ in range(n):
                cur.take(40 + (12 if colour else 0), "primitive")
                kinds.append(cur.i32("kind"))
        else:
            cur.u8("colour bits")
            for name in ("first", "third", "second", "colour")[:4 if colour else 3]:
                cur.take(4 * count_of(cur, 4, name + " ranges"), name + " ranges")
                packet(cur, major, False)
            kinds = unlag(packet(cur, major, False))
            if kinds is None:
                kinds = []
            elif len(kinds) != n:
                raise Fault("%d primitive kinds for %d primitives" % (len(kinds), n))
    if major == 8 and version == 2:
        cur.i32()
    return kinds


def xt_brep(cur, major):
    if major >= 10:
        cur.u8()
        if cur.u8("flag"):
            return (0, 0, 0)
    else:
        cur.i32()
    versions = [cur.i32("version"), cur.i32("version"), cur.i32("version") if major >= 9 else 0]
    vec(cur, 1, "XT payload")
    return tuple(versions)


def summary(jt):
    lines = ["header %d.%d %s" % (jt.major, jt.minor, "LE" if jt.order == "<" else "BE"), "toc %d" % len(jt.toc)]
    lods, others = [], []
    for guid, (off, length, attrs) in sorted(jt.toc.items(), key=lambda kv: kv[1][0]):
        seg_type, method, cur = jt.segment(guid)
        with_id = guid == jt.lsg_guid or jt.major >= 9
        start = cur.pos
        first, base, oid, end = element_header(cur, with_id)
        lines.append("segment %d %d type %d %s first %s" % (off, length, attrs >> 24, method, first))
        if guid == jt.lsg_guid:
            if first != PARTITION:
                raise Fault("LSG does not begin with a partition")
            cur.pos = start
            lsg = Lsg(jt, cur)
        elif first == TRI_STRIP_LOD and jt.major == 8:
            lods.append((off, tri_strip_lod(jt, cur, end)))
        elif first in (PMI_MANAGER, PRIMITIVE_SET, XT_BREP):
            body = Bytes(cur.data, cur.order, cur.pos, end)
            if first == PMI_MANAGER:
                pmi = Pmi(body, jt.major)
                others.append((off, "pmi %d version %d entities %d" % (off, pmi.v, pmi.entities)))
            elif first == PRIMITIVE_SET:
                kinds = primitive_set(body, jt.major)
                others.append((off, "primitives %d kinds %s" % (off, ",".join(str(k) for k in kinds) or "-")))
            else:
                others.append((off, "xtbrep %d version %d.%d.%d" % ((off,) + xt_brep(body, jt.major))))
            if body.pos != end:
                raise Fault("element at %d ends at %d, walk at %d" % (off, end, body.pos))
    lines.append("elements %d" % sum(lsg.elements.values()))
    lines += ["element %s %d" % kv for kv in sorted(lsg.elements.items())]
    lines.append("atoms %d" % sum(lsg.atoms.values()))
    lines += ["atom %s %d" % kv for kv in sorted(lsg.atoms.items())]
    lines.append("table %d pairs %d unresolved %d" % (lsg.entries, lsg.pairs, lsg.unresolved))
    found = sum(1 for _, seg in lsg.late if seg in jt.toc)
    lines.append("late %d found %d" % (len(lsg.late), found))
    for off, (tris, coords, normals) in lods:
        lines.append("lod %d triangles %d coords %d normals %d" % (off, tris, coords, normals))
    lines += [line for _, line in sorted(others)]
    return lines


def main():
    outdir, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        data = f.read()
    try:
        lines = summary(JtFile(data))
    except (Fault, struct.error, zlib.error, lzma.LZMAError, ValueError) as e:
        print("jt_check: %s: %s" % (path, e), file=sys.stderr)
        return 1
    with open(os.path.join(outdir, "summary.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
