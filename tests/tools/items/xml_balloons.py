#!/usr/bin/env python3
"""Lists the balloon notes of an XmlXCAF document with the number of items
each refers to, one "<comment> <references>" line per note, sorted.

Reads the file with the standard XML parser only: a label element holds an
element per attribute, named after the attribute's type; a note's graph node
lists the items it refers to as the items of its "children" list."""
import sys
import xml.etree.ElementTree as ET


def main(path):
    rows = []
    for label in ET.parse(path).getroot().iter("label"):
        balloon = label.find("XCAFDoc_NoteBalloon")
        if balloon is None:
            continue
        references = 0
        for node in label.findall("XCAFDoc_GraphNode"):
            children = node.find("children")
            if children is not None:
                references += len(children.findall("item"))
        rows.append((balloon.get("comment"), references))
    for comment, references in sorted(rows):
        print(comment, references)


if __name__ == "__main__":
    main(sys.argv[1])
