#!/usr/bin/env python3
"""Plan and check level tapes.

  tapeplan.py plan LEVEL.txt PLAN.txt [-o TAPE]   turn a plan into a tape
  tapeplan.py check LEVEL.txt TAPE                play a tape on the model

A plan holds one command per line ('#' comments):
  go X Y        walk to cell (X, Y), dodging falling objects and enemies
  get           collect every diamond that can be reached, nearest first
  wait [N]      idle until nothing falls (at most N ticks, default 60)
  idle N        idle exactly N ticks
  L R U D eL bR ...   raw key presses, one per tick; a suffix *N repeats (R*4)
  .             one idle tick
  await [N]     idle until one more diamond or enemy is gone (at most N ticks)
  timed N TOKENS...   idle k ticks (the least k <= N that works) and then press
                the tokens, so that within 90 quiet ticks afterwards one more
                diamond or enemy is gone and the player lives; then idle until
                it is gone
  timed-mid N TOKENS...   the same, but k is the middle of the first run of
                at least five delays that work (else of the longest run): the
                tape keeps clear of the edges of the window
The tape written is checked on the model; the real check is tarnholt-replay.
"""
import argparse
import collections
import sys

import sim

# Boxes and lives are walked into only when they are the target: in a level
# they are often fuses or lures.
PASSABLE = (sim.EMPTY, sim.GROUND, sim.DIAMOND)
STEP = {'D': 1, 'U': -1, 'L': -40, 'R': 40}


def read_rows(path):
    rows = open(path).read().split('\n')
    while rows and rows[-1] == '':
        rows.pop()
    return rows


def near_enemy(w, i):
    k = w.kind
    return any(k[i + s] in (sim.YEN, sim.OEN) for s in (1, -1, 40, -40))


def bfs(w, target, avoid_enemies=True, ground_ok=True):
    """Directions of a shortest walk from the player to target on the current map."""
    start = w.player
    prev = {start: None}
    q = collections.deque([start])
    k = w.kind
    ok = PASSABLE if ground_ok else (sim.EMPTY, sim.DIAMOND)
    while q:
        i = q.popleft()
        if i == target:
            path = []
            while prev[i] is not None:
                j, d = prev[i]
                path.append(d)
                i = j
            return path[::-1]
        for d, s in STEP.items():
            j = i + s
            if j in prev or not (0 <= j < 2400):
                continue
            if k[j] not in ok and not (j == target and k[j] in (sim.BOX, sim.LIFE)):
                # a moving enemy is only in the way for now; the survival
                # check keeps the player from stepping into it
                if avoid_enemies or k[j] not in (sim.YEN, sim.OEN):
                    continue
            if avoid_enemies and near_enemy(w, j) and j != target:
                continue
            prev[j] = (i, d)
            q.append(j)
    return None


def step(w, tok):
    w2 = w.copy()
    if tok != '.':
        w2.act(tok)
    if w2.phase == sim.PLAY:
        w2.tick()
    return w2


def alive(w):
    return w.phase != sim.LOST


def survives(w, depth, hint=None):
    if w.phase == sim.DONE or depth == 0:
        return alive(w)
    order = ([hint] if hint else []) + ['.', 'L', 'R', 'U', 'D']
    for t in order:
        w2 = step(w, t)
        if alive(w2) and survives(w2, depth - 1):
            return True
    return False


