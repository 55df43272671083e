#!/usr/bin/env python3
"""Independent reference model of the world's rules, producing the replay dump."""
import sys

W_SCREEN, H_SCREEN = 1024, 768
KINDS = [' ', '@', '.', 'Y', 'O', 'o', 'b', '*', '#', '%', 'x', '+']
ROLL = {5, 6, 7, 8}

def half(v):
    return int(v / 2)  # truncate toward zero

class World:
    def __init__(self, cells, internal, levelnumber, next_exists):
        # cells: list of 2400 kinds (x*40+y), or None for an unreadable level
        self.kind = [0] * 2400
        self.motion = [0] * 2400
        self.moved = [0] * 2400
        self.smoke = [0] * 2400
        self.b1 = [0] * 2400
        self.b0 = [0] * 2400
        self.tiles = [None] * 2400
        self.px = self.py = 0
        self.animframe = 0
        self.acted = 0
        self.parity = 0
        self.lives, self.bombs = 3, 5
        self.diamonds = self.yellow = self.olive = 0
        self.phase = 'phase_menu'
        self.timer = False
        self.message = None
        self.internal = internal
        self.next_exists = next_exists
        self.camera = (0, 0)
        self.startlevel(levelnumber, cells)

    def k(self, x, y):
        if 0 <= x < 60 and 0 <= y < 40:
            return self.kind[x * 40 + y]
        return 8

    def setk(self, x, y, v):
        if 0 <= x < 60 and 0 <= y < 40:
            self.kind[x * 40 + y] = v

    def draw(self, c, r, x, y):
        if 0 <= x < 60 and 0 <= y < 40:
            self.tiles[x * 40 + y] = (c, r)

    def msg(self, text):
        if self.message is None:
            self.message = text

    def cur(self):
        return self.b1 if self.parity == 1 else self.b0

    def other(self):
        return self.b0 if self.parity == 1 else self.b1

    def request(self, layer, x, y):
        if 0 <= x < 60 and 0 <= y < 40:
            layer[x * 40 + y] = 1

    def place_h(self, x):
        L = half(W_SCREEN - 30 * x) - half(30 * x)
        if L > 0: left = 0
        elif L < W_SCREEN - 1800: left = W_SCREEN - 1800
        else: left = L
        self.camera = (left, self.camera[1])

    def place_v(self, y):
        T = half(H_SCREEN - 30 * y) - 15 * y
        if T > 30: top = 30
        elif T < H_SCREEN - 1200: top = H_SCREEN - 1200
        else: top = T
        self.camera = (self.camera[0], top)

    def startlevel(self, n, cells):
        self.diamonds = self.yellow = self.olive = 0
        for i in range(2400):
            self.kind[i] = 0; self.moved[i] = 0; self.motion[i] = 0
            self.b1[i] = 0; self.b0[i] = 0; self.smoke[i] = 6
        tilefor = {0: (5, 6), 1: (0, 0), 2: (0, 5), 3: (0, 3), 4: (0, 4), 5: (3, 5), 6: (0, 1),
                   7: (0, 2), 8: (1, 5), 9: (2, 5), 10: (5, 5), 11: (4, 3)}
        for x in range(60):
            for y in range(40):
                kd = cells[x * 40 + y]
                if kd is None:
                    continue
                self.kind[x * 40 + y] = kd
                if kd == 1: self.px, self.py = x, y
                if kd == 3: self.motion[x * 40 + y] = 8; self.yellow += 1
                if kd == 4: self.motion[x * 40 + y] = 8; self.olive += 1
                if kd == 7: self.diamonds += 1
                self.draw(*tilefor[kd], x, y)
        self.place_h(self.px)
        self.place_v(self.py)
        self.levelnumber = n
        self.phase = 'phase_play'
        self.timer = True

    def win_check(self):
        if self.phase == 'phase_life_lost':
            return 0
        if self.diamonds + self.yellow + self.olive != 0:
            return 0
        self.timer = False
        self.phase = 'phase_level_done'
        n = self.levelnumber
        if self.internal:
            passed = n != 30
        else:
            passed = self.next_exists
        self.msg("You have passed level %d !!!" % n if passed else "Congratulations! You have passed all levels")
        return 1

    # --- tick
    def tick(self):
        self.acted = 0
        self.animframe += 1
        if self.animframe == 6: self.animframe = 0
        self.bomb_pass()
        if self.fall_pass(7): return
        if self.fall_pass(5): return
        self.enemy_pass(3)
        self.enemy_pass(4)
        cur = self.cur()
        for x in range(60):
            for y in range(40):
                if cur[x * 40 + y] == 1:
                    self.exploy(x, y)
        for x in range(60):
            for y in range(40):
                i = x * 40 + y
                if self.smoke[i] < 6:
                    if self.kind[i] == 0:
                        self.draw(self.smoke[i], 6, x, y)
                    self.smoke[i] += 1
        self.parity = 1 - self.parity

    def roll(self, x, y, kd, tile):
        B = self.k(x, y + 1)
        if B not in ROLL:
            return
        for nx in (x + 1, x - 1):
            if self.k(nx, y) == 0 and self.k(nx, y + 1) == 0:
                i = nx * 40 + y
                self.kind[i] = kd; self.moved[i] = kd; self.motion[i] = 1
                self.draw(*tile, nx, y)
                self.setk(x, y, 0); self.draw(5, 6, x, y)
                return

    def bomb_pass(self):
        self.moved = [0] * 2400
        for x in range(60):
            for y in range(40):
                i = x * 40 + y
                if self.kind[i] != 6 or self.moved[i] == 6:
                    continue
                self.draw(self.animframe, 1, x, y)
                B = self.k(x, y + 1)
                if B == 0:
                    j = i + 1
                    self.kind[j] = 6; self.moved[j] = 6; self.motion[j] = 1
                    self.draw(self.animframe, 1, x, y + 1)
                    self.kind[i] = 0; self.draw(5, 6, x, y)
                elif self.motion[i] == 1:
                    self.request(self.cur(), x, y)
                else:
                    self.roll(x, y, 6, (self.animframe, 1))

    def fall_pass(self, kd):
        self.moved = [0] * 2400
        for x in range(60):
            for y in range(40):
                i = x * 40 + y
                if self.kind[i] != kd or self.moved[i] == kd:
                    continue
                if kd == 7:
                    self.draw(self.animframe, 2, x, y)
                B = self.k(x, y + 1)
                M = self.motion[i]
                if B == 0 or (M == 1 and B in (1, 3, 4, 6, 10, 11)):
                    if B == 1:
                        self.request(self.cur(), x, y + 1)
                        self.lives -= 1
                        self.phase = 'phase_life_lost'
                        self.msg("The diamond has been fell on you" if kd == 7 else "The stone has been fell on you")
                    elif B == 3:
                        self.yellow -= 1
                    elif B == 4:
                        self.olive -= 1
                    elif B in (6, 10, 11):
                        self.request(self.cur(), x, y + 1)
                    j = i + 1
                    self.kind[j] = kd; self.moved[j] = kd; self.motion[j] = 1
                    if kd == 7:
                        self.draw(self.animframe, 2, x, y + 1)
                    else:
                        self.draw(4 if B in (3, 4) else 3, 5, x, y + 1)
                    self.kind[i] = 0; self.draw(5, 6, x, y)
                    if self.win_check():
                        return True
                else:
                    self.motion[i] = 0
                    self.roll(x, y, kd, (self.animframe, 2) if kd == 7 else (3, 5))
        return False

    AHEAD = {2: (0, 1, 0), 4: (-1, 0, 3), 6: (1, 0, 1), 8: (0, -1, 2)}
    RIGHT = {2: (-1, 0, 3, 4), 4: (0, -1, 2, 8), 6: (0, 1, 0, 2), 8: (1, 0, 1, 6)}
    LEFT = {2: 6, 4: 2, 6: 8, 8: 4}

    def enemy_pass(self, kd):
        self.moved = [0] * 2400
        row = 3 if kd == 3 else 4
        for x in range(60):
            for y in range(40):
                i = x * 40 + y
                if self.kind[i] != kd or self.moved[i] == kd:
                    continue
                h = self.motion[i]
                if kd == 3:
                    dx, dy, fc, nh = self.RIGHT[h]
                    if self.k(x + dx, y + dy) in (0, 1, 6, 10, 11):
                        self.draw(fc, 3, x, y)
                        h = nh
                        self.motion[i] = h
                dx, dy, c = self.AHEAD[h]
                fx, fy = x + dx, y + dy
                F = self.k(fx, fy)
                j = fx * 40 + fy
                if F == 0:
                    self.kind[j] = kd; self.moved[j] = kd; self.motion[j] = h
                    self.draw(c, row, fx, fy)
                    self.kind[i] = 0; self.draw(5, 6, x, y)
                elif F == 1:
                    self.lives -= 1
                    self.phase = 'phase_life_lost'
                    self.msg("You have been caught by an enemy")
                    self.request(self.cur(), fx, fy)
                    self.kind[j] = kd; self.moved[j] = kd; self.motion[j] = h
                    self.kind[i] = 0
                elif (kd == 3 and F in (6, 10, 11)) or (kd == 4 and F == 11):
                    self.request(self.cur(), fx, fy)
                else:
                    self.draw(c, row, x, y)
                    self.motion[i] = self.LEFT[h]

    def exploy(self, x, y):
        self.cur()[x * 40 + y] = 0
        for (cx, cy) in ((x, y), (x - 1, y + 1), (x - 1, y), (x - 1, y - 1), (x, y - 1),
                         (x + 1, y - 1), (x + 1, y), (x + 1, y + 1), (x, y + 1)):
            kd = self.k(cx, cy)
            if kd == 8:
                continue
            if kd == 1:
                self.lives -= 1; self.phase = 'phase_life_lost'
                self.msg("You have been losted from an explosive wave")
            elif kd == 3:
                self.yellow -= 1
            elif kd == 4:
                self.olive -= 1
            elif kd in (6, 10, 11):
                if (cx, cy) != (x, y):
                    self.request(self.other(), cx, cy)
            elif kd == 7:
                self.diamonds -= 1
                self.request(self.other(), self.px, self.py)
                self.phase = 'phase_life_lost'
                self.msg("The diamond has been destroyed by an explosive wave")
            i = cx * 40 + cy
            self.kind[i] = 0; self.smoke[i] = 0
        self.win_check()

    # --- player
    def move_screen(self):
        if self.px in (7, 14, 21, 28, 35, 42, 49, 56):
            self.place_h(self.px)
        if self.py in (7, 14, 21, 28, 35):
            self.place_v(self.py)

    def moveplayer(self, d, eat, bomb):
        c, dx, dy = {2: (0, 0, 1), 4: (3, -1, 0), 6: (1, 1, 0), 8: (2, 0, -1)}[d]
        x, y = self.px, self.py
        tx, ty = x + dx, y + dy
        T = self.k(tx, ty)
        self.acted = 1
        if bomb:
            if self.bombs > 0 and T in (0, 2):
                self.bombs -= 1
                self.setk(tx, ty, 6); self.motion[tx * 40 + ty] = 0
                self.draw(self.animframe, 1, tx, ty)
            self.draw(c, 0, x, y)
            return
        if eat:
            if T in (0, 2, 7, 10, 11):
                if T == 7: self.diamonds -= 1
                if T == 10: self.bombs += 5
                if T == 11: self.lives += 1
                self.setk(tx, ty, 0); self.draw(5, 6, tx, ty)
            self.draw(c, 0, x, y)
            self.win_check()
            return
        if T in (5, 6) and d in (4, 6) and self.k(x + 2 * dx, y) == 0:
            px = x + 2 * dx
            self.setk(px, y, T); self.motion[px * 40 + y] = 0
            self.draw(*((3, 5) if T == 5 else (self.animframe, 1)), px, y)
            self.setk(tx, ty, 1); self.draw(c, 0, tx, ty)
            self.setk(x, y, 0); self.draw(5, 6, x, y)
            self.px = x + dx
            self.move_screen()
            return
        if T in (5, 6, 8, 9):
            self.draw(c, 0, x, y)
            return
        self.setk(x, y, 0); self.draw(5, 6, x, y)
        self.px, self.py = tx, ty
        self.move_screen()
        if T in (3, 4):
            self.lives -= 1
            self.request(self.cur(), tx, ty)
            self.phase = 'phase_life_lost'
            self.msg("You have encountered an enemy")
            return
        if T == 7: self.diamonds -= 1
        if T == 10: self.bombs += 5
        if T == 11: self.lives += 1
        self.setk(tx, ty, 1); self.draw(c, 0, tx, ty)
        self.win_check()

    def key(self, ev):
        if self.phase != 'phase_play' or self.acted:
            return
        if ev == 'T':
            self.request(self.b1, self.px, self.py)
            return
        d = {'L': 4, 'R': 6, 'U': 8, 'D': 2}[ev[-1]]
        mods = ev[:-1]
        self.moveplayer(d, 'e' in mods, 'b' in mods)

    def dump(self, t):
        out = ["tick %d" % t, "phase %s" % self.phase, "lives %d" % self.lives, "bombs %d" % self.bombs,
               "diamonds %d" % self.diamonds, "yellow %d" % self.yellow, "olive %d" % self.olive,
               "player %d %d" % (self.px, self.py), "animframe %d" % self.animframe,
               "blastparity %d" % self.parity, "camera %d %d" % self.camera,
               "message %s" % (self.message if self.message is not None else "-")]
        def grid(name, f):
            out.append(name)
            for y in range(40):
                out.append("".join(f(x * 40 + y) for x in range(60)))
        grid("kind", lambda i: KINDS[self.kind[i]])
        grid("motion", lambda i: str(self.motion[i]))
        grid("blast1", lambda i: str(self.b1[i]))
        grid("blast0", lambda i: str(self.b0[i]))
        grid("smoke", lambda i: str(self.smoke[i]))
        grid("tiles", lambda i: "--" if self.tiles[i] is None else "%d%d" % self.tiles[i])
        out.append("end")
        return "\n".join(out) + "\n"


def run(cells, tape_lines, internal=False, levelnumber=1, next_exists=False, trace=False):
    w = World(cells, internal, levelnumber, next_exists)
    out = []
    t = 0
    if trace: out.append(w.dump(0))
    for line in tape_lines:
        if not w.timer:
            break
        line = line.split('#')[0].strip()
        count = 1
        events = []
        if line.startswith('~'):
            count = int(line[1:])
        elif line:
            events = line.split()
        for ev in events:
            w.key(ev)
        if not w.timer:
            # won by a key press: that line's tick never runs; a trace still
            # ends with the final state
            if trace: out.append(w.dump(t))
            break
        for _ in range(count):
            if not w.timer:
                break
            w.tick(); t += 1
            if trace: out.append(w.dump(t))
    if not trace:
        out.append(w.dump(t))
    return "".join(out), (0 if (not w.timer and w.phase == 'phase_level_done') else 1)
