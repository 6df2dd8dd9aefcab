#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Start-up of the application against two floors.

The first screen painted by hand (bench/first_screen_window.cpp: the same
pixels of text and background with no widget) is what this screen cannot cost
less than; the minimal window (bench/baseline_window.cpp) is what any Qt
window costs. All three programs mark the end of their first paint with one
"kalimbra.startup" logging line written by kalimbra::traceStartupDone(). Three
figures each: instructions under callgrind up to that function's return
(repeatable), the wall time from launch to the line over alternating runs
(noisy: the minimum and the median), and the peak resident memory once
started, at scale 1 and at scale 3 (QT_SCALE_FACTOR, on a screen three times
the size).

  bench/startup_bench.py build/release/app/kalimbra \
      build/release/bench/first_screen_window build/release/bench/baseline_window
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests"))
from harness.x_server import SCREEN, XServer  # noqa: E402

TRACE = "kalimbra.startup"
SCALES = (1, 3)


def launch(x, command, log, scale=1):
    env = x.env(LANG="fr_FR.UTF-8", QT_LOGGING_RULES="kalimbra.*.info=true",
                QT_SCALE_FACTOR=str(scale))
    env.pop("LC_ALL", None)
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)


def wait_for_trace(process, log, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        log.seek(0)
        if TRACE in log.read():
            return time.monotonic()
        if process.poll() is not None:
            raise RuntimeError("the program ended before its trace")
        time.sleep(0.002)
    raise RuntimeError("no trace within %d s" % timeout)


def wall_seconds(binary):
    x = XServer()
    try:
        with tempfile.TemporaryFile(mode="w+") as log:
            start = time.monotonic()
            process = launch(x, [binary], log)
            seconds = wait_for_trace(process, log, 30) - start
            process.kill()
            process.wait()
            return seconds
    finally:
        x.stop()


def peak_resident_kib(binary, scale):
    """VmHWM once the first paint is done and the start-up has settled."""
    x = XServer((SCREEN[0] * scale, SCREEN[1] * scale))
    try:
        with tempfile.TemporaryFile(mode="w+") as log:
            process = launch(x, [binary], log, scale)
            wait_for_trace(process, log, 30)
            time.sleep(0.5)
            with open("/proc/%d/status" % process.pid) as status:
                peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
            process.kill()
            process.wait()
            return peak
    finally:
        x.stop()


def instructions(binary):
    x = XServer()
    folder = tempfile.mkdtemp(prefix="kalimbra-callgrind-")
    try:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--dump-after=*traceStartupDone*",
                   "--callgrind-out-file=" + out, binary]
        with tempfile.TemporaryFile(mode="w+") as log:
            process = launch(x, command, log)
            deadline = time.monotonic() + 600
            while not glob.glob(out + ".1") and time.monotonic() < deadline:
                time.sleep(0.2)
            time.sleep(0.5)
            process.kill()
            process.wait()
        with open(out + ".1") as dump:
            for line in dump:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
        raise RuntimeError("no totals in the callgrind dump")
    finally:
        x.stop()
        subprocess.run(["rm", "-rf", folder])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    parser.add_argument("floor", help="the first screen painted by hand")
    parser.add_argument("baseline", help="the minimal window")
    parser.add_argument("--runs", type=int, default=30)
    args = parser.parse_args()
    programs = (args.application, args.floor, args.baseline)

    counted = [instructions(program) for program in programs]
    times = [[] for _ in programs]
    for _ in range(args.runs):
        for program, runs in zip(programs, times):
            runs.append(wall_seconds(program) * 1000)
    peaks = {scale: [statistics.median(peak_resident_kib(program, scale) for _ in range(3))
                     for program in programs] for scale in SCALES}

    def row(label, values, form):
        app, floor, base = values
        print(("%-30s " + form * 3 + " %10.3f %10.3f") % ((label,) + tuple(values)
                                                         + (app / floor, app / base)))

    print("%-30s %14s %14s %14s %10s %10s" % ("start-up to first paint", "application",
                                               "first screen", "minimal", "/ screen",
                                               "/ minimal"))
    row("instructions (callgrind)", counted, " %14d")
    row("wall time, minimum ms", [min(runs) for runs in times], " %14.1f")
    row("wall time, median ms", [statistics.median(runs) for runs in times], " %14.1f")
    for scale in SCALES:
        row("peak resident, KiB, scale %d" % scale, peaks[scale], " %14d")
    print("goals: instructions at most 1.10 times the first screen painted by hand; "
          "peak memory at most 1.10 times the minimal window's, at each scale")


if __name__ == "__main__":
    main()
