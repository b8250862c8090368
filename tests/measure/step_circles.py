#!/usr/bin/env python3
"""Prints the circles that the edges of a STEP file lie on, as the file states them.

For every EDGE_CURVE whose curve is a CIRCLE: one line "radius cx cy cz ax ay az",
the radius and the centre and axis of the circle's AXIS2_PLACEMENT_3D, in the
file's own numbers. Reads the data section only; knows nothing of the reader
under test.

Usage: step_circles.py FILE [--expect LIST]
With --expect, compares the lines with those of LIST (the list the tests
read) and exits 1 when they differ.
"""
import re
import sys


def entities(text):
    data = text[text.index('DATA;') + 5:]
    data = data[:data.index('ENDSEC;')]
    result = {}
    start, quoted = 0, False
    for pos, ch in enumerate(data):
        if ch == "'":
            quoted = not quoted
        elif ch == ';' and not quoted:
            record = ' '.join(data[start:pos].split())
            start = pos + 1
            match = re.match(r"#(\d+)\s*=\s*(.*)$", record)
            if match:
                result[int(match.group(1))] = match.group(2)
    return result


def args(body):
    """Top-level arguments of a simple entity TYPE(a,b,...)."""
    inner = body[body.index('(') + 1:body.rindex(')')]
    out, depth, word, quoted = [], 0, '', False
    for ch in inner:
        if ch == "'":
            quoted = not quoted
        if not quoted and ch == '(':
            depth += 1
        elif not quoted and ch == ')':
            depth -= 1
        if not quoted and depth == 0 and ch == ',':
            out.append(word.strip())
            word = ''
        else:
            word += ch
    out.append(word.strip())
    return out


def ref(word):
    return int(word.lstrip('#'))


def numbers(word):
    return [float(v) for v in word.strip('()').split(',')]


def circles(path):
    ents = entities(open(path, encoding='latin-1').read())
    lines = []
    for key in sorted(ents):
        body = ents[key]
        if not body.startswith('EDGE_CURVE('):
            continue
        curve = ents[ref(args(body)[3])]
        if not curve.startswith('CIRCLE('):
            continue
        _, placement, radius = args(curve)
        origin, axis, _ = args(ents[ref(placement)])[1:4]
        centre = numbers(args(ents[ref(origin)])[1])
        direction = numbers(args(ents[ref(axis)])[1]) if axis != '$' else [0.0, 0.0, 1.0]
        lines.append(' '.join(repr(v) for v in [float(radius)] + centre + direction))
    return lines


def main():
    lines = circles(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == '--expect':
        expected = open(sys.argv[3], encoding='ascii').read().split('\n')
        expected = [line for line in expected if line]
        if expected != lines:
            print('circles differ from', sys.argv[3])
            sys.exit(1)
        print(len(lines), 'circles as expected')
        return
    print('\n'.join(lines))


if __name__ == '__main__':
    main()
