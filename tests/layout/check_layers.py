#!/usr/bin/env python3
"""Checks the layers of the source tree: the programs (game/, editor/,
uninstall/) and the tools (tools/NAME/) never include each other's files,
what they share lives in core/ (plain C++, no Qt) or platform/ (the Qt
stand-ins), the browser page's glue (web/) uses only core/ and assets/, and
no header name stands twice where one program could see both.

Usage: check_layers.py SOURCE_DIR; exit 1 with one line per fault."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SOURCES = ('.h', '.hpp', '.cpp')
# Where an area may find what it includes, besides its own folder.
BELOW = {
    'core': ['core'],
    'platform': ['platform', 'core'],
    'assets': ['assets', 'core', 'platform'],
    'game': ['game', 'core', 'platform', 'assets'],
    'editor': ['editor', 'core', 'platform', 'assets'],
    'uninstall': ['uninstall', 'core', 'platform'],
    # The browser page's glue: the core and the built-in levels, no Qt at all.
    'web': ['web', 'core', 'assets'],
}
CHECKED = ('core', 'platform', 'assets', 'game', 'editor', 'uninstall', 'tools', 'web')


def area_of(path):
    parts = path.split('/')
    return '/'.join(parts[:2]) if parts[0] == 'tools' else parts[0]


def allowed(area):
    if area.startswith('tools/'):
        return [area, 'core', 'platform', 'assets']
    return BELOW[area]


def main(root):
    headers = {}
    files = []
    for top in CHECKED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCES):
                    rel = os.path.relpath(os.path.join(folder, name), root)
                    files.append(rel)
                    if not name.endswith('.cpp'):
                        headers.setdefault(name, []).append(rel)
    faults = []
    for rel in sorted(files):
        area = area_of(rel)
        text = open(os.path.join(root, rel), encoding='utf-8', errors='replace').read()
        for kind, name in INCLUDE.findall(text):
            if kind == '<':
                if area == 'core' and re.match(r'Q[A-Z]|Qt', name):
                    faults.append(f'{rel}: core is plain C++, yet includes <{name}>')
                continue
            base = os.path.basename(name)
            places = headers.get(base, [])
            if not places:
                continue   # generated (ui_, moc) or a system header
            seen = [p for p in places if area_of(p) in allowed(area) or area_of(p).split('/')[0] in allowed(area)]
            if not seen:
                faults.append(f'{rel}: includes "{name}" of {", ".join(places)}, outside what {area}/ may use')
            elif len({area_of(p) for p in seen}) > 1 and area_of(rel) not in {area_of(p) for p in seen}:
                faults.append(f'{rel}: "{name}" stands in {", ".join(seen)}')
    for base, places in sorted(headers.items()):
        shared = [p for p in places if area_of(p) in ('core', 'platform', 'assets')]
        if len(places) > 1 and shared:
            faults.append(f'two headers named {base}: {", ".join(places)}')
    for fault in faults:
        print(fault)
    print(f'{len(files)} files checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else '.'))
