# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer, made by CPack from the build (KALIMBRA_CPACK,
KALIMBRA_CPACK_CONFIG) and run silently under Wine in private prefixes:
what it installs, where, what Add/Remove Programs lists, and that its
uninstaller takes all of it away again."""

import fnmatch
import os
import shutil
import subprocess
import tempfile
import unittest

import wine_prefix

CPACK = os.environ.get("KALIMBRA_CPACK", "")
CPACK_CONFIG = os.environ.get("KALIMBRA_CPACK_CONFIG", "")
TEMPLATE = os.environ.get("KALIMBRA_WINE_TEMPLATE", "")
VERSION = os.environ.get("KALIMBRA_VERSION", "")

TIMEOUT = 300
FOLDER = ("Program Files", "KALIMBRA")
WINDOWS_FOLDER = r"C:\Program Files\KALIMBRA"
ALL_USERS_PROGRAMS = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
USER_PROGRAMS = "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KALIMBRA"
# What the installer puts on drive C:, and nothing else.
INSTALLED = {
    "Program Files/KALIMBRA",
    "Program Files/KALIMBRA/kalimbra.exe",
    "Program Files/KALIMBRA/copyright.txt",
    "Program Files/KALIMBRA/COPYING.txt",
    "Program Files/KALIMBRA/Uninstall.exe",
    "ProgramData/Microsoft/Windows/Start Menu/Programs/KALIMBRA.lnk",
}
# The copy of itself an NSIS uninstaller runs from, in the user's temporary
# folder, which it leaves for the next restart of Windows to delete.
UNINSTALLER_COPY = "users/*/Temp/~nsu*.tmp*"

installer = None
_output = None


def setUpModule():
    global installer, _output
    if not (CPACK and CPACK_CONFIG and TEMPLATE and VERSION):
        raise unittest.SkipTest("KALIMBRA_CPACK, KALIMBRA_CPACK_CONFIG, KALIMBRA_WINE_TEMPLATE "
                                "and KALIMBRA_VERSION name no build")
    _output = tempfile.mkdtemp(prefix="kalimbra-installer-")
    subprocess.run([CPACK, "-G", "NSIS", "--config", CPACK_CONFIG, "-B", _output], check=True,
                   stdout=subprocess.DEVNULL, timeout=TIMEOUT)
    installer = os.path.join(_output, "kalimbra-%s-win64.exe" % VERSION)


def tearDownModule():
    if _output:
        shutil.rmtree(_output, ignore_errors=True)


def run_to_the_end(prefix, *command):
    """Runs a program of the prefix, then waits for every program it started:
    an NSIS uninstaller hands its work to a copy of itself and returns at once."""
    result = subprocess.run(["wine", *command], env=prefix.env(), capture_output=True,
                            timeout=TIMEOUT)
    subprocess.run(["wineserver", "-w"], env=prefix.env(), check=True, timeout=TIMEOUT)
    return result


def install(prefix):
    result = run_to_the_end(prefix, installer, "/S")
    if result.returncode != 0:
        raise AssertionError("the installer failed (%d): %s" % (result.returncode,
                                                                result.stderr.decode()))
    # A 32-bit installer, which a 64-bit Wine cannot start, returns 0 all the same.
    if not os.path.isdir(prefix.drive_c(*FOLDER)):
        raise AssertionError("the installer succeeded but made no %s" % WINDOWS_FOLDER)


def drive_c_contents(prefix):
    """Every folder and file of drive C:, as paths relative to it."""
    root = prefix.drive_c()
    contents = set()
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            contents.add(os.path.relpath(os.path.join(folder, name), root))
    return contents


def registry_keys(prefix):
    """Every key of the prefix's registry files, which wineserver writes when it ends."""
    keys = set()
    for hive in ("system.reg", "user.reg"):
        with open(os.path.join(prefix.path, hive), encoding="utf-8", errors="replace") as lines:
            keys.update(hive + line.split("]")[0] for line in lines if line.startswith("["))
    return keys


def uninstall_key(prefix, view):
    """The values of the Uninstall key in the 64-bit or 32-bit view of the
    registry, by name; None when there is no key."""
    result = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY, "/reg:%d" % view],
                            env=prefix.env(), capture_output=True, timeout=TIMEOUT)
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


