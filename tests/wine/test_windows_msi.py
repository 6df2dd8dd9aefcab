# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The MSI for managed deployment, as the build's msi target made it
(KALIMBRA_MSI), installed and removed silently with Windows Installer under
Wine, in private prefixes: what it installs and registers, that the program
it installs starts, that msiexec /x leaves nothing of it, and that an MSI of a
later version replaces it. The later version is the same program packed by
the build's own MSI script (KALIMBRA_MSI_SCRIPT) under a higher version
number, which gives it its own product code."""

import filecmp
import fnmatch
import os
import shutil
import subprocess
import tempfile
import unittest

from harness.windows import wine_prefix
from harness.windows.program import WineApplication
from harness.windows.state import drive_c_contents, registry_keys, registry_tree, registry_values
from harness.x_server import XServer, poll

MSI = os.environ.get("KALIMBRA_MSI", "")
MSI_SCRIPT = os.environ.get("KALIMBRA_MSI_SCRIPT", "")
STAGED_PROGRAM = os.environ.get("KALIMBRA_MSI_PROGRAM", "")
ICON = os.environ.get("KALIMBRA_ICON", "")
SOURCE_DIR = os.environ.get("KALIMBRA_SOURCE_DIR", "")
CMAKE = os.environ.get("KALIMBRA_CMAKE", "")
MSIINFO = os.environ.get("KALIMBRA_MSIINFO", "")
TEMPLATE = os.environ.get("KALIMBRA_WINE_TEMPLATE", "")
VERSION = os.environ.get("KALIMBRA_VERSION", "")

TIMEOUT = 300
# What msiexec returns when the installation fails, a launch condition among
# the causes (ERROR_INSTALL_FAILURE), as Wine hands it to Unix: its low byte.
INSTALL_FAILURE = 1603 & 0xFF
FOLDER = ("Program Files", "KALIMBRA")
WINDOWS_FOLDER = r"C:\Program Files\KALIMBRA"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALLER_PRODUCTS = r"HKLM\Software\Classes\Installer\Products"
MACHINE_PRODUCTS = (r"HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData"
                    r"\S-1-5-18\Products")
# Windows puts the shortcut of a per-machine MSI in the Start menu of all
# users; Wine's Windows Installer resolves the Start menu to the user's even then.
SHORTCUT = "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/KALIMBRA.lnk"
# What the MSI puts on drive C:.
INSTALLED = {
    "Program Files/KALIMBRA",
    "Program Files/KALIMBRA/kalimbra.exe",
    "Program Files/KALIMBRA/copyright.txt",
    "Program Files/KALIMBRA/COPYING.txt",
    SHORTCUT,
}
# Windows Installer's own: its cache of the installed package and the
# product's icon, and the folder that holds them.
INSTALLER_CACHE = {"windows/Installer", "windows/Installer/*.msi", "windows/Installer/{*}",
                   "windows/Installer/{*}/kalimbra.ico"}
# Windows Installer's own keys, as the registry files name them, which hold
# those of every product and stay when the last is removed, as on Windows.
_CLASSES = "system.reg[Software\\\\Classes\\\\Installer\\\\"
_INSTALLER = "system.reg[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\"
INSTALLER_KEYS = {
    _CLASSES + "Features", _CLASSES + "Products", _CLASSES + "UpgradeCodes",
    _INSTALLER + "UpgradeCodes",
    _INSTALLER + "UserData\\\\S-1-5-18\\\\Components",
    _INSTALLER + "UserData\\\\S-1-5-18\\\\Products",
}

later_msi = None
_output = None


def later_version(version):
    """The next version Windows Installer tells from this one: it compares
    major, minor and build."""
    fields = version.split(".")
    if len(fields) == 2:
        return version + ".1"
    return ".".join(fields[:2] + [str(int(fields[2]) + 1)])


def make_msi(version, folder):
    """The MSI of the staged program under a version, packed by the build's script."""
    output = os.path.join(folder, "kalimbra-%s-win64.msi" % version)
    subprocess.run([CMAKE, "-DVERSION=" + version, "-DOUTPUT=" + output, "-P", MSI_SCRIPT],
                   check=True, stdout=subprocess.DEVNULL, timeout=TIMEOUT)
    return output


