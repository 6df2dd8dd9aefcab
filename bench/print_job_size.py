#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The sample sheet's print job as a print queue receives it: from the Linux
program, the PDF it hands to CUPS; from the Windows program under Wine, the
PostScript of Wine's printer driver, with the images it holds (Qt's Windows
print engine sends as an image each area it cannot fill solid).

Each program runs on a private Xvfb (the Windows one with openbox, in a
private copy of the Wine template prefix, tests/harness/windows/wine_prefix.py) against
a private print queue (tests/harness/print_queue), prints once on "Imprimer" and
"Oui", and the queue's captured job is measured.

  bench/print_job_size.py build/release/app/kalimbra [--windows build/windows/kalimbra.exe
                          [--template TEMPLATE]]

Without TEMPLATE a template is made for the run (about 15 s) and removed.
Goal: a job of at most 300 KB.
"""

import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from harness import application  # noqa: E402
from harness.application import Application  # noqa: E402
from harness.design import ORIGIN, PRINT, SCREEN_CENTRE  # noqa: E402
from harness.print_queue import PrintQueue  # noqa: E402
from harness.windows import program as windows_program  # noqa: E402
from harness.windows import wine_prefix  # noqa: E402
from harness.windows.sheet import postscript_images  # noqa: E402
from harness.x_server import XServer, poll  # noqa: E402

PRINT_POINT = tuple(str(o + p) for o, p in zip(ORIGIN, PRINT))


def print_the_sheet(x, app, queue):
    """Prints once and returns the captured job. Wine loses a click that comes
    with the pointer's move onto a window: the move comes first."""
    x.run("xdotool", "mousemove", *PRINT_POINT, "sleep", "0.05", "click", "--delay", "0", "1")
    if not poll(lambda: app.windows("^Confirmation$"), 30):
        raise RuntimeError("no question after Imprimer")
    x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
    x.run("xdotool", "key", "--delay", "20", "Return")
    job, = queue.wait_for_jobs(1, timeout=60)
    return job


def linux_job(binary):
    application.BINARY = os.path.abspath(binary)
    with PrintQueue("default") as queue:
        x = XServer()
        try:
            app = Application(x, extra_env=queue.client_env())
            try:
                app.wait_until_started()
                return os.path.getsize(print_the_sheet(x, app, queue)["pdf"])
            finally:
                app.stop()
        finally:
            x.stop()


def windows_job(program, template):
    """The job's size and the sizes of the images it holds."""
    windows_program.PROGRAM = os.path.abspath(program)
    with PrintQueue("default") as queue:
        x = XServer()
        try:
            x.start_manager("openbox")
            with wine_prefix.PrivatePrefix(template) as prefix:
                app = windows_program.WineApplication(x, prefix, "fr_FR.UTF-8", queue.client_env())
                try:
                    app.wait_for_log(r"kalimbra\.startup", timeout=60)
                    job = print_the_sheet(x, app, queue)
                    return os.path.getsize(job["pdf"]), postscript_images(job)
                finally:
                    app.stop()
        finally:
            x.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    parser.add_argument("--windows", help="kalimbra.exe, printed under Wine")
    parser.add_argument("--template", help="a Wine template prefix")
    args = parser.parse_args()

    print("%-52s %10s" % ("the sample sheet's print job", "KB"))
    print("%-52s %10.1f" % ("Linux: PDF to CUPS", linux_job(args.application) / 1024))
    if args.windows:
        with tempfile.TemporaryDirectory(prefix="kalimbra-wine-bench-") as folder:
            template = args.template
            if not template:
                template = os.path.join(folder, "template")
                wine_prefix.create_template(template)
            size, images = windows_job(args.windows, template)
        print("%-52s %10.1f" % ("Windows under Wine: PostScript of Wine's driver", size / 1024))
        pixels = sum(size[0] * size[1] for size in images if size)
        print("  images in it: %d, %d pixels" % (len(images), pixels))
    print("goal: a job of at most 300 KB")


if __name__ == "__main__":
    main()
