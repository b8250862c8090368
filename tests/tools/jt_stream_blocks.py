#!/usr/bin/env python3
"""Writes compressed blocks for the JT stream readers to read back.

Usage: jt_stream_blocks.py OUTDIR [NAME]

With NAME only that payload's blocks are written.

Each payload is compressed with Python's zlib (zlib format with header) and
lzma (xz and the older lzma container), and with `xz --format=lzma` when the
tool exists. OUTDIR/manifest.txt lists one block a line:
    NAME KIND PAYLOAD BLOCK
KIND is "zlib" or "lzma" for good blocks, "zlib-bad" or "lzma-bad" for
truncated or corrupted ones, which a reader must refuse.
Only the standard library is used.
"""
import lzma
import os
import random
import shutil
import subprocess
import sys
import zlib


def payloads():
    rng = random.Random(20261216)
    text = b"JT segment element data 0123456789 " * 4000
    yield "empty", b""
    yield "one", b"\x07"
    yield "small", bytes(range(256)) * 3
    for size in (16384, 20000, 32768, 32769, 100000):
        yield "text%d" % size, text[:size]
        yield "noise%d" % size, rng.randbytes(size)


def damaged(block):
    """A truncated and a corrupted copy of a block of at least 8 bytes."""
    if len(block) < 8:
        return []
    middle = bytearray(block)
    for i in range(len(middle) // 3, len(middle) // 3 + 4):
        middle[i] ^= 0xA5
    return [("cut", block[: len(block) // 2]), ("flip", bytes(middle))]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    lines = []
    have_xz = shutil.which("xz") is not None
    only = sys.argv[2] if len(sys.argv) > 2 else None
    for name, data in payloads():
        if only is not None and name != only:
            continue
        payload = os.path.join(out, name + ".bin")
        with open(payload, "wb") as handle:
            handle.write(data)
        blocks = [
            ("zlib", "zlib", zlib.compress(data, 9)),
            ("xz", "lzma", lzma.compress(data, format=lzma.FORMAT_XZ)),
            ("alone", "lzma", lzma.compress(data, format=lzma.FORMAT_ALONE)),
        ]
        if have_xz:
            made = subprocess.run(["xz", "--format=lzma", "-c"], input=data, stdout=subprocess.PIPE, check=True)
            blocks.append(("xzlzma", "lzma", made.stdout))
        for tag, kind, block in blocks:
            entries = [(tag, kind, block)]
            if name.startswith("text") or name == "small":
                entries += [(tag + "-" + how, kind + "-bad", bad) for how, bad in damaged(block)]
            for entry_tag, entry_kind, entry_block in entries:
                path = os.path.join(out, "%s.%s.blk" % (name, entry_tag))
                with open(path, "wb") as handle:
                    handle.write(entry_block)
                lines.append("%s.%s %s %s %s" % (name, entry_tag, entry_kind, payload, path))
    with open(os.path.join(out, "manifest.txt"), "w") as handle:
        handle.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
