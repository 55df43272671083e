"""A compact model of the field rules, used only to plan tapes quickly.

The real judge of a tape is tarnholt-replay; this model exists so that a
route can be searched for in milliseconds. Cells are indexed x * 40 + y, the
order every scan of the field runs in, so "below" is +1 and "right" is +40.
"""

W, H = 60, 40
EMPTY, PLAYER, GROUND, YEN, OEN, STONE, BOMB, DIAMOND, RWALL, FWALL, BOX, LIFE = range(12)
ASCII = {' ': 0, '@': 1, '.': 2, 'Y': 3, 'O': 4, 'o': 5, 'b': 6, '*': 7, '#': 8, '%': 9, 'x': 10, '+': 11}
TOASCII = {v: k for k, v in ASCII.items()}
ROLLOFF = (STONE, BOMB, DIAMOND, RWALL)

# heading -> (step, right-hand step, right turn, left turn)
AHEAD = {2: 1, 4: -40, 6: 40, 8: -1}
RIGHTHAND = {2: -40, 4: -1, 6: 1, 8: 40}
TURN_RIGHT = {2: 4, 4: 8, 6: 2, 8: 6}
TURN_LEFT = {2: 6, 4: 2, 6: 8, 8: 4}
DIRS = {'D': (2, 1), 'L': (4, -40), 'R': (6, 40), 'U': (8, -1)}

PLAY, LOST, DONE = 'play', 'lost', 'done'


