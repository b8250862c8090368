#!/usr/bin/env python3
"""Seeds of the JT fuzz targets from the judges' output.

Usage: make_jt_seeds.py CORPUS_DIR   (tests/data/corpus)

Writes CORPUS_DIR/jt_packet/ (a selector byte, then a packet written by
tests/tools/jt_packets.py), CORPUS_DIR/jt_stream/ (a selector byte, then
a block written by tests/tools/jt_stream_blocks.py, the damaged ones among
them), CORPUS_DIR/jt_mesh/ and CORPUS_DIR/jt_vertex/ (a selector byte, then
a mesh record or a vertex array written by tests/tools/jt_mesh.py, cut ones
among them) and CORPUS_DIR/jt_file/ (whole JT 9 and 10 files written by
tests/tools/make_jt.py, with PMI, primitive-set and XT B-rep segments). The
selector bytes are decoded by tests/fuzz/Fuzz_Jt.hxx.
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
        mesh_seeds(corpus, work)
        file_seeds(corpus, work)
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


def write_seed(out, name, selector, data, cut):
    with open(os.path.join(out, "seed_%s.bin" % name), "wb") as handle:
        handle.write(bytes([selector]) + data)
    if cut:
        with open(os.path.join(out, "cut_%s.bin" % name), "wb") as handle:
            handle.write(bytes([selector]) + data[: len(data) * 2 // 3])


def mesh_seeds(corpus, work):
    subprocess.run([sys.executable, os.path.join(tools, "jt_mesh.py"), work + "/m"], check=True)
    out = os.path.join(corpus, "jt_mesh")
    os.makedirs(out, exist_ok=True)
    for line in open(work + "/m/meshes.txt"):
        name, major, order, path, _ = line.split()
        if name not in ("tetrahedron", "disc", "two_components", "pyramid9", "pyramid65", "torus20"):
            continue
        selector = (1 if major == "10" else 0) | (2 if order == "be" else 0)
        with open(path, "rb") as handle:
            write_seed(out, "%s.jt%s" % (name, major), selector, handle.read(), name == "disc")
    out = os.path.join(corpus, "jt_vertex")
    os.makedirs(out, exist_ok=True)
    loaders = {"coords quantized": 0, "normals quantized": 1, "coords compressed": 2, "normals compressed": 3}
    for line in open(work + "/m/vertices.txt"):
        name, major, order, kind, form, path = line.split()[:6]
        selector = loaders[kind + " " + form] | ((int(major) - 8) << 2) | (16 if order == "be" else 0)
        with open(path, "rb") as handle:
            write_seed(out, name, selector, handle.read(), name in ("coords9", "normals10-6"))


def file_seeds(corpus, work):
    out = os.path.join(corpus, "jt_file")
    os.makedirs(out, exist_ok=True)
    for form, names in (("", ("scene9le", "scene10be")), ("plain", ("scene9be", "scene10le"))):
        folder = os.path.join(work, "f" + form)
        subprocess.run([sys.executable, os.path.join(tools, "make_jt.py"), folder] + ([form] if form else []),
                       check=True)
        for name in names:
            with open(os.path.join(folder, name + ".jt"), "rb") as handle:
                data = handle.read()
            with open(os.path.join(out, "seed_%s%s.jt" % (name, "_" + form if form else "")), "wb") as handle:
                handle.write(data)


if __name__ == "__main__":
    main()
