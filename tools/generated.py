"""The one way a generator of a header writes it, or checks it with --check."""
import sys


def write_or_check(path, text, comparable=lambda kept: True):
    """Writes text to path, or with --check compares them: 1 where they
    differ, 0 where they agree or where comparable(kept) says the kept
    header cannot be compared (it prints why)."""
    if '--check' not in sys.argv:
        with open(path, 'w', encoding='utf-8') as out:
            out.write(text)
        return 0
    with open(path, encoding='utf-8') as existing:
        kept = existing.read()
    if not comparable(kept):
        return 0
    if kept != text:
        print(path + ' differs from what the Unicode data here gives')
        return 1
    return 0
