#!/usr/bin/env python3
"""Seeds of the JT fuzz targets from the judges' output.

Usage: make_jt_seeds.py CORPUS_DIR   (tests/data/corpus)

Writes CORPUS_DIR/jt_packet/ (a selector byte, then a packet written by
tests/tools/jt_packets.py) and CORPUS_DIR/jt_stream/ (a selector byte, then
a block written by tests/tools/jt_stream_blocks.py, the damaged ones among
them). The selector bytes are decoded by tests/fuzz/Fuzz_Jt.hxx.
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
tools = os.path.join(here, "..", "tools")


def main():
    corpus = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([sys.executable, os.path.join(tools, "jt_packets.py"), work + "/p"], check=True)
        subprocess.run([sys.executable, os.path.join(tools, "jt_stream_blocks.py"), work + "/s"], check=True)
        out = os.path.join(corpus, "jt_packet")
        os.makedirs(out, exist_ok=True)
        for line in open(work + "/p/manifest.txt"):
            name, major, order, layout, path, _ = line.split()
            if not name.startswith(("five.", "mixed.")):
                continue
            selector = (int(major) - 8) | (4 if order == "be" else 0) | (8 if layout == "2" else 0)
            with open(path, "rb") as handle:
                data = handle.read()
            with open(os.path.join(out, "seed_%s.bin" % name), "wb") as handle:
                handle.write(bytes([selector]) + data)
            if name.startswith("five.") and len(data) > 8:
                with open(os.path.join(out, "cut_%s.bin" % name), "wb") as handle:
                    handle.write(bytes([selector]) + data[: len(data) // 2])
        out = os.path.join(corpus, "jt_stream")
        os.makedirs(out, exist_ok=True)
        for line in open(work + "/s/manifest.txt"):
            name, kind, _, path = line.split()
            if not name.startswith(("small.", "text20000.")):
                continue
            selector = 1 if kind.startswith("lzma") else 0
            with open(path, "rb") as handle:
                data = handle.read()
            with open(os.path.join(out, "seed_%s.bin" % name), "wb") as handle:
                handle.write(bytes([selector]) + data)


if __name__ == "__main__":
    main()
