#!/usr/bin/env python3
"""Writes picture/src/text/display_widths.h: the code points that take no
column or two columns in a terminal, by the rules glibc's C.UTF-8 locale
follows for wcwidth, from the Unicode data files of Debian's unicode-data
package where they are installed (/usr/share/unicode), else from this
Python's Unicode database. An unassigned code point of a range whose East
Asian Width defaults to Wide takes two columns, as newer terminals draw the
characters later assigned there.

    python3 tools/gen_display_widths.py          # writes the header
    python3 tools/gen_display_widths.py --check  # fails if the header differs
"""
import os
import re
import sys
import unicodedata

from generated import closing, opening, write_or_check

UNICODE_DIR = '/usr/share/unicode'

# Format characters that are drawn (prepended concatenation marks) and the
# soft hyphen take a column; other format characters and marks take none.
VISIBLE_FORMAT = {0x00AD, 0x0600, 0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x06DD, 0x070F,
                  0x0890, 0x0891, 0x08E2, 0x110BD, 0x110CD}
# Hangul vowels and final consonants join the syllable before them.
JOINING_JAMO = [(0x1160, 0x11FF), (0xD7B0, 0xD7FF)]
# Wide in terminals though their East Asian Width is not W or F.
WIDE_EXTRA = [(0x3248, 0x324F), (0x4DC0, 0x4DFF)]
# The ranges whose unassigned code points default to Wide (UAX #11).
WIDE_DEFAULT = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)]


class PythonData:
    """This Python's Unicode database."""
    version = unicodedata.unidata_version

    @staticmethod
    def category(code_point):
        return unicodedata.category(chr(code_point))

    @staticmethod
    def east_asian_width(code_point):
        return unicodedata.east_asian_width(chr(code_point))


class FileData:
    """UnicodeData.txt and EastAsianWidth.txt of a Unicode version."""

    def __init__(self, folder):
        self.categories = {}
        with open(os.path.join(folder, 'UnicodeData.txt'), encoding='utf-8') as data:
            first = None
            for line in data:
                fields = line.split(';')
                code_point, name, category = int(fields[0], 16), fields[1], fields[2]
                if name.endswith(', First>'):
                    first = code_point
                    continue
                for each in range(first if name.endswith(', Last>') else code_point, code_point + 1):
                    self.categories[each] = category
                first = None
        self.widths = {}
        with open(os.path.join(folder, 'EastAsianWidth.txt'), encoding='utf-8') as data:
            self.version = re.search(r'EastAsianWidth-([0-9.]+)\.txt', data.readline()).group(1)
            for line in data:
                found = re.match(r'([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)', line)
                if found:
                    last = found.group(2) or found.group(1)
                    for each in range(int(found.group(1), 16), int(last, 16) + 1):
                        self.widths[each] = found.group(3)

    def category(self, code_point):
        return self.categories.get(code_point, 'Cn')

    def east_asian_width(self, code_point):
        return self.widths.get(code_point, 'N')


def source():
    if os.path.exists(os.path.join(UNICODE_DIR, 'UnicodeData.txt')) and \
            os.path.exists(os.path.join(UNICODE_DIR, 'EastAsianWidth.txt')):
        return FileData(UNICODE_DIR)
    return PythonData()


DATA = source()


def width(code_point):
    category = DATA.category(code_point)
    if category == 'Cn' and any(a <= code_point <= b for a, b in WIDE_DEFAULT):
        return 2
    if category in ('Cc', 'Cs', 'Cn', 'Co'):
        return 1
    if code_point in VISIBLE_FORMAT:
        return 1
    if category in ('Mn', 'Me', 'Cf') or code_point == 0x200B or any(a <= code_point <= b for a, b in JOINING_JAMO):
        return 0
    if DATA.east_asian_width(code_point) in ('W', 'F') or any(a <= code_point <= b for a, b in WIDE_EXTRA):
        return 2
    return 1


def ranges(target):
    found = []
    for code_point in range(0x110000):
        if 0xD800 <= code_point <= 0xDFFF or width(code_point) != target:
            continue
        if found and found[-1][1] == code_point - 1:
            found[-1][1] = code_point
        else:
            found.append([code_point, code_point])
    return found


def header():
    lines = opening('gen_display_widths.py', 'Unicode ' + DATA.version) + [
        '// Code points first to last, inclusive, in order.',
        'struct SCodeRange',
        '{',
        '    std::uint32_t nFirst;',
        '    std::uint32_t nLast;',
        '};',
        '',
        '// One range a line, as generated.',
        '// clang-format off',
    ]
    for name, target, what in (('kNoColumn', 0, 'take no column: marks, format characters, joining jamo'),
                                ('kTwoColumns', 2, 'take two columns: East Asian Wide, Fullwidth and unassigned in Wide ranges')):
        lines.append('// The code points that ' + what + '.')
        lines.append('inline constexpr SCodeRange ' + name + '[] = {')
        for first, last in ranges(target):
            lines.append('    {0x%X, 0x%X},' % (first, last))
        lines.append('};')
        lines.append('')
    lines.append('// clang-format on')
    lines += closing()
    return '\n'.join(lines) + '\n'


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'picture', 'src', 'text', 'display_widths.h')

    def comparable(kept):
        # Another Unicode version gives another table; only the same one can be compared.
        if ('from Unicode ' + DATA.version + ';') in kept:
            return True
        print('the header is of another Unicode version than the data here; not compared')
        return False

    return write_or_check(path, header(), comparable)


if __name__ == '__main__':
    sys.exit(main())
