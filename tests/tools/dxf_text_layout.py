#!/usr/bin/env python3
"""Pen positions of the glyphs of single-line DXF texts, from the font's own
tables (fontTools) and the layout rules of single-line text.

Reads a JSON list of texts on stdin; each has "font" (a TrueType file),
"text", "height", "width", "h", "v", "rotation", "oblique", "flags", "p1",
"p2" (both [x, y, z]) and "normal". Prints, per text, a JSON list of the
world points [x, y, z] of each drawn glyph's pen position.
"""
import json
import math
import sys

from fontTools.ttLib import TTFont


class Font:
    def __init__(self, path):
        self.tt = TTFont(path, fontNumber=0)
        self.upem = self.tt["head"].unitsPerEm
        self.cmap = self.tt.getBestCmap()
        self.glyf = self.tt["glyf"]
        self.hmtx = self.tt["hmtx"]
        hhea = self.tt["hhea"]
        self.descender = hhea.descent
        self.kern = {}
        if "kern" in self.tt:
            for table in self.tt["kern"].kernTables:
                if getattr(table, "format", 0) == 0:
                    self.kern.update(table.kernTable)

    def name(self, code):
        return self.cmap.get(code, ".notdef")

    def ink(self, code):
        glyph = self.glyf[self.name(code)]
        if glyph.numberOfContours == 0:
            return None
        glyph.recalcBounds(self.glyf)
        return glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax

    def advance(self, code, following):
        value = self.hmtx[self.name(code)][0]
        if following:
            if code in self.cmap and following in self.cmap:
                value += self.kern.get((self.name(code), self.name(following)), 0)
        return value


def ecs(normal):
    n = normal
    length = math.sqrt(sum(c * c for c in n))
    n = [c / length for c in n]
    if n == [0.0, 0.0, 1.0]:
        return [1, 0, 0], [0, 1, 0], n
    ref = [0, 1, 0] if abs(n[0]) < 1 / 64 and abs(n[1]) < 1 / 64 else [0, 0, 1]
    ax = cross(ref, n)
    ax = [c / math.sqrt(sum(v * v for v in ax)) for c in ax]
    ay = cross(n, ax)
    return ax, ay, n


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def layout(case):
    font = Font(case["font"])
    h = case["height"]
    m = font.ink(ord("M"))
    size = h * h / ((m[3] - m[1]) * h / font.upem)
    s = size / font.upem
    w = case["width"]
    codes = [ord(c) for c in case["text"]]
    pens, inks = [], []
    pen, count = 0.0, 0
    for i, c in enumerate(codes):
        following = codes[i + 1] if i + 1 < len(codes) else 0
        if c in (7, 8, 10, 11, 12, 13):
            continue
        if c == 9:
            k = 8 - int(math.fmod(count - 1, 8))
            pen += k * font.advance(32, following) * w * s
            continue
        first = count == 0
        count += 1
        if c == 32:
            pen += font.advance(32, following) * w * s
            continue
        ink = font.ink(c)
        if ink is None:
            continue
        x0, y0, x1, y1 = ink[0] * w * s, ink[1] * s, ink[2] * w * s, ink[3] * s
        if first:
            pen = -x0
        pens.append((pen, 0.0))
        inks.append((pen + x0, y0, pen + x1, y1))
        pen += x1 + font.advance(c, following) * w * s / 20.0
    width = pen
    xmin = min(i[0] for i in inks)
    ymin = min(i[1] for i in inks)
    xmax = max(i[2] for i in inks)
    ymax = max(i[3] for i in inks)
    top = max(0.0, ymax)

    def mirror(p):
        x, y = p
        if case["flags"] & 4:
            y = ymin + ymax - y
        if case["flags"] & 2:
            x = xmin + xmax - x
        return x, y

    a = case["oblique"]
    shear = math.tan(math.radians(a)) if 1e-7 <= abs(a) < 90 else 0.0
    p1, p2 = case["p1"], case["p2"] if case["p2"] is not None else case["p1"]
    hj, vj = case["h"], case["v"]
    span = (p2[0] - p1[0], p2[1] - p1[1])
    if hj in (3, 5) and math.hypot(*span) <= 1e-9 * max(1.0, math.hypot(p1[0], p1[1])):
        hj = 0
    rot = math.radians(case["rotation"]) if abs(case["rotation"]) >= 1e-7 else 0.0
    sx = sy = 1.0
    anchor = (0.0, 0.0)
    target = p2
    if hj in (3, 5):
        length = math.hypot(*span)
        sx = length / ((xmax - xmin) if hj == 3 else width)
        sy = sx if hj == 3 else 1.0
        rot = math.atan2(span[1], span[0])
        target = p1
    else:
        ax = {1: width / 2, 2: width, 4: width / 2}.get(hj, 0.0)
        ay = top / 2 if hj == 4 else 0.0
        if hj <= 2:
            ay = {1: font.descender * s, 2: h / 2, 3: h}.get(vj, ay)
        anchor = (ax, ay)
        if (hj == 0 and not 1 <= vj <= 3) or hj > 5 or hj < 0:
            target = p1
    ex, ey, ez = ecs(case["normal"])
    out = []
    for p in pens:
        x, y = mirror(p)
        x += shear * y
        x, y = x * sx - anchor[0], y * sy - anchor[1]
        x, y = x * math.cos(rot) - y * math.sin(rot) + target[0], x * math.sin(rot) + y * math.cos(rot) + target[1]
        z = p1[2]
        out.append([ex[k] * x + ey[k] * y + ez[k] * z for k in range(3)])
    return out


def main():
    cases = json.load(sys.stdin)
    json.dump([layout(case) for case in cases], sys.stdout)


if __name__ == "__main__":
    main()