def setUpModule():
    global later_msi, _output
    if not all((MSI, MSI_SCRIPT, STAGED_PROGRAM, ICON, SOURCE_DIR, CMAKE, MSIINFO, TEMPLATE,
                VERSION)):
        raise unittest.SkipTest("the KALIMBRA_ variables name no build")
    _output = tempfile.mkdtemp(prefix="kalimbra-msi-")
    later_msi = make_msi(later_version(VERSION), _output)


def tearDownModule():
    if _output:
        shutil.rmtree(_output, ignore_errors=True)


def msiexec(prefix, *arguments):
    """Runs Windows Installer silently to its end; its status."""
    return subprocess.run(["wine", "msiexec", *arguments, "/qn"], env=prefix.env(),
                          capture_output=True, timeout=TIMEOUT).returncode


def written_registry_keys(prefix):
    """The registry's keys once the prefix's wineserver, ending, has written them."""
    subprocess.run(["wineserver", "-w"], env=prefix.env(), check=True, timeout=TIMEOUT)
    return registry_keys(prefix)


def install(prefix, package):
    status = msiexec(prefix, "/i", "Z:" + package)
    if status != 0:
        raise AssertionError("msiexec /i %s failed (%d)" % (os.path.basename(package), status))


def matching(paths, patterns):
    """The paths that match one of the patterns."""
    return {path for path in paths if any(fnmatch.fnmatch(path, p) for p in patterns)}


def packed(code):
    """A product code as Windows Installer names its keys: each group of the
    first three reversed, each byte of the last two with its digits swapped."""
    digits = code.strip("{}").replace("-", "")
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped


def kalimbra_entries(prefix):
    """The entries of Add/Remove Programs named KALIMBRA, by key name."""
    return {name: values for name, values in registry_tree(prefix, UNINSTALL).items()
            if values.get("DisplayName") == "KALIMBRA"}


class PrivatePrefixTest(unittest.TestCase):
    def setUp(self):
        self.prefix = wine_prefix.PrivatePrefix(TEMPLATE)
        self.addCleanup(self.prefix.stop)
        self.files, self.keys = drive_c_contents(self.prefix), registry_keys(self.prefix)

    def assert_nothing_left(self):
        # Windows Installer's folder stays, as on Windows.
        self.assertEqual(drive_c_contents(self.prefix) - self.files - {"windows/Installer"}, set())
        self.assertEqual(written_registry_keys(self.prefix) - self.keys - INSTALLER_KEYS, set())
        self.assertEqual(kalimbra_entries(self.prefix), {})


class InstallationTest(unittest.TestCase):
    """One silent installation, looked at from every side."""

    @classmethod
    def setUpClass(cls):
        cls.prefix = wine_prefix.PrivatePrefix(TEMPLATE)
        try:
            cls.before = drive_c_contents(cls.prefix)
            install(cls.prefix, MSI)
            cls.added = drive_c_contents(cls.prefix) - cls.before
            cls.entries = kalimbra_entries(cls.prefix)
        except BaseException:
            cls.prefix.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.prefix.stop()

    def test_it_installs_the_program_its_notes_and_a_shortcut_only(self):
        own = self.added - matching(self.added, INSTALLER_CACHE)
        self.assertEqual(len(own), len(INSTALLED), sorted(own))
        for pattern in INSTALLED:
            with self.subTest(pattern):
                self.assertEqual(len(fnmatch.filter(own, pattern)), 1)
        self.assertFalse(os.path.exists(self.prefix.drive_c("Program Files (x86)", "KALIMBRA")))

    def test_the_files_are_the_staged_program_its_notes_and_licence(self):
        for name, source in (("kalimbra.exe", STAGED_PROGRAM),
                             ("copyright.txt",
                              os.path.join(SOURCE_DIR, "packaging", "windows", "copyright.txt")),
                             ("COPYING.txt", os.path.join(SOURCE_DIR, "LICENSE"))):
            with self.subTest(name):
                self.assertTrue(filecmp.cmp(self.prefix.drive_c(*FOLDER, name), source,
                                            shallow=False))

    def test_the_start_menu_shortcut_starts_the_program(self):
        (shortcut,) = fnmatch.filter(self.added, SHORTCUT)
        with open(self.prefix.drive_c(shortcut), "rb") as link:
            data = link.read()
        target = WINDOWS_FOLDER + r"\kalimbra.exe"
        self.assertTrue(target.encode("ascii") in data or target.encode("utf-16-le") in data,
                        "the shortcut does not lead to %s" % target)
        # Its description, in French through the MSI's code page.
        self.assertIn("Calcul du poids idéal".encode("utf-16-le"), data)

    def test_add_remove_programs_lists_it_with_its_icon(self):
        self.assertEqual(len(self.entries), 1, sorted(self.entries))
        ((code, values),) = self.entries.items()
        expected = {
            "DisplayVersion": VERSION,
            "Publisher": "Dr Claire Fontaine",
            "InstallLocation": WINDOWS_FOLDER + "\\",
            "UninstallString": "MsiExec.exe /X" + code,
            "NoModify": "0x1",
            "WindowsInstaller": "0x1",
        }
        self.assertEqual({name: values.get(name) for name in expected}, expected)
        # Add/Remove Programs takes an MSI's icon from its Windows Installer registration.
        product = registry_values(self.prefix, INSTALLER_PRODUCTS + "\\" + packed(code))
        self.assertIsNotNone(product)
        icon = product.get("ProductIcon", "")
        self.assertTrue(icon.lower().startswith(r"c:\windows\installer" + "\\"), icon)
        self.assertTrue(filecmp.cmp(self.prefix.drive_c(*icon[3:].split("\\")), ICON,
                                    shallow=False))

    def test_it_is_installed_for_the_machine(self):
        (code,) = self.entries
        self.assertIsNotNone(registry_values(self.prefix,
                                             MACHINE_PRODUCTS + "\\" + packed(code)))

    def test_the_installed_program_starts_and_shows_its_window(self):
        x = XServer()
        self.addCleanup(x.stop)
        x.start_manager("openbox")
        app = WineApplication(x, self.prefix, "fr_FR.UTF-8",
                              program=WINDOWS_FOLDER + r"\kalimbra.exe")
        self.addCleanup(app.stop)
        app.wait_for_log(r"kalimbra\.startup", timeout=60)
        self.assertTrue(poll(lambda: app.windows("KALIMBRA"), 10), "no KALIMBRA window")


