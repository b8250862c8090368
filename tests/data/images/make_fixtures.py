#!/usr/bin/env python3
"""Writes the PNG and BMP fixtures of the image tests, byte by byte, so that
the kernel's readers are judged by an encoder other than their own.

Every picture samples pattern(x, y) below; the tests compute the same values."""
import struct
import zlib


def pattern(x, y):
    return ((x * 50 + 10) % 256, (y * 60 + 20) % 256, ((x + y) * 20 + 30) % 256, 255 - (x * 30) % 240)


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_file(width, height, bit_depth, color_type, rows, interlace=0, extra=b''):
    """rows: function (x0, dx, y0, dy) -> raw bytes of the sub-image rows (without filter bytes)."""
    ihdr = struct.pack('>IIBBBBB', width, height, bit_depth, color_type, 0, 0, interlace)
    raw = b''
    if interlace == 0:
        passes = [(0, 1, 0, 1)]
    else:
        passes = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]
    for x0, dx, y0, dy in passes:
        if x0 >= width or y0 >= height:
            continue
        for line in rows(x0, dx, y0, dy):
            raw += b'\x00' + line
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', ihdr) + extra
            + png_chunk(b'IDAT', zlib.compress(raw, 9)) + png_chunk(b'IEND', b''))


def rows_of(width, height, pixel):
    def rows(x0, dx, y0, dy):
        return [b''.join(pixel(x, y) for x in range(x0, width, dx)) for y in range(y0, height, dy)]
    return rows


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


W, H = 5, 4
write('rgb8.png', png_file(W, H, 8, 2, rows_of(W, H, lambda x, y: bytes(pattern(x, y)[:3]))))
write('rgba8.png', png_file(W, H, 8, 6, rows_of(W, H, lambda x, y: bytes(pattern(x, y)))))
write('gray8.png', png_file(W, H, 8, 0, rows_of(W, H, lambda x, y: bytes(pattern(x, y)[:1]))))
write('rgb16.png', png_file(W, H, 16, 2, rows_of(W, H, lambda x, y: b''.join(struct.pack('>H', c * 257) for c in pattern(x, y)[:3]))))
write('rgb8_adam7.png', png_file(11, 9, 8, 2, rows_of(11, 9, lambda x, y: bytes(pattern(x, y)[:3])), interlace=1))
# Palette of the W*H pattern colours, index = y * W + x, alpha from pattern.
palette = b''.join(bytes(pattern(i % W, i // W)[:3]) for i in range(W * H))
trns = bytes(pattern(i % W, i // W)[3] for i in range(W * H))
write('palette_trns.png', png_file(W, H, 8, 3, rows_of(W, H, lambda x, y: bytes([y * W + x])),
                                   extra=png_chunk(b'PLTE', palette) + png_chunk(b'tRNS', trns)))


def bmp_file(width, height, bit_count, pixel_row, info=None, palette=b'', top_down=False):
    stride = ((width * bit_count + 31) // 32) * 4
    data = b''
    order = range(height) if top_down else range(height - 1, -1, -1)
    for y in order:
        row = pixel_row(y)
        data += row + b'\x00' * (stride - len(row))
    if info is None:
        info = struct.pack('<IiiHHIIiiII', 40, width, -height if top_down else height, 1, bit_count, 0,
                           len(data), 2835, 2835, len(palette) // 4, 0)
    offset = 14 + len(info) + len(palette)
    return b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + info + palette + data


def bgr(x, y):
    r, g, b, _ = pattern(x, y)
    return bytes((b, g, r))


write('bgr24.bmp', bmp_file(W, 3, 24, lambda y: b''.join(bgr(x, y) for x in range(W))))
# 32 bits with an alpha mask in a version 4 header, rows stored top-down.
v4 = struct.pack('<IiiHHIIiiII', 108, W, -H, 1, 32, 3, W * H * 4, 2835, 2835, 0, 0)
v4 += struct.pack('<IIII', 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000) + b'sRGB' + b'\x00' * 48
write('bgra32_topdown.bmp', bmp_file(W, H, 32, lambda y: b''.join(bgr(x, y) + bytes((pattern(x, y)[3],)) for x in range(W)),
                                     info=v4, top_down=True))
pal8 = b''.join(bgr(i % W, i // W) + b'\x00' for i in range(W * H))
write('palette8.bmp', bmp_file(W, H, 8, lambda y: bytes(y * W + x for x in range(W)), palette=pal8))
# 4 bits: two pixels a byte, high nibble first; colours 0..W-1 of row 0.
pal4 = b''.join(bgr(i, 0) + b'\x00' for i in range(W))
def row4(y):
    idx = [(x + y) % W for x in range(W)] + [0]
    return bytes((idx[i] << 4) | idx[i + 1] for i in range(0, W, 2))
write('palette4.bmp', bmp_file(W, H, 4, row4, palette=pal4))
# 16 bits, 5-5-5 without masks.
def rgb555(x, y):
    r, g, b, _ = pattern(x, y)
    return struct.pack('<H', ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))
write('rgb555.bmp', bmp_file(W, H, 16, lambda y: b''.join(rgb555(x, y) for x in range(W))))