class InstallationTest(unittest.TestCase):
    """One silent installation, looked at from every side."""

    @classmethod
    def setUpClass(cls):
        cls.prefix = wine_prefix.PrivatePrefix(TEMPLATE)
        try:
            cls.before = drive_c_contents(cls.prefix)
            install(cls.prefix)
        except BaseException:
            cls.prefix.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.prefix.stop()

    def test_it_installs_the_program_its_notes_and_a_shortcut_only(self):
        self.assertEqual(drive_c_contents(self.prefix) - self.before, INSTALLED)
        self.assertFalse(os.path.exists(self.prefix.drive_c("Program Files (x86)", "KALIMBRA")))

    def test_the_notes_name_the_faces_the_program_carries(self):
        with open(self.prefix.drive_c(*FOLDER, "copyright.txt"), encoding="utf-8") as notes:
            text = notes.read()
        for face in ("Liberation Sans", "URW Bookman", "COPYING.txt"):
            self.assertIn(face, text)
        with open(self.prefix.drive_c(*FOLDER, "COPYING.txt"), encoding="utf-8") as licence:
            self.assertIn("GNU GENERAL PUBLIC LICENSE\n                       Version 3",
                          licence.read())

    def test_the_start_menu_of_all_users_starts_the_program(self):
        with open(self.prefix.drive_c(*ALL_USERS_PROGRAMS, "KALIMBRA.lnk"), "rb") as shortcut:
            link = shortcut.read()
        target = WINDOWS_FOLDER + r"\kalimbra.exe"
        self.assertTrue(target.encode("ascii") in link or target.encode("utf-16-le") in link,
                        "the shortcut does not lead to %s" % target)
        own_menus = fnmatch.filter(drive_c_contents(self.prefix), USER_PROGRAMS + "/KALIMBRA*")
        self.assertEqual(own_menus, [])

    def test_add_remove_programs_lists_it_in_the_64_bit_registry(self):
        values = uninstall_key(self.prefix, 64)
        self.assertIsNotNone(values)
        size_kb = int(values.pop("EstimatedSize", "0"), 16)
        self.assertEqual(values, {
            "DisplayName": "KALIMBRA",
            "DisplayVersion": VERSION,
            "DisplayIcon": WINDOWS_FOLDER + r"\kalimbra.exe",
            "Publisher": "Dr Claire Fontaine",
            "InstallLocation": WINDOWS_FOLDER,
            "UninstallString": '"%s\\Uninstall.exe"' % WINDOWS_FOLDER,
            "QuietUninstallString": '"%s\\Uninstall.exe" /S' % WINDOWS_FOLDER,
            "NoModify": "0x1",
            "NoRepair": "0x1",
        })
        program_kb = os.path.getsize(self.prefix.drive_c(*FOLDER, "kalimbra.exe")) // 1024
        self.assertGreaterEqual(size_kb, program_kb)
        self.assertIsNone(uninstall_key(self.prefix, 32))

    def test_the_installed_program_answers_its_version(self):
        result = subprocess.run(["wine", WINDOWS_FOLDER + r"\kalimbra.exe", "--version"],
                                env=self.prefix.env(), capture_output=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.decode("utf-8").split("\r\n")[0], "kalimbra " + VERSION)


class UninstallationTest(unittest.TestCase):

    def setUp(self):
        self.prefix = wine_prefix.PrivatePrefix(TEMPLATE)
        self.addCleanup(self.prefix.stop)

    def test_the_uninstaller_takes_away_all_the_installer_put(self):
        files, keys = drive_c_contents(self.prefix), registry_keys(self.prefix)
        install(self.prefix)
        self.assertTrue(INSTALLED <= drive_c_contents(self.prefix))
        self.assertIsNotNone(uninstall_key(self.prefix, 64))

        result = run_to_the_end(self.prefix, WINDOWS_FOLDER + r"\Uninstall.exe", "/S")
        self.assertEqual(result.returncode, 0)

        left = {path for path in drive_c_contents(self.prefix) - files
                if not fnmatch.fnmatch(path, UNINSTALLER_COPY)}
        self.assertEqual(left, set())
        self.assertEqual(registry_keys(self.prefix) - keys, set())
        self.assertIsNone(uninstall_key(self.prefix, 64))


if __name__ == "__main__":
    unittest.main()
