# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Printing from the real binary while the print server misbehaves.

The private scheduler (print_queue) is frozen, resumed, killed or made to
refuse jobs while the application prints, or sits behind a proxy that takes
the document and never answers; a server asks for a password while the
application runs from a terminal. Every print ends in a job or in the error
box with a true French reason, within the 30-second time limit, the window
answers throughout, and nothing is left at the scheduler to print later.
"""

import os
import pty
import select
import time
import unittest

from harness.design import (ABOUT, NAME_FIELD, QUIT, SAMPLE_PATIENT, SCREEN_CENTRE,
                            SHEET_VALUE_BOXES, TITLE_PATTERN, box)
from harness.print_queue import QUEUE
from harness.print_queue.fake_servers import FakeServer, scheduler_proxy
from harness.print_queue_test import PrintQueueTest
from harness.printed_sheet import TOLERANCE_MM

CHART_TITLE = box("Chart1")[:3] + (30,)  # the chart's top strip, where its title stands
NO_ANSWER = "Le serveur d'impression ne répond pas."
PRINT_TIME_LIMIT = 30
# What the error box may take beyond the time limit to show.
MARGIN = 5


class PrintThroughAProxyThatSwallowsTheDocument(PrintQueueTest):
    """The scheduler creates the job, but its document never gets an answer."""

    def extra_env(self):
        self.proxy = scheduler_proxy("swallows-document", self.queue.socket)
        self.proxy.start()
        self.addCleanup(self.proxy.stop)
        return dict(super().extra_env(), CUPS_SERVER=self.proxy.address)

    def chart_title_strip(self):
        left, top, width, height = CHART_TITLE
        sx, sy = self.screen_point(left, top)
        return self.x.run("import", "-window", "root", "-crop",
                          "%dx%d+%d+%d" % (width, height, sx, sy), "+repage", "-depth", "8",
                          "txt:-")

    def test_the_window_answers_the_box_comes_in_time_and_no_job_is_left(self):
        started = time.monotonic()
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

        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + MARGIN)
        self.assertLess(time.monotonic() - started, PRINT_TIME_LIMIT + MARGIN)
        self.assertEqual(self.copied_text(), NO_ANSWER)
        self.assertNotIn("kalimbra.print", self.app.wait_for_log(r"kalimbra\.startup"))
        self.keys("Return")
        self.assert_window_closes(box)
        # The job that the scheduler created is cancelled: it never prints.
        self.assertEqual(self.queue.jobs_taken(), 1)
        self.wait_for(lambda: self.queue.jobs_not_completed() == 0, what="the job cancelled")
        self.assertEqual(self.queue.jobs(), [])

        # A later print is handed over once the proxy passes documents on.
        self.proxy.misbehaving.clear()
        self.print_sheet()
        try:
            self.app.wait_for_log(r"kalimbra\.print", timeout=PRINT_TIME_LIMIT + MARGIN)
        except AssertionError:
            if self.visible_windows(TITLE_PATTERN):
                self.fail("the second print ended in the error box: " + self.copied_text())
            raise
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], " Aperçu avant impression")


    def test_quitting_while_the_document_waits_cancels_its_job(self):
        self.print_sheet()
        self.wait_for(lambda: self.queue.jobs_taken() == 1, what="the job at the scheduler")
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.assertEqual(self.app.process.wait(timeout=10), 0)
        self.wait_for(lambda: self.queue.jobs_not_completed() == 0, what="the job cancelled")
        self.assertEqual(self.queue.jobs(), [])


class PrintThroughAProxy(PrintQueueTest):
    """The private scheduler behind the proxy of fake_servers named `proxy`."""

    proxy_name = None

    def extra_env(self):
        self.proxy = scheduler_proxy(self.proxy_name, self.queue.socket)
        self.proxy.start()
        self.addCleanup(self.proxy.stop)
        return dict(super().extra_env(), CUPS_SERVER=self.proxy.address)

    def assert_handed_over_once(self):
        """The print is told handed over, without a message, and one sheet prints."""
        try:
            self.app.wait_for_log(r"kalimbra\.print", timeout=PRINT_TIME_LIMIT + MARGIN)
        except AssertionError:
            if self.visible_windows(TITLE_PATTERN):
                self.fail("the print ended in the error box: " + self.copied_text())
            raise
        self.assert_the_command_has_ended_without_a_message()
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], " Aperçu avant impression")
        time.sleep(0.5)
        self.assertEqual(len(self.queue.jobs()), 1)


class PrintThroughALinkThatPausesInsideEveryAnswer(PrintThroughAProxy):
    proxy_name = "pauses-inside-answers"

    def test_the_sheet_is_handed_over_and_told_as_such(self):
        self.print_sheet()
        self.assert_handed_over_once()


class PrintThroughALinkThatPausesLongInsideEveryAnswer(
        PrintThroughALinkThatPausesInsideEveryAnswer):
    proxy_name = "pauses-long-inside-answers"


class PrintThroughAProxyThatLosesTheAnswerToTheDocument(PrintThroughAProxy):
    """The connection closes once the document has reached the scheduler: the
    job's state at the scheduler says that it was taken."""

    proxy_name = "closes-after-document"

    def test_the_sheet_is_handed_over_and_told_as_such(self):
        self.print_sheet()
        self.assert_handed_over_once()


