#!/usr/bin/env python3
"""iges_first_roots.py SOURCE.igs OUT.igs N

Writes the part of an IGES file up to its N-th trimmed surface (144): the
directory entries before it and their parameter lines, the start and global
sections as they are, a terminate line counting what was kept. Files that
list each surface after the entities it uses (as most exporters do) give a
file that reads as the first N surfaces of the whole.
"""
import sys
src, dst, nroots = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = open(src, newline='').read().split('\n')
lines = [l.rstrip('\r') for l in lines if l.strip()]
sec = {k: [l for l in lines if len(l) >= 73 and l[72] == k] for k in 'SGDPT'}
D = sec['D']
count = 0; cut = None
for i in range(0, len(D), 2):
    if D[i][0:8].strip() == '144':
        count += 1
        if count == nroots:
            cut = i + 2; break
D = D[:cut]
last_d = cut - 1  # sequence number of the last kept D line
P = [l for l in sec['P'] if int(l[64:72]) <= last_d]
def seq(l, k, n):
    return l[:72] + k + '%7d' % n
out = sec['S'] + sec['G'] + D + [seq(l, 'P', n + 1) for n, l in enumerate(P)]
t = 'S%7dG%7dD%7dP%7d' % (len(sec['S']), len(sec['G']), len(D), len(P))
out.append(t.ljust(72) + 'T' + '%7d' % 1)
open(dst, 'w', newline='').write('\r\n'.join(out) + '\r\n' if '\r' in open(src, newline='').read(200) else '\n'.join(out) + '\n')
print(len(D)//2, 'entities', len(P), 'P lines')
