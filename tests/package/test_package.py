# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Debian package: made by cpack from this build tree, installed with dpkg,
its files checked, the installed binary started on a private X server, and
removed again.

Installing under /usr needs root, as in CI. The machine is left as it was
found, also when a check fails: the package is removed, with any dependency
that apt had to pull in for it, and a kalimbra package that was already
installed is never touched.
"""

import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

from harness.application import Application
from harness.design import WINDOW
from harness.package_build import BUILD, make_deb
from harness.x_server import XServer

PACKAGE = "kalimbra"
SOURCE = os.environ.get("KALIMBRA_SOURCE_DIR", "")
VERSION = os.environ.get("KALIMBRA_VERSION", "")

BINARY = "/usr/bin/kalimbra"
DESKTOP = "/usr/share/applications/kalimbra.desktop"
METAINFO = "/usr/share/metainfo/org.example.kalimbra.metainfo.xml"
SVG_ICON = "/usr/share/icons/hicolor/scalable/apps/kalimbra.svg"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PNG_ICONS = {size: "/usr/share/icons/hicolor/%dx%d/apps/kalimbra.png" % (size, size)
             for size in ICON_SIZES}
MANUAL = "/usr/share/man/man1/kalimbra.1.gz"
FRENCH_MANUAL = "/usr/share/man/fr/man1/kalimbra.1.gz"
COPYRIGHT = "/usr/share/doc/kalimbra/copyright"
CHANGELOG = "/usr/share/doc/kalimbra/changelog.gz"
FILES = {BINARY, DESKTOP, METAINFO, SVG_ICON, *PNG_ICONS.values(), MANUAL, FRENCH_MANUAL,
         COPYRIGHT, CHANGELOG}
# The installed file and the committed one it is a copy of.
COPIES = {DESKTOP: "packaging/kalimbra.desktop",
          METAINFO: "packaging/org.example.kalimbra.metainfo.xml",
          SVG_ICON: "assets/icon.svg",
          COPYRIGHT: "packaging/copyright",
          **{path: "packaging/icons/kalimbra-%d.png" % size for size, path in PNG_ICONS.items()}}
# The head's fill in the icon master.
LAVENDER = (0xb9, 0xa3, 0xe6, 255)


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True,
                            env=dict(os.environ, LC_ALL="C.UTF-8",
                                     DEBIAN_FRONTEND="noninteractive"))
    if check:
        succeeded(command, result)
    return result


def succeeded(command, result):
    if result.returncode != 0:
        raise AssertionError("%s ended with %d:\n%s%s" % (" ".join(command), result.returncode,
                                                        result.stdout, result.stderr))


def change_packages(*command, check=True):
    """A dpkg or apt-get command, run once dpkg's lock is free: other test runs on
    the same machine may hold it for a while."""
    deadline = time.monotonic() + 120
    while True:
        result = run(*command, check=False)
        busy = result.returncode != 0 and re.search(
            r"lock was locked|is locked by another process|Could not get lock", result.stderr)
        if not busy or time.monotonic() > deadline:
            break
        time.sleep(1)
    if check:
        succeeded(command, result)
    return result


def package_state(package):
    """dpkg's state letter: "i" installed; "", "n" or "c" (configuration only) absent."""
    result = run("dpkg-query", "-W", "-f=${db:Status-Abbrev}", package, check=False)
    return result.stdout[1:2] if result.returncode == 0 else ""


def package_present(package):
    return package_state(package) not in ("", "n", "c")


def installed_packages():
    out = run("dpkg-query", "-W", "-f=${db:Status-Abbrev} ${binary:Package}\n").stdout
    return {line.split()[1].split(":")[0] for line in out.splitlines() if line.startswith("ii")}


