#!/usr/bin/env python3
"""The include check finds what it is for, on a small tree made for it: an upward include, a
sideways one between front ends, a folder the table does not know, a circle of two files through
their sources, and a circle listed as known that is gone; and it lets an entry include anything."""

import contextlib
import io
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402

TREE = {
    "common/utf8.h": "",
    "engine/stage.h": '#include "common/utf8.h"\n',
    "engine/stage.cpp": '#include "engine/stage.h"\n#include "game/game.h"\n',  # upward
    "game/game.h": '#include "engine/stage.h"\n',
    "frontends/text/line_reader.h": '#include "frontends/script/script_lines.h"\n',  # sideways
    "frontends/script/script_lines.h": "",
    "odd/thing.h": "",
    "artwork/a.h": "",
    "artwork/a.cpp": '#include "artwork/a.h"\n#include "artwork/b.h"\n',
    "artwork/b.h": "",
    "artwork/b.cpp": '#include "artwork/b.h"\n#include "artwork/a.h"\n',  # a circle through the sources
    "main.cpp": '#include "frontends/text/line_reader.h"\n#include "odd/thing.h"\n',
}

def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for name, text in tree.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_includes.main([root])
        return code, out.getvalue().splitlines()


def main():
    code, lines = run(TREE)
    expected = [
        "engine/stage.cpp includes game/game.h: engine may not depend on game",
        "frontends/text/line_reader.h includes frontends/script/script_lines.h: frontends/text may not depend on "
        "frontends/script",
        "odd/thing.h: folder odd is not in the table of layers",
        "include circle among artwork/a, artwork/b",
        "include circle among engine/stage, game/game",
    ]
    faults = []
    if code != 1:
        faults.append(f"exit code {code}, expected 1")
    if sorted(lines) != sorted(expected):
        faults.append("expected:\n  " + "\n  ".join(expected) + "\ngot:\n  " + "\n  ".join(lines))
    clean = {"common/utf8.h": "", "main.cpp": '#include "common/utf8.h"\n'}
    code, lines = run(clean)
    if code != 0 or lines:
        faults.append(f"a clean tree: exit code {code}, faults {lines}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
