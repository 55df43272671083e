#!/usr/bin/env python3
"""The player's guide says as much in Russian as in English: its Russian part
has every numbered section of the English part, in the same order, and each
section names the same keys, command-line options and programs in both
languages, and the same menu items, buttons and editor tools, each in its own
language's words as the programs show them (read from their sources, so a
renamed item fails here).

Usage: guide_parts.py GUIDE SOURCE_DIR; exit 1 with a line per difference."""
import re
import sys

RUSSIAN_TITLE = 'TARNHOLT 7.0 - РУКОВОДСТВО ИГРОКА'
HEADING = re.compile(r'^(\d+)\. .+\n-+$', re.M)
OPTION = re.compile(r'(?<![\w-])--?[a-z][a-z-]*')
PROGRAM = re.compile(r'(?<![\w-])(Tarnholt7|cavedraft2|tarnholt-replay|Uninstall|desktop-entries)(?![\w-])')
KEY = re.compile(r'(?<![\w+])((?:(?:Ctrl|Shift|Alt)\+)+[A-Z0-9][A-Za-z0-9]*'
                 r'|F\d{1,2}|Esc|Enter|Pause|Home|End|Delete|AltGr|Alt|Ctrl|Shift)(?![\w+])')
# A one-letter key in the first column of a table: "  T    self-destruction", "  I, or Alt+click".
TABLE_KEY = re.compile(r'^  ([A-Z0-9=-])(?=\s{2,}|,|\s+or\b|\s+или\b)', re.M)


def parts(path):
    text = open(path, encoding='utf-8').read()
    start = text.index(RUSSIAN_TITLE)
    return text[:start], text[start:]


def sections(part):
    """The part's text before its first numbered heading (0) and after each heading."""
    marks = [(0, 0)] + [(int(m.group(1)), m.start()) for m in HEADING.finditer(part)]
    return [(number, part[at:marks[i + 1][1] if i + 1 < len(marks) else len(part)])
            for i, (number, at) in enumerate(marks)]


def flat(text):
    return re.sub(r'\s+', ' ', text)


def texts_of(source_dir):
    """(English, Russian) pairs of the menus, buttons and questions of both programs."""
    pairs = []
    game = open(f'{source_dir}/game/settings/language.cpp', encoding='utf-8').read()
    pairs += re.findall(r'\{"\w+", "([^"]+)", "([^"]+)"\}', game)
    pairs += re.findall(r'return \{"([^"]+)", "([^"]+)"\};', game)
    editor = open(f'{source_dir}/editor/editortexts.h', encoding='utf-8').read()
    pairs += re.findall(r'Pair \w+\{"([^"]+)", "([^"]+)"\}', editor)
    return pairs


def tools_of(source_dir):
    table = open(f'{source_dir}/editor/tooltable.cpp', encoding='utf-8').read()
    return re.findall(r'\{cell::\w+, "([^"]+)", "([^"]+)"', table)


def quoted(text, name):
    return f'"{name}"' in text


def named(text, name):
    return re.search(r'(?<!\w)' + re.escape(name) + r'(?!\w)', text) is not None


def main(guide, source_dir):
    english, russian = parts(guide)
    faults = []
    en_sections, ru_sections = sections(english), sections(russian)
    en_numbers = [n for n, _ in en_sections]
    ru_numbers = [n for n, _ in ru_sections]
    if en_numbers != ru_numbers:
        faults.append(f'sections: English {en_numbers}, Russian {ru_numbers}')
    pairs = texts_of(source_dir)
    by_english, by_russian = {}, {}
    for en, ru in pairs:
        by_english.setdefault(en, set()).add(ru)
        by_russian.setdefault(ru, set()).add(en)
    ru_by_number = dict(ru_sections)
    for number, en_text in en_sections:
        ru_text = ru_by_number.get(number)
        if ru_text is None:
            continue
        where = f'section {number}' if number else 'the opening'
        en_flat, ru_flat = flat(en_text), flat(ru_text)
        for kind, found in (('option', lambda t: set(OPTION.findall(t))),
                            ('program', lambda t: set(PROGRAM.findall(t))),
                            ('key', lambda t: set(KEY.findall(t)) | set(TABLE_KEY.findall(t)))):
            en_names, ru_names = found(en_text), found(ru_text)
            for name in sorted(en_names - ru_names):
                faults.append(f'{where}: the {kind} {name} is named in English only')
            for name in sorted(ru_names - en_names):
                faults.append(f'{where}: the {kind} {name} is named in Russian only')
        for en, rus in by_english.items():
            if quoted(en_flat, en) and not any(quoted(ru_flat, ru) for ru in rus):
                faults.append(f'{where}: "{en}" is named in English, not "{"/".join(sorted(rus))}" in Russian')
        for ru, ens in by_russian.items():
            if quoted(ru_flat, ru) and not any(quoted(en_flat, en) for en in ens):
                faults.append(f'{where}: "{ru}" is named in Russian, not "{"/".join(sorted(ens))}" in English')
    for en, ru in tools_of(source_dir):
        if named(flat(english), en) != named(flat(russian), ru):
            faults.append(f'the tool {en} / {ru} is named in one part only')
        if not named(flat(english), en):
            faults.append(f'the tool {en} is not named')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
