"""Writes the level subject's seeds: each built-in level picture followed by
the key bytes of the first 300 ticks of its tape (see fuzz/playthrough.h).

    python3 fuzz/level/make_seeds.py LEVELS_DIR TAPES_DIR OUT_DIR

LEVELS_DIR holds level1.bmp .. level30.bmp as levelconv writes them,
TAPES_DIR the tapes level01.tape .. level30.tape.
"""
import os
import sys

SLOTS = {'U': 0, 'D': 1, 'L': 2, 'R': 3, 'T': 7}
NOTHING = 13
TICKS = 300


def key_bytes(tape):
    keys = []
    for line in tape.splitlines():
        words = line.split('#')[0].split()
        if words and words[0].startswith('~'):
            keys += [NOTHING] * int(words[0][1:])
            continue
        if not words:
            keys.append(NOTHING)
            continue
        word = words[0]  # one action a tick; later keys of a line do nothing
        key = SLOTS[word[-1]]
        if 'e' in word[:-1]:
            key |= 16
        if 'b' in word[:-1]:
            key |= 32
        keys.append(key)
    return bytes(keys[:TICKS])


def main(levels, tapes, out):
    os.makedirs(out, exist_ok=True)
    for n in range(1, 31):
        picture = open(os.path.join(levels, f'level{n}.bmp'), 'rb').read()
        tape = open(os.path.join(tapes, f'level{n:02}.tape')).read()
        with open(os.path.join(out, f'builtin-level{n:02}.bin'), 'wb') as f:
            f.write(picture + key_bytes(tape))


if __name__ == '__main__':
    main(*sys.argv[1:])
