#!/usr/bin/env python3
"""Checks the library's folders include only downwards, and that no file and
no component (a header and the source of the same name) reaches itself
through its includes.

The folders under picture/src, lowest first: text, nodes (model), composing
words, the table, drawing. The public headers under picture/ are the
library's interface and may be included from any folder.

    python3 tools/check_layers.py    # prints each fault; exit 1 if any
"""
import os
import re
import sys

LAYERS = ['text', 'model', 'compose', 'table', 'draw']
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'picture')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def files():
    """Every header and source: its name as included, and its path."""
    found = {}
    for folder, _, names in os.walk(ROOT):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, '/')
                found[rel[len('src/'):] if rel.startswith('src/') else 'picture/' + rel] = path
    return found


def layer(name):
    head = name.split('/')[0]
    return LAYERS.index(head) if head in LAYERS else None


def component(name):
    """A header and the source beside it, in one folder: a public header is
    the interface, a component of its own."""
    return os.path.splitext(name)[0]


def cycle(graph):
    """One cycle of the graph as a list of its nodes, or None."""
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = 'open'
        while stack:
            node, edges = stack[-1]
            nxt = next(edges, None)
            if nxt is None:
                state[node] = 'done'
                stack.pop()
                path.pop()
            elif state.get(nxt) == 'open':
                return path[path.index(nxt):] + [nxt]
            elif nxt not in state:
                state[nxt] = 'open'
                stack.append((nxt, iter(sorted(graph.get(nxt, ())))))
                path.append(nxt)
    return None


def main():
    known = files()
    faults = []
    includes = {}
    for name, path in known.items():
        with open(path, encoding='utf-8') as source:
            includes[name] = [i for i in INCLUDE.findall(source.read()) if i in known]
        own = layer(name)
        for included in includes[name]:
            other = layer(included)
            if own is not None and other is not None and other > own:
                faults.append(f'{name} includes {included}, a folder above its own')
    found = cycle({name: set(inc) for name, inc in includes.items()})
    if found:
        faults.append('an include cycle: ' + ' -> '.join(found))
    components = {}
    for name, inc in includes.items():
        components.setdefault(component(name), set()).update(
            component(i) for i in inc if component(i) != component(name))
    found = cycle(components)
    if found:
        faults.append('a cycle between components: ' + ' -> '.join(found))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
