#!/usr/bin/env python3
"""Every command-line option a program names in its own --help is named in
both parts of the player's guide.

Usage: guide_options.py GUIDE PROGRAM...; exit 1 with a line per option missing."""
import re
import subprocess
import sys

RUSSIAN_TITLE = 'TARNHOLT 7.0 - РУКОВОДСТВО ИГРОКА'


def guide_parts(path):
    text = open(path, encoding='utf-8').read()
    start = text.index(RUSSIAN_TITLE)
    return {'English': text[:start], 'Russian': text[start:]}


def options_of(program):
    """The options the program's own help lists: its table, not a copy."""
    answer = subprocess.run([program, '--help'], capture_output=True, text=True, timeout=20,
                            stdin=subprocess.DEVNULL)
    if answer.returncode != 0:
        raise SystemExit(f'{program} --help: exit status {answer.returncode}')
    found = sorted(set(re.findall(r'(?<![\w-])(--?[a-z][a-z-]*)', answer.stdout)))
    if not found:
        raise SystemExit(f'{program} --help names no option')
    return found


def main(guide, programs):
    parts = guide_parts(guide)
    missing = []
    for program in programs:
        for option in options_of(program):
            for language, part in parts.items():
                if not re.search(r'(?<![\w-])' + re.escape(option) + r'(?![\w-])', part):
                    missing.append(f'{program.rsplit("/", 1)[-1]} {option}: not in the {language} part of the guide')
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
