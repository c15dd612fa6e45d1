#!/usr/bin/env python3
"""Reads the #include lines of src/ and fails on an include circle between files, or on an
include from one folder into another that it may not depend on.

A file and its header count as one (artwork_file.h and artwork_file.cpp): a circle is a chain of
such pairs that leads back to where it began. A folder may include itself, the folders that
LAYERS names for it, and theirs in turn; anything else runs upward or sideways. The programs'
entries (ENTRIES) stand above every folder. README's Layout section says the same in words."""

import pathlib
import re
import sys

# What each folder of src/ may include, besides itself and what those include in turn.
LAYERS = {
    "common": [],
    "artwork": ["common"],
    "engine": ["artwork", "common"],
    "services": ["engine"],
    "scene": ["services", "engine"],
    "props": ["engine"],
    "components": ["services", "engine"],
    "game": ["scene", "props", "components", "services", "engine"],
    "sound": ["scene", "engine"],
    "render": ["components", "engine"],
    # The headers that the front ends share (exit codes, the last resort, stop signals).
    "frontends": ["common"],
    "frontends/script": ["frontends", "game", "sound"],
    "frontends/text": ["frontends", "game"],
    # The controls drawn over the game, which the window draws for itself and for the page.
    "frontends/overlay": ["components", "artwork"],
    "frontends/window": ["frontends", "frontends/overlay", "render", "game", "sound"],
    # The page is the window's loop in a browser: the one front end built on another.
    "frontends/web": ["frontends/window"],
    # The window front end and the screenshots as a shared object, and the binary's opening of it.
    "frontends/window_library": ["frontends/window", "frontends"],
    "command_line": ["frontends/window", "frontends", "game"],
}

# The programs' mains, which pick a front end from the options: they may include anything.
ENTRIES = {"main.cpp", "frontends/web/web_main.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def reachable(folder):
    seen, todo = set(), [folder]
    while todo:
        for lower in LAYERS[todo.pop()]:
            if lower not in seen:
                seen.add(lower)
                todo.append(lower)
    return seen


def layer_faults():
    faults = [f"{f}: may include {l}, which is not in the table" for f in LAYERS for l in LAYERS[f] if l not in LAYERS]
    faults += [f"{f}: may include itself through {' and '.join(sorted(LAYERS[f]))}"
               for f in LAYERS if not faults and f in reachable(f)]
    return faults


def includes(src):
    """Each source file of src/ (as a path below it) and the files of ours it includes."""
    found = {}
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            name = path.relative_to(src).as_posix()
            found[name] = [i for i in INCLUDE.findall(path.read_text(encoding="utf-8")) if (src / i).is_file()]
    return found


def folder_faults(found):
    faults = []
    for name, included in found.items():
        folder = str(pathlib.PurePosixPath(name).parent)
        if name in ENTRIES:
            continue
        if folder not in LAYERS:
            faults.append(f"{name}: folder {folder} is not in the table of layers")
            continue
        allowed = reachable(folder) | {folder}
        for target in included:
            lower = str(pathlib.PurePosixPath(target).parent)
            if lower not in allowed:
                faults.append(f"{name} includes {target}: {folder} may not depend on {lower}")
    return faults


def circles(graph):
    """The strongly connected groups of more than one file (Tarjan's algorithm), each sorted."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):  # the graph is small enough for recursion
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while not group or group[-1] != node:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def circle_faults(found):
    unit = lambda name: name.rsplit(".", 1)[0]
    graph = {}
    for name, included in found.items():
        graph.setdefault(unit(name), set()).update(unit(i) for i in included if unit(i) != unit(name))
    groups = circles(graph)
    return [f"include circle among {', '.join(g)}" for g in groups]


def main(arguments):
    src = pathlib.Path(arguments[0])
    faults = layer_faults()
    if not faults:
        found = includes(src)
        faults = folder_faults(found) + circle_faults(found)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