class PrintWhenTheServerGoesAwayAfterTheDocument(PrintThroughAProxy):
    """Nobody can say whether the job was taken: the box says so."""

    proxy_name = "vanishes-after-document"

    def test_the_box_says_that_the_sheet_may_have_printed(self):
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + MARGIN)
        self.assertEqual(self.copied_text(),
                         "L'envoi à l'imprimante a été interrompu : l'impression a peut-être "
                         "abouti, vérifiez l'imprimante avant de relancer.")
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertEqual(len(self.queue.wait_for_jobs(1)), 1)


class PrintWhileAPrintIsUnderWay(PrintThroughAProxy):
    """The server takes 4 s to answer each document: a second print confirmed
    meanwhile prints nothing, and says so."""

    proxy_name = "slow-document"

    def sheet_names(self, count):
        """The words of each sheet's name box, of the first `count` jobs."""
        left, top, width, _ = SHEET_VALUE_BOXES["name"]
        return [[w[0] for w in self.job_words(job) if abs(w[2] - top) < TOLERANCE_MM
                 and left - TOLERANCE_MM < w[1] < left + width]
                for job in self.queue.wait_for_jobs(count)]

    def test_the_second_sheet_is_not_printed_and_the_box_says_so(self):
        self.print_sheet()
        self.replace_field_text(*NAME_FIELD, "DUPONT")
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN)
        self.assertEqual(self.copied_text(),
                         "Une impression est déjà en cours : la fiche n'a pas été imprimée.")
        self.keys("Return")
        self.assert_window_closes(box)
        self.app.wait_for_log(r"kalimbra\.print", timeout=PRINT_TIME_LIMIT + MARGIN)
        self.assertEqual(self.sheet_names(1), [[SAMPLE_PATIENT["name"]]])

        # Once the first has ended, the sheet as it stands prints.
        self.print_sheet()
        self.wait_for(lambda: len(self.queue.jobs()) == 2, timeout=PRINT_TIME_LIMIT + MARGIN,
                      what="the second sheet")
        self.assertEqual(self.sheet_names(2), [[SAMPLE_PATIENT["name"]], ["DUPONT"]])


class QuitWhileTheServerCreatesTheJob(PrintThroughAProxy):
    """The server answers the job's creation 1.8 s late: quitting before the
    answer still cancels the job once its number comes, within the exit's
    grace, and leaves nothing waiting at the server."""

    proxy_name = "slow-job-creation"

    def test_no_job_is_left_at_the_server(self):
        self.print_sheet()
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.assertEqual(self.app.process.wait(timeout=10), 0)
        self.assertEqual(self.queue.jobs_taken(), 1)
        self.wait_for(lambda: self.queue.jobs_not_completed() == 0, what="the job cancelled")
        self.assertEqual(self.queue.jobs(), [])


class PrintWhileTheServerStalls(PrintQueueTest):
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
        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + MARGIN)
        self.assertIn(self.copied_text(), (
            "L'envoi à l'imprimante a été interrompu : "
            "la connexion a été fermée par le serveur.", NO_ANSWER))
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
    """The reason is French under any regional settings, and names the queue."""

    def test_the_error_box_gives_the_reason(self):
        self.queue.reject()
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN)
        self.assertEqual(self.copied_text(),
                         "Le serveur d'impression a refusé l'impression : l'imprimante "
                         "\u00ab\u00a0%s\u00a0\u00bb n'accepte pas de nouvelles tâches." % QUEUE)
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertEqual(self.queue.jobs_taken(), 0)


class PrintOnARefusingQueueUnderGermanSettings(PrintOnARefusingQueue):
    lang = "de_DE.UTF-8"


class PrintOnARefusingQueueUnderTheCLocale(PrintOnARefusingQueue):
    lang = "C"


class PrintOnAServerThatAsksForAPassword(PrintQueueTest):
    """Started from a terminal, the program never asks for the password there."""

    variant = "none"

    def controlling_terminal(self):
        self.terminal, follower = pty.openpty()
        self.addCleanup(os.close, self.terminal)
        path = os.ttyname(follower)
        os.close(follower)
        return path

    def extra_env(self):
        server = FakeServer("asks-password")
        server.start()
        self.addCleanup(server.stop)
        return dict(super().extra_env(), CUPS_SERVER=server.address)

    def terminal_output(self):
        text = b""
        while select.select([self.terminal], [], [], 0)[0]:
            try:
                text += os.read(self.terminal, 4096)
            except OSError:
                break
        return text.decode("utf-8", "replace")

    def test_the_error_box_says_that_the_server_wants_authentication(self):
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN, timeout=PRINT_TIME_LIMIT + MARGIN)
        self.assertEqual(self.copied_text(), "Le serveur d'impression exige une authentification.")
        self.assertEqual(self.terminal_output(), "")
        self.keys("Return")
        self.assert_window_closes(box)


if __name__ == "__main__":
    unittest.main()
