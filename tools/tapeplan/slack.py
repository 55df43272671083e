#!/usr/bin/env python3
"""How much timing slack a winning tape has, action by action.

  slack.py [--replay BIN] [--max M] [--wait-more W] [--all] [N ...]

For built-in level N, the tape src/levelNN.tape is replayed by the real
tarnholt-replay with each run of key presses (the first press after idle
ticks, with the presses straight after it) shifted: d idle ticks inserted
before it (later by d), or d of the idle ticks before it removed (earlier
by d), d = 1..M. A player who is late waits less afterwards: the shift is
taken up by one of the next four stretches of idle ticks, or by none; or
the player waits up to W (--wait-more, 150) ticks longer before the next run
of presses, re-timing it (that run's own window is measured separately). A
shift counts as winning if any of those wins.

The window of a run is 1 + the number of consecutive shifts on each side
that still win: the number of ticks a player has to press that key in
('+': at least that, the tape has no idle ticks before it to take away).
A run is timed when a shift of M or less loses. The narrowest window of
each level is printed, with its timed runs (--all: every run).
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SRC = os.path.join(ROOT, 'assets', 'levels', 'src')


def parse(text):
    """The tape as one entry per tick: (events, comment)."""
    ticks = []
    for raw in text.split('\n'):
        line, _, note = raw.partition('#')
        line = line.strip()
        if line.startswith('~'):
            ticks += [('', note.strip())] + [('', '')] * (int(line[1:]) - 1)
        else:
            ticks.append((line, note.strip()))
    if text.endswith('\n') and ticks and ticks[-1] == ('', ''):
        ticks.pop()
    return ticks


def render(ticks):
    return '\n'.join(ev for ev, _ in ticks) + '\n'


class Judge:
    def __init__(self, binary, level):
        self.binary = binary
        self.level = level
        self.fd, self.path = tempfile.mkstemp(suffix='.tape')
        os.close(self.fd)
        self.runs = 0

    def wins(self, ticks):
        with open(self.path, 'w') as f:
            f.write(render(ticks))
        self.runs += 1
        r = subprocess.run([self.binary, '--builtin', str(self.level), self.path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return r.returncode == 0

    def close(self):
        os.unlink(self.path)


def idle_runs(ticks, i, limit):
    """(start, length) of the first `limit` stretches of idle ticks after the
    run of presses starting at i."""
    runs = []
    j = i
    while j < len(ticks) and len(runs) < limit:
        if ticks[j][0]:
            j += 1
            continue
        k = j
        while k < len(ticks) and not ticks[k][0]:
            k += 1
        runs.append((j, k - j))
        j = k
    return runs


def shifted(ticks, i, d, absorb):
    """The tape with the presses from i on moved by d ticks (d < 0: earlier),
    the idle stretch starting at `absorb` taking up the shift (None: nothing
    does, everything after moves); None when it cannot be done."""
    n = abs(d)
    if d < 0 and (i < n or any(ev for ev, _ in ticks[i - n:i])):
        return None
    before = ticks[:i] if d >= 0 else ticks[:i - n]
    mid = [('', '')] * n if d >= 0 else []
    after = ticks[i:]
    if absorb is not None:
        k = absorb - i
        if d >= 0:
            after = after[:k] + after[k + n:]
        else:
            after = after[:k] + [('', '')] * n + after[k:]
    return before + mid + after


def wins_shifted(judge, ticks, i, d, runs, wait_more):
    """Whether a player off by d ticks at i can still win by waiting less
    (or more) at one of the next idle stretches, or at none, or by waiting
    up to wait_more ticks longer before the next run of presses (re-timing
    the next timed action, which has its own window)."""
    tried = False
    for start, length in runs + [(None, None)]:
        if d > 0 and start is not None and length < d:
            continue
        t = shifted(ticks, i, d, start)
        if t is None:
            return None
        tried = True
        if judge.wins(t):
            return True
    if not tried:
        return None
    if runs and wait_more:
        start, length = runs[0]
        j = start + length + d  # the next run, in the shifted tape
        t = shifted(ticks, i, d, None)
        for e in range(1, wait_more + 1):
            if judge.wins(t[:j] + [('', '')] * e + t[j:]):
                return True
    return False


def window(judge, ticks, i, m, wait_more, nruns=4):
    runs = idle_runs(ticks, i, nruns)
    late = 0
    for d in range(1, m + 1):
        if not wins_shifted(judge, ticks, i, d, runs, wait_more):
            break
        late = d
    early = 0
    capped = False  # the tape has no more idle ticks to take away before it
    for d in range(1, m + 1):
        ok = wins_shifted(judge, ticks, i, -d, runs, wait_more)
        if ok is None:
            capped = True
            break
        if not ok:
            break
        early = d
    return early, late, capped


def where(ticks, i):
    """The plan command the action belongs to: the last comment at or before it."""
    for j in range(i, -1, -1):
        if ticks[j][1]:
            return ticks[j][1]
    return ''


def level_report(binary, n, m, wait_more, show_all, out):
    text = open(os.path.join(SRC, 'level%02d.tape' % n)).read()
    ticks = parse(text)
    judge = Judge(binary, n)
    try:
        if not judge.wins(ticks):
            out.write('level %2d: the tape does not win\n' % n)
            return None
        narrow = 2 * m + 1
        rows = []
        for i, (ev, _) in enumerate(ticks):
            # a run of key presses is played as a whole: time its first one
            if not ev or (i > 0 and ticks[i - 1][0]):
                continue
            early, late, capped = window(judge, ticks, i, m, wait_more)
            w = 1 + early + late
            timed = late < m or (early < m and not capped)
            if timed:
                narrow = min(narrow, w)
            if show_all or timed:
                rows.append((i + 1, ev, '%d%s' % (w, '+' if capped else ''), early, late, where(ticks, i)))
        out.write('level %2d: narrowest window %d tick(s)  [%d ticks, %d replays]\n'
                  % (n, narrow, len(ticks), judge.runs))
        for tick, ev, w, early, late, note in rows:
            out.write('    tick %4d %-4s window %-3s (-%d/+%d)  %s\n' % (tick, ev, w, early, late, note))
        out.flush()
        return narrow
    finally:
        judge.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('levels', type=int, nargs='*', default=list(range(1, 31)))
    ap.add_argument('--replay', default=os.path.join(ROOT, 'build', 'bin', 'tarnholt-replay'))
    ap.add_argument('--max', type=int, default=3, help='largest shift tried each way')
    ap.add_argument('--wait-more', type=int, default=150,
                    help='longest extra wait tried before the next run after a shift')
    ap.add_argument('--all', action='store_true', help='list every action, not only the timed ones')
    a = ap.parse_args()
    worst = {}
    for n in a.levels:
        worst[n] = level_report(a.replay, n, a.max, a.wait_more, a.all, sys.stdout)
    print('summary: ' + ' '.join('%d:%s' % (n, w) for n, w in worst.items()))


if __name__ == '__main__':
    main()