class UninstallationTest(PrivatePrefixTest):
    def test_msiexec_x_takes_away_all_the_installation_put(self):
        install(self.prefix, MSI)
        self.assertEqual(len(kalimbra_entries(self.prefix)), 1)
        self.assertEqual(msiexec(self.prefix, "/x", "Z:" + MSI), 0)
        self.assert_nothing_left()


class UpgradeTest(PrivatePrefixTest):
    def test_a_later_version_replaces_the_installed_one(self):
        install(self.prefix, MSI)
        (first,) = kalimbra_entries(self.prefix)
        install(self.prefix, later_msi)

        entries = kalimbra_entries(self.prefix)
        self.assertEqual(len(entries), 1, sorted(entries))
        ((code, values),) = entries.items()
        self.assertNotEqual(code, first)
        self.assertEqual(values["DisplayVersion"], later_version(VERSION))
        self.assertTrue(os.path.isfile(self.prefix.drive_c(*FOLDER, "kalimbra.exe")))

        # Removing the later version leaves nothing of either.
        self.assertEqual(msiexec(self.prefix, "/x", "Z:" + later_msi), 0)
        self.assert_nothing_left()

    def test_an_earlier_version_refuses_to_install_over_a_later_one(self):
        install(self.prefix, later_msi)
        self.assertEqual(msiexec(self.prefix, "/i", "Z:" + MSI), INSTALL_FAILURE)
        entries = kalimbra_entries(self.prefix)
        self.assertEqual([values["DisplayVersion"] for values in entries.values()],
                         [later_version(VERSION)])


class ProductCodeTest(unittest.TestCase):
    """The codes that Windows Installer tells products and versions apart by,
    as the MSIs state them (msitools reads their tables)."""

    def properties(self, package):
        out = subprocess.run([MSIINFO, "export", package, "Property"], check=True,
                             capture_output=True, text=True, timeout=TIMEOUT).stdout
        return dict(line.split("\t", 1) for line in out.splitlines()[3:])

    def test_each_version_has_its_own_product_code_and_each_build_the_same(self):
        rebuilt = self.properties(make_msi(VERSION, tempfile.mkdtemp(dir=_output)))
        built, later = self.properties(MSI), self.properties(later_msi)
        self.assertEqual(rebuilt["ProductCode"], built["ProductCode"])
        self.assertNotEqual(later["ProductCode"], built["ProductCode"])
        self.assertEqual(later["UpgradeCode"], built["UpgradeCode"])
        self.assertEqual((built["ProductVersion"], later["ProductVersion"]),
                         (VERSION, later_version(VERSION)))


if __name__ == "__main__":
    unittest.main()
