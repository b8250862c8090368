#!/usr/bin/env python3
"""Structure judge of IGES files in the fixed 80-column form.

Checks what any reader relies on, without interpreting geometry: record
length, section letters and order, sequence numbers, directory entries in
pairs with matching types, parameter pointers and line counts against the
parameter section, back-pointers of every parameter line, each parameter
line owned by exactly one entity, parameters starting with the entity type,
the global section ending with its record delimiter, and the terminate
line's counts. Prints a JSON summary; exits 1 when a check fails.

Usage: iges_structure.py FILE [--entries N] [--types T:N,T:N...]
"""
import argparse
import json
import re
import sys


def split_fields(text, sep, end):
    """Fields of a section's text; Hollerith strings counted in bytes."""
    fields, pos, n = [], 0, len(text)
    while pos < n:
        while pos < n and text[pos] == ord(' '):
            pos += 1
        m = re.match(rb'(\d+)[Hh]', text[pos:pos + 12])
        if m:
            count = int(m.group(1))
            start = pos + len(m.group(0))
            if start + count > n:
                raise ValueError('Hollerith string runs past the section')
            fields.append(text[start:start + count])
            pos = start + count
            while pos < n and text[pos] == ord(' '):
                pos += 1
        else:
            start = pos
            while pos < n and text[pos] not in (sep, end):
                pos += 1
            fields.append(text[start:pos].strip())
        if pos >= n:
            raise ValueError('no record delimiter')
        if text[pos] == end:
            return fields
        pos += 1
    raise ValueError('no record delimiter')


def judge(path):
    errors = []
    with open(path, 'rb') as f:
        data = f.read()
    lines = data.split(b'\n')
    if lines and lines[-1] == b'':
        lines.pop()
    sections = {c: [] for c in 'SGDPT'}
    order = 'SGDPT'
    current = 0
    for number, raw in enumerate(lines, 1):
        line = raw[:-1] if raw.endswith(b'\r') else raw
        if len(line) != 80:
            errors.append('line %d has %d columns' % (number, len(line)))
            continue
        letter = chr(line[72])
        if letter not in order or order.index(letter) < current:
            errors.append('line %d: section letter %r out of place' % (number, letter))
            continue
        current = order.index(letter)
        seq = line[73:80].strip()
        if not seq.isdigit() or int(seq) != len(sections[letter]) + 1:
            errors.append('line %d: sequence number %r, expected %d' % (number, seq.decode('latin-1'), len(sections[letter]) + 1))
        sections[letter].append(line)
    for letter in 'SGDT':
        if not sections[letter]:
            errors.append('no %s section' % letter)

    sep, end = ord(','), ord(';')
    gtext = b''.join(l[:72] for l in sections['G'])
    if gtext.lstrip().startswith(b'1H'):
        sep = gtext.lstrip()[2]
    try:
        rest = gtext.lstrip()
        # the delimiters themselves are fields 1 and 2
        if rest.startswith(b'1H'):
            rest = rest[4:].lstrip()
            if rest.startswith(b'1H'):
                end = rest[2]
        gfields = split_fields(gtext, sep, end)
        if len(gfields) < 24:
            errors.append('global section has %d fields' % len(gfields))
    except ValueError as e:
        errors.append('global section: %s' % e)

    dlines, plines = sections['D'], sections['P']
    if len(dlines) % 2:
        errors.append('odd number of directory lines')
    owner = [0] * (len(plines) + 1)
    histogram = {}
    for i in range(0, len(dlines) - 1, 2):
        de = i + 1
        first, second = dlines[i], dlines[i + 1]
        try:
            etype, pstart = int(first[0:8]), int(first[8:16])
            etype2, pcount = int(second[0:8]), int(second[24:32])
        except ValueError:
            errors.append('D%d: directory fields are not integers' % de)
            continue
        if etype != etype2:
            errors.append('D%d: types %d and %d' % (de, etype, etype2))
        histogram[etype] = histogram.get(etype, 0) + 1
        if pstart < 1 or pcount < 1 or pstart + pcount - 1 > len(plines):
            errors.append('D%d: parameters P%d+%d outside the section' % (de, pstart, pcount))
            continue
        pieces = []
        for k in range(pstart, pstart + pcount):
            if owner[k]:
                errors.append('P%d owned by D%d and D%d' % (k, owner[k], de))
            owner[k] = de
            back = plines[k - 1][64:72].strip()
            if not back.isdigit() or int(back) != de:
                errors.append('P%d points back to %r, not D%d' % (k, back.decode('latin-1'), de))
            pieces.append(plines[k - 1][:64])
        text = b''.join(pieces)
        try:
            fields = split_fields(text, sep, end)
            if not fields or fields[0] != str(etype).encode():
                errors.append('D%d: parameters begin with %r' % (de, fields[0] if fields else b''))
        except ValueError as e:
            errors.append('D%d: %s' % (de, e))
    for k in range(1, len(plines) + 1):
        if not owner[k]:
            errors.append('P%d belongs to no entity' % k)

    if sections['T']:
        t = sections['T'][0]
        expected = b'S%7dG%7dD%7dP%7d' % tuple(len(sections[c]) for c in 'SGDP')
        if t[:32] != expected:
            errors.append('terminate line %r, expected %r' % (t[:32].decode('latin-1'), expected.decode()))
    return {
        'entries': len(dlines) // 2,
        'types': {str(k): v for k, v in sorted(histogram.items())},
        'lines': {c: len(sections[c]) for c in 'SGDPT'},
        'errors': errors[:50],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('file')
    parser.add_argument('--entries', type=int)
    parser.add_argument('--types', help='expected histogram, e.g. 116:4,322:1')
    args = parser.parse_args()
    result = judge(args.file)
    if args.entries is not None and result['entries'] != args.entries:
        result['errors'].append('%d entries, expected %d' % (result['entries'], args.entries))
    if args.types:
        expected = {k: int(v) for k, v in (p.split(':') for p in args.types.split(','))}
        if result['types'] != expected:
            result['errors'].append('types %s, expected %s' % (result['types'], expected))
    json.dump(result, sys.stdout, indent=1)
    sys.stdout.write('\n')
    return 1 if result['errors'] else 0


if __name__ == '__main__':
    sys.exit(main())
