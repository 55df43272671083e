#!/usr/bin/env python3
"""A second, deliberately naive model of the world's rules (plain nested loops,
no shortcuts) that prints the same dumps as tarnholt-replay, for cross-checks.

Usage: model.py [--trace] LEVEL.txt TAPE [N] [NEXT]
LEVEL.txt: 40 lines of 60 characters in the fixture notation ('!' a colour
outside the table, missing cells rwall); N the level number (1); NEXT 1 when
the next level's file exists (0). Exit status as tarnholt-replay's."""
import sys

ASCII = " @.YOob*#%x+"
EMPTY, PLAYER, GROUND, YEN, OEN, STONE, BOMB, DIAM, RWALL, FWALL, BOX, LIFE = range(12)
W, H = 1024, 768

class M:
    def __init__(s, rows, n, nextexists):
        s.kind = [[0]*40 for _ in range(60)]
        s.motion = [[0]*40 for _ in range(60)]
        s.smoke = [[6]*40 for _ in range(60)]
        s.b1 = [[0]*40 for _ in range(60)]
        s.b0 = [[0]*40 for _ in range(60)]
        s.moved = [[0]*40 for _ in range(60)]
        s.tiles = [[None]*40 for _ in range(60)]
        s.px = s.py = 0
        s.anim = 0; s.acted = 0; s.parity = 0
        s.lives = 3; s.bombs = 5; s.dia = s.yel = s.oli = 0
        s.phase = 'phase_play'; s.timer = False; s.msg = None
        s.left = s.top = 0
        s.n = n; s.nextexists = nextexists
        s.rows = rows
        s.start()

    def K(s, x, y):
        if 0 <= x < 60 and 0 <= y < 40: return s.kind[x][y]
        return RWALL
    def draw(s, c, r, x, y):
        if 0 <= x < 60 and 0 <= y < 40: s.tiles[x][y] = (c, r)
    def show(s, m):
        if s.msg is None: s.msg = m
    def cur(s): return s.b1 if s.parity == 1 else s.b0
    def oth(s): return s.b0 if s.parity == 1 else s.b1

    def start(s):
        tiles = {0:(5,6),1:(0,0),2:(0,5),3:(0,3),4:(0,4),5:(3,5),6:(0,1),7:(0,2),8:(1,5),9:(2,5),10:(5,5),11:(4,3)}
        for x in range(60):
            for y in range(40):
                ch = s.rows[y][x] if y < len(s.rows) and x < len(s.rows[y]) else '#'
                if ch == '!': continue
                k = ASCII.index(ch)
                s.kind[x][y] = k
                if k == PLAYER: s.px, s.py = x, y
                if k in (YEN, OEN):
                    s.motion[x][y] = 8
                    if k == YEN: s.yel += 1
                    else: s.oli += 1
                if k == DIAM: s.dia += 1
                s.draw(tiles[k][0], tiles[k][1], x, y)
        s.hplace(s.px); s.vplace(s.py)
        s.phase = 'phase_play'; s.timer = True

    def hplace(s, x):
        L = int((W - 30*x)/2) - int(30*x/2)
        s.left = 0 if L > 0 else (W-1800 if L < W-1800 else L)
    def vplace(s, y):
        T = int((H - 30*y)/2) - int(30*y/2)
        s.top = 30 if T > 30 else (H-1200 if T < H-1200 else T)

    def win_check(s):
        if s.phase == 'phase_life_lost': return False
        if s.dia + s.yel + s.oli != 0: return False
        s.timer = False
        s.phase = 'phase_level_done'
        if s.nextexists: s.show("You have passed level %d !!!" % s.n)
        else: s.show("Congratulations! You have passed all levels")
        return True

    def clear_moved(s):
        s.moved = [[0]*40 for _ in range(60)]

    def tick(s):
        s.acted = 0
        s.anim += 1
        if s.anim == 6: s.anim = 0
        # bomb pass
        s.clear_moved()
        for x in range(60):
            for y in range(40):
                if s.kind[x][y] != BOMB or s.moved[x][y] == BOMB: continue
                B = s.K(x, y+1)
                s.draw(s.anim, 1, x, y)
                if B == EMPTY:
                    s.kind[x][y+1] = BOMB; s.moved[x][y+1] = BOMB; s.motion[x][y+1] = 1; s.draw(s.anim, 1, x, y+1)
                    s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
                elif s.motion[x][y] == 1:
                    s.cur()[x][y] = 1
                else:
                    s.roll(x, y, B, BOMB, (s.anim, 1))
        for kind in (DIAM, STONE):
            s.clear_moved()
            for x in range(60):
                for y in range(40):
                    if s.kind[x][y] != kind or s.moved[x][y] == kind: continue
                    if kind == DIAM: s.draw(s.anim, 2, x, y)
                    B = s.K(x, y+1); Mv = s.motion[x][y]
                    if B == EMPTY or (Mv == 1 and B in (1, 3, 4, 6, 10, 11)):
                        if B == PLAYER:
                            s.cur()[x][y+1] = 1
                            s.lives -= 1; s.phase = 'phase_life_lost'
                            s.show("The diamond has been fell on you" if kind == DIAM else "The stone has been fell on you")
                        elif B == YEN: s.yel -= 1
                        elif B == OEN: s.oli -= 1
                        elif B in (BOMB, BOX, LIFE): s.cur()[x][y+1] = 1
                        s.kind[x][y+1] = kind; s.moved[x][y+1] = kind; s.motion[x][y+1] = 1
                        if kind == DIAM: s.draw(s.anim, 2, x, y+1)
                        else: s.draw(4 if B in (YEN, OEN) else 3, 5, x, y+1)
                        s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
                        if s.win_check(): return
                    else:
                        s.motion[x][y] = 0
                        s.roll(x, y, B, kind, (s.anim, 2) if kind == DIAM else (3, 5))
        s.yellow_pass()
        s.olive_pass()
        c = s.cur()
        for x in range(60):
            for y in range(40):
                if c[x][y] == 1: s.exploy(x, y)
        for x in range(60):
            for y in range(40):
                if s.smoke[x][y] < 6:
                    if s.kind[x][y] == EMPTY: s.draw(s.smoke[x][y], 6, x, y)
                    s.smoke[x][y] += 1
        s.parity = 1 - s.parity

    def roll(s, x, y, B, kind, tile):
        if B not in (STONE, BOMB, DIAM, RWALL): return
        for nx in (x+1, x-1):
            if s.K(nx, y) == EMPTY and s.K(nx, y+1) == EMPTY:
                s.kind[nx][y] = kind; s.moved[nx][y] = kind; s.motion[nx][y] = 1; s.draw(tile[0], tile[1], nx, y)
                s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
                return

    AHEAD = {2:(0,1,0), 4:(-1,0,3), 6:(1,0,1), 8:(0,-1,2)}
    RIGHT = {2:(-1,0,3), 4:(0,-1,2), 6:(0,1,0), 8:(1,0,1)}
    RT = {2:4, 4:8, 6:2, 8:6}
    LT = {2:6, 4:2, 6:8, 8:4}

    def catch(s, fx, fy, kind, h, x, y):
        s.lives -= 1; s.phase = 'phase_life_lost'; s.show("You have been caught by an enemy")
        s.cur()[fx][fy] = 1
        s.kind[fx][fy] = kind; s.moved[fx][fy] = kind; s.motion[fx][fy] = h
        s.kind[x][y] = EMPTY

    def yellow_pass(s):
        s.clear_moved()
        for x in range(60):
            for y in range(40):
                if s.kind[x][y] != YEN or s.moved[x][y] == YEN: continue
                h = s.motion[x][y]
                rdx, rdy, rc = s.RIGHT[h]
                if s.K(x+rdx, y+rdy) in (0, 1, 6, 10, 11):
                    s.draw(rc, 3, x, y)
                    h = s.RT[h]; s.motion[x][y] = h
                dx, dy, c = s.AHEAD[h]
                fx, fy = x+dx, y+dy
                F = s.K(fx, fy)
                if F == EMPTY:
                    s.kind[fx][fy] = YEN; s.moved[fx][fy] = YEN; s.motion[fx][fy] = h; s.draw(c, 3, fx, fy)
                    s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
                elif F == PLAYER: s.catch(fx, fy, YEN, h, x, y)
                elif F in (BOMB, BOX, LIFE): s.cur()[fx][fy] = 1
                else:
                    s.draw(c, 3, x, y); s.motion[x][y] = s.LT[h]

    def olive_pass(s):
        s.clear_moved()
        for x in range(60):
            for y in range(40):
                if s.kind[x][y] != OEN or s.moved[x][y] == OEN: continue
                h = s.motion[x][y]
                dx, dy, c = s.AHEAD[h]
                fx, fy = x+dx, y+dy
                F = s.K(fx, fy)
                if F == EMPTY:
                    s.kind[fx][fy] = OEN; s.moved[fx][fy] = OEN; s.motion[fx][fy] = h; s.draw(c, 4, fx, fy)
                    s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
                elif F == PLAYER: s.catch(fx, fy, OEN, h, x, y)
                elif F == LIFE: s.cur()[fx][fy] = 1
                else:
                    s.draw(c, 4, x, y); s.motion[x][y] = s.LT[h]

    def exploy(s, x, y):
        s.cur()[x][y] = 0
        for (dx, dy) in ((0,0),(-1,1),(-1,0),(-1,-1),(0,-1),(1,-1),(1,0),(1,1),(0,1)):
            cx, cy = x+dx, y+dy
            k = s.K(cx, cy)
            if k == RWALL: continue
            if k == PLAYER:
                s.lives -= 1; s.phase = 'phase_life_lost'; s.show("You have been losted from an explosive wave")
            elif k == YEN: s.yel -= 1
            elif k == OEN: s.oli -= 1
            elif k in (BOMB, BOX, LIFE):
                if (dx, dy) != (0, 0): s.oth()[cx][cy] = 1
            elif k == DIAM:
                s.dia -= 1
                if 0 <= s.px < 60 and 0 <= s.py < 40: s.oth()[s.px][s.py] = 1
                s.phase = 'phase_life_lost'
                s.show("The diamond has been destroyed by an explosive wave")
            s.kind[cx][cy] = 0; s.smoke[cx][cy] = 0
        s.win_check()

    def move_screen(s):
        if s.px in (7, 14, 21, 28, 35, 42, 49, 56): s.hplace(s.px)
        if s.py in (7, 14, 21, 28, 35): s.vplace(s.py)

    def moveplayer(s, d, eat, bomb):
        c, dx, dy = {2:(0,0,1), 4:(3,-1,0), 6:(1,1,0), 8:(2,0,-1)}[d]
        x, y = s.px, s.py
        tx, ty = x+dx, y+dy
        T = s.K(tx, ty)
        s.acted = 1
        if bomb:
            if s.bombs > 0 and T in (EMPTY, GROUND):
                s.bombs -= 1; s.kind[tx][ty] = BOMB; s.motion[tx][ty] = 0; s.draw(s.anim, 1, tx, ty)
            s.draw(c, 0, x, y)
            return
        if eat:
            if T in (0, 2, 7, 10, 11):
                if T == DIAM: s.dia -= 1
                elif T == BOX: s.bombs += 5
                elif T == LIFE: s.lives += 1
                s.kind[tx][ty] = EMPTY; s.draw(5, 6, tx, ty)
            s.draw(c, 0, x, y)
            s.win_check()
            return
        if T in (STONE, BOMB) and d in (4, 6) and s.K(x+2*dx, y) == EMPTY:
            p = x+2*dx
            if T == STONE: s.kind[p][y] = STONE; s.motion[p][y] = 0; s.draw(3, 5, p, y)
            else: s.kind[p][y] = BOMB; s.motion[p][y] = 0; s.draw(s.anim, 1, p, y)
            s.kind[tx][ty] = PLAYER; s.draw(c, 0, tx, ty)
            s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
            s.px = x+dx
            s.move_screen()
            return
        if T in (STONE, BOMB, RWALL, FWALL):
            s.draw(c, 0, x, y); return
        s.kind[x][y] = EMPTY; s.draw(5, 6, x, y)
        s.px, s.py = tx, ty
        s.move_screen()
        if T in (YEN, OEN):
            s.lives -= 1; s.cur()[tx][ty] = 1; s.phase = 'phase_life_lost'
            s.show("You have encountered an enemy")
            return
        if T == DIAM: s.dia -= 1
        elif T == BOX: s.bombs += 5
        elif T == LIFE: s.lives += 1
        s.kind[tx][ty] = PLAYER; s.draw(c, 0, tx, ty)
        s.win_check()

    def key(s, ev):
        if s.phase != 'phase_play' or s.acted: return
        if ev == 'T':
            s.b1[s.px][s.py] = 1; return
        d = {'L':4, 'R':6, 'U':8, 'D':2}[ev[-1]]
        pre = ev[:-1]
        s.moveplayer(d, 'e' in pre, 'b' in pre)

    def dump(s, t):
        out = ["tick %d" % t, "phase " + s.phase, "lives %d" % s.lives, "bombs %d" % s.bombs,
               "diamonds %d" % s.dia, "yellow %d" % s.yel, "olive %d" % s.oli, "player %d %d" % (s.px, s.py),
               "animframe %d" % s.anim, "blastparity %d" % s.parity, "camera %d %d" % (s.left, s.top),
               "message " + (s.msg if s.msg is not None else "-"), "kind"]
        for y in range(40): out.append(''.join(ASCII[s.kind[x][y]] for x in range(60)))
        for name, L in (("motion", s.motion), ("blast1", s.b1), ("blast0", s.b0), ("smoke", s.smoke)):
            out.append(name)
            for y in range(40): out.append(''.join(str(L[x][y]) for x in range(60)))
        out.append("tiles")
        for y in range(40):
            out.append(''.join('--' if s.tiles[x][y] is None else '%d%d' % s.tiles[x][y] for x in range(60)))
        out.append("end")
        return '\n'.join(out) + '\n'

def main():
    args = sys.argv[1:]
    trace = False
    if args[0] == '--trace': trace = True; args = args[1:]
    rows = open(args[0]).read().split('\n')
    tape = open(args[1]).read()
    n = int(args[2]) if len(args) > 2 else 1
    nextexists = len(args) > 3 and args[3] == '1'
    m = M(rows, n, nextexists)
    out = []
    t = 0
    if trace: out.append(m.dump(0))
    lines = tape.split('\n')
    if tape.endswith('\n'): lines = lines[:-1]
    if tape == '': lines = []
    pending = not trace
    for line in lines:
        if not m.timer: break
        line = line.split('#')[0]
        words = line.split()
        if len(words) == 1 and words[0].startswith('~'):
            evs, count = [], int(words[0][1:])
        else:
            evs, count = words, 1
        for e in evs:
            m.key(e); pending = True
        for _ in range(count):
            if not m.timer: break
            m.tick(); t += 1
            if trace: out.append(m.dump(t)); pending = False
    if pending: out.append(m.dump(t))
    sys.stdout.write(''.join(out))
    won = (not m.timer) and m.phase == 'phase_level_done'
    sys.exit(0 if won else 1)

main()
