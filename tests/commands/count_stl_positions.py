#!/usr/bin/python3
"""Prints the number of distinct vertex positions of a binary STL file.

Positions are compared by their twelve bytes, as they stand in the file.
"""
import struct
import sys


def main(path):
    with open(path, "rb") as stream:
        data = stream.read()
    (count,) = struct.unpack_from("<I", data, 80)
    if 84 + 50 * count > len(data):
        sys.exit("truncated file")
    positions = set()
    for index in range(count):
        record = 84 + 50 * index
        for corner in range(3):
            start = record + 12 + 12 * corner
            positions.add(data[start:start + 12])
    print(len(positions))


if __name__ == "__main__":
    main(sys.argv[1])
