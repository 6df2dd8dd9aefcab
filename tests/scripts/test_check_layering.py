# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""tests/check_layering.py on small trees of its own: an include that a
folder's rule forbids fails wherever the file lies, in a room as well as at
the top of its module, and a folder without a rule fails; what the rules
allow passes."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check_layering.py")

# (case, the file, the header it includes, what the check says; None when it passes)
CASES = (
    ("a window's header in a room of the components", "components/fields/edit.cpp",
     "mainwindow/main_window.h", "components/fields/edit.cpp includes mainwindow/"),
    ("the room that knows every widget, from the fields", "components/fields/edit.cpp",
     "components/accessibility/accessibility.h",
     "components/fields/edit.cpp includes components/accessibility/"),
    ("one print client from the other", "printsheet/cups/client.cpp",
     "printsheet/spooler/spooler.h", "printsheet/cups/client.cpp includes printsheet/spooler/"),
    ("the assessment using a room of the components", "assessment/rule.cpp",
     "components/texts/first_line.h", "assessment/rule.cpp includes components/texts/"),
    ("a folder without a rule", "components/gadgets/gadget.h", "assessment/compute.h",
     "components/gadgets/gadget.h is in components/gadgets/, which has no rule"),
    ("a room its rule names", "components/fields/edit.cpp", "components/texts/first_line.h",
     None),
    ("a window using any room of the components", "mainwindow/window.cpp",
     "components/window/window_placement.h", None),
    ("a print client using the sheet's top", "printsheet/spooler/spooler.cpp",
     "printsheet/print_messages.h", None),
)


def check(path, header):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, os.path.dirname(path)))
        with open(os.path.join(root, path), "w", encoding="utf-8") as source:
            source.write('#include "%s"\n' % header)
        result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return result.returncode, result.stdout.strip()


class CheckLayering(unittest.TestCase):
    def test_each_folder_is_held_to_its_rule(self):
        for case, path, header, said in CASES:
            with self.subTest(case):
                status, out = check(path, header)
                self.assertEqual(out, said or "")
                self.assertEqual(status, 1 if said else 0)


if __name__ == "__main__":
    unittest.main()
