# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Printing from the real binary while the print server misbehaves.

The private scheduler (print_queue) is frozen, resumed, killed or made to
refuse jobs while the application prints; every print ends in a job or in the
error box, and the window answers throughout.
"""

import time
import unittest

from kalimbra_e2e import ABOUT, NAME_FIELD, QUIT, SCREEN_CENTRE, TITLE_PATTERN
from test_print import PrintQueueTest

CHART_TITLE = (272, 142, 340, 30)  # the chart's top strip, where its title stands
NO_ANSWER = "Le serveur d'impression ne répond pas."
PRINT_TIME_LIMIT = 30


class PrintWhileTheServerStalls(PrintQueueTest):
    def chart_title_strip(self):
        left, top, width, height = CHART_TITLE
        sx, sy = self.screen_point(left, top)
        return self.x.run("import", "-window", "root", "-crop",
                          "%dx%d+%d+%d" % (width, height, sx, sy), "+repage", "-depth", "8",
                          "txt:-")

    def test_the_window_answers_and_the_print_ends_in_the_error_box(self):
        self.queue.freeze()
        self.print_sheet()

        # Typing into Nom repaints the chart's title at once.
        title_before = self.chart_title_strip()
        self.replace_field_text(*NAME_FIELD, "DUPONT")
        self.wait_for(lambda: self.chart_title_strip() != title_before,
                      what="the chart's title to follow the name")
        # The about box opens and closes.
        self.click(*ABOUT)
        about = self.modal_window("A propos")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE), "click", "--delay", "0", "3")
        self.assert_window_closes(about)

        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + 15)
        self.assertIn(NO_ANSWER, self.copied_text())
        self.keys("Return")
        self.assert_window_closes(box)

        self.queue.resume()
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], " Aperçu avant impression")

    def test_a_server_that_resumes_in_time_gets_the_job_and_nothing_is_said(self):
        self.queue.freeze()
        self.print_sheet()
        time.sleep(3)
        self.queue.resume()
        self.queue.wait_for_jobs(1)
        self.app.wait_for_log(r"kalimbra\.print")
        self.assert_the_command_has_ended_without_a_message()

    def test_a_server_killed_during_the_print_ends_in_the_error_box(self):
        self.queue.freeze()
        self.print_sheet()
        time.sleep(1)
        self.queue.kill()
        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + 15)
        message = self.copied_text()
        self.assertTrue(message.startswith("L'envoi à l'imprimante a été interrompu : ")
                        or message == NO_ANSWER, message)
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertIsNone(self.app.process.poll())

    def test_quitting_during_a_stalled_print_ends_the_program_promptly(self):
        self.queue.freeze()
        self.print_sheet()
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.assertEqual(self.app.process.wait(timeout=10), 0)


class PrintOnARefusingQueue(PrintQueueTest):
    def test_the_error_box_gives_the_servers_reason(self):
        self.queue.reject()
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN)
        message = self.copied_text()
        self.assertTrue(message.startswith("Le serveur d'impression a refusé l'impression : "),
                        message)
        self.assertIn("kalimbra-capture", message)  # the reason names the queue
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertEqual(self.queue.jobs_taken(), 0)


class PrintOnAFailingPrinter(PrintQueueTest):
    variant = "failing"

    def test_the_job_is_handed_over_and_stays_with_the_server(self):
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        self.wait_for(lambda: self.queue.jobs_taken() == 1, what="the job at the scheduler")
        self.assert_the_command_has_ended_without_a_message()


if __name__ == "__main__":
    unittest.main()
