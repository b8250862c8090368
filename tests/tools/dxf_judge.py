#!/usr/bin/python3
"""Judges a DXF file with ezdxf: loads it (strictly, or with the recover
loader when asked), audits it and counts the entities of its model space and
active paper space by type.

  dxf_judge.py FILE [--recover]

Prints "audit_errors N" and one "TYPE N" line per entity type. Exits 77 when
ezdxf is missing, 1 when the file does not load.
"""
import collections
import sys

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    sys.exit(77)


def main():
    path = sys.argv[1]
    try:
        if "--recover" in sys.argv[2:]:
            doc, _ = recover.readfile(path)
        else:
            doc = ezdxf.readfile(path)
    except Exception as error:  # any refusal of the loader is the verdict
        print("load_error", type(error).__name__, error)
        return 1
    auditor = doc.audit()
    print("audit_errors", len(auditor.errors))
    for error in auditor.errors:
        print("#", error.message)
    counts = collections.Counter(entity.dxftype() for entity in doc.modelspace())
    counts.update(entity.dxftype() for entity in doc.layouts.active_layout())
    for name, count in sorted(counts.items()):
        print(name, count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
