#!/usr/bin/env python3
"""Writes the seeds of fuzz_font and fuzz_text_format into tests/data/corpus.

font/: small TrueType fonts of our own (a few glyphs: simple and composite
outlines, a descender, an empty space, a kerning pair), so that mutations
reach the tables our code reads rather than megabytes of outlines.
text_format/: texts behind the two bytes that choose alignment, fonts and
wrapping (see tests/fuzz/Fuzz_Font.hxx).
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, '..', 'data', 'corpus')


def simple_glyph(contours):
    """A glyph of closed polygons of on-curve points (font units)."""
    points = [p for c in contours for p in c]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    data = struct.pack('>hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        data += struct.pack('>H', end)
    data += struct.pack('>H', 0)  # no instructions
    data += bytes([0x01] * len(points))  # on curve, word deltas
    prev = 0
    for x in xs:
        data += struct.pack('>h', x - prev)
        prev = x
    prev = 0
    for y in ys:
        data += struct.pack('>h', y - prev)
        prev = y
    return data


def composite_glyph(parts, box):
    """A glyph made of (glyph index, dx, dy) parts."""
    data = struct.pack('>hhhhh', -1, *box)
    for i, (index, dx, dy) in enumerate(parts):
        flags = 0x0001 | 0x0002  # word arguments, x/y offsets
        if i + 1 < len(parts):
            flags |= 0x0020  # more components
        data += struct.pack('>HHhh', flags, index, dx, dy)
    return data


def pad4(data):
    return data + b'\0' * (-len(data) % 4)


def name_table(family):
    names = [(1, family), (2, 'Regular'), (4, family + ' Regular'), (6, family.replace(' ', ''))]
    strings = b''
    records = b''
    for name_id, text in names:
        raw = text.encode('utf-16-be')
        records += struct.pack('>HHHHHH', 3, 1, 0x409, name_id, len(raw), len(strings))
        strings += raw
    return struct.pack('>HHH', 0, len(names), 6 + len(records)) + records + strings


def cmap_table(mapping):
    """Format 4, one segment per character and the closing one."""
    chars = sorted(mapping)
    segs = [(c, c, (mapping[c] - c) & 0xFFFF) for c in chars] + [(0xFFFF, 0xFFFF, 1)]
    n = len(segs)
    search = 2 ** (n.bit_length() - 1) * 2
    sub = struct.pack('>HHHHHHH', 4, 0, 0, n * 2, search, search.bit_length() - 2, n * 2 - search)
    sub += b''.join(struct.pack('>H', s[1]) for s in segs) + struct.pack('>H', 0)
    sub += b''.join(struct.pack('>H', s[0]) for s in segs)
    sub += b''.join(struct.pack('>H', s[2]) for s in segs)
    sub += b''.join(struct.pack('>H', 0) for s in segs)
    sub = sub[:2] + struct.pack('>H', len(sub)) + sub[4:]
    return struct.pack('>HHHHI', 0, 1, 3, 1, 12) + sub


def kern_table(pairs):
    n = len(pairs)
    search = 2 ** (max(n, 1).bit_length() - 1)
    body = struct.pack('>HHHH', n, search * 6, search.bit_length() - 1, n * 6 - search * 6)
    body += b''.join(struct.pack('>HHh', l, r, v) for l, r, v in sorted(pairs))
    sub = struct.pack('>HHH', 0, 6 + len(body), 0x0001) + body
    return struct.pack('>HH', 0, 1) + sub


def font(family, glyphs, mapping, pairs, units_per_em=1000):
    """glyphs: list of (advance, glyph bytes); index 0 is .notdef."""
    glyf = b''
    loca = []
    for _, data in glyphs:
        loca.append(len(glyf))
        glyf += pad4(data)
    loca.append(len(glyf))
    head = struct.pack('>IIIIHHqqhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, units_per_em,
                       0, 0, -50, -250, 1100, 900, 0, 8, 2, 1, 0)
    max_adv = max(a for a, _ in glyphs)
    hhea = struct.pack('>IhhhHhhhhhhhhhhhH', 0x00010000, 800, -200, 90, max_adv, 0, 0, 1100, 1, 0, 0,
                       0, 0, 0, 0, 0, len(glyphs))
    maxp = struct.pack('>IHHHHHHHHHHHHHH', 0x00010000, len(glyphs), 16, 4, 16, 4, 2, 0, 0, 0, 0, 0, 0, 2, 1)
    hmtx = b''.join(struct.pack('>Hh', a, 0) for a, _ in glyphs)
    post = struct.pack('>IIhhIIIII', 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = {
        b'cmap': cmap_table(mapping), b'glyf': glyf, b'head': head, b'hhea': hhea, b'hmtx': hmtx,
        b'loca': b''.join(struct.pack('>I', o) for o in loca), b'maxp': maxp, b'name': name_table(family),
        b'post': post,
    }
    if pairs:
        tables[b'kern'] = kern_table(pairs)
    tags = sorted(tables)
    n = len(tags)
    search = 2 ** (n.bit_length() - 1) * 16
    out = struct.pack('>IHHHH', 0x00010000, n, search, search.bit_length() - 5, n * 16 - search)
    offset = 12 + 16 * n
    body = b''
    for tag in tags:
        data = tables[tag]
        checksum = sum(struct.unpack('>%dI' % (len(pad4(data)) // 4), pad4(data))) & 0xFFFFFFFF
        out += struct.pack('>4sIII', tag, checksum, offset + len(body), len(data))
        body += pad4(data)
    return out + body


def seed_fonts():
    box = simple_glyph([[(50, 0), (50, 700), (450, 700), (450, 0)], [(100, 50), (400, 50), (400, 650), (100, 650)]])
    letter_a = simple_glyph([[(0, 0), (300, 700), (600, 0)], [(200, 200), (400, 200), (300, 450)]])
    letter_j = simple_glyph([[(150, 500), (250, 500), (250, -200), (0, -250), (0, -180), (150, -150)],
                             [(150, 600), (250, 600), (250, 700), (150, 700)]])
    letter_v = simple_glyph([[(0, 700), (300, 0), (600, 700), (500, 700), (300, 200), (100, 700)]])
    acute = simple_glyph([[(250, 750), (350, 750), (450, 900), (350, 900)]])
    glyphs = [(500, box), (600, letter_a), (300, letter_j), (600, letter_v), (250, b''), (0, acute),
              (600, composite_glyph([(1, 0, 0), (5, 0, 0)], (0, 0, 600, 900)))]
    mapping = {ord('A'): 1, ord('j'): 2, ord('V'): 3, ord(' '): 4, 0x301: 5, 0xC1: 6}
    yield 'seed_glyphs.ttf', font('Zelvora Seed', glyphs, mapping, [(1, 3, -80), (3, 1, -80)])
    yield 'seed_notdef_only.ttf', font('Zelvora Empty', [(500, box)], {}, [])
    yield 'seed_small_em.ttf', font('Zelvora Small', glyphs[:4], {ord('A'): 1, ord('j'): 2, ord('V'): 3}, [],
                                    units_per_em=16)


def seed_texts():
    # first byte: alignment x (mod 3), y ((/3) mod 4), 0x20 word wrap, 0x40 two fonts; second: wrap width / 4
    yield 'plain.txt', bytes([0, 0]) + b'Hello, world'
    yield 'lines_centred.txt', bytes([1 + 3 * 1, 0]) + b'first line\nsecond\n\nfourth, after an empty one'
    yield 'tabs_right_bottom.txt', bytes([2 + 3 * 2, 0]) + b'a\tbb\tccc\tdddd\n\tindented'
    yield 'wrapped_words.txt', bytes([0x20, 20]) + b'the quick brown fox jumps over the lazy dog ' * 3
    yield 'wrapped_long_word.txt', bytes([0x20 | 1, 8]) + b'x' * 60 + b' tail'
    yield 'two_fonts.txt', bytes([0x40 | 3 * 3, 0]) + b'proportional | monospaced'
    yield 'invalid_utf8.txt', bytes([0, 0]) + b'A\xc3(B\xed\xa0\x80C\xc0\xafD\xff\xfe'
    yield 'controls.txt', bytes([1, 0]) + b'bell\x07 escape\x1b[0m cr\r\nback\x08space \x7f'
    yield 'scripts.txt', bytes([2, 30]) + 'Ünïcödé 中文字 ελληνικά العربية 😀 e\u0301'.encode('utf-8')
    yield 'narrow_wrap.txt', bytes([0x20 | 0x40, 1]) + b'ab cd ef\ngh'


def main():
    for folder, seeds in (('font', seed_fonts()), ('text_format', seed_texts())):
        path = os.path.join(CORPUS, folder)
        os.makedirs(path, exist_ok=True)
        for name, data in seeds:
            with open(os.path.join(path, name), 'wb') as out:
                out.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
