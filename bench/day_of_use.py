#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

r"""Memory over a day of use: many consultations of the real application.

The real binary runs on its own X server against a private print queue
(tests/harness/print_queue) and is driven as a user drives it, with xdotool. Each
consultation clicks Nouveau, types the six patient fields (name, first name,
birth date, sex through the keyboard, height, weight) and clicks Calculer;
every 10th also clicks Copier and answers the question Oui (and checks the
patient's summary on the clipboard), every 25th clicks Imprimer, answers Oui
and waits for the job at the queue, every 100th opens the about box and
closes it with a right-click. The patients come from a small table in turn.
Driving the real binary keeps every part of a day in the figures (the window
system, the dialogs, the print's worker thread and libcups); 1,000
consultations take three to six minutes.

At the start and after each checkpoint the process's resident memory is read
from /proc (VmRSS, and of it the anonymous part, RssAnon), and the C
library's heap from the heap probe (build/<preset>/bench/libheap_probe.so,
preloaded): bytes allocated and bytes the heap holds free. With --trim, each
checkpoint also has malloc_trim give the heap's free pages back and reads the
resident memory again, to tell memory the heap only holds from memory still
allocated. With --smaps, the process's memory map is kept at each checkpoint,
to see which mappings grow.

  bench/day_of_use.py build/release/app/kalimbra [--consultations 1000]
      [--checkpoints 100,500,1000] [--trim] [--env MALLOC_ARENA_MAX=1] [--smaps FOLDER]

To see what grows, record two days of different lengths with heaptrack (its
Debian package) and compare what each leaves allocated at its end (the day
ends by killing the application, so heaptrack's "leaks" are exactly that):

  bench/day_of_use.py build/default/app/kalimbra --consultations 200 \
      --env LD_PRELOAD=/usr/lib/heaptrack/libheaptrack_preload.so \
      --env DUMP_HEAPTRACK_OUTPUT=/tmp/day-200.raw
  /usr/lib/heaptrack/libexec/heaptrack_interpret < /tmp/day-200.raw | gzip > /tmp/day-200.gz
  (the same for 1000), then
  heaptrack_print -f /tmp/day-1000.gz -d /tmp/day-200.gz -l 1 -p 0 -a 0 -T 0
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness import application, design  # noqa: E402
from harness.application import Application  # noqa: E402
from harness.design import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX_ORIGIN, COMPUTE, COPY,  # noqa: E402
                            FIELD_CONTROLS, HEIGHT_FIELD, NAME_FIELD, NEW, ORIGIN, PRINT,
                            SCREEN_CENTRE, WEIGHT_FIELD, centre, tabs_to)
from harness.print_queue import PrintQueue  # noqa: E402
from harness.x_server import XServer, poll  # noqa: E402

FIRST_NAME_FIELD, BIRTH_DATE_FIELD = (centre(FIELD_CONTROLS[field])
                                     for field in ("first_name", "birth_date"))
CHART = (300, 160)
TABS_TO_SEX = tabs_to(FIELD_CONTROLS["sex"])
# name, first name, birth date digits, sex (0 Masculin, 1 Féminin), height, weight
PATIENTS = [
    ("dupont", "Jeanne", "120385", 1, "172", "64,5"),
    ("martin", "Paul", "030159", 0, "181", "92,3"),
    ("lefebvre", "Claire", "251290", 1, "158", "51"),
    ("moreau", "Jean-Luc", "070744", 0, "169", "77,8"),
    ("garcia", "Ines", "300601", 1, "165", "70,25"),
    ("bernard", "Louis", "141168", 0, "190", "101,4"),
    ("petit", "Emma", "090913", 1, "142", "38,6"),
]
PRINT_TRACE = re.compile(r"kalimbra\.print:")


class DayOfUse:
    def __init__(self, x, app, queue, probe_folder):
        self.x, self.app, self.queue, self.probe = x, app, queue, probe_folder
        self.prints = 0

    # input
    def xdotool(self, *args):
        self.x.run("xdotool", *args)

    def click(self, point, button=1):
        sx, sy = ORIGIN[0] + point[0], ORIGIN[1] + point[1]
        self.xdotool("mousemove", str(sx), str(sy), "click", "--delay", "0", str(button))

    def replace_text(self, point, text):
        sx, sy = ORIGIN[0] + point[0], ORIGIN[1] + point[1]
        self.xdotool("mousemove", str(sx), str(sy), "click", "--delay", "0", "1",
                     "key", "--delay", "0", "ctrl+a", "BackSpace",
                     "type", "--delay", "2", text)

    def type_patient(self, patient):
        name, first_name, birth, sex, height, weight = patient
        self.replace_text(NAME_FIELD, name)
        self.replace_text(FIRST_NAME_FIELD, first_name)
        self.click(BIRTH_DATE_FIELD)
        self.xdotool("key", "--delay", "0", "Home", "type", "--delay", "2", birth)
        self.click(CHART)
        self.xdotool("key", "--delay", "0", *(["Tab"] * TABS_TO_SEX), "Home",
                     *(["Down"] * sex))
        self.replace_text(HEIGHT_FIELD, height)
        self.replace_text(WEIGHT_FIELD, weight)

    # the application's windows
    def windows(self, pattern):
        return self.app.windows(pattern)

    def wait(self, condition, what, timeout=30):
        value = poll(condition, timeout)
        if not value:
            raise RuntimeError("timed out waiting for " + what)
        return value

    def answer_oui(self):
        """Return, Oui being the default button, on the open question."""
        self.wait(lambda: self.windows("^Confirmation$"), "the question")
        self.xdotool("mousemove", *map(str, SCREEN_CENTRE), "key", "Return")
        self.wait(lambda: not self.windows("^Confirmation$"), "the question to close")

    # the commands
    def copy(self, patient):
        marker = "day-of-use-%f" % time.monotonic()
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=marker.encode(),
                       env=self.x.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=True)
        self.click(COPY)
        self.answer_oui()
        text = self.wait(lambda: (lambda t: t if t != marker else "")(self.clipboard()),
                         "the summary on the clipboard")
        expected = ("Nom : " + patient[0].upper(), "Taille : %s cm" % patient[4])
        if not all(line in text.split("\r\n") for line in expected):
            raise RuntimeError("the clipboard holds %r, not the summary of %r" % (text, patient))

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.x.env(),
                              capture_output=True, timeout=10).stdout.decode("utf-8", "replace")

    def print_sheet(self):
        self.click(PRINT)
        self.answer_oui()
        self.prints += 1
        self.wait(lambda: len(PRINT_TRACE.findall(self.log())) >= self.prints,
                  "the job handed to the queue")
        self.queue.wait_for_jobs(self.prints)

    def about(self):
        self.click(ABOUT)
        self.wait(lambda: self.windows("^ A propos$"), "the about box")
        box = (ABOUT_BOX_ORIGIN[0] + ABOUT_BACKGROUND[0], ABOUT_BOX_ORIGIN[1] + ABOUT_BACKGROUND[1])
        self.xdotool("mousemove", *map(str, box), "click", "--delay", "0", "3")
        self.wait(lambda: not self.windows("^ A propos$"), "the about box to close")

    def consultation(self, number):
        patient = PATIENTS[number % len(PATIENTS)]
        self.click(NEW)
        self.type_patient(patient)
        self.click(COMPUTE)
        if number % 10 == 0:
            self.copy(patient)
        if number % 25 == 0:
            self.print_sheet()
        if number % 100 == 0:
            self.about()
        if self.windows("^" + re.escape(design.APP_TITLE) + "$")[1:]:
            raise RuntimeError("an error box opened in consultation %d" % number)

    def log(self):
        self.app.log.seek(0)
        return self.app.log.read()

    # memory
    def resident(self):
        values = {}
        with open("/proc/%d/status" % self.app.process.pid) as status:
            for line in status:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "RssAnon"):
                    values[key] = int(rest.split()[0]) * 1024
        return values

    def heap(self, request="stats"):
        if self.probe is None:
            return {}
        with open(os.path.join(self.probe, "request"), "w") as pipe:
            pipe.write(request + "\n")
        with open(os.path.join(self.probe, "reply")) as pipe:
            return {key: int(value) for key, value in re.findall(r"(\w+)=(\d+)", pipe.read())}

    def sample(self, trim, smaps_copy=None):
        time.sleep(1)  # the last command's paints and the print's worker have ended
        if smaps_copy:
            shutil.copyfile("/proc/%d/smaps" % self.app.process.pid, smaps_copy)
        figures = dict(self.resident(), **self.heap())
        if trim and self.heap("trim"):
            figures.update({"trimmed " + key: value for key, value in self.resident().items()})
        return figures


def probe_folder(application, runtime):
    """The heap probe's pipes, when the probe is built beside the application."""
    library = os.path.join(os.path.dirname(application), "..", "bench", "libheap_probe.so")
    if not os.path.exists(library):
        return None, None
    folder = tempfile.mkdtemp(dir=runtime)
    for name in ("request", "reply"):
        os.mkfifo(os.path.join(folder, name), 0o600)
    return os.path.abspath(library), folder


