#!/usr/bin/env python3
"""Checks the include rules of ui/ and every folder below it: only
window/Unit1.cpp and main.cpp include the window's header, and no ui/ unit
(a header with its source file) depends on itself through the ui/ headers
that it and they include.
Usage: check_ui_includes.py SOURCE_ROOT"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(ui/[^"]+)"', re.MULTILINE)
WINDOW = "ui/window/Unit1.h"
WINDOW_USERS = {"ui/window/Unit1.cpp", "ui/main.cpp"}


def includes_of(root: pathlib.Path) -> dict:
    files = sorted((root / "ui").rglob("*.h")) + sorted((root / "ui").rglob("*.cpp"))
    return {f.relative_to(root).as_posix(): INCLUDE.findall(f.read_text(encoding="utf-8"))
            for f in files}


def unit_graph(includes: dict) -> dict:
    """ui/X.h and ui/X.cpp as one node ui/X, with an edge to each unit whose
    header either includes."""
    graph = {}
    for name, targets in includes.items():
        unit = name.rsplit(".", 1)[0]
        edges = graph.setdefault(unit, [])
        for target in targets:
            other = target.rsplit(".", 1)[0]
            if other != unit and other not in edges:
                edges.append(other)
    return graph


def find_circle(graph: dict):
    """A list of files that include each other in a ring, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for target in graph.get(node, []):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in graph:
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main() -> int:
    includes = includes_of(pathlib.Path(sys.argv[1]))
    if WINDOW not in includes:
        return fail([f"{WINDOW} is missing: the check would pass on nothing"])
    failures = [f"{name} includes {WINDOW}" for name, targets in includes.items()
                if WINDOW in targets and name not in WINDOW_USERS]
    circle = find_circle(unit_graph(includes))
    if circle:
        failures.append("include circle: " + " -> ".join(circle))
    return fail(failures)


def fail(failures: list) -> int:
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
