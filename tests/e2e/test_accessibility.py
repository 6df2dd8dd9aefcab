# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The main window as a screen reader finds it from outside, through AT-SPI:
the names, values and states of its controls, and the events a screen reader
listens for, in the order it needs them, while the keyboard drives it.

The suite has its own session and accessibility buses; each test its own X
server and application on them. Keys go through xdotool.
"""

import os
import unittest

from harness import figures
from harness.accessibility_bus import AccessibilityBus
from harness.application import ApplicationTest
from harness.design import MAIN_DESIGN, SAMPLE_PATIENT, SCREEN_CENTRE, tabs_to
from harness.x_server import poll

BUS = None
pyatspi = None
GLib = None

# Tab presses from the chart to each control of the tab order, by the name
# screen readers give it.
TABS = {MAIN_DESIGN["controls"][name]["accessibleName"]: tabs_to(name)
        for name in MAIN_DESIGN["tabOrder"][1:]}
TEXT_EVENTS = ("object:text-caret-moved", "object:text-selection-changed",
               "object:text-changed:insert", "object:text-changed:delete")
LISTENED = ("object:state-changed:focused", "object:state-changed:selected",
            "object:state-changed:showing") + TEXT_EVENTS


def setUpModule():
    global BUS, pyatspi, GLib
    BUS = AccessibilityBus()
    # The client library joins the buses named in its environment when loaded.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = BUS.address
    import pyatspi as atspi_module
    from gi.repository import GLib as glib_module
    pyatspi, GLib = atspi_module, glib_module


def tearDownModule():
    BUS.stop()


class Event:
    """What a screen reader learns from one event."""

    def __init__(self, event):
        self.type = event.type
        self.name = event.source.name
        self.role = event.source.getRole()
        self.detail1 = event.detail1
        # a caret's new offset comes as the first detail, a text as the data
        self.data = (event.detail1 if event.type == "object:text-caret-moved"
                     else event.any_data if isinstance(event.any_data, str) else None)

    def __repr__(self):
        return "%s %s %r %s %r" % (self.type, self.role.value_nick, self.name, self.detail1,
                                   self.data)


class AccessibleWindowTest(ApplicationTest):
    def extra_env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": BUS.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def setUp(self):
        super().setUp()
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.events = []
        self.listener = lambda event: self.events.append(Event(event))
        pyatspi.Registry.registerEventListener(self.listener, *LISTENED)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, self.listener, *LISTENED)
        self.window = self.wait_for(self.main_window, what="the window on the bus")

    def main_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.app.process.pid:
                return application[0] if application.childCount else None
        return None

    def control(self, name, role):
        found = pyatspi.findDescendant(
            self.window, lambda a: a is not None and a.name == name and a.getRole() == role)
        self.assertIsNotNone(found, "%s (%s)" % (name, role))
        return found

    def events_until(self, condition, timeout=10):
        """Events from now until one meets the condition (that one included)."""
        start = len(self.events)
        def met():
            while GLib.MainContext.default().iteration(False):
                pass
            return any(condition(e) for e in self.events[start:])
        self.assertTrue(poll(met, timeout), "no such event among %r" % self.events[start:])
        received = self.events[start:]
        return received[:next(i for i, e in enumerate(received) if condition(e)) + 1]

    @staticmethod
    def focused(name):
        return lambda e: (e.type == "object:state-changed:focused" and e.detail1 == 1
                          and e.name == name)

    @staticmethod
    def text_of(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    @staticmethod
    def states(accessible):
        return accessible.getState()


class Tree(AccessibleWindowTest):
    def test_fields_are_named_with_their_units_and_hold_their_values(self):
        R = pyatspi
        height = self.control("Taille en centimètres", R.ROLE_TEXT)
        self.assertEqual(self.text_of(height), "167")
        caption = self.control("Taille en centimètres", R.ROLE_LABEL)
        labels = [r for r in height.getRelationSet()
                  if r.getRelationType() == R.RELATION_LABELLED_BY]
        self.assertEqual([labels[0].getTarget(i).name for i in range(labels[0].getNTargets())],
                         [caption.name])
        ideal = self.control("Poids idéal en kilogrammes", R.ROLE_TEXT)
        self.assertEqual(self.text_of(ideal), "62,75")
        self.assertTrue(self.states(ideal).contains(R.STATE_READ_ONLY))
        self.control("Date de naissance", R.ROLE_TEXT)

    def test_the_pick_list_is_named_sexe_and_shows_its_choice_selected(self):
        R = pyatspi
        sex = self.control("Sexe", R.ROLE_COMBO_BOX)
        self.assertEqual(self.text_of(sex), "Masculin")
        self.assertTrue(self.states(sex).contains(R.STATE_COLLAPSED))
        self.assertEqual(sex.childCount, 1)
        items = sex[0]
        self.assertEqual(items.getRole(), R.ROLE_LIST)
        self.assertEqual([(item.name, self.states(item).contains(R.STATE_SELECTED))
                          for item in items], [("Masculin", True), ("Féminin", False)])

    def test_the_command_pictures_say_their_keys(self):
        R = pyatspi
        expected = {"Nouveau": "Ctrl+N", "Calculer": "F9 ou Ctrl+Entrée",
                    "Copier": "Ctrl+Maj+C", "Imprimer": "Ctrl+P", "A propos": "F1",
                    "Quitter": "Ctrl+Q"}
        for name, keys in expected.items():
            with self.subTest(name):
                button = self.control(name, R.ROLE_PUSH_BUTTON)
                self.assertTrue(button.description.endswith(" : " + keys), button.description)
                self.assertEqual(button.queryAction().getName(0), "Press")


class Events(AccessibleWindowTest):
    def test_every_field_entered_with_tab_announces_its_focus_first(self):
        # The focus starts on the chart, the first of the tab order.
        previous = MAIN_DESIGN["controls"][MAIN_DESIGN["tabOrder"][0]]["accessibleName"]
        for name in sorted(TABS, key=TABS.get):
            with self.subTest(name):
                self.keys("Tab")
                received = self.events_until(self.focused(name))
                before = [e for e in received[:-1] if e.type in TEXT_EVENTS]
                # Nothing of the field entered before its focus, and the field
                # left says nothing of its selection going.
                self.assertEqual([e for e in before if e.name in (name, previous)], [])
            previous = name

    def test_a_new_choice_of_sex_is_told_as_a_new_text_of_the_pick_list(self):
        self.click(300, 160)
        self.keys(*["Tab"] * TABS["Sexe"])
        self.events_until(self.focused("Sexe"))
        self.keys("Down")
        received = self.events_until(lambda e: e.type == "object:text-caret-moved"
                                     and e.name == "Sexe")
        on_list = [(e.type, e.data) for e in received if e.name == "Sexe"]
        self.assertEqual(on_list, [("object:text-changed:delete", "Masculin"),
                                   ("object:text-changed:insert", "Féminin"),
                                   ("object:text-caret-moved", 7)])
        sex = self.control("Sexe", pyatspi.ROLE_COMBO_BOX)
        self.assertEqual(self.text_of(sex), "Féminin")
        self.assertEqual([item.name for item in sex[0]
                          if self.states(item).contains(pyatspi.STATE_SELECTED)], ["Féminin"])

    def test_compute_and_new_announce_the_results_where_the_focus_stays(self):
        self.click(300, 160)
        self.keys(*["Tab"] * TABS["Poids actuel en kilogrammes"])
        self.events_until(self.focused("Poids actuel en kilogrammes"))
        self.type_text("90")
        self.keys("F9")
        notice = self.events_until(self.notice_shown)[-1]
        self.assertEqual(notice.name, figures.results_notice(figures.results(
            int(SAMPLE_PATIENT["height"]), "90", SAMPLE_PATIENT["sex"], ",")))
        self.keys("ctrl+n")
        received = self.events_until(self.notice_shown)
        self.assertEqual(received[-1].name,
                         figures.results_notice(dict.fromkeys(figures.RESULT_FIELDS, "")))
        # The name field, emptied by New, says nothing before its focus.
        names = [e for e in received if e.name == "Nom"]
        self.assertTrue(names, received)
        self.assertEqual((names[0].type, names[0].detail1), ("object:state-changed:focused", 1))

    @staticmethod
    def notice_shown(event):
        return (event.type == "object:state-changed:showing" and event.detail1 == 1
                and event.role == pyatspi.ROLE_NOTIFICATION)


if __name__ == "__main__":
    unittest.main()
