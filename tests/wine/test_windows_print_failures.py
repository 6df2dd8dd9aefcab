# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Printing from kalimbra.exe under Wine while the private print queue
misbehaves, as the Linux suite does (tests/e2e/test_print_failures.py).

Wine's spooler sends a job to the scheduler only when the program closes the
document, and within that call: a queue that refuses jobs, or one deleted
while the program runs, then fails the close, and a frozen scheduler holds
it until it wakes. Wine shows nothing of this to the program before (its
printers are never paused, offline or in error, and it lists no jobs) and
cannot delete a job once the close has sent it; those cases are the unit
suite's (tests/unit/printsheet/spooled_print_test.cpp).
"""

import time
import unittest

from e2e import test_print_failures
from harness.design import QUIT, TITLE_PATTERN
from harness.print_queue import QUEUE
from harness.print_queue_test import PrintQueueTest
from harness.windows.program import WindowsProgram

NOT_TAKEN = ("Le serveur d'impression a refusé l'impression : l'imprimante "
             "\u00ab\u00a0%s\u00a0\u00bb n'a pas accepté la tâche." % QUEUE)
PRINT_TIME_LIMIT = test_print_failures.PRINT_TIME_LIMIT
MARGIN = test_print_failures.MARGIN


class WindowsPrintFailure(WindowsProgram, PrintQueueTest):
    def assert_the_box_says(self, text, timeout=10):
        box = self.modal_window(TITLE_PATTERN, timeout=timeout)
        self.assertEqual(self.copied_text(), text)
        self.keys("Return")
        self.assert_window_closes(box)


class PrintOnAQueueThatTurnsAway(WindowsPrintFailure):
    """Wine does not tell a refusing queue from a missing one: either fails
    the document's close."""

    def test_a_queue_that_refuses_jobs_ends_in_the_error_box(self):
        self.queue.reject()
        self.print_sheet()
        self.assert_the_box_says(NOT_TAKEN)
        self.assertEqual(self.queue.jobs_taken(), 0)

    def test_a_queue_deleted_while_the_program_runs_ends_in_the_error_box(self):
        self.queue.delete_queue()
        self.print_sheet()
        self.assert_the_box_says(NOT_TAKEN)
        self.assertEqual(self.queue.jobs_taken(), 0)


class PrintWhileWinesSpoolerWaits(WindowsPrintFailure):
    def test_a_print_given_up_before_its_document_closes_never_prints(self):
        """The first print is given up while Wine's close waits on the frozen
        scheduler, and its sheet reaches the scheduler when it wakes: Wine had
        sent it. The second, given up while it waited behind the first to open
        its document, is abandoned once it opens, and never prints."""
        self.queue.freeze()
        for _ in range(2):
            started = time.monotonic()
            self.print_sheet()
            self.assert_the_box_says(test_print_failures.NO_ANSWER,
                                     timeout=PRINT_TIME_LIMIT + MARGIN)
            self.assertLess(time.monotonic() - started, PRINT_TIME_LIMIT + MARGIN)
        self.queue.resume()
        self.queue.wait_for_jobs(1)
        # At exit every print's worker has ended, or is ended with the program.
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.assertEqual(self.app.process.wait(timeout=10), 0)
        self.assertEqual(self.queue.jobs_taken(), 1)


class PrintWhileTheServerStallsBriefly(WindowsProgram, PrintQueueTest):
    test_a_server_that_resumes_in_time_gets_the_job_and_nothing_is_said = (
        test_print_failures.PrintWhileTheServerStalls
        .test_a_server_that_resumes_in_time_gets_the_job_and_nothing_is_said)


if __name__ == "__main__":
    unittest.main()