class Planner:
    def __init__(self, w, lookahead=2):
        self.w = w
        self.tape = []  # (token, comment)
        self.lookahead = lookahead

    def push(self, tok, note=''):
        self.w = step(self.w, tok)
        self.tape.append((tok, note))
        if self.w.phase == sim.LOST:
            raise SystemExit('died at tick %d (%s) after %r' % (self.w.ticks, self.w.why, tok))

    def done(self):
        return self.w.phase == sim.DONE

    def go(self, x, y, note, soft=False):
        target = x * 40 + y
        stalls = 0
        while self.w.player != target and not self.done():
            path = bfs(self.w, target) or bfs(self.w, target, avoid_enemies=False)
            if path is None:
                stalls += 1
                if soft and stalls > 3:
                    return False
                if stalls > 40:
                    raise SystemExit('no way to %d,%d from %s\n%s' % (x, y, self.w.pos(), '\n'.join(self.w.rows())))
                self.push('.', note)
                continue
            nxt = path[1] if len(path) > 1 else None
            for cand in [path[0], '.'] + [d for d in 'LRUD' if d != path[0]]:
                w2 = step(self.w, cand)
                if alive(w2) and survives(w2, self.lookahead, nxt if cand == path[0] else path[0]):
                    break
            else:
                raise SystemExit('every move from %s dies\n%s' % (self.w.pos(), '\n'.join(self.w.rows())))
            if cand != path[0]:
                stalls += 1
                if soft and stalls > 20:
                    return False
                if stalls > 60:
                    raise SystemExit('stuck on the way to %d,%d at %s' % (x, y, self.w.pos()))
            self.push(cand, note)
            note = ''
        return True

    def get(self):
        skip = {}
        while self.w.diamonds and not self.done():
            best = None
            for avoid in (True, False):
                for i in range(2400):
                    if self.w.kind[i] == sim.DIAMOND and skip.get(i, -1) < self.w.ticks:
                        p = bfs(self.w, i, avoid)
                        if p is not None and (best is None or len(p) < len(best[1])):
                            best = (i, p)
                if best:
                    break
            if best is None:
                return  # the rest lies behind something still closed
            x, y = divmod(best[0], 40)
            if not self.go(x, y, 'get %d %d' % (x, y), soft=True):
                skip[best[0]] = self.w.ticks + 10  # blocked for now: try the others first

    def wait(self, n, note):
        for _ in range(n):
            if self.w.settled() or self.done():
                break
            self.push('.', note)
            note = ''

    def await_target(self, limit, note):
        before = self.w.diamonds + self.w.yellow + self.w.olive
        for _ in range(limit):
            if self.done() or self.w.diamonds + self.w.yellow + self.w.olive < before:
                return
            self.push('.', note)
            note = ''
        raise SystemExit('nothing was won within %d ticks (%s)' % (limit, note))

    def timed(self, limit, tokens, note, mid=False):
        def targets(w):
            return w.diamonds + w.yellow + w.olive
        before = targets(self.w)
        ks = range(limit + 1)
        if mid:
            # the middle of the first run of at least five delays that work
            # (or of the longest run), so that the tape keeps clear of the
            # ticks that lose
            good = [k for k in ks if self.works(k, tokens, targets, before)]
            if not good:
                raise SystemExit('no timing up to %d works for %s' % (limit, note))
            runs = [[good[0]]]
            for k in good[1:]:
                if k == runs[-1][-1] + 1:
                    runs[-1].append(k)
                else:
                    runs.append([k])
            wide = [r for r in runs if len(r) >= 5] or [max(runs, key=len)]
            ks = [wide[0][len(wide[0]) // 2]]
        for k in ks:
            if self.works(k, tokens, targets, before):
                for _ in range(k):
                    self.push('.', note)
                    note = ''
                for t in tokens:
                    if not self.done():
                        self.push(t, note)
                        note = ''
                while not self.done() and targets(self.w) >= before:
                    self.push('.')
                return
        raise SystemExit('no timing up to %d works for %s' % (limit, note))

    def works(self, k, tokens, targets, before):
        """Whether k idle ticks and then the tokens lead, within 90 quiet
        ticks, to one more target gone with the player alive."""
        w = self.w
        for _ in range(k):
            w = step(w, '.')
        ok = alive(w)
        for t in tokens:
            if not ok or w.phase == sim.DONE:
                break
            w = step(w, t)
            ok = alive(w)
        for _ in range(90):
            if not ok or w.phase == sim.DONE or targets(w) < before:
                break
            w = step(w, '.')
            ok = alive(w)
        return ok and (w.phase == sim.DONE or targets(w) < before)

    def run(self, plan_lines):
        for raw in plan_lines:
            line = raw.split('#', 1)[0].strip()
            if not line or self.done():
                continue
            parts = line.split()
            cmd = parts[0]
            if cmd == 'go':
                self.go(int(parts[1]), int(parts[2]), line)
            elif cmd == 'get':
                self.get()
            elif cmd == 'wait':
                self.wait(int(parts[1]) if len(parts) > 1 else 60, line)
            elif cmd == 'await':
                self.await_target(int(parts[1]) if len(parts) > 1 else 200, line)
            elif cmd in ('timed', 'timed-mid'):
                self.timed(int(parts[1]), parts[2:], line, mid=cmd == 'timed-mid')
            elif cmd == 'idle':
                for j in range(int(parts[1])):
                    self.push('.', line if j == 0 else '')
            else:
                note = line
                for tok in parts:
                    n = 1
                    if '*' in tok:
                        tok, n = tok.split('*')
                        n = int(n)
                    for _ in range(n):
                        self.push(tok, note)
                        note = ''
                        if self.done():
                            break


def format_tape(tape):
    out = []
    i = 0
    while i < len(tape):
        tok, note = tape[i]
        if tok == '.':
            j = i
            while j < len(tape) and tape[j][0] == '.' and (j == i or not tape[j][1]):
                j += 1
            n = j - i
            line = '~%d' % n if n > 1 else ''
            if note:
                line = (line + '  # ' + note) if line else '~1  # ' + note
            out.append(line)
            i = j
            continue
        out.append(tok + ('  # ' + note if note else ''))
        i += 1
    return '\n'.join(out) + '\n'


def parse_tape(text):
    ticks = []
    for raw in text.split('\n'):
        line = raw.split('#', 1)[0].strip()
        if line.startswith('~'):
            ticks += [[]] * int(line[1:])
        else:
            ticks.append(line.split())
    if text.endswith('\n') and ticks and ticks[-1] == []:
        ticks.pop()
    return ticks


def check(rows, text, verbose=False):
    w = sim.World(rows)
    for evs in parse_tape(text):
        for e in evs:
            w.act(e)
        if w.phase == sim.DONE:
            break
        w.tick()
        if w.phase != sim.PLAY:
            break
    return w


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('mode', choices=['plan', 'check'])
    ap.add_argument('level')
    ap.add_argument('file')
    ap.add_argument('-o')
    ap.add_argument('--lookahead', type=int, default=2)
    a = ap.parse_args()
    rows = read_rows(a.level)
    if a.mode == 'plan':
        p = Planner(sim.World(rows), a.lookahead)
        try:
            p.run(open(a.file).read().split('\n'))
        finally:
            text = format_tape(p.tape)
            if a.o:
                open(a.o, 'w').write(text)
            w = p.w
            print('ticks %d  phase %s  diamonds %d  yellow %d  olive %d  lives %d  bombs %d  player %s' % (
                len(p.tape), w.phase, w.diamonds, w.yellow, w.olive, w.lives, w.bombs, w.pos()))
            if w.phase != sim.DONE:
                print('\n'.join(w.rows()))
        w2 = check(rows, text)
        print('check:', w2.phase)
        sys.exit(0 if w2.phase == sim.DONE else 1)
    else:
        w = check(rows, open(a.file).read())
        print('ticks %d phase %s %s' % (w.ticks, w.phase, w.why))
        if w.phase != sim.DONE:
            print('\n'.join(w.rows()))
        sys.exit(0 if w.phase == sim.DONE else 1)


if __name__ == '__main__':
    main()
