#!/usr/bin/env python3
"""Runs random crowded levels with random tapes through tarnholt-replay and
through the reference model (reference_world.py, written separately from the
engine), and fails on the first dump or exit status that differs.

usage: random_levels_test.py REPLAY [CASES] [SEED]"""
import os, random, struct, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(__file__))
import reference_world as model
import shutil

COLOURS = [(0,0,0),(0,255,0),(128,0,0),(255,255,0),(128,128,0),(128,128,128),(0,128,128),(0,0,255),(255,0,0),(255,0,255),(192,192,192),(255,255,255)]

def write_bmp(path, cells):
    """A 60 x 40 24-bit level; a cell of None gets a colour outside the table."""
    w, h = 60, 40
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        r = bytearray()
        for x in range(w):
            kd = cells[x * 40 + y]
            c = COLOURS[kd] if kd is not None else (127, 0, 0)
            r += bytes((c[2], c[1], c[0]))
        r += b'\0' * (row - len(r))
        data += r
    hdr = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(hdr + info + data)

def random_level(rng):
    calm = 1 + 4 * (rng.random() < 0.3)  # some levels with more ground, so the player lives longer
    weights = [(0, 30), (2, 25 * calm), (3, 4), (4, 4), (5, 12), (6, 6), (7, 8), (8, 3), (9, 4), (10, 2), (11, 2), (None, 1)]
    kinds = [k for k, w in weights for _ in range(w)]
    cells = [0] * 2400
    for x in range(60):
        for y in range(40):
            if x in (0, 59) or y in (0, 39):
                cells[x * 40 + y] = 8
            else:
                cells[x * 40 + y] = rng.choice(kinds)
    # a smaller crowded region near the player makes interactions likely
    players = rng.choice([1, 1, 1, 1, 0, 2])
    spots = [(rng.randrange(2, 58), rng.randrange(2, 38)) for _ in range(players)]
    for x, y in spots:
        cells[x * 40 + y] = 1
    if rng.random() < 0.2:  # break the border sometimes
        for _ in range(rng.randrange(1, 20)):
            x, y = rng.choice([(0, rng.randrange(40)), (59, rng.randrange(40)), (rng.randrange(60), 0), (rng.randrange(60), 39)])
            cells[x * 40 + y] = rng.choice([0, 5, 6, 7, 3, 4, 1])
    if rng.random() < 0.1:  # a few-target level that can be won quickly
        for i in range(2400):
            if cells[i] in (3, 4, 7):
                cells[i] = 0
        if spots and rng.random() < 0.5:  # the last target right beside the player
            x, y = spots[-1]
            cells[(x + rng.choice([-1, 1])) * 40 + y] = 7
        else:
            cells[rng.randrange(1, 59) * 40 + rng.randrange(1, 39)] = rng.choice([7, 3, 4])
    return cells

def random_tape(rng):
    evs = ['L', 'R', 'U', 'D', 'eL', 'eR', 'eU', 'eD', 'bL', 'bR', 'bU', 'bD', 'ebL', 'beD', 'T']
    lines = []
    for _ in range(rng.randrange(1, 120)):
        r = rng.random()
        if r < 0.25:
            lines.append('')
        elif r < 0.3:
            lines.append('~%d' % rng.randrange(1, 6))
        else:
            lines.append(' '.join(rng.choice(evs) for _ in range(rng.randrange(1, 3))))
    return lines

def main():
    replay = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    bad = 0
    for case in range(count):
        cells = random_level(rng)
        tape = random_tape(rng)
        n = rng.randrange(1, 40)
        nxt = rng.random() < 0.5
        trace = rng.random() < 0.3
        d = tempfile.mkdtemp()
        write_bmp(os.path.join(d, 'level%d.bmp' % n), cells)
        if nxt:
            write_bmp(os.path.join(d, 'level%d.bmp' % (n + 1)), cells)
        open(os.path.join(d, 'tape'), 'w').write('\n'.join(tape) + '\n')
        args = [replay] + (['--trace'] if trace else []) + [os.path.join(d, 'level%d.bmp' % n), os.path.join(d, 'tape')]
        p = subprocess.run(args, capture_output=True, text=True)
        mcells = [c for c in cells]
        exp, code = model.run(mcells, tape, internal=False, levelnumber=n, next_exists=nxt, trace=trace)
        if p.stdout == exp and p.returncode == code:
            shutil.rmtree(d)
        else:
            bad += 1
            print('case %d differs (seed %d): exit %d vs %d; kept in %s' % (case, seed, p.returncode, code, d))
            a, b = p.stdout.splitlines(), exp.splitlines()
            for i, (x, y) in enumerate(zip(a, b)):
                if x != y:
                    print('  line %d\n   tool : %s\n   model: %s' % (i, x, y)); break
            else:
                print('  lengths %d vs %d' % (len(a), len(b)))
            if bad > 5: break
    print('%d cases, %d differ' % (count, bad))
    return 1 if bad else 0

sys.exit(main())
