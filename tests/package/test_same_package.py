# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The package that cpack makes from this build tree is the same under any
umask. cpack keeps the modes the umask gives the folders it installs and the
members it packs; the packaging sets them (packaging/deb-folder-modes.cmake,
packaging/deb-member-modes.cmake)."""

import os
import subprocess
import unittest

from harness.package_build import BUILD, make_deb


def ar_members(deb):
    """(name, octal mode) of each member of an ar archive."""
    with open(deb, "rb") as archive:
        data = archive.read()
    if not data.startswith(b"!<arch>\n"):
        raise AssertionError("%s is not an ar archive" % deb)
    members, offset = [], 8
    while offset < len(data):
        header = data[offset:offset + 60]
        if header[58:60] != b"`\n":
            raise AssertionError("no member header at %d of %s" % (offset, deb))
        size = int(header[48:58])
        members.append((header[0:16].decode().strip(), header[40:48].decode().strip()))
        offset += 60 + size + size % 2
    return members


def folders(deb):
    """(mode, path) of each folder in the package's data, as dpkg-deb lists them."""
    listing = subprocess.run(("dpkg-deb", "--contents", deb), capture_output=True, text=True,
                             check=True).stdout
    return [(line.split()[0], line.split()[-1]) for line in listing.splitlines()
            if line.startswith("d")]


class SamePackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not BUILD:
            raise AssertionError("KALIMBRA_BUILD_DIR names no build tree")
        cls.debs = {}
        for mask in (0o022, 0o077):
            previous = os.umask(mask)
            try:
                cls.debs[mask] = make_deb("kalimbra-umask-", cls.addClassCleanup)[1]
            finally:
                os.umask(previous)

    def test_members_are_read_by_all_under_umask_077(self):
        self.assertEqual(ar_members(self.debs[0o077]),
                         [("debian-binary", "100644"), ("control.tar.gz", "100644"),
                          ("data.tar.gz", "100644")])

    def test_folders_are_open_to_all_under_umask_077(self):
        listed = folders(self.debs[0o077])
        self.assertIn(("drwxr-xr-x", "./usr/share/doc/kalimbra/"), listed)
        self.assertEqual([entry for entry in listed if entry[0] != "drwxr-xr-x"], [])

    def test_umasks_022_and_077_give_the_same_bytes(self):
        with open(self.debs[0o022], "rb") as first, open(self.debs[0o077], "rb") as second:
            same = first.read() == second.read()
        self.assertTrue(same, "under 022: %r %r\nunder 077: %r %r" % (
            ar_members(self.debs[0o022]), folders(self.debs[0o022]),
            ar_members(self.debs[0o077]), folders(self.debs[0o077])))


if __name__ == "__main__":
    unittest.main(verbosity=2)