MB = 1024 * 1024
COLUMNS = [("VmRSS", "VmRSS MB"), ("RssAnon", "RssAnon MB"), ("in_use", "heap in use MB"),
           ("free", "heap free MB"), ("trimmed VmRSS", "VmRSS trimmed MB"),
           ("trimmed RssAnon", "RssAnon trimmed MB")]


def growth(before, after):
    """The growth per consultation from one sample to another, in KB."""
    (start, first), (end, last) = before, after
    return "  %5d to %5d" % (start, end) + "".join(
        "   %s %+7.2f" % (key, (last[key] - first[key]) / 1024 / (end - start))
        for key in ("VmRSS", "in_use") if key in first)


def report(samples, elapsed):
    shown = [(key, title) for key, title in COLUMNS if key in samples[0][1]]
    print("%-14s" % "consultations" + "".join("%20s" % title for _, title in shown))
    for count, figures in samples:
        print("%-14d" % count + "".join("%20.2f" % (figures[key] / MB) for key, _ in shown))
    print("\ngrowth per consultation, KB:")
    for before, after in zip(samples, samples[1:]):
        print(growth(before, after))
    # The first checkpoint carries the one-time costs (the first copy, print
    # and about box); from there on, what every consultation adds.
    for before in samples[:2] if len(samples) > 3 else []:
        print(growth(before, samples[-1]))
    print("\n%d consultations in %.0f s" % (samples[-1][0], elapsed))


