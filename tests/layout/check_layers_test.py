#!/usr/bin/env python3
"""The layer check itself: on small trees made here, it passes a sound one
and fails each fault it is there to find.

Usage: check_layers_test.py CHECK_LAYERS.py; exit 1 with a line per miss."""
import contextlib
import io
import os
import runpy
import sys
import tempfile
import types


def load(path):
    # The script's globals, without running its main part.
    return types.SimpleNamespace(**runpy.run_path(path, run_name='check_layers'))


# A sound tree: core/tape over core/engine, a program over core.
SOUND = {
    'core/engine/world.h': '#pragma once\n#include <vector>\n',
    'core/tape/tape.h': '#pragma once\n#include "world.h"\n',
    'game/Unit1.cpp': '#include <QWidget>\n#include "tape.h"\n',
    'editor/Unit1.cpp': '#include "world.h"\n',
}

# Each case: what is added to the sound tree (None: the tree is not made at all).
CASES = [
    ('the sound tree', {}, 0),
    ('a missing root', None, 1),
    ('a root without the layers', {'core': None}, 1),
    ('<QString> in core', {'core/engine/a.cpp': '#include <QString>\n'}, 1),
    ('<qstring.h> in core', {'core/engine/a.cpp': '#include <qstring.h>\n'}, 1),
    ('<QtCore/qglobal.h> in core', {'core/tape/a.cpp': '#include <QtCore/qglobal.h>\n'}, 1),
    ('an upward include inside core', {'core/engine/a.cpp': '#include "tape.h"\n'}, 1),
    ('a core folder out of the order', {'core/newthing/b.h': '#pragma once\n'}, 1),
    ('the editor including the game', {'game/g.h': '#pragma once\n', 'editor/e.cpp': '#include "g.h"\n'}, 1),
]


def make(root, extra):
    tree = dict(SOUND)
    if 'core' in extra:   # no layers at all
        tree = {'README': ''}
    else:
        tree.update(extra)
    for rel, text in tree.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


def main(script):
    check = load(script)
    misses = []
    for name, extra, wanted in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            root = os.path.join(scratch, 'tree')
            if extra is not None:
                make(root, extra)
            with contextlib.redirect_stdout(io.StringIO()) as said:
                status = check.main(root)
            if status != wanted:
                misses.append(f'{name}: exit {status}, not {wanted}\n{said.getvalue()}')
    for miss in misses:
        print(miss)
    return 1 if misses else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
