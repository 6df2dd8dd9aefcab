# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""scripts/add-spdx on a small tree of its own: the SPDX lines land in each
kind's comment syntax without breaking a #! line or an XML declaration, files
that cannot hold a comment stay as they are, a second run changes nothing, and
--check names exactly the files still without them."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "add-spdx")
LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
HOLDER = "SPDX-FileCopyrightText: 2026 KALIMBRA contributors"

# path: (content before, content after)
TREE = {
    "a/widget.h": ("#pragma once\n",
                   "// %s\n// %s\n\n#pragma once\n" % (LICENCE, HOLDER)),
    "scripts/tool": ("#!/bin/sh\necho hi\n",
                     "#!/bin/sh\n# %s\n# %s\n\necho hi\n" % (LICENCE, HOLDER)),
    "CMakeLists.txt": ("project(x)\n", "# %s\n# %s\n\nproject(x)\n" % (LICENCE, HOLDER)),
    "meta.xml": ('<?xml version="1.0"?>\n<a/>\n',
                 '<?xml version="1.0"?>\n<!-- %s -->\n<!-- %s -->\n\n<a/>\n' % (LICENCE, HOLDER)),
    "picture.svg": ("<svg/>\n", "<!-- %s -->\n<!-- %s -->\n\n<svg/>\n" % (LICENCE, HOLDER)),
    "README.md": ("# Title\n", "<!-- %s -->\n<!-- %s -->\n\n# Title\n" % (LICENCE, HOLDER)),
    "page.1.in": (".TH X 1\n", '.\\" %s\n.\\" %s\n.TH X 1\n' % (LICENCE, HOLDER)),
    "empty.py": ("", "# %s\n# %s\n" % (LICENCE, HOLDER)),
    "windows.cmake": ("set(a 1)\r\n", "# %s\r\n# %s\r\n\r\nset(a 1)\r\n" % (LICENCE, HOLDER)),
    "done.cpp": ("// %s\n// %s\n\nint x;\n" % (LICENCE, HOLDER),) * 2,
    "presets.json": ('{"a": 1}\n',) * 2,
    "LICENSE": ("GNU GENERAL PUBLIC LICENSE\n",) * 2,
    "tests/fuzz/corpus/seed": ("1,5\n",) * 2,
}
CHANGED = sorted(path for path, (before, after) in TREE.items() if before != after)


class AddSpdx(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kalimbra-spdx-")
        self.addCleanup(shutil.rmtree, self.root)
        for path, (before, _) in TREE.items():
            self.write(path, before)
        os.chmod(self.path("scripts/tool"), 0o755)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def write(self, relative, text):
        os.makedirs(os.path.dirname(self.path(relative)), exist_ok=True)
        with open(self.path(relative), "w", encoding="utf-8", newline="") as f:
            f.write(text)

    def read(self, relative):
        with open(self.path(relative), encoding="utf-8", newline="") as f:
            return f.read()

    def run_script(self, *arguments):
        return subprocess.run([sys.executable, SCRIPT, *arguments, self.root],
                              capture_output=True, text=True)

    def listed(self, output):
        return sorted(line.split(":")[0] for line in output.splitlines())

    def test_check_lists_every_file_without_the_lines_and_changes_nothing(self):
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.listed(result.stderr), CHANGED)
        for path, (before, _) in TREE.items():
            self.assertEqual(self.read(path), before, path)

    def test_adds_the_lines_in_each_kinds_syntax_once(self):
        first = self.run_script()
        self.assertEqual((first.returncode, first.stderr), (0, ""))
        self.assertEqual(self.listed(first.stdout), CHANGED)
        for path, (_, after) in TREE.items():
            self.assertEqual(self.read(path), after, path)
        self.assertTrue(os.stat(self.path("scripts/tool")).st_mode & stat.S_IXUSR)

        second = self.run_script()
        self.assertEqual((second.returncode, second.stdout, second.stderr), (0, "", ""))
        for path, (_, after) in TREE.items():
            self.assertEqual(self.read(path), after, path)
        self.assertEqual(self.run_script("--check").returncode, 0)

    def test_refuses_files_it_cannot_settle_and_leaves_them_alone(self):
        cases = {"notes.xyz": "plain words\n",
                 "half.cpp": "// %s\nint x;\n" % LICENCE}
        for path, text in cases.items():
            self.write(path, text)
        for arguments in ((), ("--check",)):
            with self.subTest(arguments=arguments):
                result = self.run_script(*arguments)
                self.assertEqual(result.returncode, 1)
                self.assertIn("notes.xyz: comment syntax unknown", result.stderr)
                self.assertIn("half.cpp: only part of the SPDX lines", result.stderr)
                for path, text in cases.items():
                    self.assertEqual(self.read(path), text, path)


if __name__ == "__main__":
    unittest.main(verbosity=2)
