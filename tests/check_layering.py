# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Fails when a module includes a header of a module it must not depend on.

The dependencies point one way: app -> the three windows (mainwindow, about,
printsheet) -> chart -> components -> assessment, and the windows also use
components and assessment directly; the chart knows nothing of the
assessment, the windows never use one another, and assessment uses no Qt
header.

    python3 tests/check_layering.py SOURCE_DIR
"""

import pathlib
import re
import sys

BELOW = {
    "assessment": set(),
    "components": {"assessment"},
    "chart": {"components"},
    "mainwindow": {"chart", "components", "assessment"},
    "about": {"chart", "components", "assessment"},
    "printsheet": {"chart", "components", "assessment"},
    "app": {"mainwindow", "about", "printsheet", "chart", "components", "assessment"},
}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Q", re.M)


def violations(root):
    for module, allowed in BELOW.items():
        for source in sorted((root / module).glob("*.[ch]*")):
            text = source.read_text(encoding="utf-8")
            for used in PROJECT_INCLUDE.findall(text):
                if used != module and used not in allowed:
                    yield "%s includes %s/" % (source.relative_to(root), used)
            if module == "assessment" and QT_INCLUDE.search(text):
                yield "%s includes a Qt header" % source.relative_to(root)


def main():
    found = list(violations(pathlib.Path(sys.argv[1])))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
