#!/usr/bin/python3
"""Reference colouring of grey-scale icons, written apart from the program.

  icon_themes.py OUT_DIR ICON.png...

For each icon writes OUT_DIR/<name>.<theme>.png (themes 0 black, 1 white,
2 white with a shadow) as non-premultiplied RGBA. Grey g (0 black ink to
255 white paper):
  theme 0: grey g, alpha 255 - g
  theme 1: grey 255 - g, alpha 255 - g
  theme 2: with a = (255 - g) / 255, white with alpha int(a * 255) in the
           first row and column and where a >= 0.285; elsewhere black with
           the alpha of the pixel one row up and one column left, int(b * 255)
           with b = (255 - g') / 255.
An icon that is not 8-bit grey is written unchanged in every theme.
"""
import os
import sys

from PIL import Image


def theme_pixels(grey, width, height, theme):
    out = []
    for y in range(height):
        for x in range(width):
            g = grey[y * width + x]
            if theme == 0:
                out.append((g, g, g, 255 - g))
            elif theme == 1:
                out.append((255 - g, 255 - g, 255 - g, 255 - g))
            else:
                a = (255 - g) / 255.0
                if y == 0 or x == 0 or a >= 0.285:
                    out.append((255, 255, 255, int(a * 255.0)))
                else:
                    b = (255 - grey[(y - 1) * width + (x - 1)]) / 255.0
                    out.append((0, 0, 0, int(b * 255.0)))
    return out


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    out_dir = argv[1]
    for path in argv[2:]:
        image = Image.open(path)
        name = os.path.splitext(os.path.basename(path))[0]
        for theme in (0, 1, 2):
            if image.mode != "L":
                result = image.convert("RGBA")
            else:
                result = Image.new("RGBA", image.size)
                result.putdata(theme_pixels(list(image.getdata()), image.width, image.height, theme))
            result.save(os.path.join(out_dir, "%s.%d.png" % (name, theme)))


if __name__ == "__main__":
    main(sys.argv)
