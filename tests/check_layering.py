# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Fails when a file includes a header of a folder it must not depend on.

Every folder of the modules below, subfolders included, has its rule: the
folders whose headers its files may include besides its own. The
dependencies point one way: app -> the three windows (mainwindow, about,
printsheet) -> chart -> components -> assessment, and the windows also use
components and assessment directly; the chart knows nothing of the
assessment, the windows never use one another, and assessment uses no Qt
header. Inside components, each room uses only the rooms its rule names,
and its top holds the seams the windows share; inside printsheet, each
platform's print client uses the sheet's top, never the other client. A
folder without a rule fails, so that a new room gets one.

    python3 tests/check_layering.py SOURCE_DIR
"""

import pathlib
import re
import sys

# A folder written "x/*" stands for x and all of its rooms.
RULES = {
    "assessment": set(),
    "components": {"assessment"},
    "components/texts": {"assessment"},
    "components/labels": set(),
    "components/pictures": {"components/labels"},
    "components/fader": set(),
    "components/window": {"components/pictures"},
    "components/dialogs": {"components", "components/window", "assessment"},
    "components/fields": {"components", "components/texts", "components/dialogs", "assessment"},
    "components/accessibility": {"components/fader", "components/fields", "components/labels",
                                 "components/pictures"},
    "components/design": {"components/fields", "components/labels", "components/pictures",
                          "components/texts"},
    "chart": {"components/*"},
    "mainwindow": {"chart", "components/*", "assessment"},
    "about": {"chart", "components/*", "assessment"},
    "printsheet": {"chart", "components/*", "assessment"},
    "printsheet/cups": {"printsheet", "components/*"},
    "printsheet/spooler": {"printsheet", "components/*"},
    "app": {"mainwindow", "about", "printsheet", "chart", "components/*", "assessment"},
}
MODULES = sorted({folder.split("/")[0] for folder in RULES})
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:\w+/)+)\w+\.h"', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Q", re.M)


def allowed(folder, used):
    if used == folder:
        return True
    for rule in RULES[folder]:
        if used == rule or (rule.endswith("/*") and
                            (used == rule[:-2] or used.startswith(rule[:-1]))):
            return True
    return False


def violations(root):
    for module in MODULES:
        for source in sorted((root / module).rglob("*.[ch]*")):
            folder = source.parent.relative_to(root).as_posix()
            where = source.relative_to(root)
            if folder not in RULES:
                yield "%s is in %s/, which has no rule" % (where, folder)
                continue
            text = source.read_text(encoding="utf-8")
            for used in PROJECT_INCLUDE.findall(text):
                used = used.rstrip("/")
                if used.split("/")[0] in MODULES and not allowed(folder, used):
                    yield "%s includes %s/" % (where, used)
            if module == "assessment" and QT_INCLUDE.search(text):
                yield "%s includes a Qt header" % where


def main():
    found = list(violations(pathlib.Path(sys.argv[1])))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
