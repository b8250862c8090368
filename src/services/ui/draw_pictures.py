#!/usr/bin/python3
"""Draws the program's compiled-in pictures and writes their resource lists.

icons/<name>_<size>px.png: 8-bit grey-scale (dark ink on white), in the six
sizes the scale controller picks from; the icon provider colours them.
images/<name><density>.png: colour, in the four densities; images/hatch.png:
the capping hatch, repeated over a cut.

Each picture is drawn on a 24-unit grid at eight times its size and reduced,
so that thin strokes keep their weight at every size. Run it again after
changing a drawing (python3-pil) and commit the pictures with it.
"""
import math
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_SIZES = (16, 24, 32, 48, 64, 96)
DENSITIES = (("@100", 1.0), ("@150", 1.5), ("@200", 2.0), ("@300", 3.0))
OVERSAMPLE = 8
INK = 0
PAPER = 255


class Pen:
    """Draws on the 24-unit grid of a canvas of side `side` pixels."""

    def __init__(self, draw, side, ink=INK):
        self.draw = draw
        self.unit = side / 24.0
        self.ink = ink

    def p(self, x, y):
        return (x * self.unit, y * self.unit)

    def line(self, points, width=2.0, fill=None):
        pts = [self.p(x, y) for x, y in points]
        w = max(1, int(round(width * self.unit)))
        self.draw.line(pts, fill=self.ink if fill is None else fill, width=w, joint="curve")
        r = w / 2.0
        for x, y in pts:  # round caps
            self.draw.ellipse((x - r, y - r, x + r, y + r), fill=self.ink if fill is None else fill)

    def polygon(self, points, fill=None):
        self.draw.polygon([self.p(x, y) for x, y in points], fill=self.ink if fill is None else fill)

    def circle(self, cx, cy, radius, width=2.0):
        x0, y0 = self.p(cx - radius, cy - radius)
        x1, y1 = self.p(cx + radius, cy + radius)
        self.draw.ellipse((x0, y0, x1, y1), outline=self.ink, width=max(1, int(round(width * self.unit))))

    def arc(self, cx, cy, radius, start, end, width=2.0):
        x0, y0 = self.p(cx - radius, cy - radius)
        x1, y1 = self.p(cx + radius, cy + radius)
        self.draw.arc((x0, y0, x1, y1), start, end, fill=self.ink, width=max(1, int(round(width * self.unit))))

    def arrow_head(self, tip, direction, size=3.5):
        dx, dy = direction
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        bx, by = tip[0] - dx * size, tip[1] - dy * size
        self.polygon([tip, (bx - dy * size * 0.7, by + dx * size * 0.7), (bx + dy * size * 0.7, by - dx * size * 0.7)])


def cube(pen, front_fill=None, top_fill=None, side_fill=None, width=1.6):
    """An isometric cube centred on the grid; faces filled on request."""
    top = [(12, 3), (20, 7), (12, 11), (4, 7)]
    left = [(4, 7), (12, 11), (12, 21), (4, 17)]
    right = [(12, 11), (20, 7), (20, 17), (12, 21)]
    for face, fill in ((top, top_fill), (left, front_fill), (right, side_fill)):
        if fill is not None:
            pen.polygon(face, fill=fill)
    for face in (top, left, right):
        pen.line(face + [face[0]], width=width)


def icon_open(pen):
    pen.line([(3, 6), (9, 6), (11, 8), (19, 8), (19, 11)])
    pen.line([(3, 6), (3, 19), (19, 19), (22, 11), (7, 11), (3, 19)])


def icon_export(pen):
    pen.line([(10, 5), (4, 5), (4, 20), (18, 20), (18, 15)])
    pen.line([(10, 14), (19, 5)])
    pen.arrow_head((21, 3), (1, -1), 4.5)


def icon_rotate_orbit(pen):
    pen.arc(12, 12, 8, 40, 320)
    pen.arrow_head((19.5, 7.5), (0.6, 1), 4.5)
    pen.polygon([(10.5, 10.5), (13.5, 10.5), (13.5, 13.5), (10.5, 13.5)])


def icon_pan(pen):
    pen.line([(12, 4), (12, 20)])
    pen.line([(4, 12), (20, 12)])
    for tip, direction in (((12, 1.5), (0, -1)), ((12, 22.5), (0, 1)), ((1.5, 12), (-1, 0)), ((22.5, 12), (1, 0))):
        pen.arrow_head(tip, direction, 4)


def icon_zoom(pen):
    pen.circle(10, 10, 6.5)
    pen.line([(15, 15), (21, 21)], width=3)
    pen.line([(7, 10), (13, 10)], width=1.6)
    pen.line([(10, 7), (10, 13)], width=1.6)


