#!/usr/bin/env python3
"""Random levels (crowded, sparse, some without the wall border) and random
tapes, played by tarnholt-replay and by model.py; any difference in the
dumps or the exit status is reported and its files kept.
Usage: crosscheck.py REPLAY_BINARY FIRST_SEED END_SEED [WORKDIR]"""
import random, subprocess, sys, os, shutil
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mkbmp import write
BIN = sys.argv[1]
WORK = sys.argv[4] if len(sys.argv) > 4 else '/tmp/tarnholt-crosscheck'
def level(rng):
    if rng.random() < 0.3:
        # sparse: ground, a player, diamonds and maybe an enemy or a stone over him
        rows = ['#'*60] + ['#' + ''.join(rng.choice('......  ') for _ in range(58)) + '#' for _ in range(38)] + ['#'*60]
        x, y = rng.randrange(2, 40), rng.randrange(2, 37)
        def put(x, y, c):
            rows[y] = rows[y][:x] + c + rows[y][x+1:]
        put(x, y, '@')
        for i in range(rng.randrange(1, 4)): put(x + 1 + rng.randrange(0, 6), y, '*')
        if rng.random() < 0.5: put(x + rng.randrange(1, 5), y - 2, rng.choice('oOY*b'))
        if rng.random() < 0.3: put(x + rng.randrange(1, 5), y + 1, rng.choice('Y+x'))
        return rows
    mixes = ["   ...oo**bYOxx+%#", "    ....oooo****YYYOOO%#b", "  ..o*bYOx+!", "      ....oo*YO"]
    mix = rng.choice(mixes)
    rows = []
    border = rng.random() < 0.8
    for y in range(40):
        r = ''
        for x in range(60):
            if border and (x in (0, 59) or y in (0, 39)): r += '#'
            else: r += rng.choice(mix)
        rows.append(r)
    if rng.random() < 0.9:
        x, y = rng.randrange(1, 59), rng.randrange(1, 39)
        rows[y] = rows[y][:x] + '@' + rows[y][x+1:]
    return rows
def tape(rng):
    lines = []
    for _ in range(rng.randrange(0, 60)):
        r = rng.random()
        if r < 0.15: lines.append('')
        elif r < 0.2: lines.append('~%d' % rng.randrange(1, 6))
        elif r < 0.25: lines.append('# c')
        else:
            evs = [rng.choice(['L','R','R','R','R','eR','U','D','eL','eR','eU','eD','bL','bR','bU','bD','ebL','beR','T']) for _ in range(rng.randrange(1, 3))]
            lines.append(' '.join(evs) + (' # x' if rng.random() < 0.1 else ''))
    return '\n'.join(lines) + ('\n' if rng.random() < 0.8 else '')
def run(seed):
    rng = random.Random(seed)
    rows = level(rng)
    n = rng.randrange(1, 5)
    d = os.path.join(WORK, str(seed))
    os.makedirs(d, exist_ok=True)
    for f in os.listdir(d): os.remove(os.path.join(d, f))
    open(d + '/level.txt', 'w').write('\n'.join(rows))
    write(rows, d + '/level%d.bmp' % n)
    nextexists = rng.random() < 0.5
    if nextexists: write(rows, d + '/level%d.bmp' % (n + 1))
    open(d + '/t', 'w').write(tape(rng))
    trace = rng.random() < 0.5
    a = subprocess.run([BIN] + (['--trace'] if trace else []) + [d + '/level%d.bmp' % n, d + '/t'], capture_output=True)
    b = subprocess.run(['python3', os.path.join(HERE, 'model.py')] + (['--trace'] if trace else []) + [d + '/level.txt', d + '/t', str(n), '1' if nextexists else '0'], capture_output=True)
    if a.stdout != b.stdout or a.returncode != b.returncode:
        print('DIFF seed', seed, a.returncode, b.returncode, b.stderr.decode()[-500:])
        open(d + '/a.out', 'wb').write(a.stdout); open(d + '/b.out', 'wb').write(b.stdout)
        return False
    shutil.rmtree(d)
    global wins
    wins += a.returncode == 0
    return True
wins = 0
bad = 0
lo, hi = int(sys.argv[2]), int(sys.argv[3])
for s in range(lo, hi):
    r = run(s)
    if r is False: bad += 1
    if bad > 3: break
print('done', hi - lo, 'bad', bad, 'wins', wins)
