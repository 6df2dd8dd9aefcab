# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Where the desktop entry lands in the application menus of GNOME (and its
Classic session), LXDE and XFCE: their own menu files, from Debian's
gnome-menus, lxmenu-data and libgarcon-common, read by the freedesktop menu
rules. The entry must be filed under one heading in each,
never left to the catch-all "Other" menu."""

import configparser
import os
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DESKTOP_ENTRY = os.path.join(SOURCE, "packaging", "kalimbra.desktop")
MENUS = {"GNOME": "/etc/xdg/menus/gnome-applications.menu",
         "LXDE": "/etc/xdg/menus/lxde-applications.menu",
         "XFCE": "/etc/xdg/menus/xfce-applications.menu"}
DIRECTORIES = "/usr/share/desktop-directories"
PACKAGES = "gnome-menus lxmenu-data libgarcon-common"

# Elements of a menu that decide nothing about where an entry goes: where
# files are read from, how the menu is laid out. Merged menu files add other
# packages' menus (Debian's own menu), whose rules name only their entries.
IGNORED = {"Name", "Directory", "DefaultAppDirs", "DefaultDirectoryDirs", "DefaultMergeDirs",
           "AppDir", "DirectoryDir", "MergeFile", "MergeDir", "LegacyDir", "KDELegacyDirs",
           "Layout", "DefaultLayout", "Move"}


def matches(rule, desktop_id, categories):
    """Whether a matching rule (Category, Filename, All, And, Or, Not) takes the entry."""
    children = list(rule)
    if rule.tag == "Category":
        return rule.text.strip() in categories
    if rule.tag == "Filename":
        return rule.text.strip() == desktop_id
    if rule.tag == "All":
        return True
    if rule.tag == "And":
        return all(matches(child, desktop_id, categories) for child in children)
    if rule.tag in ("Or", "Include", "Exclude"):
        return any(matches(child, desktop_id, categories) for child in children)
    if rule.tag == "Not":
        return not any(matches(child, desktop_id, categories) for child in children)
    raise AssertionError("a matching rule this reader does not know: <%s>" % rule.tag)


class Menu:
    def __init__(self, element, path=()):
        self.path = path + (element.findtext("Name").strip(),)
        directories = element.findall("Directory")
        self.directory = directories[-1].text.strip() if directories else None
        self.only_unallocated = False
        self.deleted = False
        self.rules = []
        self.submenus = []
        for child in element:
            if child.tag in ("OnlyUnallocated", "NotOnlyUnallocated"):
                self.only_unallocated = child.tag == "OnlyUnallocated"
            elif child.tag in ("Deleted", "NotDeleted"):
                self.deleted = child.tag == "Deleted"
            elif child.tag in ("Include", "Exclude"):
                self.rules.append(child)
            elif child.tag == "Menu":
                self.submenus.append(Menu(child, self.path))
            elif child.tag not in IGNORED:
                raise AssertionError("a menu element this reader does not know: <%s>"
                                     % child.tag)

    def all_menus(self):
        yield self
        for submenu in self.submenus:
            yield from submenu.all_menus()

    def takes(self, desktop_id, categories):
        """The rules in order: an Include adds what it matches, an Exclude
        removes it."""
        taken = False
        for rule in self.rules:
            if matches(rule, desktop_id, categories):
                taken = rule.tag == "Include"
        return taken

    def heading(self, language="fr"):
        """The menu's name as the desktop shows it: its directory entry's name."""
        if not self.directory:
            return self.path[-1]
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(DIRECTORIES, self.directory), encoding="utf-8")
        names = entry["Desktop Entry"]
        return names.get("Name[%s]" % language, names["Name"])


def placements(menu_file, desktop_id, categories):
    """The menus that show the entry: first those that take what matches
    their rules, then those that take only what no other menu took."""
    root = Menu(ElementTree.parse(menu_file).getroot())
    shown = [menu for menu in root.all_menus() if not menu.deleted]
    placed = [menu for menu in shown
              if not menu.only_unallocated and menu.takes(desktop_id, categories)]
    if not placed:
        placed = [menu for menu in shown
                  if menu.only_unallocated and menu.takes(desktop_id, categories)]
    return placed


def desktop_entry_categories():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY, encoding="utf-8")
    return set(filter(None, entry["Desktop Entry"]["Categories"].split(";")))


class DesktopMenus(unittest.TestCase):
    def setUp(self):
        missing = [path for path in MENUS.values() if not os.path.exists(path)]
        if missing:
            self.fail("no %s: install %s (scripts/setup does)" % (", ".join(missing), PACKAGES))

    def headings(self, categories):
        return {desktop: sorted(menu.heading() for menu in placements(path, "kalimbra.desktop",
                                                                        categories))
                for desktop, path in MENUS.items()}

    def test_the_reader_files_entries_as_the_desktops_show_them(self):
        cases = (
            # as the three desktops showed the first release's entry; the others
            # as GNOME's own reader of menu files, libgnome-menu, files them
            ({"Science", "MedicalSoftware"},
             {"GNOME": ["Autre"], "LXDE": ["Autre"], "XFCE": ["Science"]}),
            ({"Utility"},
             {"GNOME": ["Accessoires"], "LXDE": ["Accessoires"], "XFCE": ["Accessoires"]}),
            ({"Education", "Science"},
             {"GNOME": ["Sciences"], "LXDE": ["Éducation"], "XFCE": ["Science", "Éducation"]}),
            ({"Settings", "System"},
             {"GNOME": ["Administration"], "LXDE": ["Préférences"],
              "XFCE": ["Paramètres", "Système"]}),
        )
        for categories, expected in cases:
            with self.subTest(categories=sorted(categories)):
                self.assertEqual(self.headings(categories), expected)

    def test_the_entry_is_filed_under_one_and_the_same_heading_in_every_menu(self):
        categories = desktop_entry_categories()
        self.assertIn("MedicalSoftware", categories)
        headings = set()
        for desktop, path in MENUS.items():
            with self.subTest(desktop=desktop):
                placed = placements(path, "kalimbra.desktop", categories)
                self.assertEqual(len(placed), 1, [menu.path for menu in placed])
                (menu,) = placed
                self.assertFalse(menu.only_unallocated, menu.path)
                self.assertEqual(len(menu.path), 2, "a heading of the menu itself")
                headings.add(menu.heading())
        self.assertEqual(len(headings), 1, headings)


if __name__ == "__main__":
    unittest.main(verbosity=2)
