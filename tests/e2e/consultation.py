# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The test of a whole consultation in the real binary, as the doctor goes
through it: the sample patient, New, a new patient typed in, Compute, Copy,
About, Print and Quit; and the settings and patients it runs with, as mixins
of the suites' own classes.

Each run has its own print queue, X server and application. The expected
texts are worked out by consultation_figures, not read from the application.
"""

import datetime

import consultation_figures as figures
from consultation_screen import ink_columns
from kalimbra_e2e import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX_ORIGIN, COMPUTE, COPY,
                          FIELD_CONTROLS, HEIGHT_FIELD, NEW, PRINT, QUIT, SCREEN_CENTRE, SEX_FIELD,
                          WEIGHT_FIELD, ApplicationTest, Screenshot, box, tabs_to)
from print_queue import PrintQueue
from printed_sheet import JOB_TITLE, TOLERANCE_MM, VALUE_X, CapturedPdfJob, pdf_info

# A point of the main window's bare background, in its client coordinates.
BACKGROUND = (20, 440)
# Boxes (left, top, width, height) whose contents the test reads from the screen.
NAME_BOX, FIRST_NAME_BOX = box(FIELD_CONTROLS["name"]), box(FIELD_CONTROLS["first_name"])
# The pick list without its arrow button, 17 px wide at its right end.
_SEX_LEFT, _SEX_TOP, _SEX_WIDTH, _SEX_HEIGHT = box(FIELD_CONTROLS["sex"])
SEX_TEXT_BOX = (_SEX_LEFT, _SEX_TOP, _SEX_WIDTH - 17, _SEX_HEIGHT)
RESULT_BOXES = {result: box(FIELD_CONTROLS[result]) for result in ("ideal", "difference", "ratio")}
CHART_BOX = box("Chart1")
CHART_TITLE_HEIGHT = 30
# Tab presses from the chart to each field.
TABS = {field.replace("_", " "): tabs_to(control) for field, control in FIELD_CONTROLS.items()
        if field not in ("exam_date", "sex")}

WHITE, LIGHT_YELLOW = (255, 255, 255), (255, 255, 183)
# Spare keycodes for the accented letters the test types.
ACCENTED_KEYS = {232: "egrave Egrave", 233: "eacute Eacute", 234: "ediaeresis Ediaeresis"}

# The printed sheet, in millimetres: each value box's row and width, in the
# order of the summary's texts.
SHEET_ROWS = {"name": (41.49, 53.18), "first name": (47.84, 53.18),
              "birth date": (60.54, 53.18), "exam date": (66.89, 53.18),
              "sex": (54.19, 40.48), "height": (168.49, 17.20), "weight": (174.84, 17.20),
              "ideal": (181.19, 17.20), "difference": (187.54, 17.20), "ratio": (193.89, 12.96)}
RATIO_BOX_PX = 49
SHEET_CHART = (65.03, 75.62, 120.91, 89.16)


def inside(box, margin=2):
    left, top, width, height = box
    return left + margin, top + margin, width - 2 * margin, height - 2 * margin


def most_common(rows):
    colours = [colour for row in rows for colour in row]
    return max(set(colours), key=colours.count)


def is_orange(colour):
    r, g, b = colour
    return r >= 240 and g - b >= 60


def is_mauve(colour):
    r, g, b = colour
    return abs(r - b) <= 4 and 20 <= r - g <= 40


def is_purple(colour):
    r, g, b = colour
    return abs(r - b) <= 10 and r - g >= 100


class ConsultationTest(CapturedPdfJob, ApplicationTest):
    """One consultation; subclasses name the settings and the patient."""

    # settings
    decimal = ","
    sample_weight = "81,8"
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
    def client_rows(self, shot, box):
        left, top, width, height = box
        return shot.region(*self.screen_point(left, top), width, height)

    def copied_from_focus(self):
        """The whole text of the field with the focus, through the clipboard."""
        self.keys("ctrl+a", "ctrl+c")
        return self.clipboard()

    def answer_confirmation(self):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Return")
        self.wait_until_closed("^Confirmation$")

    def chart_colours(self):
        """(orange, mauve, purple title) pixel counts of the chart."""
        rows = self.client_rows(Screenshot.of(self.x), inside(CHART_BOX, 1))
        pixels = [colour for row in rows for colour in row]
        title = [colour for row in rows[:CHART_TITLE_HEIGHT] for colour in row]
        return (sum(map(is_orange, pixels)), sum(map(is_mauve, pixels)),
                sum(map(is_purple, title)))

    def expected_texts(self):
        """The ten texts of the new patient's sheet, in the summary's order."""
        ideal, difference, ratio = figures.results(int(self.height),
                                                   self.weight.replace(self.decimal, "."),
                                                   self.sex, self.decimal)
        return {"name": self.shown_name, "first name": self.first_name,
                "birth date": self.birth_date, "exam date": self.exam_date()[1],
                "sex": self.sex, "height": self.height, "weight": self.weight,
                "ideal": ideal, "difference": difference, "ratio": ratio}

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
        ideal, difference, ratio = figures.results(167, "81.8", figures.MALE, self.decimal)
        self.assertEqual(self.read_field(TABS["weight"]), self.sample_weight)
        self.assertEqual(self.read_field(TABS["ideal"]), ideal)
        self.assertEqual(self.read_field(TABS["difference"]), difference)
        self.assertEqual(self.read_field(TABS["ratio"]), ratio)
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
        name = self.client_rows(shot, inside(NAME_BOX))
        self.assertEqual(most_common(name), LIGHT_YELLOW)
        self.assertLessEqual(ink_columns(name, LIGHT_YELLOW), 1)  # at most the caret
        first_name = self.client_rows(shot, inside(FIRST_NAME_BOX))
        self.assertEqual(most_common(first_name), WHITE)
        self.assertEqual(ink_columns(first_name, WHITE), 0)
        self.assertEqual(ink_columns(self.client_rows(shot, inside(SEX_TEXT_BOX)), WHITE), 0)
        for result, box in RESULT_BOXES.items():
            with self.subTest(result):
                self.assertEqual(ink_columns(self.client_rows(shot, inside(box)), LIGHT_YELLOW),
                                 0)

    def type_the_new_patient(self):
        # New left the focus in the name field; the tab order runs from the
        # name back to the first name, the birth date, the exam date and the sex.
        self.type_text(self.name)
        self.keys("shift+Tab")
        self.type_text(self.first_name)
        self.keys("shift+Tab")
        self.assertEqual(self.copied_from_focus(), "__/__/__")
        self.keys("Home", *self.birth_digits)
        self.keys("shift+Tab")
        self.assertEqual(self.copied_from_focus(), self.exam_date()[0])  # unchanged by New
        self.keys("shift+Tab")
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
        expected = self.expected_texts()
        for field, tabs in TABS.items():
            with self.subTest(field):
                self.assertEqual(self.read_field(tabs), expected[field])
        def bars_and_title():
            counts = self.chart_colours()
            return counts if all(counts) else None
        orange, mauve, title = self.wait_for(bars_and_title, what="the new bars and title")
        self.assertGreater(orange, 500)
        self.assertGreater(mauve, 500)
        self.assertGreater(title, 50)

    def copy_the_summary(self):
        self.click(*COPY)
        self.answer_confirmation()
        self.assert_the_summary_copied()

    def assert_the_summary_copied(self):
        text = self.wait_for_clipboard(lambda text: text.startswith("Nom : "))
        self.assertEqual(text, figures.summary(self.expected_texts().values()))
        self.assertEqual(text.count("\r\n"), 9)

    def open_and_close_the_about_box(self):
        point = (ABOUT_BOX_ORIGIN[0] + ABOUT_BACKGROUND[0],
                 ABOUT_BOX_ORIGIN[1] + ABOUT_BACKGROUND[1])
        before = self.pixel(*point)
        self.click(*ABOUT)
        self.modal_window("A propos")
        self.wait_for(lambda: self.pixel(*point) != before, what="the about box's first paint")
        self.x.run("xdotool", "mousemove", *map(str, point), "click", "--delay", "0", "3")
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
        expected["ratio"] = figures.fitted_number(expected["ratio"], RATIO_BOX_PX)
        for field, (y, width) in SHEET_ROWS.items():
            with self.subTest(field):
                line = sorted((w for w in words if abs(w[2] - y) < TOLERANCE_MM
                               and VALUE_X - TOLERANCE_MM < w[1] < VALUE_X + width),
                              key=lambda w: w[1])
                self.assertEqual([w[0] for w in line], expected[field].split())
        self.check_the_printed_chart(job, words, expected)

    def check_the_printed_chart(self, job, words, expected):
        """The printed chart carries the new patient's bars."""
        left, top, width, height = SHEET_CHART
        in_chart = {w[0] for w in words if left < w[1] < left + width and top < w[2] < top + height}
        marks = {figures.mark_text(self.weight.replace(self.decimal, "."), self.decimal),
                 figures.mark_text(expected["ideal"].replace(self.decimal, "."), self.decimal)}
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
    sample_weight = "81,8"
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
    sample_weight = "81.8"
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
