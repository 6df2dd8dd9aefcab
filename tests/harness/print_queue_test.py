# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""PrintQueueTest: the program started against a private print queue
(harness.print_queue), with the steps of a print and of its error box."""

from harness.application import ApplicationTest
from harness.design import COPY, PRINT, SCREEN_CENTRE, TITLE_PATTERN
from harness.print_queue import PrintQueue
from harness.printed_sheet import CapturedPdfJob


class PrintQueueTest(CapturedPdfJob, ApplicationTest):
    """The application started against a private print queue of `variant`."""

    variant = "default"

    def setUp(self):
        self.queue = PrintQueue(self.variant)
        self.addCleanup(self.queue.stop)
        self.queue.start()
        super().setUp()

    def extra_env(self):
        return self.queue.client_env()

    def answer_confirmation(self, key):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys(key)

    def print_sheet(self):
        self.click(*PRINT)
        self.answer_confirmation("Return")

    def assert_window_closes(self, window):
        self.wait_for(lambda: window not in self.search_windows(""), what="the window to close")

    def assert_the_box_says(self, text, timeout=10):
        """The error box opens within `timeout` seconds, says exactly `text`
        and closes on Entrée."""
        box = self.modal_window(TITLE_PATTERN, timeout=timeout)
        self.assertEqual(self.copied_text(), text)
        self.keys("Return")
        self.assert_window_closes(box)

    def assert_the_command_has_ended_without_a_message(self):
        """The main window takes input again and no other window opened: Copy's
        question is the only new window."""
        self.click(*COPY)
        question = self.modal_window("^Confirmation$")
        self.assertEqual(self.visible_windows(""), [question])
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Escape")
        self.assert_window_closes(question)
