#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Start-up of the Windows program under Wine, and its size.

The wall time from launch to the "kalimbra.startup" line that the program
writes once its first screen is painted, on a private Xvfb with openbox, in a
private copy of the Wine template prefix (tests/harness/windows/wine_prefix.py): once
with the prefix's wineserver starting with the program, as when the first
Windows program of a session starts, then with that wineserver already
running, as on Windows. Minimum and median of each.

  bench/wine_startup_bench.py build/windows/kalimbra.exe [TEMPLATE]

Without TEMPLATE a template is made for the run (about 15 s) and removed.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from harness.windows import wine_prefix  # noqa: E402
from harness.x_server import XServer  # noqa: E402

TRACE = "kalimbra.startup"


def seconds_to_trace(program, prefix, x):
    env = prefix.env({"DISPLAY": x.display, "LANG": "fr_FR.UTF-8"})
    env.pop("LC_ALL", None)
    with tempfile.TemporaryFile(mode="w+", errors="replace") as log:
        start = time.monotonic()
        process = subprocess.Popen(["wine", program], env=env, stdout=log,
                                   stderr=subprocess.STDOUT)
        try:
            while TRACE not in (log.seek(0) or log.read()):
                if process.poll() is not None:
                    raise RuntimeError("the program ended before its trace")
                if time.monotonic() - start > 60:
                    raise RuntimeError("no trace within 60 s")
                time.sleep(0.005)
            return time.monotonic() - start
        finally:
            process.kill()
            process.wait()


def measure(program, template, runs):
    cold, warm = [], []
    x = XServer()
    try:
        x.start_manager("openbox")
        for _ in range(runs):
            with wine_prefix.PrivatePrefix(template) as prefix:
                prefix.set_qt_environment({"QT_LOGGING_RULES": "kalimbra.*.info=true"})
                subprocess.run(["wineserver", "-w"], env=prefix.env(), check=True)
                cold.append(seconds_to_trace(program, prefix, x))
                # Wine's wineserver and services outlive the program by seconds
                warm.append(seconds_to_trace(program, prefix, x))
    finally:
        x.stop()
    return cold, warm


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("template", nargs="?")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory(prefix="kalimbra-wine-bench-") as folder:
        template = args.template
        if not template:
            template = os.path.join(folder, "template")
            wine_prefix.create_template(template)
        cold, warm = measure(program, template, args.runs)
    size = os.path.getsize(program)
    print("kalimbra.exe: %.1f MB (%d bytes)" % (size / 1e6, size))
    for name, times in (("wineserver starting", cold), ("wineserver running", warm)):
        print("start-up to first paint, %s, %d runs: minimum %.0f ms, median %.0f ms"
              % (name, len(times), min(times) * 1000, statistics.median(times) * 1000))


if __name__ == "__main__":
    main()