def read_png(path):
    """Width, height and rows of RGBA pixels of an 8-bit RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(path + " is no PNG")
    position, header, compressed = 8, None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise AssertionError("%s: depth %d, colour type %d, interlace %d; want 8-bit RGBA"
                             % (path, depth, colour_type, interlace))
    raw, stride, rows, previous = zlib.decompress(compressed), width * 4, [], bytes(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xff
            elif kind == 2:
                line[i] = (line[i] + up) & 0xff
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xff
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + predictor) & 0xff
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = bytes(line)
    return width, height, rows


class DebianPackage(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        if not (SOURCE and BUILD and VERSION):
            raise AssertionError("KALIMBRA_SOURCE_DIR, KALIMBRA_BUILD_DIR and KALIMBRA_VERSION "
                                 "must name the source tree, the build tree and the version")
        if package_present(PACKAGE):
            raise AssertionError("a %s package is installed on this machine already; this test "
                                 "would replace it, so it leaves it alone (dpkg -r %s first)"
                                 % (PACKAGE, PACKAGE))
        cls.work, cls.deb = make_deb("kalimbra-package-", cls.addClassCleanup)

        cls.pulled_in = set()
        cls.addClassCleanup(cls.remove_package)
        before = installed_packages()
        if change_packages("dpkg", "-i", cls.deb, check=False).returncode != 0:
            # Dependencies missing: apt installs them and finishes the setup.
            change_packages("apt-get", "-f", "install", "-y", "--no-install-recommends")
            cls.pulled_in = installed_packages() - before - {PACKAGE}
        if package_state(PACKAGE) != "i":
            raise AssertionError("dpkg left %s in state %r" % (PACKAGE, package_state(PACKAGE)))

    @classmethod
    def remove_package(cls):
        if package_present(PACKAGE):
            change_packages("dpkg", "-r", PACKAGE)
        if cls.pulled_in:
            change_packages("apt-get", "purge", "-y", *sorted(cls.pulled_in))
        left = sorted(path for path in FILES if os.path.lexists(path))
        if package_present(PACKAGE) or left:
            raise AssertionError("removal left %s in state %r, and %r"
                                 % (PACKAGE, package_state(PACKAGE), left))

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name).stdout.strip()

    def test_control_names_the_package_and_its_dependencies(self):
        self.assertEqual(self.field("Package"), PACKAGE)
        self.assertEqual(self.field("Version"), VERSION)
        architecture = run("dpkg", "--print-architecture").stdout.strip()
        self.assertEqual(self.field("Architecture"), architecture)
        self.assertIn(self.field("Section"), ("science", "misc"))
        self.assertEqual(self.field("Priority"), "optional")
        self.assertRegex(self.field("Homepage"), r"^https://([\w-]+\.)*example\.org(/|$)")
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^<>@]+@example\.org>$")
        self.assertEqual(self.field("Recommends"), "qt6-wayland, cups | cups-client")
        description = self.field("Description")
        self.assertIn("poids idéal", description)
        self.assertIn("ideal weight", description)

        depends = {re.match(r"[\w.+-]+", item.strip()).group()
                   for item in self.field("Depends").split(",")}
        self.assertLessEqual({"fonts-liberation2", "fonts-urw-base35", "qt6-translations-l10n",
                              "libcups2"}, depends)
        # Every library the binary links directly comes from a package it depends on.
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]",
                            run("readelf", "-d", BINARY).stdout)
        self.assertIn("libQt6Widgets.so.6", needed)
        resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", run("ldd", BINARY).stdout, re.M))
        for library in needed:
            # With merged /usr, ldd and dpkg may name a library with or without /usr.
            path = resolved[library].removeprefix("/usr")
            owners = [run("dpkg-query", "-S", candidate, check=False).stdout
                      for candidate in (path, "/usr" + path)]
            owner = next((out.split(":")[0] for out in owners if out), "no package")
            self.assertIn(owner, depends, library)

    def test_contents_are_exactly_the_listed_files(self):
        listing = run("dpkg-deb", "-c", self.deb).stdout.splitlines()
        files = {}
        for line in listing:
            mode, owner, _, _, _, path = line.split(None, 5)
            self.assertEqual(owner, "root/root", line)
            if not mode.startswith("d"):
                files[path.removeprefix(".")] = mode
        self.assertEqual(set(files), FILES)
        for path, mode in files.items():
            self.assertEqual(mode, "-rwxr-xr-x" if path == BINARY else "-rw-r--r--", path)

    def test_installed_files_are_the_packages_and_match_the_sources(self):
        listed = set(run("dpkg-query", "-L", PACKAGE).stdout.split())
        self.assertLessEqual(FILES, listed)
        for installed, committed in COPIES.items():
            with open(installed, "rb") as a, open(os.path.join(SOURCE, committed), "rb") as b:
                self.assertEqual(a.read(), b.read(), installed)
        self.assertTrue(os.access(BINARY, os.X_OK))
        sections = run("readelf", "-S", "-W", BINARY).stdout
        self.assertNotIn(".debug_info", sections, "the packaged binary is not stripped")

    def assert_gzip_nine_n(self, path):
        """Compressed as by gzip -9n: no file name, no time stamp, the best compression."""
        with open(path, "rb") as f:
            header = f.read(10)
        self.assertEqual(header[:3], b"\x1f\x8b\x08", path)
        flags, mtime, extra = header[3], header[4:8], header[8]
        self.assertEqual((flags & 0x08, mtime, extra), (0, bytes(4), 2), path)

    def test_changelog_is_the_committed_one_and_names_this_version(self):
        self.assert_gzip_nine_n(CHANGELOG)
        with gzip.open(CHANGELOG, "rb") as installed, \
                open(os.path.join(SOURCE, "packaging/changelog"), "rb") as committed:
            self.assertEqual(installed.read(), committed.read())
        parsed = run("dpkg-parsechangelog", "-l", CHANGELOG, "-S", "Version").stdout.strip()
        self.assertEqual(parsed, VERSION)

    def test_metainfo_names_this_version_as_its_newest_release(self):
        releases = ElementTree.parse(METAINFO).getroot().findall("releases/release")
        self.assertTrue(releases)
        self.assertEqual(releases[0].get("version"), VERSION)

    def test_manual_pages_document_the_command_line_of_this_version(self):
        for path, language, printing in ((MANUAL, "en", "PRINTING"),
                                         (FRENCH_MANUAL, "fr", "IMPRESSION")):
            with self.subTest(language=language):
                self.assert_gzip_nine_n(path)
                page = run("man", "--warnings", "-l", path, check=False)
                self.assertEqual((page.returncode, page.stderr), (0, ""))
                self.assertRegex(page.stdout,
                                 r"kalimbra %s\s+\S+\s+KALIMBRA\(1\)" % re.escape(VERSION))
                for text in ("--help", "--version", "-platform", "-display", "-style",
                             "\n" + printing + "\n"):
                    self.assertIn(text, page.stdout)

    def test_man_finds_the_french_page_under_french_settings(self):
        for lang, heading in (("fr_FR.UTF-8", "NOM"), ("en_US.UTF-8", "NAME")):
            with self.subTest(lang=lang):
                env = dict(os.environ, LANG=lang, LC_ALL=lang, MANPAGER="cat")
                env.pop("LANGUAGE", None)
                page = subprocess.run(["man", "kalimbra"], capture_output=True, text=True,
                                      env=env)
                self.assertEqual(page.returncode, 0, page.stderr)
                self.assertIn("\n" + heading + "\n", page.stdout)

    def test_installed_binary_answers_version_without_a_display(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        result = subprocess.run([BINARY, "--version"], env=env, capture_output=True, text=True,
                                timeout=30)
        self.assertEqual((result.returncode, result.stdout.splitlines()[0], result.stderr),
                         (0, "kalimbra %s" % VERSION, ""))
        self.assertIn("Licence GPLv3+", result.stdout)

    def test_desktop_entry_is_valid_and_starts_the_installed_binary(self):
        result = run("desktop-file-validate", DESKTOP, check=False)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(DESKTOP, encoding="utf-8")
        entry = parser["Desktop Entry"]
        self.assertEqual(shutil.which(entry["Exec"].split()[0], path="/usr/bin"), BINARY)
        self.assertEqual(entry["Icon"], os.path.splitext(os.path.basename(SVG_ICON))[0])
        self.assertIn("MedicalSoftware", entry["Categories"].split(";"))

    def test_metainfo_is_valid_and_launches_the_desktop_entry(self):
        for command in (("validate", METAINFO), ("validate-tree", self.unpacked_tree())):
            result = run("appstreamcli", command[0], "--no-net", "--strict", "--pedantic",
                         command[1], check=False)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertNotRegex(result.stdout, r"(?m)^\s*[EWIP]: ")
        component = ElementTree.parse(METAINFO).getroot()
        self.assertEqual(component.findtext("id") + ".metainfo.xml", os.path.basename(METAINFO))
        self.assertRegex(component.findtext("id"), r"^org\.example\.")
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"),
                         os.path.basename(DESKTOP))
        self.assertEqual(component.findtext("provides/binary"), os.path.basename(BINARY))
        self.assertIsNotNone(component.find("content_rating"))

    def unpacked_tree(self):
        tree = tempfile.mkdtemp(dir=self.work)
        run("dpkg-deb", "-x", self.deb, tree)
        return tree

    def test_icons_are_the_head_on_a_transparent_ground_at_every_size(self):
        for size, path in PNG_ICONS.items():
            with self.subTest(size=size):
                width, height, rows = read_png(path)
                self.assertEqual((width, height), (size, size))
                for x, y in ((0, 0), (size - 1, 0), (size - 1, size - 1)):
                    self.assertEqual(rows[y][x][3], 0, (x, y))
                # Inside the skull, clear of the outline, the ear and the eye.
                self.assertEqual(rows[size * 6 // 32][size * 16 // 32], LAVENDER)

    def test_installed_binary_shows_its_window(self):
        x = XServer()
        self.addCleanup(x.stop)
        app = Application(x)
        self.addCleanup(app.stop)
        self.assertEqual(os.readlink("/proc/%d/exe" % app.process.pid), BINARY)
        app.wait_until_started()
        windows = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(app.process.pid),
             "--name", "KALIMBRA"], env=x.env(), capture_output=True, text=True).stdout.split()
        self.assertEqual(len(windows), 1)
        geometry = x.run("xdotool", "getwindowgeometry", "--shell", windows[0])
        self.assertIn("WIDTH=%d\nHEIGHT=%d" % WINDOW, geometry)


if __name__ == "__main__":
    if os.geteuid() != 0:
        print("skipped: installing the package needs root")
        sys.exit(77)
    unittest.main(verbosity=2)