def icon_rubber_band(pen):
    x0, y0, x1, y1 = 3, 3, 17, 15
    dash = 2.5
    for a, b, fixed, horizontal in ((x0, x1, y0, True), (x0, x1, y1, True), (y0, y1, x0, False), (y0, y1, x1, False)):
        t = a
        while t < b:
            e = min(t + dash, b)
            pen.line([(t, fixed), (e, fixed)] if horizontal else [(fixed, t), (fixed, e)], width=1.6)
            t += 2 * dash
    pen.polygon([(13, 11), (13, 23), (16, 20), (18.5, 23.5), (20.5, 22.5), (18, 19), (22, 19)])


def icon_fit_all(pen):
    for (cx, cy), (sx, sy) in (((3, 3), (1, 1)), ((21, 3), (-1, 1)), ((3, 21), (1, -1)), ((21, 21), (-1, -1))):
        pen.line([(cx, cy + 5 * sy), (cx, cy), (cx + 5 * sx, cy)])
    pen.polygon([(8, 8), (16, 8), (16, 16), (8, 16)])


def icon_view_axo(pen):
    cube(pen, front_fill=110, side_fill=170)


def icon_view_front(pen):
    cube(pen, front_fill=INK)


def icon_view_top(pen):
    cube(pen, top_fill=INK)


def icon_wireframe(pen):
    cube(pen, width=1.2)
    pen.line([(4, 17), (12, 13), (20, 17)], width=1.0)
    pen.line([(12, 3), (12, 13)], width=1.0)


def icon_delete(pen):
    pen.line([(4, 6), (20, 6)])
    pen.line([(9, 6), (9, 3), (15, 3), (15, 6)], width=1.6)
    pen.line([(6, 6), (7, 21), (17, 21), (18, 6)])
    for x in (10, 14):
        pen.line([(x, 10), (x, 17)], width=1.4)


ICONS = {
    "open": icon_open,
    "export": icon_export,
    "rotate_orbit": icon_rotate_orbit,
    "pan": icon_pan,
    "zoom": icon_zoom,
    "rubber-band": icon_rubber_band,
    "fit_all": icon_fit_all,
    "view_axo": icon_view_axo,
    "view_front": icon_view_front,
    "view_top": icon_view_top,
    "wireframe": icon_wireframe,
    "delete": icon_delete,
}


def draw_icon(painter, size):
    big = Image.new("L", (size * OVERSAMPLE, size * OVERSAMPLE), PAPER)
    painter(Pen(ImageDraw.Draw(big), big.width))
    return big.resize((size, size), Image.LANCZOS)


def draw_logo(side):
    """The program's mark: a shaded cube on a rounded blue tile."""
    big_side = side * OVERSAMPLE
    big = Image.new("RGBA", (big_side, big_side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle((0, 0, big_side - 1, big_side - 1), radius=big_side // 6, fill=(32, 92, 160, 255))
    pen = Pen(draw, big_side, ink=(255, 255, 255, 255))
    cube(pen, top_fill=(236, 240, 246, 255), front_fill=(150, 186, 226, 255), side_fill=(96, 146, 204, 255), width=1.0)
    return big.resize((side, side), Image.LANCZOS)


def draw_hatch(side=64, step=8):
    """Dark diagonal lines on light grey, seamless when repeated."""
    image = Image.new("RGB", (side, side), (214, 214, 214))
    pixels = image.load()
    for y in range(side):
        for x in range(side):
            if (x + y) % step < 2:
                pixels[x, y] = (64, 64, 64)
    return image


def write_qrc(path, prefix, folder, names):
    lines = ["<RCC>", '    <qresource prefix="/%s">' % prefix]
    lines += ['        <file alias="%s">%s/%s</file>' % (n, folder, n) for n in names]
    lines += ["    </qresource>", "</RCC>", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def main():
    icon_names = []
    for name, painter in sorted(ICONS.items()):
        for size in ICON_SIZES:
            file_name = "%s_%dpx.png" % (name, size)
            draw_icon(painter, size).save(os.path.join(HERE, "icons", file_name), optimize=True)
            icon_names.append(file_name)
    image_names = []
    for suffix, scale in DENSITIES:
        file_name = "logo%s.png" % suffix
        draw_logo(int(round(64 * scale))).save(os.path.join(HERE, "images", file_name), optimize=True)
        image_names.append(file_name)
    draw_hatch().save(os.path.join(HERE, "images", "hatch.png"), optimize=True)
    image_names.append("hatch.png")
    write_qrc(os.path.join(HERE, "icons.qrc"), "icons", "icons", icon_names)
    write_qrc(os.path.join(HERE, "images.qrc"), "images", "images", image_names)


if __name__ == "__main__":
    main()