class World:
    def __init__(self, rows=None):
        self.kind = [0] * 2400
        self.motion = [0] * 2400
        self.blast = [[0] * 2400, [0] * 2400]  # index = parity
        self.parity = 0
        self.player = 0
        self.acted = 0
        self.lives = 3
        self.bombs = 5
        self.diamonds = self.yellow = self.olive = 0
        self.phase = PLAY
        self.why = ''
        self.ticks = 0
        if rows is not None:
            self.load(rows)

    def load(self, rows):
        assert len(rows) == H, len(rows)
        for y, row in enumerate(rows):
            assert len(row) == W, (y, len(row))
            for x, ch in enumerate(row):
                k = ASCII[ch]
                i = x * 40 + y
                self.kind[i] = k
                if k == PLAYER:
                    self.player = i
                elif k in (YEN, OEN):
                    self.motion[i] = 8
                    if k == YEN:
                        self.yellow += 1
                    else:
                        self.olive += 1
                elif k == DIAMOND:
                    self.diamonds += 1

    def copy(self):
        w = World.__new__(World)
        w.__dict__.update(self.__dict__)
        w.kind = self.kind[:]
        w.motion = self.motion[:]
        w.blast = [self.blast[0][:], self.blast[1][:]]
        return w

    def rows(self):
        return [''.join(TOASCII[self.kind[x * 40 + y]] for x in range(W)) for y in range(H)]

    def pos(self):
        return divmod(self.player, 40)

    # ---- outcome
    def lose(self, why):
        self.lives -= 1
        if self.phase != LOST:
            self.why = why
        self.phase = LOST

    def win_check(self):
        if self.phase == LOST:
            return False
        if self.diamonds + self.yellow + self.olive != 0:
            return False
        self.phase = DONE
        return True

    def request(self, i):
        self.blast[self.parity][i] = 1

    # ---- player
    def act(self, tok):
        """One key press of the tape notation (L, eR, bU, T ...)."""
        if self.phase != PLAY or self.acted:
            return
        if tok == 'T':
            self.blast[1][self.player] = 1
            return
        eat = 'e' in tok
        bomb = 'b' in tok
        d = tok[-1]
        self.move(d, eat, bomb)

    def move(self, d, eat, bomb):
        head, step = DIRS[d]
        k = self.kind
        self.acted = 1
        p = self.player
        t = p + step
        if bomb:
            if self.bombs > 0 and k[t] in (EMPTY, GROUND):
                self.bombs -= 1
                k[t] = BOMB
                self.motion[t] = 0
            return
        if eat:
            kt = k[t]
            if kt in (EMPTY, GROUND, DIAMOND, BOX, LIFE):
                if kt == DIAMOND:
                    self.diamonds -= 1
                elif kt == BOX:
                    self.bombs += 5
                elif kt == LIFE:
                    self.lives += 1
                k[t] = EMPTY
            self.win_check()
            return
        kt = k[t]
        if kt in (STONE, BOMB) and head in (4, 6) and k[t + step] == EMPTY:
            k[t + step] = kt
            self.motion[t + step] = 0
            k[t] = PLAYER
            k[p] = EMPTY
            self.player = t
            return
        if kt in (STONE, BOMB, RWALL, FWALL):
            return
        k[p] = EMPTY
        self.player = t
        if kt in (YEN, OEN):
            self.lose('walked into an enemy')
            self.request(t)
            return
        if kt == DIAMOND:
            self.diamonds -= 1
        elif kt == BOX:
            self.bombs += 5
        elif kt == LIFE:
            self.lives += 1
        k[t] = PLAYER
        self.win_check()

    # ---- tick
    def tick(self):
        self.ticks += 1
        self.acted = 0
        self.bomb_pass()
        if self.fall_pass(DIAMOND):
            return
        if self.fall_pass(STONE):
            return
        self.yellow_pass()
        self.olive_pass()
        cur = self.blast[self.parity]
        for i in [i for i in range(2400) if cur[i]]:
            if cur[i]:
                self.exploy(i)
        self.parity = 1 - self.parity

    def roll(self, i, kd, moved):
        k = self.kind
        if k[i + 1] in ROLLOFF:
            for s in (40, -40):
                if k[i + s] == EMPTY and k[i + s + 1] == EMPTY:
                    k[i + s] = kd
                    moved.add(i + s)
                    self.motion[i + s] = 1
                    k[i] = EMPTY
                    return

    def bomb_pass(self):
        k = self.kind
        moved = set()
        for i in [i for i in range(2400) if k[i] == BOMB]:
            if k[i] != BOMB or i in moved:
                continue
            b = k[i + 1]
            if b == EMPTY:
                k[i + 1] = BOMB
                moved.add(i + 1)
                self.motion[i + 1] = 1
                k[i] = EMPTY
            elif self.motion[i] == 1:
                self.request(i)
            else:
                self.roll(i, BOMB, moved)

    def fall_pass(self, kd):
        k = self.kind
        moved = set()
        for i in [i for i in range(2400) if k[i] == kd]:
            if k[i] != kd or i in moved:
                continue
            b = k[i + 1]
            m = self.motion[i]
            if b == EMPTY or (m == 1 and b in (PLAYER, YEN, OEN, BOMB, BOX, LIFE)):
                if b == PLAYER:
                    self.request(i + 1)
                    self.lose('the %s fell on you' % ('diamond' if kd == DIAMOND else 'stone'))
                elif b == YEN:
                    self.yellow -= 1
                elif b == OEN:
                    self.olive -= 1
                elif b in (BOMB, BOX, LIFE):
                    self.request(i + 1)
                k[i + 1] = kd
                moved.add(i + 1)
                self.motion[i + 1] = 1
                k[i] = EMPTY
                if self.win_check():
                    return True
            else:
                self.motion[i] = 0
                self.roll(i, kd, moved)
        return False

    def catch(self, i, f, h, kd, moved):
        self.lose('caught by an enemy')
        self.request(f)
        self.kind[f] = kd
        moved.add(f)
        self.motion[f] = h
        self.kind[i] = EMPTY

    def yellow_pass(self):
        k = self.kind
        mo = self.motion
        moved = set()
        for i in [i for i in range(2400) if k[i] == YEN]:
            if k[i] != YEN or i in moved:
                continue
            h = mo[i]
            if k[i + RIGHTHAND[h]] in (EMPTY, PLAYER, BOMB, BOX, LIFE):
                h = TURN_RIGHT[h]
                mo[i] = h
            f = i + AHEAD[h]
            kf = k[f]
            if kf == EMPTY:
                k[f] = YEN
                moved.add(f)
                mo[f] = h
                k[i] = EMPTY
            elif kf == PLAYER:
                self.catch(i, f, h, YEN, moved)
            elif kf in (BOMB, BOX, LIFE):
                self.request(f)
            else:
                mo[i] = TURN_LEFT[h]

    def olive_pass(self):
        k = self.kind
        mo = self.motion
        moved = set()
        for i in [i for i in range(2400) if k[i] == OEN]:
            if k[i] != OEN or i in moved:
                continue
            h = mo[i]
            f = i + AHEAD[h]
            kf = k[f]
            if kf == EMPTY:
                k[f] = OEN
                moved.add(f)
                mo[f] = h
                k[i] = EMPTY
            elif kf == PLAYER:
                self.catch(i, f, h, OEN, moved)
            elif kf == LIFE:
                self.request(f)
            else:
                mo[i] = TURN_LEFT[h]

    def exploy(self, c):
        cur = self.blast[self.parity]
        other = self.blast[1 - self.parity]
        cur[c] = 0
        k = self.kind
        for i in (c, c - 39, c - 40, c - 41, c - 1, c + 39, c + 40, c + 41, c + 1):
            kd = k[i]
            if kd == RWALL:
                continue
            if kd == PLAYER:
                self.lose('blown up')
            elif kd == YEN:
                self.yellow -= 1
            elif kd == OEN:
                self.olive -= 1
            elif kd in (BOMB, BOX, LIFE):
                if i != c:
                    other[i] = 1
            elif kd == DIAMOND:
                self.diamonds -= 1
                other[self.player] = 1
                if self.phase != LOST:
                    self.why = 'a diamond was blown up'
                self.phase = LOST
            k[i] = EMPTY
        self.win_check()

    def settled(self):
        """No falling object is moving and no explosion is pending."""
        k = self.kind
        for i in range(2400):
            if k[i] in (STONE, DIAMOND, BOMB):
                if k[i + 1] == EMPTY or self.motion[i] == 1 and k[i + 1] != GROUND:
                    return False
        return not any(self.blast[0]) and not any(self.blast[1])
