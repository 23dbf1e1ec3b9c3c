#!/usr/bin/env python3
"""Writes picture/src/text/grapheme_breaks.h: each code point's Grapheme
Cluster Break property (UAX #29) and its emoji properties (Emoji,
Emoji_Presentation, Extended_Pictographic), from the Unicode data files of
Debian's unicode-data package (/usr/share/unicode). The Hangul syllables
are left out: their property follows from the code point (LV where the
syllable has no final consonant, LVT otherwise), which the generator checks.

    python3 tools/gen_grapheme_breaks.py          # writes the header
    python3 tools/gen_grapheme_breaks.py --check  # fails if the header differs
Without the data files the check is skipped (exit code 77).
"""
import os
import re
import sys

from generated import closing, opening, write_or_check

UNICODE_DIR = '/usr/share/unicode'
BREAKS = os.path.join(UNICODE_DIR, 'auxiliary', 'GraphemeBreakProperty.txt')
EMOJI = os.path.join(UNICODE_DIR, 'emoji', 'emoji-data.txt')
SKIP = 77

# The property values in the order of the library's enum EGraphemeBreak.
BREAK_VALUES = ['Other', 'CR', 'LF', 'Control', 'Extend', 'ZWJ', 'Regional_Indicator', 'Prepend',
                'SpacingMark', 'L', 'V', 'T', 'LV', 'LVT']
# The emoji properties, as flags above the break value.
EMOJI_FLAGS = {'Extended_Pictographic': 0x10, 'Emoji': 0x20, 'Emoji_Presentation': 0x40}
HANGUL_FIRST, HANGUL_LAST, HANGUL_T_COUNT = 0xAC00, 0xD7A3, 28


def read_ranges(path):
    """Yields (first, last, property) for each line of a Unicode property file."""
    with open(path, encoding='utf-8') as data:
        for line in data:
            found = re.match(r'([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)', line)
            if found:
                yield int(found.group(1), 16), int(found.group(2) or found.group(1), 16), found.group(3)


def version(path, name):
    with open(path, encoding='utf-8') as data:
        head = data.read(600)
    found = re.search(name + r'-([0-9.]+)\.txt', head) or re.search(r'Version:? ([0-9.]+)', head)
    return found.group(1) if found else 'of ' + re.search(r'Date: ([0-9-]+)', head).group(1)


def values():
    value = {}
    for first, last, name in read_ranges(BREAKS):
        for code_point in range(first, last + 1):
            value[code_point] = BREAK_VALUES.index(name)
    for code_point in range(HANGUL_FIRST, HANGUL_LAST + 1):
        expected = 'LV' if (code_point - HANGUL_FIRST) % HANGUL_T_COUNT == 0 else 'LVT'
        if value.pop(code_point, None) != BREAK_VALUES.index(expected):
            raise SystemExit('U+%04X is not %s as the Hangul rule says' % (code_point, expected))
    for first, last, name in read_ranges(EMOJI):
        if name in EMOJI_FLAGS:
            for code_point in range(first, last + 1):
                value[code_point] = value.get(code_point, 0) | EMOJI_FLAGS[name]
    return value


def ranges(value):
    found = []
    for code_point in sorted(value):
        if found and found[-1][1] == code_point - 1 and found[-1][2] == value[code_point]:
            found[-1][1] = code_point
        else:
            found.append([code_point, code_point, value[code_point]])
    return found


def header():
    lines = opening('gen_grapheme_breaks.py', 'Unicode ' + version(BREAKS, 'GraphemeBreakProperty') +
                    ' and its emoji data ' + version(EMOJI, 'emoji-data')) + [
        '// Code points first to last, inclusive, in order, and their properties:',
        '// the break value in the low four bits (EGraphemeBreak), then the flags',
        '// Extended_Pictographic (0x10), Emoji (0x20) and Emoji_Presentation (0x40).',
        '// Code points of no range are Other with no flag; the Hangul syllables',
        '// U+AC00 to U+D7A3 are not listed, their value following from the code point.',
        'struct SGraphemeRange',
        '{',
        '    std::uint32_t nFirst;',
        '    std::uint32_t nLast;',
        '    std::uint8_t nValue;',
        '};',
        '',
        '// One range a line, as generated.',
        '// clang-format off',
        'inline constexpr SGraphemeRange kGraphemeRanges[] = {',
    ]
    for first, last, value in ranges(values()):
        lines.append('    {0x%X, 0x%X, 0x%02X},' % (first, last, value))
    lines += ['};', '// clang-format on'] + closing()
    return '\n'.join(lines) + '\n'


def main():
    if not (os.path.exists(BREAKS) and os.path.exists(EMOJI)):
        print('the Unicode data files are not on this machine (Debian package unicode-data); not compared')
        return SKIP
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'picture', 'src', 'text',
                        'grapheme_breaks.h')
    return write_or_check(path, header())

if __name__ == '__main__':
    sys.exit(main())
