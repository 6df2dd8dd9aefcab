#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Print: from the "&Oui" to the job handed to the print queue.

The real application runs on its own X server against a private print queue
(tests/harness/print_queue). Each round clicks Print, presses Enter on the
question and waits for the "kalimbra.print" line, which
kalimbra::tracePrintDone() writes on the print's worker thread once the
scheduler has taken the whole job. The line carries the application's
monotonic clock, so the figure is the time from just before the Enter key is
sent to the job being handed over (it includes starting xdotool, whose own
cost is printed beside it). Also: the captured job's size and the time until
the backend has it.

  bench/print_bench.py build/release/app/kalimbra [--rounds 20] [--proxy NAME]

With --proxy, the scheduler stands behind that proxy of
tests/harness/print_queue/fake_servers.py (pauses-inside-answers,
pauses-long-inside-answers, ...), as behind a slow or pausing link.

Goals: at most 100 ms median, a job of at most 300 KB, straight to the queue.
"""

import argparse
import contextlib
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness import application  # noqa: E402
from harness.application import Application  # noqa: E402
from harness.design import ORIGIN  # noqa: E402
from harness.print_queue import PrintQueue  # noqa: E402
from harness.print_queue.fake_servers import PROXIES, scheduler_proxy  # noqa: E402
from harness.x_server import XServer, poll  # noqa: E402

PRINT = (ORIGIN[0] + 470, ORIGIN[1] + 108)
SCREEN_CENTRE = (640, 512)
TRACE = re.compile(r"^\s*(\d+\.\d+) kalimbra\.print:", re.M)


def print_lines(app):
    app.log.seek(0)
    return [float(t) for t in TRACE.findall(app.log.read())]


def wait(condition, timeout, what):
    value = poll(condition, timeout, interval=0.001)
    if not value:
        raise RuntimeError("timed out waiting for " + what)
    return value


def confirmation_shown(x, app):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                          str(app.process.pid), "--name", "^Confirmation$"],
                         env=x.env(), capture_output=True, text=True).stdout
    return out.split()


def one_round(x, app, queue, jobs_before):
    x.run("xdotool", "mousemove", "--sync", *map(str, PRINT), "click", "--delay", "0", "1")
    wait(lambda: confirmation_shown(x, app), 10, "the question")
    x.run("xdotool", "mousemove", "--sync", *map(str, SCREEN_CENTRE))
    traces_before = len(print_lines(app))
    start = time.monotonic()
    x.run("xdotool", "key", "--delay", "0", "Return")
    handed = wait(lambda: print_lines(app)[traces_before:], 35, "the print line")[0]
    jobs = queue.wait_for_jobs(jobs_before + 1)
    captured = time.monotonic()
    wait(lambda: not confirmation_shown(x, app), 10, "the question to close")
    return handed - start, captured - start, os.path.getsize(jobs[-1]["pdf"])


def xdotool_cost(x):
    start = time.monotonic()
    x.run("xdotool", "getmouselocation")
    return time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--proxy", choices=sorted(PROXIES))
    args = parser.parse_args()
    application.BINARY = os.path.abspath(args.application)

    with PrintQueue("default") as queue, contextlib.ExitStack() as stack:
        x = XServer()
        try:
            pattern = "%{time boot} %{category}: %{message}"
            env = dict(queue.client_env(), QT_MESSAGE_PATTERN=pattern)
            if args.proxy:
                proxy = stack.enter_context(scheduler_proxy(args.proxy, queue.socket))
                env["CUPS_SERVER"] = proxy.address
            app = Application(x, extra_env=env)
            try:
                app.wait_until_started()
                first = one_round(x, app, queue, 0)[0]
                handed, captured, sizes = [], [], []
                for round_number in range(1, args.rounds + 1):
                    to_queue, to_backend, size = one_round(x, app, queue, round_number)
                    handed.append(to_queue)
                    captured.append(to_backend)
                    sizes.append(size)
                overhead = statistics.median(xdotool_cost(x) for _ in range(10))
            finally:
                app.stop()
        finally:
            x.stop()

    ms = [t * 1000 for t in handed]
    print("%-44s %10s" % ("print, %d rounds after a first one%s"
                          % (len(ms), ", through " + args.proxy if args.proxy else ""), "figure"))
    print("%-44s %10.1f" % ("first print (loads the print support), ms", first * 1000))
    print("%-44s %10.1f" % ("Enter to job handed to the queue, median ms", statistics.median(ms)))
    print("%-44s %10.1f" % ("  fastest ms", min(ms)))
    print("%-44s %10.1f" % ("  slowest ms", max(ms)))
    print("%-44s %10.1f" % ("  of which starting xdotool, median ms", overhead * 1000))
    print("%-44s %10.1f" % ("Enter to job at the backend, median ms",
                            statistics.median(captured) * 1000))
    print("%-44s %10.1f" % ("captured job, KB", max(sizes) / 1024))
    print("goals: at most 100 ms median to the queue, a job of at most 300 KB")


if __name__ == "__main__":
    main()
