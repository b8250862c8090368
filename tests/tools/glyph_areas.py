#!/usr/bin/env python3
"""Area and box of glyphs as python3-fonttools reads them from a font file.

For each code point given (hexadecimal), prints one line:
  CODE AREA XMIN YMIN XMAX YMAX
in font units: AREA the absolute area the outline encloses (AreaPen: counters
subtracted), the box that of the curves themselves (BoundsPen), not of their
control points, over the contours that enclose area (a contour of one point,
an anchor some fonts keep, draws nothing). A code point without glyph prints "CODE none"; one whose glyph
has no outline prints "CODE empty". The first line is "units UNITS_PER_EM".

Usage: glyph_areas.py FONT FACE_INDEX CODE...
"""
import sys

from fontTools.pens.areaPen import AreaPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def contours(operations):
    """The recorded drawing split into its contours."""
    current = []
    for operation in operations:
        current.append(operation)
        if operation[0] in ("closePath", "endPath"):
            yield current
            current = []
    if current:
        yield current


def main(path, face, codes):
    font = TTFont(path, fontNumber=face, lazy=True)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    print("units", font["head"].unitsPerEm)
    for code in codes:
        name = cmap.get(code)
        if name is None:
            print("%X none" % code)
            continue
        recording = RecordingPen()
        glyphs[name].draw(recording)
        total, box = 0.0, None
        for contour in contours(recording.value):
            area, bounds = AreaPen(glyphs), BoundsPen(glyphs)
            for operator, operands in contour:
                getattr(area, operator)(*operands)
                getattr(bounds, operator)(*operands)
            if area.value == 0.0 or bounds.bounds is None:
                continue
            total += area.value
            b = bounds.bounds
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
        if box is None:
            print("%X empty" % code)
            continue
        print("%X %.17g %.17g %.17g %.17g %.17g" % ((code, abs(total)) + tuple(box)))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), [int(c, 16) for c in sys.argv[3:]])
