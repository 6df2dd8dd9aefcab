# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The test of a whole consultation in the real binary, as the doctor goes
through it: the sample patient, New, a new patient typed in, Compute, Copy,
About, Print and Quit; and the settings and patients it runs with, as mixins
of the suites' own classes.

Each run has its own print queue, X server and application. The expected
texts are worked out by harness.figures, not read from the application; the
colours on the screen are the design's (harness.colours).
"""

import datetime

from harness import figures
from harness.application import ApplicationTest
from harness.colours import CHART_TITLE, CURRENT_WEIGHT_BAR, IDEAL_WEIGHT_BAR, design_colour, near
from harness.design import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX_ORIGIN, COMPUTE, COMPUTED_FIELDS,
                            COPY, FIELD_CONTROLS, HEIGHT_FIELD, NEW, PATIENT_FIELDS, PRINT, QUIT,
                            SAMPLE_PATIENT, SCREEN_CENTRE, SEX_FIELD, SHEET_CHART,
                            SHEET_VALUE_BOXES, WEIGHT_FIELD, box, sheet_pixels, tabs_to)
from harness.pixels import ink_columns, inside
from harness.print_queue import PrintQueue
from harness.printed_sheet import JOB_TITLE, TOLERANCE_MM, CapturedPdfJob, pdf_info
from harness.screenshot import Screenshot

# A point of the main window's bare background, in its client coordinates.
BACKGROUND = (20, 440)
# The pick list without its arrow button, 17 px wide at its right end.
_SEX_LEFT, _SEX_TOP, _SEX_WIDTH, _SEX_HEIGHT = box(FIELD_CONTROLS["sex"])
SEX_TEXT_BOX = (_SEX_LEFT, _SEX_TOP, _SEX_WIDTH - 17, _SEX_HEIGHT)
CHART_BOX = box("Chart1")
CHART_TITLE_HEIGHT = 30
# Tab presses from the chart to each field that reads back as it was typed
# or computed: the exam date's is today's, the pick list's copies nothing.
TABS = {field: tabs_to(control) for field, control in FIELD_CONTROLS.items()
        if field not in ("exam_date", "sex")}

# Spare keycodes for the accented letters the test types.
ACCENTED_KEYS = {232: "egrave Egrave", 233: "eacute Eacute", 234: "ediaeresis Ediaeresis"}


def backtabs(start, end):
    """Shift+Tab presses from one field to another, which the tab order puts before it."""
    return ["shift+Tab"] * (tabs_to(FIELD_CONTROLS[start]) - tabs_to(FIELD_CONTROLS[end]))


class ConsultationTest(CapturedPdfJob, ApplicationTest):
    """One consultation; subclasses name the settings and the patient."""

    # settings
    decimal = ","
    # the new patient
    name, shown_name, first_name = "", "", ""
    birth_digits, birth_date = "", ""
    sex = figures.FEMALE
    height, weight = "", ""

    def setUp(self):
        self.today = datetime.date.today()
        self.queue = PrintQueue("default")
        self.addCleanup(self.queue.stop)
        self.queue.start()
        super().setUp()

    def prepare_display(self):
        for keycode, keysyms in ACCENTED_KEYS.items():
            self.x.run("xmodmap", "-e", "keycode %d = %s" % (keycode, keysyms))

    def extra_env(self):
        return self.queue.client_env()

    # what the settings make of the exam date: (as shown, as read)
    def exam_date(self):
        raise NotImplementedError

    def choose_sex(self):
        raise NotImplementedError

    # helpers
    def answer_confirmation(self):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Return")
        self.wait_until_closed("^Confirmation$")

    def chart_colours(self):
        """How many pixels of the chart are in the design's colours: of the
        ideal weight's orange bar, of the current weight's mauve bar, and of
        the purple title in the chart's top strip."""
        rows = self.client_rows(Screenshot.of(self.x), inside(CHART_BOX, 1))
        pixels = [colour for row in rows for colour in row]
        title = [colour for row in rows[:CHART_TITLE_HEIGHT] for colour in row]
        return (sum(near(colour, IDEAL_WEIGHT_BAR) for colour in pixels),
                sum(near(colour, CURRENT_WEIGHT_BAR) for colour in pixels),
                sum(near(colour, CHART_TITLE) for colour in title))

    def expected_texts(self):
        """The new patient's texts, by field, in the summary's order."""
        return {"name": self.shown_name, "first_name": self.first_name,
                "birth_date": self.birth_date, "exam_date": self.exam_date()[1],
                "sex": self.sex, "height": self.height, "weight": self.weight,
                **figures.results(int(self.height), self.weight.replace(self.decimal, "."),
                                  self.sex, self.decimal)}

    def assert_the_results_boxes_are_the_designs(self, shot):
        """Each result field shows the design's background (while none of
        their texts is selected)."""
        for field in figures.RESULT_FIELDS:
            with self.subTest(field):
                self.assert_box_colour(shot, FIELD_CONTROLS[field], "background")

    # the consultation
    def test_a_whole_consultation(self):
        self.check_the_sample_patient()
        self.start_a_new_patient()
        self.type_the_new_patient()
        self.compute_and_check_the_figures()
        self.copy_the_summary()
        self.open_and_close_the_about_box()
        self.print_the_sheet()
        self.quit()

    def check_the_sample_patient(self):
        """The design's sample patient, its numbers under the settings'
        separator, and the formula's results of it."""
        weight = SAMPLE_PATIENT["weight"].replace(",", ".")
        expected = {"weight": weight.replace(".", self.decimal),
                    **figures.results(int(SAMPLE_PATIENT["height"]), weight,
                                      SAMPLE_PATIENT["sex"], self.decimal)}
        self.assert_the_results_boxes_are_the_designs(Screenshot.of(self.x))
        for field, text in expected.items():
            with self.subTest(field):
                self.assertEqual(self.read_field(TABS[field]), text)
        orange, mauve, title = self.chart_colours()
        self.assertGreater(orange, 500)
        self.assertGreater(mauve, 500)
        self.assertGreater(title, 50)

    def start_a_new_patient(self):
        self.click(*NEW)
        self.x.run("xdotool", "mousemove", *map(str, self.screen_point(*BACKGROUND)))
        # The chart loses its bars and its title, and the focus is in the name field.
        self.wait_for(lambda: self.chart_colours() == (0, 0, 0), what="a chart without bars")
        shot = Screenshot.of(self.x)
        name = FIELD_CONTROLS["name"]
        self.assert_box_colour(shot, name, "focusedBackground")
        self.assertLessEqual(  # at most the caret
            ink_columns(self.client_rows(shot, inside(box(name))),
                        design_colour(name, "focusedBackground")), 1)
        empty = {field: "background" for field in ("first_name", *figures.RESULT_FIELDS)}
        for field, role in empty.items():
            with self.subTest(field):
                control = FIELD_CONTROLS[field]
                self.assert_box_colour(shot, control, role)
                self.assertEqual(ink_columns(self.client_rows(shot, inside(box(control))),
                                             design_colour(control, role)), 0,
                                 "%s still shows a text after Nouveau" % control)
        sex = FIELD_CONTROLS["sex"]
        self.assert_box_colour(shot, sex, "background", inside(SEX_TEXT_BOX))
        self.assertEqual(ink_columns(self.client_rows(shot, inside(SEX_TEXT_BOX)),
                                     design_colour(sex, "background")), 0)

    def type_the_new_patient(self):
        # New left the focus in the name field; the tab order runs from the
        # name back to the first name, the birth date, the exam date and the sex.
        self.type_text(self.name)
        self.keys(*backtabs("name", "first_name"))
        self.type_text(self.first_name)
        self.keys(*backtabs("first_name", "birth_date"))
        self.assertEqual(self.copied_from_focus(), "__/__/__")
        self.keys("Home", *self.birth_digits)
        self.keys(*backtabs("birth_date", "exam_date"))
        self.assertEqual(self.copied_from_focus(), self.exam_date()[0])  # unchanged by New
        self.keys(*backtabs("exam_date", "sex"))
        self.choose_sex()
        self.click(*HEIGHT_FIELD)
        self.assertEqual(self.copied_from_focus(), "000")
        self.keys("BackSpace")
        self.type_text(self.height)
        self.click(*WEIGHT_FIELD)
        self.assertEqual(self.copied_from_focus(), "00,00")
        self.keys("BackSpace")
        self.type_text(self.weight)

    def compute_and_check_the_figures(self):
        self.click(*COMPUTE)

        def bars_and_title():
            counts = self.chart_colours()
            return counts if all(counts) else None
        orange, mauve, title = self.wait_for(bars_and_title, what="the new bars and title")
        self.assertGreater(orange, 500)
        self.assertGreater(mauve, 500)
        self.assertGreater(title, 50)
        # before a field is read: reading selects its text
        self.assert_the_results_boxes_are_the_designs(Screenshot.of(self.x))
        expected = self.expected_texts()
        for field, tabs in TABS.items():
            with self.subTest(field):
                self.assertEqual(self.read_field(tabs), expected[field])

    def copy_the_summary(self):
        self.click(*COPY)
        self.answer_confirmation()
        self.assert_the_summary_copied()

    def assert_the_summary_copied(self):
        text = self.copied_summary()
        self.assertEqual(text, figures.summary(self.expected_texts()))
        self.assertEqual(text.count("\r\n"), len(PATIENT_FIELDS) - 1)

    def open_and_close_the_about_box(self):
        point = (ABOUT_BOX_ORIGIN[0] + ABOUT_BACKGROUND[0],
                 ABOUT_BOX_ORIGIN[1] + ABOUT_BACKGROUND[1])
        before = self.pixel(*point)
        self.click(*ABOUT)
        self.modal_window("A propos")
        self.wait_for(lambda: self.pixel(*point) != before, what="the about box's first paint")
        self.click_screen(*point, 3)
        self.wait_until_closed("A propos")

    def ask_to_print(self):
        self.click(*PRINT)

    def print_sheet_job(self):
        """Prints, answering the question; the one job the queue captured."""
        self.ask_to_print()
        self.answer_confirmation()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        return job

    def print_the_sheet(self):
        job = self.print_sheet_job()
        self.assertEqual(job["title"], JOB_TITLE)
        self.assertEqual(pdf_info(self.job_pdf(job))[0], 1)
        words = self.job_words(job)
        expected = self.expected_texts()
        for field, (x, y, width, _) in SHEET_VALUE_BOXES.items():
            with self.subTest(field):
                text = expected[field]
                if field in COMPUTED_FIELDS:
                    text = figures.fitted_number(text, sheet_pixels(width))
                line = sorted((w for w in words if abs(w[2] - y) < TOLERANCE_MM
                               and x - TOLERANCE_MM < w[1] < x + width),
                              key=lambda w: w[1])
                self.assertEqual([w[0] for w in line], text.split())
        self.check_the_printed_chart(job, words, expected)

    def check_the_printed_chart(self, job, words, expected):
        """The printed chart carries the new patient's bars."""
        left, top, width, height = SHEET_CHART
        in_chart = {w[0] for w in words if left < w[1] < left + width and top < w[2] < top + height}
        marks = {figures.mark_text(self.weight.replace(self.decimal, "."), self.decimal),
                 figures.mark_text(expected["ideal_weight"].replace(self.decimal, "."),
                                   self.decimal)}
        self.assertLessEqual(marks | {"ACTUEL", "IDEAL"}, in_chart)

    def quit(self):
        self.click(*QUIT)
        self.answer_confirmation()
        self.wait_for(lambda: self.app.process.poll() is not None, what="the process to end")
        self.assertEqual(self.app.process.returncode, 0)


