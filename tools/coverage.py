#!/usr/bin/env python3
"""Prints the lines of the library that a build's test run executed, by
folder and in all, from the gcov data of a build made with --coverage.
Informative: it fails only where there is no data to read.

    python3 tools/coverage.py build/shared
"""
import collections
import json
import os
import subprocess
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
LIBRARY = os.path.join(ROOT, 'picture') + os.sep


def records(build):
    """Each gcov file record of every object in the build."""
    for folder, _, names in os.walk(os.path.abspath(build)):
        for name in sorted(names):
            if not name.endswith('.gcda'):
                continue
            out = subprocess.run(['gcov', '--json-format', '--stdout', '-o', folder, os.path.join(folder, name)],
                                 cwd=folder, capture_output=True, text=True, check=False).stdout
            for text in out.splitlines():
                if text.strip():
                    yield from json.loads(text).get('files', [])


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else 'build/shared'
    lines = collections.defaultdict(dict)  # file -> line -> executed
    for record in records(build):
        path = os.path.realpath(os.path.join(build, record['file']))
        if not path.startswith(LIBRARY):
            continue
        seen = lines[os.path.relpath(path, ROOT)]
        for line in record['lines']:
            seen[line['line_number']] = seen.get(line['line_number'], False) or line['count'] > 0
    if not lines:
        print('coverage: no gcov data under', build)
        return 1
    folders = collections.defaultdict(lambda: [0, 0])
    for name, seen in lines.items():
        folder = os.path.dirname(name)
        folders[folder][0] += sum(seen.values())
        folders[folder][1] += len(seen)
    print('coverage of the library\'s lines by the tests (informative)')
    for folder in sorted(folders):
        done, total = folders[folder]
        print(f'  {folder + "/":28} {done:6} of {total:6} lines  {100.0 * done / total:5.1f}%')
    done = sum(v[0] for v in folders.values())
    total = sum(v[1] for v in folders.values())
    print(f'  {"all":28} {done:6} of {total:6} lines  {100.0 * done / total:5.1f}%')
    return 0


if __name__ == '__main__':
    sys.exit(main())