def run_day(day, args, checkpoints):
    """The samples at the start and at each checkpoint, and the day's wall time."""
    def sample(count):
        smaps = args.smaps and os.path.join(args.smaps, "smaps.%d" % count)
        return count, day.sample(args.trim, smaps)
    samples = [sample(0)]
    started = time.monotonic()
    for number in range(1, args.consultations + 1):
        day.consultation(number)
        if number in checkpoints:
            samples.append(sample(number))
            print("%d consultations, VmRSS %.2f MB" % (number, samples[-1][1]["VmRSS"] / MB),
                  file=sys.stderr)
    return samples, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    parser.add_argument("--consultations", type=int, default=1000)
    parser.add_argument("--checkpoints", default="100,500,1000")
    parser.add_argument("--trim", action="store_true",
                        help="also read the memory after malloc_trim at each checkpoint")
    parser.add_argument("--env", action="append", default=[],
                        help="NAME=VALUE for the application's environment")
    parser.add_argument("--smaps", metavar="FOLDER",
                        help="keep the process's memory map (/proc/PID/smaps) at each checkpoint")
    args = parser.parse_args()
    checkpoints = {int(c) for c in args.checkpoints.split(",")} | {args.consultations}
    application.BINARY = os.path.abspath(args.application)

    with PrintQueue("default") as queue:
        x = XServer()
        try:
            library, folder = probe_folder(args.application, x.runtime)
            env = dict(queue.client_env(), **dict(item.split("=", 1) for item in args.env))
            if library:
                # after any preloaded library of --env, such as a heap profiler's
                env["LD_PRELOAD"] = ":".join(filter(None, (env.get("LD_PRELOAD"), library)))
                env["KALIMBRA_HEAP_PROBE"] = folder
            app = Application(x, extra_env=env)
            try:
                app.wait_until_started()
                samples, elapsed = run_day(DayOfUse(x, app, queue, folder), args, checkpoints)
            finally:
                app.stop()
        finally:
            x.stop()
    report(samples, elapsed)


if __name__ == "__main__":
    main()