class FrenchPatient:
    """French settings, and a patient to type under them."""

    lang = "fr_FR.UTF-8"
    decimal = ","
    name, shown_name, first_name = "Lefèvre", "LEFÈVRE", "Élodie"
    birth_digits, birth_date = "150388", "15/03/88"
    sex = figures.FEMALE
    height, weight = "160", "55,5"

    def exam_date(self):
        text = self.today.strftime("%d/%m/%y")
        return text, text

    def choose_sex(self):
        self.keys("f")  # the pick list's keyboard search


class AmericanPatient:
    """American settings, and a patient to type under them."""

    lang = "en_US.UTF-8"
    decimal = "."
    name, shown_name, first_name = "Dupré", "DUPRÉ", "Noël"
    birth_digits, birth_date = "040761", "04/07/61"
    sex = figures.MALE
    height, weight = "175", "70.3"

    def exam_date(self):
        # M/d/yy, each part right-aligned in its two positions.
        read = "%2d/%2d/%02d" % (self.today.month, self.today.day, self.today.year % 100)
        return read.replace(" ", "_"), read

    def choose_sex(self):
        """Picks the sex from the pick list's popup with the mouse."""
        before = set(self.visible_windows(""))
        self.click(*SEX_FIELD)
        popup = self.wait_for(lambda: (set(self.visible_windows("")) - before or {None}).pop(),
                              what="the pick list's popup")
        left, top, width, height = self.x.window_geometry(popup)
        item = [figures.MALE, figures.FEMALE].index(self.sex)
        x = left + width // 2
        y = top + height * (2 * item + 1) // 4
        self.x.run("xdotool", "mousemove", str(x), str(y), "click", "--delay", "0", "1")
        self.wait_for(lambda: popup not in self.visible_windows(""), what="the popup to close")
